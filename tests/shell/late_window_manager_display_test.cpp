// Windows opened while the window manager answers late, as a busy one
// does: it is stopped (SIGSTOP) while a window is shown and placed, and
// again at the window's first activation, when the window moves, scales
// or maximizes itself, each time for longer than a moment; then it does
// all it was asked at once. On a small laptop's screen, which the windows
// fill, a window placed by its inner area where its frame was meant to go
// (before the window manager had told the frame), or left where a late
// answer to an earlier request put it, lies partly off the screen. Once
// the window manager has done what the program asked, the window's whole
// frame lies on the screen in the screen's own pixels, and the clone
// window, which maximizes itself, is maximized. And windows opened with no
// window manager at all, which one started afterwards frames: up and
// active with no frame, they are placed by their frame once it comes.
// And a window maximized while the window manager answers late, then
// restored. The suites run on the small-screen displays (1366 x 768, and
// 1280 x 800 with the text at 150 %), the last one also on 1920 x 1080
// with the text at 175 %.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>
#include <QProcess>
#include <optional>

#include "fixtures/stalls.h"
#include "shell/every_window.h"

using namespace every_window;

namespace {

// How long the window manager answers nothing, each time: longer than a
// moment, so that the program's requests pile up at it.
constexpr int kLateMs = 3000;

// A window opened from the page by the program's own input (a click or
// typing sent to the control, not through the X server: the window
// manager, stopped, would hold a pointer click).
struct Late {
  const char* name;
  std::function<void(Form3&)> open;
  const char* window;
  bool maximizes = false;
};

void PrintTo(const Late& c, std::ostream* os) { *os << c.name; }

// Whether the window's whole frame comes to lie on the screen, in the
// screen's own pixels, and the window manager shows it where the program
// holds it: looked at for many seconds, as the program may place it again
// a moment after the window manager has framed it.
::testing::AssertionResult endsOnTheScreen(const QPointer<Form>& w) {
  const QSize screen = real_display::screenPixels();
  QRect frame;
  QElapsedTimer waited;
  waited.start();
  while (w && waited.elapsed() < 20000) {
    frame = real_display::answeredFrame(w, 2000);
    if (!frame.isEmpty() && QRect(QPoint(0, 0), screen).contains(frame)) return ::testing::AssertionSuccess();
    waits::serveEventsFor(100);
  }
  if (!w) return ::testing::AssertionFailure() << "the window went";
  const QRect shown = frame.isEmpty() ? real_display::frameInScreenPixels(w) : frame;
  return ::testing::AssertionFailure() << w->objectName().toStdString() << "'s frame " << shown.width() << " x "
                                       << shown.height() << " at " << shown.x() << ", " << shown.y() << " (to "
                                       << shown.right() << ", " << shown.bottom() << "), the screen "
                                       << screen.width() << " x " << screen.height()
                                       << (frame.isEmpty() ? "; never where the program put it" : "");
}

// The window manager stopped when the window named `window` is first
// activated, before the program's own activation handler runs, and
// continued kLateMs later.
class StoppedAtActivation : public QObject {
 public:
  explicit StoppedAtActivation(const char* window) : window_(window) { qApp->installEventFilter(this); }
  ~StoppedAtActivation() override { qApp->removeEventFilter(this); }
  // Waits until that stop is over.
  bool over() { return fixtures::waitFor([this] { return over_; }, 60000); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::WindowActivate && !stopped_ && o->objectName() == window_) {
      stopped_.emplace();
      QTimer::singleShot(kLateMs, this, [this] {
        stopped_.reset();
        over_ = true;
      });
    }
    return false;
  }

 private:
  QString window_;
  std::optional<stalls::WindowManagerStopped> stopped_;
  bool over_ = false;
};

// The start window as the program starts, then the page of a project,
// active, from which each window is opened.
void openThePage() {
  ASSERT_TRUE(real_display::active());
  ASSERT_NE(stalls::windowManager(), 0) << "no window manager to stop: start the display with scripts/display";
  // On a screen the windows' layout fits, a frame placed by its inner area
  // still lies on the screen, and the test would pass whatever the program
  // does.
  ASSERT_LT(QGuiApplication::primaryScreen()->availableGeometry().width(), 1527)
      << "runs on a screen smaller than the windows' layout: scripts/display N 1366x768 and KORVO_TEST_SCREEN";
  Form3& page = pageUp();
  ASSERT_TRUE(page.isActiveWindow());
  page.Text3->clear();
}

class LateWindowManager : public ::testing::TestWithParam<Late> {
 protected:
  void SetUp() override { openThePage(); }
  static Form3& page() { return Forms::get<Form3>(); }
};

std::vector<Late> windows() {
  return {
      {"module editor", [](Form3& p) { QTest::keyClicks(p.Text3, "003011"); }, "MODULI"},
      {"shutters", [](Form3& p) { fixtures::click(p.ImageA1); }, "TAPP"},
      {"clone", [](Form3& p) { fixtures::click(p.ImageA9); }, "CLONA", true},
      // The page shown again, its native window made long before: placed
      // by its inner area until its frame is told again.
      {"page shown again",
       [](Form3& p) {
         QTest::keyClicks(p.Text3, "003011");
         fixtures::waitFor([] { return Forms::find("MODULI") && Forms::find("MODULI")->isVisible(); }, 20000);
         if (Form* editor = Forms::find("MODULI")) editor->Unload();
       },
       "Form3"},
  };
}

}  // namespace

TEST_P(LateWindowManager, TheFrameEndsWholeOnTheScreen) {
  const Late& c = GetParam();
  StoppedAtActivation atActivation(c.window);
  {
    const stalls::WindowManagerStopped stopped;
    ASSERT_TRUE(stopped.stopped());
    c.open(page());
    // The program shows and places the window; the window manager answers
    // nothing meanwhile.
    ASSERT_TRUE(fixtures::waitFor([&c] { return Forms::find(c.window) && Forms::find(c.window)->isVisible(); }, 20000));
    waits::serveEventsFor(kLateMs);
  }
  const QPointer<Form> w = Forms::find(c.window);
  ASSERT_TRUE(real_display::waitActive(w, 60000));
  ASSERT_TRUE(atActivation.over());
  EXPECT_TRUE(endsOnTheScreen(w));
  if (c.maximizes) {
    EXPECT_TRUE(w && (w->windowState() & Qt::WindowMaximized)) << "no longer maximized";
    EXPECT_TRUE(real_display::maximizedByTheWindowManager(w)) << "not shown maximized";
  }
}

// The window manager comes only after the window is up: the window goes up
// unframed, where the program put its inner area, becomes active so, and is
// framed seconds later, as a window manager framing late does at its
// utmost. Framed, the window's frame goes where the program meant it.
class WindowManagerAfterTheWindow : public LateWindowManager {};

TEST_P(WindowManagerAfterTheWindow, TheFrameEndsWholeOnTheScreen) {
  const Late& c = GetParam();
  stalls::WindowManagerGone gone;
  ASSERT_TRUE(gone.gone());
  c.open(page());
  ASSERT_TRUE(fixtures::waitFor([&c] { return Forms::find(c.window) && Forms::find(c.window)->isVisible(); }, 20000));
  const QPointer<Form> w = Forms::find(c.window);
  real_display::waitActive(w, 5000);
  waits::serveEventsFor(kLateMs);
  ASSERT_TRUE(w);
  ASSERT_FALSE(real_display::framedByTheWindowManager(w, 0)) << "framed with no window manager";
  ASSERT_TRUE(gone.comeBack());
  ASSERT_TRUE(real_display::framedByTheWindowManager(w)) << "never framed";
  EXPECT_TRUE(endsOnTheScreen(w));
}

// The module editor maximized while the window manager answers nothing,
// and restored, while it is still stopped or once it has shown the window
// maximized; each asked by the program or through the window manager
// (its state asked of it, as a pager asks, or the title bar
// double-clicked). Maximizing takes the frame's side borders away and
// restoring gives them back, which the window manager alone tells.
struct Restore {
  const char* name;
  void (*maximize)(Form&);
  void (*restore)(Form&);
  bool whileStopped;
  // Shown and maximized before the window manager has framed it.
  bool beforeFramed = false;
};

void PrintTo(const Restore& c, std::ostream* os) { *os << c.name; }

void askTheWindowManager(Form& w, const char* change) {
  QProcess::execute("wmctrl", {"-i", "-r", QStringLiteral("0x%1").arg(w.winId(), 0, 16), "-b",
                               QString::fromLatin1(change) + ",maximized_vert,maximized_horz"});
}

// A stopped window manager reads the clicks once it answers again; it
// tells a double click by the times the X server gave them.
void doubleClickTheTitleBar(Form& w) {
  const QRect frame = real_display::frameInScreenPixels(&w);
  const int y = (frame.top() + real_display::innerInScreenPixels(&w).top()) / 2;
  QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(frame.center().x()), QString::number(y),
                                "click", "--repeat", "2", "--delay", "80", "1"});
}

std::vector<Restore> restores() {
  const auto program = [](Form& w) { w.showMaximized(); };
  const auto programBack = [](Form& w) { w.showNormal(); };
  const auto manager = [](Form& w) { askTheWindowManager(w, "add"); };
  const auto managerBack = [](Form& w) { askTheWindowManager(w, "remove"); };
  return {
      {"program restores after", program, programBack, false},
      {"program restores meanwhile", program, programBack, true},
      {"window manager restores after", manager, managerBack, false},
      {"window manager restores meanwhile", manager, managerBack, true},
      {"program maximizes window manager restores", program, managerBack, false},
      {"window manager maximizes program restores", manager, programBack, false},
      {"title bar twice", doubleClickTheTitleBar, doubleClickTheTitleBar, false},
      {"title bar program restores", doubleClickTheTitleBar, programBack, false},
      {"program maximizes unframed", program, programBack, false, true},
  };
}

class MaximizedLate : public ::testing::TestWithParam<Restore> {
 protected:
  void SetUp() override { openThePage(); }
};

// Restored, the window's whole frame lies on the screen, where it was
// before it was maximized.
TEST_P(MaximizedLate, TheRestoredFrameIsWholeOnTheScreen) {
  const Restore& c = GetParam();
  std::optional<stalls::WindowManagerStopped> stopped;
  if (c.beforeFramed) stopped.emplace();
  QTest::keyClicks(Forms::get<Form3>().Text3, "003011");
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::find("MODULI") && Forms::find("MODULI")->isVisible(); }, 20000));
  const QPointer<Form> w = Forms::find("MODULI");
  // Where the window was before it was maximized, to which it goes back.
  QRect before;
  if (!c.beforeFramed) {
    ASSERT_TRUE(real_display::waitActive(w, 60000));
    ASSERT_TRUE(endsOnTheScreen(w));
    before = real_display::answeredFrame(w);
    stopped.emplace();
  }
  {
    ASSERT_TRUE(stopped->stopped());
    c.maximize(*w);
    waits::serveEventsFor(kLateMs);
    if (c.whileStopped) {
      c.restore(*w);
      waits::serveEventsFor(kLateMs);
    }
    stopped.reset();
  }
  ASSERT_TRUE(w);
  if (!c.whileStopped) {
    // Restored as the installer does, once he sees it maximized: the
    // program has taken in the state and the place the window manager
    // gave it.
    // Now and then openbox maps a window asked maximized before it was
    // framed at its normal size: there is then no restore to look at.
    if (c.beforeFramed && !real_display::maximizedByTheWindowManager(w))
      GTEST_SKIP() << "the window manager did not take the maximize asked before it framed the window";
    ASSERT_TRUE(real_display::maximizedByTheWindowManager(w)) << "never shown maximized";
    const QRect screen(QPoint(0, 0), real_display::screenPixels());
    ASSERT_TRUE(real_display::waitOn(w, [&screen](Form& f) {
      return (f.windowState() & Qt::WindowMaximized) && real_display::answeredFrame(&f, 2000) == screen;
    })) << "the program never held it maximized";
    c.restore(*w);
  }
  ASSERT_TRUE(real_display::waitOn(w, [](Form& f) { return !(f.windowState() & Qt::WindowMaximized); }));
  EXPECT_TRUE(endsOnTheScreen(w));
  if (!c.beforeFramed) EXPECT_EQ(real_display::answeredFrame(w), before);
}

std::vector<Late> framedLate() {
  std::vector<Late> all;
  for (const Late& c : windows())
    if (!c.maximizes) all.push_back(c);  // maximizing is the window manager's own doing
  return all;
}

const auto kCaseName = [](const ::testing::TestParamInfo<Late>& info) { return caseName(info.param.name); };
const auto kRestoreName = [](const ::testing::TestParamInfo<Restore>& info) { return caseName(info.param.name); };
INSTANTIATE_TEST_SUITE_P(SmallScreen, LateWindowManager, ::testing::ValuesIn(windows()), kCaseName);
INSTANTIATE_TEST_SUITE_P(SmallScreenLargeText, LateWindowManager, ::testing::ValuesIn(windows()), kCaseName);
INSTANTIATE_TEST_SUITE_P(SmallScreen, WindowManagerAfterTheWindow, ::testing::ValuesIn(framedLate()), kCaseName);
INSTANTIATE_TEST_SUITE_P(SmallScreenLargeText, WindowManagerAfterTheWindow, ::testing::ValuesIn(framedLate()),
                         kCaseName);
INSTANTIATE_TEST_SUITE_P(SmallScreen, MaximizedLate, ::testing::ValuesIn(restores()), kRestoreName);
INSTANTIATE_TEST_SUITE_P(SmallScreenLargeText, MaximizedLate, ::testing::ValuesIn(restores()), kRestoreName);
INSTANTIATE_TEST_SUITE_P(FullHdLargestText, MaximizedLate, ::testing::ValuesIn(restores()), kRestoreName);
