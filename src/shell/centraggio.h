#pragma once
// Screen calibration: the user drags the window's lower right corner to the
// size wanted for the work windows and presses the button.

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
  void Form_Activate() override;
};
