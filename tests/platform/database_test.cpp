// The database layer on its own: quoting, opening files that are not
// databases, statements run one at a time, and the recordset's semantics.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "fixtures/project_fixture.h"
#include "platform/database.h"

using fixtures::fileBytes;
using fixtures::writeFile;

namespace {

// A fresh database file in a folder of its own, with table t: no key, a
// 64-bit ID, text columns; three rows.
struct Db {
  // Members are built in the order written and destroyed in reverse: file needs dir to exist, and
  // cn is gone before dir removes its folder from the disk.
  QTemporaryDir dir;
  QString file = dir.filePath("t.db");
  db::Connection cn;
  Db() {
    cn.Create(file);
    // ID is not a primary key, so it is separate from the rowid and may repeat, but NULL is
    // refused. The tests of failing statements and of rows told apart by rowid depend on both.
    cn.Execute("CREATE TABLE t(ID INTEGER NOT NULL, Codice TEXT(8), nick TEXT(50), S1 TEXT(5))");
    // S1 is left out of these three rows and so stays NULL, which the recordset cases on NULL
    // count on.
    fixtures::insertRow(cn, "t", {{"ID", "1"}, {"Codice", "000A01"}, {"nick", "uno"}});
    fixtures::insertRow(cn, "t", {{"ID", "2"}, {"Codice", "000A02"}, {"nick", "due"}});
    fixtures::insertRow(cn, "t", {{"ID", "3"}, {"Codice", "000A03"}, {"nick", "tre"}});
  }
  // Reads one value, as text, through the connection and not through a recordset: a test can
  // compare what is stored with what a recordset still holds in memory.
  QString at(const QString& sql, const QStringList& values = {}) { return cn.Scalar(sql, values); }
};

}  // namespace

// ---- quoting ----

TEST(DatabaseQuoting, TextLiteralDoublesApostrophes) {
  EXPECT_EQ(db::sqlText("Luce dell'ingresso"), "'Luce dell''ingresso'");
  EXPECT_EQ(db::sqlText(""), "''");
  // Each of the two apostrophes is doubled, which makes four, and the enclosing pair makes six.
  EXPECT_EQ(db::sqlText("''"), "''''''");
  EXPECT_EQ(db::sqlName("a\"b"), "\"a\"\"b\"");
  EXPECT_EQ(db::sqlLike("00%"), "'00%'");
  // The second and third arguments go around the text unescaped, as wildcards. Inside it % and _
  // get a backslash and the apostrophe is doubled, so the SQL reads '%50\%\_x''%' with the
  // backslash declared as the escape character.
  EXPECT_EQ(db::sqlLikeText("50%_x'", "%", "%"), "'%50\\%\\_x''%' ESCAPE '\\'");
}

TEST(DatabaseQuoting, ValuesNeitherBreakNorChangeAStatement) {
  Db d;
  // Unquoted, the second value would end the literal and start a DELETE, and the third would make
  // a condition true for each row. The value with a zero character must come back with its tail,
  // where a C string would stop at "nul".
  const QString values[] = {"Luce dell'ingresso", "x'; DELETE FROM t; --", "a' OR '1'='1",
                            QString("nul") + QChar(0) + "dopo", "àèìòù €", "\"virgolette\""};
  // Starts well above the fixture's IDs 1 to 3, so each lookup by ID finds the row just inserted.
  int64_t id = 100;
  for (const QString& v : values) {
    d.cn.Execute("INSERT INTO t (ID, nick) VALUES (" + QString::number(id) + ", " + db::sqlText(v) + ")");
    EXPECT_EQ(d.at("SELECT nick FROM t WHERE ID = " + QString::number(id)), v);
    EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE nick = " + db::sqlText(v)), "1");
    ++id;
  }
  // Three rows of the fixture and six inserted: the DELETE inside one of the values was stored as
  // text and did not run.
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "9");
}

TEST(DatabaseQuoting, LikeKeepsOrEscapesPatternCharacters) {
  Db d;
  // Both names have two characters between "50" and "luce", so the pattern with two _ finds both,
  // while the escaped text finds just the one that really holds "%_".
  fixtures::insertRow(d.cn, "t", {{"ID", "10"}, {"nick", "50%_luce"}});
  fixtures::insertRow(d.cn, "t", {{"ID", "11"}, {"nick", "50xxluce"}});
  // The program's own pattern: % and _ are wildcards.
  EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE nick LIKE " + db::sqlLike("50__luce")), "2");
  // A literal text: % and _ match only themselves.
  EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE nick LIKE " + db::sqlLikeText("50%_", "", "%")), "1");
  // Just the outer two % act as wildcards here: the pattern is '%\%\_l%', which asks for the three
  // characters "%_l" somewhere in the name.
  EXPECT_EQ(d.at("SELECT ID FROM t WHERE nick LIKE " + db::sqlLikeText("%_l", "%", "%")), "10");
}

TEST(DatabaseSchemaText, TypesTranslatedNamesKept) {
  // Only the type word is translated; what follows it, such as NOT NULL or a length, is carried
  // over.
  EXPECT_EQ(db::sqliteType("long NOT NULL"), "INTEGER NOT NULL");
  EXPECT_EQ(db::sqliteType("integer"), "INTEGER");
  EXPECT_EQ(db::sqliteType("text(50)"), "TEXT(50)");
  EXPECT_EQ(db::sqliteType("char(32)"), "TEXT(32)");
  EXPECT_EQ(db::sqliteType("text"), "TEXT");
  // The rest of the statement comes back exactly as written, double blanks and mixed letter case
  // included.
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
    FAIL() << "no error";
  } catch (const db::Error& e) {
    // The message has to name both the reason and the path, since the caller gets nothing else to
    // tell which file failed.
    EXPECT_TRUE(e.message().contains("does not exist")) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(file));
  }
  EXPECT_FALSE(cn.isOpen());
  // SQLite is able to create a missing file while opening it, so a wrong path could leave a new
  // file behind; Open must not do so.
  EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(DatabaseOpen, FilesThatAreNotDatabasesAreErrorsAndStayUnchanged) {
  QTemporaryDir dir;
  // The field says is a fragment the error message must contain beside the path. Byte strings
  // holding zeros are given an explicit length, because QByteArray would otherwise stop at the
  // first zero: 4 bytes and the 15 letters and blanks of the text make 19.
  struct Case {
    const char* name;
    QByteArray bytes;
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
    // A flag in place of EXPECT_THROW lets the handler look at the message, while the checks on
    // the file below run whether or not Open threw.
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
    // SQLite names its rollback journal after the database with "-journal" added; one left here
    // would mean that a write to the foreign file had been started.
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
  // Closed first, so the bytes read next are the file's settled content and no open handle is the
  // cause of the refusal.
  d.cn.Close();
  const QByteArray before = fileBytes(d.file);
  db::Connection cn;
  // The file is a valid database, and Create still refuses it: making a project must not overwrite
  // or reuse an existing one.
  EXPECT_THROW(cn.Create(d.file), db::Error);
  EXPECT_EQ(fileBytes(d.file), before);
}

TEST(DatabaseOpen, ANewFileIsADatabaseAtOnce) {
  QTemporaryDir dir;
  const QString file = dir.filePath("nuovo.ZTP");
  db::Connection cn;
  cn.Create(file);
  cn.Close();
  // SQLite leaves a new file at zero bytes until something is written to it. Create has to write
  // at once, or a project closed straight away could not be opened again.
  EXPECT_GT(QFileInfo(file).size(), 0);
  db::Connection again;
  again.Open(file);
  EXPECT_TRUE(again.isOpen());
}

// ---- statements ----

TEST(DatabaseExecute, OneStatementPerText) {
  Db d;
  // The text is refused as a whole: the three rows are still there, so the first DELETE has no
  // effect either.
  EXPECT_THROW(d.cn.Execute("DELETE FROM t; DROP TABLE t"), db::Error);
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "3");
  // A closing semicolon, blanks and a comment do not count as a second statement.
  d.cn.Execute("DELETE FROM t WHERE ID = 1;  -- fine\n");
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "2");
  EXPECT_THROW(d.cn.Execute("SELEC nonsense"), db::Error);
  QString err;
  // TryExecute reports the failure through its result and the text in err, where Execute throws.
  EXPECT_FALSE(d.cn.TryExecute("ALTER TABLE nessuna ADD COLUMN x TEXT", &err));
  EXPECT_TRUE(err.contains("nessuna")) << err.toStdString();
}

TEST(DatabaseExecute, EachStatementOnItsOwnWithErrorsIgnored) {
  Db d;
  // The result has one entry for each statement, in the same order, and an empty entry means
  // success. When the fifth runs, the table holds IDs 1, 2, 3 and 9: it makes 11 and 12, then NULL
  // from 3, and the refusal undoes 11 and 12.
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
  // Undoing a failed statement must not leave a transaction open, or later work would hang on a
  // commit that nobody makes.
  EXPECT_FALSE(d.cn.inTransaction());
  // Three rows of the fixture and the one with ID 9; neither the row without an ID nor 11 and 12
  // remain.
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "4");
  EXPECT_EQ(d.at("SELECT nick FROM t WHERE ID = 9"), "nove");
  // The four original columns and a, which was added once although asked for twice.
  EXPECT_EQ(fixtures::tableInfo(d.cn, "t").size(), 5);
  EXPECT_EQ(fixtures::tableInfo(d.cn, "u").size(), 1);
}

TEST(DatabaseExecute, BoundValuesAreText) {
  Db d;
  // An unset QString is bound as empty text, not as NULL. The ID is bound as text too, and the
  // INTEGER column turns it into a number, so the comparisons with 40000 below find it.
  d.cn.Execute("INSERT INTO t (ID, nick, S1) VALUES (?, ?, ?)", {"40000", QString(), "Luce dell'ingresso"});
  EXPECT_EQ(d.at("SELECT nick IS NULL FROM t WHERE ID = 40000"), "0");
  EXPECT_EQ(d.at("SELECT typeof(nick) FROM t WHERE ID = 40000"), "text");
  // A bound value is not part of the SQL text, so its apostrophe needs no doubling.
  EXPECT_EQ(d.at("SELECT ID FROM t WHERE S1 = ?1", {"Luce dell'ingresso"}), "40000");
}

TEST(DatabaseExecute, ReleasingOneHandleReleasesTheConnectionForAll) {
  Db d;
  // Copying a Connection gives a second handle on the same open database, not a second connection,
  // so Close on either one ends both.
  db::Connection copy = d.cn;
  EXPECT_EQ(copy.Scalar("SELECT count(*) FROM t"), "3");
  d.cn.Close();
  EXPECT_FALSE(copy.isOpen());
  EXPECT_THROW(copy.Execute("DELETE FROM t"), db::Error);
}

TEST(DatabaseExecute, TransactionRollsBackUnlessCommitted) {
  Db d;
  {
    // The block sets the transaction's life: its destructor rolls back at the closing brace, and
    // so the count has to be read after it.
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
    // The fixture inserted its rows in order into an empty table, so they have rowids 1, 2 and 3.
    d.cn.Execute("DELETE FROM t WHERE rowid = 1");
    {
      // Left without a commit, the inner transaction gives back just what it deleted. The row
      // removed by the outer one stays removed, hence 2 and not 3.
      db::Transaction inner(d.cn);  // an operation that fails half-way
      d.cn.Execute("DELETE FROM t");
    }
    EXPECT_EQ(d.at("SELECT count(*) FROM t"), "2");
    {
      db::Transaction inner(d.cn);
      d.cn.Execute("DELETE FROM t WHERE rowid = 2");
      // Committing the inner transaction only hands its work to the outer one. When the outer one
      // is dropped, this deletion is undone as well and the count returns to 3.
      inner.commit();
    }
    EXPECT_TRUE(d.cn.inTransaction());  // the outer one decides
  }
  // The outer transaction was not committed: nothing of it stays.
  EXPECT_EQ(d.at("SELECT count(*) FROM t"), "3");
}

// ---- recordset semantics, one case a row ----

TEST(DatabaseRecordset, Semantics) {
  // Each case gets a database and a recordset of its own, so it may close the connection or empty
  // the table without touching the others.
  struct Case {
    const char* name;
    std::function<void(Db&, db::Recordset&)> run;
  };
  const std::vector<Case> cases = {
      {"empty result: BOF and EOF both true",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t WHERE ID > 99", d.cn);
         EXPECT_EQ(rs.RecordCount(), 0);
         EXPECT_TRUE(rs.isBOF());
         EXPECT_TRUE(rs.isEOF());
         // On an empty result the moves to either end do nothing, while a step or the reading of a
         // field is an error.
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
         // One step past the last row is allowed and gives EOF; a second step is an error. The
         // same holds before the first row, and a step back from either end lands on the row next
         // to it.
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
         // Assigning a field changes the recordset's copy of the row. The table keeps "uno" until
         // a move or Update stores the edit.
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
         rs.CancelUpdate();
         EXPECT_EQ(rs.text("S1"), "x");
         // The move would store an edit still pending, so finding "x" afterwards shows that
         // CancelUpdate really dropped "y".
         rs.MoveNext();
         EXPECT_EQ(d.at("SELECT S1 FROM t WHERE ID = 1"), "x");
       }},
      {"AddNew then MoveNext stores the new row",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         rs.AddNew();
         rs("ID") = 4;
         rs("codice") = "000A04";
         // The pending row is counted at once, though the table still has three.
         EXPECT_EQ(rs.RecordCount(), 4);
         EXPECT_EQ(d.at("SELECT count(*) FROM t"), "3");
         // The move first stores the new row and then steps past it; as it is the last row, that
         // gives EOF. Fields never assigned are stored as NULL.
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
         // Starting another row stores the pending one, so a loop of AddNew needs a single Update,
         // after its last row.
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
         EXPECT_THROW(rs.Update(), db::Error);
         // The failed row is kept with its values, so a caller can complete it and try again or
         // give it up. CancelUpdate takes it out, and the count goes from 4 back to 3.
         EXPECT_TRUE(rs.editing());
         rs.CancelUpdate();
         EXPECT_EQ(rs.RecordCount(), 3);
         EXPECT_EQ(d.at("SELECT count(*) FROM t"), "3");
       }},
      {"Delete makes the next row current; deleting the last gives EOF",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         rs.MoveNext();
         // The row leaves the table at once, with no Update. A loop that deletes must not also
         // call MoveNext, or it would skip the row that has just become current.
         rs.Delete();
         EXPECT_EQ(rs.RecordCount(), 2);
         EXPECT_EQ(rs.text("ID"), "3");
         EXPECT_EQ(d.at("SELECT group_concat(ID) FROM t"), "1,3");
         // Row 1 is still there, so this is EOF alone; both ends are true together only when no
         // row is left.
         rs.Delete();
         EXPECT_TRUE(rs.isEOF());
         EXPECT_FALSE(rs.isBOF());
         rs.MoveFirst();
         EXPECT_EQ(rs.text("ID"), "1");
       }},
      {"deleting every row from the first, as many times as the count",
       [](Db& d, db::Recordset& rs) {
         rs.Open("Select * From t", d.cn);
         // The count is taken before the loop because each Delete lowers it: compared with the
         // live count, a loop over three rows would stop after two.
         const int64_t n = rs.RecordCount();
         rs.MoveFirst();
         for (int64_t i = 0; i < n; ++i) rs.Delete();
         // Update with no edit pending is accepted and does nothing.
         rs.Update();
         EXPECT_TRUE(rs.isBOF() && rs.isEOF());
         EXPECT_EQ(d.at("SELECT count(*) FROM t"), "0");
       }},
      {"field names in any letter case are one field",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         EXPECT_EQ(rs.text("Codice"), "000A01");
         EXPECT_EQ(rs.text("codice"), "000A01");
         // The name may be a plain literal, a QString or a QLatin1String, and letter case must be
         // ignored in each form.
         EXPECT_EQ(rs.text(QStringLiteral("CODICE")), "000A01");
         EXPECT_EQ(rs.text(QLatin1String("cOdIcE")), "000A01");
         rs("CODICE") = "000B01";
         EXPECT_EQ(rs.text("codice"), "000B01");
         rs.Update();
         EXPECT_EQ(d.at("SELECT Codice FROM t WHERE ID = 1"), "000B01");
         // Ignoring case does not loosen the match otherwise: the beginning of a name is not the
         // field.
         EXPECT_FALSE(rs.hasField("codic"));
         EXPECT_THROW(rs.text("nessuno"), db::Error);
       }},
      {"a NULL column reads as \"\" and as 0",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         // The text and number readers give "" and 0 for NULL, so isNull is what tells it from an
         // empty text or a real zero.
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
         // The two look alike when read back, but not to SQL: IS NULL finds just the field set
         // with setNull.
         rs("S1") = QString();
         rs.setNull("nick");
         rs.Update();
         EXPECT_EQ(d.at("SELECT S1 IS NULL FROM t WHERE ID = 1"), "0");
         EXPECT_EQ(d.at("SELECT nick IS NULL FROM t WHERE ID = 1"), "1");
       }},
      {"numbers: text and numeric accessors",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         // The number is read from the start of the text: leading blanks are skipped, reading
         // stops at the x, and integer() then drops the fraction, so 12.5 gives 12.
         rs("S1") = "  12.5x";
         EXPECT_EQ(rs.num("S1"), 12.5);
         EXPECT_EQ(rs("S1").integer(), 12);
         rs("ID") = "007";  // an INTEGER column keeps the number
         // After storing, the recordset shows what the column kept and not what was assigned:
         // "007" has become 7.
         rs.Update();
         EXPECT_EQ(rs.text("ID"), "7");
         EXPECT_EQ(rs.text("S1"), "  12.5x");  // a text column keeps the text
       }},
      {"IDs above 32767 and beyond 32 bits",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t", d.cn);
         rs.AddNew();
         rs("ID") = int64_t{40000};
         // This also stores the row with ID 40000; the Update below stores the second.
         rs.AddNew();
         rs("ID") = int64_t{5000000000};
         rs.Update();
         rs.Open("SELECT * FROM t WHERE ID > 32767 ORDER BY ID", d.cn);
         ASSERT_EQ(rs.RecordCount(), 2);
         EXPECT_EQ(rs.integer("ID"), 40000);
         rs.MoveNext();
         EXPECT_EQ(rs.integer("ID"), int64_t{5000000000});
         // The sum is done by SQLite, which shows that the large ID was stored as a full 64-bit
         // number.
         EXPECT_EQ(d.at("SELECT max(ID) + 1 FROM t"), "5000000001");
       }},
      {"rows of a table without a key are edited one by one (by rowid)",
       [](Db& d, db::Recordset& rs) {
         // All three rows become identical, so an UPDATE or DELETE that looked for its row by
         // field values would hit all of them.
         d.cn.Execute("UPDATE t SET ID = 1, Codice = 'X', nick = 'uguale'");
         rs.Open("SELECT * FROM t", d.cn);
         rs.MoveNext();
         rs("nick") = "diverso";
         // Moving back stores the edit too. Two rows still read "uguale", so exactly one was
         // changed.
         rs.MoveFirst();
         EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE nick = 'uguale'"), "2");
         rs.MoveNext();
         rs.Delete();
         EXPECT_EQ(d.at("SELECT count(*) FROM t"), "2");
         EXPECT_EQ(d.at("SELECT count(*) FROM t WHERE nick = 'diverso'"), "0");
       }},
      {"a field written by its alias goes to its column",
       [](Db& d, db::Recordset& rs) {
         // The edit has to be traced from the alias to the real column, as the table has no column
         // called nome.
         rs.Open("SELECT nick AS nome, ID FROM t WHERE ID = 2", d.cn);
         rs("NOME") = "DUE";
         rs.Update();
         EXPECT_EQ(d.at("SELECT nick FROM t WHERE ID = 2"), "DUE");
       }},
      {"queries over several tables or with aggregates are read-only",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT count(*) AS n, max(ID) FROM t", d.cn);
         EXPECT_EQ(rs.text("n"), "3");
         EXPECT_EQ(rs.text("max(ID)"), "3");
         EXPECT_FALSE(rs.updatable());
         // The refusal comes at the assignment, not later at Update, so no edit is left pending.
         EXPECT_THROW(rs("n") = "4", db::Error);
         // An aggregate gives one row even when nothing matches, so the count is 1 and EOF cannot
         // serve as a test for "none found"; its NULL reads as 0.
         rs.Open("SELECT max(ID) FROM t WHERE ID > 99", d.cn);  // one row, NULL
         EXPECT_EQ(rs.RecordCount(), 1);
         EXPECT_EQ(rs.integer("max(ID)"), 0);
         rs.Open("SELECT a.ID FROM t a, t b WHERE a.ID = b.ID", d.cn);
         EXPECT_EQ(rs.RecordCount(), 3);
         EXPECT_THROW(rs.Delete(), db::Error);
         rs.Open("SELECT DISTINCT Codice FROM t", d.cn);
         EXPECT_FALSE(rs.updatable());
         // The aggregate is inside the subquery. Each row of the result is still one row of t, so
         // it can be edited.
         rs.Open("SELECT * FROM t WHERE ID IN (SELECT max(ID) FROM t)", d.cn);
         EXPECT_TRUE(rs.updatable());
       }},
      {"a new query replaces what the recordset held and stores its edit",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         rs("nick") = "prima";
         // Open stores the pending edit of the old row before it loads the new rows, so a caller
         // who does not want it must call CancelUpdate first.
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
         // The assignment touches just the copy in memory and succeeds; the closed connection is
         // noticed when the row is to be stored.
         rs("nick") = "x";
         EXPECT_THROW(rs.Update(), db::Error);
         // Open would try to store a pending edit first. Dropping it here makes the error below
         // come from opening on a closed connection.
         rs.CancelUpdate();
         EXPECT_THROW(rs.Open("SELECT * FROM t", d.cn), db::Error);
       }},
      {"a statement that gives no rows runs and gives an empty result",
       [](Db& d, db::Recordset& rs) {
         rs.Open("DELETE FROM t WHERE ID = 1", d.cn);
         EXPECT_TRUE(rs.isBOF() && rs.isEOF());
         EXPECT_EQ(d.at("SELECT count(*) FROM t"), "2");
       }},
      {"names beyond ASCII are matched without regard to case too",
       [](Db& d, db::Recordset& rs) {
         // SQLite folds letter case for ASCII only, so matching "CITTÀ" with "Città" has to be
         // done by the recordset itself.
         d.cn.Execute("CREATE TABLE luoghi(\"Città\" TEXT)");
         fixtures::insertRow(d.cn, "luoghi", {{"Città", "Verona"}});
         rs.Open("SELECT * FROM luoghi", d.cn);
         EXPECT_EQ(rs.text(QStringLiteral("CITTÀ")), "Verona");
         EXPECT_EQ(rs.text("città"), "Verona");
       }},
      {"an apostrophe in a value is stored and found again",
       [](Db& d, db::Recordset& rs) {
         rs.Open("SELECT * FROM t ORDER BY ID", d.cn);
         // A value assigned to a field is given as it is; doubling apostrophes with sqlText is for
         // values written into the SQL text, as in the query below.
         rs("nick") = "Luce dell'ingresso";
         rs.Update();
         rs.Open("SELECT * FROM t WHERE nick = " + db::sqlText("Luce dell'ingresso"), d.cn);
         ASSERT_EQ(rs.RecordCount(), 1);
         EXPECT_EQ(rs.text("ID"), "1");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the recordset, so the recordset is destroyed first, while its connection and
    // file still exist.
    Db d;
    db::Recordset rs;
    c.run(d, rs);
  }
}
