// Appending another project's wizards after the open project's own.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "shared/variabili_liste.h"
#include "shell/mdiform1.h"

using namespace fixtures;
using namespace VARIABILI;

namespace {

// Rows and fields are stored from index 1, as COPIA_WIZZ expects. The split keeps empty parts, so
// a row ending in bars still fills all six fields.
void toCopy(const QStringList& rows) {
  WIZZ_DA_UNIRE.ReDim({0, 6});
  NUM_WIZZ_DA_UNIRE = rows.size();
  for (int r = 0; r < rows.size(); ++r) {
    const QStringList e = rows[r].split('|');
    for (int i = 0; i < e.size(); ++i) WIZZ_DA_UNIRE.set(e[i], r + 1, i + 1);
  }
}

// The columns come in the same order as in toCopy, so texts compare directly. In SQL a null makes
// the whole joined row null and group_concat skips it, which is why the rows inserted below give
// empty strings explicitly.
QString wizards() {
  return scalar("SELECT group_concat(ID || '|' || nome || '|' || stato || '|' || allocato || '|' || ris2 || '|' || "
                "ris3, ';') FROM (SELECT * FROM wizz ORDER BY ID)");
}

}  // namespace

TEST(WizardCopy, CopiesFollowTheHighestWizard) {
  newProject();
  insertRow("wizz", {{"ID", "10"}, {"nome", "Sera"}, {"stato", ""}, {"allocato", ""}, {"ris2", ""}, {"ris3", ""}});
  insertRow("wizz", {{"ID", "3"}, {"nome", "Notte"}, {"stato", ""}, {"allocato", ""}, {"ris2", ""}, {"ris3", ""}});
  // Each copy gets the highest existing number plus its own: 10 + 1 = 11 and 10 + 2 = 12. The
  // highest must be found by value, since wizard 3 was inserted last.
  toCopy({"1|Cena dell'ospite|SCENARI|SI|a|b", "2|Giro 100%_|PERCORSI|NO||"});
  mainWindow().COPIA_WIZZ();
  EXPECT_EQ(wizards(), "3|Notte||||;10|Sera||||;11|Cena dell'ospite|SCENARI|SI|a|b;12|Giro 100%_|PERCORSI|NO||");
}

TEST(WizardCopy, IntoAProjectWithoutWizards) {
  newProject();
  // With no wizards the highest number counts as 0, so 4 and 5 are kept.
  toCopy({"4|Mattino|SCENARI|||", "5|Uscita|TAPP|||"});
  mainWindow().COPIA_WIZZ();
  EXPECT_EQ(wizards(), "4|Mattino|SCENARI|||;5|Uscita|TAPP|||");

  NUM_WIZZ_DA_UNIRE = 0;  // nothing to copy
  mainWindow().COPIA_WIZZ();
  EXPECT_EQ(fixtures::count("wizz"), 2);
}

TEST(WizardCopy, AFailedCopyAddsNothingAndWorksInsideACallersTransaction) {
  newProject();
  // The file refuses the second wizard, as a full disk would.
  connection().Execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON wizz WHEN NEW.nome = 'Rotto' BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // The refused wizard is in the middle: the first, already inserted, must be undone, and the
  // third must not follow.
  toCopy({"1|Buono|SCENARI|||", "2|Rotto|SCENARI|||", "3|Altro|SCENARI|||"});
  EXPECT_THROW(mainWindow().COPIA_WIZZ(), db::Error);
  EXPECT_EQ(fixtures::count("wizz"), 0);
  mainWindow().RS.Close();  // nothing of the failed copy is stored later
  EXPECT_EQ(fixtures::count("wizz"), 0);

  toCopy({"1|Buono|SCENARI|||"});
  connection().BeginTrans();
  mainWindow().COPIA_WIZZ();
  connection().CommitTrans();
  EXPECT_EQ(wizards(), "1|Buono|SCENARI|||");
}
