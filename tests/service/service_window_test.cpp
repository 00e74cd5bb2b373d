// The service window itself: opening with and without a programmer, the
// hand-over of received frames to its decoders, closing, the panel switch
// and technician mode, and frames of any shape from the programmer.
#include <QRandomGenerator>
#include <QTest>
#include <stdexcept>

#include "buslink/bus_hooks.h"
#include "buslink/grafico.h"
#include "buslink/seriale.h"
#include "module_editor/output_commands.h"
#include "service/service_fixture.h"

using namespace VARIABILI;
using service_fixture::frame;

namespace {

// Adds nothing to the shared fixture and only gives these tests a suite name of their own.
class ServiceWindow : public service_fixture::Service {};

// Compared whole with the recorded prompt, so the doubled apostrophes, the space before the
// question mark and both CR LF pairs count.
const QString kQuestion = "Per eseguire test sull' impianto occorre essere ''ON-LINE''\r\n\r\nEffettuare la connessione ?";
const QString kTitle = "           Z e n t r a ";

}  // namespace

// Answering No must leave no trace: the form is unloaded, both of its bus hooks are empty and
// SERVICE_APERTO keeps its earlier value. The two rounds are needed for that last check: a refusal
// that wrote "NO" would pass the second round but fail the first, which starts from an empty
// string.
TEST_F(ServiceWindow, WithoutAProgrammerNoLeavesNothingOpenAndNothingDecoded) {
  for (const QString before : {QString(), QStringLiteral("NO")}) {
    SCOPED_TRACE(before.toStdString());
    SERVICE_APERTO = before;
    dialogs::clearShown();
    // The reply is set before Show() because the question is asked during that call.
    dialogs::answer(dialogs::vbNo);
    Forms::get<SERVICE>().Show();
    ASSERT_EQ(dialogs::shown().size(), 1u);
    EXPECT_EQ(dialogs::shown()[0].prompt, kQuestion);
    EXPECT_EQ(dialogs::shown()[0].title, kTitle);
    EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbYesNo + dialogs::vbQuestion);
    EXPECT_FALSE(Forms::isLoaded<SERVICE>());
    EXPECT_EQ(Forms::find("SERVICE"), nullptr);
    EXPECT_EQ(SERVICE_APERTO, before);
    EXPECT_FALSE(bus_hooks::SERVICE_STRINGAperSERVICE);
    EXPECT_FALSE(bus_hooks::SERVICE_SERVIS_DUE);
  }
  waits::serveEventsFor(50);  // the refused window is gone

  // A programmer connected afterwards through the connection window: its
  // frames reach no decoder.
  fake.setProbeEcho(true);
  // The pseudo-terminal is the one port offered, so a connection can only be to the fake
  // programmer.
  port_table::setComputerPorts({fake.openPty()});
  SERIALE& connection = Forms::get<SERIALE>();
  connection.VISUALIZZA();
  // A disabled button ignores clicks, so the test waits for Command4 before pressing it.
  ASSERT_TRUE(fixtures::waitFor([&] { return connection.Command4->isEnabled(); }, 10000));
  fixtures::click(connection.Command4);
  ASSERT_TRUE(fixtures::waitFor([] { return PORTA_PROGRAMMATORE != 0; }, 10000));
  fixtures::waitFor([] { return !Forms::isLoaded<SERIALE>(); });
  QStringList routed;
  // This listener proves that the frame arrived. Without it, an empty MITTENTE_MONITOR could just
  // mean that nothing had been received yet.
  bus_hooks::Installed dali(bus_hooks::DALI_RIC, [&] { routed << STRINGA_RICEVUTA; });
  DALI_IN_ATTESA = "SI";
  const QByteArray f = frame("812AF05FB");
  fake.sendPty(f);
  ASSERT_TRUE(fixtures::waitFor([&] { return !routed.isEmpty(); }));
  EXPECT_EQ(routed, QStringList{QString::fromLatin1(f)});
  EXPECT_EQ(MITTENTE_MONITOR, "");
  EXPECT_EQ(dialogs::shown().size(), 1u);
}

// The prompt is the same for both callers below, so the title and the button flags are what tell
// them apart: this one passes its own title and the question icon, the other leaves the default
// title and plain Yes/No.
TEST_F(ServiceWindow, TheModuleEditorsLiveTestAsksTheSameQuestion) {
  dialogs::answer(dialogs::vbNo);
  EXPECT_FALSE(output_test::programmerConnected());
  EXPECT_EQ(fixtures::messages(), QStringList{kQuestion + " | " + kTitle});
  EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbYesNo + dialogs::vbQuestion);
  // The other callers of the check ask as before: no title, no icon.
  dialogs::clearShown();
  EXPECT_FALSE(seriale::programmerReady(true));
  EXPECT_EQ(fixtures::messages(), QStringList{kQuestion + " | " + dialogs::defaultTitle()});
  EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbYesNo);
}

TEST_F(ServiceWindow, OpensOnTheMonitorAndClosingStopsTheHandOver) {
  SERVICE& w = open();
  EXPECT_TRUE(dialogs::shown().empty());
  EXPECT_EQ(SERVICE_APERTO, "SI");
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.Frame100->isVisible());
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Frame12, w.Frame8, w.Frame2, w.Frame6, w.Frame7,
                                                        w.VScroll1, w.Frame5, w.Frame1, w.Frame16, w.Frame10})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  EXPECT_EQ(w.Width(), SERVICE::kWidth);
  EXPECT_EQ(w.Height(), SERVICE::kHeight);
  EXPECT_EQ(w.Left(), FINESTRA_LEFT);
  EXPECT_EQ(w.Top(), FINESTRA_TOP);
  // The numbering is shifted: index 20 carries "1", while index 1 carries "2" and so on up to
  // index 19 with "20".
  EXPECT_EQ(w.Label10[20]->text(), "1");
  for (int s = 1; s <= 19; ++s) EXPECT_EQ(w.Label10[s]->text(), QString::number(s + 1));
  EXPECT_EQ(w.Frame3[0]->title(), MSG[493]);
  EXPECT_EQ(w.Frame3[4]->title(), MSG[497]);
  EXPECT_EQ(w.Command16->text(), "Reset");
  EXPECT_EQ(w.Timer5->Interval(), 300);
  EXPECT_TRUE(w.Timer5->Enabled());
  EXPECT_EQ(w.Timer6->Interval(), 1000);
  EXPECT_FALSE(w.Timer6->Enabled());

  // After the leading 8, the next four digits are the sender, here 12AF.
  receive(w, frame("812AF05FB"));
  EXPECT_EQ(MITTENTE_MONITOR, "12AF");

  fixtures::click(w.Image9);
  EXPECT_FALSE(Forms::isLoaded<SERVICE>());
  EXPECT_EQ(SERVICE_APERTO, "NO");
  EXPECT_FALSE(bus_hooks::SERVICE_STRINGAperSERVICE);
  // The frame received above left "12AF" here. It is cleared so that the check after the next
  // frame can show that the closed window decoded nothing.
  MITTENTE_MONITOR.clear();
  QStringList routed;
  bus_hooks::Installed dali(bus_hooks::DALI_RIC, [&] { routed << STRINGA_RICEVUTA; });
  DALI_IN_ATTESA = "SI";
  fake.sendPty(frame("83C0002FB"));
  ASSERT_TRUE(fixtures::waitFor([&] { return !routed.isEmpty(); }));
  EXPECT_EQ(MITTENTE_MONITOR, "");

  // The window's own close box does the same.
  SERVICE& again = open();
  EXPECT_EQ(SERVICE_APERTO, "SI");
  again.close();
  EXPECT_FALSE(Forms::isLoaded<SERVICE>());
  EXPECT_EQ(SERVICE_APERTO, "NO");
}

// Each button is checked against the full panel list, so a panel left over from the previous case
// fails as surely as a missing one. Frame16, Frame10 and Shape1 belong to no case and must stay
// hidden throughout. Command8 comes last, so the monitor has to return after being hidden.
TEST_F(ServiceWindow, EveryMenuButtonShowsItsPanelInAWindowBackAtItsPlace) {
  SERVICE& w = open();
  struct Case {
    QPushButton* button;
    std::vector<QWidget*> shown;
  };
  const std::vector<Case> cases = {
      {w.Command6, {w.Frame12}},
      {w.Command7, {w.Frame8}},
      {w.Command1, {w.Frame2}},
      {w.Command2, {w.Frame6, w.Frame7, w.VScroll1}},
      {w.Command3, {w.Frame5}},
      {w.Command5, {w.Frame1}},
      {w.Command8, {w.Frame100}},
  };
  const std::vector<QWidget*> panels = {w.Frame100, w.Frame12, w.Frame8, w.Frame2, w.Frame6, w.Frame7,
                                        w.VScroll1, w.Frame5, w.Frame1, w.Frame16, w.Frame10, w.Shape1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->text().toStdString());
    // Width, position and Timer6 are disturbed before each click; otherwise the checks below would
    // pass even if the button restored nothing.
    w.setWidth(15000);
    w.setLeft(0);
    w.Timer6->setEnabled(true);
    fixtures::click(c.button);
    EXPECT_EQ(w.Width(), SERVICE::kWidth);
    EXPECT_EQ(w.Left(), FINESTRA_LEFT);
    EXPECT_FALSE(w.Timer6->Enabled());
    for (QWidget* p : panels) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), p) != c.shown.end();
      EXPECT_EQ(p->isVisible(), expected) << p->objectName().toStdString();
    }
  }
  // Outside technician mode the graph, the LAN replication and the LAN
  // panel stay hidden.
  EXPECT_FALSE(w.Command4->isVisible());
  EXPECT_FALSE(w.Check8->isVisible());
  EXPECT_FALSE(w.Frame14->isVisible());
  EXPECT_FALSE(w.Command9->isVisible());

  // A frame while the history panel is shown still fills the monitor.
  fixtures::click(w.Command6);
  receive(w, frame("812AF05FB"));
  EXPECT_EQ(w.Label1[0]->text(), "12AF");
  EXPECT_EQ(w.Label9[0]->text(), "8  12AF  05  FB");
}

// MODO_SERVICE is set before the window opens. The widgets checked first are the ones the previous
// test finds hidden without it, while Command9 stays hidden in both modes.
TEST_F(ServiceWindow, TechnicianModeShowsTheGraphButtonWhichOpensTheGraph) {
  MODO_SERVICE = "SI";
  SERVICE& w = open();
  EXPECT_TRUE(w.Command4->isVisible());
  EXPECT_TRUE(w.Check8->isVisible());
  EXPECT_TRUE(w.Frame14->isVisible());
  EXPECT_FALSE(w.Command9->isVisible());
  fixtures::click(w.Command4);
  ASSERT_TRUE(Forms::isLoaded<GRAFICO>());
  EXPECT_TRUE(Forms::get<GRAFICO>().isVisible());
  EXPECT_FALSE(w.Frame100->isVisible());
  EXPECT_EQ(w.Width(), SERVICE::kWidth);
  Forms::get<GRAFICO>().Unload();
}

// The decoders run one after another on each frame, the monitor before the memory panel and the
// later listeners. An exception in the monitor must skip the rest for that frame, show no dialog
// and leave reception working.
TEST_F(ServiceWindow, AnErrorInTheMonitorEndsTheHandOverOfThatFrameOnly) {
  SERVICE& w = open();
  QStringList later;  // what the listeners after the service window see
  bus_hooks::Installed dali(bus_hooks::DALI_RIC, [&] { later << STRINGA_RICEVUTA; });
  DALI_IN_ATTESA = "SI";
  w.Text2->setText("05");
  service_test::monitorFault = [] { throw std::runtime_error("monitor"); };
  const QByteArray answer = frame("82B2AFE3C");
  fake.sendPty(answer);
  // The wait watches the received string itself, because no decoder is expected to leave a result
  // to wait for. The extra 50 ms gives a hand-over that wrongly continued time to show up in the
  // checks below.
  ASSERT_TRUE(fixtures::waitFor([&] { return STRINGA_RICEVUTA == QString::fromLatin1(answer); }));
  waits::serveEventsFor(50);
  EXPECT_EQ(w.Text4->toPlainText(), "") << "the memory decoder saw the frame";
  EXPECT_EQ(w.Text3->text(), "");
  EXPECT_TRUE(later.isEmpty());
  EXPECT_TRUE(dialogs::shown().empty());

  // Reception goes on: the next frame reaches every decoder.
  service_test::monitorFault = nullptr;
  receive(w, answer);
  EXPECT_EQ(w.Text4->toPlainText(), "\n05    3C");
  EXPECT_EQ(w.Text3->text(), "3C");
  // The same frame was sent twice but is listed once, which confirms that the first hand-over
  // never got this far.
  EXPECT_EQ(later, QStringList{QString::fromLatin1(answer)});
  receive(w, frame("812AF05FB"));
  EXPECT_EQ(w.Label1[0]->text(), "12AF");
}

TEST_F(ServiceWindow, RandomBytesFromTheProgrammerFailNothing) {
  SERVICE& w = open();
  REGISTRA_STORICO = "SI";
  // Every decoder listening: the analysis of 12AF, the energy panel shown
  // (its poll stopped), a Modbus request pending.
  w.Text33->setText("12AF");
  w.Text13[0]->setText("12AF");
  fixtures::click(w.Command5);
  fixtures::click(w.Command27);
  fixtures::click(w.Command25);
  w.Timer6->setEnabled(false);
  // The fixed seed gives the same byte sequence on each run, so a failure can be repeated.
  QRandomGenerator random(20240611);
  // Hex digits and frame delimiters are mixed with stray characters so that some of the noise
  // resembles real frames. A zero byte cannot be added in this literal, since the conversion to
  // QByteArray would stop there.
  const QByteArray alphabet = "0123456789ABCDEF()[]$%&}OKabc \r\n\x01\xff";
  for (int chunk = 0; chunk < 60; ++chunk) {
    QByteArray bytes;
    // Chunks are 1 to 40 bytes long, so a frame may be cut between two sends.
    const int n = 1 + random.bounded(40);
    for (int i = 0; i < n; ++i) bytes += alphabet[random.bounded(alphabet.size())];
    PASSO_ANALISI = static_cast<int16_t>(chunk % 11);  // every step, and one beyond
    // This gives steps 0 to 9. The cycles of 11 and 10 drift apart, so the pairs of steps vary:
    // chunk 10 pairs 10 with 0, and chunk 11 pairs 0 with 1.
    w.PASSO_ENERGIA = static_cast<int16_t>(chunk % 10);
    fake.sendPty(bytes);
    waits::serveEventsFor(5);
  }
  // 400 ms is longer than Timer5's 300 ms interval, so that timer has time to fire.
  waits::serveEventsFor(400);  // a refresh of the history windows too
  EXPECT_TRUE(dialogs::shown().empty());
  ASSERT_TRUE(Forms::isLoaded<SERVICE>());

  // A good frame after the noise is decoded by the monitor and the memory panel.
  w.Text2->setText("07");
  const QByteArray noiseEnd = ")]$";  // ends whatever frame the noise left open
  fake.sendPty(noiseEnd);
  receive(w, frame("812AF05FB"));
  EXPECT_EQ(w.Label1[0]->text(), "12AF");
  EXPECT_EQ(w.Label9[0]->text(), "8  12AF  05  FB");
  receive(w, frame("82B2AFEA5"));
  // Only the end is compared, because the noise may already have added lines. The label shows the
  // same byte in decimal: A5 is 10 * 16 + 5 = 165.
  EXPECT_TRUE(w.Text4->toPlainText().endsWith("\n07    A5"));
  EXPECT_EQ(w.Label18->text(), "165");
  // ... and by the analysis, the indicator cells, the energy meters and
  // the Modbus tester.
  receive(w, frame("812AFFF75"));
  EXPECT_EQ(w.Label41[0]->text(), "TZ 75");
  // This value comes from the earlier frame 812AF05FB, not from the one just sent: 05 selects cell
  // 5, and FB is 15 * 16 + 11 = 251. The energy label for the same input has index 4, one lower.
  EXPECT_EQ(w.spia(1).cell[5].caption, "251");
  EXPECT_EQ(w.Label3[4]->text(), "251");
  // The last chunk left this step at 59 % 10 = 9, so it is set again before the answer meant for
  // step 1.
  w.PASSO_ENERGIA = 1;
  receive(w, frame("812AFFE29"));
  EXPECT_EQ(w.Label29[0]->text(), "1");
  // The request is made afresh, because the noise may have used up the one left pending before the
  // loop.
  fixtures::click(w.Command5);
  fixtures::click(w.Command27);
  // After the leading 9 come address 01, function 03 and byte count 02, then the register value
  // 02A7, which is 2 * 256 + 167 = 679.
  receive(w, frame("901030202A7"));
  EXPECT_EQ(w.Label40[3]->text(), "679");
}
