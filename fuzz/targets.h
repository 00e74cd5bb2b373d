#pragma once
// The fuzz targets: one entry function for each place where bytes from
// outside enter the program (the programmer's characters, the gateway's
// answers, project files, the infrared ports, capture files, the infrared
// code library, a project merged into the open one). libFuzzer calls a
// target's function with its inputs (fuzz/libfuzzer_main.cpp, built by
// scripts/fuzz);
// the normal test build replays each target's seed corpus through the same
// function (tests/fuzz/seed_corpus_test.cpp).
//
// A target runs in a process that has the Qt application (offscreen), the
// scripted dialogs and a temporary data root, as the tests have them. It
// may keep windows and a project from one input to the next, but every
// input starts from the same state as far as the target's own code goes.
// A target aborts (so the fuzzer records a crash) when the program breaks
// a rule that it must keep for every input.

#include <QPointer>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class MDIForm1;

namespace fuzz {

struct Target {
  const char* name;
  void (*run)(const uint8_t* data, size_t size);
};

// Every target, in a fixed order.
const std::vector<Target>& targets();
const Target* find(std::string_view name);

// Runs one input through a target, then deletes what it left for deletion
// (windows unloaded during the input), as the program's event loop does
// between two user actions; there is no running event loop here.
void runOne(const Target& target, const uint8_t* data, size_t size);

// The folder of a target's seed corpus in the source tree.
QString corpusFolder(std::string_view name);

// Whether the scene a target keeps from one input to the next (a project,
// windows, a fake peer) is to be made: on the first input, and again once
// the main window it was made with is gone. A fuzzer's process runs one
// target and keeps its scene; the seed replay runs each target in a test
// case, and the end of a case deletes every window
// (tests/fixtures/case_isolation.h). `scene` remembers that main window.
bool sceneToMake(QPointer<MDIForm1>& scene);

// Ends the process with a message when `condition` is false: a broken rule
// counts as a crash for the fuzzer and fails the seed replay.
void require(bool condition, const char* what);

// Each target's entry function.
void receptionMainPage(const uint8_t* data, size_t size);
void receptionLinkEditor(const uint8_t* data, size_t size);
void gatewayAnswers(const uint8_t* data, size_t size);
void projectFiles(const uint8_t* data, size_t size);
void infrared(const uint8_t* data, size_t size);
void captureFiles(const uint8_t* data, size_t size);
void storedCodes(const uint8_t* data, size_t size);
void mergedProjects(const uint8_t* data, size_t size);

}  // namespace fuzz
