// The module editor's value boxes as the user types into them: digits only,
// a box showing 255 or 0 typed over, the limit of a row, the colour against
// the default; on the per-input page and on the options page.
#include "fixtures/print_qt.h"
#include "module_editor/moduli_params_fixture.h"
#include "programming/programming_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace VARIABILI;
using namespace params_fixture;

namespace {

class ValueBoxes : public ParameterPage {
 protected:
  // A key typed at the end of the box's text.
  static void type(QLineEdit* box, const QString& keys) {
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, keys);
  }
  static void backspace(QLineEdit* box) {
    box->setFocus();
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
  }
};

}  // namespace

TEST_F(ValueBoxes, TypingIntoAPerInputBox) {
  struct Case {
    const char* shown;
    const char* keys;  // "\b" for Backspace
    const char* result;
  };
  const Case cases[] = {
      {"", "300", "255"}, {"255", "7", "7"}, {"0", "7", "7"},    {"255", "0", "0"},    {"12", "a-+.", "12"},
      {"255", "\b", "25"}, {"0", "\b", ""}, {"255", "x", "255"}, {"0", " ", "0"},     {"25", "5", "255"},
  };
  storeModule("006011", 16, [] { PUNTI_ING[1] = "V"; });
  MODULI& m = open("006011");
  fixtures::click(m.Image5[1]);
  QLineEdit* box = m.Text10[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.shown + "\" + \"" + c.keys + "\"");
    box->setText(QString::fromUtf8(c.shown));
    if (QString::fromUtf8(c.keys) == "\b")
      backspace(box);
    else
      type(box, QString::fromUtf8(c.keys));
    EXPECT_EQ(box->text(), QString::fromUtf8(c.result));
  }
}

TEST_F(ValueBoxes, APerInputBoxIsColouredAgainstItsDefault) {
  storeModule("006011", 16, [] {
    PUNTI_ING[1] = "V";
    PUNTI_S1[1].clear();
  });
  MODULI& m = open("006011");
  fixtures::click(m.Image5[1]);
  QLineEdit* box = m.Text10[1];  // default 10
  EXPECT_EQ(colors::backColor(box), kAtDefault);
  backspace(box);
  EXPECT_EQ(colors::backColor(box), kChanged);
  type(box, "0");
  EXPECT_EQ(colors::backColor(box), kAtDefault);
}

TEST_F(ValueBoxes, OptionsPageBoxesKeepTheirLimitAndEmptyADefaultZero) {
  storeModule("0A207B", 16, [] {
    for (QString& s : MODULO_SET) s.clear();
  });
  MODULI& m = open("0A207B");
  fixtures::click(m.Image1[4]);
  ASSERT_TRUE(m.Frame7->isVisible());
  QLineEdit* limited = m.Text4[2];  // limit 20
  limited->clear();
  type(limited, "25");
  EXPECT_EQ(limited->text(), "20");
  EXPECT_EQ(colors::backColor(limited), kChanged);
  QLineEdit* zero = m.Text4[0];  // default 0
  type(zero, "7");
  EXPECT_EQ(zero->text(), "7");
  EXPECT_EQ(colors::backColor(zero), kChanged);
  zero->clear();
  type(zero, "0");
  EXPECT_EQ(zero->text(), "");
  EXPECT_EQ(colors::backColor(zero), kAtDefault);
  type(zero, "x");
  EXPECT_EQ(zero->text(), "");
}

// What typing refuses a per-input box refuses pasted, whole: a sign, a
// letter, a blank, a control character. The box keeps the value it showed,
// and the setting confirmed, the stored row and the frame of a programming
// run carry that value; a number past the row's limit pasted comes to the
// limit, as it does typed.
TEST_F(ValueBoxes, APastedSignOrLetterIsRefusedAndTheRunSendsTheValueShown) {
  storeModule("006011", 16, [] {
    PUNTI_ING[3] = "V";
    setSettings(3, {});
  });
  MODULI& m = open("006011");
  fixtures::click(m.Image5[3]);
  QLineEdit* box = m.Text10[1];
  const auto paste = [box](const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->selectAll();
    QTest::keySequence(box, QKeySequence::Paste);
  };
  typeOver(box, "12");
  for (const QString& refused : {QString("-5"), QString("x7"), QString("4 5"), QString("1\t2"), QString("+3")}) {
    paste(refused);
    EXPECT_EQ(box->text(), "12") << refused.toStdString();
  }
  paste("999");
  EXPECT_EQ(box->text(), "255");
  paste("17");
  EXPECT_EQ(box->text(), "17");
  fixtures::click(m.Label16);
  save(m);
  ASSERT_FALSE(Forms::isLoaded<MODULI>()) << fixtures::messages().join("\n").toStdString();
  EXPECT_EQ(point("006011", 3, "S1"), " 1772");

  FakeProgrammer fake;
  programming_fixture::programChangedParts(fake);
  const QByteArray frame = programming_fixture::framed("(300607211]");
  EXPECT_TRUE(fake.frameTexts().contains(frame)) << fake.frameTexts().join("\n").toStdString();
}
