// The module editor's value boxes as the user types into them: digits only,
// a box showing 255 or 0 typed over, the limit of a row, the colour against
// the default; on the per-input page and on the options page.
#include "fixtures/print_qt.h"
#include "module_editor/moduli_params_fixture.h"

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
