// What a text box takes: the longest text of a multi-line or rich text box
// (typed, pasted and set from code, the box holds no more; its change
// handler never sees more), and the forms of text of one-line boxes,
// multi-line boxes and a grid's cell editor, whatever road the text takes.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include "kit/events.h"
#include "kit/flex_grid.h"
#include "kit/text_limit.h"

TEST(TextLimit, TheBoxHoldsNoMoreThanItsLimit) {
  QTextEdit box;
  int longestSeen = 0;
  events::onChange(&box, [&] { longestSeen = std::max(longestSeen, int(box.toPlainText().size())); });
  text_limit::setMaxLength(&box, 10);
  EXPECT_EQ(text_limit::maxLength(&box), 10);

  QTest::keyClicks(&box, "0123456789AB");
  EXPECT_EQ(box.toPlainText(), "0123456789");
  EXPECT_EQ(text_limit::room(&box), 0);

  // A paste in the middle keeps its beginning and the text after the caret.
  box.setPlainText("ABCDEFGH");
  EXPECT_EQ(text_limit::room(&box), 2);
  QTextCursor caret = box.textCursor();
  caret.setPosition(4);
  box.setTextCursor(caret);
  QGuiApplication::clipboard()->setText("xyz");
  box.paste();
  EXPECT_EQ(box.toPlainText(), "ABCDxyEFGH");
  EXPECT_EQ(box.textCursor().position(), 6);

  // Set from code: cut; a character in two halves is kept or cut whole.
  box.setPlainText(QString("123456789") + QString::fromUtf8("\xF0\x9F\x98\x80"));
  EXPECT_EQ(box.toPlainText(), "123456789");
  EXPECT_EQ(longestSeen, 10);

  // A limit lowered under the text keeps the text and takes nothing more;
  // no limit takes everything.
  text_limit::setMaxLength(&box, 5);
  EXPECT_EQ(box.toPlainText(), "123456789");
  box.moveCursor(QTextCursor::End);
  QTest::keyClicks(&box, "0");
  EXPECT_EQ(box.toPlainText(), "123456789");
  text_limit::setMaxLength(&box, -1);
  QTest::keyClicks(&box, "0AB");
  EXPECT_EQ(box.toPlainText(), "1234567890AB");
}

// A box of a form takes what is typed or pasted in that form only: a paste
// with one character outside it is refused whole, hex comes in upper case,
// and the box's key handler still sees every typed key first.
TEST(TextLimit, ABoxOfAFormTakesOnlyThatForm) {
  QLineEdit digits;
  digits.setMaxLength(2);
  text_limit::setForm(&digits, text_limit::Form::Digits);
  QString keys;
  events::onKeyPress(&digits, [&](int& k) { keys += QChar(k); });
  QTest::keyClicks(&digits, "-1x23");
  EXPECT_EQ(keys, "-1x23");
  EXPECT_EQ(digits.text(), "12");
  struct Paste {
    const char* text;
    const char* shown;
  };
  for (const Paste& p : {Paste{"-15", "12"}, Paste{"1.5", "12"}, Paste{"7", "7"}, Paste{"345", "34"}}) {
    digits.selectAll();
    QGuiApplication::clipboard()->setText(p.text);
    digits.paste();
    EXPECT_EQ(digits.text(), p.shown) << p.text;
  }

  QLineEdit hex;
  text_limit::setForm(&hex, text_limit::Form::Hex);
  QTest::keyClicks(&hex, "0a1g");
  EXPECT_EQ(hex.text(), "0A1");
  QGuiApplication::clipboard()->setText("bEEf");
  hex.paste();
  EXPECT_EQ(hex.text(), "0A1BEEF");
  // Text set from code is the program's own: it stays as set.
  hex.setText("n. CARD");
  EXPECT_EQ(hex.text(), "n. CARD");
}

namespace {

void pasteOver(QLineEdit& box, const QString& text) {
  box.selectAll();
  QGuiApplication::clipboard()->setText(text);
  box.paste();
}

// The control characters a copied text may bring along: NUL, tab, line
// feed, escape, delete, bell.
QString withControls() {
  return QString("12") + QChar(0) + "3\t4\n5" + QChar(27) + "6" + QChar(127) + "7" + QChar(7) + "89";
}

}  // namespace

// Each form's last text taken and first refused, pasted over an empty box:
// the box shows the paste whole or nothing of it.
TEST(TextLimit, EachFormTakesItsLastTextAndRefusesTheNextWhole) {
  using F = text_limit::Form;
  struct Case {
    F form;
    QString pasted;
    bool taken;
  };
  const QString fifteen = "+" + QString("123456789012345");
  const Case cases[] = {
      {F::Address, "255.255.255.255", true},
      {F::Address, "255.255.255.256", false},
      {F::Address, "0.0.0.0", true},
      {F::Address, "999.999.999.999.999", false},
      {F::Address, "10.0.0.1.", false},
      {F::Address, "10..0.1", false},
      {F::Address, "10.0.01.1", false},  // read as octal by some, as 1 by others
      {F::Address, "192.168.", true},    // on its way, as typed
      {F::Port, "1", true},
      {F::Port, "65535", true},
      {F::Port, "65536", false},
      {F::Port, "0", false},
      {F::Port, "0080", false},
      {F::Port, "abc123456789", false},
      {F::TwoBytes, "0", true},
      {F::TwoBytes, "65535", true},
      {F::TwoBytes, "65536", false},
      {F::TwoBytes, "-5", false},
      {F::TwoBytes, "abc999999999", false},
      {F::Phone, fifteen, true},
      {F::Phone, fifteen + "6", false},
      {F::Phone, "3+39", false},
      {F::Phone, "+39 333-1234567", false},
      {F::Phone, "+39333ABC", false},
      {F::Text, QString::fromUtf8("Luce dell'ingresso: 20° \\b^s"), true},
      {F::Text, QString::fromUtf8("\xC3\xBF"), true},  // the code page's last character
      {F::Text, "A\tB", false},
      {F::Text, QString("A") + QChar(127), false},
      {F::Text, QString("A") + QChar(0x85), false},  // a Unicode control: the page's 0x85 is the ellipsis
      {F::Text, QString::fromUtf8("20 \xE2\x86\x92"), false},  // past the code page: "?" on the bus
      {F::Text, withControls(), false},
  };
  for (const Case& c : cases) {
    QLineEdit box;
    text_limit::setForm(&box, c.form);
    pasteOver(box, c.pasted);
    EXPECT_EQ(box.text(), c.taken ? c.pasted : QString()) << int(c.form) << " " << c.pasted.toStdString();
  }
}

// Typed, an address takes each beginning of one and no character past it;
// a port no digit that leaves the range.
TEST(TextLimit, TypingStopsAtTheFirstCharacterOutsideTheForm) {
  QLineEdit address;
  text_limit::setForm(&address, text_limit::Form::Address);
  QTest::keyClicks(&address, "192.168.1.2555.1");
  EXPECT_EQ(address.text(), "192.168.1.255");
  EXPECT_TRUE(address.hasAcceptableInput());
  address.clear();
  QTest::keyClicks(&address, "10.0");
  EXPECT_FALSE(address.hasAcceptableInput()) << "a beginning is not an address yet";

  QLineEdit port;
  text_limit::setForm(&port, text_limit::Form::Port);
  QTest::keyClicks(&port, "0655369");
  EXPECT_EQ(port.text(), "6553");
}


// A multi-line box of a form keeps one line of it by every road, code
// included: Enter types nothing, Tab moves on, the characters outside the
// form are left out before the limit counts, hex comes in upper case in
// the colour it was typed in.
TEST(TextLimit, AMultiLineBoxOfAFormLeavesOutWhatItDoesNotTake) {
  QWidget window;
  auto* box = new QTextEdit(&window);
  auto* next = new QLineEdit(&window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  text_limit::setForm(box, text_limit::Form::Text);
  text_limit::setMaxLength(box, 10);
  box->setFocus();
  QTest::keyClicks(box, "AB");
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_EQ(box->toPlainText(), "AB");
  EXPECT_TRUE(next->hasFocus()) << "Tab moves to the next box";

  box->moveCursor(QTextCursor::End);
  QGuiApplication::clipboard()->setText(withControls());
  box->paste();
  EXPECT_EQ(box->toPlainText(), "AB12345678");

  box->setPlainText(QString("\\bCIAO") + QChar(26) + "\r\n");
  EXPECT_EQ(box->toPlainText(), "\\bCIAO");

  QTextEdit hex;
  text_limit::setForm(&hex, text_limit::Form::Hex);
  hex.setTextColor(Qt::red);
  QTest::keyClicks(&hex, "0a g");
  EXPECT_EQ(hex.toPlainText(), "0A");
  QTextCursor second(hex.document());
  second.setPosition(2);
  EXPECT_EQ(second.charFormat().foreground().color(), QColor(Qt::red));
  hex.moveCursor(QTextCursor::End);
  QGuiApplication::clipboard()->setText("01 06\n49c9");
  hex.paste();
  EXPECT_EQ(hex.toPlainText(), "0A010649C9");
}

// The box that edits a grid's cells takes the form and length of the
// current cell's column; a column without a rule takes any text.
TEST(TextLimit, AGridCellEditorTakesTheFormOfTheCurrentColumn) {
  MSFlexGrid grid;
  grid.setRows(2);
  grid.setCols(3);
  QLineEdit editor;
  text_limit::setCellForms(&editor, &grid, {{2, text_limit::Form::TwoBytes, 5}});
  grid.setRow(1);
  grid.setCol(1);
  QTest::keyClicks(&editor, "abc-1");
  EXPECT_EQ(editor.text(), "abc-1");
  editor.clear();
  grid.setCol(2);
  QTest::keyClicks(&editor, "abc655359");
  EXPECT_EQ(editor.text(), "65535");
  pasteOver(editor, "65536");
  EXPECT_EQ(editor.text(), "65535");
  pasteOver(editor, "120");
  EXPECT_EQ(editor.text(), "120");
}
