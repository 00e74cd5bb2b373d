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

#include "bench_support.h"
#include <sqlite3.h>

#include <QComboBox>
#include <QWidget>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "fixtures/point_list_fixture.h"
#include "link_editor/form9.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "shared/lingue.h"
#include "shared/variabili_elenchi.h"
#include "shell/mdiform1.h"

namespace {

constexpr int kModules = 250;
constexpr int kPoints = 20;

// ---- the project ----

const char* const kRooms[] = {"Cucina", "Sala", "Camera", "Bagno", "Ingresso", "Studio", "Garage", "Giardino"};

// A point's name: kind word, room and module, so that name order mixes
// modules; every 23rd point is unnamed and some names have an apostrophe.
QString nameOf(const char* word, int module, int campo) {
  if ((module * kPoints + campo) % 23 == 0) return QString();
  const char* room = kRooms[(module * 7 + campo) % 8];
  if (campo % 9 == 0) return QString("%1 dell'%2 %3").arg(word, room).arg(module);
  return QString("%1 %2 %3-%4").arg(word, room).arg(module).arg(campo);
}

struct Point {
  const char* tipologia;
  const char* word;
};

// The point at `campo` (1 to 20) of a module of kind `kind` (0 to 9).
Point pointOf(int kind, int campo) {
  static const char* relays[] = {"RELE", "RELEV", "RELEF", "RELEFn"};
  static const char* lamps[] = {"SPIA", "INDICATORE", "B_LUCE", "LIMITE"};
  static const char* regulators[] = {"LUMINOSITA", "MODULATORE", "REGOLATORE", "IR"};
  switch (kind) {
    case 0: case 1: case 2: case 3:  // relay module
      if (campo <= 8) return {"INPUT", "Tasto"};
      if (campo <= 16) return {relays[campo % 4], "Luce"};
      return {lamps[campo - 17], "Spia"};
    case 4:  // dimmer module with internal dimmers
      if (campo <= 8) return {"INPUT", "Tasto"};
      if (campo <= 16) return {"DIMMER_N", "Variatore"};
      return {"I_VIRT", "Scenario"};
    case 5:  // RGB and dimmer module
      if (campo <= 8) return {"INPUT", "Tasto"};
      if (campo <= 11) return {"RGB", "Colore"};
      if (campo <= 16) return {"DIMMER", "Faro"};
      return {regulators[campo - 17], "Regolazione"};
    case 6:  // input module
      if (campo <= 16) return {"INPUT", "Sensore"};
      if (campo <= 18) return {"I_VIRT", "Scenario"};
      return {"CALCOLO", "Calcolo"};
    case 7:  // keypad
      return {"INPUT", "Tastiera"};
    case 8:  // message, SMS or DMX module: its messages
      return {"MSG", "Messaggio"};
    default:  // MODBUS module or card reader
      return {"REG", "Registro"};
  }
}

QString typeOf(int module) {
  static const char* messages[] = {"1E", "2E", "3E", "04"};
  static const char* types[] = {"12", "12", "12", "12", "65", "33", "01", "0C", "", ""};
  if (module % 50 == 49) return "FF";
  const int kind = module % 10;
  if (kind == 8) return messages[(module / 10) % 4];
  if (kind == 9) return (module / 10) % 2 ? "1A" : "7C";
  return types[kind];
}

QString codeOf(int module) { return QString("%1").arg(module, 4, 16, QChar('0')).toUpper() + typeOf(module); }

void addModule(int module) {
  const QString code = codeOf(module);
  const bool deleted = typeOf(module) == "FF";
  fixtures::Values settings;
  if (!deleted)
    settings = {{"SET1", "  5D3"}, {"SET2", " 10EE"}, {"SET3", "  0A1"}, {"SET4", " 255FF"},
                {"SET5", "  1C2"}, {"SET6", "  0B0"}, {"SET7", " 12D4"}, {"SET8", "  3E5"}, {"TIPO", typeOf(module)}};
  fixtures::modulo(code, module % 40 == 18 ? QString("SLAVE") : QString("Modulo %1").arg(module), settings);
  const char* letters = "PTIQnRAGbJWXNipKMU";
  const int kind = module % 10;
  for (int campo = 1; campo <= kPoints; ++campo) {
    Point p = pointOf(kind, campo);
    if (kind == 9 && typeOf(module) == "1A") p = {"INPUT", "Badge"};
    const QString ing = QString(p.tipologia) == "INPUT" ? QString(letters[(module + campo) % 18]) : QString();
    const int filo = campo <= 8 ? campo : campo - 8;
    fixtures::punto({code, QString::number(campo), QString::number(filo), p.tipologia, ing,
                     nameOf(p.word, module, campo), kind == 0 ? QString("N") : QString()});
  }
}

// One link per output of the relay and dimmer modules, every other one an
// event link; a logic group on every relay module of kind 0.
void addLinksAndLogic() {
  int64_t id = 0;
  for (int module = 1; module <= kModules; ++module) {
    const int kind = module % 10;
    if (typeOf(module) == "FF" || kind > 5 || kind == 4) continue;
    const QString code = codeOf(module);
    for (int out = 1; out <= 8; ++out) {
      const bool event = out % 2 == 0;
      const QString transmitter = codeOf(module % 10 == 0 ? 7 : 6) + "/" + QString::number(out);
      fixtures::insertRow("associazioni", {{"ID", QString::number(++id)},
                                           {"identificativoRX", code + "/" + QString::number(out)},
                                           {"identificativoTX", transmitter},
                                           {"modo_", event ? "000100000" : "000000000"},
                                           {"modo_col", "255"},
                                           {"vacc", "0"}});
    }
    if (kind == 0)
      fixtures::insertRow("logiche_HW", {{"ID", QString::number(module)},
                                         {"Codice", code},
                                         {"NOME1", "Tutte " + QString::number(module)},
                                         {"NOME2", "Zona " + QString::number(module)}});
  }
}

void fillProject() {
  db::Transaction t(fixtures::connection());
  for (int m = 1; m <= kModules; ++m) addModule(m);
  addLinksAndLogic();
  t.commit();
  fixtures::mainWindow().CONTROLLA_PRESENZA_QWG();
}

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
  bench_support::Environment env(argc, argv);
  LINGUE::ITALIANO();
  if (fixtures::newProject("Banco").isEmpty()) qFatal("cannot make the project");
  fillProject();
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
