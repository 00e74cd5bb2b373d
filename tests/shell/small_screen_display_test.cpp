// The program on laptops smaller than the windows' layout (1527 x 800 of
// the windows' pixels): every window on a screen of 1366 x 768, the common
// field laptop, and the start window and the page on one of 1280 x 800 whose
// desktop draws the text at 150 %. Each window comes up with its whole
// frame (title bar, close box and borders as the window manager draws them)
// on the screen, and its own way out takes the pointer's click. ctest runs
// these suites on displays of those sizes (CMakeLists.txt, scripts/test);
// run by hand on another display, they are skipped.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <cmath>

#include "fixtures/fake_programmer.h"
#include "platform/dialogs.h"
#include "platform/waits.h"
#include "shell/centraggio.h"
#include "shell/every_window.h"
#include "shell/form1.h"

using namespace VARIABILI;
using namespace every_window;

namespace {

QScreen* screen() { return QGuiApplication::primaryScreen(); }

// Whether the display is a screen of `pixels` whose desktop draws the text
// at `textScale`. A suite that ctest runs (KORVO_TEST_SCREEN) must have it.
::testing::AssertionResult isScreen(QSize pixels, double textScale) {
  const double ratio = screen()->devicePixelRatio();
  const QSize shown(int(std::lround(screen()->geometry().width() * ratio)),
                    int(std::lround(screen()->geometry().height() * ratio)));
  if (shown == pixels && std::abs(ratio - textScale) < 0.01) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "a screen of " << shown.width() << " x " << shown.height() << " at "
                                       << ratio * 100 << " %";
}

#define REQUIRE_SCREEN(pixels, textScale)                                                        \
  if (const ::testing::AssertionResult is = isScreen(pixels, textScale); !is) {                  \
    if (qEnvironmentVariableIsSet("KORVO_TEST_SCREEN")) FAIL() << is.message();                  \
    GTEST_SKIP() << "runs on a screen of " << (pixels).width() << " x " << (pixels).height()     \
                 << " (scripts/display N " << (pixels).width() << "x" << (pixels).height() << ")"; \
  }

// The window's frame where the X server shows it: its inner area where
// the server has it (Qt's own record may lag behind the window manager's
// last move), with the frame the window manager draws around it.
QRect shownFrame(QWidget* w) {
  const QRect frame = w->frameGeometry(), inner = w->geometry();
  const QPoint edge = inner.topLeft() - frame.topLeft();
  return QRect(w->mapToGlobal(QPoint(0, 0)) - edge, frame.size());
}

// The window with its frame lies whole within the screen's available area,
// once the window manager has framed it (when it has a frame) and the
// program has fitted and placed it: waited for, and then for a moment in
// which it stays so.
::testing::AssertionResult wholeOnTheScreen(QWidget* window) {
  const QPointer<QWidget> w(window);
  const QRect area = screen()->availableGeometry();
  const bool framed = !(window->windowFlags() & Qt::FramelessWindowHint);
  int steady = 0;
  QRect last;
  QElapsedTimer waited;
  waited.start();
  while (w && steady < 5 && waited.elapsed() < 5000) {
    const QRect f = shownFrame(w);
    const bool inside = (!framed || w->frameGeometry() != w->geometry()) && area.contains(f);
    steady = inside && f == last ? steady + 1 : 0;
    last = f;
    if (steady < 5) waits::serveEventsFor(20);
  }
  if (!w) return ::testing::AssertionFailure() << "the window went";
  if (steady >= 5) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << w->objectName().toStdString() << "'s frame " << last.width() << " x "
                                       << last.height() << " at " << last.x() << ", " << last.y() << " (inner "
                                       << w->width() << " x " << w->height() << "), the screen's area "
                                       << area.width() << " x " << area.height();
}

// The start window shown, as the program starts, and active: there the
// work windows are fitted to the screen.
Form1& startWindowUp() {
  LINGUE::ITALIANO();
  Form1& start = Forms::get<Form1>();
  start.Show();
  EXPECT_TRUE(real_display::waitActive(&start));
  return start;
}

// Where a control shows on the screen.
QRect shownAt(const QWidget* c) { return QRect(c->mapToGlobal(QPoint(0, 0)), c->size()); }

// Each window opened as the installer opens it, on a screen of 1366 x 768,
// after the start window (which fits the work windows to the screen). Its
// frame lies within the screen, its own way out (or its close box) leaves
// it, and the page it came from does too.
class SmallScreenWindows : public ::testing::TestWithParam<Way> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    REQUIRE_SCREEN(QSize(1366, 768), 1.0);
    startWindowUp().hide();
    project();
    if (GetParam().linked) fixtures::connectLanProgrammer(fake);
  }

  void opensWholeAndLeaves() {
    const Way& o = GetParam();
    Form3& page = Forms::get<Form3>();
    page.Show();
    ASSERT_TRUE(real_display::waitActive(&page));
    EXPECT_TRUE(wholeOnTheScreen(&page));
    ::testing::AssertionResult whole = ::testing::AssertionFailure() << "never looked at";
    bool exitShown = true, left = false, done = false;
    way_back::when([&o] { return way_back::up(o.window()); },
                   [&] {
                     whole = wholeOnTheScreen(o.window());
                     Form* w = o.window();
                     if (!w) {
                       done = true;
                       return;
                     }
                     if (o.exit) {
                       QWidget* exit = o.exit(w);
                       exitShown = screen()->availableGeometry().contains(shownAt(exit)) &&
                                   shownFrame(w).contains(shownAt(exit));
                       if (o.asksFirst) dialogs::answer(dialogs::vbYes);
                       left = real_display::click(exit);
                     } else {
                       left = real_display::closeBox(w);
                     }
                     done = true;
                   });
    o.open(page);
    ASSERT_TRUE(theWindowCame(done));
    EXPECT_TRUE(whole);
    EXPECT_TRUE(exitShown) << "its own way out lies off the screen";
    EXPECT_TRUE(left);
    EXPECT_TRUE(fixtures::waitFor([&o] { return o.window() == nullptr; }, 15000))
        << "still up; messages: " << fixtures::messages().join(" / ").toStdString();
    way_back::backToThePage();
  }

  FakeProgrammer fake;
};

class SmallScreenWindowsFromAnother : public SmallScreenWindows {
 protected:
  void SetUp() override {
    SmallScreenWindows::SetUp();
    MODO_SERVICE = "SI";  // the service window's graph (the start window's load ends the mode)
  }
};

std::vector<Way> thePageOffersAndReports() {
  std::vector<Way> all = thePageOffers();
  for (const Way& w : reports()) all.push_back(w);
  return all;
}

}  // namespace

TEST_P(SmallScreenWindows, OpenWholeOnTheScreen) { opensWholeAndLeaves(); }
TEST_P(SmallScreenWindowsFromAnother, OpenWholeOnTheScreen) { opensWholeAndLeaves(); }

INSTANTIATE_TEST_SUITE_P(SmallScreen, SmallScreenWindows, ::testing::ValuesIn(thePageOffersAndReports()),
                         [](const ::testing::TestParamInfo<Way>& info) { return caseName(info); });
INSTANTIATE_TEST_SUITE_P(SmallScreen, SmallScreenWindowsFromAnother, ::testing::ValuesIn(openedFromAnother()),
                         [](const ::testing::TestParamInfo<Way>& info) { return caseName(info); });

// The windows the start window offers on the same screen: itself, the
// screen calibration, and the page of a new project made there.
TEST(SmallScreen, TheStartWindowAndWhatItOffers) {
  ASSERT_TRUE(real_display::active());
  REQUIRE_SCREEN(QSize(1366, 768), 1.0);
  Form1& start = startWindowUp();
  EXPECT_TRUE(wholeOnTheScreen(&start));

  ASSERT_TRUE(real_display::click(start.Image2));
  ASSERT_TRUE(fixtures::waitFor([] { return way_back::up(loaded<CENTRAGGIO>()); }, 10000));
  CENTRAGGIO& calibration = Forms::get<CENTRAGGIO>();
  EXPECT_TRUE(wholeOnTheScreen(&calibration));
  ASSERT_TRUE(real_display::closeBox(&calibration));
  ASSERT_TRUE(fixtures::waitFor([&start] { return real_display::waitActive(&start, 100); }, 5000));

  ASSERT_TRUE(real_display::click(start.Image1[1]));
  ASSERT_TRUE(fixtures::waitFor([&start] { return start.Text2->hasFocus(); }, 2000));
  real_display::type("Casa");
  real_display::key("Return");
  ASSERT_TRUE(fixtures::waitFor([] { return way_back::up(loaded<Form3>()); }, 10000));
  EXPECT_TRUE(wholeOnTheScreen(&Forms::get<Form3>()));
}

// The start window on a screen of 1280 x 800 whose desktop draws the text
// at 150 % (853 x 533 of the windows' pixels, where the start window is laid
// out at 800 x 560): its frame and its pictures lie on the screen, and the
// page of a new project made there too.
TEST(SmallScreenLargeText, TheStartWindowAndThePageOfANewProjectLieWholeOnTheScreen) {
  ASSERT_TRUE(real_display::active());
  REQUIRE_SCREEN(QSize(1280, 800), 1.5);
  const QRect area = screen()->availableGeometry();
  Form1& start = startWindowUp();
  EXPECT_TRUE(wholeOnTheScreen(&start));
  for (QWidget* w : {static_cast<QWidget*>(start.Image1[0]), static_cast<QWidget*>(start.Image1[1]),
                     static_cast<QWidget*>(start.Image1[2]), static_cast<QWidget*>(start.Image2),
                     static_cast<QWidget*>(start.Image7), static_cast<QWidget*>(start.Label1[4])}) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_TRUE(area.contains(shownAt(w)));
    EXPECT_TRUE(start.rect().contains(QRect(w->mapTo(&start, QPoint(0, 0)), w->size())));
  }
  // Clicked from the program: the pointer of the test kit places its clicks
  // in the windows' pixels, not in the screen's.
  fixtures::click(start.Image1[1]);
  QTest::keyClicks(start.Text2, "Prova");
  fixtures::click(start.Command9);
  ASSERT_TRUE(fixtures::waitFor([] { return way_back::up(loaded<Form3>()); }, 10000));
  EXPECT_TRUE(wholeOnTheScreen(&Forms::get<Form3>()));
}
