// A connection whose file could not take a write when it was opened, or
// whose file was removed and copied back since: every way of writing works
// again once the cause has gone, lands in the file at the connection's
// name, and a walk under way keeps its rows.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "fixtures/file_faults.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "projectdb/database.h"

namespace {

// A database file with table t and rows 1 to 3.
QString makeFile(const QTemporaryDir& dir) {
  const QString file = dir.filePath("t.db");
  db::Connection cn;
  cn.Create(file);
  cn.Execute("CREATE TABLE t(ID INTEGER NOT NULL, nick TEXT(50))");
  for (int id = 1; id <= 3; ++id) fixtures::insertRow(cn, "t", {{"ID", QString::number(id)}, {"nick", "riga"}});
  return file;
}

// What the file at `file`'s name holds, read on a connection of its own.
QString onDisk(const QString& file, const QString& sql) {
  db::Connection cn;
  cn.Open(file, db::Connection::Access::ReadOnly);
  return cn.Scalar(sql);
}

// Each way a connection writes: row 2 named "scritta".
struct Write {
  const char* how;
  std::function<void(db::Connection&)> run;
  bool throws = true;  // a failure is an error (not only a list of them)
};
const Write kWrites[] = {
    {"Execute", [](db::Connection& cn) { cn.Execute("UPDATE t SET nick = 'scritta' WHERE ID = 2"); }},
    {"a recordset's edit",
     [](db::Connection& cn) {
       db::Recordset rs;
       rs.Open("SELECT * FROM t WHERE ID = 2", cn);
       rs("nick") = "scritta";
       rs.Update();
     }},
    {"a transaction",
     [](db::Connection& cn) {
       db::Transaction t(cn);
       cn.Execute("UPDATE t SET nick = 'scritta' WHERE ID = 2");
       t.commit();
     }},
    {"statements each on its own",
     [](db::Connection& cn) { cn.ExecuteEach({"UPDATE t SET nick = 'scritta' WHERE ID = 2"}); }, false},
};

// A walk over the three rows, on its first row.
void startWalk(db::Recordset& rs, db::Connection& cn) {
  rs.Open("SELECT * FROM t ORDER BY ID", cn);
  ASSERT_EQ(rs.text("ID"), "1");
}

void expectWalkGoesOn(db::Recordset& rs) {
  QStringList ids;
  for (rs.MoveNext(); !rs.isEOF(); rs.MoveNext()) ids << rs.text("ID");
  EXPECT_EQ(ids, (QStringList{"2", "3"}));
}

// A key pressed: a new action of the user.
void nextAction() {
  QObject target;
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &key);
}

}  // namespace

// Yesterday's copy written over the file by another program (into the same
// file): at the next action each connection reads the file as it is now and
// the user is told once; the program's own writes, on any of its
// connections, are never told.
TEST(DatabaseReopen, AFileRewrittenByAnotherProgramIsToldOnceAndTheProgramsOwnWritesNever) {
  QTemporaryDir dir;
  const QString file = makeFile(dir);
  const QString yesterday = dir.filePath("ieri.db");
  ASSERT_TRUE(QFile::copy(file, yesterday));
  db::Connection first, second;
  first.Open(file);
  second.Open(file);
  dialogs::clearShown();
  for (int i = 0; i < 3; ++i) {
    nextAction();
    first.Execute("UPDATE t SET nick = ? WHERE ID = 1", {"oggi " + QString::number(i)});
    nextAction();
    EXPECT_EQ(second.Scalar("SELECT nick FROM t WHERE ID = 1"), "oggi " + QString::number(i));
    db::Transaction t(second);
    fixtures::insertRow(second, "t", {{"ID", QString::number(10 + i)}, {"nick", "nuova"}});
    t.commit();
  }
  EXPECT_EQ(fixtures::prompts(), QStringList{});

  ASSERT_EQ(QProcess::execute("cp", {yesterday, file}), 0);
  nextAction();
  EXPECT_EQ(first.Scalar("SELECT count(*) FROM t"), "3");
  EXPECT_EQ(second.Scalar("SELECT nick FROM t WHERE ID = 1"), "riga");
  EXPECT_EQ(fixtures::prompts(),
            QStringList{fixtures::replacedNotice(file)});

  // Writing on: the file on the disk takes it, nothing more is told.
  dialogs::clearShown();
  nextAction();
  second.Execute("UPDATE t SET nick = 'dopo' WHERE ID = 2");
  nextAction();
  EXPECT_EQ(first.Scalar("SELECT nick FROM t WHERE ID = 2"), "dopo");
  EXPECT_EQ(onDisk(file, "SELECT count(*) FROM t"), "3");
  EXPECT_EQ(fixtures::prompts(), QStringList{});
}

// Another project's file written over the open one whose header's change
// counter is the same as the open file's (two files of one history share it
// easily), with the same size too, and with the modification time the copy
// had: SQLite alone would go on with what it read of the old file, pages of
// the two mixed. At the next action every connection reads the new file
// only, the user is told once, and a write lands whole in the new file.
TEST(DatabaseReopen, AFileRewrittenWithTheSameChangeCounterIsTakenForAnotherProgramsWrite) {
  for (const char* how : {"cp", "cp -p"}) {
    SCOPED_TRACE(how);
    QTemporaryDir dir, otherDir;
    const QString file = makeFile(dir);
    // Another project made the same way: the same counter, the same size.
    const QString other = makeFile(otherDir);
    {
      db::Connection cn;
      cn.Open(other);
      cn.Execute("UPDATE t SET nick = 'altro progetto'");
    }
    db::Connection first, second;
    first.Open(file);
    second.Open(file);
    db::Connection mine;
    mine.Open(file);
    mine.Execute("UPDATE t SET nick = 'aperto'");
    nextAction();
    ASSERT_EQ(first.Scalar("SELECT group_concat(nick) FROM t"), "aperto,aperto,aperto");
    ASSERT_EQ(second.Scalar("SELECT count(*) FROM t"), "3");
    auto header = [](const QString& f) { return fixtures::fileBytes(f).mid(24, 4).toHex(); };
    ASSERT_EQ(header(other), header(file));
    ASSERT_EQ(QFile(other).size(), QFile(file).size());
    dialogs::clearShown();

    QStringList args = QString(how).split(' ').mid(1);
    ASSERT_EQ(QProcess::execute("cp", args << other << file), 0);
    nextAction();

    EXPECT_EQ(first.Scalar("SELECT group_concat(nick) FROM t"), "altro progetto,altro progetto,altro progetto");
    EXPECT_EQ(second.Scalar("SELECT group_concat(nick) FROM t"), "altro progetto,altro progetto,altro progetto");
    EXPECT_EQ(fixtures::prompts(),
              QStringList{fixtures::replacedNotice(file)});
    dialogs::clearShown();
    nextAction();
    second.Execute("UPDATE t SET nick = 'dopo' WHERE ID = 2");
    nextAction();
    EXPECT_EQ(first.Scalar("SELECT group_concat(nick) FROM t"), "altro progetto,dopo,altro progetto");
    EXPECT_EQ(onDisk(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(fixtures::prompts(), QStringList{});
  }
}

// Another program writes over the open file something that is no database
// (here the same bytes with the header's first line wiped, the change
// counter left as it was): the program cannot open it, and writes nothing of
// what it read of the old file into it; the write fails and says so.
TEST(DatabaseReopen, AFileRewrittenIntoNoDatabaseIsNotWrittenWithTheOldFilesPages) {
  QTemporaryDir dir;
  const QString file = makeFile(dir);
  db::Connection cn;
  cn.Open(file);
  ASSERT_EQ(cn.Scalar("SELECT count(*) FROM t"), "3");
  QByteArray other = fixtures::fileBytes(file);
  other.replace(0, 16, QByteArray(16, 'x'));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));  // in place, the same file
    ASSERT_EQ(f.write(other.left(16)), 16);
  }
  dialogs::clearShown();
  nextAction();
  EXPECT_THROW(cn.Execute("UPDATE t SET nick = 'scritta' WHERE ID = 2"), db::Error);
  EXPECT_TRUE(fixtures::fileBytes(file) == other) << "the program wrote into the other program's file";
}

// The file write-protected when the connection opened it (SQLite then opens
// it read-only): a write fails while it stays so, and works once it can be
// written.
TEST(DatabaseReopen, AFileThatCouldNotBeWrittenWhenOpenedIsWrittenOnceItCanBe) {
  for (const Write& w : kWrites) {
    SCOPED_TRACE(w.how);
    QTemporaryDir dir;
    const QString file = makeFile(dir);
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner));
    db::Connection cn;
    {
      fixtures::AsOrdinaryUser user;
      cn.Open(file);
      if (w.throws) {
        try {
          w.run(cn);
          ADD_FAILURE() << "written while write-protected";
        } catch (const db::Error& e) {
          EXPECT_EQ(e.code() & 0xFF, SQLITE_READONLY) << e.message().toStdString();
        }
      }
    }
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    db::Recordset walk;
    startWalk(walk, cn);

    w.run(cn);

    EXPECT_EQ(onDisk(file, "SELECT nick FROM t WHERE ID = 2"), "scritta");
    expectWalkGoesOn(walk);
  }
}

// The file removed and the same bytes copied back under two connections:
// each write lands in the file at the name, and the user is told once for
// each file put in the place of another.
TEST(DatabaseReopen, AFileCopiedBackIsWrittenAndToldOncePerCopy) {
  for (const Write& w : kWrites) {
    SCOPED_TRACE(w.how);
    QTemporaryDir dir;
    const QString file = makeFile(dir);
    db::Connection first, second;
    first.Open(file);
    second.Open(file);
    const auto copyBack = [&file] {
      ASSERT_TRUE(QFile::copy(file, file + ".copia"));
      ASSERT_TRUE(QFile::remove(file));
      ASSERT_TRUE(QFile::rename(file + ".copia", file));
    };
    const QString told = fixtures::replacedNotice(file);
    copyBack();
    db::Recordset walk;
    startWalk(walk, first);
    dialogs::clearShown();

    w.run(first);
    EXPECT_EQ(onDisk(file, "SELECT nick FROM t WHERE ID = 2"), "scritta");
    second.Execute("UPDATE t SET nick = 'seconda' WHERE ID = 3");
    EXPECT_EQ(onDisk(file, "SELECT nick FROM t WHERE ID = 3"), "seconda");
    EXPECT_EQ(fixtures::prompts(), QStringList{told});
    expectWalkGoesOn(walk);

    copyBack();
    dialogs::clearShown();
    second.Execute("UPDATE t SET nick = 'terza' WHERE ID = 1");
    EXPECT_EQ(onDisk(file, "SELECT nick FROM t WHERE ID = 1"), "terza");
    EXPECT_EQ(fixtures::prompts(), QStringList{told});
  }
}
