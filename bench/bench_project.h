#pragma once
// The project of the benchmarks that need one as an installer has it after
// planning: 250 modules of 20 points each (relay, dimmer, RGB, input, keypad,
// card-reader, message and MODBUS modules with their settings stored, so
// each module offers its presence event), a few deleted modules, links of
// which some report state changes, logic groups and the gateway channels that
// project opening adds. It is put straight into the open project.

#include <QString>
#include <vector>

#include "fixtures/point_list_fixture.h"
#include "fixtures/project_fixture.h"
#include "shared/lingue.h"
#include "shell/mdiform1.h"

namespace bench_project {

constexpr int kModules = 250;
constexpr int kPoints = 20;

inline const char* const kRooms[] = {"Cucina", "Sala", "Camera", "Bagno", "Ingresso", "Studio", "Garage", "Giardino"};

// A point's name: kind word, room and module, so that name order mixes
// modules; every 23rd point is unnamed and some names have an apostrophe.
inline QString nameOf(const char* word, int module, int campo) {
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
inline Point pointOf(int kind, int campo) {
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

inline QString typeOf(int module) {
  static const char* messages[] = {"1E", "2E", "3E", "04"};
  static const char* types[] = {"12", "12", "12", "12", "65", "33", "01", "0C", "", ""};
  if (module % 50 == 49) return "FF";
  const int kind = module % 10;
  if (kind == 8) return messages[(module / 10) % 4];
  if (kind == 9) return (module / 10) % 2 ? "1A" : "7C";
  return types[kind];
}

inline QString codeOf(int module) { return QString("%1").arg(module, 4, 16, QChar('0')).toUpper() + typeOf(module); }

inline void addModule(int module) {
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
inline void addLinksAndLogic(int modules = kModules) {
  int64_t id = 0;
  for (int module = 1; module <= modules; ++module) {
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

// More links, up to `total`: each input of the input modules drives relay
// outputs in turn, every seventh with a value (so the output is driven in
// analogue) and every third an event link.
inline void addLinksUpTo(int64_t total, int modules = kModules) {
  std::vector<QString> outputs, inputs;
  for (int module = 1; module <= modules; ++module) {
    const int kind = module % 10;
    if (typeOf(module) == "FF") continue;
    if (kind <= 3)
      for (int out = 1; out <= 8; ++out) outputs.push_back(codeOf(module) + "/" + QString::number(out));
    if (kind == 6)
      for (int in = 1; in <= 16; ++in) inputs.push_back(codeOf(module) + "/" + QString::number(in));
  }
  for (int64_t id = fixtures::count("associazioni") + 1, n = 0; id <= total; ++id, ++n) {
    fixtures::insertRow("associazioni", {{"ID", QString::number(id)},
                                         {"identificativoRX", outputs[size_t(n) % outputs.size()]},
                                         {"identificativoTX", inputs[size_t(n) % inputs.size()]},
                                         {"modo_", n % 3 == 0 ? "000100000" : "000000000"},
                                         {"modo_col", n % 7 == 0 ? "128" : "255"},
                                         {"vacc", "0"}});
  }
}

// The whole project; with `links`, links are added up to that number; a
// larger installation with more `modules`.
inline void fillProject(int64_t links = 0, int modules = kModules) {
  db::Transaction t(fixtures::connection());
  for (int m = 1; m <= modules; ++m) addModule(m);
  addLinksAndLogic(modules);
  if (links > 0) addLinksUpTo(links, modules);
  t.commit();
  fixtures::mainWindow().CONTROLLA_PRESENZA_QWG();
}

// A new project "Banco", in Italian, filled as fillProject fills it.
inline void newFilledProject(int64_t links = 0, int modules = kModules) {
  LINGUE::ITALIANO();
  if (fixtures::newProject("Banco").isEmpty()) qFatal("cannot make the project");
  fillProject(links, modules);
}

}  // namespace bench_project
