// The program starts itself again once with the heap on large pages, keeping
// what the user set for the C library, and the heap it then runs on is made
// of large pages. Played by this test program itself: the child runs a
// disabled test that asks for the restart, as main does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/large_pages.h"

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

bool systemGivesLargePages() {
  QFile f("/sys/kernel/mm/transparent_hugepage/enabled");
  return f.open(QIODevice::ReadOnly) && !f.readAll().contains("[never]");
}

TEST(LargePages, DISABLED_ChildAsksForTheRestart) {
  const char* before = std::getenv("GLIBC_TUNABLES");
  std::printf("start: %s\n", before ? before : "(unset)");
  std::fflush(stdout);
  const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
  std::vector<char*> args = {const_cast<char*>(self.constData()),
                             const_cast<char*>("--gtest_also_run_disabled_tests"),
                             const_cast<char*>(kChildFilter)};
  large_pages::useForTheHeap(int(args.size()), args.data());
  // A heap of 16 MB, touched, as the pictures of two windows are.
  const size_t size = 16u << 20;
  char* heap = static_cast<char*>(std::malloc(size));
  std::memset(heap, 1, size);
  std::printf("running with: %s\nlarge pages kB: %ld\n", std::getenv("GLIBC_TUNABLES"), hugeKb());
  std::fflush(stdout);
  std::free(heap);
}

TEST(LargePages, TheProgramRestartsOnceKeepingTheUsersSettings) {
  struct Case {
    const char* set;  // GLIBC_TUNABLES as the program is started, nullptr unset
    QStringList starts;
    QString running;
    bool large;
  };
  const Case cases[] = {
      {nullptr, {"(unset)", "glibc.malloc.hugetlb=1"}, "glibc.malloc.hugetlb=1", true},
      {"glibc.malloc.arena_max=4",
       {"glibc.malloc.arena_max=4", "glibc.malloc.arena_max=4:glibc.malloc.hugetlb=1"},
       "glibc.malloc.arena_max=4:glibc.malloc.hugetlb=1",
       true},
      // The user's own choice about large pages stays, and nothing restarts.
      {"glibc.malloc.hugetlb=0", {"glibc.malloc.hugetlb=0"}, "glibc.malloc.hugetlb=0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set ? c.set : "unset");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("GLIBC_TUNABLES");
    if (c.set) env.insert("GLIBC_TUNABLES", c.set);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_also_run_disabled_tests", kChildFilter});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    ASSERT_EQ(child.exitCode(), 0) << out.toStdString();
    QStringList starts, running;
    long largeKb = -1;
    for (const QString& line : out.split('\n')) {
      if (line.startsWith("start: ")) starts << line.mid(7);
      if (line.startsWith("running with: ")) running << line.mid(14);
      if (line.startsWith("large pages kB: ")) largeKb = line.mid(16).toLong();
    }
    EXPECT_EQ(starts, c.starts) << out.toStdString();
    EXPECT_EQ(running, QStringList{c.running}) << out.toStdString();
    if (c.large && systemGivesLargePages()) EXPECT_GE(largeKb, 2048) << out.toStdString();
  }
}

}  // namespace
