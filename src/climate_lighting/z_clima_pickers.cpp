// The point pickers of the climate window that change the function's lists:
// the enabling points of each season page, the removal of an entry (always
// through the save), the selection of an output, the name filter of the
// output picker, and closing the window.
#include "climate_lighting/z_clima.h"
#include "kit/dialogs.h"
#include "kit/unsaved_edits.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "system/values.h"

using namespace VARIABILI;
using values::ValInt;

namespace {

// Whether `testo` or the transmitter `trasmettitore` is already on the page:
// loaded rows carry the stored name, picked rows the picker's text, so both
// are compared.
bool giaAttivatore(const TextArray<2>& tabella, const QString& testo, const QString& trasmettitore) {
  const int64_t n = ValInt(tabella(0, 0));
  for (int64_t r = 1; r <= n; ++r)
    if (tabella(r, 2) == testo || tabella(r, 22) == trasmettitore) return true;
  return false;
}

}  // namespace

void Z_CLIMA::Combo_COMANDI_Click() {
  const int li = Combo_COMANDI->currentIndex();
  const int pid = rigaPid();
  if (li < 0 || pid < 0) return;
  // A group header names no point: it would be stored as a link from "/".
  if (events::itemData(Combo_COMANDI, li) == kVoceIntestazione) return;
  const bool estate = STAGIONE == 0;
  TextArray<2>& tabella = estate ? COLLEGAMENTI_PID2 : COLLEGAMENTI_PID3;
  QListWidget* lista = LISTA_ATTIVATORI[estate ? 0 : 1];
  const QString P = estate ? FLAG_PID : QStringLiteral("24");

  const QString testo = Combo_COMANDI->currentText();
  const QString trasmettitore = ELENCO_COMANDI_CLIMA(li, 6) + "/" + ELENCO_COMANDI_CLIMA(li, 2);
  if (giaAttivatore(tabella, testo, trasmettitore)) return;

  const int64_t r = ValInt(tabella(0, 0)) + 1;
  lista->addItem(testo);
  tabella.set(QString::number(r), 0, 0);
  tabella.set(ELENCO_COMANDI_CLIMA(li, 0), r, 1);
  tabella.set(ELENCO_COMANDI_CLIMA(li, 1), r, 2);
  tabella.set(ELENCO_PID(pid, 6) + "/" + P, r, 3);
  tabella.set(P, r, 4);
  tabella.set("251", r, 5);
  tabella.set("9", r, 6);
  tabella.set("00000000", r, 7);
  tabella.set("00000000", r, 8);
  tabella.set(QString(), r, 9);
  for (int c = 10; c <= 15; ++c) tabella.set("0", r, c);
  tabella.set("11100000", r, 16);
  tabella.set("000", r, 17);
  tabella.set(QString(), r, 18);
  tabella.set(QString(), r, 19);
  tabella.set("N", r, 20);
  tabella.set("0", r, 21);
  tabella.set(trasmettitore, r, 22);
  tabella.set(ELENCO_COMANDI_CLIMA(li, 4), r, 23);
  tabella.set(QString(), r, 24);
  tabella.set(ELENCO_COMANDI_CLIMA(li, 1), r, 25);
}

// ---- removals ----

// Removals go through the save, which needs both sources; whether the user
// confirms the removal.
static bool confermaRimozione(const Z_CLIMA& w) {
  if (w.LISTA_MISURATORI->count() == 0 || w.LISTA_IMPOSTATORI->count() == 0) {
    dialogs::MsgBox(QString::fromUtf8("Non è possibile eliminare voci se  PUNTO DI LETTURA o PUNTO IMPOSTATORE "
                                      "non sono assegnati"),
                    dialogs::vbOKOnly, "A T T E N Z I O N E");
    return false;
  }
  RISPOSTA_MSGBOX = dialogs::MsgBox(QString(), dialogs::vbYesNo, MSG[532]);
  return RISPOSTA_MSGBOX == dialogs::vbYes;
}

void Z_CLIMA::LISTA_ATTIVATORI_DblClick(int) {
  if (!confermaRimozione(*this)) return;
  // Only the page's list is visible: the season decides, not the index.
  if (STAGIONE == 0) ATTIVATORE_DA_ELIMINARE = LISTA_ATTIVATORI[0]->currentRow() + 1;
  else ATTIVATORE2_DA_ELIMINARE = LISTA_ATTIVATORI[1]->currentRow() + 1;
  Image7_Click();
}

void Z_CLIMA::LISTA_UTILIZZATORI_DblClick() {
  if (!confermaRimozione(*this)) return;
  USCITA_DA_ELIMINARE = LISTA_UTILIZZATORI->currentRow() + 1;
  Image7_Click();
}

void Z_CLIMA::LISTA_UTILIZZATORI_Click() {
  int riga = LISTA_UTILIZZATORI->currentRow() + 1;
  // Rows beyond the diagram's eight have no bars to show.
  if (riga < 1 || riga > kRigheUscite) return;
  MOSTRA_UTILIZZATORE(riga);
}

// ---- output filter ----

void Z_CLIMA::Text8_Change() {
  events::clearItems(Combo2);
  const QString filtro = Text8->text().toLower();
  const int64_t n = ValInt(ELENCO_USCITE_PID(0, 0));
  for (int64_t i = 1; i <= n; ++i) {
    const QString nome = ELENCO_USCITE_PID(i, 1);
    if (nome.toLower().contains(filtro)) events::addItem(Combo2, nome, i);
  }
}

// ---- closing ----

void Z_CLIMA::Image9_Click(int) {
  if (!Frame21->isHidden() && !unsaved_edits::leaveWithoutSaving()) return;
  Unload();
}
