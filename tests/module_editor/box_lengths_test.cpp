// What the boxes of the two module editors take: no more than the store
// keeps (module and point names, the persistence before a panel message)
// and than the programming run sends (a Modbus register string). For each
// box the last character typed that is taken and the first that is not, a
// paste past the end, then the save: the project holds what the box
// showed, and the window opened again shows it.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <map>
#include <vector>

#include "buslink/funzioni_calcolo.h"
#include "fixtures/fake_programmer.h"
#include "module_editor/editor_fixture.h"
#include "module_editor/form11_fixture.h"
#include "programming/programming_fixture.h"

using namespace VARIABILI;

namespace {

struct Box {
  const char* name;
  std::function<QLineEdit*()> box;
  int longest;
  QString column;  // the stored text, as SQL over the module's rows
  QString addedByStore = {};
};

void paste(QLineEdit* box, const QString& text) {
  box->selectAll();
  QGuiApplication::clipboard()->setText(text);
  box->paste();
}

// Pastes past the end, then types up to the end and one more: returns what
// the box shows.
QString fillToTheEnd(const Box& b) {
  QLineEdit* box = b.box();
  paste(box, QString(b.longest + 5, 'P'));
  EXPECT_EQ(box->text(), QString(b.longest, 'P')) << b.name << ": a paste keeps what fits";
  box->clear();
  QTest::keyClicks(box, QString(b.longest - 1, 'A') + "N");
  EXPECT_EQ(box->text().size(), b.longest) << b.name << ": the last character is taken";
  QTest::keyClicks(box, "Z");
  EXPECT_EQ(box->text(), QString(b.longest - 1, 'A') + "N") << b.name << ": one more is not";
  return box->text();
}

void expectStoredAndShownAgain(const std::vector<Box>& boxes, const std::map<QString, QString>& shown,
                               const std::function<void()>& reopen) {
  for (const Box& b : boxes)
    EXPECT_EQ(fixtures::scalar(b.column), shown.at(b.name) + b.addedByStore) << b.name << ": stored";
  reopen();
  for (const Box& b : boxes) EXPECT_EQ(b.box()->text(), shown.at(b.name)) << b.name << ": shown again";
}

class ModuleBoxLengths : public editor_fixture::EditorTest {};
class MessageBoxLengths : public form11_fixture::MessageEditor {};

}  // namespace

TEST_F(ModuleBoxLengths, ModuleAndPointNamesTakeWhatTheStoreKeeps) {
  storeModule("006011");
  MODULI* m = &open("006011");
  const QString point = "SELECT nick FROM nick WHERE codice = '006011' AND campo = ";
  const std::vector<Box> boxes = {
      {"module name", [&] { return m->Text24; }, 50, "SELECT nome FROM attive WHERE Codice = '006011'"},
      {"module text", [&] { return m->Text25; }, 10, "SELECT MODO5 FROM attive WHERE Codice = '006011'"},
      {"input name", [&] { return m->Text2[1]; }, 50, point + "'1'"},
      // An output's name is stored with a blank after it.
      {"output name", [&] { return m->Text1[2]; }, 49, point + "'10'", " "},
  };
  std::map<QString, QString> shown;
  for (const Box& b : boxes) shown[b.name] = fillToTheEnd(b);
  save(*m);
  ASSERT_FALSE(Forms::isLoaded<MODULI>()) << fixtures::messages().join("\n").toStdString();
  expectStoredAndShownAgain(boxes, shown, [&] { m = &open("006011"); });
}

// A pasted code comes in as the key handler lets a typed one in: hex
// digits in upper case, no more than eight, a sign or a letter refused.
TEST_F(ModuleBoxLengths, APastedReplacementCodeIsTakenAsATypedOne) {
  storeModule("006011");
  MODULI& m = open("006011");
  fixtures::click(m.Image1[3]);
  ASSERT_TRUE(m.Frame5->isVisible());
  paste(m.Text3, "008F-11");
  EXPECT_EQ(m.Text3->text(), "");
  const QString code = "008F11" + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO("008F11");
  paste(m.Text3, code.toLower() + "9");
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[42] + " | " + dialogs::defaultTitle()});
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(rows("FROM nick WHERE codice = '008F11'"), 16);
  EXPECT_EQ(rows("FROM nick WHERE codice = '006011'"), 0);
}

TEST_F(MessageBoxLengths, NamesAndPersistenceTakeWhatTheStoreKeeps) {
  store("00301E", {});
  Form11* w = &open("00301E");
  const std::vector<Box> boxes = {
      {"module name", [&] { return w->Text4; }, 50, "SELECT nome FROM attive WHERE Codice = '00301E'"},
      {"message name", [&] { return w->Text1; }, 50, "SELECT nick FROM nick WHERE codice = '00301E' AND campo = '1'"},
  };
  std::map<QString, QString> shown;
  for (const Box& b : boxes) shown[b.name] = fillToTheEnd(b);
  w->RichTextBox1->moveCursor(QTextCursor::End);
  QTest::keyClicks(w->RichTextBox1, "CIAO MONDO");

  // The persistence: two digits; a pasted sign or a third digit is not taken.
  paste(w->Text5, "-15");
  EXPECT_EQ(w->Text5->text(), "03");
  w->Text5->clear();
  QTest::keyClicks(w->Text5, "123");
  EXPECT_EQ(w->Text5->text(), "12");
  paste(w->Text5, "7x");
  EXPECT_EQ(w->Text5->text(), "12");
  const QString message = w->Text5->text() + "B" + w->RichTextBox1->toPlainText();

  save(*w);
  ASSERT_FALSE(Forms::isLoaded<Form11>()) << fixtures::messages().join("\n").toStdString();
  EXPECT_EQ(fixtures::scalar("SELECT testo FROM nick WHERE codice = '00301E' AND campo = '1'"), message);
  expectStoredAndShownAgain(boxes, shown, [&] { w = &open("00301E"); });
}

// The programming run sends the first 32 characters of a register string:
// the box takes no more, and the frame carries all it showed.
TEST_F(MessageBoxLengths, ARegisterStringTakesWhatItsFrameCarries) {
  store("00527C", {});
  Form11& w = open("00527C");
  QTest::keyClicks(w.Text1, "LETTURA");
  w.RichTextBox1->moveCursor(QTextCursor::End);
  const QString typed = QString("0103").repeated(8);
  QTest::keyClicks(w.RichTextBox1, typed.left(31) + "F");
  EXPECT_EQ(w.RichTextBox1->toPlainText(), typed.left(31) + "F") << "the 32nd character is taken";
  QTest::keyClicks(w.RichTextBox1, "E");
  EXPECT_EQ(w.RichTextBox1->toPlainText(), typed.left(31) + "F") << "the 33rd is not";
  w.RichTextBox1->selectAll();
  QGuiApplication::clipboard()->setText(QString(40, '9'));
  w.RichTextBox1->paste();
  EXPECT_EQ(w.RichTextBox1->toPlainText(), QString(32, '9'));
  const QString shown = w.RichTextBox1->toPlainText();
  save(w);
  ASSERT_FALSE(Forms::isLoaded<Form11>()) << fixtures::messages().join("\n").toStdString();
  EXPECT_EQ(fixtures::scalar("SELECT testo FROM nick WHERE codice = '00527C' AND campo = '1'"), shown);

  FakeProgrammer fake;
  programming_fixture::programChangedParts(fake);
  const QByteArray frame = programming_fixture::framed(("(2005200" + shown + ")").toLatin1());
  EXPECT_TRUE(fake.frameTexts().contains(frame)) << frame.toStdString() << "\n"
                                                 << fake.frameTexts().join("\n").toStdString();
}
