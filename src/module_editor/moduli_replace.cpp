// Replacing the module open in the module editor by a new one of the same
// type (its points, settings, logic groups and links move to the new code)
// and deleting it with its links. Both act on the project at once, each in
// one transaction: a database error leaves the project as it was.

#include "buslink/funzioni_calcolo.h"
#include "kit/dialogs.h"
#include "module_editor/editor_lifecycle.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "shell/one_transaction.h"

using namespace VARIABILI;

namespace {

constexpr int kBackspace = 8;
constexpr int kCodeLength = 8;  // six code characters and two check characters

void closeNotice() {
  if (Forms::isLoaded<HELP>()) Forms::get<HELP>().Unload();
}

// The one change of type a replacement may make: a module of type 47 is
// replaced by its successor of type 14.
bool typeAccepted(const QString& oldType, const QString& newType) {
  return oldType == newType || (oldType == "47" && newType == "14");
}

}  // namespace

// ---------------------------------------------------------------- replacement page

void MODULI::PAGINA_SOSTITUZIONE() {
  NASCONDI_PAGINE();
  Frame5->show();
  Label15->setText(MSG[44]);
  HELP_MESSAGGIO = MSG[92];
  HELP_LEFT = FINESTRA_LEFT + 5000;
  HELP_TOP = FINESTRA_TOP + 4000;
  HELP& notice = help::loadAfresh();
  twips::setFontSize(notice.Label1, 10);
  notice.Show();
  Text3->clear();
  Text3->setFocus();
}

void MODULI::Text3_KeyPress(int& KeyAscii) {
  FUNZIONI_COMUNI::FILTRO_HEX_CANC(KeyAscii);
  // A full code takes no more characters; Backspace always passes, so a
  // code refused as already present can be corrected.
  if (Text3->text().size() >= kCodeLength && KeyAscii != kBackspace) KeyAscii = 0;
}

void MODULI::Text3_Change() {
  closeNotice();
  const QString typed = Text3->text();
  if (typed.size() < kCodeLength) return;
  NUOVO_CODICE_MODULO = typed.left(6);
  if (!typeAccepted(CODICE_MODULO.mid(4, 2), typed.mid(4, 2))) {
    dialogs::MsgBox(MSG[40], dialogs::vbOKOnly, QString());
    Text3->clear();
    return;
  }
  if (MODO_SERVICE != "SI" && typed.mid(6, 2) != FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(NUOVO_CODICE_MODULO)) {
    dialogs::MsgBox(MSG[50], dialogs::vbOKOnly, MSG[49]);
    Text3->clear();
    return;
  }
  // The lookup reports on the new code; the editor's own module keeps its
  // state and point count for a later save or deletion.
  const QString state = STATO_MODULO;
  const int points = NUM_PUNTI_MODULO;
  Forms::get<MDIForm1>().CONTROLLA_MODULO(NUOVO_CODICE_MODULO);
  const bool taken = STATO_MODULO == "MODULO_ESISTENTE";
  STATO_MODULO = state;
  NUM_PUNTI_MODULO = points;
  if (taken) {
    dialogs::MsgBox(MSG[41], dialogs::vbOKOnly, QString());
    return;
  }
  replaceModule();
}

// Points, settings, logic groups and links move to the new code, then the
// editor closes to the window that opened it.
void MODULI::replaceModule() {
  if (!editor_lifecycle::replaceModule()) return;
  for (int c = 1; c <= NUM_PUNTI_MODULO; ++c) PUNTI_CODICE[size_t(c)] = NUOVO_CODICE_MODULO;
  Frame5->hide();
  closeNotice();
  dialogs::MsgBox(MSG[42], dialogs::vbOKOnly, QString());
  release();
}

void MODULI::Label15_Click() {
  Frame5->hide();
  EVIDENZIA_PULSANTI();
  closeNotice();
}

// ---------------------------------------------------------------- deletion

void MODULI::ELIMINA_MODULO() {
  if (dialogs::MsgBox(MSG[91], dialogs::vbYesNo, MSG[55]) != dialogs::vbYes) {
    PROSEGUI = "NO";
    return;
  }
  if (STATO_MODULO != "MODULO_ESISTENTE") return;  // never saved: nothing to delete
  const bool deleted = shell::inOneTransaction(LINGUE::frase(1801), [](MDIForm1& main) {
    main.CANCELLA_MODULO();
    main.ELIMINA_COLLEGAMENTI_DEL_MODULO(CODICE_MODULO);
  });
  if (!deleted) PROSEGUI = "NO";
}
