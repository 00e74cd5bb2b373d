#pragma once
// What every benchmark program shares: the same surroundings as the tests
// (Qt application, a temporary data root, scripted dialogs, speech into
// memory) and a run that keeps each benchmark's median time, so a program can
// print the ratio of our code to plain SQLite.
//
// The data root, and with it every project file, is in memory (/dev/shm)
// where there is one, so the disk's sync does not hide the program's own
// work; KORVO_BENCH_ROOT names another folder for it (a disk, to measure
// what its syncs cost). The repetitions of the benchmarks run interleaved in random order and
// the medians are of CPU time, so a machine busy with other work disturbs
// both sides of a ratio alike.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <map>
#include <vector>
#include <string>

#include "kit/application.h"
#include "kit/dialogs.h"
#include "shell/kit_ties.h"
#include "system/paths.h"
#include "system/single_instance.h"
#include "system/speech.h"

namespace bench_support {

class Environment {
 public:
  Environment(int& argc, char** argv) : app_((setPlatform(), argc), argv), root_(rootTemplate()) {
    shell::tieKitToProgram();
    paths::setRoot(root_.path());
    dialogs::useScript(true);
    Speech::configure(Speech::Output::Memory);
  }
  // The lock lives in the temporary root: released before the root goes.
  ~Environment() { single_instance::release(); }
  QString root() const { return root_.path(); }

 private:
  static QString rootTemplate() {
    const QString given = qEnvironmentVariable("KORVO_BENCH_ROOT");
    if (!given.isEmpty()) return given + "/korvo_bench-XXXXXX";
    const QString memory = QStringLiteral("/dev/shm");
    const bool inMemory = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable();
    return (inMemory ? memory : QDir::tempPath()) + "/korvo_bench-XXXXXX";
  }
  static void setPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  Application app_;
  QTemporaryDir root_;
};

// Runs the benchmarks the command line names (all by default), each
// reported as Google Benchmark reports it.
inline void runAll(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

// Median CPU time per iteration of each benchmark, by its function name.
using Medians = std::map<std::string, double>;

inline Medians runBenchmarks(int& argc, char** argv) {
  // Interleaved repetitions unless the command line says otherwise.
  static std::vector<char*> args(argv, argv + argc);
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  bool given = false;
  for (int i = 1; i < argc; ++i) given = given || std::strstr(argv[i], "random_interleaving") != nullptr;
  if (!given) args.insert(args.begin() + 1, interleave);
  int n = static_cast<int>(args.size());
  args.push_back(nullptr);
  class Collector : public benchmark::ConsoleReporter {
   public:
    Medians median;
    void ReportRuns(const std::vector<Run>& runs) override {
      for (const Run& r : runs)
        if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred)
          median[r.run_name.function_name] = r.GetAdjustedCPUTime();
      ConsoleReporter::ReportRuns(runs);
    }
  };
  benchmark::Initialize(&n, args.data());
  Collector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.median;
}

}  // namespace bench_support
