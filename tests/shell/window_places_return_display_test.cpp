// The page where the installer left it after the windows that take its
// place: the link editor (the page closed while it is up) and the
// programming window (the page hidden meanwhile), each opened from the page
// and left by its own exit, twice. On small or scaled screens, where the
// work windows are drawn smaller and placed by the kit, a place taken from
// a window's inner area and given back as its frame's (or the reverse)
// brings the page back a title bar lower or higher at each closing. Read
// from the X server, in the screen's own pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/every_window.h"
#include "shell/form1.h"

using namespace every_window;

namespace {

// A window that takes the page's place, and its own exit.
struct Replacing {
  const char* name;
  QWidget* (*picture)(Form3&);
  std::function<Form*()> window;
  std::function<QWidget*(Form*)> exit;
};

void PrintTo(const Replacing& c, std::ostream* os) { *os << c.name; }

class ThePageComesBack : public ::testing::TestWithParam<Replacing> {
 protected:
  // The installer's way in: the start window as the program starts (it
  // fits the work windows to the screen), "New Project", a name and Enter,
  // and the page of the new project.
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    LINGUE::ITALIANO();
    VARIABILI::POSIZIONE_NOTA = 0;
    Form1& start = Forms::get<Form1>();
    start.Show();
    ASSERT_TRUE(real_display::waitActive(&start));
    ASSERT_TRUE(real_display::click(start.Image1[1]));
    ASSERT_TRUE(fixtures::waitFor([&start] { return start.Text2->hasFocus(); }, 20000));
    real_display::type("Casa");
    real_display::key("Return");
    ASSERT_TRUE(fixtures::waitFor([] { return way_back::up(loaded<Form3>()); }, 20000)) << "no page";
  }
};

std::string where(const QRect& r) {
  return std::to_string(r.x()) + ", " + std::to_string(r.y()) + " " + std::to_string(r.width()) + " x " +
         std::to_string(r.height());
}

}  // namespace

TEST_P(ThePageComesBack, WhereItWasAfterTheWindowThatTookItsPlaceCloses) {
  const Replacing& c = GetParam();
  const QRect before = real_display::answeredFrame(&Forms::get<Form3>());
  ASSERT_FALSE(before.isEmpty()) << "the page never where the program put it";
  for (int closing = 1; closing <= 2; ++closing) {
    SCOPED_TRACE("closing " + std::to_string(closing));
    ASSERT_TRUE(real_display::click(c.picture(Forms::get<Form3>())));
    ASSERT_TRUE(fixtures::waitFor([&c] { return way_back::up(c.window()); }, 20000)) << "the window did not come";
    // Up long enough for its place to be noted, as its timers do.
    waits::serveEventsFor(1500);
    ASSERT_TRUE(real_display::click(c.exit(c.window())));
    ASSERT_TRUE(fixtures::waitFor([&c] { return !c.window() && way_back::up(loaded<Form3>()); }, 20000))
        << "the page did not come back";
    const QRect after = real_display::answeredFrame(&Forms::get<Form3>());
    // On a scaled desktop a window's pixel is more than one of the screen's,
    // and a place rounds to it by the path the window manager's answer took:
    // the page may come back within that rounding, never a frame's edge away.
    const double ratio = Forms::get<Form3>().devicePixelRatioF();
    const int rounding = ratio == std::floor(ratio) ? 0 : static_cast<int>(std::ceil(ratio));
    EXPECT_EQ(after.size(), before.size()) << "the page at " << where(after) << ", it was at " << where(before);
    EXPECT_LE((after.topLeft() - before.topLeft()).manhattanLength(), rounding)
        << "the page at " << where(after) << ", it was at " << where(before);
    waits::serveEventsFor(1500);
  }
}

namespace {
std::vector<Replacing> replacing() {
  return {
      {"link editor", [](Form3& p) -> QWidget* { return p.Image7; }, loaded<Form9>, control(&Form9::Image9)},
      {"programming window", [](Form3& p) -> QWidget* { return p.Image8; }, loaded<Form4>, control(&Form4::Image4)},
  };
}
const auto kCaseName = [](const ::testing::TestParamInfo<Replacing>& info) { return caseName(info.param.name); };
}  // namespace

INSTANTIATE_TEST_SUITE_P(SmallScreen, ThePageComesBack, ::testing::ValuesIn(replacing()), kCaseName);
INSTANTIATE_TEST_SUITE_P(SmallScreenScaledText, ThePageComesBack, ::testing::ValuesIn(replacing()), kCaseName);
INSTANTIATE_TEST_SUITE_P(SmallScreenLargeText, ThePageComesBack, ::testing::ValuesIn(replacing()), kCaseName);
