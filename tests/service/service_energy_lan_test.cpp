// The energy meters (the polling cycle, the bars and numbers of the
// answers, the step kept across openings), the test bar, and the remote
// programmer link of technician mode (connect, close, the watchdog, the
// replication of LAN data on a local port).
#include <QTcpServer>
#include <QTest>

#include "buslink/bus_hooks.h"
#include "fixtures/drawn_sizes.h"
#include "fixtures/fit.h"
#include "service/service_fixture.h"

using namespace VARIABILI;
using service_fixture::frame;

namespace {

class Energy : public service_fixture::Service {};

class LanLink : public service_fixture::Service {
 protected:
  void SetUp() override {
    Service::SetUp();
    MODO_SERVICE = "SI";
  }
  void TearDown() override {
    MODO_SERVICE.clear();
    fixtures::mainWindow().Timer3->setEnabled(false);
    REPLICA_LAN_SU_BUS = 0;
    if (fixtures::mainWindow().MSComm1->isOpen()) fixtures::mainWindow().MSComm1->close();
  }
};

}  // namespace

TEST_F(Energy, PollingCycleBarsAndNumbers) {
  SERVICE& w = open();
  w.PASSO_ENERGIA = 0;  // as at program start
  EXPECT_EQ(w.Timer6->Interval(), 1000);
  fixtures::click(w.Command25);
  EXPECT_TRUE(w.Frame16->isVisible());
  EXPECT_TRUE(w.Timer6->Enabled());
  w.Timer6->setInterval(100);
  const size_t from = fake.frames().size();
  ASSERT_TRUE(fixtures::waitFor([&] { return fake.frames().size() >= from + 4; }));
  w.Timer6->setEnabled(false);
  EXPECT_EQ(fake.frames()[from].text, QByteArray("00(3B4FA011000]"));
  QStringList cycle;
  for (size_t i = from; i < from + 4; ++i) cycle << service_fixture::bare(fake.frames()[i].text + '\0');
  EXPECT_EQ(cycle, (QStringList{"(4FA011000]", "(4FA012000]", "(4FA013000]", "(4FA021000]"}));
  // Steps 1 to 3 answered by FA01 with FF.
  for (int step = 1; step <= 3; ++step) {
    w.PASSO_ENERGIA = static_cast<int16_t>(step);
    receive(w, frame("8FA01FEFF"));
  }
  EXPECT_EQ(w.Label29[0]->text(), "6.2");
  EXPECT_EQ(w.Label29[3]->text(), "5.6");
  EXPECT_EQ(w.Label29[6]->text(), "255");
  for (int i : {0, 3, 6}) EXPECT_EQ(w.ProgressBar1[i]->value(), 255) << i;
  w.PASSO_ENERGIA = 1;
  receive(w, frame("8FA01FE29"));
  EXPECT_EQ(w.Label29[0]->text(), "1");
  w.PASSO_ENERGIA = 2;
  receive(w, frame("8FA01FE29"));
  EXPECT_EQ(w.Label29[3]->text(), "0.9");
  // Every answer also reaches the memory log; another meter's step takes nothing.
  EXPECT_EQ(w.Text4->toPlainText().count('\n'), 5);
  w.PASSO_ENERGIA = 4;
  receive(w, frame("8FA01FE10"));
  EXPECT_EQ(w.Label29[0]->text(), "1");
  EXPECT_EQ(w.Label29[1]->text(), "");
  // Each number stands whole before its unit, which stays.
  for (int i = 0; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w.LabelKW[i]->text(), "KW");
    EXPECT_TRUE(w.LabelKW[i]->isVisible());
    EXPECT_FALSE(fit::overlap(w.Label29[i], w.LabelKW[i]));
    EXPECT_EQ(fit::onWindow(w.Label29[i]).top(), fit::onWindow(w.LabelKW[i]).top());
    EXPECT_LT(fit::onWindow(w.Label29[i]).right(), fit::onWindow(w.LabelKW[i]).left());
    EXPECT_EQ(fit::missing(w.Label29[i]), 0);
    EXPECT_EQ(fit::missing(w.LabelKW[i]), 0);
  }

  // Another panel stops the poll and the bars stay.
  fixtures::click(w.Command8);
  EXPECT_FALSE(w.Timer6->Enabled());
  receive(w, frame("8FA01FE00"));
  EXPECT_EQ(w.ProgressBar1[0]->value(), 41);

  // The test bar clamps.
  struct Case {
    QString text;
    int value;
  };
  for (const Case& c : {Case{"300", 255}, Case{"abc", 0}, Case{"17", 17}, Case{"-4", 0}}) {
    w.Text15->setText(c.text);
    EXPECT_EQ(w.ProgressBar1[9]->value(), c.value) << c.text.toStdString();
  }
}

TEST_F(Energy, AReopenedWindowResumesAtTheNextStep) {
  SERVICE& first = open();
  first.PASSO_ENERGIA = 4;
  fixtures::click(first.Image9);
  waits::serveEventsFor(50);
  SERVICE& w = open();
  EXPECT_EQ(w.PASSO_ENERGIA, 4);
  fixtures::click(w.Command25);
  w.Timer6->setInterval(50);
  const size_t from = fake.frames().size();
  ASSERT_TRUE(fixtures::waitFor([&] { return fake.frames().size() >= from + 1; }));
  w.Timer6->setEnabled(false);
  EXPECT_EQ(service_fixture::bare(fake.frames()[from].text + '\0'), "(4FA022000]");
}

TEST_F(LanLink, ConnectCloseAndTheStatusLabels) {
  const quint16 port = fake.listenTcp();
  SERVICE& w = open();
  EXPECT_TRUE(w.Frame14->isVisible());
  // A port text that is no whole number: no attempt, no message.
  STATO_LAN = "prima";
  for (const QString& bad : {QString(), QStringLiteral("12a")}) {
    w.Text7->setText("127.0.0.1");
    w.Text8->setText(bad);
    fixtures::click(w.Command22);
    EXPECT_EQ(MODO_LAN, "N0");
    EXPECT_EQ(STATO_LAN, "prima");
    EXPECT_EQ(fake.tcpConnections(), 0);
  }
  EXPECT_TRUE(dialogs::shown().empty());

  w.Text8->setText(QString::number(port));
  fixtures::click(w.Command22);
  EXPECT_EQ(MODO_LAN, "SI");
  EXPECT_EQ(STATO_LAN, "CONNESSO");
  EXPECT_EQ(INDIRIZZO_LAN, "127.0.0.1");
  ASSERT_TRUE(fixtures::waitFor([&] { return w.Label25[0]->text() == "CONNESSO"; }, 1000));

  // Text from the LAN programmer shows whole.
  fake.sendTcp("(1A2B2A05}");
  ASSERT_TRUE(fixtures::waitFor([&] { return w.Label25[2]->text() == "(1A2B2A05}"; }));
  // Its bytes are characters of the Windows code page: 0x92 is the closing
  // quote, 0x80 the euro sign; an undefined code shows as the control of
  // its number.
  const QString shown = QString::fromUtf8("l\xE2\x80\x99 \xE2\x82\xAC ") + QChar(0x81) + QString::fromUtf8(" \xC5\xB8");
  fake.sendTcp("l\x92 \x80 \x81 \x9F");
  EXPECT_TRUE(fixtures::waitFor([&] { return w.Label25[2]->text() == shown; })) << w.Label25[2]->text().toStdString();

  fixtures::click(w.Command23);
  EXPECT_EQ(w.Label32->text(), "Scollegato");
  EXPECT_EQ(MODO_LAN, "SI");
  EXPECT_EQ(PORTA_PROGRAMMATORE, 0);
}

// Frames the LAN programmer sends together arrive as one chunk, wider than
// the foot line of the received frames: it shows on the line's one line,
// its letters whole within the line's height (wrapped at a frame's end, its
// second line was cut by the label).
TEST_F(LanLink, AChunkOfFramesShowsOnTheFootLinesOneLine) {
  const quint16 port = fake.listenTcp();
  SERVICE& w = open();
  w.Text7->setText("127.0.0.1");
  w.Text8->setText(QString::number(port));
  fixtures::click(w.Command22);
  ASSERT_TRUE(fixtures::waitFor([&] { return w.Label25[0]->text() == "CONNESSO"; }, 1000));
  fixtures::click(w.Command6);
  ASSERT_TRUE(w.Label25[2]->isVisible());
  QByteArray chunk;
  for (int i = 0; i < 24; ++i) chunk += frame(QStringLiteral("81A2B%1").arg(i, 2, 10, QChar('0')));
  fake.sendTcp(chunk);
  ASSERT_TRUE(fixtures::waitFor([&] { return w.Label25[2]->text() == QString::fromLatin1(chunk); }));
  // Wider than the line even drawn condensed, as far as a caption is.
  ASSERT_GT(QFontMetrics(w.Label25[2]->font()).horizontalAdvance(w.Label25[2]->text()) * 3 / 4,
            w.Label25[2]->width());
  const drawn_sizes::Measures drawn = drawn_sizes::of(&w);
  const auto line = drawn.find("SERVICE/Frame12/Label25_2");
  ASSERT_NE(line, drawn.end());
  EXPECT_GE(line->second.top, 0);
  EXPECT_GE(line->second.bottom, 0) << "a line of the chunk below the label's bottom edge";
}

// The programmer's address and port, typed or pasted: an address of four
// numbers from 0 to 255, a port from 1 to 65535. A key outside them is not
// taken, a paste outside them is refused whole, and "Connetti" connects
// with what the boxes hold, never with a text they refused.
TEST_F(LanLink, TheAddressAndThePortTakeOnlyAnAddressAndAPort) {
  const quint16 port = fake.listenTcp();
  SERVICE& w = open();
  struct Case {
    QLineEdit* box;
    QString text;
    QString typed;  // what the box holds once the text is typed into it empty
    bool pasted;    // whether a paste of the text over another is taken
  };
  const Case cases[] = {
      {w.Text7, "192.168.1.30", "192.168.1.30", true},
      {w.Text7, "192.168.1.1x", "192.168.1.1", false},
      {w.Text7, "300.1.1.1", "30.1.1.1", false},
      {w.Text8, "1", "1", true},
      {w.Text8, "65535", "65535", true},
      {w.Text8, "0", "", false},
      {w.Text8, "065", "65", false},
      {w.Text8, "70000", "7000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.text.toStdString());
    c.box->clear();
    QTest::keyClicks(c.box, c.text);
    EXPECT_EQ(c.box->text(), c.typed);
    const QString before = c.box == w.Text7 ? "127.0.0.1" : "8080";
    c.box->setText(before);
    fixtures::pasteOver(c.box, c.text);
    EXPECT_EQ(c.box->text(), c.pasted ? c.text : before);
  }

  // Port 0 typed: the box stays empty, and "Connetti" tries nothing.
  STATO_LAN = "prima";
  w.Text7->setText("127.0.0.1");
  w.Text8->clear();
  QTest::keyClicks(w.Text8, "0");
  fixtures::click(w.Command22);
  EXPECT_EQ(STATO_LAN, "prima");
  EXPECT_EQ(MODO_LAN, "N0");
  EXPECT_EQ(fake.tcpConnections(), 0);
  EXPECT_TRUE(dialogs::shown().empty());

  // A refused address and a refused port pasted over the programmer's: the
  // link goes to the programmer.
  w.Text8->setText(QString::number(port));
  fixtures::pasteOver(w.Text7, "192.168.1.1x");
  fixtures::pasteOver(w.Text8, "0");
  fixtures::click(w.Command22);
  EXPECT_EQ(INDIRIZZO_LAN, "127.0.0.1");
  EXPECT_EQ(PORTA_LAN, QString::number(port));
  EXPECT_EQ(MODO_LAN, "SI");
  EXPECT_EQ(STATO_LAN, "CONNESSO");
  EXPECT_TRUE(fixtures::waitFor([&] { return fake.tcpConnections() == 1; }));
  fixtures::click(w.Command23);
}

// The link drops and "Connetti" is pressed again with a port where nothing
// listens: the attempt fails and the program no longer counts the LAN
// programmer as connected, so no bus action sends into the closed link.
TEST_F(LanLink, AFailedRetryLeavesNoProgrammerConnected) {
  const quint16 port = fake.listenTcp();
  SERVICE& w = open();
  w.Text7->setText("127.0.0.1");
  w.Text8->setText(QString::number(port));
  fixtures::click(w.Command22);
  ASSERT_EQ(PORTA_PROGRAMMATORE, 100);
  fake.dropTcpClient();
  quint16 deadPort = 0;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    deadPort = probe.serverPort();
  }
  w.Text8->setText(QString::number(deadPort));
  fixtures::click(w.Command22);
  EXPECT_EQ(STATO_LAN, "NESSUNA CONNESSIONE");
  EXPECT_NE(MODO_LAN, "SI");
  EXPECT_EQ(PORTA_PROGRAMMATORE, 0);
}

TEST_F(LanLink, TheWatchdogReconnectsAndReports) {
  const quint16 port = fake.listenTcp();
  SERVICE& w = open();
  w.Text7->setText("127.0.0.1");
  w.Text8->setText(QString::number(port));
  fixtures::click(w.Command22);
  ASSERT_EQ(MODO_LAN, "SI");
  Timer& timer3 = *fixtures::mainWindow().Timer3;
  EXPECT_EQ(timer3.Interval(), 10000);
  w.Check7->setChecked(true);
  EXPECT_TRUE(timer3.Enabled());
  w.Check7->setChecked(false);
  EXPECT_FALSE(timer3.Enabled());
  // What the watchdog shows on the window, in order.
  QStringList shown;
  const auto windowHook = bus_hooks::SERVICE_Label32_BackColour;
  bus_hooks::Installed spy(bus_hooks::SERVICE_Label32_BackColour, [&](const QString& caption, uint32_t colour) {
    windowHook(caption, colour);
    shown << w.Label32->text() + " " + QString::number(colors::backColor(w.Label32));
  });
  w.Check7->setChecked(true);
  timer3.setInterval(300);
  fake.dropTcpClient();
  // The user unticks the box once the reconnection is reported. On a busy
  // machine more ticks may come first: each tick on the silent link closes
  // it, connects again and reports both.
  ASSERT_TRUE(fixtures::waitFor([&] { return shown.size() >= 2; }, 20000));
  w.Check7->setChecked(false);
  const int ticks = static_cast<int>(shown.size() / 2);
  QStringList reported;
  for (int i = 0; i < ticks; ++i) reported << "NESSUNA CONNESSIONE 255" << "CONNESSO 65280";
  EXPECT_EQ(shown, reported);
  EXPECT_EQ(w.Label32->text(), "CONNESSO");
  // One new connection per tick, as the programmer counts them when it takes
  // them.
  EXPECT_TRUE(fixtures::waitFor([&] { return fake.tcpConnections() >= 1 + ticks; }, 10000));
  EXPECT_EQ(fake.tcpConnections(), 1 + ticks);
}

TEST_F(LanLink, ReplicationOnALocalPort) {
  FakeProgrammer replica;
  const QString pty = replica.openPty();
  ASSERT_FALSE(pty.isEmpty());
  const int number = port_table::addPort(pty);
  const quint16 port = fake.listenTcp();
  INDIRIZZO_LAN = "127.0.0.1";
  PORTA_LAN = QString::number(port);
  fixtures::mainWindow().COLLEGA_WEB();
  ASSERT_EQ(MODO_LAN, "SI");
  SERVICE& w = open();
  // The box under the menu shows its whole caption (on two lines).
  ASSERT_TRUE(w.Check8->isVisible());
  EXPECT_EQ(w.Check8->text(), "Replica lan              sul bus locale");
  EXPECT_EQ(fit::missing(w.Check8), 0);

  // Refusals: the box is unticked, the flag and the port stay as they were.
  for (const QString& answer : {QStringLiteral("x"), QString(), QStringLiteral("999")}) {
    SCOPED_TRACE(answer.toStdString());
    dialogs::clearShown();
    dialogs::answerText(answer);
    w.Check8->setChecked(true);
    EXPECT_FALSE(w.Check8->isChecked());
    EXPECT_EQ(REPLICA_LAN_SU_BUS, 0);
    EXPECT_FALSE(fixtures::mainWindow().MSComm1->isOpen());
    ASSERT_EQ(dialogs::shown().size(), 2u);
    EXPECT_EQ(dialogs::shown()[0].prompt, "Quale porta comm    ?");
    EXPECT_EQ(dialogs::shown()[0].defaultText, "4");
    EXPECT_EQ(dialogs::shown()[0].left, 300);
    EXPECT_EQ(dialogs::shown()[1].kind, dialogs::Shown::Message);
  }

  dialogs::answerText(QString::number(number));
  w.Check8->setChecked(true);
  EXPECT_TRUE(w.Check8->isChecked());
  EXPECT_EQ(REPLICA_LAN_SU_BUS, -1);
  EXPECT_TRUE(fixtures::mainWindow().MSComm1->isOpen());
  fake.sendTcp("(1A2B2A05}");
  ASSERT_TRUE(replica.waitPtyBytes(10));
  EXPECT_EQ(replica.ptyReceived(), QByteArray("(1A2B2A05}"));

  w.Check8->setChecked(false);
  EXPECT_EQ(REPLICA_LAN_SU_BUS, 0);
  EXPECT_FALSE(fixtures::mainWindow().MSComm1->isOpen());
}
