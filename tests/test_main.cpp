// Test entry point: one Qt application per test process (ctest runs every
// test case in a process of its own), scripted dialogs, speech into memory
// and a data root of its own in a temporary folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/speech.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
