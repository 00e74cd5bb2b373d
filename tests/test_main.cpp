// Test entry point: one Qt application per test process (ctest runs every
// test case in a process of its own), scripted dialogs, speech into memory
// and a data root of its own in a temporary folder; several cases run in one
// process (a suite run by its filter) each start as in a process of their
// own (fixtures/case_isolation.h). The offscreen platform gets a screen of
// 1600 x 900 pixels, the size of an installer's laptop (its own is 800 x
// 800, smaller than the windows the program lays out), or the size
// KORVO_TEST_SCREEN gives ("1366x768": the pictures of the windows on a
// smaller laptop, scripts/screenshots 1366x768).
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QTemporaryDir>

#include "fixtures/case_isolation.h"
#include "platform/application.h"
#include "platform/paths.h"
#include "platform/single_instance.h"

namespace {
// Points the offscreen platform at a configuration with one screen of
// 1600 x 900, or of the size KORVO_TEST_SCREEN gives, kept in `dir`.
void useLaptopScreen(const QTemporaryDir& dir) {
  const QString file = dir.filePath("screen.json");
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return;
  const QStringList size = QString::fromLocal8Bit(qgetenv("KORVO_TEST_SCREEN")).section('@', 0, 0).split('x');
  const bool given = size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0;
  out.write(QStringLiteral(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                .arg(given ? size[0].toInt() : 1600)
                .arg(given ? size[1].toInt() : 900)
                .toUtf8());
  out.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toLocal8Bit());
}

// The real-display tier runs on one of the X displays scripts/test started
// (KORVO_TEST_DISPLAYS, ":90 :91 ..."): the first that no other test process
// holds, locked until this process ends, so that the activation and focus
// of one test never reach another. A suite that needs a screen of another
// size (KORVO_TEST_SCREEN, which ctest gives it: "1366x768", or
// "1280x800@144" where the desktop draws the text at 144 dpi, 150 %) takes
// one of the displays of that size (KORVO_TEST_DISPLAYS_1366x768), with
// that text scale. Without a list, on the display DISPLAY names. Whether
// there is one.
bool useRealDisplay() {
  const QList<QByteArray> screen = qgetenv("KORVO_TEST_SCREEN").split('@');
  if (screen.size() == 2) qputenv("QT_FONT_DPI", screen[1]);
  const QByteArray sized = screen[0].isEmpty() ? QByteArray() : qgetenv("KORVO_TEST_DISPLAYS_" + screen[0]);
  const QList<QByteArray> pool = (sized.isEmpty() ? qgetenv("KORVO_TEST_DISPLAYS") : sized).split(' ');
  if (pool.size() == 1 && pool.first().isEmpty()) return !qgetenv("DISPLAY").isEmpty();
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 100000) {
    for (const QByteArray& display : pool) {
      const QByteArray lock = QDir::tempPath().toLocal8Bit() + "/korvo-test-display" + display.mid(1) + ".lock";
      const int fd = ::open(lock.constData(), O_CREAT | O_RDWR, 0666);
      if (fd < 0) continue;
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {  // held, with fd, until the process ends
        qputenv("DISPLAY", display);
        return true;
      }
      ::close(fd);
    }
    QThread::msleep(100);
  }
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir screenDir;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") useLaptopScreen(screenDir);
  if (platform == "xcb" && !useRealDisplay()) {
    fprintf(stderr, "These tests need an X display with a window manager: run ./scripts/test, "
                    "or start one with ./scripts/display and set DISPLAY\n");
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  Application app(argc, argv);
  QTemporaryDir root;
  paths::setRoot(root.path());
  fixtures::useTestSettings();
  fixtures::isolateCases(root.path());
  const int result = RUN_ALL_TESTS();
  single_instance::release();  // before the temporary root goes away
  return result;
}
