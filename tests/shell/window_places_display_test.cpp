// The windows of the main page's menu on a real X display with a window
// manager: each opens over the page, frame on frame, where the window
// manager left to itself would put it in a corner of the screen; closed
// with its close box, it leaves the page where it was.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/project_fixture.h"
#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shell/form3.h"

using namespace VARIABILI;
using fixtures::waitFor;

TEST(RealDisplay, MenuWindowsOpenOverThePageAndThePageKeepsItsPlace) {
  ASSERT_TRUE(real_display::active());
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  NOME_PROGETTO = "Prova";
  // Where the page fits on the screen with its frame.
  FINESTRA_LEFT = 600;
  FINESTRA_TOP = 300;
  struct Case {
    const char* entry;
    std::function<QWidget*(Form3&)> picture;
    QString window;  // the window the entry opens
    QString frame;   // the window of the screen that holds it
  };
  const std::vector<Case> cases = {
      {"Clona", [](Form3& f) { return f.ImageA9; }, "CLONA", "CLONA"},
      {"Clima", [](Form3& f) { return f.ImageA7; }, "Z_CLIMA", "Z_CLIMA"},
      {"Controllo vocale", [](Form3& f) { return f.Image16; }, "VOCALE", "VOCALE"},
      {"Stampa utilizzatori", [](Form3& f) { return f.Image31[2]; }, "Form18", "MDIForm1"},
  };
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
    ASSERT_TRUE(waitFor([&] { return !Forms::find(c.window) && real_display::waitActive(&page, 100); }));
    page.Timer3_Timer();  // the page notes its place, as it does every second
    EXPECT_EQ(page.frameGeometry().topLeft(), place);
    EXPECT_EQ(FINESTRA_LEFT, 600);
    EXPECT_EQ(FINESTRA_TOP, 300);
  }
}
