// The calibration: the window opens small at the top left, records its size
// while the user drags it, and sets the scales at the button press.
#include "shell/centraggio.h"

#include <algorithm>

#include "shared/variabili.h"
#include "shell/form1.h"
#include "shell/form3.h"

using namespace VARIABILI;

namespace {
// Size of the window the work windows are designed for.
constexpr double kDesignWidth = 22752, kDesignHeight = 11600;
}  // namespace

void CENTRAGGIO::fitToScreen(const QSizeF& room) {
  if (SCALA_ATTIVA == -1 && !SCALA_ADATTATA) return;
  if (room.width() >= Form3::kWidth && room.height() >= Form3::kHeight) return;
  const double f = std::min({1.0, room.width() / kDesignWidth, room.height() / kDesignHeight});
  LARGHEZZA_FINESTRA = kDesignWidth * f;
  ALTEZZA_FINESTRA = kDesignHeight * f;
  SCALA_LARGHEZZA = LARGHEZZA_FINESTRA / kDesignWidth * 100;
  SCALA_ALTEZZA = ALTEZZA_FINESTRA / kDesignHeight * 100;
  SCALA_ATTIVA = -1;
  SCALA_ADATTATA = true;
}

void CENTRAGGIO::Form_Load() {
  keptWidth_ = LARGHEZZA_FINESTRA;
  keptHeight_ = ALTEZZA_FINESTRA;
}

void CENTRAGGIO::Form_Activate() {
  setTop(0);
  setLeft(0);
  setWidth(10000);
  setHeight(5000);
  Timer1->setEnabled(true);
}

void CENTRAGGIO::Timer1_Timer() {
  LARGHEZZA_FINESTRA = Width();
  ALTEZZA_FINESTRA = Height();
}

void CENTRAGGIO::Command1_Click() {
  Timer1->setEnabled(false);
  // The size at the press is recorded too: a press before the first tick
  // would otherwise give every scaled window a size of 0 x 0.
  LARGHEZZA_FINESTRA = Width();
  ALTEZZA_FINESTRA = Height();
  SCALA_LARGHEZZA = Width() / kDesignWidth * 100;
  SCALA_ALTEZZA = Height() / kDesignHeight * 100;
  SCALA_ADATTATA = false;
  Forms::get<Form1>().show();
  Unload(vbFormCode);
}

// Left by its close box (or any close from outside): back to the start
// window as the button goes, without a calibration. The sizes the timer
// recorded are dropped for those kept before, and no window scales itself
// (the start window keeps the size it had), so "To screen" works again;
// a fit to a small screen made by the program stands as it was.
void CENTRAGGIO::Form_QueryUnload(int&, int unloadMode) {
  if (unloadMode == vbFormCode) return;
  Timer1->setEnabled(false);
  LARGHEZZA_FINESTRA = keptWidth_;
  ALTEZZA_FINESTRA = keptHeight_;
  SCALA_ATTIVA = SCALA_ADATTATA ? -1 : 0;
  Forms::get<Form1>().show();
}
