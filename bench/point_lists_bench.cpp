// Building the link editor's command-point and user-point lists of a
// 250-module project of 5,000 points, each beside the least work that gives
// the same list.
//
// The project is what an installer has after planning: relay, dimmer, RGB,
// input, keypad, card-reader, message and MODBUS modules with their settings
// stored (so each module offers its presence event), a few deleted modules,
// links of which some report state changes, logic groups and the gateway
// channels that project opening adds. It lives in memory (bench_support),
// so the disk is not measured.
//
// The baseline of each list is the same required work done plainly: one
// prepared SQLite select per table the list's entries come from (the point
// rows it draws from by name, the modules, and for the command list the
// event links and the logic groups; only the columns it reads), every value
// read into a QString, plus emptying and filling a combo box with exactly the
// items the real list shows and writing their rows into a row array
// dimensioned afresh (items and rows taken from one real build, each text
// made anew). It is also timed without the rows (selects and combo box).
//
// At the end it prints the median time of each (CPU time, repetitions run
// interleaved) and the ratios.

#include "bench_project.h"
#include "bench_support.h"
#include "system/large_pages.h"
#include <sqlite3.h>

#include <QComboBox>
#include <QWidget>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "fixtures/point_list_fixture.h"
#include "kit/controls.h"
#include "link_editor/form9.h"
#include "projectdb/database.h"
#include "shared/variabili_elenchi.h"
#include "shell/mdiform1.h"

namespace {

using namespace bench_project;

// ---- the baseline ----

// One entry of a list as one real build left it: the item's text and data
// and the eight columns of its row.
struct Entry {
  QString text;
  qlonglong data;
  std::array<QString, 8> row;
};

// A combo box of the same kind as the windows' own, and a row array as theirs.
QComboBox* baselineCombo() {
  static QWidget window;
  static QComboBox* box = makeControl<QComboBox>(&window, "Combo_BASE");
  return box;
}
TextArray<2> g_baselineRows({5000, 7});

void plainSelect(const char* sql) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(fixtures::connection().handle(), sql, -1, &st, nullptr) != SQLITE_OK)
    qFatal("baseline select: %s", sqlite3_errmsg(fixtures::connection().handle()));
  QString last;
  const int columns = sqlite3_column_count(st);
  while (sqlite3_step(st) == SQLITE_ROW)
    for (int c = 0; c < columns; ++c)
      last = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
  sqlite3_finalize(st);
  benchmark::DoNotOptimize(last);
}

// A list under test: how it is built, where it shows, what it reads.
struct List {
  const char* name;
  void (*build)();
  QComboBox* (*combo)();
  TextArray<2>* rows;
  std::vector<const char*> selects;  // table by table
  std::vector<Entry> entries;        // taken from one real build
};

void buildCommandList() {
  MDIForm1& m = fixtures::mainWindow();
  m.CARICA_PUNTI_TRASMITTENTI();
  m.CARICA_PUNTI_TRASMITTENTI_ESTESI();
  m.EVENTI_SPECIALI();
}

void buildUserList() { fixtures::mainWindow().CARICA_PUNTI_UTILIZZATORI(); }

// What each list reads, table by table. The command list's points are the
// kinds it offers and the first point of every module (the presence and
// logic-group entries carry its ID).
List g_lists[] = {
    {"CommandPoints",
     buildCommandList,
     [] { return Forms::get<Form9>().Combo_COMANDI; },
     &VARIABILI::ELENCO_COMANDI,
     {"SELECT ID, nick, numero_filo, tipologia, Ing, Ris, codice, campo FROM nick WHERE (nick <> '' AND tipologia IN "
      "('INPUT', 'I_VIRT', 'DIMMER_N', 'CALCOLO', 'RELE', 'RELEV', 'RELEF', 'RELEFn', 'DIMMER', 'RGB')) "
      "OR campo = '1' ORDER BY nick",
      "SELECT Codice, nome, SET1 FROM attive",
      "SELECT identificativoRX, modo_col, vacc FROM associazioni "
      "WHERE substr(modo_,4,1) = '1' OR substr(modo_,5,1) = '1' ORDER BY identificativoRX",
      "SELECT Codice, NOME1, NOME2, NOME3, NOME4 FROM logiche_HW"},
     {}},
    {"UserPoints",
     buildUserList,
     [] { return Forms::get<Form9>().Combo_UTILIZZATORI; },
     &VARIABILI::ELENCO_UTILIZZATORI,
     {"SELECT ID, nick, numero_filo, tipologia, Ris, Usc, codice, campo FROM nick WHERE nick <> '' AND tipologia NOT IN "
      "('INPUT', 'CALCOLO', 'MSG', 'QWG') ORDER BY nick",
      "SELECT ID, codice, nome FROM attive"},
     {}},
};

void takeEntries(List& l) {
  l.build();
  const QComboBox* box = l.combo();
  for (int i = 0; i < box->count(); ++i) {
    Entry e{box->itemText(i), events::itemData(box, i), {}};
    for (int k = 0; k < 8; ++k) e.row[size_t(k)] = (*l.rows)(i, k);
    l.entries.push_back(e);
  }
}

// The baseline: the selects, then the combo box emptied and filled, each
// item's text made anew as a list makes its entries' texts from what it read
// (sharing the captured text would skip that work); with `rows`, the row
// array dimensioned afresh and each item's row written, as the lists do.
void baseline(const List& l, bool rows) {
  for (const char* sql : l.selects) plainSelect(sql);
  QComboBox* box = baselineCombo();
  events::clearItems(box);
  if (rows) g_baselineRows.ReDim({5000, 7});
  int64_t r = 0;
  for (const Entry& e : l.entries) {
    const QString text(e.text.constData(), e.text.size());
    events::addItem(box, text, e.data);
    if (!rows) continue;
    for (int k = 0; k < 8; ++k) g_baselineRows.set(k == 1 ? text : e.row[size_t(k)], r, k);
    ++r;
  }
}

// ---- the benchmarks ----

void registerBenchmarks() {
  for (const List& l : g_lists) {
    auto add = [](const std::string& name, auto f) {
      benchmark::RegisterBenchmark(name.c_str(), f)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(10)
          ->Repetitions(15)
          ->ReportAggregatesOnly(true);
    };
    add(std::string("BM_") + l.name, [&l](benchmark::State& state) {
      for (auto _ : state) l.build();
    });
    add(std::string("BM_") + l.name + "Baseline", [&l](benchmark::State& state) {
      for (auto _ : state) baseline(l, true);
    });
    add(std::string("BM_") + l.name + "SelectAndCombo", [&l](benchmark::State& state) {
      for (auto _ : state) baseline(l, false);
    });
  }
}

}  // namespace

int main(int argc, char** argv) {
  large_pages::useForTheHeap(argc, argv);  // as the program runs
  bench_support::Environment env(argc, argv);
  newFilledProject();
  VARIABILI::LINK_EDITOR_APERTO = "SI";
  for (List& l : g_lists) takeEntries(l);
  registerBenchmarks();

  const bench_support::Medians median = bench_support::runBenchmarks(argc, argv);
  fixtures::mainWindow().CHIUDI_DATABASE();

  auto at = [&](const std::string& name) { return median.count(name) ? median.at(name) : 0.0; };
  auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
  std::printf("\n%d points; median time of one build, and its ratio to the baseline (selects, combo box and rows)\n"
              "and to selects and combo box alone\n",
              kModules * kPoints);
  for (const List& l : g_lists) {
    const std::string name = std::string("BM_") + l.name;
    const double list = at(name), base = at(name + "Baseline"), plain = at(name + "SelectAndCombo");
    std::printf("%-14s %6.2f ms  baseline %6.2f ms  ratio %.2f  select+combo %6.2f ms  ratio %.2f  (%zu items)\n",
                l.name, list, base, ratio(list, base), plain, ratio(list, plain), l.entries.size());
  }
  return 0;
}
