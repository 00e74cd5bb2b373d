// The project database layer against plain SQLite doing the same work.
//
// - Open: a project file as CREO_PROGETTO_NUOVO2 leaves it, opened with the
//   full upgrade list (19 columns and 3 tables added, 2 statements failing),
//   the link store's indexes and the VOCABOLARIO check; then released. The
//   layer runs MDIForm1.APRI_DATABASE and CHIUDI_DATABASE (each list in one
//   transaction, a savepoint around each statement that runs); plain SQLite
//   opens the file, runs each statement with sqlite3_exec ignoring its error, the
//   upgrades in one transaction and the indexes in another (as the layer
//   commits them), creates and reads VOCABOLARIO, and closes. The file is
//   put back before every iteration (outside the timing).
// - Reopen (an extra pair): the same on the walk project, whose schema is up
//   to date, so every upgrade statement fails.
// - Save: one row of the walk project written in one commit, as an action
//   of the user (the layer looks at the file first and stamps what the
//   commit left); plain SQLite runs the same prepared update, synced alike.
// - Action look (the layer alone): the first statement of an action, one
//   row read, with the look at the file before it; also right after a save
//   (the save not timed).
// - Walk: a 30,000-row nick table read row by row ("Select * From nick
//   Order by ID"), four fields a row (ID as a number, codice, campo and nick
//   as texts). The layer walks a db::Recordset and reads the fields by name;
//   plain SQLite steps a prepared statement and reads the same columns (found
//   by name once) into QStrings.
//
// Both sides use the same connection settings (SQLITE_OPEN_NOMUTEX, as the
// layer opens its connections). The walk of the layer is read straight from
// SQLite as it moves (nothing asks for the rows to be held); a second layer
// walk, for reference, holds the rows (the record count asked first). At the
// end it prints the ratios of the median CPU times, layer / plain.

#include "bench_support.h"
#include "system/large_pages.h"
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "kit/dialogs.h"
#include "kit/form.h"
#include "projectdb/database.h"
#include "projectdb/file_watch.h"
#include "shared/variabili_progetto.h"
#include "shell/mdiform1.h"
#include "shell/project_database.h"
#include "system/paths.h"
#include "system/single_instance.h"
#include "system/speech.h"

namespace {

constexpr int kWalkRows = 30000;
const char* const kWalkQuery = "Select * From nick Order by ID";

QString folderOf(const QString& name) { return "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\" + name; }
QString fileOf(const QString& name) { return paths::local(folderOf(name) + "\\" + name + ".ZTP"); }

MDIForm1& mainWindow() { return Forms::get<MDIForm1>(); }

// The index statements the opening runs after the upgrade list, as the
// program made them on the walk project ("IF NOT EXISTS" put back: the
// schema keeps the statement without it).
std::vector<std::string> g_indexes;

void takeIndexStatements(const db::Connection& cn) {
  db::Recordset rs;
  rs.Open("SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name", cn);
  for (; !rs.isEOF(); rs.MoveNext())
    g_indexes.push_back(
        rs.text("sql").replace(QStringLiteral("CREATE INDEX "), QStringLiteral("CREATE INDEX IF NOT EXISTS ")).toStdString());
}

// A freshly created project file (before its first opening), kept as the
// template that every Open iteration starts from.
QString g_template;
// The project with the 30,000-row nick table, opened and upgraded.
QString g_walkFile;

void makeFiles() {
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti");
  MDIForm1& m = mainWindow();

  VARIABILI::NOME_PROGETTO = "Modello";
  if (!m.CREO_PROGETTO_NUOVO2()) qFatal("CREO_PROGETTO_NUOVO2: %s", qPrintable(m.erroreDatabase()));
  g_template = fileOf("Modello");
  paths::makePath(folderOf("Apri"));

  VARIABILI::NOME_PROGETTO = "Cammino";
  if (!m.CREO_PROGETTO_NUOVO2() || !m.APRI_DATABASE(QString()))
    qFatal("walk project: %s", qPrintable(m.erroreDatabase()));
  {
    db::Transaction t(m.CN);
    const QString sql =
        "INSERT INTO nick (ID, n_ins, codice, campo, numero_filo, tipologia, Ing, Usc, Ris, S1, S2, "
        "nick, testo, OUT_UNIVOCO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    for (int i = 1; i <= kWalkRows; ++i) {
      const int module = (i - 1) / 24 + 1;
      const int point = (i - 1) % 24 + 1;
      const QString code = QString("%1").arg(module, 4, 16, QChar('0')).toUpper() + "0C";
      m.CN.Execute(sql, {QString::number(i), QString::number(module), code, QString::number(point),
                         QString::number(point), point <= 8 ? "INPUT" : "RELE", "P", "N", "",
                         "0", "0", QString("Punto %1 dell'ingresso").arg(i), "", QString::number(i)});
    }
    t.commit();
  }
  takeIndexStatements(m.CN);
  g_walkFile = fileOf("Cammino");
  std::printf("The walk project: %lld bytes\n", static_cast<long long>(QFile(g_walkFile).size()));
}

void putBackOpenFile() {
  const QString target = fileOf("Apri");
  QFile::remove(target);
  if (!QFile::copy(g_template, target)) qFatal("cannot copy the template");
}

// ---- open ----

void BM_Open_Layer(benchmark::State& state) {
  MDIForm1& m = mainWindow();
  for (auto _ : state) {
    state.PauseTiming();
    m.CHIUDI_DATABASE();
    putBackOpenFile();
    VARIABILI::NOME_PROGETTO = "Apri";
    VARIABILI::CARTELLA_PROGETTO = folderOf("Apri");
    state.ResumeTiming();
    if (!m.APRI_DATABASE(QString())) state.SkipWithError("APRI_DATABASE failed");
    m.CHIUDI_DATABASE();
  }
}

// One list of statements as the layer must run it: every statement with its
// error ignored, all of them committed once.
void runEach(sqlite3* h, const std::vector<std::string>& statements) {
  sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (const std::string& s : statements) sqlite3_exec(h, s.c_str(), nullptr, nullptr, nullptr);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

void runUpgrades(sqlite3* h, const std::vector<std::string>& statements) {
  runEach(h, statements);
  runEach(h, g_indexes);
}

void BM_Open_Plain(benchmark::State& state) {
  const QStringList upgrades = PROJECT_SCHEMA::upgrades();
  std::vector<std::string> statements;
  for (const QString& s : upgrades) statements.push_back(s.toStdString());
  const std::string vocabolario = PROJECT_SCHEMA::vocabolario().toStdString();
  const std::string query = PROJECT_SCHEMA::vocabolarioQuery().toStdString();
  const std::string file = fileOf("Apri").toStdString();
  for (auto _ : state) {
    state.PauseTiming();
    putBackOpenFile();
    state.ResumeTiming();
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(file.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
      state.SkipWithError("open failed");
    runUpgrades(h, statements);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h,
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name = "
                       "'VOCABOLARIO' COLLATE NOCASE",
                       -1, &st, nullptr);
    const bool exists = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    if (!exists) sqlite3_exec(h, vocabolario.c_str(), nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(h, query.c_str(), -1, &st, nullptr);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) ++rows;
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(rows);
    sqlite3_close(h);
  }
}

// The same on a project whose schema is up to date: every upgrade statement
// fails and is ignored (the common case, every opening after the first).
void BM_Reopen_Layer(benchmark::State& state) {
  MDIForm1& m = mainWindow();
  VARIABILI::NOME_PROGETTO = "Cammino";
  VARIABILI::CARTELLA_PROGETTO = folderOf("Cammino");
  for (auto _ : state) {
    if (!m.APRI_DATABASE(QString())) state.SkipWithError("APRI_DATABASE failed");
    m.CHIUDI_DATABASE();
  }
}
void BM_Reopen_Plain(benchmark::State& state) {
  const QStringList upgrades = PROJECT_SCHEMA::upgrades();
  std::vector<std::string> statements;
  for (const QString& s : upgrades) statements.push_back(s.toStdString());
  const std::string query = PROJECT_SCHEMA::vocabolarioQuery().toStdString();
  const std::string file = g_walkFile.toStdString();
  for (auto _ : state) {
    sqlite3* h = nullptr;
    sqlite3_open_v2(file.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    runUpgrades(h, statements);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'VOCABOLARIO' COLLATE NOCASE", -1, &st, nullptr);
    sqlite3_step(st);
    sqlite3_finalize(st);
    sqlite3_prepare_v2(h, query.c_str(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {}
    sqlite3_finalize(st);
    sqlite3_close(h);
  }
}

// ---- a save and the look of an action ----

// The walk project opened as the program keeps a project open, its time an
// hour back (a project not written for a while), read once.
db::Connection openForSaves() {
  const QByteArray name = QFile::encodeName(g_walkFile);
  struct timespec times[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  ::utimensat(AT_FDCWD, name.constData(), times, 0);
  db::Connection cn;
  cn.Open(g_walkFile);
  db::actionStarts();
  cn.Scalar("SELECT nick FROM nick WHERE ID = 1");
  return cn;
}

// A save as a window makes one: an action of the user, one row written in
// one commit (the look at the file before it, the stamp of what it left).
void save(db::Connection& cn, int64_t i) {
  db::actionStarts();
  cn.Execute("UPDATE nick SET nick = ? WHERE ID = ?", {QString("Salvata %1").arg(i), i % kWalkRows + 1});
}

void BM_Save_Layer(benchmark::State& state) {
  db::Connection cn = openForSaves();
  int64_t i = 0;
  for (auto _ : state) save(cn, ++i);
}

// The same write with plain SQLite, synced as the layer syncs (the folder
// too, after the journal is removed).
void BM_Save_Plain(benchmark::State& state) {
  sqlite3* h = nullptr;
  sqlite3_open_v2(g_walkFile.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_exec(h, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h, "UPDATE nick SET nick = ? WHERE ID = ?", -1, &st, nullptr);
  int64_t i = 0;
  for (auto _ : state) {
    ++i;
    const std::string text = "Salvata " + std::to_string(i);
    sqlite3_bind_text(st, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, i % kWalkRows + 1);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(h);
}

// The first statement of an action: one row read, after the look at the
// file. `afterASave`: the action comes right after a save (not timed), when
// a write of another program may have left the file's time as the save
// left it. Timed by hand (wall time), the save left out.
void look(benchmark::State& state, bool afterASave) {
  db::Connection cn = openForSaves();
  int64_t i = 0;
  for (auto _ : state) {
    if (afterASave) save(cn, ++i);
    const auto start = std::chrono::steady_clock::now();
    db::actionStarts();
    benchmark::DoNotOptimize(cn.Scalar("SELECT nick FROM nick WHERE ID = 1"));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (cn.fileChanges() != 0) state.SkipWithError("the program's own save taken for another program's");
}

void BM_ActionLook_Layer(benchmark::State& state) { look(state, false); }
void BM_ActionLookAfterASave_Layer(benchmark::State& state) { look(state, true); }

// ---- walk ----

// Reads four fields of every row, from the current one to the end.
void walkFields(db::Recordset& rs) {
  int64_t sum = 0;
  qsizetype chars = 0;
  for (; !rs.isEOF(); rs.MoveNext()) {
    sum += rs.integer("ID");
    chars += rs.text("codice").size() + rs.text("campo").size() + rs.text("nick").size();
  }
  benchmark::DoNotOptimize(sum);
  benchmark::DoNotOptimize(chars);
}

// `heldFirst`: the record count asked before the walk, so the rows are held.
void walkLayer(benchmark::State& state, bool heldFirst) {
  db::Connection cn;
  cn.Open(g_walkFile);
  db::Recordset rs;
  for (auto _ : state) {
    rs.Open(kWalkQuery, cn);
    if (heldFirst && rs.RecordCount() != kWalkRows) state.SkipWithError("wrong row count");
    walkFields(rs);
    if (rs.RecordCount() != kWalkRows) state.SkipWithError("wrong row count");
  }
  state.SetItemsProcessed(state.iterations() * kWalkRows);
}

void BM_Walk_Layer(benchmark::State& state) { walkLayer(state, false); }

// The same walk when the rows must be held: the record count is asked
// before the walk.
void BM_WalkHeld_Layer(benchmark::State& state) { walkLayer(state, true); }

int columnByName(sqlite3_stmt* st, const char* name) {
  for (int i = 0; i < sqlite3_column_count(st); ++i)
    if (sqlite3_stricmp(sqlite3_column_name(st, i), name) == 0) return i;
  return -1;
}

QString columnText(sqlite3_stmt* st, int i) {
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
  return t ? QString::fromUtf8(t, sqlite3_column_bytes(st, i)) : QString();
}

void BM_Walk_Plain(benchmark::State& state) {
  sqlite3* h = nullptr;
  sqlite3_open_v2(g_walkFile.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, kWalkQuery, -1, &st, nullptr);
    const int id = columnByName(st, "ID"), codice = columnByName(st, "codice"),
              campo = columnByName(st, "campo"), nick = columnByName(st, "nick");
    int64_t sum = 0;
    qsizetype chars = 0;
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      sum += sqlite3_column_int64(st, id);
      chars += columnText(st, codice).size() + columnText(st, campo).size() + columnText(st, nick).size();
      ++rows;
    }
    sqlite3_finalize(st);
    if (rows != kWalkRows) state.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kWalkRows);
  sqlite3_close(h);
}

// For reference: plain SQLite taking every column of every row (what the
// recordset must do to hold the rows), without keeping anything.
void BM_Walk_PlainEveryColumn(benchmark::State& state) {
  sqlite3* h = nullptr;
  sqlite3_open_v2(g_walkFile.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, kWalkQuery, -1, &st, nullptr);
    size_t bytes = 0;
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int i = 0; i < n; ++i)
        if (sqlite3_column_text(st, i)) bytes += static_cast<size_t>(sqlite3_column_bytes(st, i));
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(bytes);
  }
  sqlite3_close(h);
}

// Five repetitions each; the ratios are taken from the medians, which a busy
// machine disturbs less than the means.
#define KORVO_BENCH(f) \
  BENCHMARK(f)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true)
KORVO_BENCH(BM_Open_Layer);
KORVO_BENCH(BM_Open_Plain);
KORVO_BENCH(BM_Reopen_Layer);
KORVO_BENCH(BM_Reopen_Plain);
KORVO_BENCH(BM_Save_Layer);
KORVO_BENCH(BM_Save_Plain);
BENCHMARK(BM_ActionLook_Layer)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->MinTime(0.5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ActionLookAfterASave_Layer)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->MinTime(0.5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
KORVO_BENCH(BM_Walk_Layer);
KORVO_BENCH(BM_Walk_Plain);
KORVO_BENCH(BM_WalkHeld_Layer);
KORVO_BENCH(BM_Walk_PlainEveryColumn);



}  // namespace

int main(int argc, char** argv) {
  large_pages::useForTheHeap(argc, argv);  // as the program runs
  bench_support::Environment env(argc, argv);
  makeFiles();

  const bench_support::Medians median = bench_support::runBenchmarks(argc, argv);

  auto ratio = [&](const char* what, const char* layer, const char* plain) {
    if (!median.count(layer) || !median.count(plain)) return;
    std::printf("%s: %.2f\n", what, median.at(layer) / median.at(plain));
  };
  std::printf("\nMedian CPU times, layer / plain SQLite (targets: open 1.50, walk 1.20)\n");
  ratio("ratio open with the full upgrade list", "BM_Open_Layer", "BM_Open_Plain");
  ratio("ratio walk of 30000 nick rows", "BM_Walk_Layer", "BM_Walk_Plain");
  ratio("(also: the same walk with the rows held, count asked first)", "BM_WalkHeld_Layer", "BM_Walk_Plain");
  ratio("(also: opening an up-to-date project, every upgrade failing)", "BM_Reopen_Layer",
        "BM_Reopen_Plain");
  ratio("(also: a save of one row in one commit)", "BM_Save_Layer", "BM_Save_Plain");
  ratio("(for reference: plain SQLite taking every column, / plain)", "BM_Walk_PlainEveryColumn",
        "BM_Walk_Plain");
  return 0;
}
