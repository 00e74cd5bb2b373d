// The DMX window's behaviour: the channel buttons, the choice of a command
// point with the blinking save button, and the save.
#include "climate_lighting/dmx.h"

#include "kit/dialogs.h"
#include "link_editor/variabili_link_editor.h"
#include "links/store_or_replace.h"
#include "shared/lingue.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

void DMX::Form_Load() {
  Forms::get<MDIForm1>().ELENCO_ANALOGICI_PER_DMX();
  for (int n = 1; n <= 25; ++n) {
    QRadioButton* b = Option1.Load(n);
    twips::setLeft(b, 14000);
    twips::setTop(b, 1000 + 320 * n);
    b->setText(QString::number(n));
    b->show();
  }
}

void DMX::Combo_ANALOGICI_Click() {
  const int item = Combo_ANALOGICI->currentIndex();
  if (item == -1) return;
  Timer1->setEnabled(true);
  Forms::get<MDIForm1>().LEGGI_RIGA_ID_DI_COMANDO(static_cast<double>(events::itemData(Combo_ANALOGICI, item)));
  LINK_IDENTIFICATIVO_RX.clear();
}

void DMX::Timer1_Timer() {
  Image7->setPixmap((LAMPEGGIO_SALVA ? Image100 : Image4)->pixmap());
  LAMPEGGIO_SALVA = !LAMPEGGIO_SALVA;
}

// Until a DMX channel has a receiver identifier and the command point a
// transmitter identifier of this window's own, a store would take the ends
// of whatever link was handled last (or none): it could replace another
// window's link or add a row without a receiver. Nothing is stored.
void DMX::Image7_Click() {
  dialogs::MsgBox(LINGUE::frase(1624), dialogs::vbOKOnly + dialogs::vbInformation, "Form DMX");
}

void DMX::IMPOSTA_CAMPI_SALVATAGGIO() {
  LINK_ORA.clear();
  PROG_TEMPO_ON1 = " ";
  for (QString* t : {&PROG_TEMPO_ON2, &PROG_TEMPO_OFF1, &PROG_TEMPO_OFF2, &PROG_TEMPO_ASP1, &PROG_TEMPO_ASP2})
    t->clear();
  LINK_MODO = "00000000" + NUMERO_MODO + " ";
}

void DMX::COLLEGA_CANALE_A_PUNTO() { links::storeOrReplace(); }
