// The project database made and opened by the main window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <map>

#include "fixtures/project_fixture.h"
#include "kit/dialogs.h"
#include "shared/variabili_progetto.h"
#include "shell/mdiform1.h"
#include "shell/project_database.h"
#include "system/paths.h"

using namespace fixtures;

namespace {

// Every table of a project after its first opening, with its columns in
// order: "name|type|notnull" as PRAGMA table_info gives them.
const std::map<QString, QStringList>& expectedSchema() {
  // Built once, on the first call, and shared by reference afterwards. Column order matters,
  // because the lists are compared whole with what the database reports.
  static const std::map<QString, QStringList> schema = [] {
    std::map<QString, QStringList> s;
    // Appends a run of nullable text columns of one width: the name S1 with width 5 becomes
    // "S1|TEXT(5)|0".
    auto texts = [](QStringList& l, std::initializer_list<const char*> names, int width) {
      for (const char* n : names) l << QString("%1|TEXT(%2)|0").arg(n).arg(width);
    };
    s["preferenze"] = {"ID|INTEGER|1", "n_ins|INTEGER|0", "parametro|TEXT(50)|0", "valore|TEXT(50)|0"};

    QStringList nick = {"ID|INTEGER|1",      "n_ins|INTEGER|0",        "codice|TEXT(6)|0",
                        "campo|TEXT(6)|0",   "numero_filo|TEXT(6)|0",  "tipologia|TEXT(30)|0",
                        "Ing|TEXT(1)|0",     "Usc|TEXT(1)|0",          "Spec|TEXT(1)|0",
                        "Proj|TEXT(1)|0",    "Ris|TEXT(1)|0",          "_and|TEXT(10)|0",
                        "reciproci|TEXT(10)|0"};
    texts(nick, {"S1", "S2", "S3", "S4", "S5", "S6"}, 5);
    nick << "nick|TEXT(50)|0" << "testo|TEXT(64)|0";
    // upgrades 1-10
    nick << "nome_wizard|TEXT(30)|0" << "num_wizard|TEXT(3)|0" << "OUT_UNIVOCO|INTEGER|0"
         << "IN_UNIVOCO|INTEGER|0" << "nome_vocale|TEXT(50)|0" << "nome_luogo|TEXT(50)|0"
         << "codice_luogo|TEXT(10)|0" << "tempi|TEXT(10)|0" << "eventi_on|TEXT(10)|0"
         << "eventi_off|TEXT(10)|0";
    s["nick"] = nick;

    QStringList attive = {"ID|INTEGER|1", "Codice|TEXT(8)|0", "Modificato|TEXT(5)|0"};
    texts(attive, {"SET1", "SET2", "SET3", "SET4", "SET5", "SET6", "SET7", "SET8", "TIPO"}, 5);
    attive << "MODO1|TEXT(2)|0" << "MODO2|TEXT(12)|0" << "SIC|TEXT(2)|0" << "MODO4|TEXT(10)|0"
           << "MODO5|TEXT(10)|0" << "nome|TEXT(50)|0"
           << "ID_clone|TEXT(10)|0";  // upgrade 20
    s["attive"] = attive;

    QStringList logiche = {"ID|INTEGER|1", "Codice|TEXT(8)|0", "Modificato|TEXT(5)|0"};
    // The three columns of a group stay together: GRUPPI1, AZIONE1, NOME1, then GRUPPI2 and so on.
    for (int g = 1; g <= 4; ++g)
      logiche << QString("GRUPPI%1|TEXT(48)|0").arg(g) << QString("AZIONE%1|TEXT(17)|0").arg(g)
              << QString("NOME%1|TEXT(16)|0").arg(g);
    logiche << "ANDOR|TEXT(8)|0"
            << "TIPO|TEXT(10)|0" << "PROG|TEXT(10)|0";  // upgrades 18, 19
    s["logiche_HW"] = logiche;

    QStringList ass = {"ID|INTEGER|1", "PROG|TEXT(2)|0", "identificativoRX|TEXT(10)|0",
                       "OUT_RX|TEXT(6)|0", "identificativoTX|TEXT(10)|0", "IN_TX|TEXT(6)|0",
                       "opzione|TEXT(2)|0", "modo_|TEXT(10)|0"};
    texts(ass, {"on_", "off_", "tempo_on1", "tempo_on2", "tempo_off1", "tempo_off2", "tempo_asp1",
                "tempo_asp2"},
          3);
    ass << "notee|TEXT(5)|0" << "Solo_se|TEXT(32)|0";
    texts(ass, {"minuto", "ora", "giorno"}, 5);
    ass << "settimana|TEXT(10)|0" << "dato13|TEXT(32)|0";
    texts(ass, {"stgiu", "stsu", "tgiu", "tsu"}, 3);
    ass << "modo_col|TEXT(10)|0";
    texts(ass, {"vacc", "vspe", "vpart"}, 3);
    ass << "PROG1|TEXT(50)|0" << "PROG2|TEXT(50)|0" << "VOC|TEXT(3)|0" << "NOME_VOCALE|TEXT(60)|0";
    // upgrades 11-15
    ass << "num_wizard|TEXT(3)|0" << "opzione_wizard|TEXT(3)|0" << "selezione|TEXT(6)|0"
        << "SPEC_9|TEXT(6)|0" << "SPEC_10|TEXT(6)|0";
    s["associazioni"] = ass;

    // nick_vocale must stay the last entry, since expectFullSchema drops the last one for older
    // files.
    s["VOCALI"] = {"ID|INTEGER|1",       "Codice|TEXT(8)|0",     "PROG1|TEXT(50)|0",
                   "PROG2|TEXT(50)|0",   "Funzione|TEXT(20)|0",  "QWG_VOCALE|TEXT(60)|0",
                   "nick_vocale|TEXT(60)|0"};

    QStringList ir = {"ID|INTEGER|1",       "RIF_DB|INTEGER|0",    "CODICE|TEXT(8)|0",
                      "ID_Marc_Mod|TEXT(8)|0", "M_e_M|TEXT(100)|0", "NAME1|TEXT(32)|0",
                      "FILTRO|TEXT(3)|0",   "PUNTATORE|TEXT(3)|0", "COMANDO|TEXT(50)|0",
                      "MODO|TEXT(8)|0"};
    // SEQ1 to SEQ4 are 16 wide, SEQ5 to SEQ24 are 32 wide.
    for (int i = 1; i <= 24; ++i) ir << QString("SEQ%1|TEXT(%2)|0").arg(i).arg(i <= 4 ? 16 : 32);
    s["MESSAGGI_IR"] = ir;

    s["wizz"] = {"ID|INTEGER|1",       "nome|TEXT(50)|0", "stato|TEXT(10)|0",
                 "allocato|TEXT(10)|0", "ris2|TEXT(10)|0", "ris3|TEXT(20)|0"};
    s["zone"] = {"ID|INTEGER|1", "nome|TEXT|0", "num|TEXT|0", "ris2|TEXT(10)|0", "ris3|TEXT(20)|0"};
    s["widget"] = {"ID|INTEGER|1",       "nome|TEXT|0", "abiliato|TEXT|0", "visibile|TEXT|0",
                   "interattivo|TEXT|0", "type|TEXT|0", "immagine|TEXT|0"};
    // Unlike the ID of the other tables, ID1 may be NULL, hence the 0 at its end.
    s["VOCABOLARIO"] = {"ID1|INTEGER|0",     "NOME1|TEXT|0",   "LUOGO|TEXT|0",  "OGGETTO|TEXT|0",
                        "VARIANTE|TEXT|0",   "IGNORA|TEXT|0",  "COMANDO|TEXT|0", "FORMULA|TEXT|0"};
    return s;
  }();
  return schema;
}

QString ztp(const QString& name) { return projectFolder(name) + "/" + name + ".ZTP"; }

// An older project file: the base tables without the columns and tables
// that the upgrade list adds, with a few rows.
void makeOldProject(const QString& name, bool withWizz) {
  // The folder has to exist before the database file can be created in it.
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\" + name);
  db::Connection cn;
  cn.Create(ztp(name));
  // The statements use the program's own type names, and translateDdl turns them into the declared
  // types that expectedSchema lists, such as text(50) into TEXT(50).
  cn.Execute(db::translateDdl(
      "Create TABLE preferenze(ID integer NOT NULL, n_ins integer, parametro text(50), valore text(50))"));
  // Stops at testo, so opening has ten columns to add, from nome_wizard to eventi_off.
  cn.Execute(db::translateDdl(
      "Create TABLE nick(ID long NOT NULL, n_ins integer, codice text(6), campo text(6), "
      "numero_filo text(6), tipologia text(30), Ing text(1), Usc text(1), Spec text(1), Proj text(1), "
      "Ris text(1), _and text(10), reciproci text(10), S1 text(5), S2 text(5), S3 text(5), S4 text(5), "
      "S5 text(5), S6 text(5), nick text(50), testo text(64))"));
  cn.Execute(db::translateDdl(
      "Create TABLE attive(ID long NOT NULL, Codice text(8), Modificato text(5), SET1 text(5), "
      "SET2 text(5), SET3 text(5), SET4 text(5), SET5 text(5), SET6 text(5), SET7 text(5), "
      "SET8 text(5), TIPO text(5), MODO1 text(2), MODO2 text(12), SIC text(2), MODO4 text(10), "
      "MODO5 text(10), nome text(50))"));
  cn.Execute(db::translateDdl(
      "Create TABLE logiche_HW(ID long NOT NULL, Codice text(8), Modificato text(5), GRUPPI1 text(48), "
      "AZIONE1 text(17), NOME1 text(16), GRUPPI2 text(48), AZIONE2 text(17), NOME2 text(16), "
      "GRUPPI3 text(48), AZIONE3 text(17), NOME3 text(16), GRUPPI4 text(48), AZIONE4 text(17), "
      "NOME4 text(16), ANDOR text(8))"));
  // Stops at NOME_VOCALE: num_wizard, opzione_wizard, selezione, SPEC_9 and SPEC_10 are left for
  // the opening to add.
  cn.Execute(db::translateDdl(
      "Create TABLE associazioni(ID long NOT NULL, PROG text(2), identificativoRX text(10), "
      "OUT_RX text(6), identificativoTX text(10), IN_TX text(6), opzione text(2), modo_ text(10), "
      "on_ text(3), off_ text(3), tempo_on1 text(3), tempo_on2 text(3), tempo_off1 text(3), "
      "tempo_off2 text(3), tempo_asp1 text(3), tempo_asp2 text(3), notee text(5), Solo_se text(32), "
      "minuto text(5), ora text(5), giorno text(5), settimana text(10), dato13 text(32), stgiu text(3), "
      "stsu text(3), tgiu text(3), tsu text(3), modo_col text(10), vacc text(3), vspe text(3), "
      "vpart text(3), PROG1 text(50), PROG2 text(50), VOC text(3), NOME_VOCALE text(60))"));
  // Both QWG_VOCALE and nick_vocale are absent here. Opening adds only the first, which is why the
  // tests on these files pass olderVocali.
  cn.Execute(db::translateDdl(
      "Create TABLE VOCALI(ID integer NOT NULL, Codice text(8), PROG1 text(50), PROG2 text(50), "
      "Funzione text(20))"));
  // The current statement serves here because no upgrade touches this table. It relies on
  // MESSAGGI_IR being last in the list.
  cn.Execute(PROJECT_SCHEMA::baseTables().last());  // MESSAGGI_IR
  // Two starting points for the upgrade: with no wizz the table has to be created whole, while
  // with this one only ris3 has to be added.
  if (withWizz)
    cn.Execute(db::translateDdl(
        "Create Table wizz(ID integer NOT NULL, nome text(50), stato text(10), allocato text(10), "
        "ris2 text(10))"));
  insertRow(cn, "nick", {{"ID", "1"}, {"n_ins", "1"}, {"codice", "000A01"}, {"campo", "9"},
                         {"nick", "Luce dell'ingresso"}});
  // The ID lies above 32767, the largest signed 16-bit value, so a narrowing anywhere on the way
  // would show.
  insertRow(cn, "nick", {{"ID", "40000"}, {"n_ins", "2"}, {"codice", "000B05"}, {"nick", "Tapparella"}});
  insertRow(cn, "attive", {{"ID", "1"}, {"Codice", "000A01"}, {"Modificato", "Pg"}});
  insertRow(cn, "associazioni", {{"ID", "1"}, {"identificativoRX", "000A01/9"},
                                 {"identificativoTX", "000B05/1"}, {"PROG", "Pg"}});
  insertRow(cn, "VOCALI", {{"ID", "1"}, {"Codice", "000A01"}});
  insertRow(cn, "preferenze", {{"ID", "1"}, {"parametro", "Zona"}, {"valore", "SI"}});
  if (withWizz) insertRow(cn, "wizz", {{"ID", "1"}, {"nome", "Scenario sera"}, {"stato", ""}});
  // The file must be released before the main window opens it through its own connection.
  cn.Close();
}

bool openProject(const QString& name) {
  // The name and the folder together give the file to open, so both are set first. The empty
  // argument selects the .ZTP file; "KVB" selects the backup.
  VARIABILI::NOME_PROGETTO = name;
  VARIABILI::CARTELLA_PROGETTO = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\" + name;
  return mainWindow().APRI_DATABASE(QString());
}

// `olderVocali`: a VOCALI made before nick_vocale existed keeps lacking it
// (the voice subsystem adds it when it rebuilds the table).
void expectFullSchema(db::Connection& cn, bool olderVocali = false) {
  QStringList names;
  for (const auto& [table, columns] : expectedSchema()) {
    SCOPED_TRACE(table.toStdString());
    names << table;
    QStringList expected = columns;
    // Works on a copy, so the shared schema keeps nick_vocale for the other tests.
    if (olderVocali && table == "VOCALI") expected.removeLast();
    EXPECT_EQ(tableInfo(cn, table), expected);
  }
  // Both lists are sorted so that only the set of tables counts. Comparing the whole set also
  // catches a table that should not be there, which the loop above cannot see.
  names.sort();
  QStringList actual = tableNames(cn);
  actual.sort();
  EXPECT_EQ(actual, names);
}

}  // namespace

TEST(ProjectDatabase, StatementsAsThePartWritesThem) {
  // The text before type translation, pinned word for word, double spaces included.
  const QStringList base = PROJECT_SCHEMA::baseTablesAsWritten();
  ASSERT_EQ(base.size(), 7);
  EXPECT_EQ(base[0],
            "Create TABLE preferenze(ID integer NOT NULL, n_ins integer, parametro text(50), valore text(50))");
  EXPECT_TRUE(base[1].startsWith("Create TABLE nick(ID long NOT NULL, n_ins integer, codice text(6),"));
  EXPECT_TRUE(base[6].startsWith(
      "Create TABLE  MESSAGGI_IR(ID long NOT NULL,RIF_DB long, CODICE CHAR(8), ID_Marc_Mod CHAR(8), "
      "M_e_M CHAR(100), NAME1 char(32),"));
  // Together with the next check this makes sure the generated SEQ columns run on to SEQ24 and do
  // not stop at SEQ5.
  EXPECT_TRUE(base[6].endsWith(", SEQ4 char(16), SEQ5 char(32)") == false);
  EXPECT_TRUE(base[6].endsWith(", SEQ24 char(32))"));
  const QStringList up = PROJECT_SCHEMA::upgradesAsWritten();
  // The indexes below start at 0 while the upgrade numbers in expectedSchema start at 1: up[19] is
  // upgrade 20, the ID_clone column of attive.
  ASSERT_EQ(up.size(), 24);
  EXPECT_EQ(up[0], "Alter TABLE  nick  ADD COLUMN nome_wizard text(30)");
  EXPECT_EQ(up[2], "Alter TABLE  nick  ADD COLUMN OUT_UNIVOCO integer");
  EXPECT_EQ(up[16], "Alter TABLE  wizz  ADD COLUMN ris3 text(20)");
  EXPECT_EQ(up[19], "Alter TABLE  attive  ADD COLUMN ID_clone text(10)");
  EXPECT_EQ(up[21], "Create Table zone(ID integer NOT NULL,nome text, num text, ris2 text(10), ris3 text(20))");
  // upgrades() gives the same step after translation: only the type changes, from text(30) to
  // TEXT(30).
  EXPECT_EQ(PROJECT_SCHEMA::upgrades()[0], "Alter TABLE  nick  ADD COLUMN nome_wizard TEXT(30)");
}

TEST(ProjectDatabase, NewProjectHasEveryTableWithExactlyItsColumns) {
  const QString file = newProject("Casa");
  ASSERT_FALSE(file.isEmpty());
  EXPECT_TRUE(QFileInfo(file).isFile());
  EXPECT_EQ(VARIABILI::CARTELLA_PROGETTO, "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Casa");
  MDIForm1& m = mainWindow();
  ASSERT_TRUE(m.CN.isOpen());
  // The column lists are exact, so a column found both in a base table and in the upgrade list,
  // such as QWG_VOCALE, must still appear once.
  expectFullSchema(m.CN);
  // Every table is empty; the VOCABOLARIO check left its result in RS.
  for (const auto& [table, columns] : expectedSchema()) EXPECT_EQ(count(table), 0) << table.toStdString();
  EXPECT_TRUE(m.RS.isOpen());
  EXPECT_TRUE(m.RS.isBOF() && m.RS.isEOF());
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST(ProjectDatabase, CreationReleasesTheConnectionAndLeavesOnlyTheBaseTables) {
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti");
  VARIABILI::NOME_PROGETTO = "Villa";
  MDIForm1& m = mainWindow();
  // Creation writes the file and lets go of it; the upgrades run later, in APRI_DATABASE.
  ASSERT_TRUE(m.CREO_PROGETTO_NUOVO2());
  EXPECT_FALSE(m.CN.isOpen());
  // A connection of the test's own, because opening through the main window would apply the
  // upgrades and hide what creation alone had written.
  db::Connection cn;
  cn.Open(ztp("Villa"));
  // The names come back with capitals before small letters, so MESSAGGI_IR and VOCALI precede
  // associazioni.
  EXPECT_EQ(tableNames(cn), QStringList({"MESSAGGI_IR", "VOCALI", "associazioni", "attive",
                                         "logiche_HW", "nick", "preferenze"}));
  // 21 of the 31 columns nick has after its first opening; the other ten come from upgrades 1 to
  // 10.
  EXPECT_EQ(tableInfo(cn, "nick").size(), 21);
  EXPECT_EQ(tableInfo(cn, "VOCALI").size(), 7);
}

TEST(ProjectDatabase, CreationStopsWhenTheFolderExists) {
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Esiste");
  VARIABILI::NOME_PROGETTO = "Esiste";
  MDIForm1& m = mainWindow();
  // The folder alone is enough to refuse, even with no project file in it. The failure is reported
  // through the return value and erroreDatabase(), without a message box.
  EXPECT_FALSE(m.CREO_PROGETTO_NUOVO2());
  EXPECT_FALSE(m.erroreDatabase().isEmpty());
  EXPECT_FALSE(m.CN.isOpen());
  EXPECT_TRUE(QDir(projectFolder("Esiste")).isEmpty());
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST(ProjectDatabase, OpeningAgainChangesNothing) {
  ASSERT_FALSE(newProject("Casa").isEmpty());
  MDIForm1& m = mainWindow();
  insertRow("nick", {{"ID", "1"}, {"n_ins", "1"}, {"codice", "000A01"}, {"campo", "9"},
                     {"nick", "Luce dell'ingresso"}, {"OUT_UNIVOCO", "1"}});
  // 32768 is the first value that no longer fits a signed 16-bit integer.
  insertRow("nick", {{"ID", "32768"}, {"codice", "000A01"}, {"campo", "10"}});
  insertRow("associazioni", {{"ID", "1"}, {"identificativoRX", "000A01/9"}, {"PROG", "Pg"}});
  insertRow("wizz", {{"ID", "1"}, {"nome", "Sera"}, {"ris3", "SCENARI"}});
  insertRow("VOCABOLARIO", {{"ID1", "1"}, {"NOME1", "cucina"}, {"FORMULA", "accendi cucina"}});
  // A single preferences row must still be single after reopening: the repair to twenty rows is
  // not part of APRI_DATABASE.
  insertRow("preferenze", {{"ID", "1"}, {"parametro", "Zona"}, {"valore", "SI"}});
  const QString before = dump(m.CN);
  // Closed before the bytes are read, so that pending writes are in the file and the comparison is
  // with its settled state.
  m.CHIUDI_DATABASE();
  const QByteArray bytes = fileBytes(ztp("Casa"));
  // The second opening meets every upgrade already applied and has to get past them without an
  // error and without writing.
  ASSERT_TRUE(openProject("Casa"));
  EXPECT_EQ(dump(m.CN), before);
  expectFullSchema(m.CN);
  m.CHIUDI_DATABASE();
  // Not even a byte of the file changed.
  EXPECT_EQ(fileBytes(ztp("Casa")), bytes);
  // The VOCABOLARIO check read the custom words into RS.
  ASSERT_TRUE(openProject("Casa"));
  // The one row is the word inserted above, so the check kept the existing table.
  ASSERT_EQ(m.RS.RecordCount(), 1);
  EXPECT_EQ(m.RS.text("FORMULA"), "accendi cucina");
}

TEST(ProjectDatabase, AnOlderFileGainsTheNewColumnsAndTablesAndKeepsItsRows) {
  makeOldProject("Vecchio", /*withWizz=*/false);
  ASSERT_TRUE(openProject("Vecchio"));
  MDIForm1& m = mainWindow();
  expectFullSchema(m.CN, /*olderVocali=*/true);
  EXPECT_EQ(scalar("SELECT count(*) FROM nick"), "2");
  EXPECT_EQ(scalar("SELECT nick FROM nick WHERE ID = 1"), "Luce dell'ingresso");
  EXPECT_EQ(scalar("SELECT codice || '/' || n_ins FROM nick WHERE ID = 40000"), "000B05/2");
  // SQLite gives the result of IS NULL as 1 or 0, read here as text. Rows older than the column
  // hold NULL in it, with no default filled in.
  EXPECT_EQ(scalar("SELECT nome_wizard IS NULL FROM nick WHERE ID = 1"), "1");
  EXPECT_EQ(scalar("SELECT Modificato FROM attive WHERE ID = 1"), "Pg");
  EXPECT_EQ(scalar("SELECT identificativoTX FROM associazioni WHERE ID = 1"), "000B05/1");
  EXPECT_EQ(scalar("SELECT Codice FROM VOCALI WHERE ID = 1"), "000A01");
  EXPECT_EQ(scalar("SELECT valore FROM preferenze WHERE ID = 1"), "SI");
  EXPECT_EQ(count("wizz"), 0);
  EXPECT_EQ(count("zone"), 0);
  EXPECT_EQ(count("widget"), 0);
  EXPECT_EQ(count("VOCABOLARIO"), 0);
  // A column never written reads as "" and 0.
  m.RS.Open("SELECT * FROM nick WHERE ID = 1", m.CN);
  EXPECT_EQ(m.RS.text("nome_vocale"), "");
  EXPECT_EQ(m.RS.integer("OUT_UNIVOCO"), 0);
}

TEST(ProjectDatabase, AnOlderWizzGainsRis3AndKeepsItsRows) {
  makeOldProject("ConWizz", /*withWizz=*/true);
  ASSERT_TRUE(openProject("ConWizz"));
  // Opening must leave the existing wizz in place when it reaches the step that creates the table,
  // then add ris3 to it.
  expectFullSchema(mainWindow().CN, /*olderVocali=*/true);
  EXPECT_EQ(scalar("SELECT nome FROM wizz WHERE ID = 1"), "Scenario sera");
  EXPECT_EQ(scalar("SELECT ris3 IS NULL FROM wizz WHERE ID = 1"), "1");
}

TEST(ProjectDatabase, AFileThatIsNotADatabaseIsAnErrorAndStaysUnchanged) {
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Rotto");
  // Plain text without a database header, long enough that it cannot pass for an empty file, which
  // SQLite would accept as a new database.
  const QByteArray bytes("Questo file non e' un progetto.\r\n" + QByteArray(5000, 'x'));
  writeFile(ztp("Rotto"), bytes);
  MDIForm1& m = mainWindow();
  EXPECT_FALSE(openProject("Rotto"));
  EXPECT_EQ(m.erroreDatabase(), "Il file non è un database.");
  EXPECT_FALSE(m.CN.isOpen());
  EXPECT_EQ(fileBytes(ztp("Rotto")), bytes);
  // The failed opening must not leave a journal or any other file beside the project.
  EXPECT_EQ(QDir(projectFolder("Rotto")).entryList(QDir::Files), QStringList({"Rotto.ZTP"}));
}

TEST(ProjectDatabase, AMissingFileIsAnError) {
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Vuoto");
  MDIForm1& m = mainWindow();
  // SQLite by default creates a file that is not there, so the opening has to refuse by itself.
  // The empty folder checked below shows that nothing was created.
  EXPECT_FALSE(openProject("Vuoto"));
  EXPECT_EQ(m.erroreDatabase(), "Il file non esiste.");
  EXPECT_FALSE(m.CN.isOpen());
  EXPECT_TRUE(QDir(projectFolder("Vuoto")).isEmpty());
}

TEST(ProjectDatabase, TheBackupArgumentOpensTheKvbFile) {
  ASSERT_FALSE(newProject("Casa").isEmpty());
  MDIForm1& m = mainWindow();
  // The connection must let go of the file before it is renamed.
  m.CHIUDI_DATABASE();
  QDir().mkpath(projectFolder("Casa") + "/OLD");
  ASSERT_TRUE(QFile::rename(ztp("Casa"), projectFolder("Casa") + "/OLD/Casa.KVB"));
  // APRI_DATABASE looks in CARTELLA_PROGETTO, so the folder variable has to follow the file into
  // OLD. The file name still comes from NOME_PROGETTO, with KVB as its extension.
  VARIABILI::CARTELLA_PROGETTO += "\\OLD";
  ASSERT_TRUE(m.APRI_DATABASE("KVB"));
  EXPECT_TRUE(m.CN.fileName().endsWith("/OLD/Casa.KVB"));
  // An argument other than the known ones is refused, although a project is open at this point.
  EXPECT_FALSE(m.APRI_DATABASE("ALTRO"));
}

TEST(ProjectDatabase, AnUnreadableVocabolarioIsKeptAndReported) {
  ASSERT_FALSE(newProject("Parole").isEmpty());
  MDIForm1& m = mainWindow();
  // A VOCABOLARIO that the check cannot read (no FORMULA to order by), with a
  // custom word in it.
  m.CN.Execute("DROP TABLE VOCABOLARIO");
  m.CN.Execute("CREATE TABLE VOCABOLARIO(ID1 INTEGER, NOME1 TEXT)");
  insertRow("VOCABOLARIO", {{"ID1", "1"}, {"NOME1", "taverna"}});
  m.CHIUDI_DATABASE();
  // Forgets earlier messages, so the count below covers this opening alone.
  dialogs::clearShown();
  // A failed vocabulary check does not fail the opening: the project opens and the user gets one
  // message naming the table and the column that could not be read.
  ASSERT_TRUE(openProject("Parole"));
  EXPECT_EQ(scalar("SELECT NOME1 FROM VOCABOLARIO"), "taverna");
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_TRUE(dialogs::shown()[0].prompt.contains("VOCABOLARIO"));
  EXPECT_TRUE(dialogs::shown()[0].prompt.contains("FORMULA"));
  // Checking again returns false and still does not replace the table, so the custom word survives
  // repeated checks.
  EXPECT_FALSE(m.VERIFICA_VOCABOLARIO());
  EXPECT_EQ(scalar("SELECT count(*) FROM VOCABOLARIO"), "1");
}

TEST(ProjectDatabase, AMissingVocabolarioIsCreated) {
  ASSERT_FALSE(newProject("Parole").isEmpty());
  MDIForm1& m = mainWindow();
  m.CN.Execute("DROP TABLE VOCABOLARIO");
  // A missing table is created and counts as success, without a message. Only a table that exists
  // but cannot be read makes the check return false.
  EXPECT_TRUE(m.VERIFICA_VOCABOLARIO());
  EXPECT_EQ(tableInfo(m.CN, "VOCABOLARIO"), expectedSchema().at("VOCABOLARIO"));
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST(ProjectDatabase, CloseReleasesTheFile) {
  ASSERT_FALSE(newProject("Casa").isEmpty());
  MDIForm1& m = mainWindow();
  m.RS.Open("SELECT * FROM nick", m.CN);
  // No Update follows, so the new row is still pending when the database is closed.
  m.RS.AddNew();
  m.RS("ID") = 1;
  m.CHIUDI_DATABASE();  // stores the pending row
  EXPECT_FALSE(m.CN.isOpen());
  EXPECT_FALSE(m.RS.isOpen());
  // A journal left beside the file would mean that a transaction was still unfinished.
  EXPECT_FALSE(QFileInfo::exists(ztp("Casa") + "-journal"));
  // Reading through a fresh connection shows that the row is in the file and not just in the
  // closed recordset.
  db::Connection cn;
  cn.Open(ztp("Casa"));
  EXPECT_EQ(cn.Scalar("SELECT count(*) FROM nick"), "1");
}

TEST(ProjectDatabase, ANameWithAnApostropheIsStoredAndFoundAgain) {
  ASSERT_FALSE(newProject("Casa").isEmpty());
  MDIForm1& m = mainWindow();
  const QString name = "Luce dell'ingresso";
  m.RS.Open("Select * From nick Order by ID", m.CN);
  m.RS.AddNew();
  m.RS("ID") = 40001;
  m.RS("codice") = "000A01";
  m.RS("campo") = "9";
  m.RS("nick") = name;
  m.RS.Update();
  // A bare apostrophe would end the SQL literal after "dell", so the name goes through sqlText.
  // AddNew above takes the same name as a plain value.
  m.RS2.Open("SELECT * FROM nick WHERE nick = " + db::sqlText(name), m.CN);
  ASSERT_EQ(m.RS2.RecordCount(), 1);
  EXPECT_EQ(m.RS2.integer("ID"), 40001);
  // Field names match whatever their case: NICK finds the column nick.
  EXPECT_EQ(m.RS2.text("NICK"), name);
  // The two "%" arguments go before and after the text as wildcards, so the search finds dell'
  // anywhere in the name.
  m.RS2.Open("SELECT * FROM nick WHERE nick LIKE " + db::sqlLikeText("dell'", "%", "%"), m.CN);
  EXPECT_EQ(m.RS2.RecordCount(), 1);
  // The two shared recordsets are independent: RS still holds its row.
  EXPECT_EQ(m.RS.text("nick"), name);
}
