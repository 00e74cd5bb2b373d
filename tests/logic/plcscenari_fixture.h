#pragma once
// Projects for the output diagram, stored by the program's own code: modules
// and their logic groups through MDIForm1.AGGIUNGI_MODIFICA_MODULO, links
// through MDIForm1.AGGIUNGI_LINK; and the diagram shown for a user point
// the way the link editor leaves the shared variables.

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "link_editor/variabili_link_editor.h"
#include "logic/plcscenari.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

namespace diagramma {

inline MDIForm1& main() { return fixtures::mainWindow(); }

// A text of `length` "0" with "1" at the given positions (from 1).
inline QString flags(int length, const std::vector<int>& ones) {
  QString s(length, '0');
  for (int i : ones) s[i - 1] = '1';
  return s;
}

struct Gruppo {
  int n;
  std::vector<int> partecipano;  // positions of the group string: o (when on), o + 24 (when off)
  std::vector<int> azione;       // positions of the action string: k (on), k + 8 (off), 17 (OR)
};

// A module of 32 points: push-button inputs 1 to 8 named "<ingressi> n", outputs 1 to 8
// (points 9 to 16) relays named "<uscite> n", outputs 9 to 24 flags named
// "Flag n"; a new-generation module marks every point "N".
inline void modulo(const QString& code, const QString& ingressi, const QString& uscite, bool nuovo = false,
                   const std::vector<Gruppo>& gruppi = {}) {
  using namespace VARIABILI;
  record_builder::newModule(code, 32, QString());
  for (int p = 1; p <= 32; ++p) {
    const size_t i = size_t(p);
    PUNTI_NUMERO_FILO[i] = QString::number(p <= 8 ? p : p - 8);
    PUNTI_TIPOLOGIA[i] = p <= 8 ? "INPUT" : p <= 16 && !uscite.isEmpty() ? "RELE" : "FLAG";
    PUNTI_RIS[i] = nuovo ? "N" : "";
    if (p <= 8 && !ingressi.isEmpty()) PUNTI_NICK[i] = ingressi + " " + QString::number(p);
    if (p > 8 && p <= 16 && !uscite.isEmpty()) PUNTI_NICK[i] = uscite + " " + QString::number(p - 8);
    if (p > 16) PUNTI_NICK[i] = "Flag " + QString::number(p - 8);
  }
  for (const Gruppo& g : gruppi) {
    LOGICA_GRUPPI[size_t(g.n)] = flags(48, g.partecipano);
    LOGICA_AZIONE[size_t(g.n)] = flags(17, g.azione);
    LOGICA_NOME[size_t(g.n)] = QString();
  }
  main().AGGIUNGI_MODIFICA_MODULO(code, QString());
}

struct Link {
  QString rx, tx;  // module code "/" point number
  QString on = "251", off = "9", modo = "000000001";
  int tempoOff = 0, tempoOn = 0, tempoAsp = 0;
};

// Stores a link as the link editor does: the current link record, then
// AGGIUNGI_LINK. The command is a push-button input ("P").
inline void collega(const Link& l) {
  using namespace VARIABILI;
  main().azzera_per_link();
  LINK_IDENTIFICATIVO_RX = l.rx;
  LINK_OUT_RX = l.rx.section('/', 1);
  LINK_IDENTIFICATIVO_TX = l.tx;
  LINK_IN_TX = l.tx.section('/', 1);
  LINK_OPZIONE = "P";
  LINK_MODO = l.modo;
  LINK_ON = l.on;
  LINK_OFF = l.off;
  const auto byte = [](int t, bool high) { return QString::number(high ? t / 256 : t % 256); };
  PROG_TEMPO_OFF1 = LINK_TEMPO_OFF1 = byte(l.tempoOff, true);
  PROG_TEMPO_OFF2 = LINK_TEMPO_OFF2 = byte(l.tempoOff, false);
  PROG_TEMPO_ON1 = LINK_TEMPO_ON1 = byte(l.tempoOn, true);
  PROG_TEMPO_ON2 = LINK_TEMPO_ON2 = byte(l.tempoOn, false);
  PROG_TEMPO_ASP1 = LINK_TEMPO_ASP1 = byte(l.tempoAsp, true);
  PROG_TEMPO_ASP2 = LINK_TEMPO_ASP2 = byte(l.tempoAsp, false);
  QString wizard = "0", azione = "0";
  main().AGGIUNGI_LINK(wizard, azione);
}

// The project of the worked example: push-buttons 000101 ("Tasto n"); relay
// module 012011 ("Luce n") whose group 1 switches relay 1 on and has
// output 2 taking part when on and output 5 when off. Relay 1 is driven by
// "Tasto 1" (on 200) and "Tasto 2", output 2 by "Tasto 3", output 5 by
// "Tasto 4".
inline void esempio(const QString& name = QStringLiteral("Esempio")) {
  fixtures::newProject(name);
  LINGUE::ITALIANO();
  VARIABILI::SCALA_LARGHEZZA = 100;
  VARIABILI::SCALA_ALTEZZA = 100;
  modulo("000101", "Tasto", QString());
  modulo("012011", "Ingresso", "Luce", false, {{1, {2, 5 + 24}, {1}}});
  collega({"012011/1", "000101/1", "200"});
  collega({"012011/1", "000101/2"});
  collega({"012011/2", "000101/3"});
  collega({"012011/5", "000101/4"});
}

// The user point chosen as the link editor chooses it: its name, module,
// output and kind, its links read into the link table and its mark.
inline void scegli(const QString& name, const QString& code, int output, const QString& kind = "RELE") {
  using namespace VARIABILI;
  LINK_NOME_VOCALE = name;
  CODICE_RX = code;
  LINK_OUT_RX = QString::number(output);
  TIPO_UTILIZZATORE = kind;
  LINK_IDENTIFICATIVO_RX = code + "/" + LINK_OUT_RX;
  QString camp = QString::number(output + 8);
  main().LEGGI_NICK(code, camp);
  main().LEGGI_ASSOCIATI_A_UTILIZZATORE("scenari");
}

// Line r of a link table written by hand: column -> text.
using Riga = std::map<int, QString>;

// A link table of the given lines (line 0 holds their count).
inline void tabella(const std::vector<Riga>& righe) {
  using VARIABILI::ASSOCIATI_A_UTILIZZATORE;
  ASSOCIATI_A_UTILIZZATORE.assign(righe.size() + 1, std::vector<QString>(21));
  ASSOCIATI_A_UTILIZZATORE[0][0] = QString::number(righe.size());
  for (size_t r = 0; r < righe.size(); ++r)
    for (const auto& [c, text] : righe[r]) ASSOCIATI_A_UTILIZZATORE[r + 1][size_t(c)] = text;
}

// The diagram, shown.
inline PLCSCENARI& mostra() {
  PLCSCENARI& w = Forms::get<PLCSCENARI>();
  w.Show();
  return w;
}

}  // namespace diagramma
