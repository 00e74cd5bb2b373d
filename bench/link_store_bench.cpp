// The link store on a project with 20,000 links, beside plain SQLite doing
// the same required work. The project lives on tmpfs (/dev/shm), so the
// times are the program's and not the disk's.
//
// - Find: MDIForm1.CERCA_LINK_E for links spread over the table (a different
//   pair each call). Plain: a prepared "SELECT ID, modo_ ... WHERE
//   identificativoRX = ? AND identificativoTX = ?" on the same project file,
//   which has the indexes that the opening made; and, to show what the
//   indexes are worth, the same on a copy without them.
// - Read: MDIForm1.LEGGI_ASSOCIAZIONE (a link's row into the current link
//   record). Plain: the same row by a prepared statement, every column read
//   into a QString.
// - Add: MDIForm1.AGGIUNGI_LINK (programming strings, next ID, the row, the
//   "Pg" marks of the module and of its links, in one transaction). Plain:
//   the same statements, prepared once, in one transaction on a copy of the
//   project. The added row is deleted again outside the timing, so the table
//   stays at 20,000 links.
//
// At the end it prints the median time per call and the ratios store / plain.

#include "bench_support.h"
#include "system/large_pages.h"
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "kit/form.h"
#include "projectdb/database.h"
#include "shared/variabili_links.h"
#include "shared/variabili_progetto.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;

namespace {

constexpr int kLinks = 20000;
constexpr int kLinksPerModule = 25;
constexpr int kStride = 7919;  // a prime: successive calls hit links far apart

MDIForm1& mainWindow() { return Forms::get<MDIForm1>(); }

QString moduleCode(int module) { return QString("%1").arg(module, 4, 16, QChar('0')).toUpper() + "15"; }
QString receiverOf(int i) { return moduleCode(i / kLinksPerModule + 1) + "/" + QString::number(i % 8 + 1); }
QString transmitterOf(int i) { return moduleCode(i % 700 + 2000) + "/" + QString::number(i % 24 + 1); }

QString g_projectFile;   // the open project, with its indexes
QString g_noIndexFile;   // a copy without indexes
QString g_plainAddFile;  // a copy for the plain additions

// A plain SQLite connection and statements, closed when it goes.
struct Plain {
  sqlite3* h = nullptr;
  Plain(const QString& file, int flags) {
    if (sqlite3_open_v2(file.toUtf8().constData(), &h, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
      qFatal("cannot open %s", qPrintable(file));
  }
  ~Plain() { sqlite3_close_v2(h); }
  sqlite3_stmt* prepare(const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK) qFatal("%s: %s", sql, sqlite3_errmsg(h));
    return st;
  }
  void exec(const char* sql) {
    if (sqlite3_exec(h, sql, nullptr, nullptr, nullptr) != SQLITE_OK) qFatal("%s: %s", sql, sqlite3_errmsg(h));
  }
};

void bindText(sqlite3_stmt* st, int i, const QString& value) {
  const QByteArray utf8 = value.toUtf8();
  sqlite3_bind_text(st, i, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void copyFile(const QString& from, const QString& to) {
  QFile::remove(to);
  if (!QFile::copy(from, to)) qFatal("cannot copy %s", qPrintable(from));
}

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
  g_projectFile = m.CN.fileName();
  if (m.CN.Scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index'").toInt() == 0)
    qFatal("the opening made no index");

  g_plainAddFile = g_projectFile + ".plain";
  copyFile(g_projectFile, g_plainAddFile);
  g_noIndexFile = g_projectFile + ".noindex";
  copyFile(g_projectFile, g_noIndexFile);
  Plain noIndex(g_noIndexFile, SQLITE_OPEN_READWRITE);
  for (const QString& index : m.CN.Scalar("SELECT group_concat(name, ' ') FROM sqlite_master WHERE type = 'index'")
                                  .split(' ', Qt::SkipEmptyParts))
    noIndex.exec(("DROP INDEX " + index).toUtf8().constData());
}

// A look-up of the store (CERCA_LINK_E or LEGGI_ASSOCIAZIONE) for links
// spread over the table; `outcome` is the variable it answers in.
void lookUpStore(benchmark::State& state, void (MDIForm1::*lookUp)(), const QString& outcome) {
  MDIForm1& m = mainWindow();
  TIPO_UTILIZZATORE.clear();
  int i = 0;
  for (auto _ : state) {
    i = (i + kStride) % kLinks;
    LINK_IDENTIFICATIVO_RX = receiverOf(i);
    LINK_IDENTIFICATIVO_TX = transmitterOf(i);
    (m.*lookUp)();
    if (outcome != "ESISTE_GIA") state.SkipWithError("link not found");
  }
}

void BM_Find_Store(benchmark::State& state) { lookUpStore(state, &MDIForm1::CERCA_LINK_E, ESITO_RICERCA_LINK); }

// The same look-up in plain SQLite: a prepared statement on `file`, every
// column of the first row read into a QString.
void lookUpPlain(benchmark::State& state, const QString& file, const char* sql) {
  Plain p(file, SQLITE_OPEN_READONLY);
  sqlite3_stmt* st = p.prepare(sql);
  const int columns = sqlite3_column_count(st);
  int i = 0;
  for (auto _ : state) {
    i = (i + kStride) % kLinks;
    bindText(st, 1, receiverOf(i));
    bindText(st, 2, transmitterOf(i));
    if (sqlite3_step(st) != SQLITE_ROW) state.SkipWithError("link not found");
    for (int c = 0; c < columns; ++c)
      benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
}

const char* const kFindQuery =
    "SELECT ID, modo_ FROM associazioni WHERE identificativoRX = ? AND identificativoTX = ? ORDER BY ID LIMIT 1";

void BM_Find_PlainIndexed(benchmark::State& state) { lookUpPlain(state, g_projectFile, kFindQuery); }
void BM_Find_PlainNoIndex(benchmark::State& state) { lookUpPlain(state, g_noIndexFile, kFindQuery); }

void BM_Read_Store(benchmark::State& state) {
  lookUpStore(state, &MDIForm1::LEGGI_ASSOCIAZIONE, ESITO_LETTURA_LINK);
}

void BM_Read_PlainIndexed(benchmark::State& state) {
  lookUpPlain(state, g_projectFile,
              "SELECT * FROM associazioni WHERE identificativoRX = ? AND identificativoTX = ? ORDER BY ID");
}

void BM_Add_Store(benchmark::State& state) {
  MDIForm1& m = mainWindow();
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    i = (i + kStride) % kLinks;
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
  Plain p(g_plainAddFile, SQLITE_OPEN_READWRITE);
  sqlite3_stmt* lastId = p.prepare("SELECT ID FROM associazioni ORDER BY ID DESC LIMIT 1");
  QString sql = "INSERT INTO associazioni (ID, PROG, identificativoRX, OUT_RX, identificativoTX, IN_TX, opzione, "
                "modo_, on_, off_, tempo_on1, tempo_on2, tempo_off1, tempo_off2, tempo_asp1, tempo_asp2, notee, "
                "Solo_se, minuto, ora, giorno, settimana, dato13, stgiu, stsu, tgiu, tsu, modo_col, vacc, vspe, "
                "vpart, PROG1, PROG2, VOC, NOME_VOCALE, num_wizard, opzione_wizard, selezione, SPEC_9, SPEC_10) "
                "VALUES (?";
  for (int c = 2; c <= 40; ++c) sql += ", ?";
  sql += ")";
  sqlite3_stmt* insert = p.prepare(sql.toUtf8().constData());
  sqlite3_stmt* markModule = p.prepare(
      "UPDATE attive SET Modificato = 'Pg' WHERE rowid = (SELECT rowid FROM attive WHERE codice = ? LIMIT 1)");
  sqlite3_stmt* countLinks = p.prepare("SELECT count(*) FROM associazioni");
  sqlite3_stmt* markLinks = p.prepare("UPDATE associazioni SET PROG = 'Pg' WHERE substr(identificativoRX,1,6) = ?");
  auto run = [&](sqlite3_stmt* st) {
    while (sqlite3_step(st) == SQLITE_ROW) {
    }
    sqlite3_reset(st);
  };
  int i = 0;
  for (auto _ : state) {
    i = (i + kStride) % kLinks;
    const QString receiver = receiverOf(i);
    p.exec("BEGIN");
    int64_t id = 1;
    if (sqlite3_step(lastId) == SQLITE_ROW) id = sqlite3_column_int64(lastId, 0) + 1;
    sqlite3_reset(lastId);
    bindText(insert, 1, QString::number(id));
    bindText(insert, 2, "Pg");
    bindText(insert, 3, receiver);
    bindText(insert, 4, "1");
    bindText(insert, 5, moduleCode(3000) + "/1");
    bindText(insert, 6, "1");
    bindText(insert, 8, "000100001");
    bindText(insert, 32, "01230230456000A00001001FB0905008000");
    for (int c : {7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33,
                  34, 35, 36, 37, 38, 39, 40})
      bindText(insert, c, "");
    run(insert);
    bindText(markModule, 1, receiver.left(6));
    run(markModule);
    run(countLinks);
    bindText(markLinks, 1, receiver.left(6));
    run(markLinks);
    p.exec("COMMIT");
    state.PauseTiming();
    p.exec("DELETE FROM associazioni WHERE ID > 20000");
    state.ResumeTiming();
  }
  for (sqlite3_stmt* st : {lastId, insert, markModule, countLinks, markLinks}) sqlite3_finalize(st);
}

BENCHMARK(BM_Find_Store)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Find_PlainIndexed)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Find_PlainNoIndex)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Read_Store)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Read_PlainIndexed)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Add_Store)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Add_PlainIndexed)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  large_pages::useForTheHeap(argc, argv);  // as the program runs
  // The data root on tmpfs; made before the environment, so that it goes
  // after it (the environment releases the program's lock in the root).
  std::unique_ptr<QTemporaryDir> tmpfs;
  if (QFile::exists("/dev/shm")) tmpfs = std::make_unique<QTemporaryDir>("/dev/shm/korvo-link-bench-XXXXXX");
  bench_support::Environment env(argc, argv);
  if (tmpfs && tmpfs->isValid()) {
    paths::setRoot(tmpfs->path());
  } else {
    std::printf("no tmpfs at /dev/shm: the project is in %s\n", qPrintable(env.root()));
  }
  makeProject();

  const bench_support::Medians median = bench_support::runBenchmarks(argc, argv);
  mainWindow().CHIUDI_DATABASE();

  auto line = [&](const char* what, const char* store, const char* plain) {
    if (!median.count(store) || !median.count(plain)) return;
    std::printf("%s: %.1f us / %.1f us = %.1f\n", what, median.at(store), median.at(plain),
                median.at(store) / median.at(plain));
  };
  std::printf("\nMedian time per call on 20,000 links (project on %s), store / plain SQLite\n",
              qPrintable(paths::root()));
  line("CERCA_LINK_E / indexed lookup (goal <= 3)", "BM_Find_Store", "BM_Find_PlainIndexed");
  line("LEGGI_ASSOCIAZIONE / indexed read of the row", "BM_Read_Store", "BM_Read_PlainIndexed");
  line("AGGIUNGI_LINK / the same writes, prepared, in one transaction", "BM_Add_Store", "BM_Add_PlainIndexed");
  line("lookup without index / indexed lookup", "BM_Find_PlainNoIndex", "BM_Find_PlainIndexed");
  return 0;
}
