// A window resized while the window manager's answer to an earlier move is
// on its way, as a window that scales itself when it becomes active does
// on a busy machine: the window manager shows it at the size the program
// gave it and holds, not at the size it had before.
#include <gtest/gtest.h>

#include <QPointer>
#include <QThread>
#include <QWindow>
#include <memory>

#include "fixtures/real_display.h"
#include "fixtures/stalls.h"
#include "platform/form.h"

namespace {

// Waits, serving none of the program's events, until the X server shows
// the inner area of `w` at `place` (in the windows' pixels): the window
// manager has answered, and its answer waits unread by the program.
bool serverShowsItAt(QWidget* w, QPoint place) {
  const double ratio = w->devicePixelRatioF();
  for (int i = 0; i < 200; ++i) {
    const QRect frame = real_display::frameInScreenPixels(w);
    const QRect inner = frame.marginsRemoved(w->windowHandle()->frameMargins() * ratio);
    if (std::abs(inner.x() - place.x() * ratio) <= 2 && std::abs(inner.y() - place.y() * ratio) <= 2) return true;
    QThread::msleep(50);
  }
  return false;
}

}  // namespace

// The answer to the move comes after the resize was asked, and the program
// moves the window again before the window manager does anything more: Qt
// sends that move with the size the window manager reported last, and
// openbox, which does only the last of the requests waiting for it, shows
// the old size, while the program holds the new one and lays the window
// out at it. The window system is asked again for the whole geometry.
TEST(LateAnswer, AWindowResizedWhileAMoveIsAnsweredIsShownAtItsNewSize) {
  ASSERT_TRUE(real_display::active());
  ASSERT_NE(stalls::windowManager(), 0) << "no window manager to stop: start the display with scripts/display";
  auto owned = std::make_unique<Form>("LATE");
  const QPointer<Form> w(owned.get());
  w->setGeometry(100, 100, 600, 400);
  w->Show();
  ASSERT_TRUE(real_display::waitActive(w));
  ASSERT_FALSE(real_display::answeredFrame(w).isEmpty());

  w->move(140, 120);
  ASSERT_TRUE(serverShowsItAt(w, w->geometry().topLeft())) << "the window manager never moved it";
  {
    stalls::WindowManagerStopped late;
    ASSERT_TRUE(late.stopped());
    w->resize(600, 300);
    waits::serveEventsFor(300);  // the move's answer is read
    w->move(180, 140);
    waits::serveEventsFor(300);
  }
  const QRect shown = real_display::answeredFrame(w);
  EXPECT_FALSE(shown.isEmpty()) << "the frame shown: "
                                << ::testing::PrintToString(real_display::frameInScreenPixels(w))
                                << "; the program holds the window: " << ::testing::PrintToString(w->geometry());
  EXPECT_EQ(w->size(), QSize(600, 300));
}
