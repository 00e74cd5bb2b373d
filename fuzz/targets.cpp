#include "targets.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstdio>
#include <cstdlib>

#include "kit/form.h"
#include "shell/mdiform1.h"

namespace fuzz {

const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      {"reception_main_page", &receptionMainPage},
      {"reception_link_editor", &receptionLinkEditor},
      {"gateway_answers", &gatewayAnswers},
      {"project_files", &projectFiles},
      {"infrared", &infrared},
      {"capture_files", &captureFiles},
      {"stored_codes", &storedCodes},
      {"merged_projects", &mergedProjects},
  };
  return all;
}

const Target* find(std::string_view name) {
  for (const Target& t : targets())
    if (name == t.name) return &t;
  return nullptr;
}

void runOne(const Target& target, const uint8_t* data, size_t size) {
  target.run(data, size);
  // Every widget made queues a request to be polished, which only an event
  // loop delivers, and showing a widget polishes it anyway. Dropped before
  // the windows unloaded are deleted: every widget deleted looks through
  // the whole queue for its own events, and a main page has hundreds.
  QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString corpusFolder(std::string_view name) {
  return QStringLiteral(KORVO_FUZZ_CORPUS "/") + QString::fromUtf8(name.data(), qsizetype(name.size()));
}

bool sceneToMake(QPointer<MDIForm1>& scene) {
  if (scene) return false;
  scene = &Forms::get<MDIForm1>();
  return true;
}

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "Fuzz target: rule broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz
