// The windows of the main page's menu on a real X display with a window
// manager: each opens over the page, frame on frame, where the window
// manager left to itself would put it in a corner of the screen; closed
// with its close box, it leaves the page where it was. And the windows up
// when the screen's size changes under them.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <functional>
#include <map>

#include "fixtures/fake_programmer.h"
#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "shared/variabili.h"
#include "shell/every_window.h"
#include "shell/form1.h"
#include "shell/window_places.h"

using namespace VARIABILI;
using fixtures::waitFor;

TEST(RealDisplay, MenuWindowsOpenOverThePageAndThePageKeepsItsPlace) {
  ASSERT_TRUE(real_display::active());
  window_places::freshProjectWithThePagePlaced();
  using window_places::Case;
  std::vector<Case> cases = window_places::overThePage();
  cases.insert(cases.end(), {
      {"Stampa utilizzatori", [](Form3& f) { return f.Image31[2]; }, "Form18", "MDIForm1"},
  });
  Form3& page = Forms::get<Form3>();
  page.Show();
  ASSERT_TRUE(real_display::waitActive(&page));
  const QPoint place = page.frameGeometry().topLeft();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    ASSERT_TRUE(real_display::click(c.picture(page)));
    Form* shown = Forms::find(c.frame);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(real_display::waitActive(shown));
    EXPECT_EQ(shown->frameGeometry().topLeft(), place);
    ASSERT_TRUE(real_display::closeBox(shown));
    ASSERT_TRUE(waitFor([&c] { return !Forms::find(c.window); }, 20000));
    ASSERT_TRUE(real_display::waitActive(&page));
    page.Timer3_Timer();  // the page notes its place, as it does every second
    EXPECT_EQ(page.frameGeometry().topLeft(), place);
    EXPECT_EQ(FINESTRA_LEFT, 600);
    EXPECT_EQ(FINESTRA_TOP, 300);
  }
}

// The page (800 pixels high) and the report's main window (as high as the
// screen allows) placed where the work windows were, low on a 900-pixel
// screen: each opens with its whole frame, bottom edge and its controls
// included, on the screen.
TEST(RealDisplay, ThePageAndTheReportOpenWithTheirBottomEdgeOnTheScreen) {
  ASSERT_TRUE(real_display::active());
  window_places::freshProjectWithThePagePlaced();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(area.height(), 900);
  FINESTRA_TOP = 115 * 15;
  Form3& page = Forms::get<Form3>();
  page.Show();
  ASSERT_TRUE(real_display::waitActive(&page));
  EXPECT_EQ(page.height(), 800);
  EXPECT_TRUE(area.contains(page.frameGeometry())) << page.frameGeometry().top() << " " << page.frameGeometry().bottom();

  FINESTRA_TOP = 75 * 15;
  ASSERT_TRUE(real_display::click(page.Image31[2]));
  Form* main = Forms::find("MDIForm1");
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(real_display::waitActive(main));
  EXPECT_TRUE(area.contains(main->frameGeometry())) << main->frameGeometry().top() << " " << main->frameGeometry().bottom();
}

namespace {
// Whether the frame of `w` lies whole on the screen, in its own pixels,
// where the program holds it.
// Looked at for some seconds: the window manager answers in its time.
bool comesWhole(const QPointer<Form>& w) {
  QElapsedTimer waited;
  waited.start();
  while (w && waited.elapsed() < 20000) {
    if (QRect(QPoint(0, 0), real_display::screenPixels()).contains(real_display::answeredFrame(w, 2000))) return true;
    waits::serveEventsFor(100);
  }
  return false;
}

std::string where(const QRect& r) {
  return std::to_string(r.x()) + ", " + std::to_string(r.y()) + " " + std::to_string(r.width()) + " x " +
         std::to_string(r.height());
}

// The screen made 1366 x 768 under the windows `up`, then 1600 x 900 again.
void screenChangesUnder(const std::vector<QPointer<Form>>& up) {
  for (const QPointer<Form>& w : up) ASSERT_FALSE(real_display::answeredFrame(w).isEmpty());
  std::map<QString, QRect> onTheSmallScreen;
  {
    real_display::ScreenResized laptop(QSize(1366, 768));
    ASSERT_TRUE(laptop.resized()) << "the screen was not made 1366 x 768: xrandr, and Xvfb started larger";
    for (const QPointer<Form>& w : up) {
      ASSERT_TRUE(w);
      SCOPED_TRACE(w->objectName().toStdString());
      EXPECT_TRUE(comesWhole(w))
          << "frame " << where(real_display::frameInScreenPixels(w)) << " on 1366 x 768";
      onTheSmallScreen[w->objectName()] = real_display::answeredFrame(w);
    }
  }
  ASSERT_EQ(real_display::screenPixels(), QSize(1600, 900));
  waits::serveEventsFor(1000);  // what the program would do with a larger screen
  for (const QPointer<Form>& w : up) {
    ASSERT_TRUE(w);
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_EQ(real_display::answeredFrame(w), onTheSmallScreen[w->objectName()]);
  }
}
}  // namespace

// The screen made smaller under the windows that are up, as a laptop taken
// from its monitor: the module editor and the service window over it,
// opened at 1600 x 900, are brought whole onto the screen of 1366 x 768,
// drawn smaller as a window that opens there is. The screen made larger
// again changes nothing of them.
TEST(RealDisplay, WindowsUpWhenTheScreenBecomesSmallerComeWholeOntoIt) {
  ASSERT_TRUE(real_display::active());
  ASSERT_EQ(real_display::screenPixels(), QSize(1600, 900)) << "runs on a display of 1600 x 900";
  LINGUE::ITALIANO();
  Form1& start = Forms::get<Form1>();
  start.Show();
  ASSERT_TRUE(real_display::waitActive(&start));
  start.hide();
  every_window::project();
  Form3& page = Forms::get<Form3>();
  page.Show();
  ASSERT_TRUE(real_display::waitActive(&page));
  every_window::code("003011")(page);
  ASSERT_TRUE(waitFor([] { return way_back::up(every_window::loaded<MODULI>()); }, 20000)) << "no module editor";
  const QPointer<Form> editor = every_window::loaded<MODULI>();
  FakeProgrammer fake;
  fixtures::connectLanProgrammer(fake);
  ASSERT_TRUE(real_display::click(every_window::loaded<MODULI>()->LabelMon));
  ASSERT_TRUE(waitFor([] { return way_back::up(every_window::loaded<SERVICE>()); }, 20000)) << "no service window";
  screenChangesUnder({editor, every_window::loaded<SERVICE>()});
}
