#include "shell/centraggio.h"

#include "platform/controls.h"
#include "shared/variabili.h"
#include "shell/form1.h"

KORVO_REGISTER_FORM(CENTRAGGIO)

using namespace VARIABILI;

namespace {
// Size of the window the work windows are designed for.
constexpr double kDesignWidth = 22752, kDesignHeight = 11600;
}  // namespace

CENTRAGGIO::CENTRAGGIO() : Form("CENTRAGGIO") {
  setCaption("Form2");
  Command1 = makeControl<QPushButton>(
      this, "Command1",
      QString("Con il mouse trascinare l'anglo in basso a destra fino alle dimensioni "
              "desiderate qundi premere questo bottone"));
  QFont f("MS Sans Serif");
  f.setBold(true);
  Command1->setFont(f);
  Command1->setStyleSheet("text-align: center;");
  Command1->setProperty("wordWrap", true);
  twips::move(Command1, 1416, 960, 6804, 3132);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Timer1 = new QTimer(this);
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void CENTRAGGIO::Form_Activate() {
  setTop(0);
  setLeft(0);
  setWidth(10000);
  setHeight(5000);
  Timer1->start();
}

void CENTRAGGIO::Timer1_Timer() {
  LARGHEZZA_FINESTRA = Width();
  ALTEZZA_FINESTRA = Height();
}

void CENTRAGGIO::Command1_Click() {
  Timer1->stop();
  // The size at the press is recorded too: a press before the first tick
  // would otherwise give every scaled window a size of 0 x 0.
  LARGHEZZA_FINESTRA = Width();
  ALTEZZA_FINESTRA = Height();
  SCALA_LARGHEZZA = Width() / kDesignWidth * 100;
  SCALA_ALTEZZA = Height() / kDesignHeight * 100;
  Forms::get<Form1>().show();
  Unload(vbFormCode);
}
