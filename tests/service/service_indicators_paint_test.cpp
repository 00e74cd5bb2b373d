// The indicator panel's first showing: a full screen of rows (25 modules,
// every cell of their type shown) painted at the "SPIE" click, each cell
// with its own back colour.
#include <QEvent>
#include <QImage>

#include "service/service_panels_fixture.h"

namespace {

// Notes when a widget has been painted.
class PaintSeen : public QObject {
 public:
  explicit PaintSeen(QWidget* w) { w->installEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted = true;
    return false;
  }
};

class FullPanel : public service_fixture::Service {
 protected:
  void SetUp() override {
    Service::SetUp();
    for (int m = 0; m < 25; ++m)
      service_fixture::storeModule(QStringLiteral("%1").arg(0x5000 + m, 4, 16, QChar('0')).toUpper() + "11",
                                   "Modulo " + QString::number(m), "P");
    service_fixture::listModules();
  }
};

}  // namespace

// Some 800 cells lie on one frame. Had each been an opaque widget (one that
// fills its own background), Qt would clip every one out of each sibling
// below it, and the first showing spent most of a second (many seconds on a
// slow machine) on those clip regions alone. So no cell is opaque, and each
// still shows its back colour under its text.
TEST_F(FullPanel, TheFirstShowingPaintsEveryCellsColourWithNoCellOpaque) {
  SERVICE& w = open();
  ASSERT_TRUE(fixtures::waitFor([&] { return w.isVisible(); }));
  waits::serveEventsFor(100);  // the window's own first paint
  // The last cell shown of the last row: painted last.
  QWidget* lastCell = nullptr;
  for (int cell = 32; cell >= 1 && !lastCell; --cell)
    if (w.spia(25).cell[static_cast<size_t>(cell)].visible) lastCell = w.spiaWidget(25, cell);
  ASSERT_NE(lastCell, nullptr);
  PaintSeen seen(lastCell);
  fixtures::click(w.Command2);
  ASSERT_TRUE(fixtures::waitFor([&] { return seen.painted; }, 20000));
  EXPECT_TRUE(lastCell->isVisible());

  int shown = 0;
  for (int row = 1; row <= 25; ++row)
    for (int cell = 1; cell <= 32; ++cell) {
      if (!w.spia(row).cell[static_cast<size_t>(cell)].visible) continue;
      QWidget* c = w.spiaWidget(row, cell);
      ++shown;
      EXPECT_FALSE(c->autoFillBackground()) << "row " << row << ", cell " << cell << " fills its background";
      EXPECT_FALSE(c->testAttribute(Qt::WA_OpaquePaintEvent)) << "row " << row << ", cell " << cell;
    }
  EXPECT_GT(shown, 25 * 8) << "a full screen of cells";

  // The cell's colour is painted all the same, inside its frame line: the
  // panel as drawn, where the cell lies, shows the cell's colour, not the
  // panel's own.
  QWidget* panel = lastCell->parentWidget();
  const QColor back = lastCell->palette().window().color();
  ASSERT_NE(back.rgb(), panel->palette().window().color().rgb()) << "a cell that shows nothing of its own";
  const QImage image = panel->grab(lastCell->geometry()).toImage();
  ASSERT_GT(image.width(), 4);
  EXPECT_EQ(image.pixelColor(2, 2).rgb(), back.rgb()) << "the cell's back colour under its text";
}
