// Merging the project's words over the base vocabulary, and storing the
// entries the editor marked.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "shared/variabili_voce.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;
using namespace fixtures;

namespace {

const char* const kBase = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati\\NEW_PACK_VOCE.DB";

// Base words casa (luogo), luce (oggetto), accendi (command on), ID1 1 to 3.
void openWithBase() {
  // The unused columns are written as empty text, the same way addRow writes them, so base and
  // project rows differ just where a test makes them differ.
  newProject();
  db::Connection cn = db::Engine().NewConnection();
  cn.Create(paths::local(kBase));
  cn.Execute("CREATE TABLE TAB1(ID1 integer, NOME1 text, LUOGO text, OGGETTO text, VARIANTE text, IGNORA text, "
             "COMANDO text, FORMULA text)");
  cn.Execute("INSERT INTO TAB1 VALUES (1, 'casa', 'luogo', '', '', '', '', ''), (2, 'luce', '', 'oggetto', '', '', "
             "'', ''), (3, 'accendi', '', '', '', '', 'on', '')");
  cn.Close();
}

void addRow(const QString& id, const QString& nome, const QString& oggetto, const QString& comando) {
  insertRow("VOCABOLARIO", {{"ID1", id}, {"NOME1", nome}, {"LUOGO", ""}, {"OGGETTO", oggetto}, {"VARIANTE", ""},
                            {"IGNORA", ""}, {"COMANDO", comando}, {"FORMULA", ""}});
}

// In rowid order a rewritten row keeps its place and a new one comes last, which lets a test tell
// an update from an insert.
QStringList projectWords() {
  db::Recordset rs;
  rs.Open("SELECT ID1, NOME1, OGGETTO, COMANDO FROM VOCABOLARIO ORDER BY rowid", connection());
  QStringList out;
  for (; !rs.isEOF(); rs.MoveNext())
    out << rs.text("ID1") + "|" + rs.text("NOME1") + "|" + rs.text("OGGETTO") + "|" + rs.text("COMANDO");
  return out;
}

// Shows word, OGGETTO, COMANDO, ID1 and mark, in that order. A blank entry therefore reads "||||".
QString entry(int64_t i) {
  const RigaVocabolo& v = TABELLA_VOCABOLI[size_t(i)];
  return v[0] + "|" + v[2] + "|" + v[5] + "|" + v[7] + "|" + v[8];
}

}  // namespace

TEST(VocabularyMerge, RowsRepeatingABaseWordAreDroppedOthersCustomiseOrAddWords) {
  openWithBase();
  addRow("2", "luce", "oggetto", "");     // repeats the base word
  addRow("3", "accendi", "", "on");       // repeats it too
  addRow("1", "casa", "", "off");         // customises
  addRow("0", "Luce", "oggetto", "");     // another case: a word of its own
  addRow("5", "dell'", "", "");

  mainWindow().CARICA_VOCABOLARIO();

  // The two exact repeats are deleted from the project's table. "Luce" stays, because words are
  // compared with their case.
  EXPECT_EQ(projectWords(), (QStringList{"1|casa||off", "0|Luce|oggetto|", "5|dell'||"}));
  EXPECT_EQ(entry(0), "casa||off|1|VOCABOLO_PERSONALIZZATO");
  EXPECT_EQ(entry(1), "luce|oggetto||2|VOCABOLO_BASE");
  EXPECT_EQ(entry(2), "accendi||on|3|VOCABOLO_BASE");
  EXPECT_EQ(entry(3), "||||");
  EXPECT_EQ(entry(4), "Luce|oggetto||0|VOCABOLO_PRIVATO");
  EXPECT_EQ(entry(5), "dell'|||5|VOCABOLO_PRIVATO");
  // Three base words plus "Luce" and "dell'". The "casa" row changes entry 0 and adds nothing.
  EXPECT_EQ(NUM_VOCABOLI, 5);
}

TEST(VocabularySave, EditedEntriesFindTheirRowsOrBecomeNewOnes) {
  openWithBase();
  addRow("1", "casa", "", "off");
  addRow("1", "casa", "", "su");  // both rows of a word are rewritten
  addRow("0", "dell'", "", "");
  mainWindow().CARICA_VOCABOLARIO();
  // Both "casa" rows belong to entry 0, so the count is 3 + 1. The edits below rely on this
  // layout, with "dell'" at entry 4 after the blank entry 3.
  ASSERT_EQ(NUM_VOCABOLI, 4);

  // The test stands in for the editor, changing a column and then setting the mark by which the
  // save picks its entries.
  TABELLA_VOCABOLI[0][5] = "giu";
  TABELLA_VOCABOLI[0][8] = "VOCABOLO_EDITATO";
  TABELLA_VOCABOLI[4][2] = "oggetto";
  TABELLA_VOCABOLI[4][8] = "VOCABOLO_EDITATO";
  TABELLA_VOCABOLI[2][5] = "off";  // a base word without a row
  TABELLA_VOCABOLI[2][8] = "VOCABOLO_EDITATO";
  // This entry lies past the last loaded word and NUM_VOCABOLI is not raised, yet the save must
  // still find it. Its ID1 is empty, and the row is stored with 0.
  TABELLA_VOCABOLI[5] = RigaVocabolo{"100%", "", "", "", "ignora", "", "", "", "VOCABOLO_EDITATO"};
  mainWindow().SALVA_VOCABOLI_PERSONALIZZATI();

  // Four marked entries give five rows: "casa" rewritten twice and "dell'" once, all in place,
  // then "accendi" added with its base ID1 3, and "100%".
  EXPECT_EQ(projectWords(), (QStringList{"1|casa||giu", "1|casa||giu", "0|dell'|oggetto|", "3|accendi||off",
                                         "0|100%||"}));
  // Saving replaces the mark of each stored entry, while the unedited "luce" keeps the one it was
  // loaded with.
  for (int i : {0, 2, 4, 5}) EXPECT_EQ(TABELLA_VOCABOLI[size_t(i)][8], "GIA_SALVATO") << i;
  EXPECT_EQ(TABELLA_VOCABOLI[1][8], "VOCABOLO_BASE");
}
