// Replacing a module by a new code and deleting it, through the module
// editor's page bar and replacement page, on a real project: what moves,
// what is refused with which message, and a database error that leaves
// the project as it was.
#include "module_editor/editor_fixture.h"

#include "buslink/funzioni_calcolo.h"
#include "shell/help.h"

using namespace VARIABILI;
using editor_fixture::EditorTest;
using fixtures::messages;
using fixtures::prompts;

namespace {

// Each test starts with module 012011 stored and three links. Link 1 has the module as its
// receiving end and link 2 as its sending end. Link 3 joins two other modules, so it has to come
// through a replacement or a deletion untouched.
class Replacing : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    storeModule("012011");
    fixtures::insertLink(1, "012011/3", "00A011/1");  // into the module
    fixtures::insertLink(2, "00B011/4", "012011/2");  // from the module
    fixtures::insertLink(3, "00B011/5", "00A011/2");  // another module's
  }
  // Opens the editor and clicks picture 3 of the page bar, which shows the replacement page. A
  // replacement that succeeds closes this window, so the tests then ask Forms::isLoaded and no
  // longer use the returned reference.
  static MODULI& replacementPage(const QString& code = "012011") {
    MODULI& m = open(code);
    fixtures::click(m.Image1[3]);
    return m;
  }
  // The replacement box takes eight characters: the six of the code and the two check characters
  // computed from them.
  static QString withCheck(const QString& code) { return code + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(code); }
  // Counts the point rows stored under a code: 16 for the module of the fixture, 0 once the code
  // is gone.
  static int64_t pointsOf(const QString& code) { return rows("FROM nick WHERE codice = '" + code + "'"); }
};

}  // namespace

TEST_F(Replacing, ACorrectNewCodeMovesTheModuleAndItsLinks) {
  MODULI& m = replacementPage();
  EXPECT_TRUE(m.Frame5->isVisible());
  ASSERT_TRUE(Forms::isLoaded<HELP>());
  EXPECT_EQ(Forms::get<HELP>().Label1->text(), MSG[92]);
  // Check characters may be typed in lower case.
  QTest::keyClicks(m.Text3, withCheck("013011").toLower());
  // No button is pressed: the last of the eight characters starts the replacement. Each entry of
  // messages() is the prompt and the title joined by " | ".
  EXPECT_EQ(messages(), QStringList{MSG[42] + " | " + dialogs::defaultTitle()});
  // The replacement closes both the editor and its help window, so m is not used from here on.
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_FALSE(Forms::isLoaded<HELP>());
  EXPECT_EQ(ATTESA_EDITOR_MODULO, "NO");
  EXPECT_EQ(pointsOf("013011"), 16);
  EXPECT_EQ(pointsOf("012011"), 0);
  EXPECT_EQ(settings("013011", "Modificato"), "Pg");
  // Only the part before the slash changes and the point number stays: 012011/3 becomes 013011/3.
  // Link 1 proves it for the receiving end, link 2 for the sending end.
  EXPECT_EQ(fixtures::scalar("SELECT identificativoRX FROM associazioni WHERE ID = 1"), "013011/3");
  EXPECT_EQ(fixtures::scalar("SELECT identificativoTX FROM associazioni WHERE ID = 2"), "013011/2");
  EXPECT_EQ(rows("FROM associazioni WHERE identificativoRX LIKE '012011%' OR identificativoTX LIKE '012011%'"), 0);
}

TEST_F(Replacing, WrongCodesAreRefusedAndNothingMoves) {
  // Stored so that the third case below meets a code that is already taken.
  storeModule("013011");
  MODULI& m = replacementPage();
  const QString before = fixtures::dump(fixtures::connection());
  struct Case {
    QString typed;
    QString shown;
    QString left;  // what the box holds afterwards
  };
  // The check characters have to be wrong whatever the real ones are: if those are "00" then "01"
  // is typed, otherwise "00".
  const QString wrongCheck = withCheck("014011").left(6) + (withCheck("014011").endsWith("00") ? "01" : "00");
  // Wrong check characters, then a right check on another type (12 instead of 11), then a code
  // already present. The first two refusals empty the box, the third keeps what was typed.
  const Case cases[] = {
      {wrongCheck, MSG[50] + " | " + MSG[49], ""},
      {withCheck("014012"), MSG[40] + " | " + dialogs::defaultTitle(), ""},
      {withCheck("013011"), MSG[41] + " | " + dialogs::defaultTitle(), withCheck("013011")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    dialogs::clearShown();
    // A refusal can leave text in the box, so each case clears it first and does not depend on the
    // one before.
    m.Text3->clear();
    QTest::keyClicks(m.Text3, c.typed);
    EXPECT_EQ(messages(), QStringList{c.shown});
    EXPECT_EQ(m.Text3->text(), c.left);
  }
  EXPECT_EQ(fixtures::dump(fixtures::connection()), before);
  // The shared variables still describe the module being edited, which a later save would rely on.
  EXPECT_EQ(STATO_MODULO, "MODULO_ESISTENTE");
  EXPECT_EQ(NUM_PUNTI_MODULO, 16);
}

// A code already in the project stays in the box: Backspace corrects it.
TEST_F(Replacing, ACodeAlreadyPresentCanBeCorrected) {
  storeModule("013011");
  MODULI& m = replacementPage();
  QTest::keyClicks(m.Text3, withCheck("013011"));
  ASSERT_EQ(prompts(), QStringList{MSG[41]});
  // The box is full at eight characters, so a ninth is dropped. It does not repeat the warning
  // either, as the list of prompts below shows.
  QTest::keyClicks(m.Text3, "7");
  EXPECT_EQ(m.Text3->text(), withCheck("013011"));
  // Six characters of the code and two of the check.
  for (int i = 0; i < 8; ++i) QTest::keyClick(m.Text3, Qt::Key_Backspace);
  EXPECT_EQ(m.Text3->text(), "");
  QTest::keyClicks(m.Text3, withCheck("014011"));
  EXPECT_EQ(prompts(), (QStringList{MSG[41], MSG[42]}));
  EXPECT_EQ(pointsOf("014011"), 16);
}

// The exception works in one direction: 004114, of type 14, may not become type 47, while 004047
// may become 005014 and keeps its 16 points.
TEST_F(Replacing, OnlyType47MayBecomeType14) {
  storeModule("004047");
  storeModule("004114");
  QTest::keyClicks(replacementPage("004114").Text3, withCheck("005047"));
  EXPECT_EQ(prompts(), QStringList{MSG[40]});
  // A refusal leaves the editor loaded, so it is unloaded here and the next module gets a window
  // of its own.
  Forms::get<MODULI>().Unload();

  dialogs::clearShown();
  QTest::keyClicks(replacementPage("004047").Text3, withCheck("005014"));
  EXPECT_EQ(prompts(), QStringList{MSG[42]});
  EXPECT_EQ(pointsOf("005014"), 16);
}

TEST_F(Replacing, InTechnicianModeTheCheckCharactersAreNotVerified) {
  MODO_SERVICE = "SI";
  MODULI& m = replacementPage();
  // Seven characters start nothing, even in this mode. The eighth completes the code and the
  // replacement runs with "00" as typed.
  QTest::keyClicks(m.Text3, "0130110");
  EXPECT_TRUE(prompts().isEmpty());
  QTest::keyClicks(m.Text3, "0");
  EXPECT_EQ(prompts(), QStringList{MSG[42]});
  EXPECT_EQ(pointsOf("013011"), 16);
}

TEST_F(Replacing, TheExitLabelLeavesThePage) {
  MODULI& m = replacementPage();
  fixtures::click(m.Label15);
  // Leaving restores the main page with its page bar and closes the help window opened with the
  // replacement page.
  EXPECT_FALSE(m.Frame5->isVisible());
  EXPECT_TRUE(m.Frame1->isVisible() && m.Frame_bottoni->isVisible());
  EXPECT_FALSE(Forms::isLoaded<HELP>());
}

TEST_F(Replacing, ADatabaseErrorMovesNothing) {
  MODULI& m = replacementPage();
  // Renamed only after the editor has loaded, so that the opening works and the replacement fails
  // at the links. The points table stays writable, so the counts below show that no half-done move
  // remains.
  fixtures::connection().Execute("ALTER TABLE associazioni RENAME TO altro");
  QTest::keyClicks(m.Text3, withCheck("013011"));
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_TRUE(dialogs::shown()[0].prompt.startsWith("Il modulo non è stato sostituito."));
  EXPECT_TRUE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(pointsOf("012011"), 16);
  EXPECT_EQ(pointsOf("013011"), 0);
}

TEST_F(Replacing, DeletingRemovesTheModuleAndEveryLinkOfIt) {
  MODULI& m = open("012011");
  // The answer is set before the click because the question comes up during the deletion.
  dialogs::answer(dialogs::vbYes);
  remove(m);
  EXPECT_EQ(messages(), QStringList{MSG[91] + " | " + MSG[55]});
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  // The address keeps its 16 point rows, now under a code with FF in place of the type: 012011
  // becomes 0120FF.
  EXPECT_EQ(pointsOf("0120FF"), 16);
  EXPECT_EQ(pointsOf("012011"), 0);
  EXPECT_EQ(rows("FROM attive WHERE Codice = '012011'"), 0);
  // Links 1 and 2 go because one of their ends is the module; link 3 remains.
  EXPECT_EQ(rows("FROM associazioni"), 1);
  EXPECT_EQ(fixtures::scalar("SELECT ID FROM associazioni"), "3");
}

TEST_F(Replacing, DeletingAnsweredNoChangesNothing) {
  MODULI& m = open("012011");
  const QString before = fixtures::dump(fixtures::connection());
  dialogs::answer(dialogs::vbNo);
  remove(m);
  EXPECT_EQ(PROSEGUI, "NO");
  EXPECT_TRUE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(fixtures::dump(fixtures::connection()), before);
}

TEST_F(Replacing, DeletingAModuleNeverSavedOnlyAsks) {
  // No module is stored under 00A011, though links 1 and 3 name it. The equal dumps show that
  // those links stay even after a Yes.
  MODULI& m = open("00A011");
  const QString before = fixtures::dump(fixtures::connection());
  dialogs::answer(dialogs::vbYes);
  remove(m);
  EXPECT_EQ(prompts(), QStringList{MSG[91]});
  EXPECT_EQ(fixtures::dump(fixtures::connection()), before);
}

TEST_F(Replacing, ADatabaseErrorDeletesNothing) {
  MODULI& m = open("012011");
  fixtures::connection().Execute("ALTER TABLE associazioni RENAME TO altro");
  dialogs::answer(dialogs::vbYes);
  remove(m);
  // The question comes first and the error second, hence index 1 below.
  ASSERT_EQ(dialogs::shown().size(), 2u);
  EXPECT_TRUE(dialogs::shown()[1].prompt.startsWith("Il modulo non è stato eliminato."));
  EXPECT_EQ(PROSEGUI, "NO");
  EXPECT_TRUE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(pointsOf("012011"), 16);
  EXPECT_EQ(rows("FROM attive WHERE Codice = '012011'"), 1);
}

// A radio device has no points of its own: its settings row is the module.
// It gets a new code, keeps a code another device holds from being taken,
// and is deleted, through the same page bar as any module.
TEST_F(Replacing, ARadioDeviceIsReplacedAndDeletedByItsSettingsRow) {
  // Stores a device with 0 points, so that its row in attive is all there is of it. The inner
  // function fills the shared record with a name and a single setting.
  const auto device = [](const QString& code, const QString& name) {
    storeModule(code, 0, [&] {
      MODULO_NOME = name;
      MODULO_SET.fill(QString());
      MODULO_SET[4] = "1";
    });
  };
  device("005B35", "Cancello");
  device("005D35", "Porta");
  // Read before the replacement: finding the same ID under the new code shows that the row was
  // changed in place, not deleted and made again.
  const QString id = settings("005B35", "ID");
  MODULI& m = replacementPage("005B35");
  QTest::keyClicks(m.Text3, withCheck("005D35"));
  EXPECT_EQ(prompts(), QStringList{MSG[41]});
  for (int i = 0; i < 8; ++i) QTest::keyClick(m.Text3, Qt::Key_Backspace);
  QTest::keyClicks(m.Text3, withCheck("005C35"));
  EXPECT_EQ(prompts(), (QStringList{MSG[41], MSG[42]}));
  EXPECT_EQ(settings("005C35", "ID") + "|" + settings("005C35", "nome") + "|" + settings("005C35", "SET4") + "|" +
                settings("005C35", "Modificato"),
            id + "|Cancello|1|Pg");
  EXPECT_EQ(rows("FROM attive WHERE Codice = '005B35'"), 0);

  dialogs::clearShown();
  MODULI& again = open("005C35");
  EXPECT_EQ(again.Text24->text(), "Cancello");
  dialogs::answer(dialogs::vbYes);
  remove(again);
  EXPECT_EQ(prompts(), QStringList{MSG[91]});
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  // Comparing the first four characters finds the address under any type, so a row left behind
  // with FF would be caught too.
  EXPECT_EQ(rows("FROM attive WHERE substr(Codice,1,4) = '005C'"), 0);
  // Neither the replacement nor the deletion may create points for a device that had none.
  EXPECT_EQ(rows("FROM nick WHERE substr(codice,1,4) IN ('005B', '005C', '005D')"), 0);
  EXPECT_EQ(settings("005D35", "nome"), "Porta");
}
