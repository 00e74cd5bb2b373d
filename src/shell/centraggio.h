#pragma once
// Screen calibration: the user drags the window's lower right corner to the
// size wanted for the work windows and presses the button. Closed with its
// close box instead, it takes no calibration: the start window comes back as
// it was, nothing is scaled, and the calibration can be opened again.

#include "platform/controls.h"
#include "platform/form.h"

class CENTRAGGIO : public Form {
  Q_OBJECT
 public:
  CENTRAGGIO();

  QPushButton* Command1 = nullptr;  // the instruction; pressed when the size is right
  Timer* Timer1 = nullptr;          // records the window size while the user drags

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
