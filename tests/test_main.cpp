// Test entry point: one Qt application per test process (ctest runs every
// test case in a process of its own), scripted dialogs, speech into memory
// and a data root of its own in the process's temporary folder, which goes
// with the process (fixtures/run_temp.h); several cases run in one
// process (a suite run by its filter) each start as in a process of their
// own (fixtures/case_isolation.h). The offscreen platform gets a screen of
// 1600 x 900 pixels, the size of an installer's laptop (its own is 800 x
// 800, smaller than the windows the program lays out), or the size
// KORVO_TEST_SCREEN gives ("1366x768": the pictures of the windows on a
// smaller laptop, scripts/screenshots 1366x768).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdio>
#include <vector>

#include <QTemporaryDir>

#include "fixtures/case_isolation.h"
#include "fixtures/run_temp.h"
#include "kit/application.h"
#include "shell/kit_ties.h"
#include "system/paths.h"
#include "system/single_instance.h"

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

// The pool of displays scripts/test and scripts/test-suites start
// (KORVO_TEST_DISPLAYS, ":90 :91 ..."): the first that no other test process
// of the run holds, locked until this process ends, so that the activation and focus
// of one test never reach another. scripts/test starts as many as ctest runs
// tests at once, so one is free as a case starts; with fewer, a case waits
// while all are taken, for as long as whoever runs it lets it. A suite that needs a
// screen of another size (KORVO_TEST_SCREEN: "1366x768") takes one of that
// size's pool (KORVO_TEST_DISPLAYS_1366x768) when there is one.
QByteArray displayFromPool(const QByteArray& size) {
  const QByteArray sized = size.isEmpty() ? QByteArray() : qgetenv("KORVO_TEST_DISPLAYS_" + size);
  const QList<QByteArray> pool = (sized.isEmpty() ? qgetenv("KORVO_TEST_DISPLAYS") : sized).split(' ');
  if (pool.size() == 1 && pool.first().isEmpty()) return {};
  for (;;) {
    for (const QByteArray& display : pool)
      if (fixtures::run_temp::tryLock("display" + display.mid(1))) return display;  // held until the process ends
    QThread::msleep(100);
  }
}

// The real-display tier runs on a display of the pool, or else on the one
// DISPLAY names. KORVO_TEST_SCREEN, which ctest gives a
// suite that needs a screen of its own size, may also give the text scale
// ("1280x800@144": the desktop draws the text at 144 dpi, 150 %;
// "1366x768@120" at 125 %, on a display of the same pool as "1366x768").
// Whether there is a display.
bool useRealDisplay() {
  const QList<QByteArray> screen = qgetenv("KORVO_TEST_SCREEN").split('@');
  if (screen.size() == 2) qputenv("QT_FONT_DPI", screen[1]);
  const QByteArray display = displayFromPool(screen[0]);
  if (!display.isEmpty()) qputenv("DISPLAY", display);
  return !qgetenv("DISPLAY").isEmpty();
}


// A dark desktop (KORVO_TEST_DESKTOP=dark, which ctest gives the suite
// DarkDesktop and scripts/screenshots dark sets), on a real display: Qt's
// GTK theme with Adwaita dark hands the program a dark palette, as GNOME's
// and KDE's dark themes do; with "dark-sheet" a dark style sheet of the
// kind such users give Qt programs is on the command line too
// (-stylesheet), written into `dir`. The arguments the application is made
// with.
std::vector<char*> onTheDesktop(int argc, char** argv, const QTemporaryDir& dir) {
  std::vector<char*> args(argv, argv + argc);
  const QByteArray desktop = qgetenv("KORVO_TEST_DESKTOP");
  if (!desktop.startsWith("dark")) return args;
  qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
  qputenv("GTK_THEME", "Adwaita:dark");
  if (desktop != "dark-sheet") return args;
  static QByteArray sheet;
  sheet = QFile::encodeName(dir.filePath("dark.qss"));
  QFile out(dir.filePath("dark.qss"));
  if (out.open(QIODevice::WriteOnly))
    out.write("QWidget { background-color: #2b2b2b; color: #e6e6e6; }\n"
              "QPushButton { background-color: #3c3f41; color: #e6e6e6; border: 1px solid #5a5a5a;"
              " padding: 4px 10px; }\n"
              "QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QListView, QTreeView, QTableView {"
              " background-color: #1e1e1e; color: #e6e6e6; border: 1px solid #5a5a5a; }\n");
  static char option[] = "-stylesheet";
  args.push_back(option);
  args.push_back(sheet.data());
  return args;
}

// The process's temporary folder (fixtures/run_temp.h), for the whole of
// main: made before anything is put there, removed after the rest.
struct TemporaryFolder {
  TemporaryFolder() { fixtures::run_temp::start(); }
  ~TemporaryFolder() { fixtures::run_temp::finish(); }
};
}  // namespace

int main(int argc, char** argv) {
  const TemporaryFolder temporaryFolder;
  QTemporaryDir screenDir;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") useLaptopScreen(screenDir);
  if (platform == "xcb" && !useRealDisplay()) {
    fprintf(stderr, "These tests need an X display with a window manager: run ./scripts/test, "
                    "or start one with ./scripts/display and set DISPLAY\n");
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  std::vector<char*> args = onTheDesktop(argc, argv, screenDir);
  int count = int(args.size());
  args.push_back(nullptr);
  Application app(count, args.data());
  shell::tieKitToProgram();
  QTemporaryDir root;
  paths::setRoot(root.path());
  fixtures::useTestSettings();
  fixtures::isolateCases(root.path());
  const int result = RUN_ALL_TESTS();
  single_instance::release();  // before the temporary root goes away
  return result;
}
