// The scenario's name as an installer gives it: copied from a mail with its
// accented letters and typographic apostrophe, or typed with the euro sign
// (AltGr+E). The name box takes every printable character of the Windows
// code page, by paste and by the keyboard, and refuses whole a paste with a
// code the page leaves undefined; the name is stored and listed as it shows.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "wizards/scenari_fixture.h"

namespace {

class ScenarioName : public scenari_fixture::Wizard {
 protected:
  static void paste(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->selectAll();
    QTest::keySequence(box, QKeySequence::Paste);
  }
};

}  // namespace

TEST_F(ScenarioName, TakesTheCharactersOfTheCodePageAndKeepsThemAsTheyShow) {
  module("012011", "RELE", {{9, "Luce sala"}, {10, "Luce cucina"}});
  SCENARI& w = open();
  const QString copied = QString::fromUtf8("Caff\xC3\xA8 Citt\xC3\xA0\xE2\x80\x99s");
  paste(w.Text3, copied);
  EXPECT_EQ(w.Text3->text(), copied);
  // Typed as the keyboard types it: the key comes with its character.
  w.Text3->end(false);
  for (const QChar c : QString::fromUtf8(" \xE2\x82\xAC"))
    QTest::sendKeyEvent(QTest::Click, w.Text3, Qt::Key(c.unicode()), QString(c), Qt::NoModifier);
  const QString name = copied + QString::fromUtf8(" \xE2\x82\xAC");
  EXPECT_EQ(w.Text3->text(), name);
  // The codes the page leaves undefined are no characters: refused whole.
  for (const char16_t undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    paste(w.Text3, QString("Sala") + QChar(undefined));
    EXPECT_EQ(w.Text3->text(), name) << int(undefined);
  }

  fixtures::click(w.Command_AVANTI);
  EXPECT_EQ(w.Label12->text(), "Nome scenario   " + name);
  fill(w, {"Luce cucina", true, "2"});
  save(w);
  EXPECT_EQ(fixtures::messages(), QStringList{});
  EXPECT_EQ(listed(w), QStringList{name});
  EXPECT_EQ(fixtures::scalar("SELECT nome FROM wizz"), name);
  EXPECT_EQ(fixtures::scalar("SELECT nick || '|' || nome_wizard FROM nick WHERE codice = '012011' AND campo = '13'"),
            name + "|" + name);
}
