// The service window itself: its load in the fixed order of its panels'
// set-up, its unload, the menu buttons that switch the panel shown, and the
// hand-over of every received frame to the decoders.
#include "buslink/bus_hooks.h"
#include "buslink/grafico.h"
#include "module_editor/output_commands.h"
#include "service/service.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_service.h"

using namespace VARIABILI;

void SERVICE::Form_Load() {
  // 1. Fixed twips, no calibration.
  setWidth(kWidth);
  setHeight(kHeight);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  twips::setWidth(Shape_sinistra, 2400);
  twips::setHeight(Shape_sinistra, 11610);
  // 2. The panels stand at their places from the layout; their contents
  // are made below, once the window stays.

  // 3. A programmer must be connected. Without one the window closes again
  // at once: nothing below runs, the routing flag keeps its value and no
  // hook is set.
  if (!output_test::programmerConnected()) {
    Unload();
    return;
  }
  buildMonitor();
  buildHistory();
  buildMemory();
  buildAnalysis();
  buildIndicators();
  buildDirectCommand();
  buildStrings();
  buildEnergy();
  buildLan();

  // 4. From now on every received frame comes here.
  SERVICE_APERTO = "SI";
  handedOver_ = true;
  bus_hooks::SERVICE_STRINGAperSERVICE = [this] { STRINGAperSERVICE(); };
  bus_hooks::SERVICE_SERVIS_DUE = [this] { SERVIS_DUE(); };
  bus_hooks::SERVICE_Label32_BackColour = [this](const QString& caption, uint32_t colour) {
    Label32->setText(caption);
    colors::setBackColor(Label32, colour);
    Label32->repaint();
  };
  bus_hooks::SERVICE_Label25_2_Caption = [this](const QString& text) {
    Label25[2]->setText(text);
    Label25[2]->repaint();
  };

  // 5, 6. Indicator panel: header and grid.
  PREPARA_INTESTAZIONE_SPIE();
  PREPARA_GRIGLIA_SPIE();
  // 7. Module analysis: its shapes and its module code.
  AZZERA_FORME_ANALISI();
  CODICE_ANALISI.clear();
  // 8. Bus monitor: the slot numbers, slot 0 first.
  Label10[20]->setText(QStringLiteral("1"));
  for (int s = 1; s <= 19; ++s) Label10[s]->setText(QString::number(s + 1));
  // 9. Indicator panel: the modules of the project.
  CARICA_MODULI_SPIE();
  // 10. Bus monitor captions.
  for (int i = 0; i <= 4; ++i) Frame3[i]->setTitle(MSG[493 + i]);
  Check4->setText(MSG[498]);
  Check5->setText(MSG[498]);
  Option1[0]->setText(MSG[501]);
  Option1[2]->setText(MSG[503]);
  Command16->setText(MSG[504]);
  // 11. Module analysis results.
  for (auto [i, label] : Label3) label->setText(QString());
  // 12. The bus monitor is the panel shown first.
  NASCONDI_PANNELLI();
  Frame100->show();
  // 13. Received-frame history.
  PREPARA_STORICO();
  // 14. Technician mode.
  if (MODO_SERVICE == "SI") {
    Check8->show();
    Frame14->show();
    Command4->show();
  }
}

// Only the routing flag changes; the window's kept variables stay as they
// are. The timers stop with the window (a tick between this unload and the
// window's end would find its panels gone).
void SERVICE::Form_Unload(int&) {
  // (A window closed again at once for want of a programmer has none.)
  for (Timer* t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6})
    if (t) t->setEnabled(false);
  if (!handedOver_) return;
  SERVICE_APERTO = "NO";
  bus_hooks::SERVICE_STRINGAperSERVICE = nullptr;
  bus_hooks::SERVICE_SERVIS_DUE = nullptr;
  bus_hooks::SERVICE_Label32_BackColour = nullptr;
  bus_hooks::SERVICE_Label25_2_Caption = nullptr;
}

// ---------------------------------------------------------------- hand-over

// No error is caught here: an error in one decoder ends the hand-over of
// this frame, and the receive routine goes on with the next character.
void SERVICE::STRINGAperSERVICE() {
  DECODIFICA_MONITOR();
  DECODIFICA_RISPOSTA_ANALISI();
  AGGIORNA_CELLA_SPIA();
  DECODIFICA_RISPOSTA_EEPROM();
  DECODIFICA_RISPOSTA_MODBUS();
}

// ---------------------------------------------------------------- panels

void SERVICE::placeWindow() {
  setWidth(kWidth);
  setLeft(FINESTRA_LEFT);
  keepOnScreen();
}

void SERVICE::NASCONDI_PANNELLI() {
  for (QWidget* panel : std::initializer_list<QWidget*>{Frame1, Frame2, Frame5, Frame6, Frame7, Frame8, VScroll1,
                                                       Frame12, Frame10, Frame16, Frame100, Shape1})
    panel->hide();
  placeWindow();
  Timer6->setEnabled(false);
}

void SERVICE::Command8_Click() {
  NASCONDI_PANNELLI();
  Frame100->show();
}

void SERVICE::Command6_Click() {
  NASCONDI_PANNELLI();
  Frame12->show();
}

void SERVICE::Command7_Click() {
  NASCONDI_PANNELLI();
  Frame8->show();
}

void SERVICE::Command1_Click() {
  NASCONDI_PANNELLI();
  Frame2->show();
  for (auto [i, label] : Label2) label->setText("Rele " + QString::number(i + 1));
}

void SERVICE::Command2_Click() {
  NASCONDI_PANNELLI();
  Frame6->show();
  Frame7->show();
  VScroll1->show();
}

void SERVICE::Command3_Click() {
  NASCONDI_PANNELLI();
  Frame5->show();
}

void SERVICE::Command5_Click() {
  NASCONDI_PANNELLI();
  Frame1->show();
}

void SERVICE::Command4_Click() {
  NASCONDI_PANNELLI();
  Forms::get<GRAFICO>().Show();
}

void SERVICE::Image9_Click() { Unload(); }
