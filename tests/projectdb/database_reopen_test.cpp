// A connection whose file could not take a write when it was opened, or
// whose file was removed and copied back since: every way of writing works
// again once the cause has gone, lands in the file at the connection's
// name, and a walk under way keeps its rows.
#include <gmock/gmock.h>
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

// Another program puts a file in the place of the open one under two
// connections, by the file's name (removed, then a copy moved to its name):
// the copy of the same bytes is the project, the user is told nothing; a
// copy with a row changed is told, once for each such copy. Every write
// lands in the file at the name, and a walk under way keeps its rows.
TEST(DatabaseReopen, AFileCopiedBackIsWrittenAndToldOncePerCopyOfOtherContent) {
  for (const Write& w : kWrites) {
    SCOPED_TRACE(w.how);
    QTemporaryDir dir;
    const QString file = makeFile(dir);
    db::Connection first, second;
    first.Open(file);
    second.Open(file);
    // A copy of the file with `sql` run in it, put in its place.
    const auto copyBack = [&file](const QString& sql) {
      ASSERT_EQ(QProcess::execute("cp", {file, file + ".copia"}), 0);
      if (!sql.isEmpty()) ASSERT_EQ(QProcess::execute("sqlite3", {file + ".copia", sql}), 0);
      ASSERT_EQ(QProcess::execute("rm", {file}), 0);
      ASSERT_EQ(QProcess::execute("mv", {file + ".copia", file}), 0);
    };
    const QString told = fixtures::replacedNotice(file);
    copyBack(QString());
    db::Recordset walk;
    startWalk(walk, first);
    dialogs::clearShown();

    w.run(first);
    EXPECT_EQ(onDisk(file, "SELECT nick FROM t WHERE ID = 2"), "scritta");
    second.Execute("UPDATE t SET nick = 'seconda' WHERE ID = 3");
    EXPECT_EQ(onDisk(file, "SELECT nick FROM t WHERE ID = 3"), "seconda");
    EXPECT_EQ(fixtures::prompts(), QStringList{});
    expectWalkGoesOn(walk);

    for (const char* nick : {"altra", "ancora"}) {
      copyBack(QString("UPDATE t SET nick = '%1' WHERE ID = 1").arg(nick));
      dialogs::clearShown();
      nextAction();
      EXPECT_EQ(first.Scalar("SELECT nick FROM t WHERE ID = 1"), nick);
      second.Execute("UPDATE t SET nick = 'terza' WHERE ID = 2");
      EXPECT_EQ(onDisk(file, "SELECT group_concat(nick) FROM t"), QString(nick) + ",terza,seconda");
      EXPECT_EQ(fixtures::prompts(), QStringList{told});
    }
  }
}

namespace {

// Set in the process started as another copy of the program: the file it
// tries to open for writing.
constexpr char kOtherCopyVariable[] = "KORVO_TEST_OTHER_COPY_OPENS";

// Whether another copy of the program (this test in another process) can
// open `file` for writing: "aperto", or why not.
QString openedByAnotherCopy(const QString& file) {
  QProcess copy;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kOtherCopyVariable, file);
  copy.setProcessEnvironment(env);
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  copy.start(QCoreApplication::applicationFilePath(),
             {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
  if (!copy.waitForFinished(60000)) copy.kill();
  const QString out = QString::fromUtf8(copy.readAllStandardOutput());
  const qsizetype at = out.indexOf("copia: ");
  return at < 0 ? "no answer: " + out : out.mid(at + 7).section('\n', 0, 0);
}

// In the process started as another copy: opens the file and says what
// came of it.
bool ranAsAnotherCopy() {
  if (!qEnvironmentVariableIsSet(kOtherCopyVariable)) return false;
  db::Connection cn;
  try {
    cn.Open(qEnvironmentVariable(kOtherCopyVariable));
    std::printf("copia: aperto\n");
  } catch (const db::Error& e) {
    std::printf("copia: %s\n", qPrintable(e.message()));
  }
  std::fflush(stdout);
  return true;
}

}  // namespace

// A backup or synchronising program puts a copy of the same bytes in the
// place of the open file (copied beside it, then renamed over it), or the
// file is removed and put back a while later; before any save and right
// after one, on two connections. The copy is the project: nothing is told,
// no change is counted, what was read goes on, every write lands in the
// file at the name, and that file is held against another copy of the
// program (the old file, no longer at the name, protects nothing).
TEST(DatabaseReopen, ACopyOfTheSameBytesPutInItsPlaceIsTheProjectAndHeld) {
  if (ranAsAnotherCopy()) return;
  struct Case {
    const char* what;
    const char* script;  // run by the shell with F the file
  };
  const Case cases[] = {
      {"copied beside it and renamed over it", "cp -p \"$F\" \"$F.tmp\" && mv \"$F.tmp\" \"$F\""},
      {"removed and put back", "cp -p \"$F\" \"$F.bak\" && rm \"$F\" && sleep 0.2 && mv \"$F.bak\" \"$F\""},
  };
  for (const Case& c : cases) {
    for (const bool savedFirst : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (savedFirst ? ", right after a save" : ", before any save"));
      QTemporaryDir dir;
      const QString file = makeFile(dir);
      db::Connection first, second;
      first.Open(file);
      second.Open(file);
      nextAction();
      ASSERT_EQ(second.Scalar("SELECT count(*) FROM t"), "3");
      if (savedFirst) first.Execute("UPDATE t SET nick = 'salvata' WHERE ID = 1");
      db::Recordset walk;
      startWalk(walk, second);
      ASSERT_NE(openedByAnotherCopy(file), "aperto");
      const QByteArray before = fixtures::fileBytes(file);
      dialogs::clearShown();

      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("F", file);
      QProcess shell;
      shell.setProcessEnvironment(env);
      shell.start("sh", {"-c", c.script});
      ASSERT_TRUE(shell.waitForFinished(30000));
      ASSERT_EQ(shell.exitCode(), 0);
      ASSERT_TRUE(fixtures::fileBytes(file) == before);
      nextAction();

      EXPECT_EQ(first.Scalar("SELECT nick FROM t WHERE ID = 1"), savedFirst ? "salvata" : "riga");
      first.Execute("UPDATE t SET nick = 'scritta' WHERE ID = 2");
      nextAction();
      db::Transaction t(second);
      second.Execute("UPDATE t SET nick = 'seconda' WHERE ID = 3");
      t.commit();
      EXPECT_EQ(onDisk(file, "SELECT group_concat(nick) FROM t"),
                savedFirst ? "salvata,scritta,seconda" : "riga,scritta,seconda");
      EXPECT_EQ(fixtures::prompts(), QStringList{});
      EXPECT_EQ(first.fileChanges() + second.fileChanges(), 0u);
      expectWalkGoesOn(walk);
      EXPECT_THAT(openedByAnotherCopy(file).toStdString(), ::testing::HasSubstr("open in another program"));
    }
  }
}

// The file emptied by another program under two connections, then another
// project written into it: the first look tells that the file can no
// longer be read and closes the connections; no later look opens what is
// put at the name, nor tells it as a file opened anew: the connections stay
// closed and the other project's file stays as it was written. The user's
// opening of the file opens it.
TEST(DatabaseReopen, AFileFoundUnreadableIsNotOpenedAgainUntilTheUserOpensIt) {
  QTemporaryDir dir, otherDir;
  const QString file = makeFile(dir);
  const QString other = makeFile(otherDir);
  {
    db::Connection cn;
    cn.Open(other);
    cn.Execute("UPDATE t SET nick = 'altro progetto'");
  }
  db::Connection first, second;
  first.Open(file);
  second.Open(file);
  nextAction();
  ASSERT_EQ(second.Scalar("SELECT count(*) FROM t"), "3");
  dialogs::clearShown();

  ASSERT_EQ(QProcess::execute("sh", {"-c", ": > \"$0\"", file}), 0);
  nextAction();
  EXPECT_THROW(first.Scalar("SELECT count(*) FROM t"), db::Error);
  const QStringList told = fixtures::prompts();
  ASSERT_EQ(told.size(), 1);
  EXPECT_NE(told[0], fixtures::replacedNotice(file));

  ASSERT_EQ(QProcess::execute("sh", {"-c", "cat \"$1\" > \"$0\"", file, other}), 0);
  const QByteArray written = fixtures::fileBytes(file);
  dialogs::clearShown();
  for (db::Connection* cn : {&first, &second}) {
    nextAction();
    EXPECT_THROW(cn->Scalar("SELECT count(*) FROM t"), db::Error);
    EXPECT_THROW(cn->Execute("UPDATE t SET nick = 'scritta'"), db::Error);
    EXPECT_FALSE(cn->lookAtFile());
    EXPECT_EQ(cn->ExecuteEach({"UPDATE t SET nick = 'scritta'"}), QStringList{"the database connection is not open"});
    EXPECT_FALSE(cn->isOpen());
  }
  EXPECT_EQ(fixtures::prompts(), QStringList{});
  EXPECT_EQ(first.fileChanges() + second.fileChanges(), 0u);
  EXPECT_TRUE(fixtures::fileBytes(file) == written) << "written into the other project's file";

  first.Open(file);
  nextAction();
  EXPECT_EQ(first.Scalar("SELECT group_concat(nick) FROM t"), "altro progetto,altro progetto,altro progetto");
  EXPECT_EQ(fixtures::prompts(), QStringList{});
}
