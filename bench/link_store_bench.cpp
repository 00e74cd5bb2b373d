// The link store on a project with 20,000 links, beside plain SQLite.
//
// - Find: MDIForm1.CERCA_LINK_E for links spread over the table (a different
//   pair each call). Plain: a prepared "SELECT ID, modo_ ... WHERE
//   identificativoRX = ? AND identificativoTX = ?" on a copy of the project
//   file that has an index on (identificativoRX, identificativoTX), and the
//   same statement on the project file as it is (no index).
// - Add: MDIForm1.AGGIUNGI_LINK (programming strings, next ID, the row, the
//   "Pg" marks of the module and of its links). The added row is deleted
//   again outside the timing, so the table stays at 20,000 links. Plain: a
//   prepared INSERT of one row into the indexed copy, deleted the same way.
//
// At the end it prints the median time per call and the ratios store / plain.

#include "bench_support.h"
#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/speech.h"
#include "shared/variabili_links.h"
#include "shared/variabili_progetto.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

constexpr int kLinks = 20000;
constexpr int kLinksPerModule = 25;

MDIForm1& mainWindow() { return Forms::get<MDIForm1>(); }

QString moduleCode(int module) { return QString("%1").arg(module, 4, 16, QChar('0')).toUpper() + "15"; }
QString receiverOf(int i) { return moduleCode(i / kLinksPerModule + 1) + "/" + QString::number(i % 8 + 1); }
QString transmitterOf(int i) { return moduleCode(i % 700 + 2000) + "/" + QString::number(i % 24 + 1); }

QString g_projectFile;
QString g_indexedFile;

void makeProject() {
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti");
  MDIForm1& m = mainWindow();
  NOME_PROGETTO = "Collegamenti";
  if (!m.CREO_PROGETTO_NUOVO2() || !m.APRI_DATABASE(QString())) qFatal("project: %s", qPrintable(m.erroreDatabase()));
  db::Transaction t(m.CN);
  for (int module = 1; module <= kLinks / kLinksPerModule; ++module)
    m.CN.Execute("INSERT INTO attive (ID, Codice, Modificato) VALUES (?1, ?2, '')",
                 {QString::number(module), moduleCode(module)});
  for (int i = 0; i < kLinks; ++i)
    m.CN.Execute(
        "INSERT INTO associazioni (ID, PROG, identificativoRX, OUT_RX, identificativoTX, IN_TX, opzione, modo_, "
        "PROG1) VALUES (?1, '', ?2, ?3, ?4, ?5, 'P', '000100001', '01230230456000A00001001FB0905008000')",
        {QString::number(i + 1), receiverOf(i), QString::number(i % 8 + 1), transmitterOf(i),
         QString::number(i % 24 + 1)});
  t.commit();
  g_projectFile = paths::local(CARTELLA_PROGETTO + "\\" + NOME_PROGETTO + ".ZTP");
  g_indexedFile = g_projectFile + ".indexed";
  QFile::remove(g_indexedFile);
  if (!QFile::copy(g_projectFile, g_indexedFile)) qFatal("cannot copy the project");
  sqlite3* h = nullptr;
  sqlite3_open(g_indexedFile.toUtf8().constData(), &h);
  sqlite3_exec(h, "CREATE INDEX associazioni_rx_tx ON associazioni (identificativoRX, identificativoTX)", nullptr,
               nullptr, nullptr);
  sqlite3_close(h);
}

void BM_Find_Store(benchmark::State& state) {
  MDIForm1& m = mainWindow();
  int i = 0;
  for (auto _ : state) {
    i = (i + 7919) % kLinks;
    LINK_IDENTIFICATIVO_RX = receiverOf(i);
    LINK_IDENTIFICATIVO_TX = transmitterOf(i);
    m.CERCA_LINK_E();
    if (ESITO_RICERCA_LINK != "ESISTE_GIA") state.SkipWithError("link not found");
  }
}

void findPlain(benchmark::State& state, const QString& file) {
  sqlite3* h = nullptr;
  sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h, "SELECT ID, modo_ FROM associazioni WHERE identificativoRX = ? AND identificativoTX = ?", -1,
                     &st, nullptr);
  int i = 0;
  for (auto _ : state) {
    i = (i + 7919) % kLinks;
    const std::string rx = receiverOf(i).toStdString(), tx = transmitterOf(i).toStdString();
    sqlite3_bind_text(st, 1, rx.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, tx.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_ROW) state.SkipWithError("link not found");
    benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(h);
}

void BM_Find_PlainIndexed(benchmark::State& state) { findPlain(state, g_indexedFile); }
void BM_Find_PlainNoIndex(benchmark::State& state) { findPlain(state, g_projectFile); }

void BM_Add_Store(benchmark::State& state) {
  MDIForm1& m = mainWindow();
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    i = (i + 7919) % kLinks;
    m.azzera_per_link();
    LINK_IDENTIFICATIVO_RX = receiverOf(i);
    LINK_IDENTIFICATIVO_TX = moduleCode(3000) + "/1";
    LINK_OUT_RX = "1";
    LINK_IN_TX = "1";
    LINK_MODO = "000100001";
    QString wiz = "0", action = "0";
    state.ResumeTiming();
    m.AGGIUNGI_LINK(wiz, action);
    state.PauseTiming();
    m.CN.Execute("DELETE FROM associazioni WHERE ID > ?1", {QString::number(kLinks)});
    state.ResumeTiming();
  }
}

void BM_Add_PlainIndexed(benchmark::State& state) {
  sqlite3* h = nullptr;
  sqlite3_open_v2(g_indexedFile.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h,
                     "INSERT INTO associazioni (ID, PROG, identificativoRX, identificativoTX, modo_, PROG1) "
                     "VALUES (?, 'Pg', ?, ?, '000100001', '01230230456000A00001001FB0905008000')",
                     -1, &st, nullptr);
  int i = 0;
  for (auto _ : state) {
    i = (i + 7919) % kLinks;
    const std::string rx = receiverOf(i).toStdString();
    sqlite3_bind_int64(st, 1, kLinks + 1);
    sqlite3_bind_text(st, 2, rx.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, "0BB815/1", -1, SQLITE_STATIC);
    if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("insert failed");
    sqlite3_reset(st);
    state.PauseTiming();
    sqlite3_exec(h, "DELETE FROM associazioni WHERE ID > 20000", nullptr, nullptr, nullptr);
    state.ResumeTiming();
  }
  sqlite3_finalize(st);
  sqlite3_close(h);
}

BENCHMARK(BM_Find_Store)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Find_PlainIndexed)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Find_PlainNoIndex)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Add_Store)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Add_PlainIndexed)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);


}  // namespace

int main(int argc, char** argv) {
  bench_support::Environment env(argc, argv);
  makeProject();

  const bench_support::Medians median = bench_support::runBenchmarks(argc, argv);
  mainWindow().CHIUDI_DATABASE();

  auto line = [&](const char* what, const char* store, const char* plain) {
    if (!median.count(store) || !median.count(plain)) return;
    std::printf("%s: %.1f us / %.1f us = %.1f\n", what, median.at(store), median.at(plain),
                median.at(store) / median.at(plain));
  };
  std::printf("\nMedian time per call on 20,000 links, store / plain SQLite\n");
  line("CERCA_LINK_E / indexed lookup", "BM_Find_Store", "BM_Find_PlainIndexed");
  line("CERCA_LINK_E / lookup without index", "BM_Find_Store", "BM_Find_PlainNoIndex");
  line("AGGIUNGI_LINK / indexed insert", "BM_Add_Store", "BM_Add_PlainIndexed");
  return 0;
}
