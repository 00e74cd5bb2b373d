// Storing the current link record: a new link is added, an existing one is
// replaced only after the user says Yes, and a command point that already
// sets the level of another link is refused. A replacement deletes and adds
// in one transaction, so an error in between leaves the old link in place.
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

void add(MDIForm1& m, const QString& wizard) {
  QString numero = wizard, azione = "0";  // AGGIUNGI_LINK empties its arguments
  m.AGGIUNGI_LINK(numero, azione);
}

}  // namespace

void Form9::SALVA_LINK() {
  MDIForm1& m = Forms::get<MDIForm1>();
  SALVATAGGIO_ANNULLATO.clear();
  m.CERCA_LINK_E();
  LINK_NOTEE = ID_COMANDO_SCELTO;
  if (ESITO_RICERCA_LINK == "NUOVO") {
    add(m, "0");
  } else if (ESITO_RICERCA_LINK == "IMPOSTA") {
    dialogs::MsgBox(MSG[116], dialogs::vbOKOnly, MSG[113]);
    SALVATAGGIO_ANNULLATO = "SI";
  } else if (ESITO_RICERCA_LINK == "ESISTE_GIA") {
    // The question is the text as well as the title: a title alone may be
    // cut or hidden, which would leave an empty question.
    RISPOSTA_MSGBOX = dialogs::MsgBox(MSG[120], dialogs::vbYesNo, MSG[120]);
    if (RISPOSTA_MSGBOX != dialogs::vbYes) {
      SALVATAGGIO_ANNULLATO = "SI";
      return;
    }
    db::Transaction replacement(m.CN);
    // The old link goes whole (its paired row, its other RGB channels),
    // and nothing of another link.
    m.CANCELLA_LINK(ID_LINK_TROVATO);
    add(m, NUMERO_WIZARD);
    replacement.commit();
  }
}

// The second row of a pair, right after its first row was stored.
void Form9::SALVA_LINK2() {
  if (SALVATAGGIO_ANNULLATO == "SI") return;
  MDIForm1& m = Forms::get<MDIForm1>();
  m.CERCA_LINK_E();
  if (ESITO_RICERCA_LINK == "ESISTE_GIA") {
    RISPOSTA_MSGBOX = dialogs::MsgBox(MSG[120], dialogs::vbYesNo);
    if (RISPOSTA_MSGBOX != dialogs::vbYes) return;
  }
  db::Transaction replacement(m.CN);
  // The stored second row goes, asked or not: it belongs to this pair.
  if (ESITO_RICERCA_LINK != "NUOVO") m.CANCELLA_LINK(ID_LINK_TROVATO);
  LINK_NOTEE = LINK_NOTEE_SCELTA;
  add(m, "0");
  replacement.commit();
}
