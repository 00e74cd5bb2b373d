// The project merge window: choosing the source at load, and the buttons.
#include <QFileInfo>

#include "exchange/merge.h"
#include "kit/dialogs.h"
#include "projectdb/database_message.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/mdiform1.h"
#include "shell/one_transaction.h"
#include "shell/project_check.h"
#include "system/paths.h"
#include "system/start_state.h"

using namespace VARIABILI;
using project_check::Difetto;

namespace {

const char* const kTitolo = "             Selezionare  il  file  da  acquisire";
const char* const kCartella = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti";
const char* const kFiltro = "*.mdb;*.ZTR;*.ZTP (*.mdb *.ZTR *.ZTP)";

// Tells the user why the chosen file is not taken as the source.
void rifiuta(const QString& file, const QString& perche) {
  dialogs::MsgBox(LINGUE::frase(1822).arg(QFileInfo(paths::local(file)).fileName()) + "\r\n" + perche + "\r\n" +
                      LINGUE::frase(1841),
                  dialogs::vbOKOnly, MSG[49]);
}

}  // namespace

MergeKept& mergeKept() {
  static MergeKept kept;
  return kept;
}
namespace {
const bool kKeptAtStart = start_state::add([] { mergeKept() = MergeKept{}; });
}  // namespace

// A sound project file becomes the source, opened for reading only. A
// cancelled dialog, or a file that is refused, leaves the source chosen
// before (if any) in place.
void MERGE::Form_Load() {
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  const QString file = dialogs::openFile(kTitolo, kCartella, kFiltro);
  if (file.isEmpty() || !paths::exists(file)) return;
  const Difetto d = project_check::verificaProgetto(file, db::Connection::Access::ReadOnly);
  if (d != Difetto::Nessuno) {
    // A source read only cannot have its indexes rebuilt: damaged indexes
    // would drop rows from the merge unseen, so such a file is refused too.
    const Difetto shown = d == Difetto::Indici ? Difetto::Danneggiato : d;
    rifiuta(file, d == Difetto::InUso ? LINGUE::frase(1665) : project_check::testoDifetto(shown));
    return;
  }
  db::Connection sorgente = db::Engine().NewConnection();
  try {
    sorgente.Open(paths::local(file), db::Connection::Access::ReadOnly);
  } catch (const db::Error& e) {
    rifiuta(file, db::userReason(e, paths::local(file)));
    return;
  }
  mergeKept().DB_DA_UNIRE = sorgente;
}

void MERGE::Command1_Click() { Unload(); }

void MERGE::Command2_Click() {
  if (!mergeKept().DB_DA_UNIRE.isOpen()) {
    dialogs::MsgBox(LINGUE::frase(1652), dialogs::vbOKOnly, MSG[49]);  // no source chosen
    return;
  }
  // All of it or nothing: a source that fails halfway leaves the open
  // project as it was, and the window stays open.
  const bool unito = shell::inOneTransaction(LINGUE::frase(1821), [this](MDIForm1&) {
    IMPORTA_MODULI();
    IMPORTA_WIZZ();
  });
  if (unito) Unload();
}
