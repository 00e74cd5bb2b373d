// The climate window on the bus: the monitor switch, the reports and answers
// that reach it from a programmer on a pseudo-terminal, and the exact test
// frames it sends over the serial port and the LAN link.
#include <gtest/gtest.h>

#include <QTimer>

#include "buslink/bus_hooks.h"
#include "buslink/port_table.h"
#include "buslink/seriale.h"
#include "fixtures/fake_programmer.h"
#include "kit/waits.h"
#include "shell/help.h"
#include "z_clima_fixture.h"

using namespace VARIABILI;
using namespace clima_fixture;

namespace {

class ClimaBus : public ::testing::Test {
 protected:
  FakeProgrammer fake;
  Z_CLIMA* w = nullptr;

  void SetUp() override {
    progetto();
    w = &apri();
  }
  void TearDown() override {
    if (main().MSComm1->isOpen()) main().MSComm1->close();
  }
  // A port that does not open ends the case (ASSERT_NO_FATAL_FAILURE at
  // each call), with the port's own reason: the steps after it would wait
  // for frames that never come.
  void apriSeriale() {
    const QString pty = fake.openPty();
    ASSERT_FALSE(pty.isEmpty());
    ASSERT_TRUE(port_table::open(*main().MSComm1, port_table::addPort(pty))) << main().MSComm1->errorString().toStdString();
    MODO_LAN = "N0";
    PORTA_PROGRAMMATORE = 1;
  }
  // A frame from the installation, through the reception of the bus link:
  // served until the reception has handed it to the window.
  void ricevi(const QByteArray& frame) {
    bool consegnato = false;
    const bus_hooks::Listener finestra = bus_hooks::Z_CLIMA_CONTROLLI;
    bus_hooks::Installed spia(bus_hooks::Z_CLIMA_CONTROLLI, [&] {
      if (STRINGA_RICEVUTA == QString::fromLatin1(frame)) consegnato = true;
      finestra();
    });
    fake.sendPty(frame);
    EXPECT_TRUE(fixtures::waitFor([&] { return consegnato; }, 5000)) << frame.toStdString();
  }
  // The connection window, closed unconnected as soon as it shows.
  static void chiudiSeriale() {
    QTimer::singleShot(0, [] {
      fixtures::waitFor([] { return Forms::isLoaded<SERIALE>() && Forms::get<SERIALE>().isVisible(); }, 10000);
      if (Forms::isLoaded<SERIALE>()) Forms::get<SERIALE>().Unload(Form::vbFormControlMenu);
    });
  }
  void monitorAcceso() {
    fixtures::click(w->LabelMon);
    ASSERT_EQ(w->MONITOR_ATTIVO, "SI");
  }
  QString notizia() const {
    return Forms::isLoaded<HELP>() && Forms::get<HELP>().isVisible() ? HELP_MESSAGGIO : QString();
  }
};

const QString kAttesa = "Il monitor non ha ancora ricevuto" + QString(22, ' ') + "il valore di riferimento";

}  // namespace

TEST_F(ClimaBus, TheMonitorOfAnUnsavedFunctionIsRefusedWithANotice) {
  scegli(*w, "Pompa");
  fixtures::click(w->LabelMon);
  EXPECT_EQ(notizia(), "Prima salvare la configurazione !");
  EXPECT_EQ(HELP_LEFT, w->Left() + 3800);
  EXPECT_EQ(HELP_TOP, w->Top() + 2600);
  EXPECT_EQ(Forms::get<HELP>().Timer1->Interval(), 800);
  EXPECT_EQ(twips::fontSize(Forms::get<HELP>().Label1), 15);
  EXPECT_TRUE(w->MONITOR_ATTIVO.isEmpty());
  EXPECT_TRUE(w->Frame2->isHidden());
  EXPECT_FALSE(Forms::isLoaded<SERIALE>());
}

TEST_F(ClimaBus, TheMonitorGoesOnWithoutAProgrammerAndOffAgain) {
  scegli(*w, "Zona");
  chiudiSeriale();
  fixtures::click(w->LabelMon);
  EXPECT_FALSE(Forms::isLoaded<SERIALE>());
  EXPECT_EQ(w->LabelMon->text(), " Disattiva Monitor PID ");
  EXPECT_TRUE(visibile(w->Frame2));
  for (int k : {1, 3, 4, 5}) EXPECT_TRUE(visibile(w->Text9[k])) << k;
  EXPECT_FALSE(visibile(w->Text9[2]));  // the dimmer row
  EXPECT_FALSE(visibile(w->Text9[6]));

  chiudiSeriale();
  fixtures::click(w->LabelMon);
  EXPECT_EQ(w->LabelMon->text(), " Attiva il monitor PID");
  EXPECT_TRUE(w->Frame2->isHidden());
  EXPECT_TRUE(w->MONITOR_ATTIVO.isEmpty());
  // A new choice always leaves the monitor off.
  ASSERT_NO_FATAL_FAILURE(apriSeriale());
  monitorAcceso();
  scegli(*w, "Zona");
  EXPECT_TRUE(w->MONITOR_ATTIVO.isEmpty());
  EXPECT_EQ(w->LabelMon->text(), " Attiva il monitor PID");
}

TEST_F(ClimaBus, ReportsOfTheSetPointAndOfTheMeasuredValue) {
  ASSERT_NO_FATAL_FAILURE(apriSeriale());
  scegli(*w, "Zona");
  // Monitor off: the set-point moves, the measured value does not.
  ricevi("(00802A20281)");
  EXPECT_EQ(w->Label11->text(), QString::fromUtf8("20  C°amb"));
  EXPECT_EQ(twips::left(w->Shape5), 3510);
  EXPECT_EQ(twips::width(w->Shape5), 6300);
  const QString prima = w->Label12->text();
  ricevi("(00801460382)");
  EXPECT_EQ(w->Label12->text(), prima);
  EXPECT_EQ(w->GREZZO_MISURA, 0);
  w->Label23_MouseMove(6530);
  EXPECT_EQ(w->Label24->text(), QString::fromUtf8("20 C°"));
  EXPECT_EQ(w->Line6->X1, 6630);

  monitorAcceso();
  ricevi("(00801460382)");
  EXPECT_EQ(w->Label12->text(), QString::fromUtf8("20.25  C°amb"));
  EXPECT_EQ(w->Line4->X1, 6630 + 26);
  // Other modules and short frames change nothing.
  ricevi("(00801470390)");
  ricevi("(008014603)");
  EXPECT_EQ(w->Label12->text(), QString::fromUtf8("20.25  C°amb"));
  EXPECT_EQ(notizia(), "");

  pick(w->Combo7, "% Hum Rel");
  ricevi("(00801460364)");
  EXPECT_EQ(w->Label12->text(), "35.242  % Hum Rel");
  ricevi("(00802A20205)");
  pick(w->Combo7, QString::fromUtf8("C°amb"));
  EXPECT_EQ(w->Label11->text(), "Non pervenuto");
}

TEST_F(ClimaBus, WithoutASetPointEveryFrameBringsTheNoticeAndNoMeasuredValue) {
  ASSERT_NO_FATAL_FAILURE(apriSeriale());
  scegli(*w, "Zona");
  monitorAcceso();
  ricevi("(00801460382)");
  EXPECT_EQ(notizia(), kAttesa);
  EXPECT_EQ(w->GREZZO_MISURA, 0);
  // A set-point of raw 49 reads 0 in "C°amb": still none.
  ricevi("(00802A20231)");
  EXPECT_EQ(w->Label11->text(), QString::fromUtf8("0  C°amb"));
  Forms::get<HELP>().Unload();
  ricevi("(00801460382)");
  EXPECT_EQ(notizia(), kAttesa);
  EXPECT_EQ(w->GREZZO_MISURA, 0);
  Forms::get<HELP>().Unload();
  ricevi("(00809990000)");
  EXPECT_EQ(notizia(), kAttesa);
  // The notice closes by itself.
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<HELP>() || !Forms::get<HELP>().isVisible(); }, 3000));
}

TEST_F(ClimaBus, OutputStatesFromTheShortMessagesOfTheOutputModules) {
  ASSERT_NO_FATAL_FAILURE(apriSeriale());
  scegli(*w, "Zona");
  monitorAcceso();
  ricevi("(00802A20281)");
  const QString dimmer = w->Text9[2]->text(), quinta = w->Text9[5]->text();
  ricevi("(000B2005$");
  EXPECT_EQ(w->Text9[1]->text(), "ON");
  EXPECT_EQ(colors::backColor(w->Text9[1]), 0x80FFu);
  EXPECT_EQ(w->Text9[3]->text(), "ON");
  EXPECT_EQ(w->Text9[4]->text(), "OFF");
  EXPECT_EQ(colors::backColor(w->Text9[4]), 0xFF00u);
  EXPECT_EQ(w->Text9[2]->text(), dimmer);
  EXPECT_EQ(w->Text9[5]->text(), quinta);
}

TEST_F(ClimaBus, ReportsAndMemoryAnswersOfThePidModule) {
  ASSERT_NO_FATAL_FAILURE(apriSeriale());
  scegli(*w, "Caldaia");
  monitorAcceso();
  ricevi("(00802A20281)");
  ricevi("(00800B6A0C0)");
  EXPECT_EQ(w->Label2->text(), "192 (7.6 V)");
  EXPECT_EQ(w->Line5->Y1, 1812);
  EXPECT_EQ(twips::top(w->Label2), 1692);

  // An answer without a request changes nothing.
  ricevi("(00800B6FE80)");
  EXPECT_EQ(w->Text16[0]->text(), "");
  fixtures::click(w->Command2[0]);
  EXPECT_EQ(w->Text16[0]->text(), "Disattivo");
  ricevi("(00800B6FE80)");
  EXPECT_EQ(w->Text16[0]->text(), "ATTIVO 24");
  ricevi("(00800B6FEC0)");
  EXPECT_EQ(w->Text16[0]->text(), "ATTIVO 24");  // accepted once
  fixtures::click(w->Command2[0]);
  ricevi("(00800B6FEC0)");
  EXPECT_EQ(w->Text16[0]->text(), "ATTIVO 23");

  fixtures::click(w->Command2[1]);
  ricevi("(00800B6FE85)");
  EXPECT_EQ(w->RIFERIMENTO_LETTO, 0x85);
  EXPECT_EQ(w->Text16[1]->text(), QString::fromUtf8("21  C°amb"));
  EXPECT_EQ(w->VALORI_TEST[0], 0x85);

  scegli(*w, "Zona");
  monitorAcceso();
  ricevi("(00802A20281)");
  for (auto [valore, stato] : {std::pair{"08", "ATTIVO"}, std::pair{"F7", "PID OFF"}}) {
    fixtures::click(w->Command2[0]);
    ricevi(QByteArray("(00800B6FE") + valore + ")");
    EXPECT_EQ(w->Text16[0]->text(), stato);
  }
}

TEST_F(ClimaBus, TheTestFramesOnTheSerialPort) {
  ASSERT_NO_FATAL_FAILURE(apriSeriale());
  scegli(*w, "Serra");
  monitorAcceso();
  fixtures::click(w->Command2[0]);
  EXPECT_EQ(w->Text16[0]->text(), "Disattivo");
  fixtures::click(w->Command2[1]);
  fixtures::click(w->Command6[1]);
  const QByteArray attesi = QByteArray("00(48400B6F800]") + '\0' + QByteArray("00(44400B6C700]") + '\0' +
                            QByteArray("00(2D801460381]") + '\0';
  ASSERT_TRUE(fake.waitPtyBytes(attesi.size()));
  waits::serveEventsFor(50);
  EXPECT_EQ(fake.ptyReceived(), attesi);
  // On the serial port the label waits for the report.
  EXPECT_NE(w->Label12->text(), QString::fromUtf8("20  C°amb"));
}

TEST_F(ClimaBus, TheSameBytesReachTheLanPeerAndTheValueShowsAtOnce) {
  fixtures::connectLanProgrammer(fake);
  MODO_LAN = "SI";
  scegli(*w, "Serra");
  monitorAcceso();
  fixtures::click(w->Command6[1]);
  const QByteArray atteso = QByteArray("00(2D801460381]") + '\0';
  ASSERT_TRUE(fake.waitTcpBytes(atteso.size()));
  EXPECT_EQ(fake.tcpReceived(), atteso);
  EXPECT_EQ(w->Label12->text(), QString::fromUtf8("20  C°amb"));
}

TEST_F(ClimaBus, NothingIsSentWithoutAProgrammer) {
  fake.listenTcp();
  const QString pty = fake.openPty();
  ASSERT_FALSE(pty.isEmpty());
  scegli(*w, "Serra");
  chiudiSeriale();
  fixtures::click(w->LabelMon);
  for (QPushButton* b : {w->Command2[0], w->Command2[1], w->Command6[0], w->Command6[1]}) {
    chiudiSeriale();
    fixtures::click(b);
  }
  waits::serveEventsFor(200);
  EXPECT_TRUE(fake.ptyReceived().isEmpty());
  EXPECT_TRUE(fake.tcpReceived().isEmpty());
  EXPECT_EQ(w->RICHIESTA_EEPROM, 0);
}

TEST_F(ClimaBus, AFunctionWithOneLinkSendsNoSetPointTestValue) {
  ASSERT_NO_FATAL_FAILURE(apriSeriale());
  dialogs::answer(dialogs::vbNo);
  scegli(*w, "Prova");
  monitorAcceso();  // row 1 holds a link ID
  fixtures::click(w->Command6[0]);
  waits::serveEventsFor(200);
  EXPECT_TRUE(fake.ptyReceived().isEmpty());
}

// While the settings of an output are open beside its row, the test panel
// and the event boxes of every output stay within reach: at the middle of
// each the mouse meets that control, and a click there works.
TEST_F(ClimaBus, TheSettingsOfAnOutputLeaveTheTestPanelAndTheEventValuesUsable) {
  ASSERT_NO_FATAL_FAILURE(apriSeriale());
  scegli(*w, "Zona");
  monitorAcceso();
  for (int k = 1; k <= 5; ++k)
    if (!w->Check1[k]->isChecked()) fixtures::click(w->Check1[k]);
  const auto reached = [this](QWidget* c) {
    QWidget* hit = w->childAt(w->mapFromGlobal(c->mapToGlobal(c->rect().center())));
    return hit == c || c->isAncestorOf(hit);
  };
  for (int r : {1, 3, 4, 5}) {  // row 2, the dimmer, has no settings
    SCOPED_TRACE(r);
    QTest::mousePress(w->Label13[r], Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(visibile(w->Frame3));
    std::vector<QWidget*> controls = {w->Command2[0], w->Command2[1], w->Command6[0], w->Command6[1],
                                      w->Command4[0], w->Command5[0], w->Text6[0],    w->Text16[0]};
    for (int k = 1; k <= 5; ++k)
      for (QWidget* c : std::initializer_list<QWidget*>{w->LabelUSCITA[k], w->Check1[k]}) controls.push_back(c);
    for (QWidget* c : controls) {
      EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
      EXPECT_TRUE(reached(c)) << c->objectName().toStdString();
    }
  }
  // An event box of a row above the open settings takes its click; so does
  // the test panel.
  ASSERT_TRUE(w->Check1[1]->isChecked());
  fixtures::click(w->Check1[1]);
  EXPECT_FALSE(w->Check1[1]->isChecked());
  fixtures::click(w->Command6[1]);
  ASSERT_TRUE(fake.waitPtyBytes(1));
}
