// The Windows code page 1252 where text meets bytes: every byte read goes
// back out as the same byte, a box of text takes the printable characters
// of the page (the euro sign and the typographic quotes of a text copied
// from a mail among them, never its five undefined codes), and a key filter
// sees each typed character as its code in the page.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include "kit/events.h"
#include "kit/line_box.h"
#include "kit/text_limit.h"
#include "system/code_page.h"

namespace {

// The bytes at the edges of the page's upper controls, with what they stand for.
struct Edge {
  uint8_t byte;
  char16_t character;
  bool printable;
};
constexpr Edge kEdges[] = {
    {0x7E, u'~', true},     {0x7F, 0x007F, false},  // delete
    {0x80, 0x20AC, true},   // €
    {0x81, 0x0081, false},  // undefined
    {0x8C, 0x0152, true},   {0x8D, 0x008D, false}, {0x8E, 0x017D, true}, {0x8F, 0x008F, false},
    {0x90, 0x0090, false},  {0x91, 0x2018, true},  {0x92, 0x2019, true},  // ‘ ’
    {0x9C, 0x0153, true},   {0x9D, 0x009D, false}, {0x9E, 0x017E, true},
    {0x9F, 0x0178, true},   // Ÿ
    {0xA0, 0x00A0, true},   // the blank that does not break
    {0xFF, 0x00FF, true},   // ÿ
};

QString both(char16_t c) { return QString("A") + QChar(c) + "B"; }

// Typed as the keyboard types it (AltGr+E gives the euro sign): the key
// comes with its character, which QTest::keyClicks cannot send past Latin-1.
void type(QWidget* box, const QString& text) {
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.unicode()), QString(c), Qt::NoModifier);
}

// By the paste keys, over the whole text, into the box on the screen.
void pasteOver(QLineEdit& box, const QString& text) {
  box.show();
  box.selectAll();
  QGuiApplication::clipboard()->setText(text);
  QTest::keySequence(&box, QKeySequence::Paste);
}

}  // namespace

TEST(CodePage, EveryByteReadGoesBackOutAsTheSameByteAndTheEdgesStandForTheirCharacters) {
  for (int b = 0; b <= 255; ++b) {
    const QByteArray one(1, char(b));
    EXPECT_EQ(code_page::bytes(code_page::text(one)), one) << b;
  }
  for (const Edge& e : kEdges) {
    SCOPED_TRACE(e.byte);
    EXPECT_EQ(code_page::text(QByteArray(1, char(e.byte))), QString(QChar(e.character)));
    EXPECT_EQ(code_page::bytes(QString(QChar(e.character))), QByteArray(1, char(e.byte)));
    EXPECT_EQ(code_page::printable(QChar(e.character)), e.printable);
  }
  // What the page lacks goes out as "?": an arrow, and the Unicode controls
  // whose numbers the page gives to other characters.
  EXPECT_EQ(code_page::bytes(QString::fromUtf8("1\xE2\x86\x92") + QChar(0x80) + QChar(0x92)), "1???");
}

// Pasted between two letters into the kit's box of text and into a
// multi-line box of the form Text: the one-line box takes the whole paste or
// nothing, the multi-line box leaves out what the page does not print.
TEST(CodePage, ABoxOfTextTakesThePrintableCharactersOfThePage) {
  for (const Edge& e : kEdges) {
    SCOPED_TRACE(e.byte);
    LineBox line;
    pasteOver(line, both(e.character));
    EXPECT_EQ(line.text(), e.printable ? both(e.character) : QString());

    QTextEdit rich;
    text_limit::setForm(&rich, text_limit::Form::Text);
    rich.setPlainText(both(e.character));
    EXPECT_EQ(rich.document()->toRawText(), e.printable ? both(e.character) : QString("AB"));
  }
  const QString copied = QString::fromUtf8("l\xE2\x80\x99ingresso \xE2\x80\x9C" "Caff\xC3\xA8\xE2\x80\x9D \xE2\x80\x93 5 \xE2\x82\xAC");
  LineBox line;
  pasteOver(line, copied);
  EXPECT_EQ(line.text(), copied);
  for (const char16_t outside : {char16_t(0x80), char16_t(0x92), char16_t(0x2192)}) {
    pasteOver(line, both(outside));
    EXPECT_EQ(line.text(), copied) << int(outside);
  }
}

// A key filter sees the code of the page (0 to 255): the euro sign typed
// is 128, the closing quote 146; a code the filter gives types the page's
// character; a paste passes the filter character by character in the same
// codes, and a character the page lacks or leaves undefined is refused.
TEST(CodePage, AKeyFilterSeesTheCodesOfThePage) {
  LineBox box;
  std::vector<int> seen;
  events::onKeyPress(&box, [&](int& k) {
    seen.push_back(k);
    if (k == '\'') k = 0x92;  // the straight apostrophe becomes the typographic one
    if (k == 0x80) return;
    if (k >= 0x80 && k <= 0x9F && k != 0x92) k = 0;  // of the upper controls only ’ and €
  });
  type(&box, QString::fromUtf8("\xE2\x82\xAC'\xE2\x80\x9C\xC3\xA8~"));
  EXPECT_EQ(seen, (std::vector<int>{0x80, '\'', 0x93, 0xE8, '~'}));
  EXPECT_EQ(box.text(), QString::fromUtf8("\xE2\x82\xAC\xE2\x80\x99\xC3\xA8~"));

  struct Paste {
    QString text;
    QString held;  // "" when refused whole
  };
  const Paste pastes[] = {
      {QString::fromUtf8("Citt\xC3\xA0's \xE2\x82\xAC" "5"), QString::fromUtf8("Citt\xC3\xA0\xE2\x80\x99s \xE2\x82\xAC" "5")},
      {QString::fromUtf8("Citt\xC3\xA0\xE2\x80\x99s"), QString::fromUtf8("Citt\xC3\xA0\xE2\x80\x99s")},
      {QString::fromUtf8("\xE2\x80\x9CSala\xE2\x80\x9D"), ""},  // the filter drops “
      {QString("Sala") + QChar(0x81), ""},                     // undefined in the page
      {QString::fromUtf8("Sala \xE2\x86\x92 1"), ""},             // not in the page
  };
  for (const Paste& p : pastes) {
    box.clear();
    pasteOver(box, p.text);
    EXPECT_EQ(box.text(), p.held) << p.text.toStdString();
  }
}
