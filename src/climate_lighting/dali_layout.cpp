// The DALI window's controls and their events: the interface's code at the
// top, the slave chain and the channel list on the left (Frame1), the scan
// button and its status under them, the lamp labels in a column on the
// right, and the save and back pictures at the bottom right.
#include "climate_lighting/dali.h"
#include "kit/layout.h"
#include "shell/menu_art.h"

KORVO_REGISTER_FORM(DALI)

namespace {

constexpr uint32_t kBackground = 0xD8D8D8, kFrame = 0xC8C8C8, kTitle = 0x602000;
constexpr uint32_t kLamp = 0xE0E0E0;

}  // namespace

DALI::DALI() : Form("DALI") {
  setWidth(17400);
  setHeight(11400);
  setCaption("DALI");
  colors::setBackColor(this, kBackground);
  using namespace layout;
  build(this, {
      title(Label7, "Label7", 600, 200, 8000, 420).font(13).fore(kTitle),
      frame(Frame1, "Frame1", 600, 800, 8000, 8700).back(kFrame),
      title(Label13, "Label13", 240, 300, 7400, 300, "CODICE  MODULI              SLAVE").in("Frame1"),
      title(Label1, 0, 240, 2900, 7400, 300, "Nomi ingressi disponibili").in("Frame1"),
      list(List3, "List3", 240, 3260, 7500, 5200).in("Frame1"),
      button(Command1, "Command1", 600, 9800, 3600, 600, "ATTIVA SCANSIONE DALI").bold(),
      title(Label4, "Label4", 4500, 9800, 4500, 300).fore(0x0000C0).hidden(),
      label(Label5, "Label5", 4500, 10160, 4500, 300).hidden(),
      title(Label1, 1, 9400, 200, 3000, 300, "LAMPADE DALI").fore(kTitle),
      label(Label2, 0, 9400, 500, 4800, 240).back(kLamp).hidden().cursor(Qt::PointingHandCursor),
      picture(Image7, "Image7", 15000, 9700, 1800, 660).picture(menu_art::buttonFace(QColor(40, 150, 60), "SALVA")).stretch()
          .cursor(Qt::PointingHandCursor),
      picture(Image1, "Image1", 15000, 10480, 600, 600).picture(menu_art::buttonFace(QColor(40, 90, 160), "<")).stretch()
          .cursor(Qt::PointingHandCursor),
      label(Label19, "Label19", 15700, 10500, 1600, 600, "Vai a menu'    precedente").font(8),
      timer(Timer1, "Timer1", 1000),
      timer(Timer2, "Timer2", 1000),
  });
  std::vector<Row> boxes;
  for (int k = 0; k < 4; ++k) boxes.push_back(textBox(Text1, k, 240, 700 + 520 * k, 2400, 380).font(11).in("Frame1"));
  build(this, boxes);
  // A list that takes the focus makes its first row current, which would
  // count as choosing that channel for the lamp under test: the channel is
  // chosen with the mouse only.
  List3->setFocusPolicy(Qt::NoFocus);

  events::onChange(Text1, [this](int i) { Text1_Change(i); });
  events::onClick(Command1, [this] { Command1_Click(); });
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
  events::onClick(Label2, [this](int i) { Label2_Click(i); });
  events::onMouseDown(Label2, [this](int i, int b, int s, double x, double y) { Label2_MouseDown(i, b, s, x, y); });
  events::onClick(List3, [this] { List3_Click(); });
  events::onTimer(Timer2, [this] { Timer2_Timer(); });
  events::onClick(Image7, [this] { Image7_Click(); });
  events::onClick(Image1, [this] { Image1_Click(); });
}
