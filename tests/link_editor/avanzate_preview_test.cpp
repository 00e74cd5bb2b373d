// The advanced settings window's live parts: swatches, palette and power
// slider with the level frames the programmer receives on its serial port,
// the effect presets and the ramp preview.
#include <gtest/gtest.h>

#include "avanzate_fixture.h"
#include "buslink/port_table.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/screenshots.h"
#include "fixtures/ui.h"
#include "link_editor_fixture.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using namespace avanzate_fixture;
using fixtures::click;

namespace {

const Punto kStrip = {"RGB", "1", "001211/1", "Striscia", 3};

// The programmer's serial port opened on the fake's pseudo-terminal.
void openSerial(FakeProgrammer& fake) {
  const QString pty = fake.openPty();
  ASSERT_FALSE(pty.isEmpty());
  ASSERT_TRUE(port_table::open(*Forms::get<MDIForm1>().MSComm1, port_table::addPort(pty)));
}

// A drag of the slider's thumb to `value`.
void dragSlider(QSlider* s, int value) {
  s->setSliderDown(true);
  s->setValue(value);
  s->setSliderDown(false);
}

// A click on the background, away from every control on it.
void clickBackground(AVANZATE& w) { QTest::mouseClick(w.Frame8, Qt::LeftButton, {}, QPoint(20, 540)); }

QByteArray frames(std::initializer_list<const char*> texts) {
  QByteArray out;
  for (const char* t : texts) out += QByteArray(t) + '\0';
  return out;
}

// The MAX swatch of the strip picked at 200, 100, 50, with the slider shown.
AVANZATE& maxSwatchPicked() {
  AVANZATE& w = openFor(kStrip);
  type(w.Text1[3], "200");
  type(w.Text2[3], "100");
  type(w.Text3[3], "50");
  click(w.Picture2[1]);
  clickBackground(w);
  return w;
}

}  // namespace

TEST(AvanzateLive, TheSwatchesShowTheLevelsAndOffFollowsMinOnAnRgbPoint) {
  AVANZATE& w = openFor(kStrip);
  EXPECT_EQ(colors::backColor(w.Picture2[1]), 0xE5E5E5u);  // 229 in every row
  type(w.Text1[6], "10");
  type(w.Text3[6], "255");
  EXPECT_EQ(colors::backColor(w.Picture2[2]), 0xFF000Au);
  EXPECT_EQ(colors::backColor(w.Picture2[3]), 0xFF000Au);
  click(w.Picture2[3]);  // not selectable
  EXPECT_EQ(w.CAMPIONE_SCELTO, -1);
  click(w.Picture2[1]);
  EXPECT_EQ(w.CAMPIONE_SCELTO, 1);
  EXPECT_TRUE(w.Picture1->isVisible());
  EXPECT_FALSE(w.Slider1->isVisible());
  EXPECT_EQ(twips::left(w.Picture1), twips::left(w.Picture2[1]) - 600);
  EXPECT_EQ(w.Slider1->value(), -90);  // 229 of 255
  clickBackground(w);
  EXPECT_FALSE(w.Picture1->isVisible());
  EXPECT_TRUE(w.Slider1->isVisible());
  click(w.Text2[0]);
  EXPECT_FALSE(w.Slider1->isVisible());
}

TEST(AvanzateLive, TheSliderScalesTheBaseColourAndSendsOneFramePerChannel) {
  FakeProgrammer fake;
  openSerial(fake);
  MODO_LAN = "SI";  // the live frames take the serial port whatever the link
  CONFERMA_PROGRAMMATORE = "OK";
  AVANZATE& w = maxSwatchPicked();
  EXPECT_EQ(w.Slider1->value(), -78);
  EXPECT_DOUBLE_EQ(w.FATTORE_POTENZA, -1.275);
  EXPECT_TRUE(fake.ptyReceived().isEmpty());  // typing and picking send nothing

  dragSlider(w.Slider1, -100);
  EXPECT_EQ(QStringList({w.Text1[3]->text(), w.Text2[3]->text(), w.Text3[3]->text()}),
            QStringList({"255", "127", "63"}));
  EXPECT_EQ(colors::backColor(w.Picture2[1]), 0x3F7FFFu);
  EXPECT_EQ(w.Slider1->toolTip(), "Power  100%");
  ASSERT_TRUE(fake.waitPtyBytes(42));
  EXPECT_EQ(fake.ptyReceived(), frames({"(413001201FF]", "(3330012027F]", "(3030012033F]"}));
  EXPECT_EQ(CONFERMA_PROGRAMMATORE, "OK");
  EXPECT_EQ(STRINGA_DA_INVIARE, QString("(3030012033F]") + QChar(0));
}

// The slider starts where the swatch's brightest component is; at the top
// that component reaches 255 and the others keep their proportion; black
// is taken as 1, 1, 1.
TEST(AvanzateLive, TheSliderStartsAtTheSwatchBrightnessAndScalesFromThere) {
  struct Case {
    std::array<const char*, 3> levels;
    int start;
    int moved;
    std::array<const char*, 3> expected;
  };
  for (const Case& c : {Case{{"200", "100", "50"}, -78, -100, {"255", "127", "63"}},
                        Case{{"0", "0", "0"}, 0, -100, {"255", "255", "255"}},
                        Case{{"255", "0", "51"}, -100, -50, {"127", "0", "25"}}}) {
    AVANZATE& w = openFor(kStrip);
    type(w.Text1[6], c.levels[0]);
    type(w.Text2[6], c.levels[1]);
    type(w.Text3[6], c.levels[2]);
    click(w.Picture2[2]);
    clickBackground(w);
    EXPECT_EQ(w.Slider1->value(), c.start) << c.levels[0];
    dragSlider(w.Slider1, c.moved);
    EXPECT_EQ(QStringList({w.Text1[6]->text(), w.Text2[6]->text(), w.Text3[6]->text()}),
              QStringList({c.expected[0], c.expected[1], c.expected[2]}))
        << c.levels[0];
    EXPECT_EQ(colors::backColor(w.Picture2[3]), colors::backColor(w.Picture2[2]));  // OFF follows MIN
    w.Unload();
  }
}

TEST(AvanzateLive, ThePaletteSendsWhatThePointerIsOverAndGivesItToTheSwatch) {
  FakeProgrammer fake;
  openSerial(fake);
  AVANZATE& w = openFor(kStrip);
  click(w.Picture2[0]);
  w.Picture1_MouseMove(0, 0, 100, 100);  // all green
  ASSERT_TRUE(fake.waitPtyBytes(42));
  EXPECT_EQ(fake.ptyReceived(), frames({"(15300120100]", "(423001202FF]", "(17300120300]"}));
  w.Picture1_MouseMove(0, 0, 100, 100);  // the same place again
  w.Picture1_MouseMove(0, 0, 865, 1000);
  ASSERT_TRUE(fake.waitPtyBytes(84));
  EXPECT_EQ(fake.ptyReceived().size(), 84);
  QTest::mouseClick(w.Picture1, Qt::LeftButton, {}, QPoint(57, 66));  // the click takes the colour picked last
  EXPECT_EQ(QStringList({w.Text1[0]->text(), w.Text2[0]->text(), w.Text3[0]->text()}),
            QStringList({"210", "212", "255"}));
  EXPECT_FALSE(w.Picture1->isVisible());
  EXPECT_TRUE(w.Slider1->isVisible());
}

TEST(AvanzateLive, ADimmerSendsItsOwnChannelAndOtherKindsSendNothing) {
  FakeProgrammer fake;
  openSerial(fake);
  AVANZATE& dimmer = openFor(kDimmer2);
  click(dimmer.Picture2[1]);  // 229: the slider at -90
  EXPECT_TRUE(dimmer.Slider1->isVisible());
  dragSlider(dimmer.Slider1, -50);
  EXPECT_EQ(dimmer.Text2[3]->text(), "127");
  ASSERT_TRUE(fake.waitPtyBytes(14));
  EXPECT_EQ(fake.ptyReceived(), frames({"(3330012027F]"}));
  dimmer.Unload();

  // A new-generation dimmer: the slider writes 0 and nothing goes out.
  AVANZATE& other = openFor({"DIMMER_N", "1", "001265/1", "Faretti", 4});
  click(other.Picture2[1]);
  dragSlider(other.Slider1, -100);
  EXPECT_EQ(QStringList({other.Text1[3]->text(), other.Text2[3]->text(), other.Text3[3]->text()}),
            QStringList({"0", "0", "0"}));
  waits::serveEventsFor(50);
  EXPECT_EQ(fake.ptyReceived().size(), 14);
}

// Without the module's address a frame would reach some other module, or
// none: nothing goes out.
TEST(AvanzateLive, APointWithoutAnAddressSendsNothing) {
  FakeProgrammer fake;
  openSerial(fake);
  AVANZATE& w = openFor({"RGB", "1", "", "", 3});
  click(w.Picture2[0]);
  w.Picture1_MouseMove(0, 0, 400, 400);
  waits::serveEventsFor(50);
  EXPECT_TRUE(fake.ptyReceived().isEmpty());
}

TEST(AvanzateLive, WithTheSerialPortClosedNothingIsWrittenAndTheBoxesStillFollow) {
  FakeProgrammer fake;
  fixtures::connectLanProgrammer(fake);  // only the LAN link is up
  AVANZATE& w = maxSwatchPicked();
  dragSlider(w.Slider1, -100);
  click(w.Picture2[0]);
  w.Picture1_MouseMove(0, 0, 400, 400);
  EXPECT_EQ(w.Text1[3]->text(), "255");
  waits::serveEventsFor(50);
  EXPECT_TRUE(fake.tcpReceived().isEmpty());
  EXPECT_TRUE(fake.ptyReceived().isEmpty());
  EXPECT_TRUE(dialogs::shown().empty());
}

// ---------------------------------------------------------------- effect presets

TEST(AvanzateEffects, AChosenEffectFillsTheGridAndTheFlags) {
  struct Case {
    const char* name;
    int box;
    std::array<const char*, 3> rows;
    bool loop, fastOff;
  };
  for (const Case& c : {Case{"Psyco", 4, {"020", "040", "120"}, true, false},
                        Case{"Dissolvenza veloce", 1, {"005", "008", "003"}, true, true},
                        Case{"Strobo colori", 5, {"007", "022", "041"}, true, false}}) {
    AVANZATE& w = openFor(kStrip);
    type(w.Text1[0], "12");
    click(w.Check2);  // hexadecimal entry: the preset goes back to decimal
    villa::pick(w.Combo1, c.name);
    ASSERT_TRUE(fixtures::waitFor([&] { return w.Label14->text() == c.name; })) << c.name;
    EXPECT_FALSE(w.Check2->isChecked());
    int r = 0;
    for (auto* row : {&w.Text1, &w.Text2, &w.Text3}) {
      EXPECT_EQ((*row)[c.box]->text(), c.rows[r++]) << c.name;
      EXPECT_EQ((*row)[3]->text(), "255") << c.name;
      EXPECT_EQ((*row)[7]->text(), "0") << c.name;
    }
    EXPECT_EQ(w.Text1[0]->text(), "12");  // the start level is not a preset's
    EXPECT_EQ(w.Check4->isChecked(), c.loop) << c.name;
    EXPECT_EQ(w.Check1->isChecked(), c.fastOff) << c.name;
    w.Unload();
  }
}

TEST(AvanzateEffects, OnlyAnRgbPointOffersThem) {
  AVANZATE& rgb = openFor(kStrip);
  EXPECT_EQ(rgb.Combo1->count(), 7);
  EXPECT_EQ(rgb.Combo1->currentText(), "              Seleziona");
  EXPECT_EQ(rgb.Label14->text(), "Nessuno");
  rgb.Unload();
  AVANZATE& dimmer = openFor(kDimmer2);
  EXPECT_EQ(dimmer.Combo1->count(), 0);
  EXPECT_FALSE(dimmer.Frame2->isVisible());
}

// ---------------------------------------------------------------- ramp preview

TEST(AvanzateRamps, TheDefaultsDrawOneBarPerStepWithTheDurations) {
  AVANZATE& w = openFor(kStrip);
  ASSERT_EQ(w.Shape3.UBound(), 46);
  EXPECT_EQ(twips::width(w.Shape3[1]), 60);
  EXPECT_EQ(twips::width(w.Shape3[46]), 50);
  EXPECT_EQ(twips::left(w.Shape3[46]), 45 * 50);
  EXPECT_EQ(twips::height(w.Shape3[46]), 1145);
  EXPECT_EQ(twips::top(w.Shape3[1]), 1280 - 25);
  EXPECT_TRUE(w.Shape3[1]->isVisible());
  EXPECT_EQ(w.Label12->text(), " 0'  0.46''");
  ASSERT_EQ(w.Shape4.UBound(), 23);
  EXPECT_EQ(twips::width(w.Shape4[23]), 100);
  EXPECT_EQ(twips::height(w.Shape4[1]), 1145 - 50);
  EXPECT_EQ(w.Label13->text(), " 0'  0.23''");

  // Start at the on level: one step.
  type(w.Text1[0], "229");
  EXPECT_EQ(w.Shape3.UBound(), 1);
  EXPECT_EQ(w.Label12->text(), " 0'  0.01''");
}

TEST(AvanzateRamps, InALoopTheRiseStartsFromTheOffLevel) {
  AVANZATE& w = openFor(kStrip);
  type(w.Text1[0], "100");
  EXPECT_EQ(twips::height(w.Shape3[1]), 525);
  click(w.Check4);
  EXPECT_EQ(twips::height(w.Shape3[1]), 25);
  EXPECT_EQ(w.Shape3.UBound(), 46);
  EXPECT_TRUE(w.Shape7->isVisible());
  EXPECT_TRUE(w.Label66->isVisible());
  // The coloured lines of an RGB point keep their length; the hidden one
  // stops after START.
  EXPECT_EQ(w.Line2[0]->X2, 2304);
  for (int i : {2, 3, 4}) EXPECT_EQ(w.Line2[i]->X2, 11000);
  EXPECT_FALSE(w.Line2[0]->isVisible());
  EXPECT_EQ(w.Line2[2]->Y1, w.Line2[3]->Y1 - 80);
}

TEST(AvanzateRamps, ALongFadeDrawsItsStepsAndItsMinutes) {
  AVANZATE& w = openFor(kStrip);
  w.Combo1->setCurrentIndex(4);  // "Dissolvenza lenta"
  ASSERT_TRUE(fixtures::waitFor([&] { return w.Label14->text() == "Dissolvenza lenta"; }));
  ASSERT_EQ(w.Shape3.UBound(), 254);
  EXPECT_EQ(twips::width(w.Shape3[254]), 9);
  EXPECT_EQ(w.Label12->text(), " 1'  54.3''");
}

TEST(AvanzateRamps, DraggingOnAChartSetsTimeAndStepOfTheChosenChannel) {
  AVANZATE& w = openFor(kStrip);
  w.Frame3_MouseMove(events::vbLeftButton, 0, 450, 50);
  EXPECT_EQ(w.Text1[1]->text(), "50");
  EXPECT_EQ(w.Text1[2]->text(), "10");
  EXPECT_EQ(w.Label12->text(), " 0'  11.5''");  // 23 steps of 500 ms
  w.Frame3_MouseMove(events::vbLeftButton, 0, 3000, -10);
  EXPECT_EQ(w.Text1[1]->text(), "255");
  EXPECT_EQ(w.Text1[2]->text(), "1");
  w.Frame3_MouseMove(events::vbRightButton, 0, 90, 90);
  EXPECT_EQ(w.Text1[1]->text(), "255");

  // Green chosen: its borders turn green and the mouse sets its fall.
  click(w.Image1[1]);
  EXPECT_EQ(w.CANALE_SCELTO, 1);
  EXPECT_EQ(w.Shape6->BorderColor, 0x00FF00u);
  QTest::mousePress(w.Frame1, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseMove(w.Frame1, QPoint(30, 4));
  QTest::mouseRelease(w.Frame1, Qt::LeftButton, {}, QPoint(30, 4));
  EXPECT_EQ(w.Text2[4]->text(), "50");
  EXPECT_EQ(w.Text2[5]->text(), "12");
  EXPECT_EQ(w.Text1[4]->text(), "1");
}

// In hexadecimal entry the boxes are read as hexadecimal: what the slider
// and a drag write is written so, and a step of 0 (which that entry lets
// through) is drawn as a step of 1 instead of never reaching the level.
TEST(AvanzateRamps, InHexadecimalEntryTheSliderAndTheDragWriteHexadecimal) {
  AVANZATE& w = maxSwatchPicked();
  click(w.Check2);
  dragSlider(w.Slider1, -100);
  EXPECT_EQ(QStringList({w.Text1[3]->text(), w.Text2[3]->text(), w.Text3[3]->text()}),
            QStringList({"FF", "7F", "3F"}));
  EXPECT_EQ(colors::backColor(w.Picture2[1]), 0x3F7FFFu);
  w.Frame3_MouseMove(events::vbLeftButton, 0, 450, 50);
  EXPECT_EQ(w.Text1[1]->text(), "32");
  EXPECT_EQ(w.Text1[2]->text(), " A");
  EXPECT_EQ(w.Label12->text(), " 0'  13''");  // 26 steps of 10 up to FF, 500 ms each

  type(w.Text1[2], "0");
  EXPECT_EQ(w.Text1[2]->text(), "0");
  EXPECT_EQ(w.Shape3.UBound(), 255);  // from 0 to FF one level at a time
  click(w.Command4);
  EXPECT_EQ(PARAMETRI_CANALE1[2], "1");
  EXPECT_EQ(PARAMETRI_CANALE1[1], "50");
  EXPECT_EQ(PARAMETRI_CANALE1[3], "255");
}

TEST(Screenshots, AdvancedSettings) {
  AVANZATE& w = openFor(kStrip);
  w.APPLICA_EFFETTO(4);
  type(w.Text2[3], "180");
  type(w.Text1[6], "40");
  type(w.Text2[6], "10");
  type(w.Text3[6], "90");
  click(w.Picture2[1]);
  clickBackground(w);
  fixtures::savePicture(w, "advanced_settings.png");
}
