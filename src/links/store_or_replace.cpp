// The store-or-replace of the current link record, shared by the link
// editor and the DMX window. A replacement deletes and adds in one
// transaction, so an error in between leaves the old link in place.
#include "links/store_or_replace.h"

#include "kit/dialogs.h"
#include "link_editor/variabili_link_editor.h"
#include "projectdb/database.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace links {

void addCurrentLink(const QString& wizardNumber) {
  QString numero = wizardNumber, azione = "0";  // AGGIUNGI_LINK empties its arguments
  Forms::get<MDIForm1>().AGGIUNGI_LINK(numero, azione);
}

void storeOrReplace() {
  MDIForm1& m = Forms::get<MDIForm1>();
  SALVATAGGIO_ANNULLATO.clear();
  m.CERCA_LINK_E();
  LINK_NOTEE = ID_COMANDO_SCELTO;
  if (ESITO_RICERCA_LINK == "NUOVO") {
    addCurrentLink("0");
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
    addCurrentLink(NUMERO_WIZARD);
    replacement.commit();
  }
}

}  // namespace links
