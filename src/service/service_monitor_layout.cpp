// The bus monitor panel (Frame100): five black columns with their values
// and speak boxes, the raw frame line, the value bar, the twenty history
// slots, the filters and the monitor's buttons; and their events.
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "kit/layout.h"
#include "service/service.h"

namespace {

// The lowest byte is red, so 0x00FFFF is yellow and not cyan.
constexpr uint32_t kBlack = 0x000000, kYellow = 0x00FFFF, kGreen = 0x00FF00;
constexpr uint32_t kSlot = 0x00FFFFFF, kSlotText = 0x00402010, kBar = 0x0000C000;

// valueFont does more than size the text: buildMonitor also picks the value's top and height by
// it, with anything above 20 counted as large.
struct Column {
  double left, width;
  double valueFont;
};
// Lefts and widths of the five columns; the value is large in the columns
// of short numbers and small in those of names.
constexpr Column kColumns[5] = {
    {96, 2796, 48}, {2952, 2868, 14}, {5880, 2364, 48}, {8304, 2676, 14}, {11040, 2520, 48}};
// The columns end at 336 + 2300 = 2636, just above the bar's frame at 2760.
constexpr double kColumnTop = 336, kColumnHeight = 2300;

// The slots fill downwards, five to a column: s / 5 picks the left and s % 5 the top. Slot 7 is in
// column 1, row 2, at 3876, 5040.
constexpr double kSlotLefts[4] = {552, 3876, 7308, 10692};
constexpr double kNumberLefts[4] = {192, 3552, 6972, 10296};
constexpr double kSlotTops[5] = {4320, 4680, 5040, 5400, 5760};

// The small loudspeaker on the speak boxes.
QPixmap loudspeaker() {
  QPixmap pm(22, 22);
  // A new pixmap's pixels are undefined, so it is cleared before anything is drawn.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 230, 0));
  QPainterPath body;
  body.moveTo(2, 8);
  body.lineTo(6, 8);
  body.lineTo(12, 3);
  body.lineTo(12, 19);
  body.lineTo(6, 14);
  body.lineTo(2, 14);
  body.closeSubpath();
  p.drawPath(body);
  p.setPen(QPen(QColor(255, 230, 0), 1.6));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree from three o'clock, so both arcs run from -60
  // to +60 degrees and open away from the body.
  p.drawArc(QRectF(9, 7, 6, 8), -60 * 16, 120 * 16);
  p.drawArc(QRectF(8, 4, 11, 14), -60 * 16, 120 * 16);
  return pm;
}

}  // namespace

void SERVICE::buildMonitor() {
  using namespace layout;
  std::vector<Row> rows;
  for (int i = 0; i < 5; ++i) {
    const Column& c = kColumns[i];
    rows.push_back(frame(Frame3, i, c.left, kColumnTop, c.width, kColumnHeight).back(kBlack).fore(kYellow).in(Frame100));
  }
  // The columns are built first because the next rows take Frame3[i] as their parent, and those
  // pointers exist only after this call.
  build(this, rows);

  rows.clear();
  for (int i = 0; i < 5; ++i) {
    const Column& c = kColumns[i];
    const bool large = c.valueFont > 20;
    rows.push_back(label(Label1, i, 60, large ? 888 : 840, c.width - 120, large ? 1188 : 1380)
                       .font(c.valueFont).bold().fore(kGreen).in(Frame3[i]));
    // Check1 counts from 1, so box i + 1 belongs to column i.
    rows.push_back(checkBox(Check1, i + 1, 72, 260, 615, 495).back(kBlack).in(Frame3[i]));
  }
  rows.push_back(checkBox(Check4, "Check4", 1608, 384, 1100, 360).fore(kYellow).back(kBlack).in(Frame3[0]));
  rows.push_back(textBox(Text5, "Text5", 144, 888, 2760, 1188, "0000").font(48).bold().fore(kGreen).back(kBlack)
                     .hidden().in(Frame3[0]));
  rows.push_back(checkBox(Check5, "Check5", 1200, 432, 1100, 360).fore(kYellow).back(kBlack).in(Frame3[2]));
  rows.push_back(textBox(Text6, "Text6", 216, 936, 2136, 1188, "00").font(48).bold().fore(kGreen).back(kBlack)
                     .hidden().in(Frame3[2]));

  rows.push_back(frame(Frame13, "Frame13", 168, 2760, 13404, 420).flat().back(kBlack).in(Frame100));
  // The parent is given by name, as Frame13 is made in this same batch. The bar starts with no
  // width.
  rows.push_back(shape(Shape2, "Shape2", 0, 84, 0, 252).fill(kBar).border(kBar).in("Frame13"));
  // Option1 has only the indices 0 and 2; Form_Load sets the captions of just these two.
  rows.push_back(option(Option1, 0, 288, 3504, 1700, 400).in(Frame100));
  rows.push_back(option(Option1, 2, 2088, 3504, 1700, 400).in(Frame100));
  rows.push_back(label(Label23, "Label23", 4100, 3380, 2600, 280, "STRINGA  RICEVUTA").bold().in(Frame100));
  rows.push_back(label(Label22, "Label22", 4100, 3680, 8000, 380, "COMANDO IN LINEA").font(12).bold().in(Frame100));
  rows.push_back(button(Command17, "Command17", 12360, 3552, 1200, 480, "STOP").in(Frame100));
  for (int s = 0; s < 20; ++s) {
    const double top = kSlotTops[s % 5];
    // Slot 0 has its number in Label10[20], not Label10[0]. Form_Load relies on this when it
    // writes "1" there.
    rows.push_back(label(Label10, s == 0 ? 20 : s, kNumberLefts[s / 5], top + 24, 252, 252).right().in(Frame100));
    rows.push_back(label(Label9, s, kSlotLefts[s / 5], top, 2796, 300).back(kSlot).fore(kSlotText).in(Frame100));
  }
  rows.push_back(button(Command16, "Command16", 12000, 6240, 1500, 480).in(Frame100));
  rows.push_back(timer(Timer4, "Timer4", 0));
  build(this, rows);

  // The large values in a condensed face, so that four digits fit a column.
  for (QWidget* large : {static_cast<QWidget*>(Label1[0]), static_cast<QWidget*>(Label1[2]),
                         static_cast<QWidget*>(Label1[4]), static_cast<QWidget*>(Text5), static_cast<QWidget*>(Text6)}) {
    QFont f = large->font();
    f.setStretch(QFont::Condensed);
    large->setFont(f);
  }
  const QPixmap speaker = loudspeaker();
  for (auto [i, box] : Check1) {
    // The five boxes share one drawing. Setting the icon size keeps the style's default size from
    // applying.
    box->setIcon(speaker);
    box->setIconSize(speaker.size());
  }

  // The handlers are attached after the build, so the starting texts "0000" and "00" do not run
  // the change handlers.
  events::onClick(Check4, [this] { Check4_Click(); });
  events::onClick(Check5, [this] { Check5_Click(); });
  events::onChange(Text5, [this] { Text5_Change(); });
  events::onKeyPress(Text5, [this](int& k) { Text5_KeyPress(k); });
  events::onChange(Text6, [this] { Text6_Change(); });
  events::onKeyPress(Text6, [this](int& k) { Text6_KeyPress(k); });
  events::onTimer(Timer4, [this] { Timer4_Timer(); });
  events::onClick(Command16, [this] { Command16_Click(); });
  events::onClick(Command17, [this] { Command17_Click(); });
  events::onClick(Option1, [this](int i) { Option1_Click(i); });
}
