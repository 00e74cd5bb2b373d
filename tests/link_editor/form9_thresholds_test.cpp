// The threshold graph of an analogue link, driven with the mouse on Image3
// at the twips of its markers: the byte each position gives, the grey
// "never" ends with the panels they hide, the rule texts, and the value
// boxes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "fixtures/screenshots.h"
#include "fixtures/ui.h"
#include "link_editor/variabili_link_editor.h"
#include "link_editor_fixture.h"
#include "shared/variabili_links.h"

using namespace VARIABILI;
using namespace villa;
using fixtures::click;

namespace {

// The probe and the relay with the first mode whose level the user sets:
// the threshold panel as it opens.
Form9& thresholdPanel() {
  project();
  Form9& f = openEditor();
  pickPair(f, "Sonda soggiorno", "Luce cucina ");
  for (auto [i, b] : f.Option1) {
    if (!b->isVisible()) continue;
    click(b);
    if (f.Frame17->isVisible()) break;
  }
  EXPECT_TRUE(f.Frame17->isVisible()) << TIPO_COLLEGAMENTO.toStdString();
  return f;
}

// The same panel read in bytes (the user's choice of "Valore del Byte"),
// its markers placed at the given thresholds as the unit choice places them.
Form9& graphFor(int on, int off) {
  Form9& f = thresholdPanel();
  pick(f.Combo7, "Valore del Byte");
  f.SOGLIA_ATTIVAZIONE = on;
  f.SOGLIA_DISATTIVAZIONE = off;
  f.PosizionaMarcatori();
  return f;
}

// Pixels of Image3 from twips of its container Frame14.
QPoint onImage(Form9& f, double x, double y) {
  return {int(std::lround(x / twips::kPerPixel)), int(std::lround((y - twips::top(f.Image3)) / twips::kPerPixel))};
}

// The centre of a marker, on Image3.
QPoint centreOf(Form9& f, Shape* marker) {
  return onImage(f, twips::left(marker) + twips::width(marker) / 2, twips::top(marker) + twips::height(marker) / 2);
}

// Image3's first pixel row inside step p (a pixel is 15 twips, a step 11:
// not every step has a row of its own).
int rowOfStep(int p) { return int(std::ceil(p * 11.0 / twips::kPerPixel)); }

// The user's choice of a threshold unit, in a turn of its own as a click is.
void unitChosen(Form9& f, const QString& unit) {
  QCoreApplication::processEvents();
  pick(f.Combo7, unit);
}

}  // namespace

TEST(Form9Thresholds, DraggingTheRedMarkerToTheTopMeansNeverAndBackRestoresIt) {
  Form9& f = graphFor(200, 50);
  EXPECT_EQ(f.ShapeROSSO->FillColor, 0x0000FFu);
  QTest::mousePress(f.Image3, Qt::LeftButton, {}, centreOf(f, f.ShapeROSSO));
  EXPECT_EQ(f.ROSSO_PRESO, -1);
  EXPECT_EQ(f.VERDE_PRESO, 0);
  EXPECT_DOUBLE_EQ(twips::width(f.ShapeROSSO), 180);

  QTest::mouseMove(f.Image3, QPoint(10, 0));
  EXPECT_EQ(f.SOGLIA_ATTIVAZIONE, 252);
  EXPECT_EQ(f.ShapeROSSO->FillColor, 0x808080u);
  EXPECT_EQ(f.LabelROSSA->text(), "Questo punto di comando NON ATTIVA ");
  EXPECT_FALSE(f.Frame1->isVisible());
  EXPECT_FALSE(f.Frame7->isVisible());
  EXPECT_FALSE(f.Frame12->isVisible());

  QTest::mouseMove(f.Image3, QPoint(10, rowOfStep(4)));
  EXPECT_EQ(f.SOGLIA_ATTIVAZIONE, 251);
  EXPECT_EQ(f.ShapeROSSO->FillColor, 0x0000FFu);
  EXPECT_EQ(f.LabelROSSA->text(), "Attiva se maggiore di \r\n251  U");
  EXPECT_EQ(f.Text5->text(), "251");
  EXPECT_TRUE(f.Frame1->isVisible());
  EXPECT_TRUE(f.Frame12->isVisible());  // a relay gets its flash row back

  QTest::mouseRelease(f.Image3, Qt::LeftButton, {}, QPoint(10, rowOfStep(4)));
  EXPECT_DOUBLE_EQ(twips::width(f.ShapeROSSO), 272);
  // Released, the pointer moves the marker no more.
  QTest::mouseMove(f.Image3, QPoint(10, 100));
  EXPECT_EQ(f.SOGLIA_ATTIVAZIONE, 251);

  click(f.Image7);
  EXPECT_EQ(fixtures::scalar("SELECT on_ || '/' || off_ FROM associazioni"), "251/50");
}

TEST(Form9Thresholds, EachStepGivesItsByteAndTheGreenMarkerItsOwnRule) {
  Form9& f = graphFor(200, 50);
  QTest::mousePress(f.Image3, Qt::LeftButton, {}, centreOf(f, f.ShapeVERDE));
  ASSERT_EQ(f.VERDE_PRESO, -1);
  const struct {
    int step, byte;
    bool reachable;
  } steps[] = {{2, 252, false}, {246, 9, true}, {248, 8, false}, {255, 8, false}, {155, 100, true}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    QTest::mouseMove(f.Image3, QPoint(10, rowOfStep(s.step)));
    EXPECT_EQ(f.SOGLIA_DISATTIVAZIONE, s.byte);
    EXPECT_EQ(f.VERDE_ATTIVO, s.reachable ? -1 : 0);
    EXPECT_EQ(f.Frame10->isVisible(), s.reachable);
    EXPECT_EQ(f.SOGLIA_ATTIVAZIONE, 200) << "the red marker stays";
  }
  EXPECT_EQ(f.LabelVERDE->text(), "Disattiva se minore di \r\n100  U");
  EXPECT_FALSE(f.Shape19->isVisible());

  // Deactivation above activation: the inverted rule and the grey band.
  QTest::mouseMove(f.Image3, QPoint(10, rowOfStep(5)));
  EXPECT_EQ(f.LabelVERDE->text(), "Disattiva se maggiore di \r\n250  U");
  EXPECT_TRUE(f.Shape19->isVisible());
  EXPECT_EQ(f.Shape8->FillColor, 0x0000C0u);
}

TEST(Form9Thresholds, APressOffBothMarkersOrWithTheMiddleButtonMovesNothing) {
  Form9& f = graphFor(200, 50);
  QTest::mousePress(f.Image3, Qt::MiddleButton, {}, centreOf(f, f.ShapeROSSO));
  QTest::mouseMove(f.Image3, QPoint(10, 0));
  EXPECT_EQ(f.SOGLIA_ATTIVAZIONE, 200);
  QTest::mouseRelease(f.Image3, Qt::MiddleButton, {}, QPoint(10, 0));

  QTest::mousePress(f.Image3, Qt::LeftButton, {}, QPoint(1, 1));
  QTest::mouseMove(f.Image3, QPoint(10, 0));
  EXPECT_EQ(f.SOGLIA_ATTIVAZIONE, 200);
  EXPECT_EQ(f.SOGLIA_DISATTIVAZIONE, 50);
}

TEST(Form9Thresholds, ATypedValueMovesItsMarker) {
  Form9& f = graphFor(200, 50);
  f.Text5->setText(QString());
  QTest::keyClicks(f.Text5, "1a-20");
  EXPECT_EQ(f.Text5->text(), "120");
  EXPECT_EQ(f.SOGLIA_ATTIVAZIONE, 120);
  EXPECT_EQ(f.Line6->Y1, 135 * 11 + twips::top(f.Image3));
  EXPECT_DOUBLE_EQ(twips::width(f.ShapeROSSO), 272);
  QTest::keyClicks(f.Text6, "9");  // "509" is past the top of the scale
  EXPECT_EQ(f.Text6->text(), "255");
}

TEST(Screenshots, LinkEditorThresholdGraph) {
  Form9& f = graphFor(180, 90);
  fixtures::savePicture(f, "link_editor_thresholds.png");
}

TEST(Form9Thresholds, TheProbesLetterChoosesTheUnitAndTheReadingsFollowIt) {
  Form9& f = thresholdPanel();
  EXPECT_EQ(f.Combo7->currentText(), QString::fromUtf8("C°amb"));  // a "J" probe
  LINK_ON = "251";
  LINK_OFF = "9";
  unitChosen(f, QString::fromUtf8("C°amb"));
  EXPECT_EQ(f.SOGLIA_ATTIVAZIONE, 251);
  EXPECT_EQ(f.SOGLIA_DISATTIVAZIONE, 9);
  EXPECT_EQ(f.LabelROSSA->text(), QString::fromUtf8("Attiva se maggiore di \r\n50.5  C°amb"));
  EXPECT_EQ(f.LabelVERDE->text(), QString::fromUtf8("Disattiva se minore di \r\n-10  C°amb"));
  // Relative humidity is whole and held to 10..95.
  unitChosen(f, "Hum Rel");
  EXPECT_EQ(f.LabelROSSA->text(), "Attiva se maggiore di \r\n95  Hum Rel");
  EXPECT_EQ(f.LabelVERDE->text(), "Disattiva se minore di \r\n10  Hum Rel");
  LINK_ON = "150";
  unitChosen(f, "Hum Rel");
  EXPECT_EQ(f.LabelROSSA->text(), "Attiva se maggiore di \r\n71  Hum Rel");  // 150 x 0.73242 - 38 = 71.86
}

// A paste brings no key: the threshold boxes take it whole when their typing
// would, and refuse it whole otherwise, the marker staying where it was.
TEST(Form9Thresholds, APastedSignOrLetterIsRefusedAndAPastedValueMovesItsMarker) {
  Form9& f = graphFor(200, 50);
  const QString on = f.Text5->text(), off = f.Text6->text();
  for (const char* refused : {"-20", "1a0", "12 0"}) {
    fixtures::pasteOver(f.Text5, refused);
    EXPECT_EQ(f.Text5->text(), on) << refused;
    fixtures::pasteOver(f.Text6, refused);
    EXPECT_EQ(f.Text6->text(), off) << refused;
  }
  EXPECT_EQ(f.SOGLIA_ATTIVAZIONE, 200);
  EXPECT_EQ(f.SOGLIA_DISATTIVAZIONE, 50);
  fixtures::pasteOver(f.Text5, "120");
  EXPECT_EQ(f.Text5->text(), "120");
  EXPECT_EQ(f.SOGLIA_ATTIVAZIONE, 120);
  EXPECT_EQ(f.Line6->Y1, 135 * 11 + twips::top(f.Image3));
}
