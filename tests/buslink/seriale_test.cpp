// The programmer connection window driven as a user drives it: the serial
// search against fake programmers on pseudo-terminals numbered COM1 to COM3,
// the LAN connection against the fake on 127.0.0.1, and the check that bus
// actions make before they talk to the bus.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>

#include "buslink/port_table.h"
#include "buslink/seriale.h"
#include "buslink/transport.h"
#include "fixtures/fake_com_ports.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/print_qt.h"
#include "fixtures/ui.h"
#include "fixtures/wait_ends.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_preferenze.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

const QByteArray kProbe("ATE0\rABCD");
const QString kOnLine3 = QStringLiteral("ON_LINE  su comm    3");
const QString kOffLine = QStringLiteral("OFF_LINE ");

using fixtures::click;
using fixtures::waitFor;

class ConnectionWindow : public ::testing::Test {
 protected:
  MDIForm1& main = Forms::get<MDIForm1>();
  // Three silent fake programmers; they are the computer's ports COM1 to COM3.
  std::array<std::unique_ptr<FakeProgrammer>, 3> com;

  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::openFakeComPorts(com);
  }

  // Shows the window as the main page does and waits until it has built its
  // port list (the search button is usable only then).
  SERIALE& showWindow() {
    SERIALE& w = Forms::get<SERIALE>();
    w.VISUALIZZA();
    EXPECT_TRUE(waitFor([&w] { return w.Command4->isEnabled(); }));
    return w;
  }

  // A LAN programmer listening on this computer, named in the preferences
  // the window fills its boxes from; the window shows its LAN box.
  static void offerLan(FakeProgrammer& lan) {
    MODO_SERVICE = "SI";
    ASSERT_NE(lan.listenTcp(), 0);
    ELENCO_PREFERENZE[2][0] = "127.0.0.1";
    ELENCO_PREFERENZE[3][0] = QString::number(lan.tcpPort());
  }

  // The fakes' terminals made the computer's ports again, the computer now
  // taking `answerMs` to say which ports it has, as it does when busy.
  void slowComputer(int answerMs) {
    QStringList paths;
    for (auto& fake : com) paths << fake->ptyPath();
    port_table::setComputerPorts(paths, answerMs);
  }

  // A text written to the programmer's serial port reaches COM n.
  bool serialReaches(int n) {
    const qsizetype before = com[n - 1]->ptyReceived().size();
    main.writeSerial("Z");
    return com[n - 1]->waitPtyBytes(static_cast<int>(before) + 1, 1000);
  }
};

}  // namespace

TEST_F(ConnectionWindow, ShowsPortsTextsAndTheLanDefaultsOfThePreferences) {
  FINESTRA_LEFT = 500;
  FINESTRA_TOP = 300;
  ELENCO_PREFERENZE[2][0] = "192.168.1.50";
  ELENCO_PREFERENZE[3][0] = "10001";
  SERIALE& w = showWindow();
  EXPECT_EQ(w.Caption(), "GESTIONE CONNESSIONE PROGRAMMATORE");
  EXPECT_EQ(w.Command4->text(), " Avvia connessione automatica ");
  EXPECT_EQ(w.Left(), 1500);
  EXPECT_EQ(w.Top(), 1300);
  const QStringList lines = w.Label4->text().split("\r\n");
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "ELENCO PORTE SERIALI");
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(lines[n].contains(com[n - 1]->ptyPath())) << lines[n].toStdString();
    EXPECT_TRUE(lines[n].endsWith(QString("(COM%1)").arg(n))) << lines[n].toStdString();
  }
  // Outside technician mode the LAN controls stay hidden.
  EXPECT_FALSE(w.Frame1->isVisible());
  EXPECT_EQ(w.Text1->text(), "192.168.1.50");
  EXPECT_EQ(w.Text2->text(), "10001");

  // A port that appears is listed on "Aggiorna elenco porte seriali".
  FakeProgrammer fourth;
  port_table::addPort(fourth.openPty());
  click(w.Command1);
  EXPECT_TRUE(w.Label4->text().endsWith("(COM4)"));
}

TEST_F(ConnectionWindow, TechnicianModeShowsTheLanControlsFilledAtEveryActivation) {
  MODO_SERVICE = "SI";
  ELENCO_PREFERENZE[2][0] = "10.0.0.7";
  SERIALE& w = showWindow();
  EXPECT_TRUE(w.Frame1->isVisible());
  EXPECT_EQ(w.Text2->text(), "");  // the preference is empty: the box is too
  // A typed address that was not used is replaced at the next showing.
  w.Text1->clear();
  QTest::keyClicks(w.Text1, "10.0.0.99");
  w.Unload();
  waits::serveEventsFor(0);
  SERIALE& again = showWindow();
  EXPECT_EQ(again.Text1->text(), "10.0.0.7");
}

// The LAN boxes take what the link can use, typed or pasted: an IPv4
// address and a port from 1 to 65535; what they refuse leaves them as
// they were, and the link is made to what they show.
TEST_F(ConnectionWindow, TheLanBoxesTakeAnAddressAndAPortTheLinkCanUse) {
  MODO_SERVICE = "SI";
  ELENCO_PREFERENZE[2][0] = "10.0.0.7";
  ELENCO_PREFERENZE[3][0] = "10001";
  SERIALE& w = showWindow();
  const struct {
    QLineEdit* box;
    const char* pasted;
    const char* shown;
  } cases[] = {
      {w.Text1, "10.0.0.255", "10.0.0.255"}, {w.Text1, "10.0.0.256", "10.0.0.255"},
      {w.Text1, "10.0.0.9x", "10.0.0.255"},  {w.Text1, "999.999.999.999.999", "10.0.0.255"},
      {w.Text1, "127.0.0.1", "127.0.0.1"},   {w.Text2, "65535", "65535"},
      {w.Text2, "65536", "65535"},           {w.Text2, "-1", "65535"},
      {w.Text2, "0", "65535"},               {w.Text2, "1", "1"},
  };
  for (const auto& c : cases) {
    fixtures::pasteOver(c.box, c.pasted);
    EXPECT_EQ(c.box->text(), c.shown) << c.pasted;
  }
  w.Text2->clear();
  QTest::keyClicks(w.Text2, "6553x6");
  EXPECT_EQ(w.Text2->text(), "6553") << "the letter and the digit past 65535 are refused";
}

// The programmer answers the probe on some ports; the search takes the
// first port whose echo comes within 0.1 s.
TEST_F(ConnectionWindow, AutomaticSearchConnectsOnTheFirstPortThatEchoes) {
  struct Case {
    const char* name;
    std::array<int, 3> echoDelayMs;  // -1: no programmer on that port
    int expected;
  };
  const Case cases[] = {
      {"programmer on COM3", {-1, -1, 0}, 3},
      {"late echo on COM1, programmer on COM3", {300, -1, 0}, 3},
      {"answers on COM2 and COM3", {-1, 0, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (size_t i = 0; i < com.size(); ++i)
      if (c.echoDelayMs[i] >= 0) com[i]->setProbeEcho(true, c.echoDelayMs[i]);
    // Left over from a LAN link that was closed: the serial echo must still
    // be heard.
    MODO_LAN = "SI";
    STORICO_ERRORI.file("older");
    SUFFISSO_LOG = "previous";

    SERIALE& w = showWindow();
    click(w.Command4);
    EXPECT_EQ(PORTA_PROGRAMMATORE, c.expected);
    EXPECT_EQ(MODO_LAN, "N0");
    for (int n = 1; n <= c.expected; ++n) EXPECT_EQ(com[static_cast<size_t>(n - 1)]->ptyReceived(), kProbe) << n;
    if (c.expected < 3) EXPECT_TRUE(com[2]->ptyReceived().isEmpty());
    EXPECT_EQ(STATO_CONNESSIONE, QString("ON_LINE  su comm    %1").arg(c.expected));
    EXPECT_EQ(w.Label1->text(), STATO_CONNESSIONE);
    EXPECT_EQ(STORICO_ERRORI.at(1), "");
    EXPECT_EQ(SUFFISSO_LOG, "previous");
    // The programmer's port stays open for the bus; the window closes by itself.
    EXPECT_TRUE(serialReaches(c.expected));
    EXPECT_TRUE(waitFor([] { return !Forms::isLoaded<SERIALE>(); }, 1000));
    waits::serveEventsFor(300);  // a late echo may still come; it changes nothing
    EXPECT_EQ(PORTA_PROGRAMMATORE, c.expected);
    main.MSComm1->close();
  }
}

TEST_F(ConnectionWindow, SearchWithoutEchoLeavesEveryPortClosedAndTheWindowOpen) {
  // Connected on COM2 before: a new search closes it first.
  ASSERT_TRUE(port_table::open(*main.MSComm1, 2));
  PORTA_PROGRAMMATORE = 2;
  STORICO_ERRORI.file("kept");

  SERIALE& w = showWindow();
  click(w.Command4);
  EXPECT_EQ(PORTA_PROGRAMMATORE, 0);
  EXPECT_EQ(STATO_CONNESSIONE, kOffLine);
  EXPECT_EQ(w.Label1->text(), kOffLine);
  EXPECT_EQ(w.Label2->text(), "16");
  EXPECT_FALSE(main.MSComm1->isOpen());
  for (auto& fake : com) EXPECT_EQ(fake->ptyReceived(), kProbe);
  EXPECT_EQ(STORICO_ERRORI.at(1), "kept");
  waits::serveEventsFor(300);
  EXPECT_TRUE(Forms::isLoaded<SERIALE>());
  // "Aggiorna elenco porte seriali" clears the status.
  click(w.Command1);
  EXPECT_EQ(w.Label1->text(), "");
}

TEST_F(ConnectionWindow, LanConnectAndClose) {
  FakeProgrammer lan;
  offerLan(lan);
  STORICO_MESSAGGI_NORMALI.file("older");

  SERIALE& w = showWindow();
  click(w.Command8);
  EXPECT_EQ(PORTA_PROGRAMMATORE, 100);
  EXPECT_EQ(MODO_LAN, "SI");
  EXPECT_EQ(INDIRIZZO_LAN, "127.0.0.1");
  EXPECT_EQ(PORTA_LAN, QString::number(lan.tcpPort()));
  EXPECT_EQ(w.Label32->text(), "connesso");
  EXPECT_EQ(colors::foreColor(w.Label32), 0x8000u);
  EXPECT_EQ(STORICO_MESSAGGI_NORMALI.at(1), "");
  EXPECT_TRUE(QRegularExpression("^\\d\\d-\\d\\d-\\d{4}-\\d\\d-\\d\\d-\\d\\d$").match(SUFFISSO_LOG).hasMatch())
      << SUFFISSO_LOG.toStdString();
  EXPECT_TRUE(waitFor([&lan] { return lan.tcpClientConnected(); }));
  EXPECT_TRUE(waitFor([] { return !Forms::isLoaded<SERIALE>(); }, 1000));

  SERIALE& again = showWindow();
  click(again.Command9);
  EXPECT_EQ(again.Label32->text(), "Scollegato");
  EXPECT_EQ(PORTA_PROGRAMMATORE, 0);
  EXPECT_EQ(MODO_LAN, "SI");
  EXPECT_TRUE(waitFor([&lan] { return !lan.tcpClientConnected(); }));
}

TEST_F(ConnectionWindow, FailedLanAttemptIsReportedAndDropsTheLanConnection) {
  FakeProgrammer lan;
  offerLan(lan);
  click(showWindow().Command8);
  ASSERT_EQ(PORTA_PROGRAMMATORE, 100);
  ASSERT_TRUE(waitFor([] { return !Forms::isLoaded<SERIALE>(); }, 1000));

  // The link drops, and the user types a port where nothing listens.
  lan.dropTcpClient();
  ASSERT_TRUE(waitFor([this] { return main.Winsock1->state() == QAbstractSocket::UnconnectedState; }));
  quint16 deadPort = 0;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    deadPort = probe.serverPort();
  }
  SUFFISSO_LOG.clear();
  SERIALE& w = showWindow();
  w.Text2->clear();
  QTest::keyClicks(w.Text2, QString::number(deadPort));
  click(w.Command8);
  EXPECT_EQ(w.Label32->text(), "Non risponde");
  EXPECT_EQ(colors::foreColor(w.Label32), 0xFFu);
  EXPECT_EQ(PORTA_LAN, QString::number(deadPort));
  // The link the connection named is gone: bus actions must not use it.
  EXPECT_EQ(PORTA_PROGRAMMATORE, 0);
  EXPECT_NE(MODO_LAN, "SI");
  EXPECT_FALSE(SUFFISSO_LOG.isEmpty());
  EXPECT_TRUE(waitFor([] { return !Forms::isLoaded<SERIALE>(); }, 1000));
}

TEST_F(ConnectionWindow, BusActionCheck) {
  const QString question =
      "Per eseguire test sull' impianto occorre essere ''ON-LINE''\r\n\r\nEffettuare la connessione ?";

  // Connected: the action goes on at once.
  PORTA_PROGRAMMATORE = 100;
  EXPECT_TRUE(seriale::programmerReady(true));
  EXPECT_TRUE(dialogs::shown().empty());
  EXPECT_FALSE(Forms::isLoaded<SERIALE>());

  // Not connected, the user answers No: given up without the window.
  PORTA_PROGRAMMATORE = 0;
  dialogs::answer(dialogs::vbNo);
  EXPECT_FALSE(seriale::programmerReady(true));
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, question);
  EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbYesNo);
  EXPECT_FALSE(Forms::isLoaded<SERIALE>());

  // Yes: the window is shown modally; the user starts the search, the
  // programmer answers on COM3 and the window closes by itself.
  com[2]->setProbeEcho(true);
  dialogs::clearShown();
  dialogs::answer(dialogs::vbYes);
  bool searched = false;
  QTimer::singleShot(0, [&] {
    SERIALE& w = Forms::get<SERIALE>();
    EXPECT_TRUE(waitFor([&w] { return w.isVisible() && w.Command4->isEnabled(); }, 10000));
    searched = true;
    click(w.Command4);
  });
  // Should the window stay open, close it so the test fails instead of hanging.
  QTimer::singleShot(20000, [] {
    if (Forms::isLoaded<SERIALE>()) Forms::get<SERIALE>().Unload(Form::vbFormControlMenu);
  });
  EXPECT_TRUE(seriale::programmerReady(true));
  EXPECT_TRUE(searched);
  EXPECT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(PORTA_PROGRAMMATORE, 3);
  EXPECT_EQ(STATO_CONNESSIONE, kOnLine3);
  main.MSComm1->close();

  // Without the question the window comes at once; closed without a
  // connection, the action is given up.
  PORTA_PROGRAMMATORE = 0;
  dialogs::clearShown();
  QTimer::singleShot(0, [&] {
    SERIALE& w = Forms::get<SERIALE>();
    EXPECT_TRUE(waitFor([&w] { return w.isVisible(); }, 10000));
    w.Unload(Form::vbFormControlMenu);
  });
  EXPECT_FALSE(seriale::programmerReady(false));
  EXPECT_TRUE(dialogs::shown().empty());
}

// A LAN programmer connected, then a search on the serial ports where no
// programmer answers: the LAN link stays the one in use, the window says
// so, and frames still reach the LAN programmer.
TEST_F(ConnectionWindow, ASearchThatFindsNoSerialProgrammerKeepsTheLanLinkInUse) {
  FakeProgrammer lan;
  offerLan(lan);
  click(showWindow().Command8);
  ASSERT_EQ(PORTA_PROGRAMMATORE, 100);
  EXPECT_EQ(STATO_CONNESSIONE, "ON_LINE  LAN 127.0.0.1");
  ASSERT_TRUE(waitFor([] { return !Forms::isLoaded<SERIALE>(); }, 1000));
  ASSERT_TRUE(waitFor([&lan] { return lan.tcpClientConnected(); }));

  SERIALE& w = showWindow();
  click(w.Command4);
  EXPECT_EQ(w.Label2->text(), "16");
  EXPECT_EQ(PORTA_PROGRAMMATORE, 100);
  EXPECT_EQ(MODO_LAN, "SI");
  EXPECT_EQ(STATO_CONNESSIONE, "ON_LINE  LAN 127.0.0.1");
  EXPECT_EQ(w.Label1->text(), STATO_CONNESSIONE);
  STRINGA_DA_INVIARE = "(6000000AA]";
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
  EXPECT_TRUE(lan.waitTcpBytes(1, 1000));

  // Closed, the link is gone: OFF_LINE.
  click(w.Command9);
  EXPECT_EQ(STATO_CONNESSIONE, kOffLine);
}

// The search asks the computer for its ports once, without holding the
// window: it repaints and takes the close box all through the search. The
// computer takes four seconds to answer (a loaded machine takes 20 to
// 180 ms, a port that hangs much longer): asked in the window's own
// thread, it would hold the window those seconds.
TEST_F(ConnectionWindow, TheWindowKeepsAnsweringThroughTheSearch) {
  SERIALE& w = showWindow();
  slowComputer(4000);
  // A timer of 20 ms, and how often it had ticked when the wait for the
  // computer's answer ended: a held window serves none of its ticks, and
  // an overdue timer ticks once when the window is served again.
  int ticks = 0, ticksWhileAsking = -1;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  fixtures::WaitEnds ends([&](const waits::Ended& e) {
    if (e.how == waits::End::Met && e.milliseconds >= 30000 && ticksWhileAsking < 0) ticksWhileAsking = ticks;
  });
  ticker.start(20);
  click(w.Command4);
  EXPECT_GE(ticksWhileAsking, 2) << "the window was not served while the computer listed its ports";
  EXPECT_EQ(PORTA_PROGRAMMATORE, 0);
  EXPECT_EQ(w.Label2->text(), "16");
  for (auto& fake : com) EXPECT_EQ(fake->ptyReceived(), kProbe);
}

// Escape does nothing in this window; its close box ends the search at
// once, even while the computer is still listing its ports, and no port
// is probed after it.
TEST_F(ConnectionWindow, TheCloseBoxEndsTheSearchAtOnce) {
  com[0]->setProbeEcho(true);
  SERIALE& w = showWindow();
  slowComputer(4000);
  bool closed = false, visibleAfterEscape = false, visibleAfterClose = true;
  QTimer::singleShot(100, [&] {
    QTest::keyClick(&w, Qt::Key_Escape);
    visibleAfterEscape = w.isVisible();
    w.close();  // the close box
    visibleAfterClose = w.isVisible();
    closed = true;
  });
  fixtures::WaitEnds ends;
  click(w.Command4);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(visibleAfterEscape);
  EXPECT_FALSE(visibleAfterClose);
  // Pressed 100 ms after the search began, while the computer (4 s) was
  // still listing: the wait for its answer ended with the close.
  // (That wait lasts 30 s at most, a port's echo much less.)
  EXPECT_EQ(ends.lengths(waits::End::Abandoned), std::vector<double>{30000})
      << "the close box was not taken while the computer listed its ports";
  EXPECT_EQ(PORTA_PROGRAMMATORE, 0);
  EXPECT_FALSE(main.MSComm1->isOpen());
  waits::serveEventsFor(200);
  for (auto& fake : com) EXPECT_TRUE(fake->ptyReceived().isEmpty());
  EXPECT_FALSE(Forms::isLoaded<SERIALE>());
}

// A second click on the search button while the search runs starts no
// second search: each port is probed once, and the port found is the one
// left open.
TEST_F(ConnectionWindow, ASecondClickDuringTheSearchIsIgnored) {
  com[2]->setProbeEcho(true);
  SERIALE& w = showWindow();
  QTimer again;
  QObject::connect(&again, &QTimer::timeout, [&] {
    if (com[0]->ptyReceived().isEmpty()) return;
    again.stop();
    click(w.Command4);
  });
  again.start(5);
  click(w.Command4);
  EXPECT_FALSE(again.isActive());
  EXPECT_EQ(PORTA_PROGRAMMATORE, 3);
  EXPECT_EQ(STATO_CONNESSIONE, kOnLine3);
  for (auto& fake : com) EXPECT_EQ(fake->ptyReceived(), kProbe);
  EXPECT_TRUE(serialReaches(3));
  main.MSComm1->close();
}
