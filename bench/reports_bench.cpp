// The two link reports of a large office building, as the installer opens
// them from the main page: "Cmd" (links ordered by command point) and "Out"
// (ordered by user point) on a project of 1,500 modules of 20 points and
// 8,000 links. Each is timed from the page's click to its first page laid
// out, wall clock and processor time, and beside them the longest time the
// event loop was held meanwhile (a timer ticking every 10 ms, as
// tests/fixtures/event_loop_hold.h measures it): while it is held the window
// answers nothing, not even its close box.
//
// "Print" prints the report by user point, every page of it, into a PDF
// file as a printer to file does: the time from "STAMPA" to the window's
// controls back, the longest hold meanwhile, the resident memory's peak
// during the print above what the program held before it, and what it
// still holds above that once the print is over.
//
// Allowed: each report ready within 1 s, the event loop never held more
// than 100 ms, the memory after a print within 30 MB of before it. Each
// iteration opens the report and closes it again with its "EXIT", so
// every opening builds its list anew. At the end it prints the median of
// each figure over the iterations.

#include "bench_project.h"
#include "bench_support.h"
#include "system/large_pages.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "exchange/form18.h"
#include "fixtures/event_loop_hold.h"
#include "kit/waits.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "system/printing.h"

namespace {

constexpr int kModules = 1500;
constexpr int64_t kLinks = 8000;
constexpr double kAllowedMs = 1000;
constexpr double kAllowedHoldMs = 100;
constexpr double kAllowedKeptMb = 30;

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Figures {
  std::vector<double> ms, cpuMs, holdMs, peakMb, keptMb, pages;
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

// The resident memory now and its peak (VmRSS, VmHWM), in MB.
double statusMb(const char* field) {
  QFile f("/proc/self/status");
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(int(std::strlen(field))).trimmed().split(' ')[0].toDouble() / 1024;
  return 0;
}
// The peak starts again from what the program holds now.
void resetPeak() {
  QFile f("/proc/self/clear_refs");
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

bool openedFromThePage(benchmark::State& state, int entry) {
  Forms::get<Form3>().Image31_Click(entry);
  if (waits::serveEventsUntil(reportReady, 120000)) return true;
  state.SkipWithError("the report did not come");
  return false;
}

void openReport(benchmark::State& state, int entry, const char* name) {
  for (auto _ : state) {
    fixtures::EventLoopHold hold;
    QElapsedTimer clock;
    clock.start();
    const double cpuAtStart = threadCpuMs();
    if (!openedFromThePage(state, entry)) return;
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

// The print ends when the controls hidden while it goes are back.
void printReport(benchmark::State& state, int entry, const char* name) {
  printing::printToPdfFile(paths::root() + "/report.pdf");
  for (auto _ : state) {
    if (!openedFromThePage(state, entry)) return;
    Form18& report = Forms::get<Form18>();
    waits::servePending();
    const double before = statusMb("VmRSS:");
    resetPeak();
    fixtures::EventLoopHold hold;
    QElapsedTimer clock;
    clock.start();
    const double cpuAtStart = threadCpuMs();
    report.Command3_Click();
    if (!waits::serveEventsUntil([&report] { return report.Command3->isVisible(); }, 1800000)) {
      state.SkipWithError("the print did not end");
      return;
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const double cpuMs = threadCpuMs() - cpuAtStart;
    const double holdMs = double(hold.longestMs());
    waits::servePending();
    const double peak = statusMb("VmHWM:") - before, kept = statusMb("VmRSS:") - before;
    state.SetIterationTime(ms / 1000);
    Figures& f = g_figures[name];
    f.ms.push_back(ms);
    f.cpuMs.push_back(cpuMs);
    f.holdMs.push_back(holdMs);
    f.peakMb.push_back(peak);
    f.keptMb.push_back(kept);
    f.pages.push_back(double(report.Label4->text().mid(6).trimmed().toInt()));
    state.counters["cpu_ms"] = cpuMs;
    state.counters["held_ms"] = holdMs;
    state.counters["peak_mb"] = peak;
    state.counters["kept_mb"] = kept;
    report.Command4_Click();
    waits::servePending();
  }
  printing::printToPdfFile(QString());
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
  benchmark::RegisterBenchmark("BM_Print/Out", printReport, 2, "Print")
      ->Unit(benchmark::kMillisecond)
      ->Iterations(2)
      ->UseManualTime();
  bench_support::runAll(argc, argv);

  std::printf("\nreports of %d modules, %lld links (allowed %.0f ms, the event loop held at most %.0f ms); medians\n",
              kModules, static_cast<long long>(kLinks), kAllowedMs, kAllowedHoldMs);
  std::printf("%-6s %10s %10s %10s %8s %8s %6s\n", "report", "ms", "cpu ms", "held ms", "peak MB", "kept MB",
              "pages");
  bool ok = true;
  for (const auto& [name, f] : g_figures) {
    const bool print = name == "Print";
    const double ms = median(f.ms), held = median(f.holdMs), kept = median(f.keptMb);
    const bool within = (print || ms <= kAllowedMs) && held <= kAllowedHoldMs && kept <= kAllowedKeptMb;
    ok = ok && within;
    std::printf("%-6s %10.1f %10.1f %10.1f %8.1f %8.1f %6.0f%s\n", name.c_str(), ms, median(f.cpuMs), held,
                median(f.peakMb), kept, median(f.pages), within ? "" : "  TOO SLOW");
  }
  std::printf("%s\n", ok ? "OK" : "TOO SLOW");
  fixtures::mainWindow().CHIUDI_DATABASE();
  return 0;
}
