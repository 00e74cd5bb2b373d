#pragma once
// Screen calibration: the user drags the window's lower right corner to the
// size wanted for the work windows and presses the button. Closed with its
// close box instead, it takes no calibration: the start window comes back as
// it was, nothing is scaled, and the calibration can be opened again.
//
// A screen too small for the main page as laid out (a laptop whose desktop
// scales its text to 125 % has 1280 x 720 of the windows' pixels on its
// 1600 x 900) gets a calibration of the program's own: the work windows
// take the largest size of their layout's proportions that fits, as if the
// user had dragged the calibration to it. The user may still calibrate.

#include <QSizeF>

#include "kit/controls.h"
#include "kit/form.h"

namespace VARIABILI {
// The work windows' calibration was made by the program, to fit a screen
// too small for them (CENTRAGGIO::fitToScreen), not by the user, who may
// still calibrate.
inline bool SCALA_ADATTATA = false;
}  // namespace VARIABILI

class CENTRAGGIO : public Form {
  Q_OBJECT
 public:
  CENTRAGGIO();

  QPushButton* Command1 = nullptr;  // the instruction; pressed when the size is right
  Timer* Timer1 = nullptr;          // records the window size while the user drags

  // Without a calibration of the user's, fits the work windows to `room`
  // (twips, the inner size a window can have on the screen) when the main
  // page as laid out does not fit it; nothing changes where it does.
  static void fitToScreen(const QSizeF& room);

  // ---- event handlers ----
  void Timer1_Timer();
  void Command1_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // The sizes the scaled windows took before the calibration opened.
  double keptWidth_ = 0, keptHeight_ = 0;
};
