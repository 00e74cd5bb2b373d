// The project on a network folder that drops and comes back while it is
// open: the file the program held no longer reads (an input/output error),
// while the same file, of the same device and inode, is back at its name.
// The page's next action works on the file at the name, and the user is
// told once that the file was opened anew.
//
// The network folder is the tests' own file system in user space
// (tests/helpers/dropping_share.cpp) mounted on the projects' folder: after
// a drop, every file opened before it fails to read or write, and the files
// open anew at their names. It also stands for a stick whose file system
// keeps times in steps of two seconds, and for a server that forgets the
// locks taken before it dropped.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "buslink/funzioni_calcolo.h"
#include "fixtures/dropping_share.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "module_editor/moduli.h"
#include "projectdb/file_watch.h"
#include "shared/lingue.h"
#include "shell/form3.h"
#include "system/paths.h"

using fixtures::click;
using fixtures::prompts;
using fixtures::replacedNotice;
using fixtures::waitFor;

namespace {

using Share = fixtures::DroppingShare;

// A file as the system tells one from another: its device and inode.
QString identity(const QString& file) {
  struct stat info {};
  if (::stat(QFile::encodeName(file).constData(), &info) != 0) return QString();
  return QString::number(info.st_dev) + ":" + QString::number(info.st_ino);
}

}  // namespace

TEST(ProjectFileShare, AShareThatDropsAndComesBackWorksAtTheNextActionOfThePage) {
  LINGUE::ITALIANO();
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti");
  Share share(fixtures::projectFolder(QString()));
  if (!share.mounted()) GTEST_SKIP() << "no network folder here: " << share.why().toStdString();
  const QString file = fixtures::newProject("Casa");
  ASSERT_FALSE(file.isEmpty());
  const QString held = identity(file);
  Form3& page = Forms::get<Form3>();
  page.Show();

  ASSERT_TRUE(share.drop());
  ASSERT_EQ(identity(file), held) << "the same file is back at its name";

  // "Aggiungi" and a new module's code: the page reads the project, and the
  // module's editor opens.
  dialogs::clearShown();
  click(page.Image3);
  const QString code = "006511";
  QTest::keyClicks(page.Text3, (code + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(code)).toLower());
  EXPECT_TRUE(waitFor([] { return Forms::isLoaded<MODULI>() && Forms::get<MODULI>().isVisible(); }));
  EXPECT_EQ(prompts(), QStringList{replacedNotice(file)});
  if (Forms::isLoaded<MODULI>()) Forms::get<MODULI>().Unload();

  // The next action writes to the file at the name, and says nothing more.
  dialogs::clearShown();
  db::actionStarts();
  fixtures::insertRow("attive", {{"ID", "11"}, {"Codice", code}, {"Tipo", "65"}});
  EXPECT_EQ(prompts(), QStringList());
  db::Connection reader = db::Engine().NewConnection();
  reader.Open(file, db::Connection::Access::ReadOnly);
  EXPECT_EQ(reader.Scalar("SELECT group_concat(Codice) FROM attive"), code);
}

namespace {

// The file's modification time, to the nanosecond.
QString timeOf(const QString& file) {
  struct stat info {};
  if (::stat(QFile::encodeName(file).constData(), &info) != 0) return QString();
  return QString("%1.%2").arg(info.st_mtim.tv_sec).arg(info.st_mtim.tv_nsec, 9, 10, QChar('0'));
}

// What a module's name is saved as, and what another program writes over
// it: the same length.
QString savedName(int n) { return QString("Luce sala %1").arg(n, 2, 10, QChar('0')); }
QString otherName(int n) { return QString("Luce orto %1").arg(n, 2, 10, QChar('0')); }

}  // namespace

// The project on a stick whose file system keeps times in steps of two
// seconds: a module's name saved, and right after the save another program
// rewrites the file in place with another name of the same length (the
// file's size and header counter as they were, its time in the same step).
// The next save is told that the file was changed, and does not write the
// row it read before back over the other program's.
TEST(ProjectFileShare, ARewriteRightAfterASaveOnAStickWithCoarseTimesIsTold) {
  LINGUE::ITALIANO();
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti");
  Share stick(fixtures::projectFolder(QString()), {"--coarse-times"});
  if (!stick.mounted()) GTEST_SKIP() << "no stick here: " << stick.why().toStdString();
  const QString file = fixtures::newProject("Casa");
  ASSERT_FALSE(file.isEmpty());
  db::actionStarts();
  fixtures::insertRow("attive", {{"ID", "11"}, {"Codice", "006511"}, {"Tipo", "65"}, {"nome", savedName(0)}});
  // The save and the rewrite in one step of the file's time (a step that
  // turns between them is tried again).
  int n = 0;
  QString after;
  for (bool sameStep = false; !sameStep && n < 5;) {
    ++n;
    db::actionStarts();
    fixtures::connection().Execute("UPDATE attive SET nome = ? WHERE ID = 11", {savedName(n)});
    after = timeOf(file);
    QByteArray bytes = fixtures::fileBytes(file);
    ASSERT_EQ(bytes.count(savedName(n).toUtf8()), 1);
    bytes.replace(savedName(n).toUtf8(), otherName(n).toUtf8());
    QFile other(file + ".altro");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(bytes);
    other.close();
    ASSERT_EQ(QProcess::execute("cp", {other.fileName(), file}), 0);
    other.remove();
    sameStep = timeOf(file) == after;
  }
  ASSERT_EQ(timeOf(file), after) << "no rewrite fell in the save's step";
  dialogs::clearShown();

  db::actionStarts();
  fixtures::connection().Execute("UPDATE attive SET Tipo = '65' WHERE ID = 11");

  EXPECT_EQ(prompts(), QStringList{replacedNotice(file)});
  db::Connection reader = db::Engine().NewConnection();
  reader.Open(file, db::Connection::Access::ReadOnly);
  EXPECT_EQ(reader.Scalar("SELECT nome FROM attive WHERE ID = 11"), otherName(n));
}

namespace {

constexpr char kSecondCopyVariable[] = "KORVO_SECOND_COPY_OPENS";

// Another copy of the program (this process run again) opens the project
// for writing, says how that went, and ends.
void runSecondCopy(const QString& file) {
  db::Connection cn = db::Engine().NewConnection();
  try {
    cn.Open(file);
    std::printf("second copy: opened\n");
  } catch (const db::Error& e) {
    std::printf("second copy: refused: %s\n", qPrintable(e.message()));
  }
  std::fflush(stdout);
}

// What another copy of the program says when it opens `file`.
QString secondCopyOpening(const QString& file) {
  QProcess copy;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kSecondCopyVariable, file);
  copy.setProcessEnvironment(env);
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  copy.start(QCoreApplication::applicationFilePath(),
             {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
  if (!copy.waitForFinished(60000)) return "the second copy did not end";
  for (const QString& line : QString::fromUtf8(copy.readAllStandardOutput()).split('\n'))
    if (line.startsWith("second copy: ")) return line.mid(13).section(':', 0, 0);
  return "the second copy said nothing";
}

}  // namespace

// The project on a server that forgets the locks taken before it dropped:
// once the share has dropped and come back, and the page has taken the
// same file anew, another copy of the program is still refused the project.
TEST(ProjectFileShare, AfterTheShareCameBackAnotherCopyIsStillRefusedTheProject) {
  if (qEnvironmentVariableIsSet(kSecondCopyVariable)) {
    runSecondCopy(qEnvironmentVariable(kSecondCopyVariable));
    return;
  }
  LINGUE::ITALIANO();
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti");
  Share share(fixtures::projectFolder(QString()), {"--server-locks"});
  if (!share.mounted()) GTEST_SKIP() << "no network folder here: " << share.why().toStdString();
  const QString file = fixtures::newProject("Casa");
  ASSERT_FALSE(file.isEmpty());
  Form3& page = Forms::get<Form3>();
  page.Show();
  ASSERT_EQ(secondCopyOpening(file), "refused");

  ASSERT_TRUE(share.drop());
  dialogs::clearShown();
  click(page.Image3);  // "Aggiungi": the page reads the project
  ASSERT_EQ(prompts(), QStringList{replacedNotice(file)});

  EXPECT_EQ(secondCopyOpening(file), "refused");
}
