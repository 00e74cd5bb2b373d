// Loading the vocabulary at a project's opening.
#include <gtest/gtest.h>

#include <QDir>

#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "shared/variabili_voce.h"
#include "shell/form1.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;
using namespace fixtures;

namespace {

// The path is in the program's own drive-letter form. The database and QFile calls here get it
// through paths::local, while paths::exists takes it as it stands.
const char* const kBase = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati\\NEW_PACK_VOCE.DB";

// Word i of the list gets ID1 i + 1, so "porta" in second place is stored with ID1 2. All words
// share one OGGETTO and one COMANDO, which lets a test tell a base value from one brought by a
// project row.
void makeBaseVocabulary(const QStringList& words) {
  db::Connection cn = db::Engine().NewConnection();
  cn.Create(paths::local(kBase));
  cn.Execute("CREATE TABLE TAB1(ID1 integer, NOME1 text, LUOGO text, OGGETTO text, VARIANTE text, IGNORA text, "
             "COMANDO text, FORMULA text)");
  for (int i = 0; i < words.size(); ++i)
    insertRow(cn, "TAB1", {{"ID1", QString::number(i + 1)}, {"NOME1", words[i]}, {"OGGETTO", "oggetto"},
                           {"COMANDO", "ACCENDI"}});
  // Closed before the load, which has to open the same file.
  cn.Close();
}

// Gives no OGGETTO, so a word that is also in the base differs from it there as well as in its
// command.
void addProjectWord(const QString& id, const QString& word, const QString& command) {
  insertRow("VOCABOLARIO", {{"ID1", id}, {"NOME1", word}, {"COMANDO", command}});
}

}  // namespace

TEST(Vocabulary, BaseWordsThenTheProjectsOwn) {
  newProject();
  makeBaseVocabulary({"luce", "porta", "cucina"});
  // The IDs 50 and 60 have no part in the placing: "garage" lands in the first free entry after
  // the blank one, not at its ID.
  addProjectWord("50", "garage", "APRI");
  addProjectWord("2", "porta", "APRI");
  addProjectWord("60", "garage", "CHIUDI");  // a second row of one word: the first counts

  mainWindow().CARICA_VOCABOLARIO();

  EXPECT_EQ(STATO_VOCABOLARIO, "Il vocabolario é caricato  ");
  // Three base words plus "garage" make 4. The "porta" row changes entry 1 instead of adding one,
  // and the second "garage" row adds nothing.
  EXPECT_EQ(NUM_VOCABOLI, 4);
  // An assertion that stops the test, because the checks below index the table directly.
  ASSERT_GE(TABELLA_VOCABOLI.size(), 5001u);
  EXPECT_EQ(TABELLA_VOCABOLI[0][0], "luce");
  EXPECT_EQ(TABELLA_VOCABOLI[0][2], "oggetto");
  // Column 7 holds the ID1 of the word, column 8 the mark telling where the entry came from.
  EXPECT_EQ(TABELLA_VOCABOLI[0][7], "1");
  EXPECT_EQ(TABELLA_VOCABOLI[0][8], "VOCABOLO_BASE");
  EXPECT_EQ(TABELLA_VOCABOLI[1][5], "APRI");
  EXPECT_EQ(TABELLA_VOCABOLI[1][8], "VOCABOLO_PERSONALIZZATO");
  // One blank entry parts the base words from the private ones: the base fills 0 to 2, 3 stays
  // blank and private words begin at 4. With such a word present, the count 4 is also the last
  // used index.
  EXPECT_EQ(TABELLA_VOCABOLI[3][0], "");
  EXPECT_EQ(TABELLA_VOCABOLI[4][0], "garage");
  EXPECT_EQ(TABELLA_VOCABOLI[4][5], "APRI");
  EXPECT_EQ(TABELLA_VOCABOLI[4][8], "VOCABOLO_PRIVATO");
  EXPECT_EQ(TABELLA_VOCABOLI[5][0], "");
}

TEST(Vocabulary, MissingBaseFileIsToldAndKeepsTheProjectWords) {
  newProject();
  LINGUE::ITALIANO();
  addProjectWord("1", "garage", "APRI");
  // Leftovers of an earlier load: three "old" entries and a count of 2. The load must replace both
  // even though it finds no base file.
  TABELLA_VOCABOLI.assign(3, RigaVocabolo{{"old"}});
  NUM_VOCABOLI = 2;

  mainWindow().CARICA_VOCABOLARIO();

  EXPECT_EQ(STATO_VOCABOLARIO, "Vocabolario non trovato   ");
  EXPECT_EQ(TABELLA_VOCABOLI.size(), 5001u);
  // The same layout with no base words: the blank entry is 0, and private words follow it.
  EXPECT_EQ(TABELLA_VOCABOLI[0][0], "");
  // The project's own words come from entry 1.
  EXPECT_EQ(NUM_VOCABOLI, 1);
  EXPECT_EQ(TABELLA_VOCABOLI[1][0], "garage");
  EXPECT_EQ(TABELLA_VOCABOLI[1][8], "VOCABOLO_PRIVATO");
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, " Vocabolario di sistema non trovato.  !  Aggiornare il software ! ");
  EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbOKOnly);
}

// Base words casa, luce, accendi; the project rows decide what each load
// leaves of them.
class BaseAndProject : public ::testing::Test {
 protected:
  void SetUp() override {
    newProject();
    db::Connection cn = db::Engine().NewConnection();
    cn.Create(paths::local(kBase));
    cn.Execute("CREATE TABLE TAB1(ID1 integer, NOME1 text, LUOGO text, OGGETTO text, VARIANTE text, "
               "IGNORA text, COMANDO text, FORMULA text)");
    // Each base word fills a different column. The columns left out here are written by addRow as
    // empty text, and a project row differing only in that way still counts as a repeat.
    insertRow(cn, "TAB1", {{"ID1", "1"}, {"NOME1", "casa"}, {"LUOGO", "luogo"}});
    insertRow(cn, "TAB1", {{"ID1", "2"}, {"NOME1", "luce"}, {"OGGETTO", "oggetto"}});
    insertRow(cn, "TAB1", {{"ID1", "3"}, {"NOME1", "accendi"}, {"COMANDO", "on"}});
    cn.Close();
  }
  static void addRow(const QString& id, const QString& word, const QString& object, const QString& command) {
    insertRow("VOCABOLARIO", {{"ID1", id}, {"NOME1", word}, {"LUOGO", ""}, {"OGGETTO", object},
                              {"VARIANTE", ""}, {"IGNORA", ""}, {"COMANDO", command}, {"FORMULA", ""}});
  }
  static QStringList projectWords() {
    db::Recordset rs;
    // Ordered by rowid, so the rows come back as they were added and a deleted one simply drops
    // out of the list.
    rs.Open("Select NOME1 from VOCABOLARIO order by rowid", mainWindow().CN);
    QStringList out;
    for (; !rs.isEOF(); rs.MoveNext()) out << rs.text("NOME1");
    return out;
  }
};

TEST_F(BaseAndProject, EmptyProjectTableLeavesTheBaseWordsFromEntryZero) {
  mainWindow().CARICA_VOCABOLARIO();
  // Without private words the last used index is 2 while the count is 3, so the count is a number
  // of words and not an index.
  EXPECT_EQ(NUM_VOCABOLI, 3);
  const char* const words[] = {"casa", "luce", "accendi"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(TABELLA_VOCABOLI[i][0], words[i]);
    EXPECT_EQ(TABELLA_VOCABOLI[i][7], QString::number(i + 1));
    EXPECT_EQ(TABELLA_VOCABOLI[i][8], "VOCABOLO_BASE");
  }
  // The blank entry follows the base words even when no private word comes after it.
  EXPECT_EQ(TABELLA_VOCABOLI[3][0], "");
  EXPECT_EQ(TABELLA_VOCABOLI[3][8], "");
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST_F(BaseAndProject, RepeatingRowIsDeletedAndADifferingOneCustomises) {
  addRow("2", "luce", "oggetto", "");     // repeats the base word exactly
  addRow("3", "accendi", "", "su");       // differs in its command
  addRow("0", "l'ingresso", "", "");      // an apostrophe, a private word
  mainWindow().CARICA_VOCABOLARIO();
  // Loading also writes to the project: the "luce" row is gone from the table, and the other two
  // stay in their order.
  EXPECT_EQ(projectWords(), QStringList({"accendi", "l'ingresso"}));
  EXPECT_EQ(TABELLA_VOCABOLI[1][8], "VOCABOLO_BASE");
  EXPECT_EQ(TABELLA_VOCABOLI[2][5], "su");
  EXPECT_EQ(TABELLA_VOCABOLI[2][8], "VOCABOLO_PERSONALIZZATO");
  EXPECT_EQ(TABELLA_VOCABOLI[4][0], "l'ingresso");
  // The three base words and "l'ingresso". The customised "accendi" keeps its own entry 2 and is
  // not counted twice.
  EXPECT_EQ(NUM_VOCABOLI, 4);
}

// The start window's launcher entries make the data folders; the program's
// own base vocabulary goes there when the folder has none, never over one.
TEST(Vocabulary, TheProgramsBaseVocabularyIsInstalledOnlyWhereMissing) {
  newProject();
  // Makes sure the file found after the click was put there by the click.
  ASSERT_FALSE(paths::exists(kBase));
  click(Forms::get<Form1>().Image1[1]);
  ASSERT_TRUE(paths::exists(kBase));
  mainWindow().CARICA_VOCABOLARIO();
  EXPECT_TRUE(dialogs::shown().empty());
  EXPECT_EQ(STATO_VOCABOLARIO, "Il vocabolario é caricato  ");
  EXPECT_EQ(QStringList({TABELLA_VOCABOLI[0][0], TABELLA_VOCABOLI[0][5], TABELLA_VOCABOLI[0][7],
                         TABELLA_VOCABOLI[0][8]}),
            QStringList({"accendi", "on", "1", "VOCABOLO_BASE"}));
  QStringList words;
  // Counting from 0 up to the count reaches every word only because this project has no words of
  // its own. A private word would bring in the blank entry and push the last word one past the
  // loop.
  for (int64_t i = 0; i < NUM_VOCABOLI; ++i) words << TABELLA_VOCABOLI[size_t(i)][0];
  EXPECT_TRUE(words.contains("dell'"));
  EXPECT_TRUE(words.contains("cucina"));

  // A one-word vocabulary takes the place of the installed one. Had the second click copied over
  // it, the load would count more than one word.
  QFile::remove(paths::local(kBase));
  makeBaseVocabulary({"porta"});
  click(Forms::get<Form1>().Image1[1]);
  mainWindow().CARICA_VOCABOLARIO();
  EXPECT_EQ(NUM_VOCABOLI, 1);
  EXPECT_EQ(TABELLA_VOCABOLI[0][0], "porta");
}
