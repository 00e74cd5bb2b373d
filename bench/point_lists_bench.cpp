// Building the link editor's command-point and user-point lists of a
// 250-module project (20 points each: 8 inputs, 8 relays, 4 dimmers; about
// 5,000 points) against a plain SQLite select of the same rows into
// QStrings. Prints the median time per point of each and their ratio.

#include "bench_support.h"
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "fixtures/point_list_fixture.h"
#include "link_editor/form9.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/speech.h"
#include "shared/variabili_elenchi.h"
#include "shell/mdiform1.h"

namespace {

constexpr int kModules = 250;
constexpr int kPoints = 20;
QString g_file;

void fillProject() {
  db::Transaction t(fixtures::connection());
  const char* letters = "PTIQnRAG";
  for (int m = 1; m <= kModules; ++m) {
    const QString code = QString("%1").arg(m, 4, 16, QChar('0')).toUpper() + "12";
    fixtures::modulo(code, QString("Modulo %1").arg(m));
    for (int p = 1; p <= 8; ++p)
      fixtures::punto({code, QString::number(p), QString::number(p), "INPUT", QString(letters[p - 1]),
                       QString("Tasto %1 %2").arg(m).arg(p)});
    for (int p = 9; p <= 16; ++p)
      fixtures::punto({code, QString::number(p), QString::number(p - 8), "RELE", "", QString("Luce %1 %2").arg(m).arg(p)});
    for (int p = 17; p <= 20; ++p)
      fixtures::punto({code, QString::number(p), QString::number(p - 16), "DIMMER", "",
                       QString("Faro %1 %2").arg(m).arg(p)});
  }
  t.commit();
}

void BM_CommandPoints(benchmark::State& state) {
  MDIForm1& m = fixtures::mainWindow();
  for (auto _ : state) {
    m.CARICA_PUNTI_TRASMITTENTI();
    m.CARICA_PUNTI_TRASMITTENTI_ESTESI();
    m.EVENTI_SPECIALI();
  }
  state.counters["items"] = Forms::get<Form9>().Combo_COMANDI->count();
}

void BM_UserPoints(benchmark::State& state) {
  MDIForm1& m = fixtures::mainWindow();
  for (auto _ : state) m.CARICA_PUNTI_UTILIZZATORI();
  state.counters["items"] = Forms::get<Form9>().Combo_UTILIZZATORI->count();
}

// The same rows read with one prepared select into QStrings.
void BM_PlainSelect(benchmark::State& state) {
  sqlite3* h = fixtures::connection().handle();
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT ID, nick, numero_filo, tipologia, Ing, codice FROM nick ORDER BY nick", -1, &st,
                       nullptr);
    QString last;
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int c = 0; c < 6; ++c)
        last = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(last);
  }
}

#define KORVO_BENCH(f) \
  BENCHMARK(f)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true)
KORVO_BENCH(BM_CommandPoints);
KORVO_BENCH(BM_UserPoints);
KORVO_BENCH(BM_PlainSelect);


}  // namespace

int main(int argc, char** argv) {
  bench_support::Environment env(argc, argv);
  g_file = fixtures::newProject("Banco");
  if (g_file.isEmpty()) qFatal("cannot make the project");
  fillProject();

  bench_support::Medians median = bench_support::runBenchmarks(argc, argv);
  fixtures::mainWindow().CHIUDI_DATABASE();

  const double points = kModules * kPoints;
  const double plain = median["BM_PlainSelect"];
  std::printf("\nMedian time per point (%d points)\n", int(points));
  for (const char* name : {"BM_CommandPoints", "BM_UserPoints", "BM_PlainSelect"})
    std::printf("%-18s %8.3f ms total  %8.2f us/point  ratio to plain %.1f\n", name, median[name],
                median[name] * 1000 / points, plain > 0 ? median[name] / plain : 0.0);
  return 0;
}
