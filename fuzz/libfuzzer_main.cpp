// libFuzzer's entry for one target (named at build time): the Qt
// application on the offscreen platform, scripted dialogs, speech into
// memory and a temporary data root, as the tests have them; then every
// input goes to the target's function.
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/speech.h"
#include "targets.h"

namespace {
const fuzz::Target* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application is left to the end of the process (windows may still
  // be loaded); the data root goes when the fuzzer exits.
  new Application(*argc, *argv);
  static QTemporaryDir root;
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
