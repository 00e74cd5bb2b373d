#pragma once
// What every benchmark program shares: the same surroundings as the tests
// (Qt application, a temporary data root, scripted dialogs, speech into
// memory) and a run that keeps each benchmark's median time, so a program can
// print the ratio of our code to plain SQLite.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>
#include <string>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/speech.h"

namespace bench_support {

class Environment {
 public:
  Environment(int& argc, char** argv) : app_((setPlatform(), argc), argv) {
    paths::setRoot(root_.path());
    dialogs::useScript(true);
    Speech::configure(Speech::Output::Memory);
  }
  // The lock lives in the temporary root: released before the root goes.
  ~Environment() { single_instance::release(); }
  QString root() const { return root_.path(); }

 private:
  static void setPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  Application app_;
  QTemporaryDir root_;
};

// Median real time per iteration of each benchmark, by its function name.
using Medians = std::map<std::string, double>;

inline Medians runBenchmarks(int& argc, char** argv) {
  class Collector : public benchmark::ConsoleReporter {
   public:
    Medians median;
    void ReportRuns(const std::vector<Run>& runs) override {
      for (const Run& r : runs)
        if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred)
          median[r.run_name.function_name] = r.GetAdjustedRealTime();
      ConsoleReporter::ReportRuns(runs);
    }
  };
  benchmark::Initialize(&argc, argv);
  Collector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.median;
}

}  // namespace bench_support
