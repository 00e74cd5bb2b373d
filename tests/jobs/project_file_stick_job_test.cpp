// The project on a stick pulled and put back while it is open: the disk no
// longer reads the file the program held, and the same file is back at its
// name. The page's next actions work on the file on the disk, and the user
// is told once that the file was opened anew; never a cause that has gone.
//
// The stick is an ext2 image mounted through a loop device on the projects'
// folder. Pulling it shuts its file system down (every read or write of a
// file open on it fails from then on with an input/output error, as on a
// device that has gone) and takes it off the folder; putting it back mounts
// a copy of the image, made just before, on the same folder.
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "buslink/funzioni_calcolo.h"
#include "fixtures/project_fixture.h"
#include "fixtures/start_window.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "module_editor/moduli.h"
#include "projectdb/file_watch.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using fixtures::click;
using fixtures::replacedNotice;
using fixtures::waitFor;

namespace {

// Shuts a file system down as a device that has gone leaves it (the ext4
// driver's "going down" request, without flushing its log).
#ifndef EXT4_IOC_SHUTDOWN
#define EXT4_IOC_SHUTDOWN _IOR('X', 125, __u32)
#endif
constexpr __u32 kGoingDownNoLogFlush = 2;

class Stick {
 public:
  explicit Stick(const QString& folder) : folder_(folder) {
    image_ = dir_.filePath("chiavetta.img");
    QFile img(image_);
    if (!img.open(QIODevice::WriteOnly) || !img.resize(16 * 1024 * 1024)) {
      why_ = "no image file can be made";
      return;
    }
    img.close();
    if (QProcess::execute("mkfs.ext2", {"-q", "-F", image_}) != 0) {
      why_ = "mkfs.ext2 cannot make a file system here";
      return;
    }
    mounted_ = mount(image_);
  }
  ~Stick() {
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  QString why() const { return why_; }

  // The stick pulled: what it held is kept aside (its image as it is now),
  // the file system gone for the files open on it, the folder empty. With
  // `flushFirst` false it is pulled at once: what the stick holds is what
  // reached the device, not what the system still kept to write later.
  bool pull(bool flushFirst = true) {
    if (flushFirst) ::sync();
    const QString copy = dir_.filePath("chiavetta-ripresa.img");
    if (!QFile::copy(image_, copy)) return false;
    image_ = copy;
    const int fd = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    __u32 how = kGoingDownNoLogFlush;
    const bool down = ::ioctl(fd, EXT4_IOC_SHUTDOWN, &how) == 0;
    if (!down) why_ = "the file system cannot be shut down (" + QString::fromLocal8Bit(strerror(errno)) + ")";
    ::close(fd);
    mounted_ = ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH) != 0;
    return down && !mounted_;
  }
  // The stick put back: what it held is at the same names again.
  bool putBack() { return mounted_ = mount(image_); }

 private:
  bool mount(const QString& image) {
    if (QProcess::execute("mount", {"-o", "loop", image, folder_}) == 0) return true;
    why_ = "the image cannot be mounted through a loop device here";
    return false;
  }
  QTemporaryDir dir_;
  QString folder_, image_, why_;
  bool mounted_ = false;
};

}  // namespace

TEST(ProjectFileStick, APulledAndPutBackStickWorksAtTheNextActionOfThePage) {
  LINGUE::ITALIANO();
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti");
  Stick stick(fixtures::projectFolder(QString()));
  if (!stick.mounted()) GTEST_SKIP() << "no stick here: " << stick.why().toStdString();
  const QString file = fixtures::newProject("Casa");
  ASSERT_FALSE(file.isEmpty());
  Form3& page = Forms::get<Form3>();
  page.Show();

  ASSERT_TRUE(stick.pull()) << stick.why().toStdString();
  ASSERT_TRUE(stick.putBack()) << stick.why().toStdString();
  ASSERT_TRUE(QFile::exists(file));

  // "Aggiungi" and a new module's code: its editor opens.
  dialogs::clearShown();
  click(page.Image3);
  const QString code = "006511";
  QTest::keyClicks(page.Text3, (code + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(code)).toLower());
  EXPECT_TRUE(waitFor([] { return Forms::isLoaded<MODULI>() && Forms::get<MODULI>().isVisible(); }));
  EXPECT_EQ(fixtures::prompts(), QStringList{replacedNotice(file)});
  if (Forms::isLoaded<MODULI>()) Forms::get<MODULI>().Unload();

  // "Torna alla pagina iniziale".
  dialogs::clearShown();
  Form3& back = Forms::get<Form3>();
  back.Show();
  click(back.Label1[6]);
  EXPECT_TRUE(waitFor([] { return Forms::isLoaded<Form1>(); }));
  EXPECT_EQ(fixtures::prompts(), QStringList{});
}

// A save is on the stick once the program has made it: the stick pulled
// right after it, before the system wrote out what it kept for later, and
// put back, the project opens with the saved row. A commit ends by removing
// its journal; were that removal still in the system's memory, the stick
// would hold the journal, and the next opening would roll the save back.
TEST(ProjectFileStick, ASaveIsOnTheStickWhenItIsPulledRightAfterIt) {
  LINGUE::ITALIANO();
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti");
  Stick stick(fixtures::projectFolder(QString()));
  if (!stick.mounted()) GTEST_SKIP() << "no stick here: " << stick.why().toStdString();
  const QString file = fixtures::newProject("Casa");
  ASSERT_FALSE(file.isEmpty());
  ::sync();  // the new project itself is on the stick
  for (const QString& code : {QString("006511"), QString("006512")}) {
    db::actionStarts();  // each save its own action, as a click is
    fixtures::insertRow("attive", {{"ID", code.right(2)}, {"Codice", code}, {"Tipo", "65"}});
  }

  ASSERT_TRUE(stick.pull(false)) << stick.why().toStdString();
  ASSERT_TRUE(stick.putBack()) << stick.why().toStdString();

  EXPECT_FALSE(QFile::exists(file + "-journal")) << "the stick holds the last save's journal";
  // Opened as the program opens it: a journal there would be rolled back.
  db::Connection onTheStick = db::Engine().NewConnection();
  onTheStick.Open(file);
  EXPECT_EQ(onTheStick.Scalar("SELECT group_concat(Codice) FROM attive"), "006511,006512");
}

// Opening a project makes its new version and moves the file opened to the
// backup folder: the stick pulled right after it holds both, whole, so the
// project is there under one name or the other.
TEST(ProjectFileStick, AProjectOpenedAsANewVersionIsOnTheStickWhenItIsPulledRightAfter) {
  LINGUE::ITALIANO();
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti");
  Stick stick(fixtures::projectFolder(QString()));
  if (!stick.mounted()) GTEST_SKIP() << "no stick here: " << stick.why().toStdString();
  ASSERT_FALSE(fixtures::newProject("Casa").isEmpty());
  fixtures::insertRow("attive", {{"ID", "11"}, {"Codice", "006511"}, {"Tipo", "65"}});
  fixtures::mainWindow().CHIUDI_DATABASE();
  ::sync();

  dialogs::answerText("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Casa\\Casa.ZTP");
  click(fixtures::startWindow().Image1[0]);
  QTest::qWait(1);
  ASSERT_TRUE(Forms::isLoaded<Form3>()) << fixtures::prompts().join(" / ").toStdString();
  ASSERT_TRUE(stick.pull(false)) << stick.why().toStdString();
  ASSERT_TRUE(stick.putBack()) << stick.why().toStdString();

  for (const char* name : {"Casa(Ver ).ZTP", "OLD/Casa.KVB"}) {
    SCOPED_TRACE(name);
    const QString file = fixtures::projectFolder("Casa") + "/" + name;
    ASSERT_TRUE(QFile::exists(file));
    db::Connection onTheStick = db::Engine().NewConnection();
    onTheStick.Open(file, db::Connection::Access::ReadOnly);
    EXPECT_EQ(onTheStick.Scalar("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(onTheStick.Scalar("SELECT group_concat(Codice) FROM attive"), "006511");
  }
}
