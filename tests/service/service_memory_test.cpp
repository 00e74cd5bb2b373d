// Module memory: the exact read and write frames the programmer receives,
// the display of memory-cell answers, the dump of 256 cells, and the
// refusal of fields that would put a wrong frame on the bus.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "service/service_fixture.h"

using namespace VARIABILI;
using service_fixture::frame;

namespace {

const QString kRead = "LEGGI  TUTTA EEPROM";
const QString kStop = "INTERROMPI   LETTURA EEPROM";
const QString kBadAddress = "Il codice della centralina deve essere di quattro cifre esadecimali.";
const QString kBadCell = "La cella deve essere di una o due cifre esadecimali.";
const QString kBadValue = "Il valore deve essere di una o due cifre esadecimali.";

class ServiceMemory : public service_fixture::Service {
 protected:
  SERVICE& openMemory() {
    SERVICE& w = open();
    fixtures::click(w.Command7);
    return w;
  }
  // Types into a field as the user does, over its whole text.
  static void type(QLineEdit* field, const QString& text) {
    field->selectAll();
    if (text.isEmpty())
      field->del();
    else
      QTest::keyClicks(field, text);
  }
  int framesAtPeer() { return static_cast<int>(fake.frames().size()); }
};

}  // namespace

TEST_F(ServiceMemory, ReadAndWriteFramesReachTheProgrammerExactly) {
  SERVICE& w = openMemory();
  EXPECT_EQ(w.Text1->text(), "2B2A");
  EXPECT_EQ(w.Text2->text(), "0");
  fixtures::click(w.Command11);
  ASSERT_TRUE(fake.waitPtyBytes(16));
  EXPECT_EQ(fake.ptyReceived(), QByteArray("00(3942B2A0000]\0", 16));

  type(w.Text2, "05");
  type(w.Text3, "ff");
  EXPECT_EQ(w.Text3->text(), "FF");
  fixtures::click(w.Command14);
  ASSERT_TRUE(fake.waitPtyBytes(32));
  EXPECT_EQ(fake.ptyReceived().mid(16), QByteArray("00(6932B2A05FF]\0", 16));
  EXPECT_EQ(w.Text3->text(), "FF");

  // Short fields get their leading zero; an empty cell is cell 00.
  struct Case {
    QString cell, value;
    bool write;
    QString sent;
  };
  const std::vector<Case> cases = {
      {"", "", false, "(42B2A0000]"},
      {"a", "", false, "(42B2A0A00]"},
      {"", "F", true, "(32B2A000F]"},
      {"7", "", true, "(32B2A0700]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent.toStdString());
    const int before = framesAtPeer();
    type(w.Text2, c.cell);
    type(w.Text3, c.value);
    fixtures::click(c.write ? w.Command14 : w.Command11);
    ASSERT_TRUE(fixtures::waitFor([&] { return framesAtPeer() == before + 1; }));
    EXPECT_EQ(sentFrames().last(), c.sent);
  }
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST_F(ServiceMemory, AnAnswerIsLoggedUnderTheCellShownAlsoFromAnotherPanel) {
  SERVICE& w = openMemory();
  type(w.Text2, "05");
  fixtures::click(w.Command8);  // the monitor shown
  receive(w, frame("82B2AFE3C"));
  EXPECT_EQ(w.Text4->toPlainText(), "\n05    3C");
  EXPECT_EQ(w.Text3->text(), "3C");
  EXPECT_EQ(w.Label18->text(), "60");
  EXPECT_EQ(w.Label19->text(), "00111100");

  // A type answer changes nothing here.
  receive(w, frame("82B2AFF3D"));
  EXPECT_EQ(w.Text4->toPlainText(), "\n05    3C");
  EXPECT_EQ(w.Text3->text(), "3C");

  receive(w, frame("82B2AFEFF"));
  EXPECT_EQ(w.Label18->text(), "255");
  EXPECT_EQ(w.Label19->text(), "11111111");
  receive(w, frame("82B2AFE00"));
  EXPECT_EQ(w.Label18->text(), "0");
  EXPECT_EQ(w.Label19->text(), "00000000");
  EXPECT_EQ(w.Text4->toPlainText(), "\n05    3C\n05    FF\n05    00");
}

TEST_F(ServiceMemory, TheDumpReadsTheCellsInOrderAndEndsAtTheTickAfterFF) {
  SERVICE& w = openMemory();
  w.Text4->setPlainText("old lines");
  EXPECT_EQ(w.Timer3->Interval(), 2000);
  EXPECT_FALSE(w.Timer3->Enabled());
  EXPECT_EQ(w.Command15->text(), kRead);
  fixtures::click(w.Command15);
  EXPECT_EQ(w.Text4->toPlainText(), "");
  EXPECT_EQ(w.Command15->text(), kStop);
  EXPECT_TRUE(w.Timer3->Enabled());
  w.Timer3->setInterval(2);
  ASSERT_TRUE(fixtures::waitFor([&] { return w.Command15->text() == kRead; }, 20000));
  EXPECT_FALSE(w.Timer3->Enabled());
  EXPECT_EQ(w.Text2->text(), "FF");
  const QStringList sent = sentFrames();
  ASSERT_EQ(sent.size(), 256);
  for (int cell = 0; cell < 256; ++cell) EXPECT_EQ(sent[cell], "(42B2A" + values::HexByte(cell) + "00]") << cell;

  // A click while it runs stops it; the next start begins at cell 00 again.
  w.Timer3->setInterval(60000);
  fixtures::click(w.Command15);
  w.Timer3->setInterval(5);
  ASSERT_TRUE(fixtures::waitFor([&] { return framesAtPeer() >= 256 + 3; }));
  fixtures::click(w.Command15);
  EXPECT_EQ(w.Command15->text(), kRead);
  EXPECT_FALSE(w.Timer3->Enabled());
  waits::serveEventsFor(50);  // what was on its way arrives
  const int stopped = framesAtPeer();
  waits::serveEventsFor(50);
  EXPECT_EQ(framesAtPeer(), stopped);
  w.Timer3->setInterval(60000);
  fixtures::click(w.Command15);
  w.Timer3->setInterval(5);
  ASSERT_TRUE(fixtures::waitFor([&] { return framesAtPeer() > stopped; }));
  EXPECT_EQ(sentFrames()[stopped], "(42B2A0000]");
  fixtures::click(w.Command15);
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST_F(ServiceMemory, FieldsOfTheWrongLengthAreRefusedWithNothingSent) {
  SERVICE& w = openMemory();
  struct Case {
    QString address, cell, value;
    QPushButton* button;
    QString message;
  };
  const std::vector<Case> cases = {
      {"2B2A", "100", "", w.Command11, kBadCell},
      {"2B2A", "100", "05", w.Command14, kBadCell},
      {"2B2A", "05", "1FF", w.Command14, kBadValue},
      {"2B2", "05", "", w.Command11, kBadAddress},
      {"2B2A0", "05", "FF", w.Command14, kBadAddress},
      {"", "05", "", w.Command11, kBadAddress},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.address + " " + c.cell + " " + c.value).toStdString());
    dialogs::clearShown();
    w.Text1->setText(c.address);
    w.Text2->setText(c.cell);
    w.Text3->setText(c.value);
    fixtures::click(c.button);
    EXPECT_EQ(fixtures::messages(), QStringList{c.message + " | " + MSG[49]});
  }
  // The last cell and value that fit still go out.
  dialogs::clearShown();
  w.Text1->setText("2B2A");
  w.Text2->setText("FF");
  w.Text3->setText("FF");
  fixtures::click(w.Command14);
  ASSERT_TRUE(fixtures::waitFor([&] { return framesAtPeer() == 1; }));
  EXPECT_EQ(sentFrames(), QStringList{"(32B2AFFFF]"});
  EXPECT_TRUE(dialogs::shown().empty());
}

// The fields are edited as those of the other panels: Backspace corrects,
// Ctrl+A selects all, and a lower-case address pasted in is taken upper
// case, as it is typed, and goes out so.
TEST_F(ServiceMemory, FieldsAreCorrectedSelectedAndPastedAsInTheOtherPanels) {
  SERVICE& w = openMemory();
  for (QLineEdit* field : {w.Text2, w.Text3}) {
    SCOPED_TRACE(field->objectName().toStdString());
    fixtures::click(field);
    field->end(false);
    QTest::keyClicks(field, "5");
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), field->text());
    QTest::keyClicks(field, "1f");
    EXPECT_EQ(field->text(), "1F");
  }
  const auto paste = [](QLineEdit* field, const QString& text) {
    fixtures::pasteOver(field, text);
    EXPECT_EQ(field->text(), text.toUpper());
  };
  paste(w.Text1, "7a7a");
  paste(w.Text2, "3c");
  paste(w.Text3, "e");
  dialogs::clearShown();
  // Each field shows what went out, upper case.
  fixtures::click(w.Command14);
  EXPECT_EQ(w.Text1->text(), "7A7A");
  EXPECT_EQ(w.Text2->text(), "3C");
  EXPECT_EQ(w.Text3->text(), "E");
  fixtures::click(w.Command11);
  ASSERT_TRUE(fixtures::waitFor([&] { return framesAtPeer() == 2; }));
  EXPECT_EQ(sentFrames(), (QStringList{"(37A7A3C0E]", "(47A7A3C00]"}));
  EXPECT_TRUE(dialogs::shown().empty());
  // A dump shows its address as it goes out too.
  paste(w.Text1, "2b2a");
  fixtures::click(w.Command15);
  EXPECT_EQ(w.Text1->text(), "2B2A");
  fixtures::click(w.Command15);
}

TEST_F(ServiceMemory, ADumpNeedsAValidAddressAtStartAndAtEveryTick) {
  SERVICE& w = openMemory();
  w.Text1->setText("2B2");
  fixtures::click(w.Command15);
  EXPECT_EQ(fixtures::messages(), QStringList{kBadAddress + " | " + MSG[49]});
  EXPECT_EQ(w.Command15->text(), kRead);
  EXPECT_FALSE(w.Timer3->Enabled());

  dialogs::clearShown();
  w.Text1->setText("2B2A");
  fixtures::click(w.Command15);
  w.Timer3->setInterval(20);
  ASSERT_TRUE(fixtures::waitFor([&] { return framesAtPeer() >= 2; }));
  w.Text1->setText("2B2");
  ASSERT_TRUE(fixtures::waitFor([&] { return w.Command15->text() == kRead; }));
  waits::serveEventsFor(100);
  EXPECT_FALSE(w.Timer3->Enabled());
  EXPECT_EQ(fixtures::messages(), QStringList{kBadAddress + " | " + MSG[49]});
  // Every request that went out was for the valid address, one per cell.
  const QStringList sent = sentFrames();
  EXPECT_EQ(sent.size(), w.CELLA_IN_LETTURA);
  for (int cell = 0; cell < sent.size(); ++cell) EXPECT_EQ(sent[cell], "(42B2A" + values::HexByte(cell) + "00]");
}
