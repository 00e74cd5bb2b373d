// The DMX window's controls and their events: the command points on the
// left with the save button under them, the channel buttons in a column on
// the right.
#include "climate_lighting/dmx.h"
#include "kit/layout.h"
#include "shell/menu_art.h"

KORVO_REGISTER_FORM(DMX)

namespace {

constexpr uint32_t kBackground = 0xE0E0E0, kTitle = 0x602000;

}  // namespace

DMX::DMX() : Form("DMX") {
  setWidth(17200);
  setHeight(10200);
  setCaption("Form DMX");
  colors::setBackColor(this, kBackground);
  const QPixmap bright = menu_art::buttonFace(QColor(40, 150, 60), "SALVA");
  const QPixmap dim = menu_art::buttonFace(QColor(40, 80, 50), "SALVA");
  using namespace layout;
  build(this, {
      title(Label17, "Label17", 840, 700, 9000, 360, "SELEZIONA UN PUNTO DI COMANDO").font(11).fore(kTitle),
      combo(Combo_ANALOGICI, "Combo_ANALOGICI", 840, 1200, 9000, 380),
      picture(Image4, "Image4", 0, 0, 1800, 660).picture(bright).stretch().hidden(),
      picture(Image100, "Image100", 0, 0, 1800, 660).picture(dim).stretch().hidden(),
      picture(Image7, "Image7", 840, 8600, 1800, 660).picture(bright).stretch().cursor(Qt::PointingHandCursor),
      title(Label18, "Label18", 12600, 500, 4200, 360, "SELEZIONA UN CANALE DMX").font(11).fore(kTitle),
      option(Option1, 0, 14000, 1000, 1200, 300, "0").hidden(),
      timer(Timer1, "Timer1", 500),
  });

  events::onClick(Combo_ANALOGICI, [this] { Combo_ANALOGICI_Click(); });
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
  events::onClick(Image7, [this] { Image7_Click(); });
}
