// Building the link editor's command-point and user-point lists of a
// 250-module project of 5,000 points, each beside the least work that gives
// the same list.
//
// The project is what an installer has after planning: relay, dimmer, RGB,
// input, keypad, card-reader, message and MODBUS modules with their settings
// stored (so each module offers its presence event), a few deleted modules,
// links of which some report state changes, logic groups and the gateway
// channels that project opening adds. It lives on tmpfs (/dev/shm when
// there is one), so the disk is not measured.
//
// The baseline of each list is the same required work done plainly: one
// prepared SQLite select per table the list's entries come from (the point
// rows it draws from by name, the modules, and for the command list the
// event links and the logic groups; only the columns it reads), every value
// read into a QString, plus emptying and filling a combo box with exactly the
// items the real list shows (texts and item data taken from one real build,
// each text made anew).
//
// At the end it prints the median time of each, from the benchmark runs and
// from runs of list and baseline taken in turn, and the ratio list / baseline
// of the latter.

#include "bench_support.h"
#include <sqlite3.h>

#include <QComboBox>
#include <QDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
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

struct Item {
  QString text;
  qlonglong data;
};

std::vector<Item> itemsOf(const QComboBox* box) {
  std::vector<Item> out;
  for (int i = 0; i < box->count(); ++i) out.push_back({box->itemText(i), events::itemData(box, i)});
  return out;
}

// A combo box of the same kind as the windows' own.
QComboBox* baselineCombo() {
  static QWidget window;
  static QComboBox* box = makeControl<QComboBox>(&window, "Combo_BASE");
  return box;
}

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

// Each item's text is made anew, as a list makes its entries' texts from
// what it read (sharing the captured text would skip that work).
void fillCombo(const std::vector<Item>& items) {
  QComboBox* box = baselineCombo();
  events::clearItems(box);
  for (const Item& i : items) events::addItem(box, QString(i.text.constData(), i.text.size()), i.data);
}

// What each list reads, table by table. The command list's points are the
// kinds it offers and the first point of every module (the presence and
// logic-group entries carry its ID).
const char* const kCommandSelects[] = {
    "SELECT ID, nick, numero_filo, tipologia, Ing, Ris, codice, campo FROM nick WHERE (nick <> '' AND tipologia IN "
    "('INPUT', 'I_VIRT', 'DIMMER_N', 'CALCOLO', 'RELE', 'RELEV', 'RELEF', 'RELEFn', 'DIMMER', 'RGB')) OR campo = '1' "
    "ORDER BY nick",
    "SELECT Codice, nome, SET1 FROM attive",
    "SELECT identificativoRX, modo_col, vacc FROM associazioni "
    "WHERE substr(modo_,4,1) = '1' OR substr(modo_,5,1) = '1' ORDER BY identificativoRX",
    "SELECT Codice, NOME1, NOME2, NOME3, NOME4 FROM logiche_HW",
};
const char* const kUserSelects[] = {
    "SELECT ID, nick, numero_filo, tipologia, Ris, Usc, codice, campo FROM nick WHERE nick <> '' AND tipologia NOT IN "
    "('INPUT', 'CALCOLO', 'MSG', 'QWG') ORDER BY nick",
    "SELECT ID, codice, nome FROM attive",
};

std::vector<Item> g_commandItems, g_userItems;

// ---- the benchmarks ----

void buildCommandList() {
  MDIForm1& m = fixtures::mainWindow();
  m.CARICA_PUNTI_TRASMITTENTI();
  m.CARICA_PUNTI_TRASMITTENTI_ESTESI();
  m.EVENTI_SPECIALI();
}

void BM_CommandPoints(benchmark::State& state) {
  for (auto _ : state) buildCommandList();
  state.counters["items"] = Forms::get<Form9>().Combo_COMANDI->count();
}

void commandBaseline() {
  for (const char* sql : kCommandSelects) plainSelect(sql);
  fillCombo(g_commandItems);
}

void BM_CommandBaseline(benchmark::State& state) {
  for (auto _ : state) commandBaseline();
  state.counters["items"] = baselineCombo()->count();
}

void buildUserList() { fixtures::mainWindow().CARICA_PUNTI_UTILIZZATORI(); }

void BM_UserPoints(benchmark::State& state) {
  for (auto _ : state) buildUserList();
  state.counters["items"] = Forms::get<Form9>().Combo_UTILIZZATORI->count();
}

void userBaseline() {
  for (const char* sql : kUserSelects) plainSelect(sql);
  fillCombo(g_userItems);
}

void BM_UserBaseline(benchmark::State& state) {
  for (auto _ : state) userBaseline();
  state.counters["items"] = baselineCombo()->count();
}

// Median times of a list and its baseline from interleaved runs (list,
// baseline, list, ...), so that a change in the machine's load falls on
// both alike; the ratio printed at the end comes from these.
struct Interleaved {
  double list, base;
};

Interleaved interleaved(void (*list)(), void (*base)(), int runs = 41) {
  auto timeOf = [](void (*f)()) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  };
  std::vector<double> l, b;
  for (int i = 0; i < runs; ++i) {
    l.push_back(timeOf(list));
    b.push_back(timeOf(base));
  }
  auto median = [](std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  return {median(l), median(b)};
}

#define KORVO_BENCH(f) \
  BENCHMARK(f)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true)
KORVO_BENCH(BM_CommandPoints);
KORVO_BENCH(BM_CommandBaseline);
KORVO_BENCH(BM_UserPoints);
KORVO_BENCH(BM_UserBaseline);

}  // namespace

int main(int argc, char** argv) {
  // The temporary data root (and the project in it) on tmpfs.
  if (QDir("/dev/shm").exists()) qputenv("TMPDIR", "/dev/shm");
  bench_support::Environment env(argc, argv);
  std::printf("data root: %s\n", qPrintable(env.root()));
  LINGUE::ITALIANO();
  if (fixtures::newProject("Banco").isEmpty()) qFatal("cannot make the project");
  fillProject();
  VARIABILI::LINK_EDITOR_APERTO = "SI";

  buildCommandList();
  g_commandItems = itemsOf(Forms::get<Form9>().Combo_COMANDI);
  fixtures::mainWindow().CARICA_PUNTI_UTILIZZATORI();
  g_userItems = itemsOf(Forms::get<Form9>().Combo_UTILIZZATORI);

  const bench_support::Medians median = bench_support::runBenchmarks(argc, argv);
  const Interleaved command = interleaved(buildCommandList, commandBaseline);
  const Interleaved user = interleaved(buildUserList, userBaseline);
  fixtures::mainWindow().CHIUDI_DATABASE();

  auto at = [&](const char* name) { return median.count(name) ? median.at(name) : 0.0; };
  std::printf("\n%d points; median time of one build (benchmark runs | interleaved runs)\n", kModules * kPoints);
  const struct {
    const char *list, *base;
    Interleaved times;
    size_t items;
  } rows[] = {{"BM_CommandPoints", "BM_CommandBaseline", command, g_commandItems.size()},
              {"BM_UserPoints", "BM_UserBaseline", user, g_userItems.size()}};
  for (const auto& r : rows)
    std::printf("%-16s %6.2f | %6.2f ms  %-18s %6.2f | %6.2f ms  ratio %.2f  (%zu items)\n", r.list, at(r.list),
                r.times.list, r.base, at(r.base), r.times.base, r.times.list / r.times.base, r.items);
  return 0;
}
