// The constant-light window's controls and their events: the status text
// across the top, then, one under the other, the slider with the set point,
// the command bar with its marker and the sensor bar with its marker; OK at
// the bottom right.
#include "climate_lighting/avanzate2.h"
#include "kit/layout.h"
#include "shell/menu_art.h"

KORVO_REGISTER_FORM(AVANZATE2)

namespace {

constexpr uint32_t kBackground = 0x503828;
constexpr uint32_t kText = 0xFFFFFF;
constexpr uint32_t kGrey = 0x808080, kRed = 0x0000FF, kGreen = 0x00FF00;
constexpr uint32_t kSensorBar = 0xC0C0C0, kMinimum = 0x404040;
// The column of the slider and the bars. A press at 180 twips into the
// slider is 0 %, one at 5780 is 100 %.
constexpr double kLeft = 7000, kSliderWidth = 5960;
constexpr double kBarWidth = 5900, kSensorWidth = 5750;

}  // namespace

AVANZATE2::AVANZATE2() : Form("AVANZATE2") {
  setWidth(22900);
  setHeight(12000);
  colors::setBackColor(this, kBackground);
  using namespace layout;
  build(this, {
      title(Label4, "Label4", 2000, 700, 18900, 1500).font(16).fore(kText).center(),
      title(Label2, "Label2", kLeft, 2800, kSliderWidth, 360, "IMPOSTA LUMINOSITA'  DESIDERATA").font(11).fore(kText),
      slider(Slider1, "Slider1", kLeft, 3250, kSliderWidth, 600).range(0, 100),
      title(Label7, "Label7", kLeft + kSliderWidth + 400, 3300, 1500, 480).font(16).fore(kText),
      title(Label3, "Label3", kLeft, 4900, kBarWidth, 360, "VALORE DEL COMANDO ").font(11).fore(kText),
      shape(Shape6, "Shape6", kLeft, 5350, kBarWidth, 500).fill(kGrey).border(0),
      shape(Shape6B, "Shape6B", kLeft, 5350, kBarWidth, 500).fill(kMinimum).border(0).hidden(),
      shape(Shape4, "Shape4", kLeft, 5250, 90, 700).fill(kRed).border(0),
      title(Label5, "Label5", kLeft, 6700, kSensorWidth, 360, "  PUNTO DI LAVORO DEL SENSORE").font(11).fore(kText),
      shape(Shape2, "Shape2", kLeft, 7150, kSensorWidth, 500).fill(kSensorBar).border(0),
      shape(Shape3, "Shape3", kLeft + 30, 7050, 90, 700).fill(kGreen).border(0),
      title(Label6, "Label6", kLeft + kSliderWidth + 400, 7150, 1500, 480).font(16).fore(kText),
      picture(BOTTONE_C, "BOTTONE_C", 18600, 10200, 2400, 810).picture(menu_art::buttonFace(QColor(0x3A, 0x8A, 0x3A))).stretch(),
      title(Label1, "Label1", 18600, 10440, 2400, 420, "OK").font(14).fore(kText).center().cursor(Qt::PointingHandCursor),
      timer(Timer2, "Timer2", 500),
      timer(Timer3, "Timer3", 8000),
  });
  // A press on the track sets the value where the pointer is (MouseDown);
  // the slider's own page steps would move it again.
  Slider1->setPageStep(0);

  events::onMouseDown(Slider1, [this](int b, int s, double x, double y) { Slider1_MouseDown(b, s, x, y); });
  events::onMouseUp(Slider1, [this](int b, int s, double x, double y) { Slider1_MouseUp(b, s, x, y); });
  events::onClick(Label1, [this] { Label1_Click(); });
  events::onTimer(Timer2, [this] { Timer2_Timer(); });
  events::onTimer(Timer3, [this] { Timer3_Timer(); });
}
