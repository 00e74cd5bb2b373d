// The longest text of a multi-line or rich text box: typed, pasted and set
// from code, the box holds no more; its change handler never sees more.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include "platform/events.h"
#include "platform/text_limit.h"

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
