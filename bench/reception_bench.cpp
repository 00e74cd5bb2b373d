// Reception throughput: characters per second that MDIForm1::DATI_RICEVUTI
// takes on a long stream of mixed traffic (events, type answers, short
// messages, acknowledgments, noise), with a listener on the routed frames.
// At 19200 baud the line brings about 1,920 characters a second; the
// program must take at least 1,000 times that on one core.
//
// And the program's waits for a reply: a frame sent over a TCP link on
// 127.0.0.1 and its answer waited for as a run waits for each
// acknowledgment (`BM_WaitForAReply`, wall clock per frame: well under a
// millisecond, since the wait ends when the answer arrives, not at a tick
// of its own); and a wait of 400 ms with a timer ticking beside it
// (`BM_WaitOf400ms`, the processor time it takes: a wait sleeps between the
// events it serves, so a few milliseconds at most).

#include "bench_support.h"
#include "system/large_pages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "buslink/bus_hooks.h"
#include "buslink/funzioni_calcolo.h"
#include "kit/waits.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"
#include "system/paths.h"
#include "system/single_instance.h"
#include "system/speech.h"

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

// One frame out and its answer back, the peer answering each frame as it
// comes, as the programmer does; timed from the write to the wait's end.
void BM_WaitForAReply(benchmark::State& state) {
  QTcpServer server;
  QTcpSocket program;
  if (!server.listen(QHostAddress::LocalHost)) return state.SkipWithError("no port on 127.0.0.1");
  program.connectToHost(QHostAddress::LocalHost, server.serverPort());
  if (!program.waitForConnected(3000) || !server.waitForNewConnection(3000))
    return state.SkipWithError("no connection on 127.0.0.1");
  QTcpSocket* peer = server.nextPendingConnection();
  QObject::connect(peer, &QTcpSocket::readyRead, [peer] {
    peer->write(QByteArray(peer->readAll().size(), '!'));
    peer->flush();
  });
  qint64 read = 0;
  QObject::connect(&program, &QTcpSocket::readyRead, [&] { read += program.readAll().size(); });
  QElapsedTimer clock;
  for (auto _ : state) {
    const qint64 expected = read + 1;
    clock.start();
    program.write("?");
    program.flush();
    if (!waits::serveEventsUntil([&] { return read == expected; }, 1000)) return state.SkipWithError("no answer");
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
  }
}
BENCHMARK(BM_WaitForAReply)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(400)->Repetitions(5);

double processorMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_WaitOf400ms(benchmark::State& state) {
  int ticks = 0;
  QTimer ticking;
  QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
  ticking.start(50);
  for (auto _ : state) {
    const double before = processorMs();
    FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(400);
    state.SetIterationTime((processorMs() - before) / 1e3);
  }
  state.counters["ticks"] = ticks;
}
BENCHMARK(BM_WaitOf400ms)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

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
