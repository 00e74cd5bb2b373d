// Storing modules with the main window against plain SQLite running the
// statements such a store must run.
//
// The project is made by the program's own code and holds 120 stored dimmer
// modules of 16 points (settings rows with their coded settings, a
// logic-group row on every fourth) and 400 links; it is put back before every
// iteration, outside the timing.
//
// - Store: 250 new modules typed into the current module record, each stored
//   with MDIForm1.AGGIUNGI_MODIFICA_MODULO and read back at once with
//   MDIForm1.LEGGI_MODULO. Plain SQLite runs, per module, what the store and
//   the reading must run: the maxima of nick (one statement), the lookup of
//   the module's rows, then in one transaction the 16 point inserts, the
//   lookup and insert of the settings row, the lookup of the logic-group row
//   and its insert when the module has groups, the count and the "Pg" mark of
//   the links; then the three reading queries, their columns into the record.
// - Edit: each of the 120 stored modules read with LEGGI_MODULO, one point
//   renamed, stored again. Plain SQLite: the three reading queries, then the
//   maxima, the lookup of the rows, 16 updates by rowid, the settings row's
//   update, the logic-group row deleted and inserted again, the links.
//
// Both sides fill the record the same way (the same builder) and bind the
// same values. At the end it prints the median time per module and the
// ratios main window / plain.

#include <sqlite3.h>

#include <QFile>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "buslink/funzioni_calcolo.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "projectdb/database.h"
#include "records/module_record_columns.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/large_pages.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr int kStored = 120;  // modules in the project before each iteration
constexpr int kNew = 250;     // modules stored by one iteration of Store
constexpr int kPoints = 16;
constexpr int kLinks = 400;

QString g_file;      // the project the benchmarks work on
QString g_template;  // the same project as the set-up left it

// Dimmer modules (type 14: SET2 is kept with 128 added).
QString codeOf(int module) { return QString("%1").arg(module, 4, 16, QChar('0')).toUpper() + "14"; }

// The record of module `module` as the module editor leaves it before a
// store: named points, coded settings, logic groups on every fourth.
void typeModule(int module) {
  const QString code = codeOf(module);
  record_builder::newModule(code, kPoints, "Luce " + QString::number(module));
  const char* const settings[] = {"", "  5D3", "100ED", " 10EE", "  0A1", "255B2", " 30C4", "", "  1F0"};
  for (int s = 1; s <= 8; ++s) MODULO_SET[s] = settings[s];
  MODULO_MODO2 = "010203040506";
  MODULO_SIC = "S";
  if (module % 4 == 0) {
    LOGICA_GRUPPI[1] = "11" + QString(46, '0');
    LOGICA_AZIONE[1] = QString(16, '0') + "1";
    LOGICA_NOME[1] = "Giorno";
  }
}

void putBackProject(bool reopen) {
  MDIForm1& m = fixtures::mainWindow();
  m.CHIUDI_DATABASE();
  QFile::remove(g_file);
  if (!QFile::copy(g_template, g_file)) qFatal("cannot put the project back");
  if (reopen && !m.APRI_DATABASE(QString())) qFatal("APRI_DATABASE: %s", qPrintable(m.erroreDatabase()));
}

void makeProject(const QString& root) {
  g_file = fixtures::newProject("Banco");
  if (g_file.isEmpty()) qFatal("cannot make the project");
  MDIForm1& m = fixtures::mainWindow();
  for (int i = 1; i <= kStored; ++i) {
    typeModule(i);
    m.AGGIUNGI_MODIFICA_MODULO(codeOf(i), QString());
  }
  db::Transaction t(m.CN);
  for (int l = 1; l <= kLinks; ++l)
    m.CN.Execute("INSERT INTO associazioni (ID, PROG, identificativoRX, OUT_RX, identificativoTX, IN_TX) "
                 "VALUES (?, '', ?, '9', ?, '1')",
                 {l, codeOf(l % kStored + 1) + "/9", codeOf((l * 7) % kStored + 1) + "/1"});
  t.commit();
  m.CHIUDI_DATABASE();
  g_template = root + "/modello.ZTP";
  if (!QFile::copy(g_file, g_template)) qFatal("cannot keep the project");
}

// ---- the main window ----

void BM_Store_Layer(benchmark::State& state) {
  MDIForm1& m = fixtures::mainWindow();
  for (auto _ : state) {
    state.PauseTiming();
    putBackProject(true);
    state.ResumeTiming();
    for (int i = kStored + 1; i <= kStored + kNew; ++i) {
      typeModule(i);
      m.AGGIUNGI_MODIFICA_MODULO(codeOf(i), QString());
      m.LEGGI_MODULO(codeOf(i));
      benchmark::DoNotOptimize(PUNTI_NICK[kPoints]);
    }
  }
}

void BM_Edit_Layer(benchmark::State& state) {
  MDIForm1& m = fixtures::mainWindow();
  for (auto _ : state) {
    state.PauseTiming();
    putBackProject(true);
    state.ResumeTiming();
    for (int i = 1; i <= kStored; ++i) {
      m.LEGGI_MODULO(codeOf(i));
      PUNTI_NICK[1] = "Ingresso " + QString::number(i);
      m.AGGIUNGI_MODIFICA_MODULO(codeOf(i), QString());
    }
  }
}

// ---- plain SQLite ----

struct Stmt {
  sqlite3_stmt* st = nullptr;
  Stmt(sqlite3* h, const char* sql) {
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK) qFatal("%s: %s", sql, sqlite3_errmsg(h));
  }
  ~Stmt() { sqlite3_finalize(st); }
  void text(int i, const QString& v) {
    const QByteArray b = v.toUtf8();
    sqlite3_bind_text(st, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
  }
  bool row() { return sqlite3_step(st) == SQLITE_ROW; }
  void run() {
    while (row()) {
    }
    sqlite3_reset(st);
  }
  void done() { sqlite3_reset(st); }
  QString column(int i) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(st, i)) : QString();
  }
  int indexOf(const char* name) {
    for (int i = 0; i < sqlite3_column_count(st); ++i)
      if (sqlite3_stricmp(sqlite3_column_name(st, i), name) == 0) return i;
    qFatal("no column %s", name);
  }
};

const char* const kPointColumns =
    "codice = ?, campo = ?, numero_filo = ?, tipologia = ?, Ing = ?, Usc = ?, Spec = ?, Proj = ?, Ris = ?, "
    "_and = ?, reciproci = ?, S1 = ?, S2 = ?, S3 = ?, S4 = ?, S5 = ?, S6 = ?, nick = ?, testo = ?, "
    "nome_wizard = '', num_wizard = ''";
const char* const kSettingsColumns =
    "ID = ?, Codice = ?, Modificato = 'Pg', SET1 = ?, SET2 = ?, SET3 = ?, SET4 = ?, SET5 = ?, SET6 = ?, "
    "SET7 = '', SET8 = ?, TIPO = ?, MODO1 = ?, MODO2 = ?, SIC = ?, MODO4 = '', MODO5 = ?, nome = ?";

// The statements a store and a reading run, prepared once per connection.
struct Plain {
  sqlite3* h;
  Stmt begin{h, "BEGIN"}, commit{h, "COMMIT"};
  Stmt maxima{h,
              "SELECT max(CAST(n_ins AS INTEGER)), max(CASE WHEN OUT_UNIVOCO IS NOT NULL AND trim(OUT_UNIVOCO) <> "
              "'' AND (0 + campo) BETWEEN 9 AND 16 THEN CAST(OUT_UNIVOCO AS INTEGER) END), max(CAST(ID AS "
              "INTEGER)) FROM nick"};
  Stmt rows{h, "SELECT rowid, n_ins FROM nick WHERE codice = ? ORDER BY ID"};
  Stmt insertPoint{h,
                   "INSERT INTO nick (ID, n_ins, OUT_UNIVOCO, codice, campo, numero_filo, tipologia, Ing, Usc, "
                   "Spec, Proj, Ris, _and, reciproci, S1, S2, S3, S4, S5, S6, nick, testo, nome_wizard, "
                   "num_wizard) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '')"};
  Stmt updatePoint{h, (std::string("UPDATE nick SET ") + kPointColumns + " WHERE rowid = ?").c_str()};
  Stmt findSettings{h, "SELECT rowid FROM attive WHERE ID = ?"};
  Stmt insertSettings{h,
                      "INSERT INTO attive (ID, Codice, Modificato, SET1, SET2, SET3, SET4, SET5, SET6, SET7, SET8, "
                      "TIPO, MODO1, MODO2, SIC, MODO4, MODO5, nome) VALUES (?, ?, 'Pg', ?, ?, ?, ?, ?, ?, '', ?, ?, "
                      "?, ?, ?, '', ?, ?)"};
  Stmt updateSettings{h, (std::string("UPDATE attive SET ") + kSettingsColumns + " WHERE rowid = ?").c_str()};
  Stmt findLogic{h, "SELECT rowid FROM logiche_HW WHERE ID = ?"};
  Stmt deleteLogic{h, "DELETE FROM logiche_HW WHERE rowid = ?"};
  Stmt insertLogic{h,
                   "INSERT INTO logiche_HW (ID, Codice, GRUPPI1, AZIONE1, NOME1, GRUPPI2, AZIONE2, NOME2, GRUPPI3, "
                   "AZIONE3, NOME3, GRUPPI4, AZIONE4, NOME4, ANDOR, TIPO, PROG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                   "?, ?, ?, ?, ?, ?, ?, '')"};
  Stmt countLinks{h, "SELECT count(*) FROM associazioni"};
  Stmt markLinks{h, "UPDATE associazioni SET PROG = 'Pg' WHERE substr(identificativoRX,1,6) = ?"};
  Stmt readPoints{h, "SELECT * FROM nick WHERE codice = ? ORDER BY ID"};
  Stmt readSettings{h, "SELECT * FROM attive WHERE codice = ?"};
  Stmt readLogic{h, "SELECT * FROM logiche_HW WHERE codice = ?"};
  std::vector<int> pointIndex;  // column of each point array in readPoints
  explicit Plain(sqlite3* handle) : h(handle) {
    for (const module_record::PointColumn& c : module_record::pointColumns())
      pointIndex.push_back(readPoints.indexOf(c.column));
  }
};

QString set2Stored(const QString& set2) {
  if (!set2.endsWith("ED")) return set2;
  const double v = std::min(FUNZIONI_CALCOLO::VALORE_TRE_CIFRE(set2).value_or(0), 127.0);
  return QString::number(static_cast<int>(v) + 128) + "ED";
}

void bindPoint(Stmt& s, int first, int p) {
  s.text(first, PUNTI_CODICE[p]);
  s.text(first + 1, PUNTI_CAMPO[p]);
  s.text(first + 2, module_record::numberText(values::Val(PUNTI_NUMERO_FILO[p])));
  const std::vector<QString>* arrays[] = {&PUNTI_TIPOLOGIA, &PUNTI_ING, &PUNTI_USC, &PUNTI_SPEC, &PUNTI_PROJ,
                                          &PUNTI_RIS,       &PUNTI_AND, &PUNTI_RECIPROCI, &PUNTI_S1, &PUNTI_S2,
                                          &PUNTI_S3,        &PUNTI_S4,  &PUNTI_S5,  &PUNTI_S6,   &PUNTI_NICK};
  int k = first + 3;
  for (const std::vector<QString>* a : arrays) s.text(k++, (*a)[static_cast<size_t>(p)]);
  s.text(k, PUNTI_TESTO[p].left(64));
}

void bindSettings(Stmt& s, const QString& nIns) {
  s.text(1, nIns);
  s.text(2, PUNTI_CODICE[1]);
  for (int k = 1; k <= 6; ++k) s.text(2 + k, MODULO_SET[k]);
  s.text(9, MODULO_SET[8]);
  s.text(10, PUNTI_RIS[1]);
  s.text(11, MODULO_MODO1);
  s.text(12, MODULO_MODO2);
  s.text(13, MODULO_SIC);
  s.text(14, MODULO_MODO5);
  s.text(15, MODULO_NOME.left(50));
}

void insertLogicRow(Plain& p, const QString& nIns) {
  bool groups = false;
  for (int g = 1; g <= 4; ++g) groups = groups || values::Val(LOGICA_GRUPPI[g]) > 0;
  if (!groups) return;
  Stmt& s = p.insertLogic;
  s.text(1, nIns);
  s.text(2, PUNTI_CODICE[1]);
  QString andOr;
  for (int g = 1; g <= 4; ++g) {
    s.text(3 * g, values::Val(LOGICA_GRUPPI[g]) > 0 ? LOGICA_GRUPPI[g] : QString());
    s.text(3 * g + 1, values::Val(LOGICA_AZIONE[g]) > 0 ? LOGICA_AZIONE[g] : QString());
    s.text(3 * g + 2, LOGICA_NOME[g]);
    andOr += LOGICA_NOME[g].isEmpty() ? '0' : '1';
    andOr += LOGICA_AZIONE[g].size() >= 17 ? LOGICA_AZIONE[g].at(16) : QChar('0');
  }
  s.text(15, andOr);
  s.text(16, PUNTI_RIS[1]);
  s.run();
}

// The store of the module in the record: new rows, or its rows rewritten.
void plainStore(Plain& p, const QString& code) {
  p.maxima.row();
  const int64_t maxNIns = sqlite3_column_int64(p.maxima.st, 0);
  int64_t output = sqlite3_column_type(p.maxima.st, 1) == SQLITE_NULL ? -1 : sqlite3_column_int64(p.maxima.st, 1);
  int64_t id = sqlite3_column_int64(p.maxima.st, 2);
  p.maxima.done();
  std::vector<int64_t> rowids;
  QString nIns;
  p.rows.text(1, code);
  while (p.rows.row()) {
    if (rowids.empty()) nIns = p.rows.column(1);
    rowids.push_back(sqlite3_column_int64(p.rows.st, 0));
  }
  p.rows.done();
  if (rowids.empty()) nIns = QString::number(maxNIns + 1);

  p.begin.run();
  for (int i = 1; i <= kPoints; ++i) {
    if (rowids.empty()) {
      Stmt& s = p.insertPoint;
      sqlite3_bind_int64(s.st, 1, ++id);
      s.text(2, nIns);
      if (module_record::takesOutputNumber(code, i))
        sqlite3_bind_int64(s.st, 3, ++output);
      else
        sqlite3_bind_null(s.st, 3);
      bindPoint(s, 4, i);
      s.run();
    } else {
      bindPoint(p.updatePoint, 1, i);
      sqlite3_bind_int64(p.updatePoint.st, 20, rowids[static_cast<size_t>(i - 1)]);
      p.updatePoint.run();
    }
  }
  MODULO_SET[2] = set2Stored(MODULO_SET[2]);
  p.findSettings.text(1, nIns);
  const bool settingsRow = p.findSettings.row();
  const int64_t settingsRowid = settingsRow ? sqlite3_column_int64(p.findSettings.st, 0) : 0;
  p.findSettings.done();
  if (settingsRow) {
    bindSettings(p.updateSettings, nIns);
    sqlite3_bind_int64(p.updateSettings.st, 16, settingsRowid);
    p.updateSettings.run();
  } else {
    bindSettings(p.insertSettings, nIns);
    p.insertSettings.run();
  }
  p.findLogic.text(1, nIns);
  if (p.findLogic.row()) {
    sqlite3_bind_int64(p.deleteLogic.st, 1, sqlite3_column_int64(p.findLogic.st, 0));
    p.deleteLogic.run();
  }
  p.findLogic.done();
  insertLogicRow(p, nIns);
  p.countLinks.row();
  benchmark::DoNotOptimize(sqlite3_column_int64(p.countLinks.st, 0));
  p.countLinks.done();
  p.markLinks.text(1, code);
  p.markLinks.run();
  p.commit.run();
}

// The reading of a module into the record.
void plainRead(Plain& p, const QString& code) {
  const std::vector<module_record::PointColumn>& columns = module_record::pointColumns();
  p.readPoints.text(1, code);
  size_t i = 0;
  while (p.readPoints.row()) {
    ++i;
    for (size_t c = 0; c < columns.size(); ++c) (*columns[c].values)[i] = p.readPoints.column(p.pointIndex[c]);
  }
  p.readPoints.done();
  NUM_PUNTI_MODULO = static_cast<int>(i);
  p.readSettings.text(1, code);
  if (p.readSettings.row()) {
    Stmt& s = p.readSettings;
    MODULO_NOME = s.column(s.indexOf("nome"));
    MODULO_MODO5 = s.column(s.indexOf("MODO5"));
    for (int k = 1; k <= 8; ++k) MODULO_SET[k] = s.column(s.indexOf(("SET" + std::to_string(k)).c_str()));
    MODULO_MODO1 = s.column(s.indexOf("MODO1"));
    MODULO_MODO4 = s.column(s.indexOf("MODO4"));
    MODULO_MODO2 = s.column(s.indexOf("MODO2"));
    MODULO_SIC = s.column(s.indexOf("SIC"));
    const double v = FUNZIONI_CALCOLO::VALORE_TRE_CIFRE(MODULO_SET[2]).value_or(0);
    if (MODULO_SET[2].endsWith("ED") && v >= 128) MODULO_SET[2] = QString::number(static_cast<int>(v) - 128) + "ED";
  }
  p.readSettings.done();
  module_record::clearLogicGroups();
  p.readLogic.text(1, code);
  if (p.readLogic.row()) {
    Stmt& s = p.readLogic;
    for (int g = 1; g <= 4; ++g) {
      LOGICA_GRUPPI[g] = s.column(s.indexOf(("GRUPPI" + std::to_string(g)).c_str()));
      LOGICA_AZIONE[g] = s.column(s.indexOf(("AZIONE" + std::to_string(g)).c_str()));
      LOGICA_NOME[g] = s.column(s.indexOf(("NOME" + std::to_string(g)).c_str()));
    }
  }
  p.readLogic.done();
}

template <class Work>
void runPlain(benchmark::State& state, Work work) {
  for (auto _ : state) {
    state.PauseTiming();
    putBackProject(false);
    sqlite3* h = nullptr;
    sqlite3_open_v2(g_file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_busy_timeout(h, 5000);
    // The schema read, as the main window's opening has read it.
    sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    {
      Plain p(h);
      work(p);
    }
    state.PauseTiming();
    sqlite3_close(h);
    state.ResumeTiming();
  }
}

void BM_Store_Plain(benchmark::State& state) {
  runPlain(state, [](Plain& p) {
    for (int i = kStored + 1; i <= kStored + kNew; ++i) {
      typeModule(i);
      plainStore(p, codeOf(i));
      plainRead(p, codeOf(i));
      benchmark::DoNotOptimize(PUNTI_NICK[kPoints]);
    }
  });
}

void BM_Edit_Plain(benchmark::State& state) {
  runPlain(state, [](Plain& p) {
    for (int i = 1; i <= kStored; ++i) {
      plainRead(p, codeOf(i));
      PUNTI_NICK[1] = "Ingresso " + QString::number(i);
      plainStore(p, codeOf(i));
    }
  });
}

// Both sides on a few modules: the project files they leave must be the same
// (else the plain side is not doing the store's work).
void checkSameWork() {
  auto dumpOf = [](const QString& file) {
    db::Connection cn;
    cn.Open(file);
    return fixtures::dump(cn);
  };
  MDIForm1& m = fixtures::mainWindow();
  putBackProject(true);
  for (int i = kStored + 1; i <= kStored + 8; ++i) {
    typeModule(i);
    m.AGGIUNGI_MODIFICA_MODULO(codeOf(i), QString());
    m.LEGGI_MODULO(codeOf(i));
  }
  for (int i = 1; i <= 8; ++i) {
    m.LEGGI_MODULO(codeOf(i));
    PUNTI_NICK[1] = "Ingresso " + QString::number(i);
    m.AGGIUNGI_MODIFICA_MODULO(codeOf(i), QString());
  }
  m.CHIUDI_DATABASE();
  const QString layer = dumpOf(g_file);

  putBackProject(false);
  sqlite3* h = nullptr;
  sqlite3_open_v2(g_file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
  {
    Plain p(h);
    for (int i = kStored + 1; i <= kStored + 8; ++i) {
      typeModule(i);
      plainStore(p, codeOf(i));
      plainRead(p, codeOf(i));
    }
    for (int i = 1; i <= 8; ++i) {
      plainRead(p, codeOf(i));
      PUNTI_NICK[1] = "Ingresso " + QString::number(i);
      plainStore(p, codeOf(i));
    }
  }
  sqlite3_close(h);
  if (dumpOf(g_file) != layer) qFatal("the plain side does not leave the project the store leaves");
}

#define KORVO_BENCH(f) \
  BENCHMARK(f)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(9)->ReportAggregatesOnly(true)
KORVO_BENCH(BM_Store_Layer);
KORVO_BENCH(BM_Store_Plain);
KORVO_BENCH(BM_Edit_Layer);
KORVO_BENCH(BM_Edit_Plain);

}  // namespace

int main(int argc, char** argv) {
  large_pages::useForTheHeap(argc, argv);  // as the program runs
  bench_support::Environment env(argc, argv);
  makeProject(env.root());
  checkSameWork();

  const bench_support::Medians median = bench_support::runBenchmarks(argc, argv);
  fixtures::mainWindow().CHIUDI_DATABASE();

  auto report = [&](const char* what, const char* layer, const char* plain, int modules) {
    if (!median.count(layer) || !median.count(plain)) return;
    std::printf("%s: main window %.3f ms, plain SQLite %.3f ms, ratio %.2f\n", what, median.at(layer) / modules,
                median.at(plain) / modules, median.at(layer) / median.at(plain));
  };
  std::printf("\nMedian CPU time per module, main window / plain SQLite running the same statements\n");
  report("store of a new 16-point module and read back", "BM_Store_Layer", "BM_Store_Plain", kNew);
  report("read, edit and store of a stored module", "BM_Edit_Layer", "BM_Edit_Plain", kStored);
  return 0;
}
