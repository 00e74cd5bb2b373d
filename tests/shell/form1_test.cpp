// The start window driven as a user drives it: first start, language
// pictures, technician code, calibration, second copy, close.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/centraggio.h"
#include "shell/form1.h"
#include "shell/mdiform1.h"
#include "system/paths.h"
#include "system/speech.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// Nearly every test here enters through this helper. Forms::get hands out the start window and
// loads it when it is not loaded, Show brings it up, and the 20 ms of event loop let its
// activation run before a test looks at it. The reference is good only until the test unloads the
// window; after that, ask Forms::get again.
Form1& startProgram() {
  Form1& f = Forms::get<Form1>();
  f.Show();
  QTest::qWait(20);
  return f;
}

using fixtures::click;

}  // namespace

TEST(StartWindow, FirstStartShowsTheItalianLauncher) {
  Form1& f = startProgram();
  EXPECT_EQ(f.Caption(), ".WINDOW 1");
  const char* captions[] = {"Open Project", "New Project", "Open Old", "To screen", "Close Program"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.Label1[i]->text(), captions[i]);
  EXPECT_EQ(f.Label4->text(), "Nome nuovo progetto");
  EXPECT_EQ(f.Command8->text(), "Esci");
  // Anchored at both ends with three number groups: "V. 1.2.3" passes, "V. 1.2" or a trailing word
  // does not.
  EXPECT_TRUE(QRegularExpression("^V\\. \\d+\\.\\d+\\.\\d+$").match(f.Label12->text()).hasMatch())
      << f.Label12->text().toStdString();
  EXPECT_EQ(LINGUA, "ITA");
  EXPECT_FALSE(f.Frame4->isVisible());
  // The scales are percentages, so 100 means the design size, which holds until a calibration
  // changes it.
  EXPECT_DOUBLE_EQ(SCALA_LARGHEZZA, 100);
  EXPECT_DOUBLE_EQ(SCALA_ALTEZZA, 100);
  EXPECT_EQ(FINESTRA_LEFT, float(f.Left()));
  EXPECT_EQ(FINESTRA_TOP, float(f.Top()));
  // The main window is loaded along with the start window but stays hidden behind it.
  EXPECT_TRUE(Forms::isLoaded<MDIForm1>());
  EXPECT_FALSE(Forms::get<MDIForm1>().isVisible());
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST(StartWindow, LanguagePicturesSwitchBetweenItalianAndFrench) {
  Form1& f = startProgram();
  // A copy of the whole table, taken before the switch, so that the last check can show that going
  // back to Italian leaves no French entry behind.
  const auto italian = MSG;
  EXPECT_EQ(MSG[46], "     Creazione progetto");

  click(f.Image3[4]);
  EXPECT_EQ(LINGUA, "FRA");
  EXPECT_EQ(f.Label4->text(), LINGUE::entries("fra").at(5));
  EXPECT_NE(f.Label4->text(), italian[5]);
  // Switching the language does not change every message: under French, entry 38 is still expected
  // in Italian and entry 47 as a single blank. The launcher captions stay in English too.
  EXPECT_EQ(MSG[38], "Per eseguire test sull' impianto occorre essere ''ON-LINE''");
  EXPECT_EQ(MSG[47], " ");
  EXPECT_EQ(f.Label1[0]->text(), "Open Project");

  click(f.Image3[0]);
  EXPECT_EQ(LINGUA, "ITA");
  EXPECT_EQ(f.Label4->text(), "Nome nuovo progetto");
  EXPECT_EQ(MSG, italian);
}

TEST(StartWindow, LanguageIsKeptWhenTheStartWindowLoadsAgain) {
  Form1& f = startProgram();
  click(f.Image3[4]);
  f.Unload();
  // Lets the events left by the unload be served before the window is asked for again. Nothing
  // clicks a language picture after this, so the French text can only come from the loading
  // itself.
  QTest::qWait(1);
  Form1& again = Forms::get<Form1>();
  EXPECT_EQ(LINGUA, "FRA");
  EXPECT_EQ(again.Label4->text(), LINGUE::entries("fra").at(5));
}

TEST(StartWindow, TechnicianCodeSwitchesTheModeUntilTheNextLoad) {
  // A fixed time keeps the code the window expects equal to the one computed below, even if the
  // real minute changes during the test.
  Form1::clock = [] { return QTime(14, 37); };
  Form1& f = startProgram();
  click(f.Frame21);
  QTest::keyClicks(f.Text5, "1234");
  EXPECT_EQ(MODO_SERVICE, "");
  // Without this the right code would be appended to the wrong one, as "1234" followed by the
  // code, and would not match.
  f.Text5->clear();
  QTest::keyClicks(f.Text5, Form1::technicianCode(QTime(14, 37)));
  EXPECT_EQ(MODO_SERVICE, "SI");
  EXPECT_TRUE(f.Text5->isHidden());
  EXPECT_EQ(colors::foreColor(f.Label12), 0x0000FFFFu);

  f.Unload();
  // Loading alone must reset the mode, so the window is not shown here.
  Forms::get<Form1>();
  EXPECT_EQ(MODO_SERVICE, "");
}

TEST(StartWindow, RefusesTheCloseBoxButNotTheProgram) {
  Form1& f = startProgram();
  // Unload returns false when the window refuses to go. The refusal depends on the reason passed:
  // the plain Unload() used by other tests goes through.
  EXPECT_FALSE(f.Unload(Form::vbFormControlMenu));
  EXPECT_FALSE(f.Unload(Form::vbAppTaskManager));
  EXPECT_TRUE(f.isLoaded());
}

TEST(StartWindow, CloseProgramUnloadsEveryWindowAndEndsWithCodeZero) {
  Form1& f = startProgram();
  // The click waits for the event loop to run. A quit asked for before exec() has no effect, and
  // exec() would then not return.
  QTimer::singleShot(0, [&f] { click(f.Label1[4]); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(Forms::loaded().empty());
}

TEST(StartWindow, SecondCopyShowsTheRefusalAndEnds) {
  // Another copy holds the program's lock.
  QLockFile other(paths::root() + "/.korvo.lock");
  // A timeout of 0 tries once without waiting. The lock must be held before the start window
  // loads, and it is released when this object goes out of scope.
  ASSERT_TRUE(other.tryLock(0));
  struct Ended {
    int code;
  };
  // Throwing stops the start-up at the point where the program would end, without ending the test
  // process, and carries the exit code to the catch below.
  MDIForm1::endProgram = [](int code) { throw Ended{code}; };
  try {
    Forms::get<Form1>().Show();
    FAIL() << "the second copy went on";
  } catch (const Ended& e) {
    EXPECT_EQ(e.code, 0);
  }
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, "Non è possibile aprire più di una copia del programma");
  EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbOKOnly);
  // Windows may already be loaded when the refusal comes, but none may have been shown.
  for (Form* w : Forms::loaded()) EXPECT_FALSE(w->isVisible()) << w->formName().toStdString();
}

TEST(StartWindow, SpeechFallsBackToTheDefaultVoice) {
  startProgram();
  Speech* voice = Forms::get<MDIForm1>().voce();
  ASSERT_NE(voice, nullptr);
  EXPECT_FALSE(voice->voices().contains("ScanSoft Silvia_Dri40_16kHz"));
  EXPECT_EQ(voice->currentVoice(), "");
  voice->speak("Programmazione terminata");
  // A lower bound only: enough to tell that sound was produced, whatever voice spoke.
  EXPECT_GT(voice->takeSynthesized().size(), 1000);
}

TEST(StartWindow, FailingSpeechSetUpLeavesNoVoiceAndNoMessage) {
  // Must come before startProgram(), because the main window that owns the voice is loaded during
  // the start.
  Speech::configure(Speech::Output::Memory, "/nonexistent/espeak-data");
  Form1& f = startProgram();
  // A failed set-up shows as a null voice, so code that speaks has to check the pointer first.
  EXPECT_EQ(Forms::get<MDIForm1>().voce(), nullptr);
  EXPECT_TRUE(dialogs::shown().empty());
  EXPECT_TRUE(f.isVisible());
}

// ---- screen calibration ----

// The calibration sets the scales the work windows take; the start window,
// laid out at a size of its own, comes back as it was.
TEST(Calibration, TakesTheScalesAndLeavesTheStartWindowAsItWas) {
  Form1& f = startProgram();
  const double width = f.Width(), height = f.Height();
  const double frameLeft = twips::left(f.Frame4), frameTop = twips::top(f.Frame4);
  click(f.Label1[3]);
  QTest::qWait(20);
  EXPECT_EQ(SCALA_ATTIVA, -1);
  EXPECT_FALSE(f.isVisible());
  CENTRAGGIO& cal = Forms::get<CENTRAGGIO>();
  ASSERT_TRUE(cal.isVisible());
  EXPECT_EQ(cal.Width(), 10000);
  EXPECT_EQ(cal.Height(), 5000);

  // Half the design size, pressed before the first timer tick.
  cal.setWidth(11376);
  cal.setHeight(5800);
  click(cal.Command1);
  QTest::qWait(20);
  // The scale is the chosen size over the design size: 11376 of 22752 and 5800 of 11600 both give
  // 50.
  EXPECT_DOUBLE_EQ(SCALA_LARGHEZZA, 50);
  EXPECT_DOUBLE_EQ(SCALA_ALTEZZA, 50);
  EXPECT_EQ(LARGHEZZA_FINESTRA, 11376);
  EXPECT_EQ(ALTEZZA_FINESTRA, 5800);
  EXPECT_FALSE(Forms::isLoaded<CENTRAGGIO>());
  ASSERT_TRUE(f.isVisible());
  // The first pass checks the window as it comes back from the calibration, the second after
  // another hide and show, which must not scale it again.
  for (int shown = 0; shown < 2; ++shown) {
    EXPECT_EQ(f.Width(), width);
    EXPECT_EQ(f.Height(), height);
    EXPECT_EQ(twips::left(f.Frame4), frameLeft);
    EXPECT_EQ(twips::top(f.Frame4), frameTop);
    // Activated again, it stays as it is.
    f.hide();
    f.Show();
    QTest::qWait(20);
  }

  // A second "To screen" does nothing.
  click(f.Label1[3]);
  QTest::qWait(20);
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(Forms::isLoaded<CENTRAGGIO>());
}

// The user drags the window once it is up (its activation gives it its
// first size and starts the timer); the timer's next tick records the size.
TEST(Calibration, TimerRecordsTheSizeTheWindowsTake) {
  Form1& f = startProgram();
  click(f.Image2);
  ASSERT_TRUE(fixtures::waitFor(
      [] {
        return Forms::isLoaded<CENTRAGGIO>() && Forms::get<CENTRAGGIO>().isVisible() &&
               Forms::get<CENTRAGGIO>().isActiveWindow();
      },
      10000));
  CENTRAGGIO& cal = Forms::get<CENTRAGGIO>();
  cal.setWidth(15000);
  cal.setHeight(9000);
  // The button is not pressed here, so only the timer can have stored the size; waitFor serves the
  // events the timer needs.
  EXPECT_TRUE(fixtures::waitFor([] { return LARGHEZZA_FINESTRA == 15000 && ALTEZZA_FINESTRA == 9000; }, 10000))
      << LARGHEZZA_FINESTRA << " x " << ALTEZZA_FINESTRA;
}

TEST(Calibration, WithoutCalibrationNothingIsResized) {
  Form1& f = startProgram();
  const double w = f.Width(), frameWidth = twips::width(f.Frame4);
  f.hide();
  f.Show();
  QTest::qWait(20);
  EXPECT_EQ(f.Width(), w);
  EXPECT_EQ(twips::width(f.Frame4), frameWidth);
}

TEST(Calibration, TheInstructionIsShownWhole) {
  Form1& f = startProgram();
  click(f.Image2);
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<CENTRAGGIO>() && Forms::get<CENTRAGGIO>().isVisible(); }));
  QPushButton* b = Forms::get<CENTRAGGIO>().Command1;
  EXPECT_EQ(b->text(),
            "Con il mouse trascinare l'anglo in basso a destra fino alle dimensioni desiderate qundi premere "
            "questo bottone");
  EXPECT_TRUE(b->font().bold());
  EXPECT_EQ(twips::left(b), 1416);
  EXPECT_EQ(twips::top(b), 960);
  EXPECT_EQ(twips::width(b), 6804);
  EXPECT_EQ(twips::height(b), 3132);

  // The dark pixels of the caption: on more than one line, and clear of the
  // button's edges (a caption cut at an edge reaches it).
  const QImage img = b->grab().toImage();
  // The bounds start inverted so that the first dark pixel sets all four. With no dark pixel,
  // lines stays 0 and the first check fails.
  int top = img.height(), bottom = -1, left = img.width(), right = -1, lines = 0;
  bool inLine = false;
  // The outer two pixels are skipped so that the button's own border is not taken for text.
  for (int y = 2; y < img.height() - 2; ++y) {
    bool ink = false;
    for (int x = 2; x < img.width() - 2; ++x) {
      const QColor c = img.pixelColor(x, y);
      // All three channels must be dark: (80, 80, 80) counts as text, a pure blue (0, 0, 200) does
      // not.
      if (c.red() < 90 && c.green() < 90 && c.blue() < 90) {
        ink = true;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    // Counts the changes from an empty row to an inked one: rows blank, ink, ink, blank, ink give
    // 2 lines.
    if (ink && !inLine) ++lines;
    inLine = ink;
  }
  EXPECT_GE(lines, 2);
  const int margin = 6;
  EXPECT_GT(left, margin);
  EXPECT_LT(right, img.width() - margin);
  EXPECT_GT(top, margin);
  EXPECT_LT(bottom, img.height() - margin);
}

// The code box lies outside the client area after a calibration of any
// size, and the code typed into it still switches the technician mode on.
TEST(Calibration, TheTechnicianCodeBoxStaysOutOfSight) {
  // From the size the calibration window opens with, through half and full design size, to one and
  // a half times it (34128 of 22752 is 150 percent).
  const struct {
    double width, height;
  } sizes[] = {{10000, 5000}, {11376, 5800}, {22752, 11600}, {34128, 17400}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(QString("%1 x %2").arg(s.width).arg(s.height).toStdString());
    Form1::clock = [] { return QTime(9, 5); };
    Form1& f = startProgram();
    click(f.Image2);
    QTest::qWait(20);
    CENTRAGGIO& cal = Forms::get<CENTRAGGIO>();
    cal.setWidth(s.width);
    cal.setHeight(s.height);
    click(cal.Command1);
    QTest::qWait(20);
    ASSERT_TRUE(f.isVisible());
    EXPECT_FALSE(f.rect().intersects(f.Text5->geometry())) << "at " << f.Text5->geometry().y();
    // Nor does the user bring it into view by enlarging the window.
    f.resize(f.width() * 2, f.height() * 2);
    EXPECT_FALSE(f.rect().intersects(f.Text5->geometry()));

    click(f.Frame21);
    // keyClicks sends the keys straight to the box, so it receives them although it lies out of
    // sight.
    QTest::keyClicks(f.Text5, Form1::technicianCode(QTime(9, 5)));
    EXPECT_EQ(MODO_SERVICE, "SI");

    // The next size: a new run of the start window and its calibration.
    f.Unload();
    QTest::qWait(1);
    // These globals outlive the window. A calibration already done makes "To screen" do nothing,
    // so its flag is cleared for the next size, and a leftover "SI" must not satisfy the next
    // pass's check.
    SCALA_ATTIVA = 0;
    MODO_SERVICE = "";
  }
}
