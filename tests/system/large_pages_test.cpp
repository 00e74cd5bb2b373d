// The program starts itself again once with the heap on large pages, keeping
// what the user set for the C library, its name in the process lists and its
// arguments, and the heap it then runs on is made of large pages; the file
// it runs again is the one it started from, whatever lies at that file's
// path by then. Played by this test program itself: the child runs a
// disabled test that asks for the restart, as main does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

#include "system/large_pages.h"

namespace {

const char* const kChildFilter = "--gtest_filter=LargePages.DISABLED_ChildAsksForTheRestart";

// Kilobytes of the process's anonymous memory on large pages.
long hugeKb() {
  QFile f("/proc/self/smaps_rollup");
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("AnonHugePages:")) return line.mid(14).trimmed().split(' ').first().toLong();
  return -1;
}

// The name the process lists show for this process, and the first of the
// arguments it runs with.
QByteArray shownName() {
  QFile f("/proc/self/comm");
  return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}
QByteArray firstArgument() {
  QFile f("/proc/self/cmdline");
  return f.open(QIODevice::ReadOnly) ? f.readAll().split('\0').first() : QByteArray();
}

// A child that removes the file it was started from before it asks for the
// restart, as an update of the program may do meanwhile; or that renames
// another file over it, as an update installed meanwhile does.
const char* const kRemoveSelf = "LARGE_PAGES_TEST_REMOVE_SELF";
const char* const kReplaceSelf = "LARGE_PAGES_TEST_REPLACE_SELF";

// What the other file does when it runs: says so, and nothing else.
const char* const kReplacementRan = "the replacement ran";
bool writeReplacement(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(QByteArray("#!/bin/sh\necho '") + kReplacementRan + "'\n");
  f.close();
  return f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

bool systemGivesLargePages() {
  QFile f("/sys/kernel/mm/transparent_hugepage/enabled");
  return f.open(QIODevice::ReadOnly) && !f.readAll().contains("[never]");
}

TEST(LargePages, DISABLED_ChildAsksForTheRestart) {
  const char* before = std::getenv("GLIBC_TUNABLES");
  std::printf("start: %s\n", before ? before : "(unset)");
  std::fflush(stdout);
  const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
  if (std::getenv(kRemoveSelf) && QFileInfo::exists(self)) ::unlink(self.constData());
  if (const char* replacement = std::getenv(kReplaceSelf)) ::rename(replacement, self.constData());
  // The program as a shell started it, found on the path.
  std::vector<char*> args = {const_cast<char*>("korvo"),
                             const_cast<char*>("--gtest_also_run_disabled_tests"),
                             const_cast<char*>(kChildFilter)};
  large_pages::useForTheHeap(int(args.size()), args.data());
  // A heap of 16 MB, touched, as the pictures of two windows are.
  const size_t size = 16u << 20;
  char* heap = static_cast<char*>(std::malloc(size));
  std::memset(heap, 1, size);
  std::printf("running with: %s\nlarge pages kB: %ld\nname: %s\nfirst argument: %s\n",
              std::getenv("GLIBC_TUNABLES"), hugeKb(), shownName().constData(), firstArgument().constData());
  std::fflush(stdout);
  std::free(heap);
}

// What happens to the file the program was started from before it restarts.
enum class Change { None, Removed, Replaced, ReplacedBesideTheRemovedName };

TEST(LargePages, TheProgramRestartsOnceKeepingTheUsersSettings) {
  struct Case {
    const char* set;  // GLIBC_TUNABLES as the program is started, nullptr unset
    QStringList starts;
    QString running;
    bool large;
    Change change = Change::None;
  };
  const Case cases[] = {
      {nullptr, {"(unset)", "glibc.malloc.hugetlb=1"}, "glibc.malloc.hugetlb=1", true},
      {"glibc.malloc.arena_max=4",
       {"glibc.malloc.arena_max=4", "glibc.malloc.arena_max=4:glibc.malloc.hugetlb=1"},
       "glibc.malloc.arena_max=4:glibc.malloc.hugetlb=1",
       true},
      // The user's own choice about large pages stays, and nothing restarts.
      {"glibc.malloc.hugetlb=0", {"glibc.malloc.hugetlb=0"}, "glibc.malloc.hugetlb=0", false},
      // Restarted through the kernel's link to the removed file, under the
      // name the file had.
      {nullptr, {"(unset)", "glibc.malloc.hugetlb=1"}, "glibc.malloc.hugetlb=1", true, Change::Removed},
      // Another file renamed over it: the restart runs the file it started
      // from, never the one now at its path.
      {nullptr, {"(unset)", "glibc.malloc.hugetlb=1"}, "glibc.malloc.hugetlb=1", true, Change::Replaced},
      {nullptr, {"(unset)", "glibc.malloc.hugetlb=1"}, "glibc.malloc.hugetlb=1", true,
       Change::ReplacedBesideTheRemovedName},
  };
  const QString self = QCoreApplication::applicationFilePath();
  const QDir beside = QFileInfo(self).dir();
  for (const Case& c : cases) {
    const char* const changes[] = {"", ", file removed", ", file replaced", ", file replaced, its removed name taken"};
    SCOPED_TRACE(std::string(c.set ? c.set : "unset") + changes[int(c.change)]);
    // The file started is a second name of this test program, beside it.
    const QString program = c.change == Change::Removed ? beside.filePath("korvo_gone")
                            : c.change != Change::None  ? beside.filePath("korvo_replaced")
                                                        : self;
    const QString replacement = beside.filePath("korvo_update");
    // The kernel names a removed file by its path with " (deleted)" after
    // it, which may be the name of another file.
    const QString removedName = program + " (deleted)";
    const bool replaced = c.change == Change::Replaced || c.change == Change::ReplacedBesideTheRemovedName;
    if (c.change != Change::None) {
      QFile::remove(program);
      ASSERT_EQ(::link(self.toLocal8Bit().constData(), program.toLocal8Bit().constData()), 0);
    }
    if (replaced) ASSERT_TRUE(writeReplacement(replacement));
    if (c.change == Change::ReplacedBesideTheRemovedName) ASSERT_TRUE(writeReplacement(removedName));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("GLIBC_TUNABLES");
    if (c.set) env.insert("GLIBC_TUNABLES", c.set);
    if (c.change == Change::Removed) env.insert(kRemoveSelf, "1");
    if (replaced) env.insert(kReplaceSelf, replacement);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, {"--gtest_also_run_disabled_tests", kChildFilter});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    ASSERT_EQ(child.exitCode(), 0) << out.toStdString();
    QStringList starts, running, names, firsts;
    long largeKb = -1;
    for (const QString& line : out.split('\n')) {
      if (line.startsWith("start: ")) starts << line.mid(7);
      if (line.startsWith("running with: ")) running << line.mid(14);
      if (line.startsWith("large pages kB: ")) largeKb = line.mid(16).toLong();
      if (line.startsWith("name: ")) names << line.mid(6);
      if (line.startsWith("first argument: ")) firsts << line.mid(16);
    }
    if (c.change == Change::Removed) EXPECT_FALSE(QFileInfo::exists(program));  // the child removed it
    if (replaced) {
      EXPECT_FALSE(QFileInfo::exists(replacement)) << "the child renamed it over its own file";
      EXPECT_FALSE(out.contains(kReplacementRan)) << out.toStdString();
      QFile::remove(program);
      QFile::remove(removedName);
    }
    // ps, top and pgrep show the executable's name, not the link's ("exe").
    EXPECT_EQ(names, QStringList{QFileInfo(program).fileName()}) << out.toStdString();
    // The restart keeps the arguments, the first included.
    if (c.starts.size() > 1) EXPECT_EQ(firsts, QStringList{"korvo"}) << out.toStdString();
    EXPECT_EQ(starts, c.starts) << out.toStdString();
    EXPECT_EQ(running, QStringList{c.running}) << out.toStdString();
    if (c.large && systemGivesLargePages()) EXPECT_GE(largeKb, 2048) << out.toStdString();
  }
}

}  // namespace
