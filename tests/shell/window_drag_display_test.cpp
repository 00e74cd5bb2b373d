// The preferences window moved by its own drag, its top strip held with the
// real pointer and the pointer moved in ten steps, as an installer moves it
// aside: the window follows the pointer whether the window manager moves
// it at once or late (stopped during the drag, as a busy machine's is), and
// one dragged past the screen's corner stays whole on the screen, its strip
// and close picture within reach: a modal window out of reach would leave
// nothing of the program the installer can use.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <optional>
#include <string>

#include "fixtures/at_100.h"
#include "fixtures/help_window.h"
#include "fixtures/real_display.h"
#include "fixtures/stalls.h"
#include "shared/variabili.h"
#include "shell/help.h"

using namespace VARIABILI;

namespace {

constexpr int kSteps = 10;

struct Drag {
  const char* what;
  QPoint by;  // the pointer's way, in the screen's own pixels
  bool late;  // the window manager stopped from the press to the release
  // The pointer's way ends at the screen's top left corner, where the
  // window, held by the middle of its strip, would end half off the screen
  // and its strip above it; else the window follows the pointer.
  bool toTheCorner;
};

// Drags `h` by the strip above its preferences from where the window
// manager shows it; the frame where it shows it afterwards.
QRect dragged(HELP& h, const Drag& d) {
  const QPoint strip(h.Frame4->x() + h.Frame4->width() / 2, h.Frame4->y() / 2);
  EXPECT_EQ(h.childAt(strip), h.Image1) << "the strip is the window's background";
  EXPECT_TRUE(real_display::press(&h, strip));
  const QPoint by = d.toTheCorner ? -real_display::pointerInScreenPixels() : d.by;
  std::optional<stalls::WindowManagerStopped> stopped;
  if (d.late) {
    stopped.emplace();
    EXPECT_TRUE(stopped->stopped());
  }
  for (int i = 0; i < kSteps; ++i)
    EXPECT_TRUE(real_display::movePointerBy(by * (i + 1) / kSteps - by * i / kSteps)) << "step " << i;
  EXPECT_TRUE(real_display::release());
  stopped.reset();
  return real_display::answeredFrame(&h);
}

// Each way on the screen the case runs on: the pointer's way ten steps of
// (-30, -15) or (30, -15), and one that ends at the screen's top left
// corner.
void followsThePointerAndStaysOnTheScreen() {
  ASSERT_TRUE(real_display::active());
  const QSize screen = real_display::screenPixels();
  // Its frame well inside the screen, as the page puts it.
  const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
  HELP_LEFT = float(screen.width() / ratio / 3 * 15);
  HELP_TOP = float(screen.height() / ratio / 3 * 15);
  HELP& h = fixtures::showPreferences();
  ASSERT_TRUE(real_display::waitActive(&h));
  const Drag drags[] = {
      {"the window manager at once", QPoint(-300, -150), false, false},
      {"the window manager late", QPoint(-300, -150), true, false},
      {"right and up, the window manager late", QPoint(300, -150), true, false},
      {"to the corner", {}, false, true},
      {"to the corner, the window manager late", {}, true, true},
  };
  for (const Drag& d : drags) {
    SCOPED_TRACE(d.what);
    // Each from the same place, the window manager having placed it.
    h.setLeft(HELP_LEFT);
    h.setTop(HELP_TOP);
    const QRect before = real_display::answeredFrame(&h);
    ASSERT_FALSE(before.isEmpty());
    const QRect after = dragged(h, d);
    ASSERT_FALSE(after.isEmpty()) << "the window manager shows the window where the program holds it: "
                                  << ::testing::PrintToString(real_display::frameInScreenPixels(&h)) << " where "
                                  << ::testing::PrintToString(h.frameGeometry()) << " in the windows' pixels";
    EXPECT_EQ(after.size(), before.size());
    const std::string way = "from " + ::testing::PrintToString(before) + " to " + ::testing::PrintToString(after);
    if (d.toTheCorner) {
      EXPECT_EQ(after.topLeft(), QPoint(0, 0)) << "whole on the screen, at its corner, " << way;
    } else {
      // As far as the pointer went, within a pixel of the windows.
      const QPoint off = after.topLeft() - (before.topLeft() + d.by);
      const int slack = int(std::ceil(ratio));
      EXPECT_LE(std::abs(off.x()), slack) << way;
      EXPECT_LE(std::abs(off.y()), slack) << way;
    }
  }
}

}  // namespace

TEST(RealDisplay, ThePreferencesDraggedByTheirStripFollowThePointerAndStayOnTheScreen) {
  followsThePointerAndStaysOnTheScreen();
}

// On a screen of 1920 x 1080 whose desktop draws the text at 175 %.
TEST(FullHdLargestText, ThePreferencesDraggedByTheirStripFollowThePointerAndStayOnTheScreen) {
  ASSERT_TRUE(at_100::isScreen(QSize(1920, 1080), 1.75));
  followsThePointerAndStaysOnTheScreen();
}
