#pragma once
// Puts a module into the current module record the way the module editor
// does before it stores one: point p has wire p, the given code and a name
// "<prefix> <p>" (a prefix of "" leaves the names empty).

#include <QString>

#include "platform/database.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"

namespace record_builder {

inline void newModule(const QString& code, int points, const QString& namePrefix = QStringLiteral("Punto")) {
  using namespace VARIABILI;
  FUNZIONI_COMUNI::DIMENSIONA_PUNTI(std::max(points, 255));
  NUM_PUNTI_MODULO = points;
  STATO_MODULO = "NUOVO_MODULO";
  for (int p = 1; p <= points; ++p) {
    PUNTI_CODICE[p] = code;
    PUNTI_CAMPO[p] = QString::number(p);
    PUNTI_NUMERO_FILO[p] = QString::number(p);
    PUNTI_TIPOLOGIA[p] = p <= 8 ? "PULSANTE" : "LUCE";
    PUNTI_ING[p] = p <= 8 ? "P" : "";
    PUNTI_USC[p] = p <= 8 ? "" : "N";
    PUNTI_S1[p] = "  5D3";
    PUNTI_NICK[p] = namePrefix.isEmpty() ? QString() : namePrefix + " " + QString::number(p);
    PUNTI_TESTO[p] = "testo " + QString::number(p);
  }
  for (int s = 1; s <= 8; ++s) MODULO_SET[s] = QString::number(s) + "EA";
  MODULO_NOME = "Modulo " + code;
  MODULO_MODO1 = "A";
  MODULO_MODO2 = "";
  MODULO_SIC = "";
  MODULO_MODO5 = "";
  for (int g = 1; g <= 4; ++g) {
    LOGICA_GRUPPI[g].clear();
    LOGICA_AZIONE[g].clear();
    LOGICA_NOME[g].clear();
  }
}

// One column of the nick rows of a module, in ID order.
inline QStringList column(db::Connection& cn, const QString& code, const QString& col) {
  db::Recordset rs;
  rs.Open("SELECT * FROM nick WHERE codice = " + db::sqlText(code) + " ORDER BY ID", cn);
  QStringList out;
  for (; !rs.isEOF(); rs.MoveNext()) out << rs.text(col);
  return out;
}

// The numbers from..to as texts.
inline QStringList range(int from, int to) {
  QStringList out;
  for (int i = from; i <= to; ++i) out << QString::number(i);
  return out;
}

}  // namespace record_builder
