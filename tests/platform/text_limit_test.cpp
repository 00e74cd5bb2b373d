// The longest text of a multi-line or rich text box: typed, pasted and set
// from code, the box holds no more; its change handler never sees more.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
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
