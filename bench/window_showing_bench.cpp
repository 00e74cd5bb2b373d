// The first showing of every window on a project of 250 modules, 5,000
// points and 5,000 links, opened through the start window as the user opens
// it. Each window is loaded and shown once (its load, the lists it fills and
// its first painting) and stays loaded, as when the user has been through
// every window; each must be up within 100 ms. The link editor is opened as
// the page's link button opens it, with its command and user point pickers
// filled (their item counts are printed). At the end the process's peak
// resident memory (VmHWM) must be under 150 MB.
//
// Every showing is a first one, so each benchmark runs one iteration: run
// the program a few times and take the median of each figure. Beside each
// wall-clock time the processor time of the showing is printed: the work
// itself, which a machine busy with other builds only spreads over a
// longer wall-clock time; of it, the time spent in the kernel and the page
// faults taken (the first touch of the window's picture is most of them).
//
// A shown window holds the picture of itself that the window system draws
// from (its width x height x 4 bytes: 4.9 MB for a window of the full
// 1527 x 800 pixels), printed beside each window's growth. With
// --close_each every window is closed again after its showing, as the user
// goes back to the main page, and the peak is that of the visit of every
// window in turn.

#include "bench_project.h"
#include "bench_support.h"
#include "system/large_pages.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <string>
#include <vector>

#include "kit/dialogs.h"
#include "kit/form.h"
#include "kit/waits.h"
#include "link_editor/form9.h"
#include "shared/lingue.h"
#include "shared/variabili_progetto.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

namespace {

constexpr int64_t kLinks = 5000;
constexpr double kAllowedMs = 100;
constexpr double kAllowedPeakMb = 150;

// Every window the main page leads to, by name (the start window, the main
// window and the main page are up once the project is open).
const char* const kWindows[] = {"SERIALE", "CENTRAGGIO", "HELP",      "MODULI",  "Form11",      "GRAFICO",
                                "Form9",   "AVANZATE",   "Form4",     "ASSOCIA", "PLCSCENARI",  "SCENARI",
                                "TAPP",    "T",          "Zone",      "CLONA",   "Z_CLIMA",     "AVANZATE2",
                                "DALI",    "DMX",        "Form_IR",   "Form_sniffa", "SERVICE", "Form22",
                                "VOCALE",  "Form18",     "MERGE"};

// A figure of /proc/self/status in MB ("VmHWM", "VmRSS").
double statusMb(const char* field) {
  QFile f("/proc/self/status");
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toDouble() / 1024;
  return 0;
}

struct Showing {
  std::string name;
  double ms = 0, cpuMs = 0, rssMb = 0, pictureMb = 0;
  double sysMs = 0;
  long faults = 0;
};

// The thread's kernel time (ms) and its page faults so far.
struct KernelShare {
  double sysMs = 0;
  long faults = 0;
};
KernelShare threadKernelShare() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return {double(u.ru_stime.tv_sec) * 1e3 + double(u.ru_stime.tv_usec) / 1e3, u.ru_minflt + u.ru_majflt};
}

// The processor time the thread has spent, in ms.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
std::vector<Showing> g_showings;
bool g_closeEach = false;
int g_commandPoints = -1, g_userPoints = -1;

// What the user's way into a window does after showing it: the page's link
// button shows the link editor and fills its two point pickers.
void afterShowing(Form& f) {
  if (auto* links = qobject_cast<Form9*>(&f)) {
    links->CARICA_COMBO();
    g_commandPoints = links->Combo_COMANDI->count();
    g_userPoints = links->Combo_UTILIZZATORI->count();
  }
}

// The size of the picture the window system keeps of a shown window.
double pictureMb(const QWidget& w) {
  const double ratio = w.devicePixelRatioF();
  return w.width() * ratio * w.height() * ratio * 4 / (1024.0 * 1024.0);
}

// The project made by the program, filled, closed, and opened again
// through the start window's "Open Project" with the file chosen.
void openProjectThroughStartWindow() {
  LINGUE::ITALIANO();
  const QString file = fixtures::newProject("Banco");
  if (file.isEmpty()) qFatal("cannot make the project");
  bench_project::fillProject(kLinks);
  fixtures::mainWindow().CHIUDI_DATABASE();
  Form1& start = Forms::get<Form1>();
  start.Show();
  waits::servePending();
  dialogs::answerText(VARIABILI::CARTELLA_PROGETTO + "\\" + VARIABILI::NOME_PROGETTO + ".ZTP");
  start.Image1_Click(0);
  waits::servePending();
  if (!Forms::isLoaded<Form3>() || !Forms::get<Form3>().isVisible()) qFatal("the project did not open");
}

void showFirstTime(benchmark::State& state, const char* name) {
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    const double cpuAtStart = threadCpuMs();
    const KernelShare kernelAtStart = threadKernelShare();
    Form* f = Forms::byName(name);
    if (f == nullptr) {
      state.SkipWithError("no such window");
      return;
    }
    f->Show();
    afterShowing(*f);
    waits::servePending();  // its first painting
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const double cpuMs = threadCpuMs() - cpuAtStart;
    const KernelShare kernel = threadKernelShare();
    state.SetIterationTime(ms / 1000);
    g_showings.push_back({name, ms, cpuMs, statusMb("VmRSS"), f->isVisible() ? pictureMb(*f) : 0.0,
                           kernel.sysMs - kernelAtStart.sysMs, kernel.faults - kernelAtStart.faults});
    state.counters["first_show_ms"] = ms;
    if (g_closeEach) f->Unload();
    // A turn of an event loop of its own deletes what was unloaded (the
    // window itself with --close_each, or a window that closed again at
    // once), as the program's loop does once the user is back on the page.
    QEventLoop turn;
    QTimer::singleShot(0, &turn, &QEventLoop::quit);
    turn.exec();
  }
}

}  // namespace

int main(int argc, char** argv) {
  large_pages::useForTheHeap(argc, argv);  // as the program runs
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--close_each") {
      g_closeEach = true;
      std::copy(argv + i + 1, argv + argc, argv + i);
      --argc;
      break;
    }
  bench_support::Environment env(argc, argv);
  openProjectThroughStartWindow();
  const double openMb = statusMb("VmRSS");
  for (const char* name : kWindows)
    benchmark::RegisterBenchmark((std::string("BM_FirstShow/") + name).c_str(), showFirstTime, name)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseManualTime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf("\nfirst showing of each window (allowed %.0f ms), resident memory after it%s\n", kAllowedMs,
              g_closeEach ? " (each window closed after its showing)" : "");
  std::printf("%-14s %8s %8s %8s %8s %8s %8s %10s\n", "window", "ms", "cpu ms", "sys ms", "faults", "RSS MB", "+MB",
              "picture MB");
  double before = openMb;
  int slow = 0;
  for (const Showing& s : g_showings) {
    const bool over = s.ms > kAllowedMs;
    slow += over ? 1 : 0;
    std::printf("%-14s %8.1f %8.1f %8.1f %8ld %8.1f %+8.1f %10.1f%s\n", s.name.c_str(), s.ms, s.cpuMs, s.sysMs, s.faults,
                s.rssMb, s.rssMb - before, s.pictureMb,
                over ? "  TOO SLOW" : "");
    before = s.rssMb;
  }
  std::printf("link editor's pickers: %d command points, %d user points\n", g_commandPoints, g_userPoints);
  const double peak = statusMb("VmHWM");
  std::printf("project open: %.1f MB; peak resident memory with every window shown: %.1f MB (allowed %.0f MB): %s\n",
              openMb, peak, kAllowedPeakMb, peak <= kAllowedPeakMb ? "OK" : "TOO MUCH");
  std::printf("windows over %.0f ms: %d: %s\n", kAllowedMs, slow, slow == 0 ? "OK" : "TOO SLOW");
  fixtures::mainWindow().CHIUDI_DATABASE();
  return 0;
}
