// Storing the current link record (links::storeOrReplace) and the second
// row of a pair. A replacement deletes and adds in one transaction, so an
// error in between leaves the old link in place.
#include "kit/dialogs.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "links/store_or_replace.h"
#include "projectdb/database.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

void Form9::SALVA_LINK() { links::storeOrReplace(); }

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
  links::addCurrentLink("0");
  replacement.commit();
}
