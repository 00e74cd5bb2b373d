// The DALI interface window on a project with an interface, four slave
// dimmers and a relay module, against the fake programmer: the window the
// main page opens, the slave chain, the lamp scan with its answer and its
// time-out, the blink test with its exact frames and timing, the channel
// assignments and what the save stores, and a scan's answer arriving while
// the user is asked about a lamp.
#include <QPointer>
#include <functional>
#include <QTimer>

#include "buslink/bus_hooks.h"
#include "buslink/funzioni_calcolo.h"
#include "climate_lighting/dali.h"
#include "climate_lighting/lighting_fixture.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/open_box.h"
#include "kit/handlers.h"
#include "module_editor/punti_default.h"
#include "shell/form3.h"
#include "shell/help.h"

using namespace VARIABILI;
using lighting_fixture::framed;

namespace {

const QString kInterface = "01B04E";

class DaliWindow : public lighting_fixture::Lighting {
 protected:
  void SetUp() override {
    Lighting::SetUp();
    lighting_fixture::addModule("021068", "Dimmer68");
    lighting_fixture::addModule("022069", "Dimmer69");
    lighting_fixture::addModule("02306A", "Dimmer6A");
    lighting_fixture::addModule("02406B", "Dimmer6B");
    lighting_fixture::addModule("002011", "Rele");
    main.ELENCO_MODULI();
  }

  // An interface stored with lamps 1 to `lamps` (point n named n).
  void storeInterface(int lamps, const QString& slaves = QString()) {
    lighting_fixture::addDaliInterface(kInterface, lamps, slaves);
    main.ELENCO_MODULI();
  }

  // The window, opened by the main page for the typed code.
  DALI& openFromPage(const QString& code = kInterface) {
    Form3& page = Forms::get<Form3>();
    page.Show();
    fixtures::click(page.Image3);
    // Codes from address 81 on are typed with their check characters.
    QTest::keyClicks(page.Text3, code + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(code));
    EXPECT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<DALI>() && !Forms::isLoaded<Form3>(); }, 8000));
    return Forms::get<DALI>();
  }
  DALI& open() {
    CODICE_MODULO = kInterface;
    DALI& w = Forms::get<DALI>();
    w.Show();
    return w;
  }

  // Lamp labels on the window: index -> caption.
  static std::map<int, QString> lamps(const DALI& w) {
    std::map<int, QString> out;
    for (auto [i, l] : w.Label2)
      if (i >= 1) out[i] = l->text();
    return out;
  }
  static std::map<int, QString> numbered(int from, int to) {
    std::map<int, QString> out;
    for (int n = from; n <= to; ++n) out[n] = QString::number(n);
    return out;
  }
  // Points `from` to `to` of a module (its rows in ID order are its points).
  static QStringList column(const QString& code, const QString& col, int from, int to) {
    return record_builder::column(fixtures::connection(), code, col).mid(from - 1, to - from + 1);
  }

  static QStringList texts(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n) out << QString::number(n);
    return out;
  }

  // Starts a scan with both warnings answered Yes.
  void scan(DALI& w) {
    dialogs::answer(dialogs::vbYes);
    dialogs::answer(dialogs::vbYes);
    const size_t before = fake.frames().size();
    fixtures::click(w.Command1);
    // Both frames reach the programmer before anything answers them.
    fixtures::waitFor([&] { return fake.frames().size() >= before + 2; }, 3000);
  }
  // The interface's answer: IN "FE", the lamp count as VAL.
  void answer(int lamps, const QString& address = "01B0", const QString& in = "FE") {
    const QString before = STRINGA_RICEVUTA;
    receive("(8" + address + in + FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(lamps)) + "]");
    ASSERT_TRUE(fixtures::waitFor([&] { return STRINGA_RICEVUTA != before; }));
  }
  void connectForAnswers() {
    connectSerial();
    fake.sendPty("x");  // the port hands over what it receives from the first write on
    ASSERT_TRUE(fixtures::waitFor([] { return FINESTRA_RICEZIONE[99] == 'x'; }));
  }
};

}  // namespace

TEST_F(DaliWindow, TheMainPageOpensItForANewInterface) {
  DALI& w = openFromPage();
  EXPECT_EQ(w.Caption(), "DALI");
  EXPECT_EQ(w.Label7->text(), "Interfaccia DALI   01B04E" + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(kInterface));
  EXPECT_EQ(w.Label7->text(), "Interfaccia DALI   01B04EF4");
  EXPECT_TRUE(lamps(w).empty());
  EXPECT_FALSE(w.Label4->isVisible());
  EXPECT_FALSE(w.Label5->isVisible());
  EXPECT_TRUE(w.Command1->isVisible());
  // The load does not store the new interface.
  EXPECT_EQ(fixtures::scalar("SELECT COUNT(*) FROM nick WHERE codice = '01B04E'"), "0");
}

TEST_F(DaliWindow, TheSlaveChainTakesProjectModulesOfEachBoxsType) {
  DALI& w = open();
  struct Case {
    int box;
    const char* typed;
    const char* message;  // "" none
    const char* kept;
  };
  const std::vector<Case> cases = {
      {0, "0220", "Il primo modulo deve essere un TZ68", ""},
      {0, "0999", "Questo codice non è presente nel progetto", ""},
      {1, "0210", "Il secondo modulo deve essere un TZ69", ""},
      {2, "0020", "Il terzo modulo deve essere un TZ6A", ""},
      {3, "0230", "Il quarto modulo deve essere un TZ6B", ""},
      {1, "0220", "", "022069"},
      {0, "021", "", "021"},  // not a whole address yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    dialogs::clearShown();
    w.Text1[c.box]->clear();
    QTest::keyClicks(w.Text1[c.box], c.typed);
    EXPECT_EQ(w.Text1[c.box]->text(), c.kept);
    if (*c.message)
      EXPECT_EQ(fixtures::messages(), QStringList{QString::fromUtf8(c.message) + " | ATTENZIONE"});
    else
      EXPECT_TRUE(fixtures::messages().isEmpty());
  }
  // The channels of box 1: its outputs 9 to 16 as channels 9 to 16.
  ASSERT_EQ(w.List3->count(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(w.List3->item(i)->text(), "Dimmer69 " + QString::number(i + 1));
    EXPECT_EQ(events::itemData(w.List3, i), 9 + i);
  }
}

TEST_F(DaliWindow, ABoxAloneKeepsItsChannelsAndItsPlaceInTheStoredList) {
  DALI& w = openFromPage();
  QTest::keyClicks(w.Text1[2], "0230");
  EXPECT_EQ(w.Text1[2]->text(), "02306A");
  ASSERT_EQ(w.List3->count(), 8);
  EXPECT_EQ(events::itemData(w.List3, 0), 17);
  EXPECT_EQ(events::itemData(w.List3, 7), 24);
  fixtures::click(w.Image7);
  EXPECT_FALSE(Forms::isLoaded<DALI>());
  EXPECT_TRUE(Forms::get<Form3>().isVisible());
  EXPECT_EQ(row("SELECT nome FROM attive WHERE Codice = '01B04E'"), "& Slave   02306A  ");
  // Stored as a new interface: 64 DALI points, no lamps.
  EXPECT_EQ(column(kInterface, "tipologia", 1, 64), QStringList(64, "DALI"));
  EXPECT_EQ(column(kInterface, "nick", 1, 64), QStringList(64, ""));
  // Opened again, the boxes and the channel list come back.
  DALI& again = open();
  EXPECT_EQ(again.Text1[2]->text(), "02306A");
  EXPECT_EQ(again.Text1[1]->text(), "");
  EXPECT_EQ(again.List3->count(), 8);
}

TEST_F(DaliWindow, AScanWithoutAProgrammerAsksAndNoSendsNothing) {
  DALI& w = open();
  dialogs::answer(dialogs::vbNo);
  fixtures::click(w.Command1);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, MSG[38] + "\r\n\r\n" + MSG[311]);
  EXPECT_EQ(dialogs::shown()[0].title, "           Z e n t r a ");
  EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbYesNo + dialogs::vbQuestion);
  EXPECT_TRUE(w.Frame1->isVisible());
  EXPECT_TRUE(fake.frames().empty());
  EXPECT_NE(DALI_IN_ATTESA, "SI");
}

TEST_F(DaliWindow, AScanClearsTheLampsAndItsAnswerNumbersThemAnew) {
  storeInterface(3);
  connectForAnswers();
  DALI& w = open();
  ASSERT_EQ(lamps(w), numbered(1, 3));
  scan(w);
  EXPECT_EQ(fixtures::messages(),
            (QStringList{"Tulli i corpi illuminanti devono essere collegatI e alimentati. | " + MSG[263],
                         "Attivando la scansione saranno rinumerati i corpi illuminanti vuoi continuare ? | " + MSG[263]}));
  ASSERT_TRUE(fixtures::waitFor([&] { return fake.frames().size() >= 2; }));
  EXPECT_EQ(fake.frames()[0].text, "00(53301B0FF12]");
  EXPECT_EQ(fake.frames()[1].text, "00(52301B0FF11]");
  EXPECT_GE(fake.frames()[1].ms - fake.frames()[0].ms, 500);
  EXPECT_EQ(w.Label4->text(), "Attendere scansione in corso ");
  EXPECT_TRUE(w.Label4->isVisible());
  EXPECT_FALSE(w.Command1->isVisible());
  EXPECT_FALSE(w.Frame1->isVisible());
  EXPECT_EQ(DALI_IN_ATTESA, "SI");
  EXPECT_EQ(lamps(w), (std::map<int, QString>{{1, ""}, {2, ""}, {3, ""}}));
  EXPECT_EQ(column(kInterface, "nick", 1, 32), QStringList(32, ""));

  // Frames of other modules, or of the interface with another IN, leave
  // the wait running.
  answer(5, "01B1");
  answer(5, "01B0", "FD");
  EXPECT_EQ(DALI_IN_ATTESA, "SI");

  answer(5);
  EXPECT_EQ(lamps(w), numbered(1, 5));
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(twips::top(w.Label2[n]), 250.0 * n + 500);
  EXPECT_TRUE(w.Label2[5]->isVisible());
  EXPECT_EQ(column(kInterface, "nick", 1, 6), texts(1, 5) << "");
  EXPECT_EQ(column(kInterface, "Spec", 1, 5), QStringList(5, ""));
  EXPECT_EQ(DALI_IN_ATTESA, "");
  EXPECT_FALSE(w.Label4->isVisible());
  EXPECT_TRUE(w.Command1->isVisible());
  EXPECT_TRUE(w.Frame1->isVisible());
}

TEST_F(DaliWindow, ADeclinedWarningSendsAndClearsNothing) {
  storeInterface(3);
  connectSerial();
  DALI& w = open();
  for (int yesFirst : {0, 1}) {
    if (yesFirst) dialogs::answer(dialogs::vbYes);
    dialogs::answer(dialogs::vbNo);
    fixtures::click(w.Command1);
    EXPECT_TRUE(w.Frame1->isVisible());
  }
  waits::serveEventsFor(100);
  EXPECT_TRUE(fake.ptyReceived().isEmpty());
  EXPECT_EQ(lamps(w), numbered(1, 3));
  EXPECT_EQ(column(kInterface, "nick", 1, 4), texts(1, 3) << "");
}

TEST_F(DaliWindow, AfterSixMinutesACommunicationErrorAndALateAnswerStillCounts) {
  connectForAnswers();
  DALI& w = open();
  scan(w);
  for (int i = 0; i < 359; ++i) w.Timer1_Timer();
  EXPECT_EQ(w.Label5->text(), "359");
  EXPECT_EQ(w.Label4->text(), "Attendere scansione in corso ");
  EXPECT_FALSE(w.Command1->isVisible());
  w.Timer1_Timer();
  EXPECT_EQ(w.Label4->text(), "ERRORE DI COMUNICAZIONE");
  EXPECT_TRUE(w.Frame1->isVisible());
  EXPECT_TRUE(w.Command1->isVisible());
  EXPECT_FALSE(w.Timer1->Enabled());
  answer(2);
  EXPECT_EQ(lamps(w), numbered(1, 2));
  EXPECT_EQ(column(kInterface, "nick", 1, 3), texts(1, 2) << "");
}

TEST_F(DaliWindow, LampCountsBeyondThirtyTwoAndSixtyFour) {
  connectForAnswers();
  struct Case {
    int answered, kept;
    bool message;
  };
  for (const Case& c : {Case{0, 0, false}, Case{40, 40, false}, Case{64, 64, false}, Case{80, 64, true}}) {
    SCOPED_TRACE(c.answered);
    DALI& w = open();
    dialogs::clearShown();
    scan(w);
    dialogs::clearShown();
    answer(c.answered);
    EXPECT_EQ(lamps(w), numbered(1, c.kept));
    EXPECT_EQ(column(kInterface, "nick", 1, 64), texts(1, c.kept) + QStringList(64 - c.kept, ""));
    if (c.message) {
      ASSERT_EQ(dialogs::shown().size(), 1u);
      EXPECT_TRUE(dialogs::shown()[0].prompt.contains("80"));
    } else {
      EXPECT_TRUE(dialogs::shown().empty());
    }
    w.Unload();
    waits::serveEventsFor(20);
    // Opened again, the window shows lamps 1 to 32 at most.
    DALI& again = open();
    EXPECT_EQ(lamps(again), numbered(1, std::min(c.kept, 32)));
    again.Unload();
    waits::serveEventsFor(20);
  }
}

TEST_F(DaliWindow, AnAnswerGoesToTheWindowsOwnInterfaceAndNeverToAClosedWindow) {
  connectForAnswers();
  DALI& w = open();
  scan(w);
  // The main page moves on to another module while the window waits.
  CODICE_MODULO = "002011";
  answer(3);
  EXPECT_EQ(column(kInterface, "nick", 1, 4), texts(1, 3) << "");
  EXPECT_EQ(column("002011", "nick", 9, 16), (QStringList{"Rele 1", "Rele 2", "Rele 3", "Rele 4", "Rele 5",
                                                          "Rele 6", "Rele 7", "Rele 8"}));

  // A scan started and the window closed: a later answer finds nobody.
  CODICE_MODULO = kInterface;
  DALI& again = open();
  scan(again);
  again.close();
  EXPECT_FALSE(Forms::isLoaded<DALI>());
  EXPECT_NE(DALI_IN_ATTESA, "SI");
  const QString before = fixtures::dump(fixtures::connection());
  answer(7);
  waits::serveEventsFor(50);
  EXPECT_EQ(Forms::find("DALI"), nullptr);
  EXPECT_EQ(fixtures::dump(fixtures::connection()), before);
}

TEST_F(DaliWindow, OpenedForAnotherModuleItRefusesAndStoresNothing) {
  const QString before = fixtures::dump(fixtures::connection());
  CODICE_MODULO = "002011";
  Forms::get<DALI>().Show();
  waits::serveEventsFor(20);
  EXPECT_FALSE(Forms::isLoaded<DALI>());
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].title, "ATTENZIONE");
  EXPECT_TRUE(dialogs::shown()[0].prompt.contains("002011"));
  EXPECT_EQ(fixtures::dump(fixtures::connection()), before);
}

TEST_F(DaliWindow, ClosedFromItsCloseBoxOrWithoutSavingItStoresNothingAndThePageComesBack) {
  storeInterface(2);
  const QString before = fixtures::dump(fixtures::connection());
  DALI& w = openFromPage();
  QTest::keyClicks(w.Text1[0], "0210");
  dialogs::clearShown();
  dialogs::answer(dialogs::vbYes);  // the close box asks about the slave typed
  w.close();
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[63] + " |  "});
  EXPECT_FALSE(Forms::isLoaded<DALI>());
  ASSERT_TRUE(Forms::isLoaded<Form3>());
  EXPECT_TRUE(Forms::get<Form3>().isVisible());
  EXPECT_EQ(fixtures::dump(fixtures::connection()), before);

  // "Vai a menu' precedente": asked first; No stays, Yes leaves.
  DALI& again = openFromPage();
  QTest::keyClicks(again.Text1[0], "0210");
  dialogs::clearShown();
  dialogs::answer(dialogs::vbNo);
  fixtures::click(again.Image1);
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[63] + " |  "});
  EXPECT_TRUE(Forms::isLoaded<DALI>());
  dialogs::answer(dialogs::vbYes);
  fixtures::click(again.Image1);
  EXPECT_FALSE(Forms::isLoaded<DALI>());
  EXPECT_TRUE(Forms::get<Form3>().isVisible());
  EXPECT_EQ(fixtures::dump(fixtures::connection()), before);
}

// The close box over a slave typed or a lamp given a channel and not
// saved: it asks first; No keeps the window with its edits and the project
// as it was, and the save then stores them; Sì closes and stores nothing.
// A lamp only tested, or a scan's lamps (stored at once), ask nothing.
TEST_F(DaliWindow, TheCloseBoxAsksBeforeItThrowsAwaySlavesOrChannels) {
  struct Case {
    const char* what;
    std::function<void(DALI&)> edit;
    std::function<QString()> stored;
  };
  const auto channel = [](DALI& w) {
    fixtures::click(w.Label2[3]);
    QTest::mouseClick(w.List3->viewport(), Qt::LeftButton, {}, w.List3->visualItemRect(w.List3->item(5)).center());
    ASSERT_EQ(w.Label2[3]->text(), "3 Dimmer6A 6");
  };
  const std::vector<Case> cases{
      {"a slave typed", [](DALI& w) { QTest::keyClicks(w.Text1[0], "0210"); },
       [this] { return row("SELECT nome FROM attive WHERE Codice = '01B04E'"); }},
      {"a lamp given a channel", channel, [this] { return column(kInterface, "Spec", 3, 3).join(','); }},
  };
  connectForAnswers();
  for (const Case& c : cases) {
    for (const int answer : {dialogs::vbNo, dialogs::vbYes}) {
      SCOPED_TRACE(std::string(c.what) + (answer == dialogs::vbYes ? ", Sì" : ", No"));
      storeInterface(5, "& Slave   02306A  ");
      const QString before = c.stored();
      DALI& w = openFromPage();
      c.edit(w);
      dialogs::clearShown();
      dialogs::answer(answer);
      w.close();
      EXPECT_EQ(fixtures::messages(), QStringList{MSG[63] + " |  "});
      EXPECT_EQ(c.stored(), before);
      if (answer == dialogs::vbYes) {
        EXPECT_FALSE(Forms::isLoaded<DALI>());
        // The page, once the notice of the lamp under test has gone.
        EXPECT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible(); }));
        continue;
      }
      ASSERT_TRUE(Forms::isLoaded<DALI>());
      EXPECT_TRUE(w.isVisible());
      fixtures::click(w.Image7);
      EXPECT_FALSE(Forms::isLoaded<DALI>());
      EXPECT_NE(c.stored(), before);
    }
  }

  // Tested only, or numbered by a scan: no question.
  storeInterface(5, "& Slave   02306A  ");
  DALI& w = openFromPage();
  fixtures::click(w.Label2[2]);
  fixtures::click(w.Label2[2]);
  scan(w);
  answer(3);
  dialogs::clearShown();
  w.close();
  EXPECT_TRUE(fixtures::messages().isEmpty());
  EXPECT_FALSE(Forms::isLoaded<DALI>());
}

TEST_F(DaliWindow, TheBlinkTestFindsALampOnTheLine) {
  storeInterface(5);
  connectSerial();
  DALI& w = open();
  // A click, with the fake's time and the count of frames it had read then.
  struct Click {
    qint64 ms;
    size_t read;
  };
  const auto click = [&](QWidget* lamp) {
    const Click c{fake.now(), fake.frames().size()};
    fixtures::click(lamp);
    return c;
  };
  // The frames the program sent from the click on, in order: read after
  // it, at its time or later (a tick just before it may be read after it).
  const auto sentFrom = [&](const Click& c) {
    std::vector<FakeProgrammer::Frame> out;
    for (size_t i = c.read; i < fake.frames().size(); ++i)
      if (fake.frames()[i].ms >= c.ms) out.push_back(fake.frames()[i]);
    return out;
  };
  const auto texts = [](const std::vector<FakeProgrammer::Frame>& frames) {
    QList<QByteArray> out;
    for (const FakeProgrammer::Frame& f : frames) out << f.text;
    return out;
  };
  const QByteArray lamp1On = "00(3D301B021F0]", lamp1Off = "00(27301B02100]", lamp2On = framed("(301B022F0]"),
                   lamp2Off = framed("(301B02200]");

  // The blink's timer ticks once a second from the click; a busy machine
  // may run a tick late and the next one on time, so two levels may go out
  // less than a second apart, but no level before its tick. Each is timed
  // from the click, where the program sent it.
  const Click first = click(w.Label2[1]);
  // The notice over the window, 600 ms, in 20 points.
  ASSERT_TRUE(Forms::isLoaded<HELP>());
  HELP& notice = Forms::get<HELP>();
  EXPECT_TRUE(notice.isVisible());
  EXPECT_EQ(notice.Label1->text(), " Tulli i corpi illuminanti devono essere collegatI e alimentati.");
  EXPECT_EQ(twips::fontSize(notice.Label1), 20);
  EXPECT_EQ(HELP_LEFT, FINESTRA_LEFT + 10800);
  EXPECT_EQ(HELP_TOP, FINESTRA_TOP + 5600);
  EXPECT_EQ(colors::backColor(w.Label2[1]), 255u);
  EXPECT_EQ(colors::backColor(w.Label2[2]), 0xE0E0E0u);
  EXPECT_TRUE(fake.frames().empty());  // the first level comes with the first tick
  ASSERT_TRUE(fixtures::waitFor([&] { return fake.frames().size() >= 2; }, 10000));
  const std::vector<FakeProgrammer::Frame> levels = sentFrom(first);
  EXPECT_EQ(texts(levels).mid(0, 2), (QList<QByteArray>{lamp1On, lamp1Off}));
  EXPECT_GE(levels[0].ms - first.ms, 990);
  EXPECT_GE(levels[1].ms - first.ms, 1990);

  // Lamp 2 while lamp 1 blinks: lamp 1 is left lit at once, lamp 2's first
  // level comes with the first tick of its own test.
  const Click second = click(w.Label2[2]);
  EXPECT_EQ(colors::backColor(w.Label2[1]), 0xE0E0E0u);
  EXPECT_EQ(colors::backColor(w.Label2[2]), 255u);
  ASSERT_TRUE(fixtures::waitFor([&] { return sentFrom(second).size() >= 2; }, 10000));
  // The levels alternate across the lamps: after lamp 1's two ticks (lit,
  // dark) lamp 2 starts lit; dark, should a third tick of lamp 1 have come
  // before the click.
  const bool thirdTick = fake.frames().size() - sentFrom(second).size() > 2;
  const std::vector<FakeProgrammer::Frame> switched = sentFrom(second);
  EXPECT_EQ(texts(switched).mid(0, 2), (QList<QByteArray>{lamp1On, thirdTick ? lamp2Off : lamp2On}));
  EXPECT_GE(switched[1].ms - second.ms, 990);

  // Lamp 2 again: left lit once, and the test ends.
  const Click third = click(w.Label2[2]);
  EXPECT_EQ(colors::backColor(w.Label2[2]), 0xE0E0E0u);
  EXPECT_FALSE(w.Timer2->isActive());
  waits::serveEventsFor(1200);
  EXPECT_EQ(texts(sentFrom(third)), QList<QByteArray>{lamp2On});
}

TEST_F(DaliWindow, ALampFollowsTheChannelChosenWhileItIsUnderTest) {
  storeInterface(5, "& Slave   02306A  ");
  connectSerial();
  DALI& w = openFromPage();
  ASSERT_EQ(w.List3->count(), 8);
  const auto choose = [&](int item) {
    QTest::mouseClick(w.List3->viewport(), Qt::LeftButton, {}, w.List3->visualItemRect(w.List3->item(item)).center());
  };
  // No lamp under test: nothing changes.
  choose(0);
  EXPECT_EQ(lamps(w), numbered(1, 5));
  EXPECT_EQ(PUNTI_SPEC[1], "");

  fixtures::click(w.Label2[3]);
  choose(5);  // output 14 of 02306A: its sixth wire, channel 6 + 16
  EXPECT_EQ(PUNTI_SPEC[3], "22");
  EXPECT_EQ(w.Label2[3]->text(), "3 Dimmer6A 6");
  EXPECT_TRUE(w.Timer2->isActive());  // the lamp keeps blinking while the user looks

  // The right button asks to take the channel away; No keeps it.
  dialogs::clearShown();
  dialogs::answer(dialogs::vbNo);
  QTest::mouseClick(w.Label2[3], Qt::RightButton);
  EXPECT_EQ(fixtures::messages(), QStringList{"Vuoi eliminare il collegamento  ? | " + MSG[263]});
  EXPECT_EQ(w.Label2[3]->text(), "3 Dimmer6A 6");
  EXPECT_EQ(colors::backColor(w.Label2[3]), 255u);  // the press neither starts nor stops a test

  fixtures::click(w.Image7);
  EXPECT_FALSE(Forms::isLoaded<DALI>());
  EXPECT_TRUE(Forms::get<Form3>().isVisible());
  EXPECT_EQ(column(kInterface, "nick", 3, 3), QStringList{"3 Dimmer6A 6"});
  EXPECT_EQ(column(kInterface, "Spec", 3, 3), QStringList{"22"});
  EXPECT_EQ(column(kInterface, "nick", 1, 6), (QStringList{"1", "2", "3 Dimmer6A 6", "4", "5", ""}));

  // Opened again: Yes on the question takes the channel away.
  DALI& again = open();
  EXPECT_EQ(again.Label2[3]->text(), "3 Dimmer6A 6");
  dialogs::answer(dialogs::vbYes);
  QTest::mouseClick(again.Label2[3], Qt::RightButton);
  EXPECT_EQ(again.Label2[3]->text(), "3");
  EXPECT_EQ(PUNTI_SPEC[3], "");
  EXPECT_FALSE(again.Timer2->isActive());
  fixtures::click(again.Image7);
  EXPECT_EQ(column(kInterface, "Spec", 3, 3), QStringList{""});
  EXPECT_EQ(column(kInterface, "nick", 3, 3), QStringList{"3"});
}

// The installer's way on the main page's interface 00304E over the LAN:
// 16 lamps found, a second scan started, a right press on lamp 5, and the
// second scan's answer numbering the lamps anew while the question about
// lamp 5 is open. The old lamp 5 leaves the window at once and is deleted
// once the press has been handled; the answer to the question, whichever
// it is, touches no lamp of the new numbering.
TEST_F(DaliWindow, ALampNumberedAnewWhileItsQuestionIsOpenGoesWhenTheQuestionReturns) {
  struct Case {
    const char* name;
    QByteArray secondAnswer;
    int lamps;
    QMessageBox::StandardButton button;
  };
  connectLan();
  for (const Case& c : {Case{"2 lamps, Si", "(0080030FE02]", 2, QMessageBox::Yes},
                        Case{"2 lamps, No", "(0080030FE02]", 2, QMessageBox::No},
                        Case{"32 lamps, Si", "(0080030FE20]", 32, QMessageBox::Yes}}) {
    SCOPED_TRACE(c.name);
    Form3& page = Forms::get<Form3>();
    page.Show();
    fixtures::click(page.Image3);
    QTest::keyClicks(page.Text3, "00304E");
    ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<DALI>() && !Forms::isLoaded<Form3>(); }, 8000));
    DALI& w = Forms::get<DALI>();
    scan(w);
    fake.sendTcp("(0080030FE10]");
    ASSERT_TRUE(fixtures::waitFor([&] { return lamps(w) == numbered(1, 16); }));
    scan(w);
    ASSERT_EQ(DALI_IN_ATTESA, "SI");

    QPointer<ClickLabel> lamp5 = w.Label2[5];
    bool deletedUnderTheQuestion = false;
    QObject::connect(lamp5, &QObject::destroyed, [&] { deletedUnderTheQuestion = handlers::busy(&w); });
    bool hiddenAtOnce = false;
    dialogs::clearShown();
    const auto whileOpen = [&] {
      fake.sendTcp(c.secondAnswer);
      ASSERT_TRUE(fixtures::waitFor([] { return DALI_IN_ATTESA.isEmpty(); }));
      hiddenAtOnce = lamp5 && !lamp5->isVisible() && w.Label2.indexOf(lamp5) == -1;
      waits::serveEventsFor(50);
      EXPECT_FALSE(lamp5.isNull()) << "lamp 5 was deleted while the question about it was open";
    };
    const QString asked = fixtures::answerOpenBox(
        [&] { QTest::mousePress(lamp5, Qt::RightButton, {}, QPoint(5, 5)); }, whileOpen, c.button);

    // The button comes up (on the old lamp while it lasts: it runs nothing).
    QTest::mouseRelease(lamp5 ? static_cast<QWidget*>(lamp5.data()) : &w, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(asked, "Vuoi eliminare il collegamento  ?");
    EXPECT_TRUE(hiddenAtOnce);
    EXPECT_EQ(fixtures::messages(), QStringList{}) << "no box but the question";
    EXPECT_EQ(lamps(w), numbered(1, c.lamps));
    EXPECT_EQ(column("00304E", "nick", 1, c.lamps), texts(1, c.lamps));
    EXPECT_TRUE(fixtures::waitFor([&] { return lamp5.isNull(); }, 1000));
    EXPECT_FALSE(deletedUnderTheQuestion);
    // The window goes on: its exit stores the new lamps and returns to the page.
    fixtures::click(w.Image7);
    ASSERT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<DALI>(); }));
    EXPECT_TRUE(Forms::get<Form3>().isVisible());
    EXPECT_EQ(column("00304E", "nick", 1, c.lamps), texts(1, c.lamps));
  }
}
