// The received-byte graph fed by the programmer's serial port (a
// pseudo-terminal): dots at the height of each byte, sweeps of 512, pause,
// the drawn line, and the serial reception back to normal once the graph
// is closed.
#include <gtest/gtest.h>

#include "buslink/grafico.h"
#include "buslink/port_table.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/ui.h"
#include "kit/controls.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::waitFor;

namespace {

class Graph : public ::testing::Test {
 protected:
  FakeProgrammer fake;
  GRAFICO* w = nullptr;

  void SetUp() override {
    MDIForm1& main = Forms::get<MDIForm1>();
    const QString pty = fake.openPty();
    ASSERT_FALSE(pty.isEmpty());
    ASSERT_TRUE(port_table::open(*main.MSComm1, port_table::addPort(pty)));
    MODO_LAN = "N0";
    w = &Forms::get<GRAFICO>();
    w->Show();
  }
  // Sends bytes from the programmer and waits until the graph has stored them.
  void send(const QByteArray& bytes) {
    const int before = CONTATORE_GRAFICO;
    fake.sendPty(bytes);
    const int expected = (before + bytes.size()) % 513;
    ASSERT_TRUE(waitFor([&] { return CONTATORE_GRAFICO == expected; })) << CONTATORE_GRAFICO;
  }
  double top(int dot) { return twips::top(w->Shape1[dot]); }
  double left(int dot) { return twips::left(w->Shape1[dot]); }
};

}  // namespace

TEST_F(Graph, BytesAreDotsAtTheirHeight) {
  EXPECT_EQ(MODO_GRAFICO, "SI");
  send(QByteArray("\x28\xFF\x00", 3));
  EXPECT_EQ(top(1), 6000 - 40 * 23);
  EXPECT_EQ(top(2), 135);  // 255 near the top
  EXPECT_EQ(top(3), 6000);  // 0 on the zero line
  EXPECT_EQ(left(3), 3 * 30 - 300);
  EXPECT_FALSE(w->Shape1[3]->isHidden());
  EXPECT_EQ(w->Label1->text(), "3");
  EXPECT_EQ(w->Label2->text(), "0");
  EXPECT_EQ(w->Label5->text(), "255");
  EXPECT_EQ(w->Label6->text(), "0");
  EXPECT_EQ(w->Label7->text(), "255");
  EXPECT_EQ(CAMPIONI_GRAFICO[2], "255");
}

TEST_F(Graph, FirstByteIsMaximumAndMinimum) {
  send(QByteArray(1, 40));
  EXPECT_EQ(w->Label5->text(), "40");
  EXPECT_EQ(w->Label6->text(), "40");
  EXPECT_EQ(w->Label7->text(), "0");
}

TEST_F(Graph, ByteAfterASweepClearsTheDotsAndRestartsTheExtremes) {
  send(QByteArray(256, char(200)) + QByteArray(256, char(10)));
  EXPECT_EQ(w->Label7->text(), "190");
  send(QByteArray(1, 100));  // the 513th byte
  EXPECT_EQ(w->Label5->text(), "100");
  EXPECT_EQ(w->Label6->text(), "100");
  EXPECT_EQ(w->Label7->text(), "0");
  EXPECT_FALSE(w->Shape1[0]->isHidden());
  EXPECT_EQ(top(0), 6000 - 100 * 23);
  EXPECT_EQ(left(0), -300);
  for (int i = 1; i <= 512; ++i) ASSERT_TRUE(w->Shape1[i]->isHidden()) << "dot " << i;
  // The samples start again too.
  EXPECT_EQ(CONTATORE_GRAFICO, 0);
  EXPECT_EQ(CAMPIONI_GRAFICO[0], "100");
  EXPECT_EQ(CAMPIONI_GRAFICO[1], "");
}

TEST_F(Graph, PausedGraphStillStoresSamples) {
  send(QByteArray(1, 50));
  fixtures::click(w->Command1);
  EXPECT_EQ(w->Command1->text(), "1");
  EXPECT_EQ(w->Label5->text(), "0");
  EXPECT_EQ(w->Label6->text(), "127");
  send(QByteArray(1, 90));
  EXPECT_EQ(w->Label1->text(), "2");
  EXPECT_EQ(w->Label2->text(), "50");
  EXPECT_EQ(CAMPIONI_GRAFICO[2], "90");
  EXPECT_TRUE(w->Shape1[2]->isHidden() || top(2) == 6000);  // not plotted
  fixtures::click(w->Command1);
  EXPECT_EQ(w->Command1->text(), "");
  send(QByteArray(1, 60));
  EXPECT_EQ(w->Label5->text(), "60");
  EXPECT_EQ(w->Label6->text(), "50");
}

TEST_F(Graph, DrawJoinsTheStoredSamplesFromTheMiddleLine) {
  send(QByteArray("\xFF\x00", 2));
  fixtures::click(w->Command3);
  const Line* l1 = w->Line5[1];
  EXPECT_EQ(std::vector<double>({l1->X1, l1->Y1, l1->X2, l1->Y2}), std::vector<double>({60, 3000, 120, 900}));
  EXPECT_EQ(w->Line5[2]->Y1, 900);
  EXPECT_EQ(w->Line5[2]->Y2, 6000);
  EXPECT_EQ(w->Line5[512]->Y2, 6000);  // a sample not stored counts as 0
  EXPECT_FALSE(w->Line5[512]->isHidden());
}

TEST_F(Graph, ClosingTheGraphGivesTheSerialPortBackToTheReceiver) {
  CONFERMA_PROGRAMMATORE = "NO";
  send("OK");
  EXPECT_EQ(CONFERMA_PROGRAMMATORE, "NO");  // graph mode: plotted, not recognised

  w->close();
  EXPECT_EQ(MODO_GRAFICO, "");
  fake.sendPty("OK");
  EXPECT_TRUE(waitFor([] { return CONFERMA_PROGRAMMATORE == "OK"; }));
  EXPECT_EQ(CONTATORE_GRAFICO, 2);  // nothing more went to the graph
}
