// The project database. The main window's connection and its two
// shared recordsets, the creation of a new project database with its base
// tables, the opening with the schema upgrade run at every opening, the
// VOCABOLARIO check and the release of the connection.

#include <QFile>

#include <sqlite3.h>

#include "kit/dialogs.h"
#include "links/link_indexes.h"
#include "projectdb/database.h"
#include "projectdb/database_message.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shell/mdiform1.h"
#include "shell/project_database.h"
#include "system/paths.h"

using namespace VARIABILI;

// ====================================================================
// the schema
// ====================================================================

namespace PROJECT_SCHEMA {

namespace {

// One column as it goes into a CREATE or ALTER statement. The lists below fill both pointers from
// string literals, which live as long as the program, so the static arrays can keep them.
struct Col {
  const char* name;
  const char* type;
};

// Joins the columns in the order given, which becomes the column order of the table. For instance,
// table "attive" with {"ID", "long NOT NULL"} and {"Codice", "text(8)"} gives "Create TABLE
// attive(ID long NOT NULL, Codice text(8))". Names go in unquoted, so they must be plain SQL
// identifiers, and the list must hold at least one column, since "()" is not valid SQL.
QString createStatement(const char* table, std::initializer_list<Col> cols) {
  QString s = QStringLiteral("Create TABLE ") + QLatin1String(table) + "(";
  bool first = true;
  for (const Col& c : cols) {
    // The comma goes before each column except the first, so none is left hanging before the
    // closing parenthesis.
    if (!first) s += ", ";
    first = false;
    s += QLatin1String(c.name) + " " + QLatin1String(c.type);
  }
  return s + ")";
}

// One statement out for each one in, in the same order; the callers rely on that order when they
// run the list.
QStringList translated(const QStringList& written) {
  QStringList out;
  for (const QString& s : written) out << db::translateDdl(s);
  return out;
}

}  // namespace

// The result is text only: CREO_PROGETTO_NUOVO2 runs the translated list from baseTables. The
// tables nick, attive and associazioni are the ones verificaProgetto looks for by name, so a new
// project without one of them would be refused as NonProgetto when it is opened.
QStringList baseTablesAsWritten() {
  QStringList s;
  s << createStatement("preferenze", {{"ID", "integer NOT NULL"},
                                      {"n_ins", "integer"},
                                      {"parametro", "text(50)"},
                                      {"valore", "text(50)"}});
  // These are 21 columns; the upgrade run at the first opening appends the ten of nickCols, so
  // nick then has 31. A column added to this list reaches new projects only, and existing files
  // need an entry in upgradesAsWritten as well.
  s << createStatement("nick", {{"ID", "long NOT NULL"},
                                {"n_ins", "integer"},
                                {"codice", "text(6)"},
                                {"campo", "text(6)"},
                                {"numero_filo", "text(6)"},
                                {"tipologia", "text(30)"},
                                {"Ing", "text(1)"},
                                {"Usc", "text(1)"},
                                {"Spec", "text(1)"},
                                {"Proj", "text(1)"},
                                {"Ris", "text(1)"},
                                {"_and", "text(10)"},
                                {"reciproci", "text(10)"},
                                {"S1", "text(5)"},
                                {"S2", "text(5)"},
                                {"S3", "text(5)"},
                                {"S4", "text(5)"},
                                {"S5", "text(5)"},
                                {"S6", "text(5)"},
                                {"nick", "text(50)"},
                                {"testo", "text(64)"}});
  s << createStatement("attive", {{"ID", "long NOT NULL"},
                                  {"Codice", "text(8)"},
                                  {"Modificato", "text(5)"},
                                  {"SET1", "text(5)"},
                                  {"SET2", "text(5)"},
                                  {"SET3", "text(5)"},
                                  {"SET4", "text(5)"},
                                  {"SET5", "text(5)"},
                                  {"SET6", "text(5)"},
                                  {"SET7", "text(5)"},
                                  {"SET8", "text(5)"},
                                  {"TIPO", "text(5)"},
                                  {"MODO1", "text(2)"},
                                  {"MODO2", "text(12)"},
                                  {"SIC", "text(2)"},
                                  {"MODO4", "text(10)"},
                                  {"MODO5", "text(10)"},
                                  {"nome", "text(50)"}});
  // TIPO and PROG are not listed here: the upgrade appends them, in a new project too.
  s << createStatement("logiche_HW", {{"ID", "long NOT NULL"},
                                      {"Codice", "text(8)"},
                                      {"Modificato", "text(5)"},
                                      {"GRUPPI1", "text(48)"},
                                      {"AZIONE1", "text(17)"},
                                      {"NOME1", "text(16)"},
                                      {"GRUPPI2", "text(48)"},
                                      {"AZIONE2", "text(17)"},
                                      {"NOME2", "text(16)"},
                                      {"GRUPPI3", "text(48)"},
                                      {"AZIONE3", "text(17)"},
                                      {"NOME3", "text(16)"},
                                      {"GRUPPI4", "text(48)"},
                                      {"AZIONE4", "text(17)"},
                                      {"NOME4", "text(16)"},
                                      {"ANDOR", "text(8)"}});
  s << createStatement("associazioni", {{"ID", "long NOT NULL"},
                                        {"PROG", "text(2)"},
                                        {"identificativoRX", "text(10)"},
                                        {"OUT_RX", "text(6)"},
                                        {"identificativoTX", "text(10)"},
                                        {"IN_TX", "text(6)"},
                                        {"opzione", "text(2)"},
                                        {"modo_", "text(10)"},
                                        {"on_", "text(3)"},
                                        {"off_", "text(3)"},
                                        {"tempo_on1", "text(3)"},
                                        {"tempo_on2", "text(3)"},
                                        {"tempo_off1", "text(3)"},
                                        {"tempo_off2", "text(3)"},
                                        {"tempo_asp1", "text(3)"},
                                        {"tempo_asp2", "text(3)"},
                                        {"notee", "text(5)"},
                                        {"Solo_se", "text(32)"},
                                        {"minuto", "text(5)"},
                                        {"ora", "text(5)"},
                                        {"giorno", "text(5)"},
                                        {"settimana", "text(10)"},
                                        {"dato13", "text(32)"},
                                        {"stgiu", "text(3)"},
                                        {"stsu", "text(3)"},
                                        {"tgiu", "text(3)"},
                                        {"tsu", "text(3)"},
                                        {"modo_col", "text(10)"},
                                        {"vacc", "text(3)"},
                                        {"vspe", "text(3)"},
                                        {"vpart", "text(3)"},
                                        {"PROG1", "text(50)"},
                                        {"PROG2", "text(50)"},
                                        {"VOC", "text(3)"},
                                        {"NOME_VOCALE", "text(60)"}});
  // VOCALI is made with all seven columns; the upgrade's
  // addition of QWG_VOCALE then fails on a new project and is ignored.
  s << createStatement("VOCALI", {{"ID", "integer NOT NULL"},
                                  {"Codice", "text(8)"},
                                  {"PROG1", "text(50)"},
                                  {"PROG2", "text(50)"},
                                  {"Funzione", "text(20)"},
                                  {"QWG_VOCALE", "text(60)"},
                                  {"nick_vocale", "text(60)"}});
  // MESSAGGI_IR has a text of its own: two blanks after TABLE, no blank after
  // the comma that follows "ID long NOT NULL".
  QString ir = QStringLiteral("Create TABLE  MESSAGGI_IR(ID long NOT NULL,RIF_DB long");
  // These eight follow ID and RIF_DB, which are already in the text, and the loop below adds 24
  // more, 34 columns in all.
  const Col irCols[] = {{"CODICE", "CHAR(8)"},    {"ID_Marc_Mod", "CHAR(8)"}, {"M_e_M", "CHAR(100)"},
                        {"NAME1", "char(32)"},    {"FILTRO", "CHAR(3)"},      {"PUNTATORE", "CHAR(3)"},
                        {"COMANDO", "CHAR(50)"},  {"MODO", "CHAR(8)"}};
  for (const Col& c : irCols) ir += QStringLiteral(", ") + QLatin1String(c.name) + " " + QLatin1String(c.type);
  // SEQ1 to SEQ4 are char(16), SEQ5 to SEQ24 char(32). The first arg fills %1 with the number and
  // leaves %2 for the type, so i = 5 appends ", SEQ5 char(32)".
  for (int i = 1; i <= 24; ++i)
    ir += QStringLiteral(", SEQ%1 %2").arg(i).arg(i <= 4 ? QStringLiteral("char(16)") : QStringLiteral("char(32)"));
  s << ir + ")";
  return s;
}

// Translated once, at the first call; later calls return a cheap shared copy of the same list.
QStringList baseTables() {
  static const QStringList s = translated(baseTablesAsWritten());
  return s;
}

// No version number is kept: the whole list runs at every opening, and a statement already applied
// simply fails. So each entry must either do its work once or fail without harm, and one that
// would change data again on a second run has no place here.
QStringList upgradesAsWritten() {
  static const Col nickCols[] = {{"nome_wizard", "text(30)"}, {"num_wizard", "text(3)"},
                                 {"OUT_UNIVOCO", "integer"},  {"IN_UNIVOCO", "integer"},
                                 {"nome_vocale", "text(50)"}, {"nome_luogo", "text(50)"},
                                 {"codice_luogo", "text(10)"}, {"tempi", "text(10)"},
                                 {"eventi_on", "text(10)"},   {"eventi_off", "text(10)"}};
  static const Col assCols[] = {{"num_wizard", "text(3)"}, {"opzione_wizard", "text(3)"},
                                {"selezione", "text(6)"},  {"SPEC_9", "text(6)"},
                                {"SPEC_10", "text(6)"}};
  // Gives, for example, "Alter TABLE  nick  ADD COLUMN nome_wizard text(30)". SQLite puts the new
  // column last and existing rows read NULL in it. It refuses a NOT NULL column without a default
  // on a table that has rows, and since errors are ignored here, such a column would be missing
  // without a word.
  auto alter = [](const char* table, const Col& c) {
    return QStringLiteral("Alter TABLE  ") + QLatin1String(table) + "  ADD COLUMN " +
           QLatin1String(c.name) + " " + QLatin1String(c.type);
  };
  QStringList s;
  for (const Col& c : nickCols) s << alter("nick", c);                        // 1-10
  for (const Col& c : assCols) s << alter("associazioni", c);                 // 11-15
  s << alter("VOCALI", {"QWG_VOCALE", "text(60)"});                           // 16
  // On a file that has no wizz yet this fails, and statement 21 then creates the table with ris3
  // in it. On a file whose wizz lacks ris3 this adds it, and statement 21 fails instead.
  s << alter("wizz", {"ris3", "text(20)"});                                   // 17
  s << alter("logiche_HW", {"TIPO", "text(10)"});                             // 18
  s << alter("logiche_HW", {"PROG", "text(10)"});                             // 19
  s << alter("attive", {"ID_clone", "text(10)"});                             // 20
  s << QStringLiteral(                                                        // 21
      "Create Table wizz(ID integer NOT NULL, nome text(50), stato text(10), allocato text(10), "
      "ris2 text(10), ris3 text(20))");
  s << QStringLiteral(                                                        // 22
      "Create Table zone(ID integer NOT NULL,nome text, num text, ris2 text(10), ris3 text(20))");
  s << QStringLiteral(                                                        // 23
      "Create Table widget(ID integer NOT NULL,nome text, abiliato text, visibile text, "
      "interattivo text,type text,immagine text)");
  // A new project already has preferenze from its base tables, so this fails there; it serves
  // files that lack the table, which verificaProgetto lets through.
  s << QStringLiteral(                                                        // 24
      "Create Table preferenze(ID integer NOT NULL, n_ins integer, parametro text, valore text)");
  return s;
}

QStringList upgrades() {
  static const QStringList s = translated(upgradesAsWritten());
  return s;
}

// Kept out of the upgrade list: VERIFICA_VOCABOLARIO runs it only when the table is not found.
QString vocabolarioAsWritten() {
  return QStringLiteral(
      "Create Table VOCABOLARIO(ID1 integer, NOME1 text, LUOGO text, OGGETTO text, VARIANTE text, "
      "IGNORA text, COMANDO text, FORMULA text)");
}

QString vocabolario() {
  static const QString s = db::translateDdl(vocabolarioAsWritten());
  return s;
}

// SQLite sorts NULL before any text, so rows without a FORMULA come first.
QString vocabolarioQuery() { return QStringLiteral("Select * from VOCABOLARIO order by FORMULA"); }

}  // namespace PROJECT_SCHEMA

// ====================================================================
// the main window's operations
// ====================================================================

namespace {

// Ends with a separator, because the project name is appended to it directly. It is a program
// path, which paths::local turns into a real one before a file is opened.
const char* const kCartellaProgetti = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\";

// Creates the shared engine at first use and returns the same one afterwards. The reference holds
// only as long as MOTORE_DB keeps that engine.
db::Engine& motore() {
  if (!MOTORE_DB) MOTORE_DB = std::make_unique<db::Engine>();
  return *MOTORE_DB;
}

QString titoloAttenzione() {
  return MSG[49].isEmpty() ? QStringLiteral("A T T E N Z I O N E") : MSG[49];
}

}  // namespace

// Needs NOME_PROGETTO set, which Command9_Click does after checking that the name is valid and not
// taken. For "Casa" it makes the folder "Casa" under the projects folder and "Casa.ZTP" in it,
// with the base tables alone; the upgrade columns and VOCABOLARIO come when APRI_DATABASE opens
// the project. On false, erroreDatabase_ holds the reason.
bool MDIForm1::CREO_PROGETTO_NUOVO2() {
  erroreDatabase_.clear();
  CARTELLA_PROGETTO = QLatin1String(kCartellaProgetti) + NOME_PROGETTO;
  if (!paths::MkDir(CARTELLA_PROGETTO)) {
    // CN is still the connection from before this call; closing it leaves no earlier project
    // connected under the new name.
    CN.Close();
    erroreDatabase_ = LINGUE::frase(1824).arg(paths::local(CARTELLA_PROGETTO));
    return false;
  }
  CN = motore().NewConnection();
  const QString file = paths::local(CARTELLA_PROGETTO + "\\" + NOME_PROGETTO + ".ZTP");
  bool created = false;
  try {
    CN.Create(file);
    // Set only once Create has returned, so when Create itself fails, whatever lies at that path
    // is not deleted.
    created = true;
    // All seven tables or none.
    db::Transaction t(CN);
    for (const QString& sql : PROJECT_SCHEMA::baseTables()) CN.Execute(sql);
    // If a statement throws, t is destroyed on the way out of the block, before the catch closes
    // the connection it works on.
    t.commit();
  } catch (const db::Error& e) {
    // The message of the creation names the project, not its file.
    erroreDatabase_ = db::userMessage(e, QString(), file);
    // Closed before the removal, since Windows does not delete a file that is held open.
    CN.Close();
    if (created) QFile::remove(file);
    return false;
  }
  // APRI_CON_VERSIONE comes next and copies the file and moves it into "OLD", so no connection may
  // hold it.
  CN.Close();
  return true;
}

// Opens the file named by CARTELLA_PROGETTO and NOME_PROGETTO, which must be set first, the name
// without extension. An empty `p` means the working file, "KVB" a backup opened in place. On
// false, erroreDatabase_ tells why; true says that the file is open and writable, not that every
// upgrade statement or the VOCABOLARIO check succeeded.
bool MDIForm1::APRI_DATABASE(const QString& p) {
  erroreDatabase_.clear();
  // Replaces the connection held so far, so the callers run CHIUDI_DATABASE first, which also
  // closes the recordset that read through the old one.
  CN = motore().NewConnection();
  QString ext;
  if (p.isEmpty()) {
    ext = ".ZTP";
  } else if (p == "KVB") {
    ext = ".KVB";
  } else {
    qWarning("APRI_DATABASE: unknown argument \"%s\"", qPrintable(p));
    erroreDatabase_ = LINGUE::frase(1679);  // "Errore interno del programma."
    return false;
  }
  try {
    CN.Open(paths::local(CARTELLA_PROGETTO + "\\" + NOME_PROGETTO + ext));
  } catch (const db::Error& e) {
    erroreDatabase_ = db::userReason(e);
    CN.Close();
    return false;
  }
  // SQLite opens a write-protected file read-only without a word; every
  // later save would then fail. Refuse it now, with the reason.
  if (sqlite3_db_readonly(CN.handle(), "main") == 1) {
    // The test stands before the upgrades because their errors are ignored: on a read-only file
    // they would all fail unnoticed.
    erroreDatabase_ = LINGUE::frase(1668);  // "Il file è protetto da scrittura."
    CN.Close();
    return false;
  }
  // Every upgrade statement on its own, its error ignored (a column or table
  // that exists already, or the column of a table that does not exist yet);
  // then the link store's indexes, in the same list.
  static const QStringList opening = PROJECT_SCHEMA::upgrades() + links::indexStatements();
  // At the first opening of a new project, 21 of the 24 upgrades take effect and three fail:
  // QWG_VOCALE exists, wizz does not exist yet when its column is added, and preferenze exists. At
  // the next opening all 24 fail, which is the normal case. The index statements come last, after
  // the tables and columns are in place.
  CN.ExecuteEach(opening);
  // The result is not used: a vocabulary that cannot be read is told to the user in a message, and
  // the project opens all the same.
  VERIFICA_VOCABOLARIO();
  return true;
}

// The recordset goes before the connection it reads through. A failure here overwrites
// erroreDatabase_, so a caller that still needs the reason of an earlier failure must read it
// first, as APRI_CON_VERSIONE does before annullaVersione.
void MDIForm1::CHIUDI_DATABASE() {
  try {
    RS.Close();
  } catch (const db::Error& e) {
    // The release goes on: the file must be free for copying.
    erroreDatabase_ = db::userReason(e, CN.fileName());
  }
  // Outside the try, so the connection is closed whether or not the recordset closed without
  // error.
  CN.Close();
}

// Leaves RS open on the vocabulary rows when it returns true. On false the user has already seen
// the message, and erroreDatabase_ keeps the reason.
bool MDIForm1::VERIFICA_VOCABOLARIO() {
  try {
    // NOCASE because SQLite takes table names without regard to case: a table stored as
    // "Vocabolario" is the same table, and creating it again would fail.
    const QString found = CN.Scalar(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'VOCABOLARIO' COLLATE NOCASE");
    if (found.isEmpty()) CREA_VOCABOLARIO();
    RS.Open(PROJECT_SCHEMA::vocabolarioQuery(), CN);
    return true;
  } catch (const db::Error& e) {
    // The table is there but cannot be read: it is kept as it is, so the
    // project's custom words are not lost.
    erroreDatabase_ = db::userReason(e, CN.fileName());
    dialogs::MsgBox(db::userMessage(e, LINGUE::frase(1823), CN.fileName()),
                    dialogs::vbExclamation, titoloAttenzione());
  }
  return false;
}

// The outcome is not looked at here: if the table is still absent, the query that
// VERIFICA_VOCABOLARIO opens next fails and its catch reports it.
void MDIForm1::CREA_VOCABOLARIO() { CN.TryExecute(PROJECT_SCHEMA::vocabolario()); }
