// The recorder on a busy bus: frames through MDIForm1::DATI_RICEVUTI with the
// service window open on its history panel, "ATTIVA" on and the four history
// windows following their classes at the window's refresh. What it reports:
// the growth of the process's resident memory, beside what the history lists
// themselves hold, at every 250,000 frames up to 1,000,000 (the list of
// normal messages reaches its bound of 500,000 lines at 625,000 frames), and
// the processor time a frame costs; then how long a scroll of a window
// holding 500,000 lines takes to draw.
//
// A refresh runs every 30 frames: the window refreshes every 300 ms, and a
// bus at 19200 baud carries about 100 frames of 13 characters a second.

#include "bench_support.h"
#include "system/large_pages.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <unistd.h>

#include "buslink/funzioni_calcolo.h"
#include "service/service.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"

namespace {

constexpr int kFramesPerRefresh = 30;
constexpr int kCheckpoints = 4;

// Frames between two reports: 250,000, or KORVO_RECORDER_STEP frames (a
// shorter run under callgrind).
int64_t checkpoint() {
  const int64_t step = qEnvironmentVariableIntValue("KORVO_RECORDER_STEP");
  return step > 0 ? step : 250000;
}

// A frame as the programmer sends it: start, checksum, body, end.
QByteArray frame(const QString& body, const QString& end = ")") {
  using namespace VARIABILI;
  STRINGA_DA_INVIARE = "(" + body + end;
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  return STRINGA_DA_INVIARE.mid(2, STRINGA_DA_INVIARE.size() - 3).toLatin1();
}

// 1,000 frames of a busy bus: four in five are events of 16 modules (normal
// messages), the rest short messages, status requests and memory writes:
// the classes the four windows show when the window opens.
std::vector<QByteArray> busyBus() {
  std::vector<QByteArray> frames;
  std::mt19937 random(98);
  auto hex = [&](int digits) {
    return QString::number(random() % (1u << (4 * digits)), 16).rightJustified(digits, '0').toUpper();
  };
  const QStringList modules = {"12AF", "3C00", "0A11", "1B20", "2C31", "3D42", "4E53", "5F64",
                               "6A75", "7B86", "8C97", "9DA8", "AEB9", "BFCA", "C0DB", "D1EC"};
  for (int i = 0; i < 1000; ++i) {
    const QString module = modules[static_cast<int>(random() % 16)];
    switch (i % 15) {
      case 0: frames.push_back(("(" + hex(2) + module + "$").toLatin1()); break;
      case 5: frames.push_back(frame("B" + module + "0000")); break;
      case 10: frames.push_back(frame("3" + module + hex(4))); break;
      default: frames.push_back(frame("8" + module + QString("0%1").arg(1 + random() % 8) + hex(2))); break;
    }
  }
  return frames;
}

double residentMB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double listsMB() {
  size_t bytes = 0;
  for (const HistoryList* list : VARIABILI::historyLists()) bytes += list->memoryBytes();
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The service window open on its history panel with the recorder on.
SERVICE& recorder() {
  VARIABILI::PORTA_PROGRAMMATORE = 1;  // a programmer is connected
  SERVICE& w = Forms::get<SERVICE>();
  if (!w.isVisible()) {
    w.Show();
    w.Command6_Click();
    w.Command26_Click();
  }
  return w;
}

void receive(MDIForm1& main, const QByteArray& f) {
  for (char c : f) main.DATI_RICEVUTI(static_cast<uint8_t>(c));
}

void BM_Recorder(benchmark::State& state) {
  MDIForm1& main = Forms::get<MDIForm1>();
  SERVICE& w = recorder();
  w.Command18_Click();
  const std::vector<QByteArray> frames = busyBus();
  for (auto _ : state) {
    const double startMB = residentMB(), startCpu = processSeconds();
    const int64_t step = checkpoint();
    int64_t n = 0;
    for (int c = 1; c <= kCheckpoints; ++c) {
      const double cpu = processSeconds();
      for (; n < c * step; ++n) {
        receive(main, frames[static_cast<size_t>(n % 1000)]);
        if (n % kFramesPerRefresh == kFramesPerRefresh - 1) w.Timer5_Timer();
      }
      const double grown = residentMB() - startMB;
      const double perFrame = (processSeconds() - cpu) / static_cast<double>(step) * 1e6;
      const std::string at = std::to_string(n / 1000) + "k";
      state.counters["rss_MB_" + at] = grown;
      state.counters["lists_MB_" + at] = listsMB();
      state.counters["us_frame_to_" + at] = perFrame;
      std::printf("recorder: %7lld frames: resident +%7.1f MB (lists %5.1f MB), %6.2f us a frame since the last line\n",
                  static_cast<long long>(n), grown, listsMB(), perFrame);
    }
    state.counters["us_frame"] = (processSeconds() - startCpu) / static_cast<double>(n) * 1e6;
  }
}
BENCHMARK(BM_Recorder)->Iterations(1)->Unit(benchmark::kSecond);

// A window holding 500,000 lines scrolled to a random place and drawn.
void BM_HistoryScroll(benchmark::State& state) {
  MDIForm1& main = Forms::get<MDIForm1>();
  SERVICE& w = recorder();
  w.Command18_Click();
  const std::vector<QByteArray> frames = busyBus();
  int64_t normal = 0;
  for (size_t i = 0; normal < HistoryList::kMaxLines; ++i) {
    const QByteArray& f = frames[i % 1000];
    if (f.size() != 13 || f[3] != '8') continue;
    receive(main, f);
    ++normal;
  }
  w.Timer5_Timer();
  auto* box = qobject_cast<QAbstractScrollArea*>(w.findChild<QWidget*>("RichTextBox1"));
  QScrollBar* bar = box->verticalScrollBar();
  std::mt19937 random(5);
  for (auto _ : state) {
    bar->setValue(static_cast<int>(random() % static_cast<unsigned>(bar->maximum() + 1)));
    box->viewport()->repaint();
  }
  state.counters["lines"] = static_cast<double>(normal);
}
BENCHMARK(BM_HistoryScroll)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  large_pages::useForTheHeap(argc, argv);  // as the program runs
  bench_support::Environment env(argc, argv);
  bench_support::runAll(argc, argv);
  return 0;
}
