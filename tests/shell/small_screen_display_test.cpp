// The program on laptops smaller than the windows' layout (1527 x 800 of
// the windows' pixels): every window on a screen of 1366 x 768, the common
// field laptop, and on one of 1280 x 800 whose desktop draws the text at
// 150 %. Each window comes up with its whole frame (title bar, close box and
// borders as the window manager draws them) on the screen, to its last
// pixel of the screen's own, every control of it shows whole (not cut by
// its container or the window's edge, nor partly under another control),
// and its own way out takes the pointer's click. ctest runs
// these suites on displays of those sizes (CMakeLists.txt, scripts/test);
// run on another display, they fail.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <cmath>

#include "fixtures/drawn_pixels.h"
#include "fixtures/drawn_text.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/whole_controls.h"
#include "kit/dialogs.h"
#include "kit/screen_room.h"
#include "kit/waits.h"
#include "shell/centraggio.h"
#include "shell/every_window.h"
#include "shell/form1.h"

using namespace VARIABILI;
using namespace every_window;

namespace {

QScreen* screen() { return QGuiApplication::primaryScreen(); }

// Whether the display is a screen of `pixels` whose desktop draws the text
// at `textScale`.
::testing::AssertionResult isScreen(QSize pixels, double textScale) {
  const double ratio = screen()->devicePixelRatio();
  const QSize shown(int(std::lround(screen()->geometry().width() * ratio)),
                    int(std::lround(screen()->geometry().height() * ratio)));
  if (shown == pixels && std::abs(ratio - textScale) < 0.01) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "a screen of " << shown.width() << " x " << shown.height() << " at "
                                       << ratio * 100 << " %";
}

// A suite of this file checks the fit of windows laid out larger than the
// screen: on a larger screen every window fits as laid out and each check
// would pass whatever the fit does, so the test fails there, naming the
// screen it needs.
#define REQUIRE_SCREEN(pixels, textScale)                                                                 \
  if (const ::testing::AssertionResult is = isScreen(pixels, textScale); !is)                             \
  FAIL() << "runs only on a screen of " << (pixels).width() << " x " << (pixels).height() << " at "       \
         << (textScale) * 100 << " %, and this display is " << is.message()                               \
         << ": ctest gives it one (scripts/test), or start one with scripts/display N "                    \
         << (pixels).width() << "x" << (pixels).height() << " and run with KORVO_TEST_SCREEN="            \
         << (pixels).width() << "x" << (pixels).height() << ((textScale) > 1 ? "@144" : "")

// The window's frame where the X server shows it: its inner area where
// the server has it (Qt's own record may lag behind the window manager's
// last move), with the frame the window manager draws around it now. The
// edges the widget holds are the ones it was told at its last move: a
// window maximized after it keeps the edges of its frame before.
QRect shownFrame(QWidget* w) {
  const QMargins edges = screen_room::edgesNow(*w);
  return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).marginsAdded(edges);
}

// Where the program holds the frame of `w`, in the screen's own pixels.
std::string held(QWidget* w) {
  const double ratio = w->devicePixelRatioF();
  const QRect f = w->frameGeometry();
  return "the program holds it at " + std::to_string(std::lround(f.x() * ratio)) + ", " +
         std::to_string(std::lround(f.y() * ratio)) + " (" + std::to_string(std::lround(f.width() * ratio)) + " x " +
         std::to_string(std::lround(f.height() * ratio)) + ")";
}

std::string rectText(const QRect& r) {
  return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " + std::to_string(r.x()) + ", " +
         std::to_string(r.y());
}

// Whether the frame of `w` lies within the screen in the screen's own
// pixels (a frame of whole pixels of the windows may end within a pixel of
// the screen's, or one past it, on a desktop that draws the text larger),
// or what it lacks: looked at once the window manager has done what the
// program asked, which on a busy machine takes seconds.
::testing::AssertionResult withinTheScreensPixels(QWidget* window) {
  const QPointer<QWidget> w(window);
  const QRect answered = real_display::answeredFrame(w);
  const QSize screenSize = real_display::screenPixels();
  if (!answered.isEmpty() && QRect(QPoint(0, 0), screenSize).contains(answered))
    return ::testing::AssertionSuccess();
  if (!w) return ::testing::AssertionFailure() << "the window went";
  const QRect frame = answered.isEmpty() ? real_display::frameInScreenPixels(w) : answered;
  return ::testing::AssertionFailure() << w->objectName().toStdString() << "'s frame in the screen's pixels: "
                                       << frame.width() << " x " << frame.height() << " at " << frame.x() << ", "
                                       << frame.y() << " (to " << frame.right() << ", " << frame.bottom()
                                       << "), the screen " << screenSize.width() << " x " << screenSize.height()
                                       << (answered.isEmpty() ? "; never where the program put it, " + held(w) : "");
}

// The window with its frame lies whole within the screen's available area,
// once the window manager has framed it (when it has a frame) and the
// program has fitted and placed it: waited for, and then for a moment in
// which it stays so; and then in the screen's own pixels.
::testing::AssertionResult wholeOnTheScreen(QWidget* window) {
  const QPointer<QWidget> w(window);
  // The windows' pixels of a desktop that draws them as a fraction more of
  // the screen's are rounded from the screen's: there the place read back
  // may lie a pixel off, and the screen's own pixels tell.
  const double ratio = screen()->devicePixelRatio();
  const int rounding = std::abs(ratio - std::round(ratio)) > 0.01 ? 1 : 0;
  const QRect area = screen()->availableGeometry().adjusted(-rounding, -rounding, rounding, rounding);
  const bool framed = !(window->windowFlags() & Qt::FramelessWindowHint);
  int steady = 0;
  QRect last;
  QElapsedTimer waited;
  waited.start();
  while (w && steady < 5 && waited.elapsed() < 20000) {
    const QRect f = shownFrame(w);
    const bool inside = (!framed || screen_room::framed(*w)) && area.contains(f);
    steady = inside && f == last ? steady + 1 : 0;
    last = f;
    if (steady < 5) waits::serveEventsFor(20);
  }
  if (!w) return ::testing::AssertionFailure() << "the window went";
  if (steady < 5)
    return ::testing::AssertionFailure() << w->objectName().toStdString() << "'s frame " << last.width() << " x "
                                         << last.height() << " at " << last.x() << ", " << last.y() << " (inner "
                                         << w->width() << " x " << w->height() << "), the screen's area "
                                         << area.width() << " x " << area.height() << "; the server shows "
                                         << rectText(real_display::frameInScreenPixels(w));
  return withinTheScreensPixels(w);
}

// Every visible control of the window shows whole (whole_controls::cut).
::testing::AssertionResult showsWhole(const QWidget* window) {
  const QStringList cut = whole_controls::cut(window);
  if (cut.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << window->objectName().toStdString() << ": "
                                       << cut.join("; ").toStdString();
}

// Every text of the window is drawn at the size of its layout at the
// window's scale, and fits its control (drawn_text::wrong).
::testing::AssertionResult textsAtTheirSize(const QWidget* window) {
  const QStringList wrong = drawn_text::wrong(window);
  if (wrong.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << window->objectName().toStdString() << ": "
                                       << wrong.join("; ").toStdString();
}

// Every mark and caption of the window drawn as the installer should see it,
// read from its pixels (drawn_pixels::wrong).
::testing::AssertionResult drawnAtScale(QWidget* window) {
  const QStringList wrong = drawn_pixels::wrong(window);
  if (wrong.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << window->objectName().toStdString() << ": "
                                       << wrong.join("; ").toStdString();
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

// Modules of other kinds than the project's relays, whose editor's rows,
// captions and boxes differ by type: code and points.
const std::pair<const char*, int> kMoreModules[] = {{"00600C", 64}, {"007012", 32}, {"008014", 8},
                                                    {"00902A", 8}, {"00A047", 8}};

void storeMoreModules() {
  for (const auto& [code, points] : kMoreModules) {
    record_builder::newModule(code, points, "Punto");
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
  }
  fixtures::mainWindow().ELENCO_MODULI();
}

// Their editors, opened by their codes typed in the page's entry box.
std::vector<Way> moreModuleEditors() {
  std::vector<Way> out;
  for (const char* name : {"module editor 00600C", "module editor 007012", "module editor 008014",
                           "module editor 00902A", "module editor 00A047"}) {
    const QString typed = QString::fromLatin1(name).section(' ', -1);
    out.push_back({name, code(typed), loaded<MODULI>, element(&MODULI::Image1, 9), true});
  }
  return out;
}

// Each window opened as the installer opens it, on a small screen, after the
// start window (which fits the work windows to the screen). Its frame lies
// within the screen, every control of it shows whole, its own way out (or
// its close box) leaves it, and the page it came from does too.
class SmallScreenWindows : public ::testing::TestWithParam<Way> {
 protected:
  // The screen the suite runs on: 1366 x 768 with the text at 100 %.
  virtual QSize pixels() const { return {1366, 768}; }
  virtual double textScale() const { return 1.0; }

  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    REQUIRE_SCREEN(pixels(), textScale());
    startWindowUp().hide();
    project();
    if (GetParam().language) GetParam().language();
    storeMoreModules();
    if (GetParam().linked) fixtures::connectLanProgrammer(fake);
  }

  void opensWholeAndLeaves() { opensWholeAndLeaves(GetParam()); }

 public:
  static void opensWholeAndLeaves(const Way& o) {
    SCOPED_TRACE(o.name);
    Form3& page = Forms::get<Form3>();
    page.Show();
    ASSERT_TRUE(real_display::waitActive(&page));
    EXPECT_TRUE(wholeOnTheScreen(&page));
    ::testing::AssertionResult whole = ::testing::AssertionFailure() << "never looked at";
    ::testing::AssertionResult controls = ::testing::AssertionFailure() << "never looked at";
    ::testing::AssertionResult texts = ::testing::AssertionFailure() << "never looked at";
    ::testing::AssertionResult drawn = ::testing::AssertionFailure() << "never looked at";
    bool exitShown = true, left = false, done = false;
    way_back::when([&o] { return way_back::up(o.window()); },
                   [&] {
                     whole = wholeOnTheScreen(o.window());
                     Form* w = o.window();
                     if (!w) {
                       done = true;
                       return;
                     }
                     controls = showsWhole(w);
                     texts = textsAtTheirSize(w);
                     drawn = drawnAtScale(w);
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
    EXPECT_TRUE(controls);
    EXPECT_TRUE(texts);
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(exitShown) << "its own way out lies off the screen";
    EXPECT_TRUE(left);
    EXPECT_TRUE(fixtures::waitFor([&o] { return o.window() == nullptr; }, 15000))
        << "still up; messages: " << fixtures::messages().join(" / ").toStdString();
    way_back::backToThePage();
  }

 protected:
  FakeProgrammer fake;
};

class SmallScreenWindowsFromAnother : public SmallScreenWindows {
 protected:
  void SetUp() override {
    SmallScreenWindows::SetUp();
    MODO_SERVICE = "SI";  // the service window's graph (the start window's load ends the mode)
  }
};

// The same on 1280 x 800 with the text at 150 %.
class LargeTextWindows : public SmallScreenWindows {
 protected:
  QSize pixels() const override { return {1280, 800}; }
  double textScale() const override { return 1.5; }
};

class LargeTextWindowsFromAnother : public SmallScreenWindowsFromAnother {
 protected:
  QSize pixels() const override { return {1280, 800}; }
  double textScale() const override { return 1.5; }
};

// The scenario wizard at its second phase, where a row of check boxes (OFF,
// ON) and values stands for each output: a name typed, then "Avanti".
Way scenarioOutputs() {
  const auto open = [](Form3& page) {
    real_display::click(page.ImageA5);
    if (!fixtures::waitFor([] { return way_back::up(loaded<SCENARI>()); }, 10000)) return;
    // The case's way out runs from a timer as soon as the second phase is
    // up, inside whichever of these waits serves events then, and unloads
    // the wizard: it is watched, never held.
    const QPointer<SCENARI> wizard = &Forms::get<SCENARI>();
    real_display::click(wizard->Text3);
    real_display::waitOn(wizard, [](SCENARI& w) { return w.Text3->hasFocus(); }, 2000);
    real_display::type("Sera");
    if (!real_display::waitOn(wizard, [](SCENARI& w) { return w.Command_AVANTI->isVisible(); }, 2000)) return;
    real_display::click(wizard->Command_AVANTI);
    real_display::waitOn(wizard, [](SCENARI& w) { return w.Frame1->isVisible(); }, 5000);
  };
  return {"scenario outputs", open, [] { return way_back::up(loaded<SCENARI>()) && Forms::get<SCENARI>().Frame1->isVisible()
                                                   ? loaded<SCENARI>()
                                                   : nullptr; },
          control(&SCENARI::Image7), true, true, thePage()};
}

// The link editor in the program's other languages: its filters' captions
// are the text table's of each ("Filtrar   (nombre)").
std::vector<Way> linkEditorInTheOtherLanguages() {
  std::vector<Way> out;
  for (const auto& [name, language] : {std::pair{"link editor in Spanish", &LINGUE::SPAGNOLO},
                                       std::pair{"link editor in French", &LINGUE::FRANCESE},
                                       std::pair{"link editor in German", &LINGUE::TEDESCO}}) {
    Way w{name, picture([](Form3& p) -> QWidget* { return p.Image7; }), loaded<Form9>, control(&Form9::Image9)};
    w.language = language;
    out.push_back(w);
  }
  return out;
}

std::vector<Way> thePageOffersAndReports() {
  std::vector<Way> all = thePageOffers();
  for (const Way& w : linkEditorInTheOtherLanguages()) all.push_back(w);
  all.push_back(scenarioOutputs());
  for (const Way& w : reports()) all.push_back(w);
  for (const Way& w : moreModuleEditors()) all.push_back(w);
  return all;
}

}  // namespace

// Windows opened one after another, as an installer works through a
// house: each opens with its whole frame on the screen whatever was opened
// before it (a window placed by the frame of the last window framed, or
// before the window manager framed it, opened with its title bar above the
// screen), and the page it comes back to keeps its place. The round of
// windows goes in parts, each a case of its own that starts from the window
// the part before it ended with: every window comes after each window it
// follows in the round (the last one before the first again), and each
// part takes a small share of a case's time also on a busy machine.
struct Turns {
  const char* name;
  std::vector<const char*> windows;
};

void PrintTo(const Turns& t, std::ostream* os) { *os << t.name; }

std::vector<Turns> theRoundInParts() {
  const char* const editor = "module editor (replaces the page)";
  const char* const messages = "message module editor (replaces the page)";
  return {
      {"zones", {messages, editor, "zones over the module editor (modal)", editor}},
      {"scenarios", {editor, "scenarios", messages, editor}},
      {"dali", {editor, "DALI (replaces the page)", editor, messages, editor}},
  };
}

class LargeTextWindowsInTurn : public ::testing::TestWithParam<Turns> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    REQUIRE_SCREEN(QSize(1280, 800), 1.5);
    startWindowUp().hide();
    project();
    storeMoreModules();
  }
};
TEST_P(LargeTextWindowsInTurn, OpenWholeOnTheScreenWhateverCameBefore) {
  std::vector<Way> offered = thePageOffers();
  for (const Way& w : openedFromAnother()) offered.push_back(w);
  const auto way = [&offered](const char* name) {
    for (const Way& w : offered)
      if (std::string(w.name) == name) return w;
    throw std::logic_error(name);
  };
  for (const char* name : GetParam().windows) {
    const Way w = way(name);
    SmallScreenWindows::opensWholeAndLeaves(w);
    Form3& page = Forms::get<Form3>();
    EXPECT_TRUE(wholeOnTheScreen(&page)) << "the page after " << w.name;
    if (HasFatalFailure()) return;
  }
}

TEST_P(SmallScreenWindows, OpenWholeOnTheScreen) { opensWholeAndLeaves(); }
TEST_P(SmallScreenWindowsFromAnother, OpenWholeOnTheScreen) { opensWholeAndLeaves(); }
TEST_P(LargeTextWindows, OpenWholeOnTheScreen) { opensWholeAndLeaves(); }
TEST_P(LargeTextWindowsFromAnother, OpenWholeOnTheScreen) { opensWholeAndLeaves(); }

const auto kCaseName = [](const ::testing::TestParamInfo<Way>& info) { return caseName(info); };
INSTANTIATE_TEST_SUITE_P(SmallScreen, SmallScreenWindows, ::testing::ValuesIn(thePageOffersAndReports()), kCaseName);
INSTANTIATE_TEST_SUITE_P(SmallScreen, SmallScreenWindowsFromAnother, ::testing::ValuesIn(openedFromAnother()),
                         kCaseName);
INSTANTIATE_TEST_SUITE_P(SmallScreenLargeText, LargeTextWindows, ::testing::ValuesIn(thePageOffersAndReports()),
                         kCaseName);
INSTANTIATE_TEST_SUITE_P(SmallScreenLargeText, LargeTextWindowsInTurn, ::testing::ValuesIn(theRoundInParts()),
                         [](const ::testing::TestParamInfo<Turns>& info) { return caseName(info.param.name); });
INSTANTIATE_TEST_SUITE_P(SmallScreenLargeText, LargeTextWindowsFromAnother,
                         ::testing::ValuesIn(openedFromAnother()), kCaseName);

// The windows the start window offers on the same screen: itself, the
// screen calibration, and the page of a new project made there.
TEST(SmallScreen, TheStartWindowAndWhatItOffers) {
  ASSERT_TRUE(real_display::active());
  REQUIRE_SCREEN(QSize(1366, 768), 1.0);
  Form1& start = startWindowUp();
  EXPECT_TRUE(wholeOnTheScreen(&start));
  EXPECT_TRUE(showsWhole(&start));
  EXPECT_TRUE(textsAtTheirSize(&start));

  ASSERT_TRUE(real_display::click(start.Image2));
  ASSERT_TRUE(fixtures::waitFor([] { return way_back::up(loaded<CENTRAGGIO>()); }, 10000));
  CENTRAGGIO& calibration = Forms::get<CENTRAGGIO>();
  EXPECT_TRUE(wholeOnTheScreen(&calibration));
  EXPECT_TRUE(showsWhole(&calibration));
  EXPECT_TRUE(textsAtTheirSize(&calibration));
  ASSERT_TRUE(real_display::closeBox(&calibration));
  ASSERT_TRUE(real_display::waitActive(&start));

  ASSERT_TRUE(real_display::click(start.Image1[1]));
  ASSERT_TRUE(real_display::waitOn(&start, [](Form1& s) { return s.Text2->hasFocus(); }));
  real_display::type("Casa");
  real_display::key("Return");
  ASSERT_TRUE(fixtures::waitFor([] { return way_back::up(loaded<Form3>()); }, 10000));
  EXPECT_TRUE(wholeOnTheScreen(&Forms::get<Form3>()));
  EXPECT_TRUE(showsWhole(&Forms::get<Form3>()));
  EXPECT_TRUE(textsAtTheirSize(&Forms::get<Form3>()));
}

// The start window on a screen of 1280 x 800 whose desktop draws the text
// at 150 % (853 x 533 of the windows' pixels, where the start window is laid
// out at 800 x 560): its frame and its pictures lie on the screen, its
// controls show whole, and the page of a new project made there too.
TEST(SmallScreenLargeText, TheStartWindowAndThePageOfANewProjectLieWholeOnTheScreen) {
  ASSERT_TRUE(real_display::active());
  REQUIRE_SCREEN(QSize(1280, 800), 1.5);
  const QRect area = screen()->availableGeometry();
  Form1& start = startWindowUp();
  EXPECT_TRUE(wholeOnTheScreen(&start));
  EXPECT_TRUE(showsWhole(&start));
  EXPECT_TRUE(textsAtTheirSize(&start));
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
  EXPECT_TRUE(showsWhole(&Forms::get<Form3>()));
  EXPECT_TRUE(textsAtTheirSize(&Forms::get<Form3>()));
}
