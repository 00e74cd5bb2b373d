// The windows of the main page's menu on a real X display with a window
// manager: each opens over the page, frame on frame, where the window
// manager left to itself would put it in a corner of the screen; closed
// with its close box, it leaves the page where it was.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <functional>

#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "shared/variabili.h"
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
