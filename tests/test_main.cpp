// Test entry point: one Qt application per test process (ctest runs every
// test case in a process of its own), scripted dialogs, speech into memory
// and a data root of its own in a temporary folder; several cases run in one
// process (a suite run by its filter) each start as in a process of their
// own (fixtures/case_isolation.h). The offscreen platform gets a screen of
// 1600 x 900 pixels, the size of an installer's laptop (its own is 800 x
// 800, smaller than the windows the program lays out).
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
// Points the offscreen platform at a configuration with one 1600 x 900
// screen, kept in `dir`.
void useLaptopScreen(const QTemporaryDir& dir) {
  const QString file = dir.filePath("screen.json");
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return;
  out.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1600, "height": 900}]})");
  out.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toLocal8Bit());
}

// The real-display tier runs on one of the X displays scripts/test started
// (KORVO_TEST_DISPLAYS, ":90 :91 ..."): the first that no other test process
// holds, locked until this process ends, so that the activation and focus
// of one test never reach another. Without that list, on the display
// DISPLAY names. Whether there is one.
bool useRealDisplay() {
  const QList<QByteArray> pool = qgetenv("KORVO_TEST_DISPLAYS").split(' ');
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
