// Text pasted into the message-module editor with control characters in it
// (NUL, tab, line feed, escape, delete, bell): the message box keeps the
// characters its frame carries and leaves the others out, the name boxes
// refuse such a paste whole, and a programming run sends each message as
// one whole frame with nothing of the control characters in it. The
// typographic quotes and the euro sign of a copied text are kept and go out
// in the bytes of the code page.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "fixtures/fake_programmer.h"
#include "module_editor/form11_fixture.h"
#include "programming/form4.h"
#include "programming/programming_fixture.h"
#include "shell/form3.h"

using namespace VARIABILI;

namespace {

// Copied from another program: digits with the control characters between.
QString pastedWithControls() {
  return QString("12") + QChar(0) + "3\t4\n5" + QChar(27) + "6" + QChar(127) + "7" + QChar(7) + "89";
}

void pasteOver(QWidget* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    line->selectAll();
    line->paste();
  } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
    rich->selectAll();
    rich->paste();
  }
}

// The whole programming, started from the main page on the fake programmer.
void programWhole(FakeProgrammer& fake) {
  programming::attese() = {60000, 20, 50};
  fixtures::connectLanProgrammer(fake);
  Form3& page = Forms::get<Form3>();
  page.Show();
  fixtures::click(page.Image8);
  fixtures::click(Forms::get<Form4>().Image1);
}

class PastedCharacters : public form11_fixture::MessageEditor {};

}  // namespace

TEST_F(PastedCharacters, MessagesReachTheBusWithoutTheControlCharactersPastedIntoThem) {
  const QChar syn(22), etb(23), sub(26);
  struct Case {
    const char* code;
    QString number;  // typed after the "+" of an SMS
    QString shown;   // the message box after the paste
    QString stored;  // column testo of message 1
    QByteArray frame;
  };
  const QString digits = "123456789";
  const Case cases[] = {
      // Persistence 03, mode B; the run sends the persistence as one character.
      {"00301E", "", digits, "03B" + digits,
       programming_fixture::framed((syn + QString("0003001") + "3B" + digits + etb).toLatin1())},
      {"00403E", "39333", digits, "+39333" + QString(sub) + digits,
       programming_fixture::framed((syn + QString("0004000") + "+39333" + sub + digits + etb).toLatin1())},
      // The register string keeps its hex digits, in upper case.
      {"00527C", "", "01060000000549C9", "01060000000549C9",
       programming_fixture::framed("(2005200" "01060000000549C9" ")")},
  };
  const QString registerPasted = QString("0106") + QChar(0) + "0000\t0005\n49c9" + QChar(27);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    store(c.code, {});
    Form11& w = open(c.code);
    w.Text1->clear();
    QTest::keyClicks(w.Text1, "AVVISO");
    if (!c.number.isEmpty()) {
      w.Text7->setText("+");
      QTest::keyClicks(w.Text7, c.number);
    }
    pasteOver(w.RichTextBox1, QString(c.code).endsWith("7C") ? registerPasted : pastedWithControls());
    EXPECT_EQ(w.RichTextBox1->toPlainText(), c.shown);
    // The names refuse such a paste whole.
    pasteOver(w.Text1, "AVV" + QString(QChar(0)) + "ISO\t1");
    EXPECT_EQ(w.Text1->text(), "AVVISO");
    pasteOver(w.Text4, "Pannello" + QString(QChar(27)) + "Sala");
    EXPECT_EQ(w.Text4->text(), "Pannello");
    save(w);
    ASSERT_FALSE(Forms::isLoaded<Form11>()) << fixtures::messages().join("\n").toStdString();
    EXPECT_EQ(stored(c.code, 1, "testo"), c.stored);
    EXPECT_EQ(stored(c.code, 1, "nick"), "AVVISO");
    EXPECT_EQ(fixtures::scalar(QString("SELECT nome FROM attive WHERE Codice = '%1'").arg(c.code)), "Pannello");
  }

  FakeProgrammer fake;
  programWhole(fake);
  const QList<QByteArray> frames = fake.frameTexts();
  for (const Case& c : cases)
    EXPECT_TRUE(frames.contains(c.frame)) << c.code << ": " << c.frame.toHex().toStdString();
  // No frame was cut at a NUL, none carries the other control characters.
  for (const QByteArray& f : frames)
    for (const char control : {'\t', '\n', char(27), char(127), char(7)})
      EXPECT_FALSE(f.contains(control)) << f.toStdString();
}

// Text copied from a mail brings the typographic apostrophe and the euro
// sign: pasted at the end of a message it is kept, stored as it shows, and
// sent in the bytes of the Windows code page (’ 0x92, € 0x80), the
// checksum counted over those bytes. The persistence goes out as the byte
// 48 + its number, past 127 too (99 of a stored message: 0x93).
TEST_F(PastedCharacters, TheQuotesAndTheEuroSignOfACopiedTextReachTheBusInTheCodePage) {
  const QString copied = QString::fromUtf8(" Citt\xC3\xA0\xE2\x80\x99s \xE2\x82\xAC" "5");
  store("00301E", {{2, {"NOTA", "99BSala riunioni"}}});
  Form11& w = open("00301E");
  w.Text1->clear();
  QTest::keyClicks(w.Text1, "AVVISO");
  w.RichTextBox1->setFocus();
  w.RichTextBox1->selectAll();
  QTest::keyClicks(w.RichTextBox1, "Benvenuti");
  w.RichTextBox1->moveCursor(QTextCursor::End);
  QGuiApplication::clipboard()->setText(copied);
  w.RichTextBox1->paste();
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "Benvenuti" + copied);
  save(w);
  ASSERT_FALSE(Forms::isLoaded<Form11>()) << fixtures::messages().join("\n").toStdString();
  // Twenty characters: persistence 04, mode B.
  EXPECT_EQ(stored("00301E", 1, "testo"), "04BBenvenuti" + copied);

  FakeProgrammer fake;
  programWhole(fake);
  for (const QByteArray& sent : {QByteArray("\x16" "0003001" "4BBenvenuti Citt\xE0\x92s \x80" "5\x17"),
                                 QByteArray("\x16" "0003003" "\x93" "BSala riunioni\x17")})
    EXPECT_TRUE(fake.frameTexts().contains(programming_fixture::framed(sent))) << sent.toHex().toStdString();
}
