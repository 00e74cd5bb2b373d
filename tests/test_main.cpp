// Test entry point: one Qt application per test process (ctest runs every
// test case in a process of its own), scripted dialogs, speech into memory
// and a data root of its own in a temporary folder. The offscreen platform
// gets a screen of 1600 x 900 pixels, the size of an installer's laptop (its
// own is 800 x 800, smaller than the windows the program lays out).
#include <gtest/gtest.h>

#include <QFile>
#include <cstdio>
#include <QTemporaryDir>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/speech.h"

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

// The real-display tier runs on the X display that ctest hands the test
// ("id:90,slots:1" names display :90), or on the one DISPLAY names. Whether
// there is one.
bool useRealDisplay() {
  const QByteArray given = qgetenv("CTEST_RESOURCE_GROUP_0_DISPLAYS");
  if (given.startsWith("id:")) {
    const QByteArray number = given.mid(3).split(',').first();
    qputenv("DISPLAY", ":" + number);
  }
  return !qgetenv("DISPLAY").isEmpty();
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
  dialogs::useScript(true);
  Speech::configure(Speech::Output::Memory);
  const int result = RUN_ALL_TESTS();
  single_instance::release();  // before the temporary root goes away
  return result;
}
