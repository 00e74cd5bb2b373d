// The DALI window's lamps: the blink test that finds a lamp on the line,
// the channel a lamp follows, and the removal of that channel. Assignments
// stay in the window (and the current record) until the save.
#include "buslink/funzioni_calcolo.h"
#include "climate_lighting/dali.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "module_editor/output_commands.h"
#include "shared/variabili.h"
#include "shell/help.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kUnderTest = 255, kIdle = 0xE0E0E0;

}  // namespace

bool DALI::underTest(int n) const { return Label2.exists(n) && colors::backColor(Label2[n]) == kUnderTest; }

void DALI::sendBlink(const QString& level) {
  sendFrame("(3" + address() + FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(REGISTRO_LAMPADA)) + level + "]");
}

// Ends the test with the lamp lit.
void DALI::stopTest(int n) {
  sendBlink("F0");
  for (auto [i, label] : Label2)
    if (i >= 1 && colors::backColor(label) == kUnderTest) colors::setBackColor(label, kIdle);
  Timer2->setEnabled(false);
  if (Label2.exists(n)) colors::setBackColor(Label2[n], kIdle);
}

void DALI::Label2_Click(int Index) {
  // A right-button press asks for the removal of the channel alone.
  if (lastButton_ != events::vbLeftButton || Index < 1) return;
  if (!output_test::programmerConnected()) return;
  if (underTest(Index)) return stopTest(Index);
  for (auto [i, label] : Label2)
    if (i >= 1 && i != Index && underTest(i)) stopTest(i);
  help::timedNotice(" Tulli i corpi illuminanti devono essere collegatI e alimentati.", FINESTRA_LEFT + 10800,
                    FINESTRA_TOP + 5600, 20, 600);
  REGISTRO_LAMPADA = static_cast<int16_t>(Index + 32);
  Timer2->setInterval(1000);
  Timer2->setEnabled(true);
  for (auto [i, label] : Label2)
    if (i >= 1) colors::setBackColor(label, kIdle);
  colors::setBackColor(Label2[Index], kUnderTest);
}

void DALI::Timer2_Timer() {
  if (STATO_LAMPADA != "ON") {
    STATO_LAMPADA = "ON";
    sendBlink("F0");
  } else {
    STATO_LAMPADA = "OFF";
    sendBlink("00");
  }
}

void DALI::List3_Click() {
  const int item = List3->currentRow();
  if (item < 0) return;
  const QString channel = QString::number(events::itemData(List3, item));
  for (auto [i, label] : Label2) {
    if (i < 1 || !underTest(i)) continue;
    label->setText(QString::number(i) + " " + List3->item(item)->text());
    setChannel(i, channel);
  }
}

void DALI::Label2_MouseDown(int Index, int Button, int, double, double) {
  lastButton_ = Button;
  if (Button != events::vbRightButton || Index < 1) return;
  if (dialogs::MsgBox("Vuoi eliminare il collegamento  ?", dialogs::vbYesNo, MSG[263]) != dialogs::vbYes) return;
  // A scan's answer numbered the lamps anew while the question was open:
  // the lamp asked about is gone, and the new numbering has no links yet.
  if (handlers::unloaded()) return;
  setChannel(Index, QString());
  Label2[Index]->setText(QString::number(Index));
}
