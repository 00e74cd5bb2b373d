// Where the windows of the main page's menu open: over the page, at the
// place the work windows share, whether or not a window places itself; and
// the page stays where it is when they close.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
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

// Calibrated to almost the whole screen, as a user drags the calibration
// window over it, and the page dragged a little right and down: the module
// editor opens at the page's place at its calibrated size, which reaches
// past the screen's right and bottom edges there; it is moved inside,
// whole with its frame, as every window the kit shows.
TEST(WindowPlaces, AnEditorCalibratedToTheScreenOpensWholeFromAPageDraggedAside) {
  window_places::freshProjectWithThePagePlaced();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  Form3& page = Forms::get<Form3>();
  page.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  const QMargins edges(page.geometry().left() - page.frameGeometry().left(),
                       page.geometry().top() - page.frameGeometry().top(),
                       page.frameGeometry().right() - page.geometry().right(),
                       page.frameGeometry().bottom() - page.geometry().bottom());
  SCALA_ATTIVA = -1;
  LARGHEZZA_FINESTRA = (screen.width() - edges.left() - edges.right() - 4) * 15.0;
  ALTEZZA_FINESTRA = (screen.height() - edges.top() - edges.bottom() - 4) * 15.0;
  SCALA_LARGHEZZA = LARGHEZZA_FINESTRA / 22752 * 100;
  SCALA_ALTEZZA = ALTEZZA_FINESTRA / 11600 * 100;
  page.Unload();
  Form3& calibrated = Forms::get<Form3>();
  calibrated.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&calibrated));
  // At its calibrated size, and what its activation asked of the kit done.
  ASSERT_TRUE(waitFor([&] { return std::abs(calibrated.width() - LARGHEZZA_FINESTRA / 15) <= 1; }));
  QCoreApplication::processEvents();
  // The installer's drag, which the window system tells the program (a move
  // of the program's own would be kept whole on the screen).
  calibrated.windowHandle()->setFramePosition(screen.topLeft() + QPoint(20, 20));
  ASSERT_TRUE(waitFor([&] { return calibrated.frameGeometry().topLeft() == screen.topLeft() + QPoint(20, 20); }));
  calibrated.Timer3_Timer();  // the page notes its place, as it does every second
  fixtures::click(calibrated.Image3);
  QTest::keyClicks(calibrated.Text3, "003011");
  ASSERT_TRUE(waitFor([] { return Forms::find("MODULI") && Forms::find("MODULI")->isVisible(); }));
  Form* editor = Forms::find("MODULI");
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
  const QRect frame = editor->frameGeometry();
  EXPECT_TRUE(screen.contains(frame)) << frame.x() << ", " << frame.y() << " " << frame.width() << " x "
                                      << frame.height() << " on " << screen.width() << " x " << screen.height();
  EXPECT_GE(editor->width(), int(LARGHEZZA_FINESTRA / 15) - 1) << "at its calibrated size";
}
