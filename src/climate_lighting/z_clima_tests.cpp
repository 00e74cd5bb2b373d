// The test commands of the climate window's live panel: two reads of the PID
// module's memory (the PID state, the saved reference of the channel) and two
// test values sent in the name of the set-point source and of the measuring
// point. The answers come back as received frames (CONTROLLI). Frames are
// sent whole, without waiting for the programmer's "OK".
#include "buslink/funzioni_calcolo.h"
#include "buslink/seriale.h"
#include "buslink/transport.h"
#include "climate_lighting/z_clima.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

void Z_CLIMA::Command2_Click(int Index) {
  const int c = canale();
  if (rigaPid() < 0 || c < 35 || c > 42) return;
  // Nothing is sent while no programmer is connected.
  if (!seriale::programmerReady(false)) return;
  const QString indirizzo = values::Left(ELENCO_PID(rigaPid(), 6), 4);
  if (Index == 0) {
    RICHIESTA_EEPROM = 1;
    STRINGA_DA_INVIARE = "(4" + indirizzo + "F8" + "00" + "]";
    Text16[0]->setText("Disattivo");
  } else {
    RICHIESTA_EEPROM = 2;
    STRINGA_DA_INVIARE = "(4" + indirizzo + "C" + QString::number(c - 35) + "00" + "]";
  }
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
}

void Z_CLIMA::Command6_Click(int Index) {
  // Row 2 of the input links is the set-point source, row 1 the measuring
  // point; a function stored with one link has no row 2.
  const QString sorgente = associato(Index == 0 ? 2 : 1, 11);
  if (sorgente.isEmpty()) return;
  if (!seriale::programmerReady(false)) return;
  const int grezzo = VALORI_TEST[size_t(Index)];
  const QString valore = FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(grezzo));
  STRINGA_DA_INVIARE =
      "(8" + values::Left(sorgente, 4) + FUNZIONI_CALCOLO::DEC_A_HEX2(Mid(sorgente, 8, 3)) + valore + "]";
  // Over the LAN the value is shown at once, as a report of it would be.
  if (MODO_LAN == "SI") {
    if (Index == 0) {
      GREZZO_RIFERIMENTO = float(grezzo);
      VALORE_RIFERIMENTO = float(inUnita(GREZZO_RIFERIMENTO));
      Label11->setText(conUnita(VALORE_RIFERIMENTO, 7));
      POSIZIONA_INDICATORE(GREZZO_RIFERIMENTO);
    } else {
      GREZZO_MISURA = float(grezzo);
      Label12->setText(conUnita(inUnita(GREZZO_MISURA), 15));
    }
  }
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
}
