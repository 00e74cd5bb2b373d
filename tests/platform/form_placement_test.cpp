// Windows open within the screen: a window placed partly outside the
// screen's available area is moved inside it, one larger than the area opens
// at its top left corner; its size never changes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "platform/form.h"

namespace {

class Plain : public Form {
 public:
  Plain() : Form("Plain") {}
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
      {"wider than the screen", a.topLeft() + QPoint(50, 100), {a.width() + 200, 300},
       a.topLeft() + QPoint(0, 100)},
      {"larger than the screen", a.topLeft() + QPoint(50, 100), {a.width() + 200, a.height() + 100},
       a.topLeft()},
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
    w.move(c.shifted);  // the window system, before the window is up
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.frameGeometry().topLeft(), c.expected);
    EXPECT_EQ(w.size(), QSize(400, 300));
    // Once up, the window is where the user puts it.
    w.move(a.topLeft() + QPoint(50, 60));
    QTest::qWait(20);
    EXPECT_EQ(w.frameGeometry().topLeft(), a.topLeft() + QPoint(50, 60));
    w.Unload();
  }
}
