// A window resized while the window manager's answer to an earlier request
// is on its way, as a window fitted to the screen as it is shown and
// scaled when it becomes active is on a busy machine: the window manager
// shows it at the size the program gave it last, and the program holds
// that size, not the size of the earlier request.
#include <gtest/gtest.h>

#include <QPointer>
#include <QThread>
#include <memory>

#include "fixtures/real_display.h"
#include "fixtures/stalls.h"
#include "kit/form.h"

namespace {

// Looks at the X server until `seen` holds, serving none of the program's
// events: the window manager's answers wait unread by the program.
template <class Seen>
bool onTheServer(Seen seen) {
  for (int i = 0; i < 200; ++i) {
    if (seen()) return true;
    QThread::msleep(50);
  }
  return false;
}

// Whether the X server shows the inner area of `w` at `place` (in the
// windows' pixels), within the rounding of a desktop that draws the text
// larger.
bool shownAt(QWidget* w, QPoint place) {
  const double ratio = w->devicePixelRatioF();
  const QRect inner = real_display::innerInScreenPixels(w);
  return !inner.isEmpty() && std::abs(inner.x() - place.x() * ratio) <= 2 &&
         std::abs(inner.y() - place.y() * ratio) <= 2;
}

::testing::AssertionResult shownAtItsSize(Form* w, QSize size) {
  const QRect shown = real_display::answeredFrame(w);
  if (!shown.isEmpty() && w->size() == size) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the frame shown: "
                                       << ::testing::PrintToString(real_display::frameInScreenPixels(w))
                                       << "; the program holds the window: " << ::testing::PrintToString(w->geometry())
                                       << "; asked: " << ::testing::PrintToString(size);
}

// A window of the kit on the display, whose window manager the test stops
// at the moment it chooses.
class LateAnswer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    ASSERT_NE(stalls::windowManager(), 0) << "no window manager to stop: start the display with scripts/display";
  }
  std::unique_ptr<Form> owned = std::make_unique<Form>("LATE");
  const QPointer<Form> w{owned.get()};
};

}  // namespace

// The answer to the move comes after the resize was asked, and the program
// moves the window again before the window manager does anything more: Qt
// sends that move with the size the window manager reported last, and
// openbox, which does only the last of the requests waiting for it, shows
// the old size, while the program holds the new one and lays the window
// out at it. The window system is asked again for the whole geometry.
TEST_F(LateAnswer, AWindowResizedWhileAMoveIsAnsweredIsShownAtItsNewSize) {
  w->setGeometry(100, 100, 600, 400);
  w->Show();
  ASSERT_TRUE(real_display::waitActive(w));
  ASSERT_FALSE(real_display::answeredFrame(w).isEmpty());

  w->move(140, 120);
  const QPoint moved = w->geometry().topLeft();
  ASSERT_TRUE(onTheServer([&] { return shownAt(w, moved); })) << "the window manager never moved it";
  {
    stalls::WindowManagerStopped late;
    ASSERT_TRUE(late.stopped());
    w->resize(600, 300);
    waits::serveEventsFor(300);  // the move's answer is read
    w->move(180, 140);
    waits::serveEventsFor(300);
  }
  EXPECT_TRUE(shownAtItsSize(w, QSize(600, 300)));
}

// The window's native window made at one size, the window fitted to
// another as it is shown, and resized again before the program has heard
// of its frame: the first answers the program reads (the fit, the frame)
// are older than the last size it asked, which the window manager still
// has to do.
TEST_F(LateAnswer, AWindowResizedBeforeItsFrameIsKnownKeepsItsLastSize) {
  w->setGeometry(100, 100, 800, 600);
  w->winId();
  waits::serveEventsFor(200);
  w->resize(700, 500);
  w->Show();
  ASSERT_TRUE(onTheServer([&] { return real_display::framedOnTheServer(w); })) << "the window manager never framed it";
  {
    stalls::WindowManagerStopped late;
    ASSERT_TRUE(late.stopped());
    w->resize(600, 400);
    waits::serveEventsFor(300);  // the fit and the frame are heard of
  }
  EXPECT_TRUE(shownAtItsSize(w, QSize(600, 400)));
}
