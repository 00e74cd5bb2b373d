#pragma once
// The notice and question dialog: a short notice that may close by itself, a
// question with up to three answers, or a line of text. Callers talk to it
// through the HELP_ variables and its controls.

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <vector>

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

  // ---- preferences editor (src/shell/help_preferences.cpp) ----
  // HELP_MODALITA "MODALITA_PREFERENZE": four preference rows, each with a
  // text and a yes/no switch, edited in ELENCO_PREFERENZE and written to the
  // project by the save picture. Rows 4 to 14 exist but are not offered.
  static constexpr int kRighePreferenze = 15;
  Frame* Frame4 = nullptr;           // the editor, 7284 x 6588 twips
  Image* Image3 = nullptr;           // title band
  ClickLabel* Label11 = nullptr;     // "PREFERENZE"
  ClickLabel* Label12 = nullptr;     // "Utilizza", above the switches
  Image* Image2 = nullptr;           // save and close
  std::vector<ClickLabel*> Label10;  // row labels
  std::vector<QLineEdit*> Text3;     // text value of each row
  std::vector<Shape*> Shape2;        // switch area; visible marks a row in use
  std::vector<Image*> Image7;        // "yes" picture of each row
  std::vector<Image*> Image8;        // "no" picture of each row
  std::vector<QLineEdit*> Text4;     // hidden copy of each row's yes/no value

  void MODALITA_PREFERENZE();
  void Text3_Change(int index);
  void Image7_Click(int index);
  void Image8_Click(int index);
  // A press on the editor at height y (twips within Frame4) flips the switch
  // of the row whose band holds it.
  void Frame4_MouseDown(double y);
  void Image2_Click();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  void CHIUDI_RITARDATO();
  void buildPreferenceControls();
  // Sets row i's switch pictures and its value in ELENCO_PREFERENZE.
  void impostaInterruttore(int i, bool si);
  bool preferenzeSalvate_ = false;
  int16_t dragging_ = 0;
  QPointF grab_;
};
