// The energy meters: one memory-cell request a second, cycling over three
// meters and three cells, and the answers shown as bars and numbers; and
// the test bar driven by Text15.
#include "buslink/funzioni_calcolo.h"
#include "buslink/transport.h"
#include "service/service.h"
#include "shared/variabili_bus.h"
#include "shell/funzioni_comuni.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

void SERVICE::Command25_Click() {
  NASCONDI_PANNELLI();
  Frame16->show();
  Timer6->setEnabled(true);
}

void SERVICE::Timer6_Timer() {
  if (++PASSO_ENERGIA > 9) PASSO_ENERGIA = 1;
  const QString meter = Text13[(PASSO_ENERGIA - 1) / 3]->text();
  const char* cells[3] = {"10", "20", "30"};
  STRINGA_DA_INVIARE = "(4" + meter + cells[(PASSO_ENERGIA - 1) % 3] + "00]";
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
}

// The cell answered is the one of the step in force: the answer carries none.
void SERVICE::DECODIFICA_RISPOSTA_ENERGIA() {
  if (!Frame16->isVisible()) return;
  const int v = FUNZIONI_CALCOLO::HEX_A_DEC(Mid(STRINGA_RICEVUTA, 11, 2));
  const QString sender = Mid(STRINGA_RICEVUTA, 5, 4);
  for (int m = 0; m < 3; ++m) {
    if (sender != Text13[m]->text()) continue;
    const int part = PASSO_ENERGIA - 3 * m - 1;  // 0 grid, 1 panel, 2 raw
    if (part < 0 || part > 2) continue;
    const int index = m + 3 * part;
    const QString number = part == 0   ? values::displayNumber(values::roundDown(v / 4.1) / 10.0, 7)
                           : part == 1 ? values::displayNumber(values::roundDown(v / 4.5) / 10.0, 7)
                                       : QString::number(v);
    ProgressBar1[index]->setValue(v);
    Label29[index]->setText(number);
  }
}

// The test bar takes the value clamped to its range; a text that is no
// number gives 0.
void SERVICE::Text15_Change() {
  const double v = values::Val(Text15->text());
  ProgressBar1[9]->setValue(static_cast<int>(std::clamp(v, 0.0, 255.0)));
}
