// A link report of a large project on a real display, the installer's way
// in: the start window, a new project, the page and its "Stampa comandi" or
// "Stampa utilizzatori". The report's window comes up at once with the
// report's title and a progress sign while the report is made, and its close
// box, pressed then, closes it: the main window goes from the screen, the
// report is unloaded, and the page is left as it was.
//
// The report is made in a fraction of a second, the window manager frames
// the window in its own time: the report is opened again until the close
// box has been pressed while it is made, a few times at most.
#include <gtest/gtest.h>

#include <QPointer>

#include "exchange/form18.h"
#include "fixtures/link_fixture.h"
#include "projectdb/database.h"
#include "shell/mdiform1.h"
#include "shell/way_in_display.h"

namespace {

// 100 modules of 16 points, 3,000 links from their inputs to their outputs.
void largeProject() {
  db::Transaction t(fixtures::connection());
  auto code = [](int m) { return QString("%1").arg(m, 4, 16, QChar('0')).toUpper() + "12"; };
  for (int m = 1; m <= 100; ++m)
    for (int p = 1; p <= 16; ++p) fixtures::namePoint(code(m), p, QString("Punto %1 del modulo %2").arg(p).arg(m));
  for (int id = 1; id <= 3000; ++id)
    fixtures::insertLink(id, code(id % 100 + 1) + "/" + QString::number(id % 8 + 1),
                         code((id / 8) % 100 + 1) + "/" + QString::number(id / 800 + 1));
  t.commit();
}

}  // namespace

TEST(RealDisplay, ALinkReportShowsWhatItIsAndItsCloseBoxEndsItsMaking) {
  ASSERT_TRUE(real_display::active());
  Form3* page = way_in::newProjectsPage();
  ASSERT_NE(page, nullptr);
  largeProject();
  MDIForm1& main = fixtures::mainWindow();

  struct Report {
    int entry;
    const char* title;
  };
  const Report reports[] = {{1, "COLLEGAMENTI    ORDINATI PER COMANDO"},
                            {2, "COLLEGAMENTI      ORDINATI PER UTILIZZATORE"}};
  int closedWhileMade = 0;
  for (int attempt = 0; attempt < 6 && closedWhileMade < 2; ++attempt) {
    const Report& r = reports[closedWhileMade];
    SCOPED_TRACE(r.title);
    ASSERT_TRUE(real_display::click(page->Image31[r.entry]));
    ASSERT_TRUE(fixtures::waitFor([&main] { return Forms::isLoaded<Form18>() && main.isVisible(); }, 20000));
    const QPointer<Form18> report = &Forms::get<Form18>();
    ASSERT_TRUE(real_display::waitActive(&main));
    ASSERT_TRUE(report);
    if (!report->inPreparazione()) {
      // Made before the window manager framed it: opened again.
      report->Command4_Click();
      continue;
    }
    EXPECT_EQ(main.windowTitle(), r.title);
    EXPECT_EQ(report->Label1->text(), r.title);
    EXPECT_TRUE(report->ProgressBar1->isVisible());
    EXPECT_FALSE(report->Command3->isEnabled()) << "printing offered before the report is made";

    ASSERT_TRUE(real_display::closeBox(&main)) << "the close box left the report's window on the screen";
    ++closedWhileMade;
    EXPECT_TRUE(fixtures::waitFor([&report] { return !report; }, 20000)) << "the report was not unloaded";
    EXPECT_FALSE(Forms::isLoaded<Form18>());
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(Forms::isLoaded<Form3>() && page->isVisible());
  }
  EXPECT_EQ(closedWhileMade, 2) << "the report's window never came up while the report was made";
}
