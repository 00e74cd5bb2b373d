// Where the windows of the main page's menu open: over the page, at the
// place the work windows share, whether or not a window places itself; and
// the page stays where it is when they close.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "fixtures/ui.h"
#include "shared/variabili.h"
#include "shell/window_places.h"

using namespace VARIABILI;
using fixtures::waitFor;

TEST(WindowPlaces, MenuWindowsOpenOverThePageAndThePageKeepsItsPlace) {
  window_places::freshProjectWithThePagePlaced();
  using window_places::Case;
  std::vector<Case> cases = window_places::overThePage();
  cases.insert(cases.end(), {
      {"Stampa comandi", [](Form3& f) { return f.Image31[1]; }, "Form18", "MDIForm1"},
      {"Stampa moduli", [](Form3& f) { return f.Image31[3]; }, "Form18", "MDIForm1"},
      {"Scenari (places itself)", [](Form3& f) { return f.ImageA5; }, "SCENARI", "SCENARI"},
  });
  Form3& page = Forms::get<Form3>();
  page.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  const QPoint place = page.frameGeometry().topLeft();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    fixtures::click(c.picture(page));
    Form* shown = Forms::find(c.frame);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    EXPECT_EQ(shown->frameGeometry().topLeft(), place);
    Forms::find(c.window)->close();
    ASSERT_TRUE(waitFor([&] { return !Forms::find(c.window) && page.isVisible(); }));
    page.Timer3_Timer();  // the page notes its place, as it does every second
    EXPECT_EQ(page.frameGeometry().topLeft(), place);
    EXPECT_EQ(FINESTRA_LEFT, 600);
    EXPECT_EQ(FINESTRA_TOP, 300);
  }
}
