// The work windows at the size the screen calibration gives them: the main
// page's pictures after a calibration pressed without dragging, and the
// program's own calibration for a screen too small for the page.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <QTest>

#include "fixtures/fit.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shell/centraggio.h"
#include "shell/form1.h"
#include "shell/form3.h"

using namespace VARIABILI;
using fixtures::click;
using fixtures::waitFor;

namespace {

Form1& startProgram() {
  Form1& f = Forms::get<Form1>();
  f.Show();
  QTest::qWait(20);
  return f;
}

void newProject() {
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  NOME_PROGETTO = "Prova";
  FINESTRA_LEFT = 0;
  FINESTRA_TOP = 0;
}

// The page, shown and scaled as its activation scales it.
Form3& showPage() {
  Form3& page = Forms::get<Form3>();
  page.Show();
  EXPECT_TRUE(waitFor([&] { return SCALA_ATTIVA != -1 || std::abs(page.Width() - LARGHEZZA_FINESTRA) < 1; }));
  return page;
}

int distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

}  // namespace

// Pressed without dragging, the calibration gives the work windows the size
// it opened with, 10000 x 5000 twips, less than half the layout's: each
// menu picture of the page is smaller than its tile and shows the whole
// tile shrunk into it, its rounded corners on the page's background and
// the tile across the picture, not a cut middle of the tile ("Scar" for
// "Scan").
TEST(Calibration, PressedWithoutDraggingThePagesPicturesShowWhole) {
  Form1& f = startProgram();
  click(f.Image2);
  ASSERT_TRUE(waitFor([] { return Forms::isLoaded<CENTRAGGIO>() && Forms::get<CENTRAGGIO>().isVisible(); }));
  click(Forms::get<CENTRAGGIO>().Command1);
  ASSERT_EQ(LARGHEZZA_FINESTRA, 10000);
  newProject();
  Form3& page = showPage();
  ASSERT_EQ(page.Width(), 10000);

  const QColor background = colors::toQColor(colors::backColor(page.Frame21));
  int pictures = 0;
  for (Image* picture : page.findChildren<Image*>()) {
    if (!picture->isVisible() || picture->pixmap().isNull()) continue;
    SCOPED_TRACE(picture->objectName().toStdString() + " " + std::to_string(picture->x()));
    ++pictures;
    ASSERT_LT(picture->width(), picture->pixmap().width());
    const QImage seen = page.grab(fit::onWindow(picture)).toImage();
    const int w = seen.width(), h = seen.height();
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
      EXPECT_LT(distance(seen.pixelColor(corner), background), 30) << corner.x() << ", " << corner.y();
    int first = w, last = -1;
    for (int x = 0; x < w; ++x)
      if (distance(seen.pixelColor(x, h / 2), background) >= 30) {
        first = std::min(first, x);
        last = x;
      }
    EXPECT_GE(last - first + 1, w * 8 / 10);
  }
  EXPECT_EQ(pictures, 21);
}

// A screen too small for the page as laid out (1527 x 800 pixels; a 1600 x
// 900 laptop whose desktop scales its text to 125 % has 1280 x 720 of the
// windows' pixels, a title bar less for a window): with no calibration of
// the user's the work windows are fitted to it, and the page, its right
// column and its bottom row included, lies within it. A room that holds
// the page, to the last pixel, changes nothing.
TEST(Calibration, AScreenTooSmallForThePageFitsTheWorkWindowsToIt) {
  const struct {
    double width, height;
    bool fitted;
  } rooms[] = {
      {22900, 12000, false}, {30000, 20000, false}, {22885, 12000, true}, {22900, 11985, true}, {19140, 10425, true},
  };
  newProject();
  for (const auto& r : rooms) {
    SCOPED_TRACE(QString("%1 x %2").arg(r.width).arg(r.height).toStdString());
    SCALA_ATTIVA = 0;
    SCALA_ADATTATA = false;
    SCALA_LARGHEZZA = SCALA_ALTEZZA = 100;
    CENTRAGGIO::fitToScreen(QSizeF(r.width, r.height));
    EXPECT_EQ(SCALA_ATTIVA, r.fitted ? -1 : 0);
    EXPECT_EQ(SCALA_ADATTATA, r.fitted);
    Form3& page = showPage();
    EXPECT_LE(page.Width(), r.width);
    EXPECT_LE(page.Height(), r.height);
    if (r.fitted) {
      // As large as fits, in the layout's proportions, up to the size the
      // work windows are laid out for (22752 x 11600).
      EXPECT_TRUE(page.Width() > std::min(r.width, 22752.0) - 30 || page.Height() > std::min(r.height, 11600.0) - 30);
      EXPECT_NEAR(SCALA_LARGHEZZA, SCALA_ALTEZZA, 0.01);
    }
    for (QWidget* w : {static_cast<QWidget*>(page.ImageA3), static_cast<QWidget*>(page.Label1[6]),
                       static_cast<QWidget*>(page.Image8)})
      EXPECT_TRUE(page.rect().contains(fit::onWindow(w))) << w->objectName().toStdString();
    page.Unload();
    QTest::qWait(1);
  }
}

// The user's calibration stands over any fit: the program fits nothing
// after it; and after a fit the user may still calibrate. Closed with its
// close box, the calibration leaves the fit as it was; pressed, it takes
// the user's size.
TEST(Calibration, TheUsersCalibrationAndTheProgramsFit) {
  const QSizeF small(19140, 10425);
  Form1& f = startProgram();
  CENTRAGGIO::fitToScreen(small);
  ASSERT_EQ(SCALA_ATTIVA, -1);
  const double fittedWidth = LARGHEZZA_FINESTRA, fittedScale = SCALA_LARGHEZZA;

  click(f.Image2);
  ASSERT_TRUE(waitFor([] { return Forms::isLoaded<CENTRAGGIO>() && Forms::get<CENTRAGGIO>().isVisible(); }));
  Forms::get<CENTRAGGIO>().close();
  ASSERT_TRUE(waitFor([&] { return !Forms::isLoaded<CENTRAGGIO>() && f.isVisible(); }));
  EXPECT_EQ(SCALA_ATTIVA, -1);
  EXPECT_EQ(LARGHEZZA_FINESTRA, fittedWidth);
  EXPECT_EQ(SCALA_LARGHEZZA, fittedScale);

  click(f.Image2);
  ASSERT_TRUE(waitFor([] { return Forms::isLoaded<CENTRAGGIO>() && Forms::get<CENTRAGGIO>().isVisible(); }));
  CENTRAGGIO& cal = Forms::get<CENTRAGGIO>();
  cal.setWidth(11376);
  cal.setHeight(5800);
  click(cal.Command1);
  EXPECT_EQ(SCALA_ATTIVA, -1);
  EXPECT_FALSE(SCALA_ADATTATA);
  EXPECT_DOUBLE_EQ(SCALA_LARGHEZZA, 50);

  CENTRAGGIO::fitToScreen(small);
  EXPECT_DOUBLE_EQ(SCALA_LARGHEZZA, 50);
  EXPECT_EQ(LARGHEZZA_FINESTRA, 11376);
}
