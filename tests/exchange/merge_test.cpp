// The project merge window on two real project files: the source chosen in
// the scripted dialog, what "NICK E ASSOCIAZIONI" stores in the open
// project, the sources that are refused or fail halfway (the open project
// as before, the source's bytes untouched), and the link and infrared
// imports that no button calls.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "exchange/merge.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;
using fixtures::insertRow;
using fixtures::scalar;

namespace {

db::Connection& open() { return fixtures::connection(); }

// One module: `points` rows of nick (named "<name> <i>", the first an input)
// and its attive row.
void module(db::Connection& cn, int nIns, const QString& code, const QString& set2, int points = 2,
            const QString& name = QString()) {
  const int64_t firstId = cn.Scalar("SELECT ifnull(max(ID), 0) + 1 FROM nick").toLongLong();
  for (int i = 1; i <= points; ++i)
    insertRow(cn, "nick", {{"ID", QString::number(firstId + i - 1)},
                           {"n_ins", QString::number(nIns)},
                           {"codice", code},
                           {"campo", QString::number(i == 1 ? 1 : 8 + i)},
                           {"numero_filo", QString::number(i)},
                           {"tipologia", i == 1 ? "INPUT" : "RELE"},
                           {"Ing", i == 1 ? "P" : ""},
                           {"nick", (name.isEmpty() ? code : name) + " " + QString::number(i)},
                           {"testo", "testo " + code},
                           {"S1", "s" + QString::number(i)},
                           {"nome_wizard", "Scena"},
                           {"num_wizard", "3"}});
  insertRow(cn, "attive", {{"ID", QString::number(nIns)},
                           {"Codice", code},
                           {"SET1", "  5D3"},
                           {"SET2", set2},
                           {"SET7", " 99EE"},
                           {"SET8", " 10EE"},
                           {"MODO1", "1"},
                           {"MODO2", "000000000011"},
                           {"SIC", "01"},
                           {"MODO5", ""},
                           {"nome", name.isEmpty() ? "Modulo " + code : name}});
}

void wizard(db::Connection& cn, int id, const QString& name) {
  insertRow(cn, "wizz", {{"ID", QString::number(id)}, {"nome", name}, {"stato", "ON"}, {"allocato", "SI"}});
}

// A project file made by the program's own code and filled by `fill`; it is
// closed again afterwards. Its real path.
QString project(const QString& name, const std::function<void(db::Connection&)>& fill) {
  const QString file = fixtures::newProject(name);
  open().Execute("DELETE FROM nick");
  open().Execute("DELETE FROM attive");
  fill(open());
  fixtures::mainWindow().CHIUDI_DATABASE();
  return file;
}

// The source of the main case: modules of insertion numbers 1 (same code as
// the open project's first module), 2, 3, 121, a deleted module (4) and the
// gateway channels (5), wizards 1 and 2.
QString mainSource() {
  return project("Sorgente", [](db::Connection& cn) {
    module(cn, 1, "000111", "200ED", 3, "Cucina dell'ospite");
    module(cn, 2, "00020B", "200ED");
    module(cn, 3, "000315", "128ED");
    module(cn, 121, "000411", " 10ED");
    module(cn, 4, "0005FF", " 10ED");
    module(cn, 5, "FFFEFF", "");
    wizard(cn, 1, "Scena dell'alba");
    wizard(cn, 2, "Notte");
  });
}

// The open project: modules 000111 (n_ins 1) and 000A11 (n_ins 2), wizards
// up to 5.
void openProject(bool wizards = true) {
  project("Casa", [wizards](db::Connection& cn) {
    module(cn, 1, "000111", " 50ED", 2);
    module(cn, 2, "000A11", " 20ED", 2);
    if (wizards)
      for (int id : {1, 2, 5}) wizard(cn, id, "Mia " + QString::number(id));
  });
  // Open again, as the user has it open.
  ASSERT_TRUE(fixtures::mainWindow().APRI_DATABASE());
}

// Opens the merge window with `file` chosen in its dialog ("" cancels).
MERGE& openMerge(const QString& file) {
  dialogs::answerText(file.isEmpty() ? QString() : paths::toProgram(file));
  MERGE& w = Forms::get<MERGE>();
  w.Show();
  return w;
}

QStringList column(const QString& sql) {
  db::Recordset rs;
  rs.Open(sql, open());
  QStringList out;
  for (; !rs.isEOF(); rs.MoveNext()) {
    QStringList row;
    for (int c = 0; c < rs.fieldCount(); ++c) row << rs.text(c);
    out << row.join("|");
  }
  return out;
}

class Merge : public ::testing::Test {
 protected:
  void SetUp() override {
    LINGUE::ITALIANO();
    dialogs::clearShown();
  }
};

}  // namespace

TEST_F(Merge, ImportsModulesAndWizardsAndLeavesTheSourceUntouched) {
  const QString source = mainSource();
  const QByteArray before = fixtures::fileBytes(source);
  openProject();

  MERGE& w = openMerge(source);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].kind, dialogs::Shown::OpenFile);
  EXPECT_EQ(dialogs::shown()[0].prompt, "             Selezionare  il  file  da  acquisire");
  EXPECT_EQ(w.Caption(), "Form2");
  EXPECT_EQ(w.Command2->text(), "NICK E ASSOCIAZIONI");
  EXPECT_EQ(w.Command1->text(), "TABELLA  MESSAGGI IR");
  fixtures::click(w.Command2);

  EXPECT_EQ(Forms::find("MERGE"), nullptr);  // the window unloaded
  EXPECT_EQ(fixtures::prompts(), QStringList{"             Selezionare  il  file  da  acquisire"});
  // Module 1 over the open project's module, with its own n_ins; the others
  // after the open project's modules; 121, the deleted module and the
  // gateway channels stay behind.
  EXPECT_EQ(column("SELECT codice, n_ins, count(*) FROM nick WHERE codice <> 'FFFEFF' GROUP BY codice ORDER BY codice"),
            QStringList({"000111|1|3", "00020B|3|2", "000315|4|2", "000A11|2|2"}));
  EXPECT_EQ(scalar("SELECT count(*) FROM nick WHERE codice = 'FFFEFF'"), "0");
  // Setting 2 is stored as the source stored it, 128 and more included.
  EXPECT_EQ(column("SELECT Codice, SET2, SET7, SET8, MODO1, MODO2, SIC, Modificato, nome FROM attive ORDER BY Codice"),
            QStringList({"000111|200ED|| 10EE|1|000000000011|01|Pg|Cucina dell'ospite",
                         "00020B|200ED|| 10EE|1|000000000011|01|Pg|Modulo 00020B",
                         "000315|128ED|| 10EE|1|000000000011|01|Pg|Modulo 000315",
                         "000A11| 20ED| 99EE| 10EE|1|000000000011|01||Modulo 000A11"}));
  // The points as in the source, without their wizard marks.
  EXPECT_EQ(column("SELECT nick, campo, tipologia, Ing, S1, testo, ifnull(nome_wizard, ''), ifnull(num_wizard, '') "
                   "FROM nick WHERE codice = '000111' ORDER BY ID"),
            QStringList({"Cucina dell'ospite 1|1|INPUT|P|s1|testo 000111||",
                         "Cucina dell'ospite 2|10|RELE||s2|testo 000111||",
                         "Cucina dell'ospite 3|11|RELE||s3|testo 000111||"}));
  // Wizards after the open project's highest, 5.
  EXPECT_EQ(column("SELECT ID, nome FROM wizz ORDER BY ID"),
            QStringList({"1|Mia 1", "2|Mia 2", "5|Mia 5", "6|Scena dell'alba", "7|Notte"}));
  EXPECT_EQ(fixtures::fileBytes(source), before);
}

TEST_F(Merge, SettingTwoReachesTheStoreReducedByTheReadingRule) {
  // The record the store receives, module by module, is seen by the first
  // thing the store does: the open project's n_ins and output maxima. The
  // shift is checked through what is stored: reduced wrongly, 200 and 128
  // would be stored as 255.
  const QString source = project("Sorgente", [](db::Connection& cn) {
    module(cn, 1, "000111", "200ED");
    module(cn, 2, "00020B", "200ED");
    module(cn, 3, "000315", "128ED");
    module(cn, 4, "000416", "127ED");
    module(cn, 5, "000521", "200ED");  // a type without the shift
  });
  openProject(false);
  fixtures::click(openMerge(source).Command2);
  EXPECT_EQ(column("SELECT Codice, SET2 FROM attive WHERE Codice IN ('000111', '00020B', '000315', '000416', '000521') "
                   "ORDER BY Codice"),
            QStringList({"000111|200ED", "00020B|200ED", "000315|128ED", "000416|255ED", "000521|200ED"}));
}

// The insertion numbers a merge takes are 1 to 120: a module at either end
// arrives, one just outside either end stays behind.
TEST_F(Merge, ModulesOfInsertionNumbersOneToOneHundredTwentyArrive) {
  struct Case {
    int nIns;
    const char* code;
    bool arrives;
  };
  const Case cases[] = {{0, "000B11", false}, {1, "000C11", true}, {120, "000D11", true}, {121, "000E11", false}};
  const QString source = project("Sorgente", [&cases](db::Connection& cn) {
    for (const Case& c : cases) module(cn, c.nIns, c.code, " 10ED");
  });
  openProject(false);
  fixtures::click(openMerge(source).Command2);
  ASSERT_EQ(Forms::find("MERGE"), nullptr);  // merged
  for (const Case& c : cases)
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM nick WHERE codice = '%1'").arg(c.code)),
              QString(c.arrives ? "2" : "0"))
        << "n_ins " << c.nIns;
}

TEST_F(Merge, IntoAProjectWithoutWizardsTheyKeepTheirIds) {
  const QString source = mainSource();
  openProject(false);
  fixtures::click(openMerge(source).Command2);
  EXPECT_EQ(column("SELECT ID, nome FROM wizz ORDER BY ID"), QStringList({"1|Scena dell'alba", "2|Notte"}));
}

TEST_F(Merge, EveryModuleCarriesItsOwnLogicGroupsAndSample) {
  const QString source = project("Sorgente", [](db::Connection& cn) {
    module(cn, 1, "000111", " 10ED");
    module(cn, 2, "000211", " 10ED");
    insertRow(cn, "logiche_HW", {{"ID", "1"}, {"Codice", "000111"}, {"GRUPPI1", QString(47, '0') + "1"},
                                 {"AZIONE1", "00000000000000011"}, {"NOME1", "Gruppo sorgente"}});
    cn.Execute("UPDATE attive SET MODO5 = 'Campione A' WHERE Codice = '000111'");
  });
  openProject(false);
  // The module editor's record held another module, with groups and a
  // sample, read from the open project.
  LOGICA_GRUPPI[2] = QString(46, '0') + "11";
  LOGICA_AZIONE[2] = "00000000000000001";
  LOGICA_NOME[2] = "Gruppo altrui";
  MODULO_MODO5 = "Campione altrui";
  STATO_MODULO = "MODULO_ESISTENTE";

  fixtures::click(openMerge(source).Command2);
  EXPECT_EQ(fixtures::prompts().size(), 1u);  // the dialog; no module refused
  EXPECT_EQ(column("SELECT Codice, GRUPPI1, NOME1, ifnull(GRUPPI2, ''), ifnull(NOME2, '') FROM logiche_HW ORDER BY Codice"),
            QStringList({"000111|" + QString(47, '0') + "1|Gruppo sorgente||"}));
  EXPECT_EQ(column("SELECT Codice, MODO5 FROM attive WHERE Codice IN ('000111', '000211') ORDER BY Codice"),
            QStringList({"000111|Campione A", "000211|"}));
}

TEST_F(Merge, CancelledDialogImportsNothingOrTheSourceChosenBefore) {
  const QString source = mainSource();
  openProject();
  const QString dumpBefore = fixtures::dump(open());

  // No source chosen in this run: a message, nothing imported.
  MERGE& first = openMerge(QString());
  fixtures::click(first.Command2);
  ASSERT_EQ(dialogs::shown().size(), 2u);
  EXPECT_EQ(dialogs::shown()[1].kind, dialogs::Shown::Message);
  EXPECT_EQ(fixtures::dump(open()), dumpBefore);
  // "TABELLA  MESSAGGI IR" closes the window and imports nothing.
  fixtures::click(first.Command1);
  EXPECT_EQ(Forms::find("MERGE"), nullptr);
  EXPECT_EQ(fixtures::dump(open()), dumpBefore);

  // A source chosen, the window closed without importing; a later opening
  // whose dialog is cancelled imports that source.
  fixtures::click(openMerge(source).Command1);
  EXPECT_EQ(fixtures::dump(open()), dumpBefore);
  fixtures::click(openMerge(QString()).Command2);
  EXPECT_EQ(scalar("SELECT count(*) FROM nick WHERE codice = '000315'"), "2");
}

TEST_F(Merge, BadSourcesAreRefusedWithTheReasonAndTheEarlierSourceStays) {
  const QString good = mainSource();
  const QString folder = fixtures::projectFolder("Cattivi");
  QDir().mkpath(folder);
  QByteArray damaged = fixtures::fileBytes(good);
  ASSERT_GT(damaged.size(), 4 * 4096);
  for (int i = 4096; i < 3 * 4096; ++i) damaged[i] = char(0xA5);
  const QString noTables = folder + "/Vuoto.ZTP";
  {
    db::Connection cn = db::Engine().NewConnection();
    cn.Create(noTables);
    cn.Execute("CREATE TABLE altro(x TEXT)");
  }
  struct Case {
    QString file;
    QByteArray bytes;  // written first unless empty and the file exists
    QString reason;
  };
  const std::vector<Case> cases = {
      {folder + "/Testo.ZTP", "Questo non è un progetto, solo testo.\n", "Il file non è un database: "},
      {folder + "/Niente.ZTP", QByteArray(), "Il file è vuoto: "},
      {folder + "/Rotto.ZTP", damaged, "Il file di progetto è danneggiato"},
      {noTables, QByteArray(), "Il file non contiene le tabelle di un progetto: "},
  };
  for (const Case& c : cases)
    if (!QFile::exists(c.file)) fixtures::writeFile(c.file, c.bytes);
  openProject(false);

  // The good source first; each bad one after it is refused and leaves it.
  openMerge(good).Command1_Click();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    const QByteArray bytes = fixtures::fileBytes(c.file);
    dialogs::clearShown();
    MERGE& w = openMerge(c.file);
    ASSERT_EQ(dialogs::shown().size(), 2u);
    const QString message = dialogs::shown()[1].prompt;
    EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
    EXPECT_TRUE(message.contains(QFileInfo(c.file).fileName()));
    EXPECT_EQ(fixtures::fileBytes(c.file), bytes);
    EXPECT_TRUE(w.isVisible());
    w.Command1_Click();
  }
  // The good source is still the one imported.
  fixtures::click(openMerge(QString()).Command2);
  EXPECT_EQ(scalar("SELECT count(*) FROM nick WHERE codice = '000315'"), "2");
}

TEST_F(Merge, ASourceFailingHalfwayLeavesTheOpenProjectExactlyAsItWas) {
  const QString source = project("Sorgente", [](db::Connection& cn) {
    module(cn, 1, "000211", " 10ED");
    module(cn, 2, "000311", " 10ED");
    module(cn, 3, "000411", " 10ED");
    cn.Execute("DELETE FROM attive WHERE Codice = '000311'");
    wizard(cn, 1, "Scena");
  });
  openProject();
  const QString dumpBefore = fixtures::dump(open());
  MERGE& w = openMerge(source);
  fixtures::click(w.Command2);
  ASSERT_EQ(dialogs::shown().size(), 2u);
  EXPECT_TRUE(dialogs::shown()[1].prompt.contains("000311")) << dialogs::shown()[1].prompt.toStdString();
  EXPECT_EQ(fixtures::dump(open()), dumpBefore);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(Merge, AWizardIdPastTheWholeIdsRefusesTheMergeAndChangesNothing) {
  // The open project's wizards end at 5: the last ID accepted is the
  // largest below 2^63 that a double holds (2^63 - 1024), the first refused
  // is 2^63 - 1, which reads as 2^63.
  struct Case {
    QString id;
    QString outcome;  // the wizard's new ID, or the reason the merge is refused
  };
  const std::vector<Case> cases = {
      {"9223372036854775807", "(wizz: ID 9223372036854775807 fuori dai limiti)"},
      {"1e300", "(wizz: ID 1.0e+300 fuori dai limiti)"},  // as the source's real column gives it back
      {"-1e300", "(wizz: ID -1.0e+300 fuori dai limiti)"},
      {"9223372036854774784", "9223372036854774789"},  // last: it changes the open project
  };
  QStringList sources;
  for (const Case& c : cases)
    sources << project("Sorgente " + QString::number(sources.size()), [&c](db::Connection& cn) {
      module(cn, 1, "000211", " 10ED");
      wizard(cn, 1, "Alba");
      insertRow(cn, "wizz", {{"ID", c.id}, {"nome", "Notte"}});
    });
  openProject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id.toStdString());
    const QString& source = sources[&c - cases.data()];
    const QString dumpBefore = fixtures::dump(open());
    dialogs::clearShown();
    MERGE& w = openMerge(source);
    fixtures::click(w.Command2);
    if (!c.outcome.startsWith('(')) {
      EXPECT_EQ(Forms::find("MERGE"), nullptr);
      EXPECT_EQ(column("SELECT ID, nome FROM wizz WHERE ID > 5 ORDER BY ID"),
                QStringList({"6|Alba", c.outcome + "|Notte"}));
      continue;
    }
    ASSERT_EQ(dialogs::shown().size(), 2u);
    EXPECT_TRUE(dialogs::shown()[1].prompt.contains("Il progetto non è stato acquisito")) << dialogs::shown()[1].prompt.toStdString();
    // The reason is the program's own, shown as it is on the last line.
    EXPECT_TRUE(dialogs::shown()[1].prompt.endsWith("\r\n" + c.outcome.mid(1).chopped(1)))
        << dialogs::shown()[1].prompt.toStdString();
    EXPECT_EQ(fixtures::dump(open()), dumpBefore);
    EXPECT_TRUE(w.isVisible());
    w.Command1_Click();
  }
}

TEST_F(Merge, LinksAreNumberedAfterTheOpenProjectsAndKeepTheirColumns) {
  const QString source = project("Sorgente", [](db::Connection& cn) {
    cn.Execute("DELETE FROM associazioni");
    for (int id : {3, 9}) {
      QStringList values{QString::number(id)};
      QStringList names{"ID"};
      db::Recordset rs;
      rs.Open("Select * From associazioni", cn);
      for (int c = 0; c < rs.fieldCount(); ++c) {
        if (rs.fieldName(c) == "ID") continue;
        names << rs.fieldName(c);
        values << rs.fieldName(c) + "'" + QString::number(id);
      }
      fixtures::Values row;
      for (int i = 0; i < names.size(); ++i) row.push_back({names[i], values[i]});
      insertRow(cn, "associazioni", row);
    }
  });
  openProject(false);
  open().Execute("DELETE FROM associazioni");
  insertRow("associazioni", {{"ID", "57"}, {"identificativoRX", "000111/1"}});
  openMerge(source).IMPORTA_ASSOCIAZIONI();

  db::Recordset rs;
  rs.Open("Select * From associazioni Order by ID", open());
  QStringList ids;
  for (; !rs.isEOF(); rs.MoveNext()) {
    ids << rs.text("ID");
    if (rs.text("ID") == "57") continue;
    const QString from = rs.text("ID") == "58" ? "3" : "9";
    for (int c = 0; c < rs.fieldCount(); ++c)
      if (rs.fieldName(c) != "ID") EXPECT_EQ(rs.text(c), rs.fieldName(c) + "'" + from) << rs.fieldName(c).toStdString();
  }
  EXPECT_EQ(ids, QStringList({"57", "58", "59"}));
}

TEST_F(Merge, InfraredMessagesKeepTheirIdsAndColumnsPastTwoThousand) {
  const int messages = 2003;
  const QString source = project("Sorgente", [messages](db::Connection& cn) {
    db::Transaction t(cn);
    for (int id = 1; id <= messages; ++id) {
      fixtures::Values row{{"ID", QString::number(id * 2)}, {"RIF_DB", "7"}, {"CODICE", "00041C"},
                           {"NAME1", "Tv dell'ospite " + QString::number(id)}};
      for (int s = 1; s <= 24; ++s) row.push_back({QStringLiteral("SEQ%1").arg(s), QStringLiteral("%1-%2").arg(id).arg(s)});
      insertRow(cn, "MESSAGGI_IR", row);
    }
    t.commit();
  });
  openProject(false);
  // An older open project without the table gets it first.
  open().Execute("DROP TABLE MESSAGGI_IR");
  openMerge(source).IMPORTA_MESSAGGI_IR();

  EXPECT_EQ(scalar("SELECT count(*) FROM MESSAGGI_IR"), QString::number(messages));
  EXPECT_EQ(column("SELECT ID, RIF_DB, CODICE, NAME1, SEQ1, SEQ24 FROM MESSAGGI_IR WHERE ID IN (2, 4006) ORDER BY ID"),
            QStringList({"2|7|00041C|Tv dell'ospite 1|1-1|1-24", "4006|7|00041C|Tv dell'ospite 2003|2003-1|2003-24"}));
}
