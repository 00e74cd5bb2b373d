#pragma once
// Screen calibration: the user drags the window's lower right corner to the
// size wanted for the work windows and presses the button.

#include <QPushButton>
#include <QTimer>

#include "platform/form.h"

class CENTRAGGIO : public Form {
  Q_OBJECT
 public:
  CENTRAGGIO();

  QPushButton* Command1 = nullptr;
  QTimer* Timer1 = nullptr;

  void Timer1_Timer();
  void Command1_Click();

 protected:
  void Form_Activate() override;
};
