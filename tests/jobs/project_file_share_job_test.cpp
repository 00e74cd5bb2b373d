// The project on a network folder that drops and comes back while it is
// open: the file the program held no longer reads (an input/output error),
// while the same file, of the same device and inode, is back at its name.
// The page's next action works on the file at the name, and the user is
// told once that the file was opened anew.
//
// The network folder is the tests' own file system in user space
// (tests/helpers/dropping_share.cpp) mounted on the projects' folder: after
// a drop, every file opened before it fails to read or write, and the files
// open anew at their names.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "buslink/funzioni_calcolo.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "module_editor/moduli.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "shared/lingue.h"
#include "shell/form3.h"

using fixtures::click;
using fixtures::prompts;
using fixtures::replacedNotice;
using fixtures::waitFor;

namespace {

// The network folder mounted on `folder` for the life of the object, its
// files kept in a folder of their own. Mounting needs the tests' share
// program and the right to mount a file system in user space: without
// them mounted() is false and why() says so.
class Share {
 public:
  explicit Share(const QString& folder) : folder_(folder) {
    const QString program = QCoreApplication::applicationDirPath() + "/korvo_dropping_share";
    if (!QFile::exists(program)) {
      why_ = "the share program was not built (no libfuse3-dev)";
      return;
    }
    process_.start(program, {backing_.path(), folder});
    mounted_ = answer() == "mounted";
    if (!mounted_) why_ = QString::fromLocal8Bit(process_.readAllStandardError()).trimmed();
  }
  ~Share() {
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    process_.closeWriteChannel();
    if (!process_.waitForFinished(10000)) process_.kill();
  }
  Share(const Share&) = delete;
  Share& operator=(const Share&) = delete;

  bool mounted() const { return mounted_; }
  QString why() const { return why_; }
  // The share goes away and comes back: the files open on it fail from now
  // on, the files at their names open anew.
  bool drop() {
    process_.write("drop\n");
    return answer() == "dropped";
  }

 private:
  // The share program's next line; empty once it has ended.
  QString answer() {
    while (!process_.canReadLine())
      if (!process_.waitForReadyRead(30000)) return QString();
    return QString::fromUtf8(process_.readLine()).trimmed();
  }
  QTemporaryDir backing_;
  QString folder_, why_;
  QProcess process_;
  bool mounted_ = false;
};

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
