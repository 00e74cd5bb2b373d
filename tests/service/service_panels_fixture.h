#pragma once
// The service window's panels against a project of many module types: the
// modules are stored by the program's own save, with named inputs, relays
// and flags (the type-75 module's points of the new generation), and links
// into relays and flags with normal and extended times.
//
// Modules (code, name):
//   012011 "Quadro cucina"   type 11, links into output 2 (relay cell 10)
//   0A1B11 "Quadro sala"     type 11, links into output 9 (flag cell 17)
//   2B2A11 "Centralina test" type 11: inputs "Ingresso A" .., relays "Luce A" .., flags "Flag A" ..
//   3C3C15 "Vecchia"         type 15
//   4D4D16 "Tapparelle"      type 16
//   5E5E75 "Nuova"           type 75, points with Ris "N"
//   6F6F7B "Tastiera"        type 7B
//   7A7A04 "Messaggi"        type 04
// plus the two modules of the service fixture (12AF01, 3C0001).

#include "fixtures/link_fixture.h"
#include "service/service_fixture.h"

namespace service_fixture {

inline void storeModule(const QString& code, const QString& name, const QString& prefix, bool newGeneration = false) {
  using namespace VARIABILI;
  record_builder::newModule(code, 32, prefix);
  for (int p = 1; p <= 32; ++p) PUNTI_RIS[p] = newGeneration ? "N" : "";
  MODULO_NOME = name;
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
}

// The module list as the main page builds it.
inline void listModules() { fixtures::mainWindow().ELENCO_MODULI(); }

// The modules above, stored and listed.
inline void storePanelModules() {
  using namespace VARIABILI;
  storeModule("012011", "Quadro cucina", "Cucina");
  storeModule("0A1B11", "Quadro sala", "Sala");
  // 2B2A: names of the inputs, relays and flags, some left unnamed.
  record_builder::newModule("2B2A11", 32, "");
  for (int k = 0; k < 8; ++k) {
    PUNTI_NICK[k + 1] = k == 7 ? "" : "Ingresso " + QString(QChar('A' + k));
    PUNTI_NICK[k + 9] = k == 5 ? "" : "Luce " + QString(QChar('A' + k));
  }
  for (int k = 0; k < 16; ++k) PUNTI_NICK[k + 17] = k == 15 ? "" : "Flag " + QString(QChar('A' + k));
  MODULO_NOME = "Centralina test";
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("2B2A11", "");
  storeModule("3C3C15", "Vecchia", "Vecchia");
  storeModule("4D4D16", "Tapparelle", "Tapparella");
  storeModule("5E5E75", "Nuova", "Nuova", true);
  storeModule("6F6F7B", "Tastiera", "Tasto");
  storeModule("7A7A04", "Messaggi", "Messaggio");
  listModules();
}

class Panels : public Service {
 protected:
  void SetUp() override {
    Service::SetUp();
    storePanelModules();
  }
};

}  // namespace service_fixture
