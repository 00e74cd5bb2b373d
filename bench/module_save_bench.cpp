// Storing modules with the main window against plain SQLite storing the same
// rows.
//
// - Layer: 250 modules of 16 points stored one after the other into a fresh
//   project with MDIForm1.AGGIUNGI_MODIFICA_MODULO (each store is one unit of
//   work in the file), each read back at once with MDIForm1.LEGGI_MODULO.
// - Plain: the same 16 nick rows and the attive row of each module inserted
//   with prepared statements, one transaction per module, and the module's
//   rows read back with a prepared query into QStrings.
//
// Each iteration starts from the same freshly created and opened project
// file (put back outside the timing). At the end it prints the median time
// per module of both and their ratio.

#include "bench_support.h"
#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "fixtures/project_fixture.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/speech.h"
#include "fixtures/module_record_builder.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

namespace {

constexpr int kModules = 250;
constexpr int kPoints = 16;

QString g_file;      // the project the benchmarks work on
QString g_template;  // the same project as it was made and first opened

QString codeOf(int module) { return QString("%1").arg(module, 4, 16, QChar('0')).toUpper() + "11"; }

void putBackProject(bool reopen) {
  MDIForm1& m = fixtures::mainWindow();
  m.CHIUDI_DATABASE();
  QFile::remove(g_file);
  if (!QFile::copy(g_template, g_file)) qFatal("cannot put the project back");
  if (reopen && !m.APRI_DATABASE(QString())) qFatal("APRI_DATABASE: %s", qPrintable(m.erroreDatabase()));
}

void BM_StoreAndRead_Layer(benchmark::State& state) {
  MDIForm1& m = fixtures::mainWindow();
  for (auto _ : state) {
    state.PauseTiming();
    putBackProject(true);
    state.ResumeTiming();
    for (int i = 1; i <= kModules; ++i) {
      const QString code = codeOf(i);
      record_builder::newModule(code, kPoints);
      m.AGGIUNGI_MODIFICA_MODULO(code, QString());
      m.LEGGI_MODULO(code);
      benchmark::DoNotOptimize(VARIABILI::PUNTI_NICK[kPoints]);
    }
  }
}

struct Stmt {
  sqlite3_stmt* st = nullptr;
  Stmt(sqlite3* h, const char* sql) { sqlite3_prepare_v2(h, sql, -1, &st, nullptr); }
  ~Stmt() { sqlite3_finalize(st); }
  void text(int i, const QString& v) {
    const QByteArray b = v.toUtf8();
    sqlite3_bind_text(st, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
  }
};

void BM_StoreAndRead_Plain(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    putBackProject(false);
    sqlite3* h = nullptr;
    sqlite3_open_v2(g_file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    state.ResumeTiming();
    {
      Stmt point(h,
                 "INSERT INTO nick (ID, n_ins, codice, campo, numero_filo, tipologia, Ing, Usc, Spec, Proj, Ris, "
                 "_and, reciproci, S1, S2, S3, S4, S5, S6, nick, testo, nome_wizard, num_wizard, OUT_UNIVOCO) "
                 "VALUES (?,?,?,?,?,?,?,?,'','','','','',?,'','','','','',?,?,'','',?)");
      Stmt module(h,
                  "INSERT INTO attive (ID, Codice, Modificato, SET1, SET2, SET3, SET4, SET5, SET6, SET7, SET8, TIPO, "
                  "MODO1, MODO2, SIC, MODO4, MODO5, nome) VALUES (?,?,'Pg','1EA','2EA','3EA','4EA','5EA','6EA','',"
                  "'8EA','','A','','','','',?)");
      Stmt read(h, "SELECT * FROM nick WHERE codice = ? ORDER BY ID");
      int id = 0, out = -1;
      for (int i = 1; i <= kModules; ++i) {
        const QString code = codeOf(i);
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        for (int p = 1; p <= kPoints; ++p) {
          sqlite3_reset(point.st);
          sqlite3_bind_int64(point.st, 1, ++id);
          sqlite3_bind_int64(point.st, 2, i);
          point.text(3, code);
          point.text(4, QString::number(p));
          point.text(5, QString::number(p));
          point.text(6, p <= 8 ? "PULSANTE" : "LUCE");
          point.text(7, p <= 8 ? "P" : "");
          point.text(8, p <= 8 ? "" : "N");
          point.text(9, "  5D3");
          point.text(10, "Punto " + QString::number(p));
          point.text(11, "testo " + QString::number(p));
          if (p >= 9) sqlite3_bind_int64(point.st, 12, ++out);
          else sqlite3_bind_null(point.st, 12);
          sqlite3_step(point.st);
        }
        sqlite3_reset(module.st);
        sqlite3_bind_int64(module.st, 1, i);
        module.text(2, code);
        module.text(3, "Modulo " + code);
        sqlite3_step(module.st);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);

        sqlite3_reset(read.st);
        read.text(1, code);
        QString last;
        while (sqlite3_step(read.st) == SQLITE_ROW)
          for (int c = 0; c < sqlite3_column_count(read.st); ++c)
            last = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(read.st, c)),
                                     sqlite3_column_bytes(read.st, c));
        benchmark::DoNotOptimize(last);
      }
    }
    state.PauseTiming();
    sqlite3_close(h);
    state.ResumeTiming();
  }
}

#define KORVO_BENCH(f) \
  BENCHMARK(f)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true)
KORVO_BENCH(BM_StoreAndRead_Layer);
KORVO_BENCH(BM_StoreAndRead_Plain);


}  // namespace

int main(int argc, char** argv) {
  bench_support::Environment env(argc, argv);
  g_file = fixtures::newProject("Banco");
  if (g_file.isEmpty()) qFatal("cannot make the project");
  fixtures::mainWindow().CHIUDI_DATABASE();
  g_template = env.root() + "/modello.ZTP";
  if (!QFile::copy(g_file, g_template)) qFatal("cannot keep the project");

  const bench_support::Medians median = bench_support::runBenchmarks(argc, argv);
  fixtures::mainWindow().CHIUDI_DATABASE();

  const char* layer = "BM_StoreAndRead_Layer";
  const char* plain = "BM_StoreAndRead_Plain";
  if (median.count(layer) && median.count(plain)) {
    std::printf("\nMedian time per module (store of %d points and read back)\n", kPoints);
    std::printf("main window: %.3f ms\n", median.at(layer) / kModules);
    std::printf("plain SQLite insert: %.3f ms\n", median.at(plain) / kModules);
    std::printf("ratio main window / plain: %.2f\n", median.at(layer) / median.at(plain));
  }
  return 0;
}
