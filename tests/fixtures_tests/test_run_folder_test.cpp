// A test run leaves nothing in the system's temporary folder, whether its
// cases pass or fail, and also when a test process is killed (a crash,
// ctest's time limit): each process works in a folder of its own in the
// run's folder and removes it as it ends; the next process of the run
// removes what a killed one left (tests/fixtures/run_temp.h).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "fixtures/run_temp.h"

namespace {

constexpr char kStarted[] = "temporary things left";

// Starts the test program itself, alone on one of the cases below, in the
// run folder `run`.
void startAlone(QProcess& child, const QString& run, const QString& testCase) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KORVO_TEST_TMP", run);
  for (const QString& name : env.keys())
    if (name.startsWith("KORVO_TEST_DISPLAYS")) env.remove(name);
  env.insert("QT_QPA_PLATFORM", "offscreen");
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests", "--gtest_filter=TestRunFolder." + testCase});
}

// What a careless case leaves: a folder and a file not removed, in the
// temporary folder as the process sees it.
void leaveTemporaryThings() {
  QTemporaryDir folder;
  folder.setAutoRemove(false);
  QFile(folder.filePath("inside")).open(QIODevice::WriteOnly);
  QTemporaryFile file;
  file.setAutoRemove(false);
  file.open();
  printf("%s in %s\n", kStarted, qPrintable(QDir::tempPath()));
  fflush(stdout);
}

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

}  // namespace

// Run only by the cases below, each in a process of its own.
TEST(TestRunFolder, DISABLED_LeavesTemporaryThings) {
  leaveTemporaryThings();
  EXPECT_TRUE(QDir::tempPath().startsWith(qEnvironmentVariable("KORVO_TEST_TMP") + "/p"));
}
TEST(TestRunFolder, DISABLED_LeavesTemporaryThingsAndWaitsToBeKilled) {
  leaveTemporaryThings();
  for (;;) QThread::sleep(1);
}

TEST(TestRunFolder, AProcessLeavesNothingBehindEndedOrKilled) {
  QTemporaryDir run;
  // Killed, it leaves its folder...
  {
    QProcess killed;
    startAlone(killed, run.path(), "DISABLED_LeavesTemporaryThingsAndWaitsToBeKilled");
    QByteArray said;
    while (!said.contains(kStarted) && killed.waitForReadyRead(60000)) said += killed.readAll();
    ASSERT_TRUE(said.contains(kStarted)) << said.toStdString();
    const qint64 pid = killed.processId();
    killed.kill();
    killed.waitForFinished();
    EXPECT_EQ(entries(run.path()), QStringList{"p" + QString::number(pid)}) << "what the killed process left";
  }
  // ... which the next process of the run removes; ended, it leaves nothing.
  QProcess ended;
  startAlone(ended, run.path(), "DISABLED_LeavesTemporaryThings");
  ASSERT_TRUE(ended.waitForFinished(60000));
  const QString said = QString::fromUtf8(ended.readAll());
  EXPECT_EQ(ended.exitCode(), 0) << said.toStdString();
  EXPECT_TRUE(said.contains(kStarted)) << said.toStdString();
  EXPECT_EQ(entries(run.path()), QStringList{});
}

// The leftovers of a run: the folders of processes that no longer run and
// the locks nobody holds go; those of running processes, the locks held and
// what is not the run's stay.
TEST(TestRunFolder, LeftoversAreThoseOfEndedProcessesAndLocksNobodyHolds) {
  QTemporaryDir run;
  QProcess gone;
  gone.start("true");
  ASSERT_TRUE(gone.waitForStarted());
  const qint64 ended = gone.processId();
  ASSERT_TRUE(gone.waitForFinished());
  const QString mine = "p" + QString::number(::getpid()), parent = "p" + QString::number(::getppid());
  for (const QString& folder : {"p" + QString::number(ended) + "/korvo_tests-abc", mine, parent, QString("other")})
    ASSERT_TRUE(QDir(run.path()).mkpath(folder));
  for (const char* lock : {"display91.lock", "display92.lock"}) QFile(run.filePath(lock)).open(QIODevice::WriteOnly);
  const int held = ::open(QFile::encodeName(run.filePath("display92.lock")).constData(), O_RDWR);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

  fixtures::run_temp::removeLeftovers(run.path());
  ::close(held);
  QStringList stay = {"display92.lock", mine, parent, "other"};
  stay.sort();
  EXPECT_EQ(entries(run.path()), stay);
}
