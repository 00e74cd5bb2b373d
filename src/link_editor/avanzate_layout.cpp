// The advanced settings window's controls and their events. It reads from
// left to right like the light sequence: START, the rise chart with its
// time and step, MAX, the fall chart with its time and step, MIN and OFF;
// the flags and the effects stand to the right.
#include <QPainter>
#include <vector>

#include "kit/layout.h"
#include "link_editor/avanzate.h"
#include "link_editor/avanzate_geometria.h"

KORVO_REGISTER_FORM(AVANZATE)

using namespace avanzate_geometria;

namespace {

constexpr uint32_t kWindow = 0x808080;
constexpr uint32_t kBackground = 0xE8E8E8;
constexpr uint32_t kPanel = 0xD0D0D0, kPanelBorder = 0xA0A0A0;
constexpr uint32_t kChart = 0x303030;
constexpr uint32_t kBar = 0x40E0FF, kBarBorder = 0x008CB0;
constexpr uint32_t kTitle = 0x602000;

// A channel selector's face: a rounded square of the channel's colour.
QPixmap selector(const QColor& colour) {
  QPixmap pm(22, 22);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0x30, 0x30, 0x30));
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(1, 1, 20, 20), 4, 4);
  return pm;
}

// The palette: red rises from left to right while green falls, blue rises
// from top to bottom and the lower part darkens red and green together, as
// the pointer reads it (AVANZATE::Picture1_MouseMove).
QPixmap paletteMap() {
  const int side = int(kPaletteSide / twips::kPerPixel);
  QImage img(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const auto c = paletteColour(x * twips::kPerPixel, y * twips::kPerPixel);
      img.setPixel(x, y, qRgb(c[0], c[1], c[2]));
    }
  return QPixmap::fromImage(img);
}

}  // namespace

AVANZATE::AVANZATE() : Form("AVANZATE") {
  setWidth(kWindowWidth);
  setHeight(kWindowHeight);
  colors::setBackColor(this, kWindow);
  using namespace layout;
  build(this, {
      // The band under the background, where the base and connection boxes
      // and the confirm button stand.
      frame(Frame4, "Frame4", 0, 6288, kWindowWidth, kWindowHeight - 6288).flat().back(kWindow),
      frame(Frame8, "Frame8", 0, 0, kWindowWidth, kFrame8Height).flat().back(kBackground),
      shape(Shape18, 0, kGridPanelLeft, kPanelTop, kGridPanelWidth, kPanelHeightRgb)
          .fill(kPanel).border(kPanelBorder).in("Frame8"),
      shape(Shape18, 1, kFlagsLeft - 200, kPanelTop, kFlagsWidth + 400, kPanelHeightRgb)
          .fill(kPanel).border(kPanelBorder).in("Frame8"),
      title(Label15, "Label15", 600, 180, 14000, 420).font(12).fore(kTitle).in("Frame8"),
  });
  buildPreview();
  buildGrid();
  build(this, {
      checkBox(Check5, "Check5", kFlagsLeft, 3000, kFlagsWidth, 420).in("Frame8"),
      checkBox(Check6, "Check6", kFlagsLeft, 3500, kFlagsWidth, 420).in("Frame8"),
      checkBox(Check1, "Check1", kFlagsLeft, 4000, kFlagsWidth, 420).in("Frame8"),
      checkBox(Check4, "Check4", kFlagsLeft, 4500, kFlagsWidth, 420).in("Frame8"),
      frame(Frame2, "Frame2", kEffectsLeft, kPanelTop, 4800, 2400).back(kWindow).in("Frame8"),
      label(Label11, "Label11", 240, 360, 4300, 300).fore(0xFFFFFF).in("Frame2"),
      combo(Combo1, "Combo1", 240, 760, 4300, 380).editable().in("Frame2"),
      title(Label14, "Label14", 240, 1360, 4300, 420, "Nessuno").font(11).fore(0xFFFFFF).in("Frame2"),
      timer(Timer2, "Timer2", 100),
      // Over everything of Frame8: the slider and the palette of a swatch.
      slider(Slider1, "Slider1", 700, kSliderTop, 400, kSliderHeight).range(-100, 0).hidden().in("Frame8"),
      picture(Picture1, "Picture1", kOutOfSight, kSwatchTop, kPaletteSide, kPaletteSide)
          .picture(paletteMap()).stretch().hidden().cursor(Qt::CrossCursor).in("Frame8"),
      checkBox(Check2, "Check2", 600, 8900, 2600, 420, "''exe'' mode").fore(0xFFFFFF),
      checkBox(Check3, "Check3", 3600, 8900, 3600, 420, "Connetti  al  BUS").fore(0xFFFFFF).hidden(),
      button(Command4, "Command4", 19000, 10300, 3000, 900, "OK").font(12).bold(),
      timer(Timer1, "Timer1", 50),
  });
  Slider1->setOrientation(Qt::Vertical);
  Slider1->setInvertedAppearance(true);  // the minimum, -100, at the top
  Slider1->setValue(0);
  // The list shows its prompt as edit text; what the user types there never
  // becomes an effect of its own.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  bindEvents();
}

// The two charts with their borders, bar templates and duration labels;
// the swatch row with its captions, the time line and the loop marks.
void AVANZATE::buildPreview() {
  using namespace layout;
  build(this, {
      frame(Frame3, "Frame3", kRiseChartLeft, kChartTop, kChartWidth, kChartHeight).flat().back(kChart).in("Frame8"),
      shape(Shape3, 0, 0, 0, 100, 100).fill(kBar).border(kBarBorder).hidden().in("Frame3"),
      shape(Shape5, "Shape5", 24, 24, 2258, 1250).border(0x0000FF).in("Frame3"),
      label(Label9, "Label9", kRiseChartLeft, kChartTop + kChartHeight + 60, kChartWidth, 260,
            "Tempo per fare la rampa").center().in("Frame8"),
      title(Label12, "Label12", kRiseChartLeft, kChartTop + kChartHeight + 320, kChartWidth, 300).center().in("Frame8"),
      frame(Frame1, "Frame1", kFallChartLeft, kChartTop, kChartWidth, kChartHeight).flat().back(kChart).in("Frame8"),
      shape(Shape4, 0, 0, 0, 100, 100).fill(kBar).border(kBarBorder).hidden().in("Frame1"),
      shape(Shape6, "Shape6", 24, 24, 2258, 1250).border(0x0000FF).in("Frame1"),
      label(Label10, "Label10", kFallChartLeft, kChartTop + kChartHeight + 60, kChartWidth, 260,
            "Tempo per fare la rampa").center().in("Frame8"),
      title(Label13, "Label13", kFallChartLeft, kChartTop + kChartHeight + 320, kChartWidth, 300).center().in("Frame8"),
      // The time line runs through the swatch row, behind the swatches.
      line(Line2, 0, kLineStart, kLineY, kLineEnd, kLineY).border(0x404040).in("Frame8"),
      shape(Shape7, "Shape7", kLineStart, kLoopY, kColumnLeft[6] - kLineStart, 60).fill(0x404040).hidden().in("Frame8"),
      title(Label1, "Label1", kLineStart - 60, kLoopY - 200, 300, 420, "<").font(14).hidden().in("Frame8"),
      title(Label66, "Label66", kColumnLeft[5] - 200, kLoopY - 200, 300, 420, "<").font(14).hidden().in("Frame8"),
      title(Label2, "Label2", kColumnLeft[0] - 150, kSwatchTop - 300, 900, 280, "START").center().in("Frame8"),
      title(Label3, "Label3", kColumnLeft[3] - 150, kSwatchTop - 300, 900, 280, "MAX").center().in("Frame8"),
      title(Label4, "Label4", kColumnLeft[6] - 150, kSwatchTop - 300, 900, 280, "MIN").center().in("Frame8"),
      title(Label5, "Label5", kColumnLeft[7] - 150, kSwatchTop - 300, 900, 280, "OFF").center().in("Frame8"),
  });
  std::vector<layout::Row> rows;
  for (int i = 0; i < 4; ++i)
    rows.push_back(picture(Picture2, i, kColumnLeft[kSwatchElement[i]], kSwatchTop, kSwatchSide, kSwatchSide)
                       .back(0).cursor(Qt::PointingHandCursor).in("Frame8"));
  static const char* const kColumnCaptions[] = {"TEMPO ", "Scalino", "TEMPO ", "Scalino"};
  static const int kCaptionElement[] = {1, 2, 4, 5};
  for (int i = 0; i < 4; ++i)
    rows.push_back(title(Label7, i, kColumnLeft[kCaptionElement[i]], kCaptionTop, kBoxWidth, 280, kColumnCaptions[i])
                       .center().in("Frame8"));
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
  for (int i = 0; i < 3; ++i)
    rows.push_back(picture(Image1, i, kSelectorLeft, kRowTop[i], 380, 380)
                       .picture(selector(colours[i])).center().cursor(Qt::PointingHandCursor).in("Frame8"));
  layout::build(this, rows);
}

// The three rows of eight boxes.
void AVANZATE::buildGrid() {
  std::vector<layout::Row> rows;
  ControlArray<QLineEdit>* grid[] = {&Text1, &Text2, &Text3};
  for (int r = 0; r < 3; ++r)
    for (int e = 0; e < 8; ++e)
      rows.push_back(layout::textBox(*grid[r], e, kColumnLeft[e], kRowTop[r], kBoxWidth, kBoxHeight)
                         .font(10).center().in("Frame8"));
  layout::build(this, rows);
}

void AVANZATE::bindEvents() {
  events::onChange(Text1, [this](int i) { Text1_Change(i); });
  events::onChange(Text2, [this](int i) { Text2_Change(i); });
  events::onChange(Text3, [this](int i) { Text3_Change(i); });
  events::onKeyPress(Text1, [this](int i, int& k) { Text1_KeyPress(i, k); });
  events::onKeyPress(Text2, [this](int i, int& k) { Text2_KeyPress(i, k); });
  events::onKeyPress(Text3, [this](int i, int& k) { Text3_KeyPress(i, k); });
  events::onClick(Text1, [this](int i) { Text1_Click(i); });
  events::onClick(Text2, [this](int i) { Text2_Click(i); });
  events::onClick(Text3, [this](int i) { Text3_Click(i); });
  events::onClick(Check2, [this] { Check2_Click(); });
  events::onClick(Check3, [this] { Check3_Click(); });
  events::onClick(Check4, [this] { Check4_Click(); });
  events::onClick(Command4, [this] { Command4_Click(); });
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
  events::onClick(Picture2, [this](int i) { Picture2_Click(i); });
  events::onMouseMove(Picture1, [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); });
  events::onClick(Picture1, [this] { Picture1_Click(); });
  events::onScroll(Slider1, [this] { Slider1_Scroll(); });
  events::onClick(Frame8, [this] { Frame8_Click(); });
  events::onClick(Combo1, [this] { Combo1_Click(); });
  events::onTimer(Timer2, [this] { Timer2_Timer(); });
  events::onMouseMove(Frame3, [this](int b, int s, double x, double y) { Frame3_MouseMove(b, s, x, y); });
  events::onMouseMove(Frame1, [this](int b, int s, double x, double y) { Frame1_MouseMove(b, s, x, y); });
  events::onClick(Image1, [this](int i) { Image1_Click(i); });
}
