// libFuzzer's entry for one target (named at build time): the Qt
// application on the offscreen platform, scripted dialogs, speech into
// memory and a temporary data root, as the tests have them; then every
// input goes to the target's function.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "kit/application.h"
#include "kit/dialogs.h"
#include "shell/kit_ties.h"
#include "system/paths.h"
#include "system/single_instance.h"
#include "system/speech.h"
#include "targets.h"

namespace {
const fuzz::Target* target = nullptr;
const char* const kMemoryFolder = "/dev/shm";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application is left to the end of the process (windows may still
  // be loaded); the data root goes when the fuzzer exits.
  new Application(*argc, *argv);
  shell::tieKitToProgram();
  // The data root in memory when the system has a memory file system: the
  // targets that open projects spend most of an input waiting for the disk
  // (a project's transactions are synced, its copies written), and the rules
  // they check are the same on any file system.
  static QTemporaryDir root(QFileInfo(kMemoryFolder).isDir() && QFileInfo(kMemoryFolder).isWritable()
                                ? QStringLiteral("%1/korvo-fuzz-XXXXXX").arg(kMemoryFolder)
                                : QDir::tempPath() + QStringLiteral("/korvo-fuzz-XXXXXX"));
  paths::setRoot(root.path());
  std::atexit([] { single_instance::release(); });
  dialogs::useScript(true);
  Speech::configure(Speech::Output::Memory);
  target = fuzz::find(KORVO_FUZZ_TARGET);
  if (!target) {
    std::fprintf(stderr, "No fuzz target %s\n", KORVO_FUZZ_TARGET);
    std::exit(2);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::runOne(*target, data, size);
  return 0;
}
