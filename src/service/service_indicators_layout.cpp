// The indicator panel: the bar (Frame7) with the column headers, the module
// combo and the "TUTTI" / "VUOTA" buttons; the grid frame (Frame6) with its
// lines, the widgets of the 25 rows on screen, the name popup and the red
// marker; the link frame (Frame10) of the link inspector; and their events.
#include <QPainter>

#include "kit/layout.h"
#include "service/service.h"

namespace {
// Paints a cell's back colour under its text. The cells do not fill their
// background as opaque widgets do: Qt clips every opaque widget out of each
// sibling below it, and with some 800 cells on one frame the first showing
// of the panel spent most of a second (many seconds on a slow machine) on
// those clip regions alone.
class CellBackground : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      auto* cell = static_cast<QWidget*>(watched);
      QPainter(cell).fillRect(cell->rect(), cell->palette().window());
    }
    return false;  // the label paints its frame and text over it
  }
};

constexpr uint32_t kGrid = 0xF0FBFB, kCellGrey = 0xC0C0C0, kRed = 0xFF;
constexpr double kGridWidth = 19500;
// The link frame ends a pixel short of the panel's scroll bar (Frame6's
// right edge), which it must leave free.
constexpr double kLinkFrameWidth = 2420 + kGridWidth - SERVICE::kPanelLeft - twips::kPerPixel;
}  // namespace

// Left of cell n (1..32) inside the grid frame.
double SERVICE::cellLeft(int n) const {
  if (n <= 8) return 7250 + 350 * (n - 1);
  if (n <= 16) return 10690 + 310 * (n - 9);
  return 13840 + 320 * (n - 17);
}

void SERVICE::buildIndicators() {
  using namespace layout;
  colors::setBackColor(Frame6, kGrid);
  std::vector<Row> rows = {
      combo(Combo1, "Combo1", 240, 150, 2400, 330).in(Frame7),
      button(Command13, "Command13", 2800, 120, 1200, 400, "TUTTI").in(Frame7),
      button(Command12, "Command12", 4100, 120, 1200, 400, "VUOTA").in(Frame7),
  };
  for (int k = 0; k < 32; ++k) {
    const QString caption = k < 8 ? "I" + QString::number(k + 1)
                            : k < 16 ? "R" + QString::number(k - 7)
                                     : "F" + QString::number(k - 15);
    const double left = k < 8 ? 7300 + 350 * k : k < 16 ? 8210 + 310 * k : 8720 + 320 * k;
    rows.push_back(label(LabelB1, k, left, 750, 324, 228, caption).font(7).in(Frame7));
  }
  for (int k = 1; k <= 27; ++k)
    rows.push_back(line(Line2, k, 0, 300 * k, kGridWidth, 300 * k).border(0x8000000F).in(Frame6));
  // The widgets of the screen rows; which slot each shows is set by the build.
  for (int r = 1; r <= kScreenRows; ++r) {
    const double top = 300 * r - 240;
    rows.push_back(label(Label_COD, r, 0, top, 1212, 204).font(7).hidden().in(Frame6));
    rows.push_back(label(Label7, r, 1200, top, 5724, 252).font(7).hidden().in(Frame6));
    for (int n = 1; n <= 32; ++n)
      rows.push_back(label(LabelA, 100 * r + n, cellLeft(n), top, n <= 8 ? 276 : n == 32 ? 200 : 204, 204)
                         .font(6).center().back(kCellGrey).hidden().in(Frame6));
  }
  rows.push_back(label(Label12, "Label12", 0, 0, 2000, 240).font(8).back(0xFFFFFF).hidden().in(Frame6));
  rows.push_back(timer(Timer1, "Timer1", 50));
  rows.push_back(timer(Timer2, "Timer2", 2500));
  build(this, rows);
  Label12->setFrameStyle(QFrame::Box | QFrame::Plain);
  auto* cellBackground = new CellBackground(this);
  for (auto [i, cell] : LabelA) {
    cell->installEventFilter(cellBackground);
    cell->setAutoFillBackground(false);
  }
  // The marker frames the clicked cell from behind it.
  Shape1->setParent(Frame6);
  Shape1->FillColor = kRed;
  Shape1->BorderColor = kRed;
  Shape1->filled = true;
  twips::move(Shape1, 0, 0, 264, 264);
  Shape1->hide();
  Shape1->lower();
  VScroll1->setRange(0, 32767);
  VScroll1->setSingleStep(1);
  VScroll1->setPageStep(1);

  events::onClick(Combo1, [this] { Combo1_Click(); });
  events::onClick(Command13, [this] { Command13_Click(); });
  events::onClick(Command12, [this] { Command12_Click(); });
  events::onScroll(VScroll1, [this] { VScroll1_Scroll(); });
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
  events::onTimer(Timer2, [this] { Timer2_Timer(); });
  events::onClick(Label_COD, [this](int r) {
    if (slotOnScreen_[static_cast<size_t>(r)]) Label_COD_Click(slotOnScreen_[static_cast<size_t>(r)]);
  });
  events::onClick(LabelA, [this](int i) {
    if (const int slot = slotOnScreen_[static_cast<size_t>(i / 100)]) LabelA_Click(i % 100, slot);
  });
  buildLinkFrame();
}

void SERVICE::buildLinkFrame() {
  using namespace layout;
  // Over the indicator panel, in the work area beside the menu strip, up to
  // the panel's scroll bar, which stays free to use.
  twips::move(Frame10, kPanelLeft, 1000, kLinkFrameWidth, 2100);
  colors::setBackColor(Frame10, 0xE0F0F0);
  build(this, {
      label(Label140, "Label140", 120, 60, 12000, 300).bold().in(Frame10),
      flexGrid(MSFlexGrid1, "MSFlexGrid1", 120, 380, kLinkFrameWidth - 240, 1640).in(Frame10),
  });
  Frame10->raise();
  events::onClick(MSFlexGrid1, [this] { MSFlexGrid1_Click(); });
}
