// The live values of the climate window: every frame the bus link receives
// while the window is open comes here (CONTROLLI). Set-point reports move the
// set-point and the band always; with the monitor on, measured values, the
// PID module's output level and memory answers, and the states of the
// outputs follow. The window's three timers are here too.
#include <QRadioButton>

#include "buslink/funzioni_calcolo.h"
#include "climate_lighting/z_clima.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shell/help.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

constexpr int kLunghezzaFrame = 13;
constexpr uint32_t kAcceso = 0x80FF, kSpento = 0xFF00;

int byteHex(const QString& frame, int posizione) { return FUNZIONI_CALCOLO::HEX_A_DEC(Mid(frame, posizione, 2)); }

// Shown on every frame while the monitor waits for a set-point: the notice
// on the screen is always the last one, its time counted from then.
void avvisoSenzaRiferimento() {
  help::timedNotice("Il monitor non ha ancora ricevuto" + QString(22, ' ') + "il valore di riferimento",
                    FINESTRA_LEFT + 3800, FINESTRA_TOP + 2600, 15, 800);
}

}  // namespace

// The deviation marker at the measured value's distance from the set-point.
static void marcatoreScarto(Z_CLIMA& w) {
  const double x = w.PASSO_X * (w.GREZZO_MISURA - w.GREZZO_RIFERIMENTO) * w.FATTORE_ZOOM + w.ORIGINE_X;
  w.Line4->place(x, w.Line4->Y1, x, w.Line4->Y2);
  twips::setLeft(w.Label12, x - 120);
}

void Z_CLIMA::CONTROLLI() {
  const int r = rigaPid();
  if (r < 0) return;
  const QString S = STRINGA_RICEVUTA, M = MESSAGGIO_RICEVUTO;
  const bool frameIntero = S.size() >= kLunghezzaFrame;

  if (frameIntero && !CHIAVE_IMPOSTATORE.isEmpty() && Mid(S, 4, 7) == "8" + CHIAVE_IMPOSTATORE) {
    GREZZO_RIFERIMENTO = float(byteHex(S, 11));
    VALORE_RIFERIMENTO = float(inUnita(GREZZO_RIFERIMENTO));
    Label11->setText(conUnita(VALORE_RIFERIMENTO, 7));
    POSIZIONA_INDICATORE(GREZZO_RIFERIMENTO);
    marcatoreScarto(*this);
  }
  if (MONITOR_ATTIVO != "SI") return;
  for (QWidget* w : std::initializer_list<QWidget*>{Label11, Label12, Label2, Line4, Line5}) w->show();

  if (frameIntero && !CHIAVE_MISURATORE.isEmpty() && Mid(S, 5, 6) == CHIAVE_MISURATORE) {
    // A set-point of 0 in the unit counts as none received yet.
    if (VALORE_RIFERIMENTO == 0) {
      avvisoSenzaRiferimento();
      return;
    }
    GREZZO_MISURA = float(byteHex(S, 11));
    Label12->setText(conUnita(inUnita(GREZZO_MISURA), 15));
    marcatoreScarto(*this);
  }

  if (frameIntero && Mid(S, 5, 4) == values::Left(ELENCO_PID(r, 6), 4)) {
    const bool rispostaMemoria = Mid(S, 9, 2) == "FE";
    if (RICHIESTA_EEPROM == 1 && rispostaMemoria) {
      RICHIESTA_EEPROM = 0;
      Text16[0]->clear();
      const QString valore = Mid(S, 11, 2);
      QString stato = "PID OFF";
      if (FLAG_PID == "23") {
        if (FUNZIONI_CALCOLO::BIT_DA_HEX(valore, 7) == "1") stato = "ATTIVO 23";
        else if (FUNZIONI_CALCOLO::BIT_DA_HEX(valore, 8) == "1") stato = "ATTIVO 24";
      } else {
        const int flag = int(values::ValInt(FLAG_PID));
        if (flag >= 17 && flag <= 22 && FUNZIONI_CALCOLO::BIT_DA_HEX(valore, flag - 16) == "1") stato = "ATTIVO";
      }
      Text16[0]->setText(stato);
    }
    if (RICHIESTA_EEPROM == 2 && rispostaMemoria) {
      RICHIESTA_EEPROM = 0;
      RIFERIMENTO_LETTO = byteHex(S, 11);
      const QString riferimento = conUnita(inUnita(RIFERIMENTO_LETTO), 15);
      Text16[1]->setText(riferimento);
      Text6[0]->setText(riferimento);
      VALORI_TEST[0] = RIFERIMENTO_LETTO;
    }
    const int c = canale();
    if (c >= 35 && c <= 42 && Mid(S, 9, 2) == FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(124 + c))) {
      const int v = byteHex(S, 11);
      const float volt = float(values::roundDown(float(v - 9) / 24 * 10)) / 10;
      Label2->setText(QString::number(v) + " (" + values::displayNumber(volt, 7) + " V)");
      Line5->place(Line5->X1, BASE_Y - v * 14, Line5->X2, BASE_Y - v * 14);
      twips::setTop(Label2, Line5->Y1 - 120);
    }
  }

  if (!M.isEmpty()) {
    for (int i = 1; i <= righeMostrate(); ++i) {
      const QString ricevitore = COLLEGAMENTI_PID(i, 3);
      if (Mid(M, 4, 4) != values::Left(ricevitore, 4)) continue;
      const QString bit = FUNZIONI_CALCOLO::DEC_A_BIN(QString::number(byteHex(M, 8)));
      const int64_t k = values::ValInt(Mid(ricevitore, 8));
      if (k > 8) continue;
      const bool acceso = Mid(bit, int(9 - k), 1) == "1";
      Text9[i]->setText(acceso ? "ON" : "OFF");
      colors::setBackColor(Text9[i], acceso ? kAcceso : kSpento);
    }
  }

  if (VALORE_RIFERIMENTO != 0) return;
  avvisoSenzaRiferimento();
}

// ---- timers ----

void Z_CLIMA::Timer1_Timer() {
  QListWidget* lista = LISTA_ATTIVATORI[STAGIONE == 0 ? 0 : 1];
  if (lista->count() == 0) Label27[3]->setVisible(Label27[3]->isHidden());
  else Label27[3]->hide();
}

void Z_CLIMA::Timer2_Timer() {
  for (auto [i, option] : Option1) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
  }
  Timer2->setEnabled(false);
}

void Z_CLIMA::Timer_focus_Timer() {
  Textfocus->setFocus();
  Timer_focus->setEnabled(false);
}
