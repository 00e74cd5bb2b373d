// A whole programming run of a 250-module project (one link into each
// module), and of a 1,000-module one, against a programmer that acknowledges every frame at once, on a
// pseudo-terminal. The protocol itself makes the run wait: the pause after
// the reset pass, the pauses before five steps, the pauses that end phases,
// 100 ms after each enter and leave broadcast and after the last step, and
// each frame's pause after its acknowledgment. The run's own work (reading the project, building the
// frames, the round trip of each acknowledgment, clearing the marks,
// copying the project) must stay within 5 % of the sum of those waits, and
// grow no faster than the number of frames: the own work per frame of the
// larger run is compared with that of the smaller one.
//
// And the run's preparation on a large installation (1,501 modules of 20
// points, 8,000 links, a voice name on every named output, a vocabulary of
// 3,000 words and a LAN interface): from the start of the run to its first
// frame the program rebuilds the voice links, the gateway copy and the list
// of numbered points. Beside its time, the longest time it held the event
// loop (a timer ticking every 10 ms): while it does, the window answers
// nothing, STOP included. Allowed: 100 ms.

#include "bench_project.h"
#include "bench_support.h"
#include "system/large_pages.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "buslink/port_table.h"
#include "fixtures/event_loop_hold.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/project_fixture.h"
#include "kit/waits.h"
#include "programming/form4.h"
#include "shared/lingue.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_voce.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

namespace {

constexpr double kAllowedOverhead = 0.05;
// The own work per frame of the larger run may exceed that of the smaller
// one by this factor (the machine's noise), not more.
constexpr double kAllowedGrowth = 1.5;
const QByteArray kEnter = "00(1E600000055]";
const QByteArray kLeave = "00(366000000AA]";

// The project: modules 0100 to 01F9 of type 11, each marked, each with one
// link into its output 9.
void makeProject(int modules) {
  LINGUE::ITALIANO();
  fixtures::newProject("Banco" + QString::number(modules));
  db::Connection& cn = fixtures::connection();
  db::Transaction t(cn);
  for (int i = 0; i < modules; ++i) {
    const QString address = QString::number(0x100 + i, 16).toUpper().rightJustified(4, '0');
    fixtures::insertRow(cn, "attive", {{"ID", QString::number(i + 1)}, {"Codice", address + "11"},
                                       {"nome", "Modulo"}, {"Modificato", "Pg"}});
    fixtures::insertRow(cn, "associazioni", {{"ID", QString::number(i + 1)}, {"identificativoRX", address + "11/9"},
                                             {"identificativoTX", "0090AB/1"}, {"PROG", "Pg"},
                                             {"PROG1", (address + "8109").leftJustified(35, '0')}});
  }
  t.commit();
}

struct Result {
  double runMs = 0, waitsMs = 0;
  size_t frames = 0;
  double ownPerFrameMs() const { return frames > 0 ? (runMs - waitsMs) / static_cast<double>(frames) : 0; }
};
// The last run of each size, by number of modules.
std::map<int, Result> g_results;

// The pauses that end phases, whatever the project holds: the display
// phase's two passes, the parameters, the radio modules, and the presence
// and clone data, 200 ms each. (The phases this project sends nothing in,
// the texts and the input types among them, return before their pauses.)
constexpr double kPhaseEndPausesMs = 5 * 200;

// The waits the protocol sets for the frames the programmer received.
double mandatedWaits(const FakeProgrammer& fake) {
  const auto& a = programming::attese();
  double ms = a.resetWait + 5.0 * a.phasePause + kPhaseEndPausesMs +
              programming::kBroadcastPauseMs /* before the leave broadcast */;
  for (const auto& f : fake.frames()) {
    if (f.text == kEnter || f.text == kLeave)
      ms += programming::kBroadcastPauseMs;
    else
      ms += programming::kSerialAfterMs;
  }
  return ms;
}

// The programmer on a pseudo-terminal, the port open, its first answer
// already handed over.
void connect(FakeProgrammer& fake) {
  const int port = port_table::addPort(fake.openPty());
  MDIForm1& main = Forms::get<MDIForm1>();
  port_table::open(*main.MSComm1, port);
  VARIABILI::MODO_LAN = "N0";
  VARIABILI::PORTA_PROGRAMMATORE = port;
  fake.sendPty("x");  // the port hands over its first answer at once from now on
  waits::serveEventsUntil([] { return VARIABILI::FINESTRA_RICEZIONE[99] == 'x'; }, 2000);
}

Result runOnce() {
  FakeProgrammer fake;
  connect(fake);
  MDIForm1& main = Forms::get<MDIForm1>();

  Form3& page = Forms::get<Form3>();
  page.Show();
  page.Image8_Click();
  Form4& w = Forms::get<Form4>();
  QElapsedTimer clock;
  clock.start();
  w.Image1_Click();
  Result r;
  r.runMs = static_cast<double>(clock.elapsed());
  r.waitsMs = mandatedWaits(fake);
  r.frames = fake.frames().size();
  w.Unload();
  main.MSComm1->close();
  return r;
}

void BM_ProgrammingRun(benchmark::State& state) {
  const int modules = static_cast<int>(state.range(0));
  makeProject(modules);
  Result r;
  for (auto _ : state) {
    fixtures::connection().Execute("UPDATE attive SET Modificato = 'Pg'");
    fixtures::connection().Execute("UPDATE associazioni SET PROG = 'Pg'");
    r = runOnce();
  }
  const double overhead = (r.runMs - r.waitsMs) / r.waitsMs;
  state.counters["run_ms"] = r.runMs;
  state.counters["waits_ms"] = r.waitsMs;
  state.counters["frames"] = static_cast<double>(r.frames);
  state.counters["overhead_pct"] = 100.0 * overhead;
  g_results[modules] = r;
  std::printf("programming run of %d modules: %zu frames, %.0f ms, protocol waits %.0f ms, own work %.0f ms = %.1f %% "
              "(allowed %.0f %%), %.2f ms a frame: %s\n",
              modules, r.frames, r.runMs, r.waitsMs, r.runMs - r.waitsMs, 100.0 * overhead, 100.0 * kAllowedOverhead,
              r.ownPerFrameMs(), overhead <= kAllowedOverhead ? "OK" : "TOO SLOW");
}
BENCHMARK(BM_ProgrammingRun)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// ---- the preparation of a large installation ----

constexpr int kLargeModules = 1501;
constexpr int64_t kLargeLinks = 8000;
constexpr int kWords = 3000;
constexpr double kAllowedHoldMs = 100;

// The installation of bench_project at 1,501 modules and 8,000 links, its
// last module a LAN interface (type 28), a voice name and an output number
// on every named output, one module marked for programming; and a
// vocabulary in memory as the page loads it.
void makeLargeProject() {
  bench_project::newFilledProject(kLargeLinks, kLargeModules);
  db::Connection& cn = fixtures::connection();
  const QString from = bench_project::codeOf(kLargeModules), lan = from.left(4) + "28";
  db::Transaction t(cn);
  cn.Execute("UPDATE attive SET codice = ? WHERE codice = ?", {lan, from});
  cn.Execute("UPDATE nick SET codice = ? WHERE codice = ?", {lan, from});
  cn.Execute("UPDATE associazioni SET identificativoRX = ? || substr(identificativoRX, 7) "
             "WHERE substr(identificativoRX, 1, 6) = ?",
             {lan, from});
  cn.Execute("UPDATE nick SET nome_vocale = lower(nick), OUT_UNIVOCO = ID "
             "WHERE nick <> '' AND 0 + campo BETWEEN 9 AND 16");
  cn.Execute("UPDATE attive SET Modificato = ''");
  cn.Execute("UPDATE attive SET Modificato = 'Pg' WHERE ID = (SELECT min(ID) FROM attive)");
  t.commit();
  using namespace VARIABILI;
  TABELLA_VOCABOLI.assign(5001, RigaVocabolo{});
  static const char* places[] = {"cucina", "sala", "camera", "bagno", "studio"};
  for (int i = 0; i < kWords; ++i) {
    RigaVocabolo& v = TABELLA_VOCABOLI[size_t(i)];
    v[0] = QString("parola_%1").arg(i);
    if (i % 3 == 0) v[1] = places[i % 5];
    if (i % 3 == 1) v[2] = "luce";
    if (i % 7 == 0) v[5] = "accendi";
    v[6] = QString::number(i);
  }
  NUM_VOCABOLI = kWords - 1;
}

struct Preparation {
  double ms = 0, cpuMs = 0, holdMs = 0;
};
std::vector<Preparation> g_preparations;

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The run of the marked module from the window's AGGIORNA and PROSEGUI, as
// the installer starts it, timed from PROSEGUI to its first frame; STOP is
// then confirmed, so the run ends after its first step.
void BM_Preparation(benchmark::State& state) {
  makeLargeProject();
  FakeProgrammer fake;
  connect(fake);
  programming::attese() = {60000, 20, 50};
  Form3& page = Forms::get<Form3>();
  page.Show();
  page.Image8_Click();
  Form4& w = Forms::get<Form4>();
  for (auto _ : state) {
    w.Image2_Click();
    Preparation p;
    bool first = true;
    fixtures::EventLoopHold hold;
    QElapsedTimer clock;
    const double cpuAtStart = threadCpuMs();
    programming::attese().dopoIngresso = [&] {
      if (!first) return;
      first = false;
      p.ms = double(clock.nsecsElapsed()) / 1e6;
      p.cpuMs = threadCpuMs() - cpuAtStart;
      p.holdMs = double(hold.longestMs());
      w.BLOCCO_RICHIESTO = -1;
    };
    clock.start();
    w.Command4_Click();
    programming::attese().dopoIngresso = nullptr;
    if (first) {
      state.SkipWithError("the run sent no frame");
      break;
    }
    state.SetIterationTime(p.ms / 1000);
    state.counters["cpu_ms"] = p.cpuMs;
    state.counters["held_ms"] = p.holdMs;
    g_preparations.push_back(p);
  }
  w.Unload();
  Forms::get<MDIForm1>().MSComm1->close();
}
BENCHMARK(BM_Preparation)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void printPreparation() {
  if (g_preparations.empty()) return;
  std::vector<double> ms, cpu, held;
  for (const Preparation& p : g_preparations) {
    ms.push_back(p.ms);
    cpu.push_back(p.cpuMs);
    held.push_back(p.holdMs);
  }
  std::printf("preparation of %d modules, %lld links (medians of %zu): %.1f ms, %.1f ms cpu, the event loop held "
              "at most %.1f ms (allowed %.0f): %s\n",
              kLargeModules, static_cast<long long>(kLargeLinks), ms.size(), median(ms), median(cpu), median(held),
              kAllowedHoldMs, median(held) <= kAllowedHoldMs ? "OK" : "HOLDS THE WINDOW");
}

// The own work per frame of the largest run against the smallest.
void printGrowth() {
  if (g_results.size() < 2) return;
  const auto& [small, a] = *g_results.begin();
  const auto& [large, b] = *g_results.rbegin();
  const double growth = a.ownPerFrameMs() > 0 ? b.ownPerFrameMs() / a.ownPerFrameMs() : 0;
  std::printf("own work per frame: %.2f ms at %d modules, %.2f ms at %d modules: %.2f times (allowed %.1f): %s\n",
              a.ownPerFrameMs(), small, b.ownPerFrameMs(), large, growth, kAllowedGrowth,
              growth <= kAllowedGrowth ? "OK" : "GROWS FASTER THAN THE FRAMES");
}

}  // namespace

int main(int argc, char** argv) {
  large_pages::useForTheHeap(argc, argv);  // as the program runs
  bench_support::Environment env(argc, argv);
  bench_support::runAll(argc, argv);
  printGrowth();
  printPreparation();
  return 0;
}
