// The constant-light window against the fake programmer: what it shows of
// the stored set point, the slider, the exact bytes the regulator receives
// on the serial port and the LAN link with their timing, the regulator's
// reports, the set point stored by OK and sent by the next programming run,
// and the codes it refuses.
#include <QTimer>

#include "buslink/bus_hooks.h"
#include "buslink/funzioni_calcolo.h"
#include "climate_lighting/avanzate2.h"
#include "climate_lighting/lighting_fixture.h"
#include "programming/form4.h"
#include "shell/form3.h"

using namespace VARIABILI;
using lighting_fixture::framed;

namespace {

// The length is given because a QByteArray built from the bare literal would end at the zero byte
// and be empty.
const QByteArray kNul("\0", 1);
const QString kMaximum =
    "POTENZA LAMPADE AL MASSIMO \r\nLE LAMPADE NON SONO IN GRADO DI GENERARE\r\n IL FLUSSO LUMINOSO IMPOSTATO";

// Each test gets a project holding regulator 05D219 (address 05D2, type 19) and a relay module,
// and drives the window through open(), which returns once the window is closed.
class ConstantLight : public lighting_fixture::Lighting {
 protected:
  void SetUp() override {
    Lighting::SetUp();
    lighting_fixture::addModule("05D219");
    lighting_fixture::addModule("002011");  // a relay module
  }
  // Returns the column exactly as stored, so the comparisons also see the leading blank of "
  // 76DB".
  QString set4() { return row("SELECT SET4 FROM attive WHERE Codice = '05D219'"); }

  // Opens the window for `code` modally, as its opener does, runs `body` in
  // it and closes it with its close box when the body left it open.
  void open(const QString& code, const std::function<void(AVANZATE2&)>& body) {
    CODICE_REGOLATORE = code;
    // Queued before Show because the modal window holds this function until it closes; the body
    // runs from the window's own event loop. isLoaded is asked first since a refused code leaves
    // no window, and again after the body since OK may have closed it.
    QTimer::singleShot(0, [&] {
      if (!Forms::isLoaded<AVANZATE2>()) return;
      body(Forms::get<AVANZATE2>());
      if (Forms::isLoaded<AVANZATE2>()) Forms::get<AVANZATE2>().close();
    });
    Forms::get<AVANZATE2>().Show(Form::vbModal);
    // When the window was refused, the queued call may still be pending. It runs here, while the
    // references it captured still exist.
    waits::serveEventsFor(20);
  }

  // A press and a release of the left button `x` pixels into the slider.
  static void press(AVANZATE2& w, int x) {
    QTest::mousePress(w.Slider1, Qt::LeftButton, {}, QPoint(x, w.Slider1->height() / 2));
  }
  static void release(AVANZATE2& w, int x) {
    QTest::mouseRelease(w.Slider1, Qt::LeftButton, {}, QPoint(x, w.Slider1->height() / 2));
  }
  static void setAt(AVANZATE2& w, int x) {
    press(w, x);
    release(w, x);
  }
  // Twips 1860 into the slider: 30 %.
  static constexpr int kThirty = 124;
};

}  // namespace

// The stored text is a level from 0 to 255 followed by "DB", and the slider shows it as a
// percentage: 76 / 2.55 = 29.8 gives 30, 125 / 2.55 = 49.02 gives 49. An empty setting leaves the
// label empty, whereas text that is no number shows "0".
TEST_F(ConstantLight, LoadShowsTheStoredSetPoint) {
  struct Case {
    const char* stored;
    int slider;
    const char* shown;
  };
  for (const Case& c : {Case{"", 0, ""}, Case{" 76DB", 30, "76"}, Case{"125DB", 49, "125"}, Case{"abcDB", 0, "0"},
                        Case{"255DB", 100, "255"}}) {
    SCOPED_TRACE(c.stored);
    fixtures::connection().Execute("UPDATE attive SET SET4 = ? WHERE Codice = '05D219'", {c.stored});
    // Without this flag the test would pass if the window never opened, because the expectations
    // inside the body would not run.
    bool opened = false;
    open("05D219", [&](AVANZATE2& w) {
      opened = true;
      EXPECT_EQ(w.Label4->text(), "IMPOSTA LA LUMINOSITA' CHE DEVE MANTENERE");
      EXPECT_EQ(w.Slider1->value(), c.slider);
      EXPECT_EQ(w.Label7->text(), c.shown);
      EXPECT_EQ(AVANZATE2_APERTO, -1);
      EXPECT_EQ(w.Left(), FINESTRA_LEFT);
      EXPECT_EQ(w.Top(), FINESTRA_TOP);
      EXPECT_EQ(w.Width(), 22900);
      EXPECT_EQ(w.Height(), 12000);
      EXPECT_FALSE(w.Shape6B->isVisible());
      EXPECT_EQ(twips::left(w.Shape6B), twips::left(w.Shape6));
    });
    EXPECT_TRUE(opened);
    // Closed with its close box: nothing stored, no more listening.
    EXPECT_EQ(AVANZATE2_APERTO, 0);
    EXPECT_FALSE(bus_hooks::AVANZATE2_GRAFICA_PER_AVANZATE2);
    EXPECT_EQ(set4(), c.stored);
  }
}

// The travel from 180 to 5780 twips is 5600, so one percent is 56 twips. Pixel 49 is 735 twips:
// (735 - 180) / 56 = 9.9, which gives 10.
TEST_F(ConstantLight, ThePressSetsTheSliderWhereThePointerIs) {
  connectSerial();
  // Pixels of 15 twips: 12 is 180 twips (0 %), 124 is 1860 (30 %), 385 is
  // 5775 (100 %); before 180 and past 5780 the slider stops at its ends.
  const std::vector<std::pair<int, int>> presses = {{12, 0}, {kThirty, 30}, {385, 100}, {2, 0}, {396, 100}, {49, 10}};
  open("05D219", [&](AVANZATE2& w) {
    for (const auto& [x, value] : presses) {
      SCOPED_TRACE(x);
      press(w, x);
      EXPECT_EQ(w.Slider1->value(), value);
      EXPECT_FALSE(w.Timer2->isActive());  // a press stops the poll
      release(w, x);
    }
  });
}

TEST_F(ConstantLight, TheLevelIsThePercentageOnTheCommandScaleWithExactHalvesDown) {
  // The level is percent * 2.55 to the nearest whole number: 1 % is 2.55 and gives 3. The odd tens
  // fall on exact halves, 25.5, 76.5, 127.5, 178.5 and 229.5, and go down; rounding halves up or
  // to the even number would fail on 10 % or 50 %.
  const std::vector<std::pair<int, int>> levels = {{0, 0},    {1, 3},    {10, 25},  {30, 76},  {50, 127},
                                                   {70, 178}, {90, 229}, {99, 252}, {100, 255}};
  for (const auto& [percent, level] : levels) EXPECT_EQ(AVANZATE2::levelOf(percent), level) << percent;
}

TEST_F(ConstantLight, AReleaseSendsModeThenLevelThenPollsEveryOneAndAHalfSeconds) {
  connectSerial();
  open("05D219", [&](AVANZATE2& w) {
    setAt(w, kThirty);
    EXPECT_EQ(w.Label7->text(), "76");
    EXPECT_EQ(w.LIVELLO_IMPOSTATO, " 76DB");
    EXPECT_TRUE(w.Timer2->isActive());
    // Long enough for the polls at 1.5 s and 3 s and too short for a third at 4.5 s.
    waits::serveEventsFor(3200);
  });
  // framed() puts "00" in front and the checksum after the bracket: 1 plus the codes of
  // "305D26501]" is hex 238, of which the low byte 38 is sent.
  const QByteArray mode = framed("(305D26501]") + kNul;
  // The level frame follows the mode frame without the leading "00", so mid(2) cuts it off. Its
  // last two digits are the level in hex: 76 is 4C.
  const QByteArray level = framed("(305D2134C]").mid(2) + kNul;
  // A poll goes out without the leading "00" and also without the closing zero byte that the mode
  // and level frames carry.
  const QByteArray poll = framed("(B05D200]").mid(2);
  EXPECT_EQ(mode, QByteArray("00(38305D26501]") + kNul);
  EXPECT_EQ(level, QByteArray("(47305D2134C]") + kNul);
  EXPECT_EQ(poll, "(DBB05D200]");
  EXPECT_EQ(fake.ptyReceived(), mode + level + poll + poll);
  ASSERT_GE(fake.frames().size(), 2u);
  // The regulator gets the mode frame at least 400 ms before the level.
  EXPECT_GE(fake.frames()[1].ms - fake.frames()[0].ms, 400);
}

TEST_F(ConstantLight, OverTheLanTheSameBytesAndTheEndsOfTheScale) {
  connectLan();
  open("05D219", [&](AVANZATE2& w) {
    setAt(w, 12);
    setAt(w, 385);
  });
  // The "00" comes back with the second mode frame, so it belongs to each release and not to the
  // start of the link. No poll appears, because the second press stops the one the first release
  // started and the window closes right after the second release.
  const QByteArray expected = framed("(305D26501]") + kNul + framed("(305D21300]").mid(2) + kNul +
                              framed("(305D26501]") + kNul + framed("(305D213FF]").mid(2) + kNul;
  ASSERT_TRUE(fake.waitTcpBytes(expected.size()));
  EXPECT_EQ(fake.tcpReceived(), expected);
}

TEST_F(ConstantLight, WithoutAProgrammerNothingIsSentButOkStoresTheSetPoint) {
  const QString pty = fake.openPty();
  // The port is really open, so the silence checked below comes from PORTA_PROGRAMMATORE being 0
  // and not from a closed port.
  ASSERT_TRUE(port_table::open(*main.MSComm1, port_table::addPort(pty)));
  PORTA_PROGRAMMATORE = 0;
  int connectionWindows = 0;
  QTimer closer;
  // The release brings up the connection window and waits in it. This timer closes that window as
  // a user would and counts it; without it the test would hang.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    Form* s = Forms::find("SERIALE");
    if (s && s->isVisible()) {
      ++connectionWindows;
      s->close();
    }
  });
  closer.start(20);
  open("05D219", [&](AVANZATE2& w) {
    setAt(w, kThirty);
    EXPECT_EQ(connectionWindows, 1);
    EXPECT_EQ(w.Label7->text(), "76");
    EXPECT_FALSE(w.Timer2->isActive());
    fixtures::click(w.Label1);
  });
  waits::serveEventsFor(100);
  EXPECT_TRUE(fake.ptyReceived().isEmpty());
  EXPECT_EQ(set4(), " 76DB");
  EXPECT_TRUE(fixtures::prompts().isEmpty());  // no question, no message
}

TEST_F(ConstantLight, TheRegulatorsReportsMoveTheBarsAndAskForTheNextState) {
  connectSerial();
  fake.sendPty("x");  // the port hands over what it receives from the first write on
  ASSERT_TRUE(fixtures::waitFor([] { return FINESTRA_RICEZIONE[99] == 'x'; }));
  open("05D219", [&](AVANZATE2& w) {
    // The markers are checked as distances from these starting points: Shape4 from the left of
    // Shape6, Shape3 from the left of Shape2.
    const double bar = twips::left(w.Shape6), sensor = twips::left(w.Shape2);
    const auto report = [&](const QString& bare) {
      const QString before = STRINGA_RICEVUTA;
      receive(bare);
      // Arrival is seen by the received text changing, so two reports in a row must differ or this
      // wait runs out.
      ASSERT_TRUE(fixtures::waitFor([&] { return STRINGA_RICEVUTA != before; }));
    };
    const QByteArray poll = framed("(B05D200]").mid(2);
    // FB is 251, the value at which the maximum warning appears. The marker moves 23 twips per
    // step: 251 * 23 = 5773.
    report("(805D200FB]");
    EXPECT_EQ(w.Shape6->FillColor, 255u);
    EXPECT_EQ(w.Label4->text(), kMaximum);
    EXPECT_EQ(twips::left(w.Shape4), bar + 5773);
    // One poll about 15 ms after the report, and only one.
    ASSERT_TRUE(fixtures::waitFor([&] { return fake.ptyReceived().endsWith(poll); }, 500));
    waits::serveEventsFor(100);
    EXPECT_EQ(fake.ptyReceived().count(poll), 1);

    // Zero brings up the minimum text and Shape6B with no width, but does not take back the red
    // left by the report before.
    report("(805D20000]");
    EXPECT_TRUE(w.Shape6B->isVisible());
    EXPECT_EQ(twips::width(w.Shape6B), 0);
    EXPECT_EQ(w.Label4->text(), "POTENZA  MINIMA IMPOSTATA RAGGIUNTA");
    EXPECT_EQ(w.Shape6->FillColor, 255u);  // still red

    report("(805D200FA]");  // 250: only the marker moves
    EXPECT_EQ(twips::left(w.Shape4), bar + 5750);
    EXPECT_EQ(w.Label4->text(), "POTENZA  MINIMA IMPOSTATA RAGGIUNTA");
    EXPECT_EQ(w.Shape6->FillColor, 255u);

    // A value in the middle, 100, puts text, colour and Shape6B back to normal; the marker goes to
    // 100 * 23 = 2300.
    report("(805D20064]");
    EXPECT_EQ(w.Shape6->FillColor, 0x808080u);
    EXPECT_EQ(w.Label4->text(), "IMPOSTA LA LUMINOSITA' CHE DEVE MANTENERE");
    EXPECT_FALSE(w.Shape6B->isVisible());
    EXPECT_EQ(twips::left(w.Shape4), bar + 2300);

    // In a report of type C the value is the first pair of digits after the address, here FF, not
    // the last pair. Its marker has another scale: 255 lands at 5717, where 23 twips per step
    // would give 5865.
    report("(C05D2FF00]");
    EXPECT_EQ(twips::left(w.Shape3), sensor + 5717);
    EXPECT_EQ(w.Label6->text(), "255");

    // Other modules, other types, short or garbled frames change nothing.
    const double marker = twips::left(w.Shape4);
    report("(805D300FB]");
    report("(C05D3FF00]");
    report("(905D200FB]");
    // An address shifted by one digit, a missing closing bracket, and a value that is not hex.
    // They are handed straight to the handler, so its own checks are tested whatever reception
    // does with such frames.
    for (const QString& bad : {QString("(8005D200F]"), QString("(805D200FB"), QString("(805D200ZZ]")}) {
      STRINGA_RICEVUTA = bad;
      w.GRAFICA_PER_AVANZATE2();
    }
    EXPECT_EQ(twips::left(w.Shape4), marker);
    EXPECT_EQ(w.Shape6->FillColor, 0x808080u);
    EXPECT_EQ(w.Label6->text(), "255");
  });
}

TEST_F(ConstantLight, CodesThatNameNoRegulatorAreRefused) {
  connectSerial();
  const QString before = fixtures::dump(fixtures::connection());
  // In turn: an address the project does not hold, a module that exists but is a relay, and an
  // address without its type.
  for (const QString& code : {QString("05D319"), QString("002011"), QString("05D2")}) {
    SCOPED_TRACE(code.toStdString());
    dialogs::clearShown();
    bool opened = false;
    open(code, [&](AVANZATE2&) { opened = true; });
    EXPECT_FALSE(opened);
    ASSERT_EQ(dialogs::shown().size(), 1u);
    EXPECT_EQ(dialogs::shown()[0].title, "ATTENZIONE");
    EXPECT_TRUE(dialogs::shown()[0].prompt.contains(code));
    EXPECT_EQ(AVANZATE2_APERTO, 0);
    EXPECT_FALSE(Forms::isLoaded<AVANZATE2>());
  }
  EXPECT_TRUE(fake.ptyReceived().isEmpty());
  EXPECT_EQ(fixtures::dump(fixtures::connection()), before);
}

TEST_F(ConstantLight, OkWithoutAReleaseKeepsTheStoredSetting) {
  for (const QString& stored : {QString(), QString("125DB")}) {
    // Modificato is emptied first, so the "Pg" found afterwards was written by this OK, even
    // though the setting itself did not change.
    fixtures::connection().Execute("UPDATE attive SET SET4 = ?, Modificato = '' WHERE Codice = '05D219'", {stored});
    open("05D219", [&](AVANZATE2& w) { fixtures::click(w.Label1); });
    EXPECT_EQ(set4(), stored);
    EXPECT_EQ(row("SELECT Modificato FROM attive WHERE Codice = '05D219'"), "Pg");
  }
}

// The set point stored by OK, and the programming run that sends it.
class ConstantLightProgramming : public ConstantLight {
 protected:
  void SetUp() override {
    ConstantLight::SetUp();
    programming::attese() = {60000, 20, 50};
    connectSerial();
    fake.sendPty("x");
    ASSERT_TRUE(fixtures::waitFor([] { return FINESTRA_RICEZIONE[99] == 'x'; }));
  }
  // The frames of a whole programming run.
  QList<QByteArray> programme() {
    // Frames already received, such as those from the constant-light window, are left out by
    // starting at the present count.
    const size_t from = fake.frames().size();
    Form3& page = Forms::get<Form3>();
    page.Show();
    fixtures::click(page.Image8);
    Form4& run = Forms::get<Form4>();
    // Nothing below waits for the run, so the frames are complete only because this click returns
    // after the run has ended.
    fixtures::click(run.Image1);
    run.Unload();
    QList<QByteArray> out;
    for (size_t i = from; i < fake.frames().size(); ++i) out << fake.frames()[i].text;
    return out;
  }
  // Counts frames laid out like "00(69305D2DB4C]": "00(" and the checksum fill positions 0 to 4,
  // "305D2" starts at 5 and the register code at 10. A frame without the leading "00" sits two
  // places earlier and is not counted.
  static int toRegulator(const QList<QByteArray>& frames, const QByteArray& registerCode) {
    int n = 0;
    for (const QByteArray& f : frames)
      if (f.mid(5, 5) == "305D2" && f.mid(10, 2) == registerCode) ++n;
    return n;
  }
};

TEST_F(ConstantLightProgramming, OkStoresTheLevelSentAsSettingFourAndTheRunSendsIt) {
  open("05D219", [&](AVANZATE2& w) {
    setAt(w, kThirty);
    fixtures::click(w.Label1);
  });
  EXPECT_FALSE(Forms::isLoaded<AVANZATE2>());
  EXPECT_EQ(AVANZATE2_APERTO, 0);
  EXPECT_EQ(set4(), " 76DB");
  EXPECT_EQ(row("SELECT Modificato FROM attive WHERE Codice = '05D219'"), "Pg");
  // The polling stopped with OK: the last bytes are the "65"/"81" frame.
  waits::serveEventsFor(1700);
  EXPECT_TRUE(fake.ptyReceived().endsWith(QByteArray("00(40305D26581]") + kNul));

  open("05D219", [&](AVANZATE2& w) {
    EXPECT_EQ(w.Slider1->value(), 30);
    EXPECT_EQ(w.Label7->text(), "76");
  });
  const QList<QByteArray> frames = programme();
  // The run sends the stored " 76DB" as register DB with the value 4C, which is 76 in hex, the
  // same level the release sent live.
  EXPECT_TRUE(frames.contains("00(69305D2DB4C]"));
}

TEST_F(ConstantLightProgramming, AnEmptySetPointKeptByOkSendsNoSetting) {
  open("05D219", [&](AVANZATE2& w) { fixtures::click(w.Label1); });
  EXPECT_EQ(set4(), "");
  // An empty setting must not turn into level 0: the run leaves register DB out altogether.
  EXPECT_EQ(toRegulator(programme(), "DB"), 0);
}
