#pragma once
// The notice and question dialog: a short notice that may close by itself, a
// question with up to three answers, or a line of text. Callers talk to it
// through the HELP_ variables and its controls.

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/controls.h"
#include "platform/form.h"

class HELP : public Form {
  Q_OBJECT
 public:
  HELP();

  Image* Image1 = nullptr;  // background; dragging it moves the dialog
  ClickLabel* Label1 = nullptr;  // the message
  ClickLabel* Label2 = nullptr;  // title line
  QPushButton* Command1 = nullptr;  // "no"
  QPushButton* Command2 = nullptr;  // "si" (takes the text)
  QPushButton* Command3 = nullptr;  // "3"
  QLineEdit* Text1 = nullptr;
  Image* Image_CHIUDI = nullptr;
  Image* Image5 = nullptr;
  Image* Image6 = nullptr;
  QTimer* Timer1 = nullptr;

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Image_CHIUDI_Click();
  void Timer1_Timer();
  void Image1_MouseDown(Qt::MouseButton button, QPointF twipsPos);
  void Image1_MouseMove(QPointF twipsPos);
  void Image1_MouseUp();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  void CHIUDI_RITARDATO();
  int16_t dragging_ = 0;
  QPointF grab_;
};
