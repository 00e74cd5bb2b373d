// The look at the project's file on a large installation's project: 1,500
// modules of 20 points and 8,000 links (bench_project's generated
// building), opened on a connection of its own as the program keeps its
// project open.
//
// - Action look: the first statement of an action, one module's row read,
//   with the look at the file before it (wall time); also right after a
//   save (the save not timed), when the look sums what the file holds.
// - Save: one module's name written in one commit, as a window saves it
//   (the look before it, the stamp and the sum of what it left; CPU time).
// - Copy renamed over (for reference): a byte-identical copy of the file
//   renamed over it by another program (outside the timing), then an
//   action's first statement (wall time): the file at the name is taken in
//   the place of the one held.
//
// The project file is in memory (/dev/shm) unless KORVO_BENCH_ROOT names a
// folder on a disk. Medians of five repetitions, interleaved.

#include "bench_project.h"
#include "bench_support.h"
#include "system/large_pages.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "projectdb/database.h"
#include "projectdb/file_watch.h"
#include "shell/mdiform1.h"

namespace {

constexpr int kModules = 1500;
constexpr int64_t kLinks = 8000;

QString g_file;
int g_rows = 0;
int64_t g_saves = 0;  // every save of the run writes a name not written before

// The generated building, made once, closed, and kept as the file every
// benchmark opens.
void makeProject() {
  bench_project::newFilledProject(kLinks, kModules);
  MDIForm1& main = Forms::get<MDIForm1>();
  const QString made = main.fileProgetto();
  main.CHIUDI_DATABASE();
  g_file = QFileInfo(made).absolutePath() + "/Edificio.ZTP";  // in the run's data root
  QFile::remove(g_file);
  if (!QFile::rename(made, g_file)) qFatal("cannot keep the project");
  db::Connection cn;
  cn.Open(g_file);
  g_rows = cn.Scalar("SELECT count(*) FROM attive").toInt();
  std::printf("project file: %.1f MB, %d modules\n", double(QFileInfo(g_file).size()) / 1e6, g_rows);
}

// The project opened as the program keeps it open, its time an hour back
// (a project not written for a while), read once.
db::Connection openProject() {
  const QByteArray name = QFile::encodeName(g_file);
  struct timespec times[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  ::utimensat(AT_FDCWD, name.constData(), times, 0);
  db::Connection cn;
  cn.Open(g_file);
  db::actionStarts();
  cn.Scalar("SELECT nome FROM attive WHERE rowid = 1");
  return cn;
}

// A save as a window makes one: an action, one module's name written.
void save(db::Connection& cn, int64_t i) {
  db::actionStarts();
  cn.Execute("UPDATE attive SET nome = ? WHERE rowid = ?", {QString("Modulo %1").arg(i), i % g_rows + 1});
}

// The first statement of an action, timed by hand (wall time).
double timedLook(db::Connection& cn) {
  const auto start = std::chrono::steady_clock::now();
  db::actionStarts();
  benchmark::DoNotOptimize(cn.Scalar("SELECT nome FROM attive WHERE rowid = 1"));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void look(benchmark::State& state, bool afterASave) {
  db::Connection cn = openProject();
  for (auto _ : state) {
    if (afterASave) save(cn, ++g_saves);
    state.SetIterationTime(timedLook(cn));
  }
  if (cn.fileChanges() != 0) state.SkipWithError("the program's own save taken for another program's");
}

void BM_ActionLook_Large(benchmark::State& state) { look(state, false); }
void BM_ActionLookAfterASave_Large(benchmark::State& state) { look(state, true); }

void BM_Save_Large(benchmark::State& state) {
  db::Connection cn = openProject();
  for (auto _ : state) save(cn, ++g_saves);
  if (cn.fileChanges() != 0) state.SkipWithError("the program's own save taken for another program's");
  if (cn.Scalar("SELECT nome FROM attive WHERE rowid = ?", {QString::number(g_saves % g_rows + 1)}) !=
      QString("Modulo %1").arg(g_saves))
    state.SkipWithError("the save wrote nothing");
}

void BM_LookAfterACopyRenamedOver_Large(benchmark::State& state) {
  db::Connection cn = openProject();
  const QString copy = g_file + ".tmp";
  for (auto _ : state) {
    QFile::remove(copy);
    if (!QFile::copy(g_file, copy) || ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(g_file).constData()) != 0)
      state.SkipWithError("cannot rename a copy over the file");
    state.SetIterationTime(timedLook(cn));
  }
}

#define KORVO_LOOK_BENCH(f)            \
  BENCHMARK(f)                         \
      ->Unit(benchmark::kMicrosecond)  \
      ->UseManualTime()                \
      ->MinTime(0.5)                   \
      ->Repetitions(5)                 \
      ->ReportAggregatesOnly(true)
KORVO_LOOK_BENCH(BM_ActionLook_Large);
KORVO_LOOK_BENCH(BM_ActionLookAfterASave_Large);
BENCHMARK(BM_Save_Large)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
KORVO_LOOK_BENCH(BM_LookAfterACopyRenamedOver_Large);

}  // namespace

int main(int argc, char** argv) {
  large_pages::useForTheHeap(argc, argv);  // as the program runs
  bench_support::Environment env(argc, argv);
  makeProject();
  bench_support::runBenchmarks(argc, argv);
  return 0;
}
