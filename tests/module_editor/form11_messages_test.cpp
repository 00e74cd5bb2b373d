// Panel messages with their display escapes, modes and persistence, SMS
// texts and the advertising text, typed and stored as a user does.
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <map>

#include "module_editor/form11_fixture.h"
#include "shared/variabili.h"

using namespace VARIABILI;
using form11_fixture::MessageEditor;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x00FF00, kYellow = 0x00FFFF;

}  // namespace

TEST_F(MessageEditor, StoredPanelMessageIsDrawnInItsColours) {
  store("00301E", {{1, {"Saluto", "03B\\bCIAO"}}, {2, {"Due", "04K\\hVERDE\\dGIALLO"}}});
  Form11& w = open("00301E");
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "\\bCIAO");
  EXPECT_EQ(colourAt(w, 0), kWhite);
  EXPECT_EQ(colourAt(w, 1), kWhite);
  for (int i = 2; i < 6; ++i) EXPECT_EQ(colourAt(w, i), kRed) << i;
  EXPECT_EQ(w.Combo4->currentText(), "MODO DIRETTO");
  EXPECT_EQ(w.Text5->text(), "03");

  // The persistence follows the length: unchanged at 13, "04" from 14.
  w.RichTextBox1->moveCursor(QTextCursor::End);
  QTest::keyClicks(w.RichTextBox1, "1234567");  // 13 characters
  EXPECT_EQ(w.Text5->text(), "03");
  QTest::keyClicks(w.RichTextBox1, "8");
  EXPECT_EQ(w.Text5->text(), "04");
  EXPECT_EQ(colourAt(w, 13), kRed);  // typed text keeps the colour of the escape before it

  choose(w, 1);
  EXPECT_EQ(w.Combo4->currentText(), "MODO SALITA");
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "\\hVERDE\\dGIALLO");
  EXPECT_EQ(colourAt(w, 2), kGreen);
  EXPECT_EQ(colourAt(w, 7), kWhite);
  EXPECT_EQ(colourAt(w, 9), kYellow);
}

TEST_F(MessageEditor, CommittedMessageIsStoredWithPersistenceAndModeAndSaved) {
  Form11& w = open("00301E");
  // The colour list replaces the red escape that ends the text.
  w.Combo3->setCurrentIndex(4);  // GIALLO
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "\\d");
  QTest::keyClicks(w.RichTextBox1, "BUONGIORNO");
  EXPECT_EQ(colourAt(w, 2), kYellow);
  w.Combo4->setCurrentIndex(2);  // MODO DISCESA
  choose(w, -1);
  EXPECT_EQ(PUNTI_TESTO[1], "03L\\dBUONGIORNO");
  EXPECT_EQ(PUNTI_NICK[1], QString::fromUtf8("Messaggio n° 1"));
  QTest::keyClicks(w.Text4, "Pannello");
  save(w);
  EXPECT_EQ(stored("00301E", 1, "testo"), "03L\\dBUONGIORNO");
  EXPECT_EQ(stored("00301E", 1, "nick"), QString::fromUtf8("Messaggio n° 1"));
}

TEST_F(MessageEditor, PersistenceIsAlwaysStoredWithTwoDigits) {
  Form11& w = open("00301E");
  QTest::keyClicks(w.RichTextBox1, "PORTA");
  w.Text5->clear();
  QTest::keyClicks(w.Text5, "7x");  // digits only
  EXPECT_EQ(w.Text5->text(), "7");
  choose(w, -1);
  EXPECT_EQ(PUNTI_TESTO[1], "07B\\bPORTA");
  // Read back, the mode and the text are where they belong.
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "\\bPORTA");
  EXPECT_EQ(w.Combo4->currentText(), "MODO DIRETTO");
  // Above 20 it becomes 20.
  w.Text5->clear();
  QTest::keyClicks(w.Text5, "25");
  EXPECT_EQ(w.Text5->text(), "20");
}

// The persistence steps up with the length of the text as it is typed: the
// last length of each step and the first of the next.
TEST_F(MessageEditor, PersistenceFollowsTheLengthAtEachStep) {
  Form11& w = open("00301E");
  w.RichTextBox1->clear();
  const std::map<int, QString> expected = {{12, "03"}, {13, "08"}, {14, "04"}, {20, "04"}, {21, "05"}, {30, "05"},
                                           {31, "07"}, {40, "07"}, {41, "11"}, {50, "11"}, {51, "15"}};
  for (int length = 1; length <= 51; ++length) {
    QTest::keyClicks(w.RichTextBox1, "A");
    ASSERT_EQ(w.RichTextBox1->toPlainText().size(), length);
    if (expected.count(length)) EXPECT_EQ(w.Text5->text(), expected.at(length)) << length;
    // At 13 characters the time typed by the user stays.
    if (length == 12) {
      w.Text5->clear();
      QTest::keyClicks(w.Text5, "08");
      w.RichTextBox1->setFocus();
      w.RichTextBox1->moveCursor(QTextCursor::End);
    }
  }
}

TEST_F(MessageEditor, ShortTextsAreStoredEmptyAndChosenColoursReplaceATrailingEscape) {
  Form11& w = open("00301E");
  QTest::keyClicks(w.RichTextBox1, "AB");  // "\bAB": 4 characters
  choose(w, -1);
  EXPECT_EQ(PUNTI_TESTO[1], "");
  EXPECT_EQ(PUNTI_NICK[1], QString::fromUtf8("Messaggio n° 1"));  // the name is still stored

  ASSERT_EQ(w.RichTextBox1->toPlainText(), "\\b");
  w.RichTextBox1->moveCursor(QTextCursor::End);
  QTest::keyClicks(w.RichTextBox1, "AB");
  w.Combo3->setCurrentIndex(2);  // VERDE after "AB": added
  w.Combo3->setCurrentIndex(6);  // ARANCIO TENUE: replaces VERDE
  w.Combo3->setCurrentIndex(7);  // SUONO: replaces it, the colour stays
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "\\bAB^s");
  QTest::keyClicks(w.RichTextBox1, "X");
  EXPECT_EQ(colourAt(w, 6), 0x80C0FFu);
  EXPECT_EQ(colourAt(w, 4), kWhite);
}

TEST_F(MessageEditor, RepeatedTextFillsAnEmptyMessageInModeB) {
  store("00301E", {{1, {"Uno", "05V\\hCIAO A TUTTI"}}});
  Form11& w = open("00301E");
  fixtures::click(w.Check3);
  choose(w, -1);
  choose(w, 1);
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "\\hCIAO A TUTTI");
  EXPECT_EQ(w.Combo4->currentText(), "MODO DIRETTO");
  EXPECT_EQ(colourAt(w, 3), kGreen);
}

// A commit queued while a message is shown (a click that arrives during
// the drawing) stores the whole message, never the part drawn so far.
TEST_F(MessageEditor, CommitDuringTheDrawingStoresTheWholeMessage) {
  const QString text = "07B\\bQUESTO MESSAGGIO E LUNGO ABBASTANZA";
  store("00301E", {{1, {"Uno", "03B\\bUNO UNO"}}, {2, {"Due", text}}});
  Form11& w = open("00301E");
  choose(w, -1);
  bool committed = false;
  QTimer::singleShot(0, &w, [&] {
    w.Combo1_DropDown();
    committed = true;
  });
  w.Combo1->setCurrentIndex(1);  // draws message 2
  fixtures::waitFor([&] { return committed; });
  EXPECT_EQ(PUNTI_TESTO[2], text);
}

TEST_F(MessageEditor, SmsIsStoredWithItsNumberAndShownSplitAgain) {
  Form11& w = open("00303E");
  EXPECT_TRUE(w.Text7->isVisible() && w.Label1->isVisible());
  EXPECT_FALSE(w.Combo3->isVisible() || w.Text5->isVisible() || w.Check2->isVisible());
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "");
  QTest::keyClicks(w.Text7, "390123456");  // after the "+" already there
  QTest::keyClicks(w.RichTextBox1, "CIAO");
  choose(w, -1);
  EXPECT_EQ(PUNTI_TESTO[1], QString("+390123456") + QChar(26) + "CIAO");
  // A new SMS keeps the number on screen.
  choose(w, 1);
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "");
  EXPECT_EQ(w.Text7->text(), "+390123456");
  w.Text7->setText("+3911");
  choose(w, 0);
  EXPECT_EQ(w.Text7->text(), "+390123456");
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "CIAO");
  EXPECT_EQ(colourAt(w, 0), kYellow);
  QTest::keyClicks(w.Text4, "Sms");
  save(w);
  EXPECT_EQ(stored("00303E", 1, "testo"), QString("+390123456") + QChar(26) + "CIAO");
  EXPECT_EQ(stored("00303E", 1, "tipologia"), "SMS");
}

TEST_F(MessageEditor, AdvertisingTextIsEditedApartAndStoredWithoutName) {
  store("00301E", {{1, {"Uno", "03B\\bUNO UNO"}}});
  Form11& w = open("00301E");
  fixtures::click(w.Check2);
  EXPECT_FALSE(w.Combo1->isVisible() || w.Text1->isVisible() || w.Check3->isVisible());
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "\\b");
  QTest::keyClicks(w.RichTextBox1, "SALDI");
  // The save stores the advertising text before the module.
  QTest::keyClicks(w.Text4, "Negozio");
  fixtures::click(w.Image1[0]);
  EXPECT_FALSE(Forms::isLoaded<Form11>());
  EXPECT_EQ(stored("00301E", 98, "testo"), "03B\\bSALDI");
  EXPECT_EQ(stored("00301E", 98, "nick"), "");
  EXPECT_EQ(stored("00301E", 1, "testo"), "03B\\bUNO UNO");

  // Unticked, message 1 comes back.
  Form11& again = open("00301E");
  fixtures::click(again.Check2);
  EXPECT_EQ(again.RichTextBox1->toPlainText(), "\\bSALDI");
  fixtures::click(again.Check2);
  EXPECT_TRUE(again.Combo1->isVisible() && again.Text1->isVisible());
  EXPECT_EQ(again.Combo1->currentIndex(), 0);
  EXPECT_EQ(again.RichTextBox1->toPlainText(), "\\bUNO UNO");
}

// The message box takes no more than the stored text keeps: 64 characters
// with the message's own prefix (persistence and mode before a panel
// message, the number and the separator before an SMS), all of which the
// programming run sends. Typed on (91 characters, as an installer may), the
// box takes up to the last character that fits and refuses the next; a
// paste is cut where the room ends; a colour escape that no longer fits is
// not half inserted; an SMS number cannot grow into a full text. What the
// box shows is what is saved and read again.
TEST_F(MessageEditor, TheMessageBoxTakesNoMoreThanIsKept) {
  struct Case {
    QString code, number;
    int room;  // characters of the box
  };
  const Case cases[] = {
      {"00311E", "", 61},  // "15B" and the text
      {"00322E", "", 61},
      {"00333E", "+", 62},  // "+", the separator and the text
      {"00343E", "+390123456", 53},
  };
  QString typed;
  for (int i = 0; i < 91; ++i) typed += QChar("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[i % 36]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.toStdString() + " " + c.number.toStdString());
    const bool sms = c.code.endsWith("3E");
    Form11& w = open(c.code);
    if (sms) {
      w.Text7->selectAll();
      QTest::keyClicks(w.Text7, c.number);
      ASSERT_EQ(w.Text7->text(), c.number);
    }
    const QString start = w.RichTextBox1->toPlainText();  // "\b" on a panel
    w.RichTextBox1->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.RichTextBox1, typed);
    const int fits = c.room - int(start.size());
    // The last character accepted and the first refused.
    EXPECT_EQ(w.RichTextBox1->toPlainText(), start + typed.left(fits));
    EXPECT_EQ(w.RichTextBox1->toPlainText().size(), c.room);
    if (sms) {
      QTest::keyClicks(w.Text7, "7");
      EXPECT_EQ(w.Text7->text(), c.number);
    } else {
      w.Combo3->setCurrentIndex(4);  // GIALLO: two more characters
      EXPECT_EQ(w.RichTextBox1->toPlainText(), start + typed.left(fits));
    }
    // One character out, one in: the box is full again.
    QTest::keyClick(w.RichTextBox1, Qt::Key_Backspace);
    QTest::keyClicks(w.RichTextBox1, "*#");
    EXPECT_EQ(w.RichTextBox1->toPlainText(), start + typed.left(fits - 1) + "*");

    // A paste over the whole text.
    QGuiApplication::clipboard()->setText("INCOLLATO " + typed);
    QTest::keyClick(w.RichTextBox1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.RichTextBox1, Qt::Key_V, Qt::ControlModifier);
    const QString shown = ("INCOLLATO " + typed).left(c.room);
    EXPECT_EQ(w.RichTextBox1->toPlainText(), shown);

    choose(w, -1);
    QTest::keyClicks(w.Text4, "Modulo");
    save(w);
    ASSERT_FALSE(Forms::isLoaded<Form11>());
    const QString testo = stored(c.code, 1, "testo");
    EXPECT_EQ(testo.size(), 64);
    EXPECT_EQ(testo, (sms ? c.number + QChar(26) : QString("15B")) + shown);
    Form11& again = open(c.code);
    EXPECT_EQ(again.RichTextBox1->toPlainText(), shown);
    if (sms) EXPECT_EQ(again.Text7->text(), c.number);
    dialogs::answer(dialogs::vbYes);  // leave without saving
    fixtures::click(again.Image1[2]);
    ASSERT_FALSE(Forms::isLoaded<Form11>());
  }
}
