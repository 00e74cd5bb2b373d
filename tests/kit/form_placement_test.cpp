// Windows open within the screen: a window placed partly outside the
// screen's available area is moved inside it with its size; one larger than
// the area is drawn smaller, controls and fonts with it, as much as makes it
// fit.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/layout.h"

namespace {

class Plain : public Form {
 public:
  Plain() : Form("Plain") {}
};

// A window laid out at 2000 x 1200 pixels (30000 x 18000 twips), larger
// than the laptop's screen, with a caption in a frame and a button on the
// window; it notes where a press on the caption fell, in twips.
class Large : public Form {
 public:
  Large() : Form("Large") {
    setWidth(30000);
    setHeight(18000);
    using namespace layout;
    build(this, {
        frame(Panel, "Panel", 3000, 1500, 15000, 9000, "Pannello").font(10),
        label(Caption, "Caption", 1500, 1200, 6000, 600, "Scritta").font(12).in("Panel"),
        button(Exit, "Exit", 27000, 16500, 2400, 900, "ESCI"),
    });
    events::onMouseDown(Caption, [this](int, int, double x, double y) { pressedAt = QPointF(x, y); });
  }
  ::Frame* Panel = nullptr;
  QLabel* Caption = nullptr;
  QPushButton* Exit = nullptr;
  QPointF pressedAt;
};

// A window of 2000 x 1200 pixels holding a grid whose columns are given in
// twips when it loads, as the work windows size theirs: together they fill
// the grid but for its border.
class WithGrid : public Form {
 public:
  static constexpr double kColumns[] = {900, 6000, 6000, 6000, 4500};
  WithGrid() : Form("WithGrid") {
    setWidth(30000);
    setHeight(18000);
    layout::build(this, {layout::flexGrid(Grid, "Grid", 1500, 1500, 23500, 9000)});
  }
  MSFlexGrid* Grid = nullptr;

 protected:
  void Form_Load() override {
    Grid->setCols(5);
    Grid->setRows(12);
    for (int c = 0; c < 5; ++c) Grid->setColWidth(c, kColumns[c]);
  }
};

// Doubles its width when it becomes active, as a calibrated window takes its
// new size.
class Growing : public Form {
 public:
  Growing() : Form("Growing") {}

 protected:
  void Form_Activate() override { resize(width() * 2, height()); }
};

QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Places the window's top left corner at `place` (pixels) through its twips
// geometry, as the windows do, with the size `size`.
void place(Form& w, QPoint place, QSize size) {
  w.setWidth(size.width() * 15);
  w.setHeight(size.height() * 15);
  w.setLeft(place.x() * 15);
  w.setTop(place.y() * 15);
}

}  // namespace

TEST(FormPlacement, ShownWindowsAreMovedIntoTheScreenWithTheirSize) {
  const QRect a = area();
  ASSERT_GT(a.width(), 600);
  ASSERT_GT(a.height(), 400);
  struct Case {
    const char* what;
    QPoint place;
    QSize size;
    // Where the frame's top left corner ends; (-1, -1): flush with the
    // area's right and bottom edges.
    QPoint expected;
  };
  const QPoint flush(-1, -1);
  const std::vector<Case> cases = {
      {"inside", a.topLeft() + QPoint(100, 80), {400, 300}, a.topLeft() + QPoint(100, 80)},
      {"past the right and bottom edges", a.bottomRight() - QPoint(100, 50), {400, 300}, flush},
      {"past the left and top edges", a.topLeft() - QPoint(200, 100), {400, 300}, a.topLeft()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plain& w = Forms::get<Plain>();
    place(w, c.place, c.size);
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QRect frame = w.frameGeometry();
    if (c.expected == flush) {
      EXPECT_EQ(frame.right(), a.right());
      EXPECT_EQ(frame.bottom(), a.bottom());
    } else {
      EXPECT_EQ(frame.topLeft(), c.expected);
    }
    EXPECT_EQ(w.size(), c.size);
    w.Unload();
  }
}

TEST(FormPlacement, AWindowInsideTheScreenKeepsItsExactPlace) {
  Plain& w = Forms::get<Plain>();
  w.setWidth(6000);
  w.setHeight(4000);
  w.setLeft(1234.5);
  w.setTop(987);
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.Left(), 1234.5);
  EXPECT_EQ(w.Top(), 987);
}

TEST(FormPlacement, AWindowThatGrowsWhenActivatedStaysOnTheScreen) {
  const QRect a = area();
  Growing& w = Forms::get<Growing>();
  place(w, a.topRight() - QPoint(500, -50), {400, 300});
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(w.width(), 800);
  EXPECT_EQ(w.frameGeometry().right(), a.right());
  EXPECT_EQ(w.frameGeometry().top(), a.top() + 50);
}

// A shown window the program moves (one that follows the pointer, dragged
// by its background) stays whole on the screen, its title and close box
// within reach; a move the window system tells (the installer's drag of
// the title bar) is left where it puts the window, off the screen too.
TEST(FormPlacement, AWindowTheProgramMovesStaysWholeOnTheScreen) {
  const QRect a = area();
  const QPoint flush(-1, -1);
  struct Case {
    const char* what;
    QPoint to;
    bool byTheWindowSystem;
    QPoint expected;  // (-1, -1): flush with the area's right and bottom edges
  };
  const Case cases[] = {
      {"inside", a.topLeft() + QPoint(60, 40), false, a.topLeft() + QPoint(60, 40)},
      {"past the left and top edges", a.topLeft() - QPoint(250, 120), false, a.topLeft()},
      {"past the right and bottom edges", a.bottomRight() - QPoint(100, 50), false, flush},
      {"past the left and top edges by the window system", a.topLeft() - QPoint(250, 120), true,
       a.topLeft() - QPoint(250, 120)},
  };
  Plain& w = Forms::get<Plain>();
  place(w, a.topLeft() + QPoint(100, 80), {400, 300});
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.byTheWindowSystem) {
      w.windowHandle()->setFramePosition(c.to);
    } else {
      w.setLeft(c.to.x() * 15);
      w.setTop(c.to.y() * 15);
    }
    const auto there = [&] {
      const QRect frame = w.frameGeometry();
      return c.expected == flush ? frame.bottomRight() == a.bottomRight() : frame.topLeft() == c.expected;
    };
    QTest::qWaitFor(there);
    QTest::qWait(20);
    EXPECT_TRUE(there()) << ::testing::PrintToString(w.frameGeometry());
    EXPECT_EQ(w.size(), QSize(400, 300));
  }
}

TEST(FormPlacement, AWindowTheWindowSystemPutElsewhereGoesBackToItsPlaceWhenItIsUp) {
  // An X11 window manager tells a new window's frame only once it has put
  // the window up; a move or resize made before that puts the window
  // elsewhere (its inner area where the frame was meant to be: a title bar
  // higher, at each opening). Once the window is up it goes back where the
  // program put it.
  const QRect a = area();
  struct Case {
    const char* what;
    QPoint place;     // where the program puts the frame
    QPoint shifted;   // where the window system leaves it
    QPoint expected;  // where it ends
  };
  const std::vector<Case> cases = {
      {"20 pixels higher, 1 to the left", a.topLeft() + QPoint(8, 40), a.topLeft() + QPoint(7, 20),
       a.topLeft() + QPoint(8, 40)},
      {"lower than asked", a.topLeft() + QPoint(100, 80), a.topLeft() + QPoint(100, 105),
       a.topLeft() + QPoint(100, 80)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plain& w = Forms::get<Plain>();
    place(w, c.place, {400, 300});
    w.Show();
    // The window system, before the window is up: its native window moved
    // under it, which the window hears of as the window system's report.
    w.windowHandle()->setFramePosition(c.shifted);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::qWaitFor([&] { return w.frameGeometry().topLeft() == c.expected; });
    EXPECT_EQ(w.frameGeometry().topLeft(), c.expected);
    EXPECT_EQ(w.size(), QSize(400, 300));
    // Once up, the window is where the user puts it.
    w.move(a.topLeft() + QPoint(50, 60));
    QTest::qWait(20);
    EXPECT_EQ(w.frameGeometry().topLeft(), a.topLeft() + QPoint(50, 60));
    w.Unload();
  }
}

// A window laid out larger than the screen (as the 1527 x 800 windows on a
// 1366 x 768 laptop) opens drawn smaller, in its layout's proportions, as
// large as fits: whole on the screen, its controls and fonts at the same
// scale, their twips read back as given, a control placed later and a
// press of the mouse counted in the layout's twips. Given a size that
// fits, it opens at its layout's size again.
TEST(FormPlacement, AWindowLargerThanTheScreenIsDrawnSmallerToFitIt) {
  const QRect a = area();
  ASSERT_LT(a.width(), 2000);
  ASSERT_LT(a.height(), 1200);
  Large& w = Forms::get<Large>();
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QRect frame = w.frameGeometry();
  EXPECT_TRUE(a.contains(frame));
  // As large as fits, in its proportions: the tighter edge takes the
  // screen's whole length.
  EXPECT_GE(std::max(frame.width() - a.width(), frame.height() - a.height()), -1);
  const double scale = w.height() / 1200.0;
  EXPECT_LT(scale, 1);
  EXPECT_NEAR(w.width(), 2000 * scale, 1);
  EXPECT_EQ(w.Width(), 30000);
  EXPECT_EQ(w.Height(), 18000);
  for (QWidget* c : {static_cast<QWidget*>(w.Panel), static_cast<QWidget*>(w.Caption), static_cast<QWidget*>(w.Exit)}) {
    SCOPED_TRACE(c->objectName().toStdString());
    EXPECT_NEAR(c->x(), twips::left(c) / 15 * scale, 1);
    EXPECT_NEAR(c->y(), twips::top(c) / 15 * scale, 1);
    EXPECT_NEAR(c->width(), twips::width(c) / 15 * scale, 1);
    EXPECT_NEAR(c->height(), twips::height(c) / 15 * scale, 1);
  }
  EXPECT_EQ(twips::left(w.Caption), 1500);
  EXPECT_EQ(twips::width(w.Caption), 6000);
  EXPECT_NEAR(w.Caption->font().pointSizeF(), 12 * scale, 0.01);
  EXPECT_NEAR(twips::fontSize(w.Caption), 12, 0.01);
  EXPECT_NEAR(w.Panel->font().pointSizeF(), 10 * scale, 0.01);
  // The button in the bottom right corner lies on the screen.
  EXPECT_TRUE(a.contains(QRect(w.Exit->mapToGlobal(QPoint(0, 0)), w.Exit->size())));

  // Placed by the window's code once shown.
  twips::setLeft(w.Caption, 7500);
  EXPECT_NEAR(w.Caption->x(), 500 * scale, 1);
  EXPECT_EQ(twips::left(w.Caption), 7500);
  QTest::mousePress(w.Caption, Qt::LeftButton, {}, QPoint(60, 12));
  EXPECT_NEAR(w.pressedAt.x(), 60 * 15 / scale, 2);
  EXPECT_NEAR(w.pressedAt.y(), 12 * 15 / scale, 2);
  QTest::mouseRelease(w.Caption, Qt::LeftButton, {}, QPoint(60, 12));

  // A size that fits: the layout's own scale again.
  w.Hide();
  w.setWidth(15000);
  w.setHeight(9000);
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.size(), QSize(1000, 600));
  EXPECT_EQ(w.Caption->geometry(), QRect(500, 80, 400, 40));
  EXPECT_NEAR(w.Caption->font().pointSizeF(), 12, 0.01);
  w.Unload();
}

// A shown window drawn smaller, then given a size that fits (the
// calibration's fit of the page): it takes that size at its layout's own
// scale in one step, never a size drawn at the old scale on the way, which
// the window manager may answer after the right one.
TEST(FormPlacement, AShrunkWindowGivenASizeThatFitsTakesItInOneStep) {
  Large& w = Forms::get<Large>();
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_LT(w.width(), 2000);
  QList<QSize> sizes;
  struct Sizes : QObject {
    QList<QSize>& seen;
    explicit Sizes(QList<QSize>& s) : seen(s) {}
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Resize) seen << static_cast<QWidget*>(o)->size();
      return false;
    }
  } watch(sizes);
  w.installEventFilter(&watch);
  twips::setSize(&w, 15000, 9000);
  QCoreApplication::processEvents();
  w.removeEventFilter(&watch);
  EXPECT_EQ(sizes, QList<QSize>{QSize(1000, 600)});
  EXPECT_EQ(w.size(), QSize(1000, 600));
  EXPECT_EQ(w.Width(), 15000);
  EXPECT_EQ(w.Caption->geometry(), QRect(100, 80, 400, 40));
  // One edge at a time, as a window's code may set them: the window follows
  // its new size at once, at the scale that size takes.
  twips::setHeight(&w, 18000);
  twips::setWidth(&w, 30000);
  EXPECT_LT(w.width(), 2000);
  EXPECT_TRUE(area().contains(w.frameGeometry()));
  EXPECT_EQ(w.Width(), 30000);
  EXPECT_EQ(w.Height(), 18000);
  w.Unload();
}

// The last size kept and the first one drawn smaller: a window whose frame
// is as large as the screen's area keeps its size; one a pixel higher is
// drawn smaller, its frame then within the area.
TEST(FormPlacement, AWindowAsLargeAsTheScreenKeepsItsSize) {
  const QRect a = area();
  Plain& probe = Forms::get<Plain>();
  place(probe, a.topLeft(), {400, 300});
  probe.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe));
  const QSize edges = probe.frameGeometry().size() - probe.size();
  probe.Unload();
  QTest::qWait(1);
  for (const int more : {0, 1}) {
    SCOPED_TRACE(more);
    const QSize size = a.size() - edges + QSize(0, more);
    Plain& w = Forms::get<Plain>();
    place(w, a.topLeft() + QPoint(50, 100), size);
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(a.contains(w.frameGeometry()));
    if (more == 0) {
      EXPECT_EQ(w.frameGeometry().topLeft(), a.topLeft());
      EXPECT_EQ(w.size(), size);
    } else {
      EXPECT_LT(w.height(), size.height());
      EXPECT_LT(w.width(), size.width());
    }
    w.Unload();
    QTest::qWait(1);
  }
}

// A grid of a window drawn smaller: each column given in twips is as wide as
// its twips at the window's scale, so the columns that fill the grid as laid
// out still lie within it, and its rows are as much lower; ColWidth reads
// back the twips given, before and after the window was drawn smaller, and
// a width given while it is smaller takes the window's scale too. Given a
// size that fits, the grid is as laid out again.
TEST(FormPlacement, AGridOfAWindowDrawnSmallerFollowsTheWindowsScale) {
  WithGrid& w = Forms::get<WithGrid>();
  MSFlexGrid& g = *w.Grid;
  const int rowAsLaidOut = g.rowHeight(0);
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const double scale = w.height() / 1200.0;
  ASSERT_LT(scale, 0.8);
  int across = 0;
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(g.columnWidth(c), WithGrid::kColumns[c] / 15 * scale, 1);
    EXPECT_EQ(g.ColWidth(c), WithGrid::kColumns[c]);
    across += g.columnWidth(c);
  }
  EXPECT_LE(across, g.viewport()->width()) << "the last column lies past the grid's edge";
  EXPECT_NEAR(g.rowHeight(3), rowAsLaidOut * scale, 1);

  g.setColWidth(1, 4000);
  EXPECT_NEAR(g.columnWidth(1), 4000 / 15.0 * scale, 0.5);
  EXPECT_EQ(g.ColWidth(1), 4000);

  w.Hide();
  w.setWidth(15000);
  w.setHeight(9000);
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_EQ(w.size(), QSize(1000, 600));
  EXPECT_EQ(g.columnWidth(0), 60);
  EXPECT_EQ(g.columnWidth(1), 267);
  EXPECT_EQ(g.ColWidth(1), 4000);
  EXPECT_EQ(g.ColWidth(4), 4500);
  EXPECT_EQ(g.rowHeight(3), rowAsLaidOut);
  w.Unload();
}

