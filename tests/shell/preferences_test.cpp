// The preferences table of a project: repair to 20 rows, load into
// ELENCO_PREFERENZE and writing back, on a project made by the program.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "shared/variabili_preferenze.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using namespace fixtures;

namespace {

// Rows of preferenze in table order as "ID:parametro:valore" (NULL as <NULL>).
QStringList rows() {
  // A NULL and an empty string would both read back as "" through text(), so coalesce gives NULL a
  // visible marker. The query has no ORDER BY: the tests compare the rows in the order the table
  // itself returns them.
  db::Recordset rs;
  rs.Open("SELECT ID, coalesce(parametro, '<NULL>') AS p, coalesce(valore, '<NULL>') AS v FROM preferenze",
          connection());
  QStringList out;
  for (; !rs.isEOF(); rs.MoveNext()) out << rs.text("ID") + ":" + rs.text("p") + ":" + rs.text("v");
  return out;
}

void addRows(const QList<int>& ids) {
  for (int id : ids)
    insertRow("preferenze", {{"ID", QString::number(id)}, {"parametro", QString("p%1").arg(id)}, {"valore", "SI"}});
}

QStringList defaults(int from, int to) {
  QStringList out;
  // The gap between the colons is an empty parametro, not NULL, which rows() would show as <NULL>.
  // defaults(20, 20) gives the single row "20::False".
  for (int i = from; i <= to; ++i) out << QString("%1::False").arg(i);
  return out;
}

}  // namespace

TEST(Preferences, RepairKeepsTheFirstValuesAndMakesTwentyRows) {
  struct Case {
    const char* name;
    QList<int> ids;      // rows before the repair, in insertion order
    QStringList after;   // rows after, in table order
  };
  QList<int> nineteen, twenty, twentyOne;
  for (int i = 1; i <= 19; ++i) nineteen << i;
  // Gives 100, 99, down to 81.
  for (int i = 0; i < 20; ++i) twenty << 100 - i;  // IDs not 1 to 20
  for (int i = 1; i <= 21; ++i) twentyOne << i;
  auto kept = [](const QList<int>& ids, int n) {
    QStringList out;
    // The ID is renumbered from 1 while parametro still names the old ID, so the text shows which
    // row survived. With twentyOne and n = 20 the last entry is "20:p20:SI" and p21 is dropped.
    for (int i = 0; i < n; ++i) out << QString("%1:p%2:SI").arg(i + 1).arg(ids[i]);
    return out;
  };
  // In the case {7, 3, 5} the repair goes by ID, not by insertion: p3, p5 and p7 become rows 1, 2
  // and 3, then default rows fill 4 to 20.
  const Case cases[] = {
      {"empty", {}, defaults(1, 20)},
      {"three out of order", {7, 3, 5}, QStringList{"1:p3:SI", "2:p5:SI", "3:p7:SI"} + defaults(4, 20)},
      {"nineteen", nineteen, kept(nineteen, 19) + defaults(20, 20)},
      {"twenty left alone", twenty, [&] {
         QStringList out;
         // A table that already has twenty rows is neither sorted nor renumbered, so the first row
         // stays "100:p100:SI".
         for (int id : twenty) out << QString("%1:p%1:SI").arg(id);
         return out;
       }()},
      {"twenty-one", twentyOne, kept(twentyOne, 20)},
  };
  newProject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one project, so the twenty rows left by the previous case must go first.
    connection().Execute("DELETE FROM preferenze");
    addRows(c.ids);
    mainWindow().SISTEMA_TABELLA_PREFERENZE();
    EXPECT_EQ(rows(), c.after);
  }
}

TEST(Preferences, LoadTakesTheFirstFifteenRowsInTableOrder) {
  newProject();
  QList<int> ids;
  for (int i = 0; i < 20; ++i) ids << 100 - i;
  addRows(ids);
  // A stale value in a cell that no table row fills: loading has to blank the whole array, not
  // just overwrite the rows it reads.
  ELENCO_PREFERENZE[20][4] = "left over";

  mainWindow().LEGGI_PREFERENZE();

  for (int i = 0; i < 15; ++i) {
    // Column 0 holds parametro and column 1 valore. Index 0 gets p100 and index 14 gets p86, so
    // the load follows table order and not ID order.
    EXPECT_EQ(ELENCO_PREFERENZE[i][0], QString("p%1").arg(100 - i));
    EXPECT_EQ(ELENCO_PREFERENZE[i][1], "SI");
  }
  // The table does have a sixteenth row, p85, but the load stops after fifteen.
  EXPECT_EQ(ELENCO_PREFERENZE[15][0], "");
  EXPECT_EQ(ELENCO_PREFERENZE[20][4], "");
}

TEST(Preferences, WriteChangesOnlyTheEditedRow) {
  newProject();
  mainWindow().SISTEMA_TABELLA_PREFERENZE();
  connection().Execute("UPDATE preferenze SET parametro = NULL WHERE ID = 5");  // as an old file may hold
  mainWindow().LEGGI_PREFERENZE();
  // Taken after the UPDATE, so the row with ID 5 is expected to stay NULL: writing back must not
  // turn it into an empty string.
  QStringList expected = rows();

  ELENCO_PREFERENZE[2][0] = "192.168.0.7";
  ELENCO_PREFERENZE[2][1] = "SI";
  mainWindow().SCRIVI_PREFERENZE();

  // Array index 2 is the third row, ID 3.
  expected[2] = "3:192.168.0.7:SI";
  EXPECT_EQ(rows(), expected);
}

TEST(Preferences, ShortTableLoadsAndWritesWithoutFailing) {
  // Only a backup opened directly can have fewer than 15 rows.
  newProject();
  addRows({1, 2});
  mainWindow().LEGGI_PREFERENZE();
  EXPECT_EQ(ELENCO_PREFERENZE[1][0], "p2");
  EXPECT_EQ(ELENCO_PREFERENZE[2][0], "");

  // Index 3 is a fourth row, which the two-row table lacks, so writing has to add rows as well as
  // update them.
  ELENCO_PREFERENZE[3][0] = "5000";
  mainWindow().SCRIVI_PREFERENZE();
  // Loading again replaces the array, so the checks below see what reached the table and not what
  // was left in memory.
  mainWindow().LEGGI_PREFERENZE();
  EXPECT_EQ(ELENCO_PREFERENZE[1][0], "p2");
  EXPECT_EQ(ELENCO_PREFERENZE[3][0], "5000");
  EXPECT_EQ(count("preferenze"), 15);
}
