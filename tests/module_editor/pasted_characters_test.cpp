// Text pasted into the message-module editor with control characters in it
// (NUL, tab, line feed, escape, delete, bell): the message box keeps the
// characters its frame carries and leaves the others out, the name boxes
// refuse such a paste whole, and a programming run sends each message as
// one whole frame with nothing of the control characters in it.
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
