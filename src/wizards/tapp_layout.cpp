// The shutter wizard's controls and their events. Candidate rows and name
// labels are made at run time from the hidden templates, element 0 of
// Check_T, Label1 and Label10.
#include "kit/layout.h"
#include "kit/text_limit.h"
#include "shell/funzioni_comuni.h"
#include "shell/menu_art.h"
#include "wizards/tapp.h"

KORVO_REGISTER_FORM(TAPP)

namespace {
constexpr uint32_t kPage = 0x00402010, kStrip = 0x00804020, kText = 0xFFFFFF, kYellow = 0x00FFFF;
constexpr uint32_t kNameLabel = 0x00C0FFFF, kCodeLabel = 0x00FFE0C0;
constexpr double kRowHeight = 270;
}  // namespace

TAPP::TAPP() : Form("TAPP") {
  setWidth(22900);
  setHeight(12000);
  using namespace layout;
  build(this, {
      frame(Frame21, "Frame21", 0, 0, 22820, 12000).back(kPage).flat(),
      shape(Shape_sinistra, "Shape_sinistra", 0, 0, 2400, 12000).fill(kStrip).border(kStrip),
      label(Label19, "Label19", 240, 10800, 1900, 600, "Vai a menu'    precedente").fore(kYellow).font(10),
      picture(Image7, "Image7", 22200, 120, 480, 480).picture(menu_art::closeMark(28)).center(),
      // The drop area of the ordering lies under the name labels; a drop at Y
      // in it is at Y in the window.
      picture(Image6, "Image6", 3000, 0, 9000, 12000),
      label(Label11, "Label11", 12600, 600, 9000, 1500).fore(kText).font(11),
      label(Label4, "Label4", 3000, 6600, 2400, 300, "Pagina  n").fore(kText).font(10).hidden(),
      picture(Image4, "Image4", 5600, 6560, 420, 380).picture(menu_art::tile(QColor(0x30, 0x60, 0xA0), "<", 24)).center().hidden(),
      picture(Image5, "Image5", 6100, 6560, 420, 380).picture(menu_art::tile(QColor(0x30, 0x60, 0xA0), ">", 24)).center().hidden(),
      // Times.
      label(Label2, "Label2", 12600, 2600, 2400, 300, "Tempo motore").fore(kText).font(10).hidden(),
      textBox(Text1, "Text1", 15100, 2560, 900, 360).font(10).hidden(),
      label(Label5, "Label5", 12600, 3100, 2400, 300, "Ritardo sequenza").fore(kText).font(10).hidden(),
      textBox(Text2, "Text2", 15100, 3060, 900, 360).font(10).hidden(),
      // Progress.
      label(Label193, "Label193", 12600, 4000, 1400, 300, "n ° LINK").fore(kText).font(10).hidden(),
      label(Label6, "Label6", 14100, 4000, 1400, 300).fore(kYellow).font(10).hidden(),
      button(Command5, 0, 12600, 8600, 2000, 480, "<  Indietro"),
      button(Command5, 1, 14800, 8600, 2000, 480, "Avanti  >"),
      // The row templates.
      label(Label1, 0, 3000, 10000, 1400, kRowHeight, "Codice").fore(kCodeLabel).font(9).cursor(Qt::PointingHandCursor),
      checkBox(Check_T, 0, 4500, 10000, 6000, kRowHeight).fore(kText).font(9).hidden(),
      label(Label10, 0, 3360, 20000, 6000, kRowHeight).back(0x00704828).fore(kNameLabel).font(9)
          .cursor(Qt::OpenHandCursor).hidden(),
      timer(Timer2, "Timer2", 100),
  });

  events::onClick(Command5, [this](int i) { Command5_Click(i); });
  events::onClick(Check_T, [this](int i) { Check_T_Click(i); });
  events::onClick(Label1, [this](int i) { Label1_Click(i); });
  events::onClick(Image4, [this] { Image4_Click(); });
  events::onClick(Image5, [this] { Image5_Click(); });
  events::onMouseDown(Label10, [this](int i, int button, int shift, double x, double y) {
    Label10_MouseDown(i, button, shift, x, y);
  });
  events::onDragDrop(Image6, [this](QWidget* source, double x, double y) { Image6_DragDrop(source, x, y); });
  // Whole seconds, pasted ones too: the motor time up to 255, the delay up
  // to 60 (the change handlers stop a larger value there).
  Text1->setMaxLength(3);
  text_limit::setForm(Text1, text_limit::Form::Digits);
  Text2->setMaxLength(2);
  text_limit::setForm(Text2, text_limit::Form::Digits);
  events::onChange(Text1, [this] { Text1_Change(); });
  events::onChange(Text2, [this] { Text2_Change(); });
  events::onKeyPress(Text1, [](int& key) { FUNZIONI_COMUNI::FILTRO_NUMERI(key); });
  events::onKeyPress(Text2, [](int& key) { FUNZIONI_COMUNI::FILTRO_NUMERI(key); });
  events::onClick(Image7, [this] { Image7_Click(); });
  events::onClick(Label19, [this] { Label19_Click(); });
  events::onTimer(Timer2, [this] { Timer2_Timer(); });
}
