// The gateway copy of a real project: the tables the gateway reads, the copy
// beside the project file, and what is left when a step fails.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <system_error>

#include "fixtures/file_faults.h"
#include "fixtures/link_fixture.h"
#include "projectdb/database.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_voce.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;
using fixtures::insertLink;
using fixtures::insertRow;
using fixtures::scalar;

namespace {

MDIForm1& main() { return fixtures::mainWindow(); }

QString projectFile() { return fixtures::projectFolder(NOME_PROGETTO) + "/" + NOME_PROGETTO + ".ZTP"; }
QString gatewayCopy() { return fixtures::projectFolder(NOME_PROGETTO) + "/" + NOME_PROGETTO + ".DB"; }

void point(const QString& id, const QString& codice, const QString& campo, const QString& filo,
           const QString& tipologia, const QString& nick, const QString& ing = QString()) {
  insertRow("nick", {{"ID", id},
                     {"codice", codice},
                     {"campo", campo},
                     {"numero_filo", filo},
                     {"tipologia", tipologia},
                     {"Ing", ing},
                     {"nick", nick}});
}

RigaVocabolo word(const QString& w, const QString& luogo = {}, const QString& oggetto = {},
                  const QString& variante = {}, const QString& ignora = {}, const QString& comando = {},
                  const QString& formula = {}) {
  return {w, luogo, oggetto, variante, ignora, comando, formula};
}

// A project whose owner used quotes in names: an output driven by three
// links, one driven by two links stored out of their ID order (one from a
// module code written in small letters, its event 200 being point 1), an
// output no link drives, and points the gateway never sees.
void project() {
  fixtures::newProject("Casa dell'Anna");
  point("1", "0A1411", "9", "1", "RELE", "Luce dell'ingresso");
  point("2", "0A1411", "10", "2", "RELE", "Luce \"sala\"");
  point("3", "0A1411", "11", "3", "RELE", "");                      // unnamed output
  point("4", "045614", "3", "3", "INPUT", "Pulsante d'entrata", "P");  // named input
  point("5", "045614", "4", "4", "INPUT", "Pulsante cucina", "T");
  point("6", "0A14FF", "9", "1", "RELE", "Modulo tolto");           // deleted module
  point("7", "FFFEFF", "12", "12", "CANALE", "Canale gateway");     // gateway channel
  point("8", "0B2A14", "1", "1", "INPUT", "Sensore porta", "P");
  insertLink(1, "0A1411/1", "045614/3", "000100001", {{"opzione", "P"}});
  insertLink(2, "0A1411/1", "045614/4", "000100001", {{"opzione", "t"}});
  insertLink(3, "0A1411/1", "0A2015/2", "000100001", {{"opzione", "E"}});
  insertLink(5, "0A1411/2", "0b2a14/200", "000100001", {{"opzione", "S"}});
  insertLink(4, "0A1411/2", "045614/3", "000100001", {{"opzione", "Q"}});
}

// The rows of a table on `cn` as "col|col|..." in ID order.
QStringList rows(db::Connection& cn, const QString& table, const QString& columns) {
  db::Recordset rs;
  rs.Open("SELECT " + columns + " FROM " + table + " ORDER BY ID", cn);
  QStringList out;
  for (; !rs.isEOF(); rs.MoveNext()) {
    QStringList cells;
    for (int c = 0; c < rs.fieldCount(); ++c) cells << rs.text(c);
    out << cells.join('|');
  }
  return out;
}

const QString kVocaboli = "ID, NOME, TIPO, OPTION, LUOGO, OGGETTO, VARIANTE, IGNORA, COMANDO, FORMULA";
const QString kAccomunati = "ID, nome, ID_del_nick, codice, tipologia, opzione, zona";
const QString kCorrelati = "ID, ID_accomunati, nome, ID_del_nick, codice, tipologia, opzione, zona";

}  // namespace

TEST(GatewayExport, CopyBesideTheProjectHoldsTheGatewayTables) {
  project();
  // The first base word sits at entry 0; entry 1 is a word with every class.
  TABELLA_VOCABOLI.assign(5001, RigaVocabolo{});
  TABELLA_VOCABOLI[0] = word("accendi_l'ingresso", "luogo", "", "", "", "on", "1");
  TABELLA_VOCABOLI[1] = word("la", "", "oggetto", "variante", "ignora");
  TABELLA_VOCABOLI[2] = word("spegni");
  NUM_VOCABOLI = 2;
  fixtures::writeFile(fixtures::projectFolder(NOME_PROGETTO) + "/DATA_QWG.DB", "old copy");

  main().AGGIUNGE_COLONNE();

  EXPECT_FALSE(QFile::exists(fixtures::projectFolder(NOME_PROGETTO) + "/DATA_QWG.DB"));
  ASSERT_TRUE(QFile::exists(gatewayCopy()));
  db::Connection copy;
  copy.Open(gatewayCopy());
  EXPECT_EQ(rows(copy, "VOCABOLI", kVocaboli),
            (QStringList{"1|accendi l'ingresso|luogo||luogo||||on|1", "2|accendi l'ingresso|luogo|||||||1",
                         "3|accendi l'ingresso|comando|on||||||1", "4|la||||oggetto|variante|ignora||",
                         "5|la|oggetto|||||||", "6|la|variante|||||||", "7|la|ignora|||||||", "8|spegni||||||||"}));
  EXPECT_EQ(rows(copy, "accomunati", kAccomunati),
            (QStringList{"1|Luce dell'ingresso|1|0A1411x1|RELE||", "2|Luce \"sala\"|2|0A1411x2|RELE||"}));
  EXPECT_EQ(rows(copy, "correlati", kCorrelati),
            (QStringList{"1|1|Pulsante d'entrata|4|045614/3|boo?|P|", "2|1|Pulsante cucina|5|045614/4|boo?|t|",
                         "3|1|||0A2015/2|boo?|E|", "4|2|Pulsante d'entrata|4|045614/3|boo?|Q|",
                         "5|2|Sensore porta|8|0b2a14/200|boo?|S|"}));
  EXPECT_EQ(rows(copy, "nick", "ID, modo"),
            (QStringList{"1|", "2|", "3|", "4|P", "5|T", "6|", "7|", "8|P"}));
}

TEST(GatewayExport, SecondRunGivesTheSameRows) {
  project();
  TABELLA_VOCABOLI.assign(5001, RigaVocabolo{});
  TABELLA_VOCABOLI[0] = word("luce", "", "oggetto");
  NUM_VOCABOLI = 0;
  main().AGGIUNGE_COLONNE();
  db::Connection& cn = fixtures::connection();
  const QStringList first = rows(cn, "VOCABOLI", kVocaboli) + rows(cn, "accomunati", kAccomunati) +
                            rows(cn, "correlati", kCorrelati);
  EXPECT_EQ(first.size(), 2 + 2 + 5);

  fixtures::writeFile(gatewayCopy(), "stale");
  main().AGGIUNGE_COLONNE();
  EXPECT_EQ(rows(cn, "VOCABOLI", kVocaboli) + rows(cn, "accomunati", kAccomunati) + rows(cn, "correlati", kCorrelati),
            first);
  // The old copy was replaced by the project file as a whole.
  EXPECT_EQ(fixtures::fileBytes(gatewayCopy()), fixtures::fileBytes(projectFile()));
}

TEST(GatewayExport, ProjectWithoutPointsStopsAfterTheSchema) {
  fixtures::newProject("Vuoto");
  TABELLA_VOCABOLI.assign(5001, RigaVocabolo{});
  NUM_VOCABOLI = 0;
  main().AGGIUNGE_COLONNE();
  EXPECT_EQ(fixtures::count("VOCABOLI"), 0);
  EXPECT_EQ(scalar("SELECT count(*) FROM pragma_table_info('nick') WHERE name = 'riserva4'"), "1");
  EXPECT_FALSE(fixtures::tableNames(fixtures::connection()).contains("accomunati"));
  EXPECT_FALSE(QFile::exists(gatewayCopy()));
}

TEST(GatewayExport, FailedWriteChangesNothingAndMakesNoCopy) {
  project();
  // A VOCABOLI the gateway tables cannot be written into.
  fixtures::connection().Execute(
      "Create Table VOCABOLI (ID INTEGER NOT NULL, NOME text, TIPO text, OPTION text, BLOCCO text NOT NULL)");
  TABELLA_VOCABOLI.assign(5001, RigaVocabolo{});
  TABELLA_VOCABOLI[0] = word("luce");
  NUM_VOCABOLI = 0;
  EXPECT_THROW(main().AGGIUNGE_COLONNE(), db::Error);
  EXPECT_EQ(scalar("SELECT count(*) FROM nick WHERE modo <> ''"), "0");
  EXPECT_FALSE(fixtures::tableNames(fixtures::connection()).contains("accomunati"));
  EXPECT_FALSE(QFile::exists(gatewayCopy()));
}

// The disk has room for the export's writes to the project, not for a
// whole copy of it: the previous copy stays, and the export says why.
TEST(GatewayExport, CopyThatCannotBeMadeKeepsTheOldOne) {
  fixtures::SmallDisk disk(fixtures::projectFolder(QString()), 1024 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.why().toStdString();
  project();
  TABELLA_VOCABOLI.assign(5001, RigaVocabolo{});
  NUM_VOCABOLI = 0;
  fixtures::writeFile(gatewayCopy(), "previous copy");
  fixtures::fillUp(fixtures::projectFolder(NOME_PROGETTO), QFileInfo(projectFile()).size() / 2);
  paths::FileError why;
  EXPECT_FALSE(main().AGGIUNGE_COLONNE(&why));
  EXPECT_EQ(why.code, std::errc::no_space_on_device);
  EXPECT_EQ(why.file, gatewayCopy());
  EXPECT_EQ(fixtures::fileBytes(gatewayCopy()), "previous copy");
  EXPECT_EQ(fixtures::count("accomunati"), 2);
}
