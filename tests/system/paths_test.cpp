// Program paths mapped under the data root, and the file operations on them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <utility>

#include "fixtures/file_faults.h"
#include "fixtures/paused_writer.h"
#include "fixtures/project_fixture.h"
#include "projectdb/database_message.h"
#include "system/paths.h"

TEST(Paths, DrivePathsMapUnderTheRootAndBack) {
  const QString local = paths::local("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Casa\\Casa.ZTP");
  EXPECT_EQ(local, paths::root() + "/ZEZUDODE-ZENTRA/KORVO/Progetti/Casa/Casa.ZTP");
  EXPECT_EQ(paths::toProgram(local), "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Casa\\Casa.ZTP");
  EXPECT_EQ(paths::toProgram("/elsewhere/x.ZTP"), "/elsewhere/x.ZTP");
}

TEST(Paths, FileOperations) {
  const QString dir = "C:\\ZEZUDODE-ZENTRA\\Dati";
  EXPECT_TRUE(paths::makePath(dir));
  EXPECT_FALSE(paths::MkDir(dir));  // exists already
  const QString a = dir + "\\a.txt", b = dir + "\\b.txt";
  QFile f(paths::local(a));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("uno");
  f.close();

  EXPECT_TRUE(paths::FileCopy(a, b));
  EXPECT_TRUE(paths::FileCopy(a, b));  // overwrites
  // A copy onto itself keeps the file.
  EXPECT_TRUE(paths::FileCopy(a, a));
  EXPECT_EQ(QFileInfo(paths::local(a)).size(), 3);

  EXPECT_FALSE(paths::Name(a, b));  // the target exists
  EXPECT_TRUE(paths::Kill(b));
  EXPECT_TRUE(paths::Name(a, b));
  EXPECT_FALSE(paths::exists(a));
  EXPECT_TRUE(paths::exists(b));
  EXPECT_FALSE(paths::FileCopy(a, b));  // no source

  // A write makes a file with the permissions any new file gets here, or
  // replaces one whole, keeping its permissions.
  const QString c = dir + "\\c.txt";
  EXPECT_TRUE(paths::writeFile(c, "due"));
  EXPECT_EQ(QFile::permissions(paths::local(c)), QFile::permissions(paths::local(b)));
  QFile::setPermissions(paths::local(c), QFile::ReadOwner | QFile::WriteOwner);
  const QFile::Permissions own = QFile::permissions(paths::local(c));
  EXPECT_TRUE(paths::writeFile(c, "tre!"));
  EXPECT_EQ(fixtures::fileBytes(paths::local(c)), QByteArray("tre!"));
  EXPECT_EQ(QFile::permissions(paths::local(c)), own);
}

// A copy, or a write of a new content, that fails on its way, once part of
// it is written, onto a file that is there: the file stays as it was,
// nothing is left beside it, and the failure is the target's, being
// written.
TEST(Paths, ACopyOrAWriteThatFailsOnItsWayLeavesTheTargetAsItWas) {
  QTemporaryDir dir;
  const QString source = dir.filePath("Casa.ZTP");
  fixtures::writeFile(source, QByteArray(256 * 1024, 'p'));
  struct Case {
    const char* what;
    QString folder;
    // Makes every write past the first pages fail while it lives; none
    // where this machine does not allow it (`why` says why).
    std::function<std::shared_ptr<void>(QString* why)> limit;
  };
  const Case cases[] = {
      {"a file-size limit", dir.filePath("Copie"),
       [](QString*) { return std::make_shared<fixtures::FileSizeLimit>(64 * 1024); }},
      {"a full disk", dir.filePath("Disco"),
       [&dir](QString* why) -> std::shared_ptr<void> {
         auto disk = std::make_shared<fixtures::SmallDisk>(dir.filePath("Disco"), 64 * 1024);
         if (disk->mounted()) return disk;
         *why = disk->why();
         return nullptr;
       }},
  };
  QStringList notMade;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir().mkpath(c.folder);
    const QString target = c.folder + "/Casa.ZTP";
    QString why;
    std::shared_ptr<void> limit = c.limit(&why);
    if (!limit) {
      notMade << c.what + (": " + why);
      continue;
    }
    const std::pair<const char*, std::function<bool(paths::FileError*)>> operations[] = {
        {"copy", [&](paths::FileError* e) { return paths::FileCopy(source, target, e); }},
        {"write", [&](paths::FileError* e) { return paths::writeFile(target, QByteArray(256 * 1024, 'w'), e); }},
    };
    for (const auto& [operation, run] : operations) {
      SCOPED_TRACE(operation);
      fixtures::writeFile(target, "prima");
      paths::FileError error;
      EXPECT_FALSE(run(&error));
      EXPECT_EQ(error.file, target);
      EXPECT_TRUE(error.writing);
      EXPECT_EQ(fixtures::fileBytes(target), QByteArray("prima"));
      EXPECT_EQ(QDir(c.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                QStringList{"Casa.ZTP"});
    }
  }
  if (!notMade.isEmpty()) GTEST_SKIP() << "not made here: " << notMade.join("; ").toStdString();
}

namespace {

// The copy and the write, each of `bytes` onto `target`.
using Operation = std::function<bool(const QString& target, paths::FileError*)>;
Operation copyOf(const QString& source) {
  return [source](const QString& target, paths::FileError* e) { return paths::FileCopy(source, target, e); };
}
Operation writeOf(const QByteArray& bytes) {
  return [bytes](const QString& target, paths::FileError* e) { return paths::writeFile(target, bytes, e); };
}

// The names in a folder, hidden ones included, in the order of their bytes.
QStringList folderEntries(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  names.sort();
  return names;
}

QStringList hiddenCopies(const QString& folder) {
  return QDir(folder).entryList({".copia*"}, QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

// A file its owner write-protected, in a folder that can be written: a
// copy or a write onto it is refused as opening it for writing would be,
// with the file named, and it stays as it was, protected.
TEST(Paths, AWriteProtectedFileIsRefusedAndKeptAsItWas) {
  fixtures::AsOrdinaryUser user;
  QTemporaryDir dir;
  const QString source = dir.filePath("Casa.ZTP");
  fixtures::writeFile(source, QByteArray(64 * 1024, 'p'));
  const QString target = dir.filePath(" REPORT.txt");
  const std::pair<const char*, Operation> operations[] = {{"copy", copyOf(source)}, {"write", writeOf("nuovo")}};
  for (const auto& [operation, run] : operations) {
    SCOPED_TRACE(operation);
    fixtures::writeFile(target, "protetto");
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(target, readOnly));
    paths::FileError error;
    EXPECT_FALSE(run(target, &error));
    EXPECT_EQ(error.file, target);
    EXPECT_TRUE(error.writing);
    EXPECT_TRUE(error.fileRefused);
    EXPECT_EQ(error.code, std::errc::permission_denied);
    EXPECT_THAT(db::userMessage(error, "Impossibile scrivere il report").toStdString(),
                testing::HasSubstr(("\r\nFile: " + target + "\r\nIl file è protetto da scrittura.").toStdString()));
    EXPECT_EQ(fixtures::fileBytes(target), QByteArray("protetto"));
    EXPECT_EQ(QFileInfo(target).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), readOnly);
    EXPECT_EQ(folderEntries(dir.path()), (QStringList{" REPORT.txt", "Casa.ZTP"}));
    QFile::setPermissions(target, readOnly | QFile::WriteOwner);
  }
}

// The program killed in the middle of a report's write or of the opening's
// copy leaves its hidden file: the next copy or write into that folder
// removes it, while a write another live process is making there keeps its
// own.
TEST(Paths, AHiddenFileOfAKilledWriteIsRemovedByTheNextWriteOfItsFolder) {
  fixtures::runPausedWriteWhenAsked();
  QTemporaryDir dir;
  using fixtures::PausedWriter;
  struct Case {
    const char* killed;  // the operation killed on its way, onto `target`
    PausedWriter::Operation operation;
    const char* target;
    const char* nextTarget;  // of the next, the other operation
  };
  const Case cases[] = {
      {"write", PausedWriter::Write, " REPORT.txt", "Casa(Ver 1).ZTP"},
      {"copy", PausedWriter::Copy, "Casa(Ver 1).ZTP", " REPORT.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.killed);
    const QString folder = dir.filePath(c.killed);
    QDir().mkpath(folder);
    const QString source = folder + "/Casa.ZTP";
    fixtures::writeFile(source, QByteArray(160 * 1024, 'p'));
    PausedWriter writer(c.operation, source, folder + "/" + c.target);
    ASSERT_TRUE(writer.paused()) << writer.output();
    ASSERT_EQ(hiddenCopies(folder).size(), 1);
    // Another write while that one lives leaves it its file.
    EXPECT_TRUE(paths::writeFile(folder + "/altro.txt", "altro"));
    EXPECT_EQ(hiddenCopies(folder).size(), 1);

    writer.kill();
    EXPECT_EQ(hiddenCopies(folder).size(), 1);
    const Operation next = c.operation == PausedWriter::Write ? copyOf(source) : writeOf("report");
    paths::FileError error;
    EXPECT_TRUE(next(folder + "/" + c.nextTarget, &error)) << error.code.message();
    QStringList left{c.nextTarget, "Casa.ZTP", "altro.txt"};
    left.sort();
    EXPECT_EQ(folderEntries(folder), left);
  }
}
