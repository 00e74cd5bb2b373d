// Sending and receiving end to end against the fake programmer: the serial
// path over a pseudo-terminal, the LAN link over TCP on 127.0.0.1.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <optional>

#include "buslink/bus_hooks.h"
#include "buslink/funzioni_calcolo.h"
#include "buslink/port_table.h"
#include "buslink/transport.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/print_qt.h"
#include "fixtures/ui.h"
#include "fixtures/wait_ends.h"
#include "kit/waits.h"
#include "projectdb/database.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using bus_hooks::Installed;

namespace {

using fixtures::waitFor;

const QByteArray kLeaveProgramming("00(366000000AA]\0", 16);

class BusLink : public ::testing::Test {
 protected:
  MDIForm1& main = Forms::get<MDIForm1>();
  FakeProgrammer fake;

  void openSerial() {
    const QString pty = fake.openPty();
    ASSERT_FALSE(pty.isEmpty());
    ASSERT_TRUE(port_table::open(*main.MSComm1, port_table::addPort(pty)));
  }
  void connectLan() { fixtures::connectLanProgrammer(fake); }
  // Records every hand-over to a listener with the character that
  // completed it (the newest character, which index 100 still holds after
  // the frame has been erased from the scanned part).
  QStringList routed;
  std::optional<Installed<bus_hooks::Listener>> routing;
  void recordRouting() {
    DALI_IN_ATTESA = "SI";
    routing.emplace(bus_hooks::DALI_RIC, [this] { routed << STRINGA_RICEVUTA + "@" + QChar(FINESTRA_RICEZIONE[100]); });
  }
};

}  // namespace

TEST_F(BusLink, SerialSendCompletesTheFrame) {
  openSerial();
  MODO_LAN = "N0";
  STRINGA_DA_INVIARE = "(6000000AA]";
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
  ASSERT_TRUE(fake.waitPtyBytes(16));
  waits::serveEventsFor(50);
  EXPECT_EQ(fake.ptyReceived(), kLeaveProgramming);
  // The fake acknowledges; the answer comes back through the serial port.
  EXPECT_TRUE(waitFor([] { return CONFERMA_PROGRAMMATORE == "OK"; }));
}

TEST_F(BusLink, LanSendCompletesTheFrameAndConnectReportsSuccess) {
  QStringList label32;
  Installed label32Hook(bus_hooks::SERIALE_Label32_ForeColour, [&](const QString& c, uint32_t colour) {
    label32 << c + "/" + QString::number(colour, 16);
  });
  connectLan();
  EXPECT_EQ(PORTA_PROGRAMMATORE, 100);
  EXPECT_EQ(STATO_LAN, "CONNESSO");
  EXPECT_EQ(label32, QStringList{"connesso/8000"});

  STRINGA_DA_INVIARE = "(6000000AA]";
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
  ASSERT_TRUE(fake.waitTcpBytes(16));
  EXPECT_EQ(fake.tcpReceived(), kLeaveProgramming);
  EXPECT_TRUE(waitFor([] { return CONFERMA_PROGRAMMATORE == "OK"; }));

  // The enter-programming text leaves STRINGA_DA_INVIARE alone.
  const QString before = STRINGA_DA_INVIARE;
  main.trasmissione_rete_zitto();
  ASSERT_TRUE(fake.waitTcpBytes(16 + 17));
  EXPECT_EQ(fake.tcpReceived().mid(16), QByteArray("00(1E600000055]\0_", 17));
  EXPECT_EQ(STRINGA_DA_INVIARE, before);

  // Connecting again while connected succeeds at once on the same link.
  fixtures::WaitEnds ends;
  main.COLLEGA_WEB();
  // At once: the wait for the connection found it there, nothing ran out.
  EXPECT_EQ(ends.count(waits::End::RanOut), 0);
  EXPECT_EQ(ends.count(waits::End::Met), 1);
  EXPECT_EQ(fake.tcpConnections(), 1);
}

TEST_F(BusLink, AcknowledgmentSplitOverTwoChunks) {
  for (bool lan : {false, true}) {
    SCOPED_TRACE(lan ? "LAN" : "serial");
    if (lan) connectLan(); else openSerial();
    for (const char* programming : {"", "IN CORSO"}) {
      PROGRAMMAZIONE_IN_CORSO = programming;
      CONFERMA_PROGRAMMATORE = "NO";
      lan ? fake.sendTcp("O") : fake.sendPty("O");
      waits::serveEventsFor(100);
      EXPECT_EQ(CONFERMA_PROGRAMMATORE, "NO");
      lan ? fake.sendTcp("K") : fake.sendPty("K");
      EXPECT_TRUE(waitFor([] { return CONFERMA_PROGRAMMATORE == "OK"; })) << programming;
    }
  }
}

TEST_F(BusLink, TwoFramesInOneChunkAreRoutedOneByOne) {
  for (bool lan : {false, true}) {
    SCOPED_TRACE(lan ? "LAN" : "serial");
    if (lan) connectLan(); else openSerial();
    recordRouting();
    routed.clear();
    PROGRAMMAZIONE_IN_CORSO = "";
    const QByteArray chunk = "(1E600000055](366000000AA]";
    lan ? fake.sendTcp(chunk) : fake.sendPty(chunk);
    EXPECT_TRUE(waitFor([&] { return routed.size() == 2; }));
    EXPECT_EQ(routed, (QStringList{"(1E600000055]@]", "(366000000AA]@]"}));

    // While programming runs nothing is handed over.
    PROGRAMMAZIONE_IN_CORSO = "IN CORSO";
    lan ? fake.sendTcp(chunk) : fake.sendPty(chunk);
    waits::serveEventsFor(200);
    EXPECT_EQ(routed.size(), 2);
    PROGRAMMAZIONE_IN_CORSO = "";
  }
}

TEST_F(BusLink, LanChunkReachesTheReceiverCharacterByCharacter) {
  connectLan();
  QStringList echoed;
  ECO_RICEZIONE = "SI";
  Installed echo(bus_hooks::Form3_Label33_Append, [&](const QString& c) { echoed << c; });
  fake.sendTcp("(1E600000055]");
  ASSERT_TRUE(waitFor([&] { return echoed.size() == 13; }));
  EXPECT_EQ(echoed.join(""), "(1E600000055]");
  EXPECT_EQ(DATI_LAN_ARRIVATI, "SI");
}

TEST_F(BusLink, LanCharactersAreMirroredToTheSerialPort) {
  openSerial();
  connectLan();
  REPLICA_LAN_SU_BUS = -1;
  QStringList echoed;
  ECO_RICEZIONE = "SI";
  Installed echo(bus_hooks::Form3_Label33_Append, [&](const QString& c) { echoed << c; });
  fake.sendTcp("(1E600000055]");
  ASSERT_TRUE(fake.waitPtyBytes(13));
  EXPECT_EQ(fake.ptyReceived(), QByteArray("(1E600000055]"));
  // The copy goes out only; it does not come back into the receiver.
  waits::serveEventsFor(100);
  EXPECT_EQ(echoed.size(), 13);
}

TEST_F(BusLink, ListenerWaitingForTheAcknowledgmentInsideAChunk) {
  // A listener that sends a frame and waits for "OK" while the rest of the
  // chunk is still unread: the acknowledgment must arrive inside its wait,
  // and the remaining frame is routed after the first, in order.
  connectLan();
  QStringList log;
  bool acknowledged = false;
  DALI_IN_ATTESA = "SI";
  Installed dali(bus_hooks::DALI_RIC, [&] {
    log << STRINGA_RICEVUTA;
    if (log.size() > 1) return;
    STRINGA_DA_INVIARE = "(6000000AA]";
    FUNZIONI_COMUNI::SPEDISCI_STRINGA();
    acknowledged = waits::serveEventsUntil([] { return CONFERMA_PROGRAMMATORE == "OK"; }, 2000);
    log << "ack";
  });
  fake.sendTcp("(1E600000055](366000000AA]");
  ASSERT_TRUE(waitFor([&] { return log.size() == 3; }));
  EXPECT_TRUE(acknowledged);
  EXPECT_EQ(log, (QStringList{"(1E600000055]", "(366000000AA]", "ack"}));
}

TEST_F(BusLink, UnreachableHostReportsNoAnswerAndKeepsTheState) {
  // A port on 127.0.0.1 that nothing listens on.
  quint16 closedPort = 0;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    closedPort = probe.serverPort();
  }
  QStringList label32;
  Installed label32Hook(bus_hooks::SERIALE_Label32_ForeColour, [&](const QString& c, uint32_t colour) {
    label32 << c + "/" + QString::number(colour, 16);
  });
  PORTA_PROGRAMMATORE = 3;
  MODO_LAN = "N0";
  INDIRIZZO_LAN = "127.0.0.1";
  PORTA_LAN = QString::number(closedPort);
  fixtures::WaitEnds ends;
  QElapsedTimer clock;
  clock.start();
  main.COLLEGA_WEB();
  EXPECT_GE(clock.elapsed(), 4000);
  // The attempt's 4 s ran out, then the 1 s the notice stays; no other wait.
  EXPECT_EQ(ends.lengths(waits::End::RanOut), (std::vector<double>{4000, 1000}));
  EXPECT_EQ(label32, QStringList{"Non risponde/ff"});
  EXPECT_EQ(STATO_LAN, "NESSUNA CONNESSIONE");
  EXPECT_EQ(PORTA_PROGRAMMATORE, 3);
  EXPECT_EQ(MODO_LAN, "N0");

  // A port number outside the TCP range fails the same way.
  label32.clear();
  PORTA_LAN = "70000";
  main.COLLEGA_WEB();
  EXPECT_EQ(label32, QStringList{"Non risponde/ff"});
}

TEST_F(BusLink, ClosingKeepsLanModeAndSerialCharactersStayOut) {
  openSerial();
  connectLan();
  main.CHIUDI_WEB();
  EXPECT_EQ(PORTA_PROGRAMMATORE, 0);
  EXPECT_EQ(MODO_LAN, "SI");
  // Frames go to the closed link: nothing leaves.
  STRINGA_DA_INVIARE = "(6000000AA]";
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
  waits::serveEventsFor(100);
  EXPECT_TRUE(fake.tcpReceived().isEmpty());
  EXPECT_TRUE(fake.ptyReceived().isEmpty());
  // Serial characters do not reach the receiver while MODO_LAN is "SI"...
  CONFERMA_PROGRAMMATORE = "NO";
  fake.sendPty("OK");
  waits::serveEventsFor(200);
  EXPECT_EQ(CONFERMA_PROGRAMMATORE, "NO");
  // ...and do once a serial connection sets "N0".
  MODO_LAN = "N0";
  fake.sendPty("OK");
  EXPECT_TRUE(waitFor([] { return CONFERMA_PROGRAMMATORE == "OK"; }));
}

TEST_F(BusLink, WatchdogReopensASilentLink) {
  connectLan();
  QStringList label32;
  SERVICE_APERTO = "SI";
  Installed label32Hook(bus_hooks::SERVICE_Label32_BackColour, [&](const QString& c, uint32_t colour) {
    label32 << c + "/" + QString::number(colour, 16);
  });
  // Data in the last interval: the tick only clears the mark.
  fake.sendTcp("x");
  ASSERT_TRUE(waitFor([] { return DATI_LAN_ARRIVATI == "SI"; }));
  main.Timer3_Timer();
  EXPECT_EQ(DATI_LAN_ARRIVATI, "");
  EXPECT_EQ(fake.tcpConnections(), 1);
  EXPECT_TRUE(label32.isEmpty());

  // A silent interval: closed and opened again.
  main.Timer3_Timer();
  EXPECT_EQ(label32, (QStringList{"NESSUNA CONNESSIONE/ff", "CONNESSO/ff00"}));
  EXPECT_TRUE(waitFor([&] { return fake.tcpConnections() == 2 && fake.tcpClientConnected(); }));
  EXPECT_EQ(PORTA_PROGRAMMATORE, 100);
  STRINGA_DA_INVIARE = "(6000000AA]";
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
  EXPECT_TRUE(fake.waitTcpBytes(16));

  // Not in LAN mode: the tick does nothing.
  MODO_LAN = "N0";
  main.Timer3_Timer();
  EXPECT_EQ(fake.tcpConnections(), 2);
  EXPECT_FALSE(main.Timer3->isActive());
}

TEST_F(BusLink, ScanAnswerFromTheProgrammer) {
  // The fake answers a type query with the module's type answer; the scan
  // collector lists the module.
  openSerial();
  MODO_LAN = "N0";
  fake.setResponder([](const QByteArray& frame) {
    return frame.contains("A0105") ? QByteArray("(5A80105FF0B]") : QByteArray();
  });
  ASSERT_EQ(FUNZIONI_CALCOLO::VERIFICA_CHECKSUM("(5A80105FF0B]"), "");
  QStringList items;
  Installed scan(bus_hooks::Form3_List1_AddItem, [&](const QString& code) { items << code; });
  SCANSIONE_IN_CORSO = "SI";
  STRINGA_DA_INVIARE = "[A01050000]";
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
  EXPECT_TRUE(waitFor([&] { return !items.isEmpty(); }));
  EXPECT_EQ(items, QStringList{"01050B"});
  EXPECT_EQ(CONFERMA_PROGRAMMATORE, "OK");
}

TEST_F(BusLink, SerialDiversionsToTheProjectFileAndTheGraph) {
  openSerial();
  MODO_LAN = "N0";
  QString file;
  Installed fileHook(bus_hooks::Form3_FileRicevuto_Write, [&](const QString& bytes) { file += bytes; });
  RICEZIONE_FILE_SERIALE = "SI";
  CONFERMA_PROGRAMMATORE = "NO";
  const QByteArray raw("OK\0\xff(1E600000055]", 17);
  fake.sendPty(raw);
  ASSERT_TRUE(waitFor([&] { return file.size() == raw.size(); }));
  EXPECT_EQ(file.toLatin1(), raw);
  EXPECT_EQ(CONTATORE_RICEZIONE, 17);
  EXPECT_EQ(CONFERMA_PROGRAMMATORE, "NO");  // nothing reached the receiver

  RICEZIONE_FILE_SERIALE = "NO";
  MODO_GRAFICO = "SI";
  QList<int> plotted;
  Installed graph(bus_hooks::GRAFICO_GRAFICO_SERIALE, [&](int b) { plotted << b; });
  fake.sendPty(QByteArray("OK\xff", 3));
  ASSERT_TRUE(waitFor([&] { return plotted.size() == 3; }));
  EXPECT_EQ(plotted, (QList<int>{'O', 'K', 255}));
  EXPECT_EQ(CAMPIONI_GRAFICO[3], "255");
  EXPECT_EQ(CONFERMA_PROGRAMMATORE, "NO");
}

TEST_F(BusLink, AListenerThatFailsLosesItsFrameOnlyOnBothRoads) {
  // A listener that looks something up in the project while none is open
  // gets a database error. Reception must go on with the next characters,
  // from the LAN link and from the serial port alike.
  openSerial();
  connectLan();
  QStringList log;
  DALI_IN_ATTESA = "SI";
  Installed dali(bus_hooks::DALI_RIC, [&] {
    log << STRINGA_RICEVUTA;
    if (STRINGA_RICEVUTA == "(1E600000055]") {
      db::Recordset rs;
      rs.Open("Select * From nick", main.CN);
    }
  });
  fake.sendTcp("(1E600000055](366000000AA]");
  ASSERT_TRUE(waitFor([&] { return log.size() == 2; }));
  EXPECT_EQ(log, (QStringList{"(1E600000055]", "(366000000AA]"}));

  MODO_LAN = "N0";
  log.clear();
  fake.sendPty("(1E600000055](366000000AA]");
  ASSERT_TRUE(waitFor([&] { return log.size() == 2; }));
  EXPECT_EQ(log, (QStringList{"(1E600000055]", "(366000000AA]"}));
}

// A frame with text in it goes out on either road in the bytes of the
// Windows code page, its checksum counted over those bytes; a character the
// page lacks goes out as "?".
TEST_F(BusLink, TextGoesOutInTheBytesOfTheCodePageOnBothRoads) {
  const QString bare = QString::fromUtf8("(2ABCD05\xE2\x80\x99\xE2\x82\xAC\xC3\xA8\xE2\x86\x92)");
  // 1 + the codes after "(": "2ABCD05" 0x92 0x80 0xE8 "?" ")", modulo 256.
  const QByteArray sent("00(042ABCD05\x92\x80\xE8?)\0", 18);
  openSerial();
  MODO_LAN = "N0";
  STRINGA_DA_INVIARE = bare;
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
  ASSERT_TRUE(fake.waitPtyBytes(sent.size())) << fake.ptyReceived().toHex().toStdString();
  EXPECT_EQ(fake.ptyReceived(), sent) << fake.ptyReceived().toHex().toStdString();

  connectLan();
  STRINGA_DA_INVIARE = bare;
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
  ASSERT_TRUE(fake.waitTcpBytes(sent.size()));
  EXPECT_EQ(fake.tcpReceived(), sent) << fake.tcpReceived().toHex().toStdString();
}
