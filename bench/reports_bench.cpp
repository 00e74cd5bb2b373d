// The two link reports of a large installation, as the installer opens
// them from the main page: "Cmd" (links ordered by command point) and "Out"
// (ordered by user point) on a project of 400 modules of 20 points and
// 2,000 links. Each is timed from the page's click to its first page laid
// out, wall clock and processor time, and beside them the longest time the
// event loop was held meanwhile (a timer ticking every 10 ms, as
// tests/fixtures/event_loop_hold.h measures it): while it is held the window
// answers nothing, not even its close box.
//
// Allowed: each report ready within 1 s, the event loop never held more
// than 100 ms. Each iteration opens the report and closes it again with its
// "EXIT", so every opening builds its list anew. At the end it prints the
// median of each figure over the iterations.

#include "bench_support.h"
#include "platform/large_pages.h"
#include "bench_project.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "exchange/form18.h"
#include "fixtures/event_loop_hold.h"
#include "platform/waits.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

namespace {

constexpr int kModules = 400;
constexpr int64_t kLinks = 2000;
constexpr double kAllowedMs = 1000;
constexpr double kAllowedHoldMs = 100;

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Figures {
  std::vector<double> ms, cpuMs, holdMs;
};
std::map<std::string, Figures> g_figures;

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The report is on the screen with its first page laid out.
bool reportReady() {
  if (!Forms::isLoaded<Form18>()) return false;
  const Form18& report = Forms::get<Form18>();
  return report.isVisible() && !report.inPreparazione() && report.Text1.count() > 1;
}

void openReport(benchmark::State& state, int entry, const char* name) {
  Form3& page = Forms::get<Form3>();
  for (auto _ : state) {
    fixtures::EventLoopHold hold;
    QElapsedTimer clock;
    clock.start();
    const double cpuAtStart = threadCpuMs();
    page.Image31_Click(entry);
    if (!waits::serveEventsUntil(reportReady, 60000)) {
      state.SkipWithError("the report did not come");
      return;
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const double cpuMs = threadCpuMs() - cpuAtStart;
    const double holdMs = double(hold.longestMs());
    state.SetIterationTime(ms / 1000);
    Figures& f = g_figures[name];
    f.ms.push_back(ms);
    f.cpuMs.push_back(cpuMs);
    f.holdMs.push_back(holdMs);
    state.counters["cpu_ms"] = cpuMs;
    state.counters["held_ms"] = holdMs;
    Forms::get<Form18>().Command4_Click();
    waits::servePending();
  }
}

}  // namespace

int main(int argc, char** argv) {
  large_pages::useForTheHeap(argc, argv);  // as the program runs
  bench_support::Environment env(argc, argv);
  bench_project::newFilledProject(kLinks, kModules);
  Forms::get<Form3>().Show();
  waits::servePending();
  for (const auto& [entry, name] : {std::pair{1, "Cmd"}, std::pair{2, "Out"}})
    benchmark::RegisterBenchmark((std::string("BM_Report/") + name).c_str(), openReport, entry, name)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->UseManualTime();
  bench_support::runAll(argc, argv);

  std::printf("\nreports of %d modules, %lld links (allowed %.0f ms, the event loop held at most %.0f ms); medians\n",
              kModules, static_cast<long long>(kLinks), kAllowedMs, kAllowedHoldMs);
  std::printf("%-6s %10s %10s %10s\n", "report", "ms", "cpu ms", "held ms");
  bool ok = true;
  for (const auto& [name, f] : g_figures) {
    const double ms = median(f.ms), held = median(f.holdMs);
    const bool within = ms <= kAllowedMs && held <= kAllowedHoldMs;
    ok = ok && within;
    std::printf("%-6s %10.1f %10.1f %10.1f%s\n", name.c_str(), ms, median(f.cpuMs), held,
                within ? "" : "  TOO SLOW");
  }
  std::printf("%s\n", ok ? "OK" : "TOO SLOW");
  fixtures::mainWindow().CHIUDI_DATABASE();
  return 0;
}
