#pragma once
// The start window: launcher (open, new, open a backup, screen calibration,
// close the program), language pictures, version label and the hidden
// technician-mode code box.

#include <QTime>
#include <QTimer>
#include <functional>
#include <map>

#include "platform/controls.h"
#include "platform/form.h"

class QLineEdit;
class QPushButton;

class Form1 : public Form {
  Q_OBJECT
 public:
  Form1();

  // Controls.
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;
  std::map<int, Image*> Image1;  // 0 open, 1 new, 2 open a backup
  Image* Image2 = nullptr;       // screen calibration
  Image* Image7 = nullptr;       // close the program
  std::map<int, ClickLabel*> Label1;  // 0..4, captions under the launcher
  std::map<int, Image*> Image3;       // 0 Italian, 4 French
  ClickLabel* Label12 = nullptr;      // version
  Frame* Frame4 = nullptr;            // new-project panel
  ClickLabel* Label4 = nullptr;
  QLineEdit* Text2 = nullptr;
  QPushButton* Command9 = nullptr;
  QPushButton* Command8 = nullptr;
  QLineEdit* Text5 = nullptr;  // technician-mode code, below the visible area
  QTimer* Timer2 = nullptr;

  // Sets the captions from the text table.
  void IMPOSTA_TESTI();

  // Event handlers.
  void Image1_Click(int index);
  void Image2_Click();
  void Image3_Click(int index);
  void Image7_Click();
  void Label1_Click(int index);
  void Frame21_MouseDown();
  void Text5_Change();
  void Timer2_Timer();

  // The eight-digit technician code valid at a time of day.
  static QString technicianCode(const QTime& time);
  // Clock the code is checked against (tests set a fixed time).
  static std::function<QTime()> clock;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  void buildControls();
  bool scaled_ = false;  // scaled once after a calibration
};
