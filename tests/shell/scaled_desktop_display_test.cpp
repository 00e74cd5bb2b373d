// The program on a desktop that scales its text to 125 % (QT_FONT_DPI=120:
// each of the windows' pixels is 1.25 pixels of the 1600 x 900 screen, so
// the screen holds 1280 x 720 of them). ctest runs this suite so
// (CMakeLists.txt); on a display of the windows' own pixels the page fits
// as laid out whatever the fit does, and the test fails, naming the setting
// it needs.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "fixtures/fit.h"
#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "shared/variabili.h"
#include "shell/form1.h"
#include "shell/form3.h"

using namespace VARIABILI;
using fixtures::waitFor;

// The main page, laid out at 1527 x 800 of the windows' pixels, opens from
// the start window's "New Project" fitted to the screen: its frame with the
// close box, its right column and its bottom row all lie on the screen.
TEST(ScaledDesktop, TheNewProjectsPageLiesWholeOnTheScreen) {
  ASSERT_TRUE(real_display::active());
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(area.size(), QSize(1280, 720))
      << "runs only on a screen of 1600 x 900 whose text is drawn at 125 % (QT_FONT_DPI=120, which ctest gives it)";
  Form1& start = Forms::get<Form1>();
  start.Show();
  ASSERT_TRUE(real_display::waitActive(&start));
  // Clicked from the program: the pointer of the test kit places its clicks
  // in the windows' pixels, not in the screen's.
  fixtures::click(start.Image1[1]);
  QTest::keyClicks(start.Text2, "Prova");
  fixtures::click(start.Command9);
  ASSERT_TRUE(waitFor([] { return Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible(); }, 10000));
  Form3& page = Forms::get<Form3>();
  ASSERT_TRUE(real_display::waitActive(&page));
  EXPECT_TRUE(real_display::waitOn(&page, [&area](Form3& p) { return area.contains(p.frameGeometry()); }))
      << page.frameGeometry().width() << " x " << page.frameGeometry().height();
  for (QWidget* w : {static_cast<QWidget*>(page.ImageA3), static_cast<QWidget*>(page.Label1[6]),
                     static_cast<QWidget*>(page.Image8)}) {
    SCOPED_TRACE(w->objectName().toStdString());
    const QRect on = fit::onWindow(w);
    EXPECT_TRUE(page.rect().contains(on)) << "the window is " << page.width() << " x " << page.height()
                                          << ", the control at " << on.x() << ", " << on.y() << " of "
                                          << on.width() << " x " << on.height();
    EXPECT_TRUE(area.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())));
  }
}
