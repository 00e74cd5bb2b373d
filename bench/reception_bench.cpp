// Reception throughput: characters per second that MDIForm1::DATI_RICEVUTI
// takes on a long stream of mixed traffic (events, type answers, short
// messages, acknowledgments, noise), with a listener on the routed frames.
// At 19200 baud the line brings about 1,920 characters a second; the
// program must take at least 1,000 times that on one core.

#include "bench_support.h"
#include "platform/large_pages.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "buslink/bus_hooks.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/speech.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"

namespace {

constexpr double kLineCharsPerSecond = 1920.0;
constexpr double kRequiredRatio = 1000.0;

QByteArray mixedStream() {
  const char* samples[] = {"(0E80000FF00)", "OK", "(1E600000055]", "[25A01050000]", "(12$",
                          "xx\r\n", "(3E30105010A]", "ABCD", "(1e6]", "\0\0"};
  QByteArray stream;
  while (stream.size() < 1 << 20)
    for (const char* p : samples) stream += QByteArray(p, p[0] == '\0' ? 2 : static_cast<int>(qstrlen(p)));
  return stream;
}

void BM_Reception(benchmark::State& state) {
  MDIForm1& main = Forms::get<MDIForm1>();
  int64_t routed = 0;
  VARIABILI::DALI_IN_ATTESA = "SI";
  bus_hooks::Installed dali(bus_hooks::DALI_RIC, [&] { routed += VARIABILI::STRINGA_RICEVUTA.size(); });
  const QByteArray stream = mixedStream();
  for (auto _ : state) {
    for (char c : stream) main.DATI_RICEVUTI(static_cast<uint8_t>(c));
    benchmark::DoNotOptimize(routed);
  }
  const double chars = static_cast<double>(state.iterations()) * static_cast<double>(stream.size());
  state.counters["chars_per_s"] = benchmark::Counter(chars, benchmark::Counter::kIsRate);
  state.SetItemsProcessed(static_cast<int64_t>(chars));
}
BENCHMARK(BM_Reception)->Unit(benchmark::kMillisecond);

// Prints the ratio to the line speed once the benchmark has run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto it = run.counters.find("chars_per_s");
      if (it == run.counters.end()) continue;
      const double ratio = it->second.value / kLineCharsPerSecond;
      std::printf("reception: %.0f characters/s = %.0f x the line speed (required %.0f x): %s\n",
                  it->second.value, ratio, kRequiredRatio, ratio >= kRequiredRatio ? "OK" : "TOO SLOW");
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  large_pages::useForTheHeap(argc, argv);  // as the program runs
  bench_support::Environment env(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
