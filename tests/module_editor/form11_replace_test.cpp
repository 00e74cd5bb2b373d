// The message-module editor's replacement meeting a database error: the
// module, its points and its links move together or not at all, and the
// editor keeps the module it had for a later save.
#include "buslink/funzioni_calcolo.h"
#include "fixtures/link_fixture.h"
#include "module_editor/form11_fixture.h"

using namespace VARIABILI;
using form11_fixture::MessageEditor;

namespace {

QString withCheck(const QString& code) { return code + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(code); }
QString count(const QString& where) { return fixtures::scalar("SELECT COUNT(*) FROM " + where); }

}  // namespace

TEST_F(MessageEditor, AReplacementThatFailsMovesNothingAndTheModuleIsSavedWhereItWas) {
  store("00301E", {{1, {"Uno", "03B\\bUNO"}}});
  fixtures::insertLink(1, "00301E/1", "002011/3");
  Form11& w = open("00301E");
  fixtures::click(w.Command2);
  // The links cannot be moved: their table is not where the program looks.
  fixtures::connection().Execute("ALTER TABLE associazioni RENAME TO altro");
  QTest::keyClicks(w.Text3, withCheck("00401E"));

  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_TRUE(dialogs::shown()[0].prompt.startsWith(QString::fromUtf8("Il modulo non è stato sostituito.")))
      << dialogs::shown()[0].prompt.toStdString();
  ASSERT_TRUE(Forms::isLoaded<Form11>());
  EXPECT_EQ(count("nick WHERE codice = '00301E'"), "99");
  EXPECT_EQ(count("nick WHERE codice = '00401E'"), "0");
  EXPECT_EQ(count("attive WHERE Codice = '00301E'"), "1");

  // Saved afterwards, the module stays under its own code.
  fixtures::connection().Execute("ALTER TABLE altro RENAME TO associazioni");
  save(w);
  EXPECT_FALSE(Forms::isLoaded<Form11>());
  EXPECT_EQ(count("nick WHERE codice = '00301E'"), "99");
  EXPECT_EQ(count("nick WHERE codice = '00401E'"), "0");
  EXPECT_EQ(fixtures::scalar("SELECT identificativoRX FROM associazioni WHERE ID = 1"), "00301E/1");
}
