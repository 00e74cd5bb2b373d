// The learner window's test mode: the read-back receiver on port 8, the
// hand-over of each burst 1000 ms after its first byte, the read-back row
// and its correction, the stored codes shown one after the other, and what
// closing the window does to a burst or a display under way.
#include "fixtures/wait_ends.h"
#include "infrared/learner_fixture.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>

#include "kit/waits.h"

using namespace VARIABILI;
using namespace learner_fixture;
using fixtures::click;
using fixtures::waitFor;

namespace {

// Two stored codes as the read-back of the library gives them: the first
// with a byte listing, the second of three values only.
void dueCodiciMemorizzati(Form_sniffa& f) {
  QString first = "00500,04000,00560,";
  for (int b = 0; b < 8; ++b) first += QString(b == 0 ? "00950," : "00400,") + "00560,";
  f.TEMPI_MEMORIZZATI = {"2", first, "00500,04000,00560,"};
  NOMI_MEMORIZZATI = {"", "Canali   1", "Canali   2"};
}

}  // namespace

TEST_F(Learner, TestModeOpensTheReadBackPortAndHandsEachBurstOver) {
  Form_sniffa& f = open();
  readyToStart();
  click(f.Command4);
  EXPECT_TRUE(main().MSComm3->isOpen());
  EXPECT_EQ(main().portaMSComm3, kPortaLettura);
  for (QWidget* c : {static_cast<QWidget*>(f.HScroll2), static_cast<QWidget*>(f.HScroll3), static_cast<QWidget*>(f.Frame3),
                     static_cast<QWidget*>(f.Frame4), static_cast<QWidget*>(f.Command5)})
    EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
  for (QWidget* c : {static_cast<QWidget*>(f.MSFlexGrid1), static_cast<QWidget*>(f.Label5), static_cast<QWidget*>(f.Combo_TIPO)})
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  EXPECT_TRUE(dialogs::shown().empty());

  QElapsedTimer clock;
  clock.start();
  readBack(bytes({10, 255, 0}));
  EXPECT_GE(clock.elapsed(), 950);
  EXPECT_EQ(LETTURA_IR_COMPLETA, "0A,FF,00,");
  EXPECT_EQ(LETTURA_IR, "");
  EXPECT_FALSE(main().Timer2->isActive());
  EXPECT_TRUE(main().MSComm3->isOpen());

  // A burst whose bytes after the first two are 10, 5, 20, 0: an emission
  // and a pause.
  readBack(bytes({0, 0, 10, 5, 20, 0}));
  EXPECT_EQ(f.Shape11.UBound(), 13);
  Shape* e = f.Shape11[7];
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(twips::left(e), 100);
  EXPECT_EQ(twips::width(e), 50);
  EXPECT_EQ(twips::top(e), 100);
  EXPECT_EQ(twips::height(e), 500);
  Shape* p = f.Shape11[13];
  EXPECT_EQ(twips::left(p), 150);
  EXPECT_EQ(twips::width(p), 100);
  EXPECT_EQ(twips::top(p), 570);
  EXPECT_EQ(twips::height(p), 30);

  // The correction at -40: the same read-back again, then a byte 30 draws
  // 50 wide and moves the next bar back by 50.
  f.HScroll3->setValue(-40);
  EXPECT_EQ(f.CORREZIONE_LETTURA, -40);
  EXPECT_EQ(twips::width(f.Shape11[7]), 150);
  readBack(bytes({0, 0, 30, 5, 20}));
  EXPECT_EQ(twips::width(f.Shape11[7]), 50);
  EXPECT_EQ(twips::left(f.Shape11[13]), 50);
  EXPECT_EQ(twips::width(f.Shape11[13]), 100);
}

TEST_F(Learner, WhatComesWhileAReadBackIsShownIsDropped) {
  Form_sniffa& f = open();
  readyToStart();
  click(f.Command4);
  dueCodiciMemorizzati(f);
  click(f.Command5);
  ASSERT_EQ(colors::backColor(f.Command5), Form_sniffa::kRosso);

  // The stored codes are shown 500 ms each; the receiver sends meanwhile.
  QStringList shown;
  QTimer watch;
  watch.setInterval(20);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (Forms::isLoaded<Form_sniffa>() && !f.Label27->text().isEmpty() &&
        (shown.isEmpty() || shown.last() != f.Label27->text())) {
      shown << f.Label27->text();
      if (shown.size() == 1) {
        EXPECT_FALSE(main().MSComm3->isOpen());
        EXPECT_EQ(Form_sniffa::elenco(f.Text15), "______01\r\n");
        receiver.sendPty(bytes({1, 2, 3}));
      }
    }
  });
  watch.start();
  QElapsedTimer clock;
  clock.start();
  readBack(bytes({10, 255, 0}));
  EXPECT_GE(clock.elapsed(), 1950);
  EXPECT_EQ(shown, (QStringList{"Canali   1", "Canali   2"}));
  // The last stored code has three values: no byte line.
  EXPECT_EQ(Form_sniffa::elenco(f.Text15), "");
  EXPECT_EQ(f.Shape12.UBound(), 13);
  EXPECT_TRUE(main().MSComm3->isOpen());
  waits::serveEventsFor(1300);
  EXPECT_EQ(LETTURA_IR, "");
  EXPECT_EQ(LETTURA_IR_COMPLETA, "0A,FF,00,");

  // Show-all off: a read-back shows no stored code.
  watch.stop();
  click(f.Command5);
  EXPECT_EQ(colors::backColor(f.Command5), Form_sniffa::kFacciaPulsante);
  fixtures::WaitEnds ends;
  readBack(bytes({10, 255, 1}));
  EXPECT_EQ(ends.count(waits::End::RanOut), 0) << "a stored code was shown its time";
  EXPECT_EQ(f.Label27->text(), "");
  EXPECT_EQ(f.Shape12.UBound(), 0);
}

TEST_F(Learner, AReadBackDuringACaptureLeavesTheCaptureAlone) {
  Form_sniffa& f = open();
  readyToStart();
  click(f.Command4);
  ASSERT_TRUE(main().MSComm3->isOpen());
  click(f.Command1);
  // The receiver's zero bytes reach the read-back row 1000 ms later, in the
  // middle of an emission the learner continues every 300 ms.
  receiver.sendPty(bytes({0, 0, 0, 9, 0}));
  learner.sendPty(bytes({210, 7, 0, 255}));
  for (int k = 1; k <= 4; ++k) QTimer::singleShot(300 * k, [this] { learner.sendPty(bytes({0, 255})); });
  QTimer::singleShot(1500, [this] { learner.sendPty(bytes({0, 45, 5, 60})); });
  ASSERT_TRUE(waitFor([] { return LETTURA_IR_COMPLETA == "00,00,00,09,00,"; }, 5000));
  capture(QByteArray());
  EXPECT_EQ(ELENCO_IMPULSI[1], "E1320");
  EXPECT_EQ(ELENCO_IMPULSI[2], "B60");
  EXPECT_EQ(NUMERO_IMPULSI, 2);
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST_F(Learner, ClosingTheWindowEndsTheDisplayAndDropsABurst) {
  Form_sniffa& f = open();
  readyToStart();
  click(f.Command4);
  dueCodiciMemorizzati(f);
  click(f.Command5);
  // Closed while the first stored code is shown.
  QTimer watch;
  watch.setInterval(20);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (Forms::isLoaded<Form_sniffa>() && f.Label27->text() == "Canali   1") click(f.Label_ESCI);
  });
  watch.start();
  receiver.sendPty(bytes({10, 255, 0}));
  ASSERT_TRUE(waitFor([] { return !Forms::isLoaded<Form_sniffa>(); }, 5000));
  watch.stop();
  waits::serveEventsFor(800);
  EXPECT_FALSE(Forms::isLoaded<Form_sniffa>());
  EXPECT_FALSE(main().MSComm3->isOpen());
  EXPECT_FALSE(main().MSComm2->isOpen());

  // Closed 300 ms after a burst began: nothing comes of the burst.
  Form_sniffa& g = open();
  readyToStart();
  click(g.Command4);
  receiver.sendPty(bytes({10, 255, 0}));
  ASSERT_TRUE(waitFor([] { return !LETTURA_IR.isEmpty(); }));
  waits::serveEventsFor(300);
  click(g.Label_ESCI);
  waits::serveEventsFor(1000);
  EXPECT_FALSE(Forms::isLoaded<Form_sniffa>());
  EXPECT_FALSE(main().MSComm3->isOpen());
  EXPECT_FALSE(main().Timer2->isActive());
  EXPECT_EQ(LETTURA_IR, "");
}

TEST_F(Learner, ThePortsNeverLoadTheLearnerWindow) {
  ASSERT_TRUE(main().openInfraredPort(*main().MSComm3, kPortaLettura));
  ASSERT_TRUE(main().openInfraredPort(*main().MSComm2, kPortaLearner));
  EXPECT_EQ(main().MSComm3->readBufferSize(), 8192);
  EXPECT_EQ(main().MSComm2->baudRate(), 115200);
  ACQUISIZIONE_IN_CORSO = -1;
  receiver.sendPty(bytes({10, 255, 0}));
  learner.sendPty(tastoEsempio());
  waits::serveEventsFor(1500);
  EXPECT_FALSE(Forms::isLoaded<Form_sniffa>());
  EXPECT_EQ(LETTURA_IR, "");
  EXPECT_EQ(NUMERO_IMPULSI, 0);
  EXPECT_FALSE(main().Timer2->isActive());
}

TEST_F(Learner, TestWithoutPortEightSaysSoAndShowsThePanels) {
  port_table::setComputerPorts({"/nonexistent/ttyIR1"});
  Form_sniffa& f = w();
  f.Show();
  readyToStart();
  click(f.Command4);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].title, MSG[263]);
  EXPECT_TRUE(dialogs::shown()[0].prompt.contains("Com 8"));
  EXPECT_FALSE(main().MSComm3->isOpen());
  EXPECT_TRUE(f.Frame4->isVisible());
  EXPECT_TRUE(f.Command5->isVisible());
}

TEST_F(Learner, ScrollBarsMoveTheirStrips) {
  Form_sniffa& f = open();
  readyToStart();
  // HScroll2 moves Frame3 only while it is shown.
  f.HScroll2->setValue(100);
  EXPECT_EQ(twips::left(f.Frame3), 0);
  click(f.Command4);
  f.HScroll2->setValue(200);
  EXPECT_EQ(twips::left(f.Frame3), -600);
  // HScroll1 follows its dragged thumb only.
  f.HScroll1->setValue(50);
  EXPECT_EQ(twips::left(f.Frame2), 0);
  f.HScroll1->setSliderDown(true);
  f.HScroll1->setSliderPosition(70);
  f.HScroll1->setSliderDown(false);
  EXPECT_EQ(twips::left(f.Frame2), -210);
}
