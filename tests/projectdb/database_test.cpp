// The database layer on its own: quoting, opening files that are not
// databases, statements run one at a time, bound values, the statement
// cache, the recordset's semantics (also in the middle of a walk) and the
// transaction helper.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "fixtures/file_faults.h"
#include "fixtures/project_fixture.h"
#include "projectdb/database.h"

using fixtures::fileBytes;
using fixtures::writeFile;

namespace {

// A fresh database file in a folder of its own, with table t: no key, a
// 64-bit ID, text columns; three rows.
struct Db {
  // The order of the members matters: the name below is built from this folder, and members are
  // destroyed in reverse, so the connection goes before the folder is deleted from the disk.
  QTemporaryDir dir;
  QString file = dir.filePath("t.db");
  db::Connection cn;
  Db() {
    cn.Create(file);
    // ID is a plain column, not a key, so it may repeat and rows can be told apart only by rowid.
    // Its NOT NULL is what the failing inserts of the tests run into. The three inserts below give
    // S1 no value, so it is NULL in each starting row.
    cn.Execute("CREATE TABLE t(ID INTEGER NOT NULL, Codice TEXT(8), nick TEXT(50), S1 TEXT(5))");
    fixtures::insertRow(cn, "t", {{"ID", "1"}, {"Codice", "000A01"}, {"nick", "uno"}});
    fixtures::insertRow(cn, "t", {{"ID", "2"}, {"Codice", "000A02"}, {"nick", "due"}});
    fixtures::insertRow(cn, "t", {{"ID", "3"}, {"Codice", "000A03"}, {"nick", "tre"}});
  }
  // Runs on the same connection as the test's own statements, so inside an open transaction it
  // sees work not yet committed. It reads the table through SQL, which is how the recordset tests
  // tell what is stored from what is still only pending in a recordset.
  QString at(const QString& sql, const db::Values& values = {}) { return cn.Scalar(sql, values); }
};

// A table of recordset cases, each on a fresh Db and recordset.
struct Case {
  const char* name;
  // Gets the database and the recordset by reference. An ASSERT that fails in here returns from
  // this function only, so runCases still goes on to the cases after it.
  std::function<void(Db&, db::Recordset&)> run;
};

// Each case gets a new database, so no case depends on what an earlier one wrote, and their order
// is free. The recordset is declared after the database and is therefore destroyed first, while
// its connection still exists.
void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Db d;
    db::Recordset rs;
    c.run(d, rs);
  }
}

}  // namespace

// ---- quoting ----

TEST(DatabaseQuoting, TextLiteralDoublesApostrophes) {
  EXPECT_EQ(db::sqlText("Luce dell'ingresso"), "'Luce dell''ingresso'");
  EXPECT_EQ(db::sqlText(""), "''");
  // Two apostrophes are doubled to four, and the enclosing pair makes six.
  EXPECT_EQ(db::sqlText("''"), "''''''");
  // A name is enclosed in double quotes, so in it the double quote is the character that gets
  // doubled.
  EXPECT_EQ(db::sqlName("a\"b"), "\"a\"\"b\"");
  EXPECT_EQ(db::sqlLike("00%"), "'00%'");
  // The second and third arguments go around the text as they are and stay wildcards. Inside the
  // text % and _ get a backslash and the apostrophe is doubled, and the ESCAPE clause makes SQLite
  // honour the backslash, which it does not do by default in a LIKE.
  EXPECT_EQ(db::sqlLikeText("50%_x'", "%", "%"), "'%50\\%\\_x''%' ESCAPE '\\'");
}

TEST(DatabaseQuoting, ValuesNeitherBreakNorChangeAStatement) {
  Db d;
  // Each value would do harm if it got out of its quotes: one ends the literal and adds a DELETE,
  // another turns a condition into one that holds for each row. The one with a NUL character must
  // come back with all its 8 characters, though SQLite's parser stops reading a statement at a
  // NUL.
  const QString values[] = {"Luce dell'ingresso", "x'; DELETE FROM t; --", "a' OR '1'='1",
                            QString("nul") + QChar(0) + "dopo", "àèìòù €", "\"virgolette\""};
  int64_t id = 100;
  for (const QString& v : values) {
    d.cn.Execute("INSERT INTO t (ID, nick) VALUES (" + QString::number(id) + ", " + db::sqlText(v) + ")");
    EXPECT_EQ(d.at("SELECT nick FROM t WHERE ID = " + QString::number(id)), v);
    // The value is used in a condition as well as in an insert. Had the text with OR broken out of
    // its quotes here, the count would take in the other rows too and not be 1.
    EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE nick = " + db::sqlText(v)), "1");
    ++id;
  }
  // Three starting rows and six inserted make nine, so the DELETE inside one of the values did not
  // run.
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "9");
}

TEST(DatabaseQuoting, LikeKeepsOrEscapesPatternCharacters) {
  Db d;
  // The two rows differ only where one has %_ and the other xx. A pattern that treats these
  // characters as wildcards finds both rows, one that takes them literally finds only ID 10.
  fixtures::insertRow(d.cn, "t", {{"ID", "10"}, {"nick", "50%_luce"}});
  fixtures::insertRow(d.cn, "t", {{"ID", "11"}, {"nick", "50xxluce"}});
  // The program's own pattern: % and _ are wildcards.
  EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE nick LIKE " + db::sqlLike("50__luce")), "2");
  // A literal text: % and _ match only themselves.
  EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE nick LIKE " + db::sqlLikeText("50%_", "", "%")), "1");
  // With a wildcard at both ends the text is looked for anywhere in the value: %_l starts at the
  // third character of 50%_luce, and 50xxluce does not hold it.
  EXPECT_EQ(d.at("SELECT ID FROM t WHERE nick LIKE " + db::sqlLikeText("%_l", "%", "%")), "10");
}

TEST(DatabaseSchemaText, TypesTranslatedNamesKept) {
  // Only the type word is replaced; what follows it, a constraint or a length in brackets, is
  // carried over.
  EXPECT_EQ(db::sqliteType("long NOT NULL"), "INTEGER NOT NULL");
  EXPECT_EQ(db::sqliteType("integer"), "INTEGER");
  EXPECT_EQ(db::sqliteType("text(50)"), "TEXT(50)");
  EXPECT_EQ(db::sqliteType("char(32)"), "TEXT(32)");
  EXPECT_EQ(db::sqliteType("text"), "TEXT");
  // The doubled spaces and the mixed letter case of the input come out unchanged: only the type at
  // the end is rewritten, the statement is not laid out anew.
  EXPECT_EQ(db::translateDdl("Alter TABLE  nick  ADD COLUMN OUT_UNIVOCO integer"),
            "Alter TABLE  nick  ADD COLUMN OUT_UNIVOCO INTEGER");
  EXPECT_EQ(db::translateDdl("Create Table zone(ID integer NOT NULL,nome text, ris3 text(20))"),
            "Create Table zone(ID INTEGER NOT NULL,nome TEXT, ris3 TEXT(20))");
  // A column named like a type keeps its name.
  EXPECT_EQ(db::translateDdl("Create TABLE x(text text, long long)"), "Create TABLE x(text TEXT, long INTEGER)");
}

// ---- opening files ----

TEST(DatabaseOpen, MissingFileIsAnErrorAndNothingIsMade) {
  QTemporaryDir dir;
  const QString file = dir.filePath("nessuno.ZTP");
  db::Connection cn;
  try {
    cn.Open(file);
    // FAIL returns from the test at once, so the checks after the try block run only when the
    // error was thrown.
    FAIL() << "no error";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.message().contains("does not exist")) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(file));
  }
  EXPECT_FALSE(cn.isOpen());
  // SQLite can make a missing file when it opens one. A mistyped name must not leave a new file
  // behind that later looks like a project.
  EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(DatabaseOpen, FilesThatAreNotDatabasesAreErrorsAndStayUnchanged) {
  QTemporaryDir dir;
  struct Case {
    const char* name;
    // The lengths are given where the bytes hold a zero, since a plain C string would be cut
    // there: 4 bytes and 15 letters make the 19 of the third entry. The last entry is 66 bytes,
    // less than the 100 of a full SQLite header, though its first 16 are right.
    QByteArray bytes;
    // A piece of text that the error's message must contain, besides the file's name.
    const char* says;
  } cases[] = {
      {"testo.ZTP", "Questo non e' un database\r\n", "not a database"},
      {"vuoto.ZTP", "", "empty"},
      {"access.mdb", QByteArray("\x00\x01\x00\x00Standard Jet DB", 19) + QByteArray(4000, '\x5a'),
       "not a database"},
      {"troncato.ZTP", QByteArray("SQLite format 3\0", 16) + QByteArray(50, '\xff'), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = dir.filePath(c.name);
    writeFile(file, c.bytes);
    db::Connection cn;
    // A flag and not a FAIL: the checks after the try block, and the files still to come, are run
    // even when one file is opened without an error.
    bool threw = false;
    try {
      cn.Open(file);
    } catch (const db::Error& e) {
      threw = true;
      EXPECT_TRUE(e.message().contains(file)) << e.message().toStdString();
      EXPECT_TRUE(e.message().contains(c.says)) << e.message().toStdString();
    }
    EXPECT_TRUE(threw);
    EXPECT_FALSE(cn.isOpen());
    EXPECT_EQ(fileBytes(file), c.bytes);
    // A journal beside the file would show that a write to it had been started.
    EXPECT_FALSE(QFileInfo::exists(file + "-journal"));
  }
}

TEST(DatabaseOpen, AFolderIsAnError) {
  QTemporaryDir dir;
  db::Connection cn;
  EXPECT_THROW(cn.Open(dir.path()), db::Error);
  EXPECT_FALSE(cn.isOpen());
}

TEST(DatabaseOpen, CreateRefusesAnExistingFile) {
  Db d;
  // Closed first, so that the bytes compared are those of a file nobody has open, and the refusal
  // comes from the file being there.
  d.cn.Close();
  const QByteArray before = fileBytes(d.file);
  db::Connection cn;
  EXPECT_THROW(cn.Create(d.file), db::Error);
  EXPECT_EQ(fileBytes(d.file), before);
}

TEST(DatabaseOpen, ANewFileIsADatabaseAtOnce) {
  QTemporaryDir dir;
  const QString file = dir.filePath("nuovo.ZTP");
  db::Connection cn;
  // SQLite puts off writing a new file until something is stored in it. No table is made here, so
  // a size above 0 after Close shows that Create itself has the file written.
  cn.Create(file);
  cn.Close();
  EXPECT_GT(QFileInfo(file).size(), 0);
  db::Connection again;
  again.Open(file);
  EXPECT_TRUE(again.isOpen());
}

// A file in write-ahead-log mode, as another program may leave one: opened
// for reading only, it is read whole and nothing is made beside it (SQLite
// alone would leave its log and index files there). The folder's name needs
// escaping in a file address.
TEST(DatabaseOpen, ReadOnlyALogModeFileIsReadAndNothingIsMadeBesideIt) {
  QTemporaryDir root;
  // In a file address # starts the fragment and % starts an escape. Taken as it stands, the path
  // would end before the # and name something else.
  const QString folder = root.filePath("Da acquisire #1 100%");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = folder + "/Sorgente.ZTP";
  {
    // The writer lives in this block only. When the last connection to a write-ahead-log file
    // closes, SQLite copies the log into the file and removes the log and the index, which is why
    // the folder then holds the one file.
    db::Connection cn;
    cn.Create(file);
    cn.Execute("PRAGMA journal_mode = WAL");
    cn.Execute("CREATE TABLE t(ID INTEGER, nick TEXT)");
    cn.Execute("INSERT INTO t VALUES (1, 'uno'), (2, 'due')");
  }
  const QByteArray before = fileBytes(file);
  ASSERT_EQ(before.at(19), 2) << "the header says write-ahead log";
  ASSERT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Sorgente.ZTP"});

  db::Connection cn;
  cn.Open(file, db::Connection::Access::ReadOnly);
  EXPECT_EQ(cn.Scalar("SELECT group_concat(nick, ' ') FROM t ORDER BY ID"), "uno due");
  EXPECT_THROW(cn.Execute("INSERT INTO t VALUES (3, 'tre')"), db::Error);
  // Looked at while the connection is open and again after Close: files made for the reading and
  // removed at the end would show only here, files left behind only there.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Sorgente.ZTP"});
  cn.Close();
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Sorgente.ZTP"});
  EXPECT_EQ(fileBytes(file), before);
}

// A write-ahead-log file made by `writer`, with checkpoints off: its table
// and two rows are in the log beside it, not yet copied into the file.
static void writeRowsIntoTheLog(db::Connection& writer, const QString& file) {
  // The journal mode is set before the table is made, so the table goes to the log as well as the
  // rows. The checkpoint setting belongs to this connection alone and is not kept in the file. The
  // caller must keep the writer open, or turn off the checkpoint at closing, for the rows to stay
  // out of the file.
  writer.Create(file);
  writer.Execute("PRAGMA journal_mode = WAL");
  writer.Execute("PRAGMA wal_autocheckpoint = 0");
  writer.Execute("CREATE TABLE t(ID INTEGER, nick TEXT)");
  writer.Execute("INSERT INTO t VALUES (1, 'uno'), (2, 'due')");
}

// A write-ahead-log file while the program that writes it still has it
// open, with checkpoints off: its table and rows are in the log beside it,
// not yet copied into the file. Opened for reading only, they are read
// through the log, and the file and the two beside it are left as they
// were.
TEST(DatabaseOpen, ReadOnlyALogModeFileWithItsLogBesideItReadsTheLoggedRows) {
  QTemporaryDir root;
  const QString file = root.filePath("Sorgente.ZTP");
  // Stays open to the end of the test: as the last connection to close, it would copy the log into
  // the file and remove it.
  db::Connection writer;
  writeRowsIntoTheLog(writer, file);
  const QByteArray before = fileBytes(file), log = fileBytes(file + "-wal");
  ASSERT_EQ(before.at(19), 2) << "the header says write-ahead log";
  ASSERT_GT(log.size(), 0);
  // SQLite keeps text in the file as plain bytes, so a search of the raw bytes tells whether a row
  // has got there. Without this check the reader could find the rows in the file and the test
  // would say nothing of the log.
  ASSERT_FALSE(before.contains("due")) << "the rows are in the log alone";
  const QStringList beside = QDir(root.path()).entryList(QDir::Files | QDir::Hidden);
  ASSERT_EQ(beside, (QStringList{"Sorgente.ZTP", "Sorgente.ZTP-shm", "Sorgente.ZTP-wal"}));

  db::Connection reader;
  // The reader closes before the folder is compared, while the writer still has the file open, so
  // the log and the index must both still be there.
  reader.Open(file, db::Connection::Access::ReadOnly);
  EXPECT_EQ(reader.Scalar("SELECT group_concat(nick, ' ') FROM t ORDER BY ID"), "uno due");
  EXPECT_THROW(reader.Execute("INSERT INTO t VALUES (3, 'tre')"), db::Error);
  reader.Close();
  EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), beside);
  EXPECT_EQ(fileBytes(file), before);
  EXPECT_EQ(fileBytes(file + "-wal"), log);
}

// A write-ahead-log file copied to another folder with its log but without
// its index file, as a copy taken while the writer has the file open, or
// after it closed it without copying the log in: the table and its rows are
// in the log alone. Opened for reading only, the copy reads them through the
// log, and nothing is written to the copy or made beside it.
TEST(DatabaseOpen, ReadOnlyALogModeCopyWithoutItsIndexFileReadsTheLoggedRows) {
  struct Case {
    const char* name;
    // Whether the writer is closed before the copy is taken. In both cases the copy has the log
    // but no index file.
    bool writerClosed;
  };
  for (const Case& c : {Case{"the writer has the file open", false},
                        Case{"the writer closed it without copying the log in", true}}) {
    SCOPED_TRACE(c.name);
    QTemporaryDir root;
    const QString file = root.filePath("Sorgente.ZTP");
    db::Connection writer;
    writeRowsIntoTheLog(writer, file);
    if (c.writerClosed) {
      // By default the last connection to close copies the log into the file and deletes it, which
      // would leave no log to copy. The setting belongs to the connection, so it is made on the
      // writer's own handle and before Close.
      ASSERT_EQ(sqlite3_db_config(writer.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
      writer.Close();
    }
    const QString folder = root.filePath("Copia");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString copy = folder + "/Sorgente.ZTP";
    ASSERT_TRUE(QFile::copy(file, copy));
    // SQLite finds a log by its name, the file's own name with -wal added, so the copy's log must
    // be named after the copy. The index file is left out on purpose.
    ASSERT_TRUE(QFile::copy(file + "-wal", copy + "-wal"));
    const QByteArray before = fileBytes(copy), log = fileBytes(copy + "-wal");
    ASSERT_EQ(before.at(19), 2) << "the header says write-ahead log";
    ASSERT_FALSE(before.contains("due")) << "the rows are in the log alone";
    // With the check before it, this fixes where the row is: absent from the file, present in the
    // log. The reader can then have it from the log only.
    ASSERT_TRUE(log.contains("due"));
    const QStringList beside{"Sorgente.ZTP", "Sorgente.ZTP-wal"};
    ASSERT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), beside);

    db::Connection reader;
    reader.Open(copy, db::Connection::Access::ReadOnly);
    EXPECT_EQ(reader.Scalar("SELECT group_concat(nick, ' ') FROM t ORDER BY ID"), "uno due");
    EXPECT_THROW(reader.Execute("INSERT INTO t VALUES (3, 'tre')"), db::Error);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), beside);
    reader.Close();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), beside);
    EXPECT_EQ(fileBytes(copy), before);
    EXPECT_EQ(fileBytes(copy + "-wal"), log);
  }
}

// ---- statements ----

TEST(DatabaseExecute, OneStatementPerText) {
  Db d;
  // The text is refused as a whole, before its first statement runs: had the DELETE gone through,
  // the count below would be 0 and not 3.
  EXPECT_THROW(d.cn.Execute("DELETE FROM t; DROP TABLE t"), db::Error);
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "3");
  // What follows the first statement may be a semicolon, blanks and comments. Only a second
  // statement makes the text an error.
  d.cn.Execute("DELETE FROM t WHERE ID = 1;  -- fine\n");
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "2");
  EXPECT_THROW(d.cn.Execute("SELEC nonsense"), db::Error);
  QString err;
  // Reports the failure by its result and puts the cause in the string, where Execute would throw.
  EXPECT_FALSE(d.cn.TryExecute("ALTER TABLE nessuna ADD COLUMN x TEXT", &err));
  EXPECT_TRUE(err.contains("nessuna")) << err.toStdString();
}

TEST(DatabaseExecute, EachStatementOnItsOwnWithErrorsIgnored) {
  Db d;
  // The result has one entry for each statement, in the same order, left empty for those that
  // worked, so an entry's index leads back to its statement.
  const QStringList errors = d.cn.ExecuteEach({
      "ALTER TABLE t ADD COLUMN a TEXT",
      "ALTER TABLE t ADD COLUMN a TEXT",        // exists: fails alone
      "INSERT INTO t (ID, nick) VALUES (9, 'nove')",
      "INSERT INTO t (nick) VALUES ('senza ID')",  // NOT NULL: fails alone
      // Fails at its third row: its first two are taken back too.
      "INSERT INTO t (ID) SELECT CASE WHEN ID = 3 THEN NULL ELSE ID + 10 END FROM t ORDER BY ID",
      "ALTER TABLE nessuna ADD COLUMN b TEXT",  // no table: fails alone
      "CREATE TABLE u(ID INTEGER)",
  });
  ASSERT_EQ(errors.size(), 7);
  EXPECT_TRUE(errors[0].isEmpty());
  EXPECT_TRUE(errors[1].contains("duplicate column")) << errors[1].toStdString();
  EXPECT_TRUE(errors[2].isEmpty());
  EXPECT_TRUE(errors[3].contains("NOT NULL")) << errors[3].toStdString();
  EXPECT_TRUE(errors[4].contains("NOT NULL")) << errors[4].toStdString();
  EXPECT_TRUE(errors[5].contains("nessuna")) << errors[5].toStdString();
  EXPECT_TRUE(errors[6].isEmpty());
  EXPECT_FALSE(d.cn.inTransaction());
  // Three rows and the one with ID 9. The insert that failed at its third row had already made 11
  // and 12; had they stayed, the count would be 6.
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "4");
  EXPECT_EQ(d.at("SELECT nick FROM t WHERE ID = 9"), "nove");
  // The four columns of the start and a, added once.
  EXPECT_EQ(fixtures::tableInfo(d.cn, "t").size(), 5);
  EXPECT_EQ(fixtures::tableInfo(d.cn, "u").size(), 1);
}

// Schema statements that may have run before: what is there already, or
// gone already, is passed over; a statement that fails while it runs (on a
// full disk) stops them all, undone, with its own cause, not that of a
// later statement that needed what it should have made.
TEST(DatabaseExecute, SchemaStatementsPassOverWhatIsDoneAndStopAtTheFirstFailure) {
  Db d;
  const QStringList statements = {"ALTER TABLE t ADD COLUMN a TEXT", "DROP TABLE gia_tolta",
                                  "CREATE TABLE u(ID INTEGER)", "INSERT INTO u (ID) VALUES (1)"};
  d.cn.ExecuteSchema(statements);
  // The INSERT is left out of the second run because it is no schema statement and would add a row
  // again. The count of 1 below also shows that making u a second time did not replace the table
  // and lose its row.
  d.cn.ExecuteSchema(statements.mid(0, 3));
  EXPECT_FALSE(d.cn.inTransaction());
  EXPECT_EQ(fixtures::tableInfo(d.cn, "t").size(), 5);
  EXPECT_EQ(d.at("SELECT count(*) FROM u"), "1");

  QTemporaryDir dir;
  const QString folder = dir.filePath("Disco");
  // A file system of 65536 bytes of its own, so that it can be filled without touching the real
  // disk. It is declared after the folder and before the connection, so it is destroyed between
  // the two.
  fixtures::SmallDisk disk(folder, 64 * 1024);
  // Where such a disk cannot be mounted the rest is skipped with the reason; the checks above have
  // already run.
  if (!disk.mounted()) GTEST_SKIP() << disk.why().toStdString();
  db::Connection cn;
  cn.Create(folder + "/p.db");
  // Made while there is still room: filling the disk comes after, so that the first statement to
  // fail is one of the schema statements.
  cn.Execute("CREATE TABLE t(ID INTEGER)");
  fixtures::fillUp(folder);
  try {
    cn.ExecuteSchema({"ALTER TABLE t ADD COLUMN a TEXT", "CREATE TABLE v(ID INTEGER)", "UPDATE t SET a = ''"});
    ADD_FAILURE() << "no error";
  } catch (const db::Error& e) {
    // SQLite may give an extended code with details in its higher bits. The low byte is the
    // primary code, the one to compare.
    EXPECT_EQ(e.code() & 0xFF, SQLITE_FULL) << e.message().toStdString();
  }
  EXPECT_FALSE(cn.inTransaction());
  // Only ID is left, so the added column was undone with the rest, and v was not made.
  EXPECT_EQ(fixtures::tableInfo(cn, "t").size(), 1);
  EXPECT_EQ(fixtures::tableNames(cn), QStringList{"t"});
}

TEST(DatabaseExecute, BoundValuesAreText) {
  Db d;
  // The ID is bound as text, but the column's INTEGER type turns it into the number 40000, which
  // the conditions below then find. A QString that was not set goes in as text and not as NULL.
  d.cn.Execute("INSERT INTO t (ID, nick, S1) VALUES (?, ?, ?)", {"40000", QString(), "Luce dell'ingresso"});
  EXPECT_EQ(d.at("SELECT nick IS NULL FROM t WHERE ID = 40000"), "0");
  EXPECT_EQ(d.at("SELECT typeof(nick) FROM t WHERE ID = 40000"), "text");
  EXPECT_EQ(d.at("SELECT ID FROM t WHERE S1 = ?1", {"Luce dell'ingresso"}), "40000");
}

TEST(DatabaseExecute, ReleasingOneHandleReleasesTheConnectionForAll) {
  Db d;
  // Copying a connection gives a second handle to the same one, not a second connection to the
  // file. Closing through either handle therefore closes it for both.
  db::Connection copy = d.cn;
  EXPECT_EQ(copy.Scalar("SELECT count(*) FROM t"), "3");
  d.cn.Close();
  EXPECT_FALSE(copy.isOpen());
  EXPECT_THROW(copy.Execute("DELETE FROM t"), db::Error);
}

TEST(DatabaseExecute, TransactionRollsBackUnlessCommitted) {
  Db d;
  {
    // The scope ends without a commit, and the helper's destructor undoes the work. The count is
    // taken after the closing brace because inside it the same connection would see the rows as
    // deleted.
    db::Transaction t(d.cn);
    d.cn.Execute("DELETE FROM t");
  }
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "3");
  {
    db::Transaction t(d.cn);
    d.cn.Execute("DELETE FROM t");
    t.commit();
  }
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "0");
}

TEST(DatabaseExecute, TransactionInsideATransactionUndoesOnlyItsOwnWork) {
  Db d;
  {
    db::Transaction outer(d.cn);
    // With no key of its own the table numbers its rows 1 to 3 by rowid, in the order they went
    // in. From here the count goes 3, 2, then 0 in the first inner scope and back to 2, then 1 in
    // the second, and 3 again once the outer scope is undone.
    d.cn.Execute("DELETE FROM t WHERE rowid = 1");
    {
      db::Transaction inner(d.cn);  // an operation that fails half-way
      d.cn.Execute("DELETE FROM t");
    }
    EXPECT_EQ(d.at("SELECT count(*) FROM t"), "2");
    {
      db::Transaction inner(d.cn);
      d.cn.Execute("DELETE FROM t WHERE rowid = 2");
      inner.commit();
    }
    EXPECT_TRUE(d.cn.inTransaction());  // the outer one decides
  }
  // The outer transaction was not committed: nothing of it stays.
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "3");
}

TEST(DatabaseExecute, InOneTransactionKeepsAllOrNothingAndSaysWhy) {
  Db d;
  std::optional<db::Error> failure;
  // Does not throw for a failure in the function it runs: it undoes the work, returns false and
  // hands the error over through the last argument, which may be left out as in the second call
  // below.
  const bool done = db::inOneTransaction(
      d.cn,
      [&] {
        d.cn.Execute("DELETE FROM t WHERE rowid = 1");
        d.cn.Execute("INSERT INTO nowhere VALUES (1)");  // fails half-way
      },
      &failure);
  EXPECT_FALSE(done);
  ASSERT_TRUE(failure.has_value());
  const QString message = failure->message();
  EXPECT_TRUE(message.contains("nowhere")) << message.toStdString();
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "3");
  // The failed run must not leave its transaction open, or the next one would become a savepoint
  // inside it and be lost with it.
  EXPECT_FALSE(d.cn.inTransaction());

  EXPECT_TRUE(db::inOneTransaction(d.cn, [&] { d.cn.Execute("DELETE FROM t WHERE rowid = 1"); }));
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "2");
}

// ---- recordset semantics, one case a row ----

TEST(DatabaseRecordset, Semantics) {
  runCases({
      {"empty result: BOF and EOF both true",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t WHERE ID > 99", d.cn);
         EXPECT_EQ(rs.RecordCount(), 0);
         EXPECT_TRUE(rs.isBOF());
         EXPECT_TRUE(rs.isEOF());
         // With no rows, going to the first or last one is allowed and does nothing, while a step
         // forward or reading a field is an error. Code that walks a result has to ask for the end
         // before it reads.
         rs.MoveFirst();
         rs.MoveLast();
         EXPECT_TRUE(rs.isBOF() && rs.isEOF());
         EXPECT_THROW(rs.MoveNext(), db::Error);
         EXPECT_THROW(rs.text("nick"), db::Error);
       }},
      {"record count right after open, first row current",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         EXPECT_EQ(rs.RecordCount(), 3);
         EXPECT_FALSE(rs.isBOF());
         EXPECT_FALSE(rs.isEOF());
         EXPECT_EQ(rs.text("nick"), "uno");
       }},
      {"moving: next, previous, first, last, the two ends",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         rs.MoveLast();
         EXPECT_EQ(rs.text("ID"), "3");
         // The end is a position of its own behind the last row: the step onto it is allowed, one
         // more is an error, and a step back from it lands on row 3. The beginning works the same
         // way in front of row 1.
         rs.MoveNext();
         EXPECT_TRUE(rs.isEOF());
         EXPECT_THROW(rs.MoveNext(), db::Error);
         rs.MovePrevious();
         EXPECT_EQ(rs.text("ID"), "3");
         rs.MoveFirst();
         EXPECT_EQ(rs.text("ID"), "1");
         rs.MovePrevious();
         EXPECT_TRUE(rs.isBOF());
         EXPECT_FALSE(rs.isEOF());
         EXPECT_THROW(rs.MovePrevious(), db::Error);
         rs.MoveNext();
         EXPECT_EQ(rs.text("ID"), "1");
       }},
      {"edit then MoveNext stores the row",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         // Assigning to a field starts an edit that the recordset holds in memory. The recordset
         // reads the new value back at once, while the table keeps the old one until a move or
         // Update stores it.
         rs("nick") = "UNO";
         EXPECT_EQ(rs.text("nick"), "UNO");  // the edited value reads back at once
         EXPECT_EQ(d.at("SELECT nick FROM t WHERE ID = 1"), "uno");
         rs.MoveNext();
         EXPECT_EQ(d.at("SELECT nick FROM t WHERE ID = 1"), "UNO");
         rs.MovePrevious();
         EXPECT_EQ(rs.text("nick"), "UNO");
       }},
      {"edit then Update stores, CancelUpdate drops",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         rs("S1") = "x";
         rs.Update();
         EXPECT_EQ(d.at("SELECT S1 FROM t WHERE ID = 1"), "x");
         rs("S1") = "y";
         // Goes back to what was last stored, the x of the Update before, and not to what the row
         // held when the query was opened.
         rs.CancelUpdate();
         EXPECT_EQ(rs.text("S1"), "x");
         rs.MoveNext();
         EXPECT_EQ(d.at("SELECT S1 FROM t WHERE ID = 1"), "x");
       }},
      {"AddNew then MoveNext stores the new row",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         // The new row counts in the recordset at once, 4 against 3 in the table, and is written
         // by the next move. It stands last, so that move ends at EOF. A field that was given no
         // value, like nick here, is stored as NULL.
         rs.AddNew();
         rs("ID") = 4;
         rs("codice") = "000A04";
         EXPECT_EQ(rs.RecordCount(), 4);
         EXPECT_EQ(d.at("SELECT count(*) FROM t"), "3");
         rs.MoveNext();
         EXPECT_TRUE(rs.isEOF());
         EXPECT_EQ(d.at("SELECT Codice FROM t WHERE ID = 4"), "000A04");
         EXPECT_EQ(d.at("SELECT nick IS NULL FROM t WHERE ID = 4"), "1");
       }},
      {"AddNew then AddNew stores the first; Update stores the second",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t WHERE ID > 99", d.cn);
         rs.AddNew();
         rs("ID") = 100;
         // Starting another new row first stores the one that is pending. Both then belong to this
         // recordset, though its query had found nothing.
         rs.AddNew();
         EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE ID = 100"), "1");
         rs("ID") = 101;
         rs.Update();
         EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE ID >= 100"), "2");
         EXPECT_EQ(rs.RecordCount(), 2);
         EXPECT_EQ(rs.text("ID"), "101");
       }},
      {"a failing store stays pending and is reported",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t", d.cn);
         rs.AddNew();
         rs("nick") = "senza ID";  // ID is NOT NULL
         // The error does not lose what was typed: the row stays pending, so the caller can
         // correct it and store it again, or drop it with CancelUpdate, which also takes it out of
         // the count.
         EXPECT_THROW(rs.Update(), db::Error);
         EXPECT_TRUE(rs.editing());
         rs.CancelUpdate();
         EXPECT_EQ(rs.RecordCount(), 3);
         EXPECT_EQ(d.at("SELECT count(*) FROM t"), "3");
       }},
      {"Delete makes the next row current; deleting the last gives EOF",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         rs.MoveNext();
         // After a deletion the following row is already current: from 2 it goes to 3 without a
         // move. Deleting 3 leaves nothing behind it, hence EOF, but not BOF, since row 1 is still
         // there.
         rs.Delete();
         EXPECT_EQ(rs.RecordCount(), 2);
         EXPECT_EQ(rs.text("ID"), "3");
         EXPECT_EQ(d.at("SELECT group_concat(ID) FROM t"), "1,3");
         rs.Delete();
         EXPECT_TRUE(rs.isEOF());
         EXPECT_FALSE(rs.isBOF());
         rs.MoveFirst();
         EXPECT_EQ(rs.text("ID"), "1");
       }},
      {"deleting every row from the first, as many times as the count",
       [](Db& d, db::Recordset& rs) {
         rs.Open("Select * From t", d.cn);
         // Taken once before the loop because the count shrinks with each deletion. Asked again in
         // the loop's condition, it would stop after two of the three rows, with i at 2 and the
         // count at 1. No move is needed, as Delete makes the next row current.
         const int64_t n = rs.RecordCount();
         rs.MoveFirst();
         for (int64_t i = 0; i < n; ++i) rs.Delete();
         rs.Update();
         EXPECT_TRUE(rs.isBOF() && rs.isEOF());
         EXPECT_EQ(d.at("SELECT count(*) FROM t"), "0");
       }},
      {"field names in any letter case are one field",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         EXPECT_EQ(rs.text("Codice"), "000A01");
         EXPECT_EQ(rs.text("codice"), "000A01");
         EXPECT_EQ(rs.text(QStringLiteral("CODICE")), "000A01");
         EXPECT_EQ(rs.text(QLatin1String("cOdIcE")), "000A01");
         rs("CODICE") = "000B01";
         EXPECT_EQ(rs.text("codice"), "000B01");
         rs.Update();
         EXPECT_EQ(d.at("SELECT Codice FROM t WHERE ID = 1"), "000B01");
         // The whole name has to match: letter case is ignored, but the beginning of a name is not
         // enough.
         EXPECT_FALSE(rs.hasField("codic"));
         EXPECT_THROW(rs.text("nessuno"), db::Error);
       }},
      {"a NULL column reads as \"\" and as 0",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         EXPECT_TRUE(rs.isNull("S1"));
         EXPECT_EQ(rs.text("S1"), "");
         EXPECT_TRUE(rs.text("S1").isEmpty());
         EXPECT_EQ(rs.num("S1"), 0);
         EXPECT_EQ(rs.integer("S1"), 0);
         QString v = rs("S1");
         EXPECT_EQ(v, "");
       }},
      {"an unset QString is stored as the empty text, setNull as NULL",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         rs("S1") = QString();
         rs.setNull("nick");
         rs.Update();
         EXPECT_EQ(d.at("SELECT S1 IS NULL FROM t WHERE ID = 1"), "0");
         EXPECT_EQ(d.at("SELECT nick IS NULL FROM t WHERE ID = 1"), "1");
       }},
      {"numbers: text and numeric accessors",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         // Read as a number, the text gives what it begins with: blanks are skipped and reading
         // stops at the x, so 12.5, and 12 as an integer. The stored text is not touched by this.
         rs("S1") = "  12.5x";
         EXPECT_EQ(rs.num("S1"), 12.5);
         EXPECT_EQ(rs("S1").integer(), 12);
         // After Update the recordset holds what the database made of the value: the INTEGER
         // column turned 007 into 7, and that is read back, not what was assigned.
         rs("ID") = "007";  // an INTEGER column keeps the number
         rs.Update();
         EXPECT_EQ(rs.text("ID"), "7");
         EXPECT_EQ(rs.text("S1"), "  12.5x");  // a text column keeps the text
       }},
      {"IDs above 32767 and beyond 32 bits",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t", d.cn);
         rs.AddNew();
         rs("ID") = int64_t{40000};
         rs.AddNew();
         // Beyond the 4294967295 that 32 bits can hold, so an ID passed through a narrower type on
         // its way would come back changed.
         rs("ID") = int64_t{5000000000};
         rs.Update();
         rs.Open("SELECT * FROM t WHERE ID > 32767 ORDER BY ID", d.cn);
         ASSERT_EQ(rs.RecordCount(), 2);
         EXPECT_EQ(rs.integer("ID"), 40000);
         rs.MoveNext();
         EXPECT_EQ(rs.integer("ID"), int64_t{5000000000});
         EXPECT_EQ(d.at("SELECT max(ID) + 1 FROM t"), "5000000001");
       }},
      {"rows of a table without a key are edited one by one (by rowid)",
       [](Db& d, db::Recordset& rs) {
         // Makes the three rows equal in each field the test looks at. An update or deletion that
         // looked for its row by the values would hit them all.
         d.cn.Execute("UPDATE t SET ID = 1, Codice = 'X', nick = 'uguale'");
         rs.Open("SELECT * FROM t", d.cn);
         rs.MoveNext();
         rs("nick") = "diverso";
         // The move stores the edit of the second row, leaving two rows with the old nick. The
         // deletion that follows takes away only the changed row, so two rows are left and none of
         // them is the changed one.
         rs.MoveFirst();
         EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE nick = 'uguale'"), "2");
         rs.MoveNext();
         rs.Delete();
         EXPECT_EQ(d.at("SELECT count(*) FROM t"), "2");
         EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE nick = 'diverso'"), "0");
       }},
      {"a field written by its alias goes to its column",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT nick AS nome, ID FROM t WHERE ID = 2", d.cn);
         rs("NOME") = "DUE";
         rs.Update();
         EXPECT_EQ(d.at("SELECT nick FROM t WHERE ID = 2"), "DUE");
       }},
      {"queries over several tables or with aggregates are read-only",
       [](Db& d, db::Recordset& rs) {
         // A row worked out from many has no single row of the table behind it to write to. Such a
         // result can be read, a column without an alias by the text of its expression, but an
         // assignment is refused at once and not only when stored.
         rs.Open("SELECT count(*) AS n, max(ID) FROM t", d.cn);
         EXPECT_EQ(rs.text("n"), "3");
         EXPECT_EQ(rs.text("max(ID)"), "3");
         EXPECT_FALSE(rs.updatable());
         EXPECT_THROW(rs("n") = "4", db::Error);
         // An aggregate without GROUP BY gives one row even when nothing matches, so EOF does not
         // tell that there were no rows here: the NULL in the field does, and it reads as 0.
         rs.Open("SELECT max(ID) FROM t WHERE ID > 99", d.cn);  // one row, NULL
         EXPECT_EQ(rs.RecordCount(), 1);
         EXPECT_EQ(rs.integer("max(ID)"), 0);
         rs.Open("SELECT a.ID FROM t a, t b WHERE a.ID = b.ID", d.cn);
         EXPECT_EQ(rs.RecordCount(), 3);
         EXPECT_THROW(rs.Delete(), db::Error);
         rs.Open("SELECT DISTINCT Codice FROM t", d.cn);
         EXPECT_FALSE(rs.updatable());
         // The second SELECT is only part of the condition. The rows themselves still come from
         // one table, one for one, so they can be edited.
         rs.Open("SELECT * FROM t WHERE ID IN (SELECT max(ID) FROM t)", d.cn);
         EXPECT_TRUE(rs.updatable());
       }},
      {"a new query replaces what the recordset held and stores its edit",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         rs("nick") = "prima";
         // The pending edit of row 1 is stored before the new query takes its place, so reusing a
         // recordset does not lose it.
         rs.Open("SELECT * FROM t WHERE ID = 3", d.cn);
         EXPECT_EQ(rs.RecordCount(), 1);
         EXPECT_EQ(rs.text("nick"), "tre");
         EXPECT_EQ(d.at("SELECT nick FROM t WHERE ID = 1"), "prima");
       }},
      {"a released connection: the rows stay readable, edits fail",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         d.cn.Close();
         EXPECT_EQ(rs.text("nick"), "uno");
         rs("nick") = "x";
         EXPECT_THROW(rs.Update(), db::Error);
         // The edit is dropped so that the Open below fails because of the closed connection, and
         // not while trying to store what was still pending.
         rs.CancelUpdate();
         EXPECT_THROW(rs.Open("SELECT * FROM t", d.cn), db::Error);
       }},
      {"a statement that gives no rows runs and gives an empty result",
       [](Db& d, db::Recordset& rs) {
         // A recordset can be given a statement that returns nothing. It is run at once, without
         // waiting for a move.
         rs.Open("DELETE FROM t WHERE ID = 1", d.cn);
         EXPECT_TRUE(rs.isBOF() && rs.isEOF());
         EXPECT_EQ(d.at("SELECT count(*) FROM t"), "2");
       }},
      {"names beyond ASCII are matched without regard to case too",
       [](Db& d, db::Recordset& rs) {
         d.cn.Execute("CREATE TABLE luoghi(\"Città\" TEXT)");
         fixtures::insertRow(d.cn, "luoghi", {{"Città", "Verona"}});
         rs.Open("SELECT * FROM luoghi", d.cn);
         // SQLite itself ignores letter case for ASCII letters only, so matching À with à has to
         // be done by the recordset's own comparison of names.
         EXPECT_EQ(rs.text(QStringLiteral("CITTÀ")), "Verona");
         EXPECT_EQ(rs.text("città"), "Verona");
       }},
      {"an apostrophe in a value is stored and found again",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         rs("nick") = "Luce dell'ingresso";
         rs.Update();
         rs.Open("SELECT * FROM t WHERE nick = " + db::sqlText("Luce dell'ingresso"), d.cn);
         ASSERT_EQ(rs.RecordCount(), 1);
         EXPECT_EQ(rs.text("ID"), "1");
       }},
  });
}

// ---- bound values ----

TEST(DatabaseBoundValues, TextNullAndNumbersGoInAsGiven) {
  Db d;
  struct Case {
    const char* name;
    db::Value value;
    const char* stored;
    // What typeof gives for the stored value. It tells NULL from a text and shows that the text
    // column has turned the bound number into text.
    const char* type;
  };
  const Case cases[] = {
      {"an apostrophe", QString("Luce dell'ingresso"), "Luce dell'ingresso", "text"},
      {"a statement in a value", QString("x'); DELETE FROM t; --"), "x'); DELETE FROM t; --", "text"},
      {"beyond ASCII", QString("Città €"), "Città €", "text"},
      {"the empty text", QString(""), "", "text"},
      {"an unset text is the empty text", QString(), "", "text"},
      {"NULL", db::Null, "", "null"},
      {"a number into a text column", int64_t{5000000000}, "5000000000", "text"},
  };
  int64_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d.cn.Execute("INSERT INTO t (ID, S1) VALUES (?, ?)", {id, c.value});
    EXPECT_EQ(d.at("SELECT typeof(S1) FROM t WHERE ID = ?", {id}), c.type);
    EXPECT_EQ(d.at("SELECT S1 FROM t WHERE ID = ?", {id}), c.stored);
    db::Recordset rs;
    rs.Open("SELECT * FROM t WHERE ID = ?", d.cn, {id});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.text("S1"), c.stored);
    // Compared as std::string because two C strings would be compared by their addresses.
    EXPECT_EQ(rs.isNull("S1"), std::string(c.type) == "null");
    ++id;
  }
  // Three starting rows and one for each of the seven cases. The DELETE inside a value was stored
  // as text and not run.
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "10");
  // A value is found again by the same value bound.
  EXPECT_EQ(d.at("SELECT ID FROM t WHERE S1 = ?", {"Luce dell'ingresso"}), "100");
  // A comparison with = is not true for NULL, so IS is needed to find it. The limit on ID keeps
  // out the three starting rows, whose S1 is NULL too.
  EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE ID >= 100 AND S1 IS ?", {db::Null}), "1");
}

TEST(DatabaseBoundValues, SixtyFourBitIdsInAndOut) {
  Db d;
  d.cn.Execute("INSERT INTO t (ID, nick) VALUES (?, ?)", {int64_t{5000000000}, "lontano"});
  db::Recordset rs;
  // As a number or as its text: an INTEGER column compares them alike.
  for (const db::Value& id : {db::Value(int64_t{5000000000}), db::Value("5000000000")}) {
    rs.Open("SELECT * FROM t WHERE ID = ?", d.cn, {id});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.integer("ID"), int64_t{5000000000});
    EXPECT_EQ(rs.text("nick"), "lontano");
  }
  // The recordset still holds the row of the loop's second round. Its ID can be changed because
  // the row is found by rowid when it is stored, not by the ID it had.
  rs("ID") = int64_t{5000000001};
  rs.Update();
  EXPECT_EQ(d.at("SELECT nick FROM t WHERE ID = ?", {int64_t{5000000001}}), "lontano");
}

TEST(DatabaseBoundValues, MoreValuesThanPlacesIsAnErrorAndRunsNothing) {
  Db d;
  // Refused before anything runs: with the first value bound and the second ignored, row 1 would
  // be gone and the count would be 2.
  EXPECT_THROW(d.cn.Execute("DELETE FROM t WHERE ID = ?", {1, 2}), db::Error);
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "3");
  db::Recordset rs;
  EXPECT_THROW(rs.Open("SELECT * FROM t", d.cn, {1}), db::Error);
  // A query that could not be opened leaves the recordset closed.
  EXPECT_FALSE(rs.isOpen());
}

// ---- the statement cache ----

namespace {

// Asks SQLite itself for the statements that exist on this connection, passing each one to get the
// next. Those the cache keeps between uses are counted as well, which makes the cache's work
// visible from outside.
int preparedStatements(const db::Connection& cn) {
  int n = 0;
  for (sqlite3_stmt* s = sqlite3_next_stmt(cn.handle(), nullptr); s; s = sqlite3_next_stmt(cn.handle(), s)) ++n;
  return n;
}

}  // namespace

TEST(DatabaseStatementCache, ATextRunAgainIsNotPreparedAgain) {
  Db d;
  // The setup has already left statements in the cache, so the tests below count from here and not
  // from zero.
  const int before = preparedStatements(d.cn);
  db::Recordset rs;
  for (int i = 0; i < 50; ++i) {
    d.cn.Execute("INSERT INTO t (ID, nick) VALUES (?, ?)", {1000 + i, "n" + QString::number(i)});
    EXPECT_EQ(d.at("SELECT nick FROM t WHERE ID = ?", {1000 + i}), "n" + QString::number(i));
    rs.Open("SELECT * FROM t WHERE ID = ?", d.cn, {1000 + i});
    EXPECT_EQ(rs.text("nick"), "n" + QString::number(i));
  }
  // The loop has three different texts, each run 50 times with other values: one prepared
  // statement for each text, not 150.
  EXPECT_EQ(preparedStatements(d.cn), before + 3);
  // Texts with their values written in are each used once: only so many
  // are kept.
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(d.at("SELECT " + QString::number(i)), QString::number(i));
  // The 1000 texts before this each differ. The number that stays prepared must have a limit, 128
  // beyond those counted above, or it would grow for as long as the connection is open.
  EXPECT_LE(preparedStatements(d.cn), before + 3 + 128);
}

// A LIKE on a bound value, the program's lookup by code, run for value
// after value: SQLite would prepare it again for each new value.
TEST(DatabaseStatementCache, ALikeOnANewValueIsNotPreparedAgain) {
  Db d;
  const QString sql = "SELECT count(*) FROM t WHERE Codice LIKE ?1 ESCAPE '\\'";
  for (int i = 1; i <= 20; ++i)
    EXPECT_EQ(d.at(sql, {db::likeTextPattern(QString("000A%1").arg(i, 2, 10, QChar('0')))}), i <= 3 ? "1" : "0");
  // SQLite counts for each statement how often it had to prepare it again by itself. The last
  // argument 0 reads the counter without resetting it. Codes 000A01 to 000A20 were looked up with
  // the one text, and none of them may add to the sum.
  int reprepared = 0;
  for (sqlite3_stmt* s = sqlite3_next_stmt(d.cn.handle(), nullptr); s; s = sqlite3_next_stmt(d.cn.handle(), s))
    reprepared += sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
  EXPECT_EQ(reprepared, 0);
}

TEST(DatabaseStatementCache, AStatementTakenAgainHasNoValuesOfItsLastUse) {
  Db d;
  const QString sql = "SELECT coalesce(?1, '-') || coalesce(?2, '-')";
  // Three uses of one cached statement, each with fewer values. SQLite keeps bound values when a
  // statement is reset, so they must be cleared apart: a b left over from the first use would make
  // the second give cb. A place that gets no value is NULL, which coalesce shows as a dash.
  EXPECT_EQ(d.at(sql, {"a", "b"}), "ab");
  EXPECT_EQ(d.at(sql, {"c"}), "c-");
  EXPECT_EQ(d.at(sql), "--");
  // A statement that failed half-way is taken again from its start.
  const QString insert = "INSERT INTO t (ID) VALUES (?)";
  // The failure leaves the statement stopped in the middle of its run. It has to be reset before
  // it goes back into use, or the same text with a good value would not work on the next line.
  EXPECT_THROW(d.cn.Execute(insert, {db::Null}), db::Error);
  d.cn.Execute(insert, {7});
  EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE ID = 7"), "1");
}

TEST(DatabaseStatementCache, ColumnsFollowASchemaChange) {
  Db d;
  const QString all = "SELECT * FROM t ORDER BY ID";
  db::Recordset rs;
  rs.Open(all, d.cn);
  EXPECT_EQ(rs.fieldCount(), 4);

  // A column added on this connection.
  d.cn.Execute("ALTER TABLE t ADD COLUMN extra TEXT");
  // The same text as before, so the statement comes from the cache, prepared when * meant four
  // columns. The fields must be taken from what it returns now, not from what was noted at its
  // first use.
  rs.Open(all, d.cn);
  ASSERT_EQ(rs.fieldCount(), 5);
  EXPECT_TRUE(rs.isNull("extra"));
  rs("extra") = "nuovo";
  rs.Update();
  EXPECT_EQ(rs.text("extra"), "nuovo");
  EXPECT_EQ(d.at("SELECT extra FROM t WHERE ID = 1"), "nuovo");

  // The table made again by another connection, its columns in another order.
  db::Connection other;
  // A second connection to the same file, so the first one is not told of the change by any call
  // of its own and has to notice it when it runs the cached statement again.
  other.Open(d.file);
  other.Execute("DROP TABLE t");
  other.Execute("CREATE TABLE t(nick TEXT, ID INTEGER)");
  other.Execute("INSERT INTO t VALUES ('solo', 7)");
  rs.Open(all, d.cn);
  ASSERT_EQ(rs.fieldCount(), 2);
  // Names and values must move together to the new order. With the old list of columns, ID would
  // be read from where nick now stands.
  EXPECT_EQ(rs.fieldName(0), "nick");
  EXPECT_EQ(rs.text("ID"), "7");
  EXPECT_FALSE(rs.hasField("extra"));
  rs("nick") = "cambiato";
  rs.Update();
  EXPECT_EQ(other.Scalar("SELECT nick || ID FROM t"), "cambiato7");
}

// ---- walks read as they move ----

TEST(DatabaseWalk, EverythingStillWorksInTheMiddleOfAWalk) {
  const QString all = "SELECT * FROM t ORDER BY ID";
  // Starts from the row the recordset is on, not from the first, and leaves it at the end. After
  // one MoveNext the result is therefore 2,3.
  auto ids = [](db::Recordset& rs) {
    QStringList out;
    for (; !rs.isEOF(); rs.MoveNext()) out << rs.text("ID");
    return out.join(',');
  };
  runCases({
      {"the count asked half-way; moving back and to the end",
       [&](Db& d, db::Recordset& rs) {
         rs.Open(all, d.cn);
         rs.MoveNext();
         // The count needs the rows not yet read. Fetching them must not move the recordset, which
         // is still on row 2 afterwards, nor lose row 1, to which it then goes back.
         EXPECT_EQ(rs.RecordCount(), 3);
         EXPECT_EQ(rs.text("ID"), "2");
         rs.MovePrevious();
         EXPECT_EQ(rs.text("ID"), "1");
         rs.MoveLast();
         EXPECT_EQ(rs.text("ID"), "3");
       }},
      {"after the end: the count, then back to the first row",
       [&](Db& d, db::Recordset& rs) {
         rs.Open(all, d.cn);
         EXPECT_EQ(ids(rs), "1,2,3");
         EXPECT_FALSE(rs.isBOF());
         EXPECT_EQ(rs.RecordCount(), 3);
         // At the end the position equals the number of rows, one step behind the last of them.
         EXPECT_EQ(rs.position(), 3);
         rs.MoveFirst();
         EXPECT_EQ(ids(rs), "1,2,3");
         rs.MovePrevious();
         EXPECT_EQ(rs.text("nick"), "tre");
       }},
      {"an edit half-way is stored by the next move",
       [&](Db& d, db::Recordset& rs) {
         rs.Open(all, d.cn);
         rs.MoveNext();
         rs("nick") = "DUE";
         rs.MoveNext();
         EXPECT_EQ(rs.text("ID"), "3");
         EXPECT_EQ(d.at("SELECT nick FROM t WHERE ID = 2"), "DUE");
         rs.Delete();
         EXPECT_TRUE(rs.isEOF());
         EXPECT_EQ(d.at("SELECT group_concat(ID) FROM t"), "1,2");
       }},
      {"a write on the connection does not change what the walk reads",
       [&](Db& d, db::Recordset& rs) {
         rs.Open(all, d.cn);
         rs.MoveNext();
         // The walk has shown only two rows when the table is emptied. It still gives 2 and 3, the
         // rows as they were at its opening, and the new row 9 does not turn up in it, while a
         // query run now sees 9 alone.
         d.cn.Execute("DELETE FROM t");
         d.cn.Execute("INSERT INTO t (ID, nick) VALUES (9, 'nove')");
         EXPECT_EQ(rs.text("nick"), "due");
         EXPECT_EQ(ids(rs), "2,3");
         EXPECT_EQ(rs.RecordCount(), 3);
         EXPECT_EQ(d.at("SELECT group_concat(ID) FROM t"), "9");
       }},
      {"a write after the end keeps the rows for moving back",
       [&](Db& d, db::Recordset& rs) {
         rs.Open(all, d.cn);
         EXPECT_EQ(ids(rs), "1,2,3");
         // The rows are already read to the end. Going back must show them as they were read and
         // not run the query again, which would give x.
         d.cn.Execute("UPDATE t SET nick = 'x'");
         rs.MoveFirst();
         EXPECT_EQ(rs.text("nick"), "uno");
         EXPECT_EQ(rs.RecordCount(), 3);
       }},
      {"a write on another connection to the file does not wait for the walk",
       [&](Db& d, db::Recordset& rs) {
         db::Connection other;
         other.Open(d.file);
         rs.Open(all, d.cn);
         // A walk holding the file would keep the write waiting for its
         // busy time, then refused: Execute would throw.
         other.Execute("DELETE FROM t WHERE ID = 1");
         EXPECT_EQ(ids(rs), "1,2,3");
         EXPECT_EQ(other.Scalar("SELECT count(*) FROM t"), "2");
       }},
      {"the connection released half-way: the rows stay readable",
       [&](Db& d, db::Recordset& rs) {
         rs.Open(all, d.cn);
         rs.MoveNext();
         // Rows 2 and 3 have to be readable although the connection closes before the walk reaches
         // the last of them.
         d.cn.Close();
         EXPECT_EQ(ids(rs), "2,3");
         EXPECT_EQ(rs.RecordCount(), 3);
         rs.MoveFirst();
         rs("nick") = "x";
         EXPECT_THROW(rs.Update(), db::Error);
         rs.CancelUpdate();
       }},
      {"the same query walked by two recordsets at once",
       [&](Db& d, db::Recordset& rs) {
         // Both recordsets run the same text on one connection. A prepared statement has a single
         // position, so the two cannot share a walk through the cache: a step in one must leave
         // the other on its own row.
         db::Recordset second;
         rs.Open(all, d.cn);
         second.Open(all, d.cn);
         rs.MoveNext();
         EXPECT_EQ(second.text("ID"), "1");
         EXPECT_EQ(ids(second), "1,2,3");
         EXPECT_EQ(ids(rs), "2,3");
       }},
      {"a new query into the recordset ends the walk",
       [&](Db& d, db::Recordset& rs) {
         rs.Open(all, d.cn);
         rs.Open("SELECT * FROM t WHERE ID = ?", d.cn, {3});
         EXPECT_EQ(ids(rs), "3");
         // The recordset now has only the row of the second query. It is kept by the recordset
         // itself, so it can be read again after the table has been emptied.
         d.cn.Execute("DELETE FROM t");
         rs.MoveFirst();
         EXPECT_EQ(rs.text("nick"), "tre");
       }},
  });
}

// ---- the transaction helper ----

// The name lookups open a query of their own for each row of a walk, each
// with its values written in: more distinct texts than the statement cache
// keeps. The statement of the walk stays in use through all of them.
TEST(DatabaseWalk, MoreDistinctQueriesThanTheCacheHoldsDuringAWalk) {
  Db d;
  {
    // One transaction for the 297 inserts, which with the three starting rows make 300. Without it
    // each insert would be committed to the disk by itself.
    db::Transaction t(d.cn);
    for (int i = 4; i <= 300; ++i)
      fixtures::insertRow(d.cn, "t", {{"ID", QString::number(i)}, {"nick", "n" + QString::number(i)}});
    t.commit();
  }
  db::Recordset walk;
  walk.Open("SELECT * FROM t ORDER BY ID", d.cn);
  int rows = 0;
  int64_t sum = 0;
  for (; !walk.isEOF(); walk.MoveNext()) {
    ++rows;
    sum += walk.text("ID").toLongLong();
    // A plain query and a recordset, each a text never seen before.
    const QString id = walk.text("ID");
    // Writing the ID into the text makes two new texts for each row, 600 in all, far more than the
    // 128 statements the cache test allows for. Older statements must be dropped on the way, but
    // not the one the walk is using.
    EXPECT_EQ(d.at("SELECT ID FROM t WHERE ID = " + id), id);
    db::Recordset lookup;
    lookup.Open("SELECT nick FROM t WHERE ID = " + id + " AND " + id + " = " + id, d.cn);
    EXPECT_FALSE(lookup.isEOF()) << id.toStdString();
  }
  EXPECT_EQ(rows, 300);
  // The number of rows alone would not show one row read twice and another left out. The sum of 1
  // to 300, 45150, does.
  EXPECT_EQ(sum, 300 * 301 / 2);
}

TEST(DatabaseTransaction, AnErrorUndoesTheWholeScopeAndReachesTheCaller) {
  Db d;
  // The second statement throws, so commit is not reached. The transaction object is destroyed as
  // the error leaves the function, and the deletion is undone before the caller's handler runs.
  auto failing = [&] {
    db::Transaction t(d.cn);
    d.cn.Execute("DELETE FROM t WHERE ID = 1");
    d.cn.Execute("INSERT INTO t (nick) VALUES ('senza ID')");  // ID is NOT NULL
    t.commit();
  };
  try {
    failing();
    FAIL() << "no error";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.message().contains("NOT NULL")) << e.message().toStdString();
  }
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "3");
  EXPECT_FALSE(d.cn.inTransaction());

  // Inside a caller's transaction it is a savepoint: the caller may go on
  // and keep its own work.
  {
    db::Transaction outer(d.cn);
    d.cn.Execute("DELETE FROM t WHERE ID = 3");
    // Here the same function runs inside the outer transaction. Its deletion of row 1 is undone,
    // the outer deletion of row 3 stays and is committed, which leaves 1,2.
    EXPECT_THROW(failing(), db::Error);
    EXPECT_TRUE(d.cn.inTransaction());
    outer.commit();
  }
  EXPECT_EQ(d.at("SELECT group_concat(ID) FROM t"), "1,2");
}

TEST(DatabaseTransaction, UndoingDropsTheUnstoredEditsBegunInside) {
  Db d;
  db::Recordset before;
  before.Open("SELECT * FROM t WHERE ID = 1", d.cn);
  // Still pending when the transaction below begins. Undoing that transaction must leave this edit
  // alone, as it is no part of the work done inside.
  before("nick") = "prima";  // begun outside the scope
  db::Recordset rs;
  {
    db::Transaction t(d.cn);
    rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
    rs.AddNew();
    rs("nick") = "senza ID";
    // The failed store leaves the new row pending. Kept past the end of the scope, it would be
    // tried again by the next move or Open of the recordset, outside the transaction it belonged
    // to.
    EXPECT_THROW(rs.Update(), db::Error);
    EXPECT_TRUE(rs.editing());
  }
  EXPECT_FALSE(rs.editing());
  // The added row is taken out of the recordset too, which is back to the three rows it read.
  EXPECT_EQ(rs.RecordCount(), 3);
  rs.Close();  // nothing is left to store
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "3");
  // The edit begun outside is still there and can be stored now, after the transaction has been
  // undone.
  ASSERT_TRUE(before.editing());
  before.Update();
  EXPECT_EQ(d.at("SELECT nick FROM t WHERE ID = 1"), "prima");

  // A savepoint undone drops only what began inside it.
  db::Recordset outerEdit, innerEdit;
  {
    db::Transaction outer(d.cn);
    outerEdit.Open("SELECT * FROM t WHERE ID = 2", d.cn);
    outerEdit("nick") = "DUE";
    {
      db::Transaction inner(d.cn);
      innerEdit.Open("SELECT * FROM t WHERE ID = 3", d.cn);
      // Begun after the savepoint, so it goes when the savepoint is undone, while the edit on row
      // 2 was begun before it and stays. Stored and committed by the outer scope, that one gives
      // DUE, and row 3 keeps tre.
      innerEdit("nick") = "TRE";
    }
    EXPECT_TRUE(outerEdit.editing());
    EXPECT_FALSE(innerEdit.editing());
    outerEdit.Update();
    outer.commit();
  }
  EXPECT_EQ(d.at("SELECT group_concat(nick) FROM t"), "prima,DUE,tre");
}
