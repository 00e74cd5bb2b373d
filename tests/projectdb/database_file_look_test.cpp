// What a connection takes for another program's change of its open file,
// and what it does not: a file only touched, or written over with its own
// bytes, is the file the program left; a rewrite that leaves the file's
// size, header counter and time as they were is another program's all the
// same; another program waits for a read of the program; and a commit that
// wrote nothing does not make another program's write the program's own.
// Every change of the file is made by another process.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "projectdb/database.h"
#include "projectdb/file_watch.h"

using fixtures::fileBytes;
using fixtures::prompts;
using fixtures::replacedNotice;

namespace {

// A database file with table t and rows 1 to `rows`, named "riga".
QString makeFile(const QString& file, int rows = 3) {
  db::Connection cn;
  cn.Create(file);
  cn.Execute("CREATE TABLE t(ID INTEGER NOT NULL, nick TEXT(50))");
  db::Transaction t(cn);
  for (int id = 1; id <= rows; ++id) fixtures::insertRow(cn, "t", {{"ID", QString::number(id)}, {"nick", "riga"}});
  t.commit();
  return file;
}

// Runs another program; its exit code.
int run(const QString& program, const QStringList& args) { return QProcess::execute(program, args); }

// The file's modification time, as "@seconds.nanoseconds" (what touch -d
// takes).
QString timeOf(const QString& file) {
  struct stat info {};
  if (::stat(QFile::encodeName(file).constData(), &info) != 0) return QString();
  return QString("@%1.%2").arg(info.st_mtim.tv_sec).arg(info.st_mtim.tv_nsec, 9, 10, QChar('0'));
}

// `bytes` written over `file` by another program (cp into the same file),
// its time then set to `time` when one is given.
void writeOver(const QString& file, const QByteArray& bytes, const QString& time = QString()) {
  const QString other = file + ".altro";
  QFile f(other);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
  f.close();
  ASSERT_EQ(run("cp", {other, file}), 0);
  if (!time.isEmpty()) ASSERT_EQ(run("touch", {"-d", time, file}), 0);
  QFile::remove(other);
}

// The file's bytes with one text of a row changed into another of the same
// length: the same size, the same header counter.
QByteArray withTextChanged(const QString& file, const QByteArray& from, const QByteArray& to) {
  QByteArray bytes = fileBytes(file);
  EXPECT_EQ(from.size(), to.size());
  EXPECT_EQ(bytes.count(from), 1) << from.toStdString();
  bytes.replace(from, to);
  return bytes;
}

QString onDisk(const QString& file, const QString& sql) {
  db::Connection cn;
  cn.Open(file, db::Connection::Access::ReadOnly);
  return cn.Scalar(sql);
}

}  // namespace

// Another program touches the open file (a backup or sync program does), or
// copies the file's own bytes over it: at the next action nothing is told,
// and the program's write lands in the file. So before the program's first
// save and right after one. A rewrite with other bytes after the touch,
// its size, counter and time left as the touch left them, is still told.
TEST(DatabaseFileLook, AFileOnlyTouchedIsTheProgramsOwnAndALaterRewriteIsStillTold) {
  struct Case {
    const char* what;
    std::function<void(const QString&)> act;
  };
  const Case cases[] = {
      {"touch", [](const QString& f) { ASSERT_EQ(run("touch", {f}), 0); }},
      {"touch to an hour ago", [](const QString& f) { ASSERT_EQ(run("touch", {"-d", "1 hour ago", f}), 0); }},
      {"its own bytes copied over it", [](const QString& f) { writeOver(f, fileBytes(f)); }},
  };
  for (const Case& c : cases) {
    for (const bool savedFirst : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (savedFirst ? ", right after a save" : ", before any save"));
      QTemporaryDir dir;
      const QString file = makeFile(dir.filePath("t.db"));
      db::Connection cn;
      cn.Open(file);
      db::actionStarts();
      ASSERT_EQ(cn.Scalar("SELECT count(*) FROM t"), "3");
      if (savedFirst) cn.Execute("UPDATE t SET nick = 'salvata' WHERE ID = 1");
      dialogs::clearShown();

      c.act(file);
      db::actionStarts();
      cn.Execute("UPDATE t SET nick = 'scritta' WHERE ID = 2");

      EXPECT_EQ(prompts(), QStringList{});
      EXPECT_EQ(cn.fileChanges(), 0u);
      EXPECT_EQ(onDisk(file, "SELECT group_concat(nick) FROM t"),
                savedFirst ? "salvata,scritta,riga" : "riga,scritta,riga");

      writeOver(file, withTextChanged(file, "scritta", "altrui!"), timeOf(file));
      db::actionStarts();
      EXPECT_EQ(cn.Scalar("SELECT nick FROM t WHERE ID = 2"), "altrui!");
      EXPECT_EQ(prompts(), QStringList{replacedNotice(file)});
    }
  }
}

// Another program rewrites the file in place right after the program's save,
// leaving its size and header counter as they were and its time too (as on
// a file system whose times go in steps of two seconds, where both writes
// fall in one step): the next action reads the file as it is now and tells
// it, and the next save does not write the cached rows back over it.
TEST(DatabaseFileLook, ARewriteRightAfterASaveThatLeavesSizeCounterAndTimeIsTold) {
  QTemporaryDir dir;
  const QString file = makeFile(dir.filePath("t.db"));
  db::Connection cn;
  cn.Open(file);
  db::actionStarts();
  cn.Execute("UPDATE t SET nick = 'salvata' WHERE ID = 1");
  const QString saved = timeOf(file);
  dialogs::clearShown();

  writeOver(file, withTextChanged(file, "salvata", "altrui!"), saved);
  ASSERT_EQ(timeOf(file), saved);
  db::actionStarts();
  cn.Execute("UPDATE t SET nick = 'scritta' WHERE ID = 2");

  EXPECT_EQ(prompts(), QStringList{replacedNotice(file)});
  EXPECT_EQ(onDisk(file, "SELECT group_concat(nick) FROM t"), "altrui!,scritta,riga");
}

// A read of the program is under way on a read-only connection when the
// connection that held the file for writing closes: the read keeps its lock,
// so another program's write waits for it (and gives up), and the read goes
// on over the rows as they were.
TEST(DatabaseFileLook, AnotherProgramsWriteWaitsForAReadOfTheProgramWhenTheWriterCloses) {
  QTemporaryDir dir;
  const QString file = makeFile(dir.filePath("t.db"));
  db::Connection writer, reader;
  writer.Open(file);
  reader.Open(file, db::Connection::Access::ReadOnly);
  db::Recordset walk;
  walk.Open("SELECT * FROM t ORDER BY ID", reader);
  ASSERT_EQ(walk.text("ID"), "1");

  writer.Close();
  const int rc = run("sqlite3", {"-cmd", ".timeout 300", file, "UPDATE t SET nick = 'altro'"});

  EXPECT_NE(rc, 0) << "another program wrote under the read";
  QStringList rows;
  for (walk.MoveNext(); !walk.isEOF(); walk.MoveNext()) rows << walk.text("nick");
  EXPECT_EQ(rows, (QStringList{"riga", "riga"}));
  walk.Close();
  EXPECT_EQ(onDisk(file, "SELECT group_concat(nick) FROM t"), "riga,riga,riga");
}

// Another file of another size written over the open one, with the open
// file's header counter and, set back, its time: told at the next action.
TEST(DatabaseFileLook, AnotherFileOfAnotherSizeWithTheSameCounterAndTimeIsTold) {
  QTemporaryDir dir;
  const QString file = makeFile(dir.filePath("t.db"));
  ASSERT_EQ(run("touch", {"-d", "1 hour ago", file}), 0);
  const QString time = timeOf(file);
  QByteArray other = fileBytes(makeFile(dir.filePath("altro.db"), 2000));
  const QByteArray counter = fileBytes(file).mid(24, 4);
  other.replace(24, 4, counter);  // the change counter
  other.replace(92, 4, counter);  // the counter the header's page count is valid for
  ASSERT_NE(other.size(), fileBytes(file).size());
  db::Connection cn;
  cn.Open(file);
  db::actionStarts();
  ASSERT_EQ(cn.Scalar("SELECT count(*) FROM t"), "3");
  dialogs::clearShown();

  writeOver(file, other, time);
  db::actionStarts();

  EXPECT_EQ(cn.Scalar("SELECT count(*) FROM t"), "2000");
  EXPECT_EQ(prompts(), QStringList{replacedNotice(file)});
}

// Another program rewrites the file while the program's transaction is
// open, and the transaction commits without writing a page: the next action
// still tells the rewrite and reads the file as it is now.
TEST(DatabaseFileLook, ACommitThatWroteNothingDoesNotTakeAnotherProgramsWriteForTheProgramsOwn) {
  QTemporaryDir dir;
  const QString file = makeFile(dir.filePath("t.db"));
  const QString other = dir.filePath("altro.db");
  ASSERT_TRUE(QFile::copy(file, other));
  {
    db::Connection cn;
    cn.Open(other);
    cn.Execute("UPDATE t SET nick = 'altra'");
  }
  db::Connection cn;
  cn.Open(file);
  db::actionStarts();
  ASSERT_EQ(cn.Scalar("SELECT count(*) FROM t"), "3");
  dialogs::clearShown();
  {
    db::Transaction t(cn);
    ASSERT_EQ(cn.Scalar("SELECT count(*) FROM t"), "3");
    writeOver(file, fileBytes(other));
    cn.Execute("UPDATE t SET nick = 'nessuna' WHERE ID = 99");
    t.commit();
  }
  db::actionStarts();

  EXPECT_EQ(cn.Scalar("SELECT group_concat(nick) FROM t"), "altra,altra,altra");
  EXPECT_EQ(prompts(), QStringList{replacedNotice(file)});
}
