// The column map of the current module record and what the module reading
// and store share.

#include "records/module_record_columns.h"

#include <QLocale>
#include <cmath>

#include "buslink/funzioni_calcolo.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;

namespace module_record {

// The reading and the store of a module record meet in these rules, most of them chosen by the two
// type characters at offset 4 of the module code. hasShiftedSet2 stands behind both the cap that
// the store applies before it adds 128 and readSet2, which takes the 128 off again. The
// logic-group functions work on shared arrays: clear them before reading, because a recordset
// without rows leaves them as they were.
bool takesOutputNumber(const QString& moduleCode, double point) {
  const QString type = moduleCode.mid(4, 2);
  if (type == QLatin1String("FF") || type == QLatin1String("28")) return false;
  return point >= 9 && point <= 16;
}

const std::vector<PointColumn>& pointColumns() {
  // Built once. The entries point at the global arrays, so the map stays good when a record is
  // refilled.
  static const std::vector<PointColumn> columns = {
      {"ID", &PUNTI_ID},         {"codice", &PUNTI_CODICE},
      {"campo", &PUNTI_CAMPO},   {"numero_filo", &PUNTI_NUMERO_FILO},
      {"tipologia", &PUNTI_TIPOLOGIA}, {"Ing", &PUNTI_ING},
      {"Usc", &PUNTI_USC},       {"Spec", &PUNTI_SPEC},
      {"Proj", &PUNTI_PROJ},     {"Ris", &PUNTI_RIS},
      {"_and", &PUNTI_AND},      {"reciproci", &PUNTI_RECIPROCI},
      {"S1", &PUNTI_S1},         {"S2", &PUNTI_S2},
      {"S3", &PUNTI_S3},         {"S4", &PUNTI_S4},
      {"S5", &PUNTI_S5},         {"S6", &PUNTI_S6},
      {"nick", &PUNTI_NICK},     {"testo", &PUNTI_TESTO},
  };
  return columns;
}

bool hasShiftedSet2(const QString& moduleCode) {
  static const QStringList types = {"05", "0B", "11", "14", "15", "16", "17"};
  return types.contains(moduleCode.mid(4, 2));
}

std::optional<int> largestKeptSetting(const QString& moduleCode, int k, const QString& code) {
  if (k == 2 && code == QLatin1String("ED") && hasShiftedSet2(moduleCode)) return kLargestShiftedSet2;
  return std::nullopt;
}

QString readSet2(const QString& moduleCode, const QString& stored) {
  if (!hasShiftedSet2(moduleCode) || !stored.endsWith(QLatin1String("ED"))) return stored;
  const double v = FUNZIONI_CALCOLO::VALORE_TRE_CIFRE(stored).value_or(0);
  // Below 128 the value carries no shift: "90ED" comes back unchanged, as does a text without a
  // readable value, counted as 0.
  if (v < 128) return stored;
  return QString::number(static_cast<int64_t>(v) - 128) + "ED";
}

QString numberText(double v) {
  // Below 9.0e15 a double holds whole numbers exactly and the cast cannot overflow; NaN and
  // infinity must not reach it.
  if (std::isfinite(v) && v == std::trunc(v) && std::abs(v) < 9.0e15) return QString::number(static_cast<int64_t>(v));
  // The 'f' format keeps small values out of exponent notation.
  return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

void clearLogicGroups() {
  for (int g = 1; g <= 4; ++g) {
    LOGICA_GRUPPI[g].clear();
    LOGICA_AZIONE[g].clear();
    LOGICA_NOME[g].clear();
  }
}

void readLogicGroups(db::Recordset& rs) {
  if (rs.isEOF()) return;
  rs.MoveFirst();
  for (int g = 1; g <= 4; ++g) {
    LOGICA_GRUPPI[g] = rs.text(QStringLiteral("GRUPPI%1").arg(g));
    LOGICA_AZIONE[g] = rs.text(QStringLiteral("AZIONE%1").arg(g));
    LOGICA_NOME[g] = rs.text(QStringLiteral("NOME%1").arg(g));
  }
  // Reached only with a row; clearLogicGroups does not reset this flag.
  LOGICA_PRESENTE = "SI";
}

QString settingsRowId(const db::Connection& cn, const QString& code) {
  db::Recordset rs;
  rs.Open("Select ID From attive WHERE Codice = ?", cn, {code});
  return rs.isEOF() ? QString() : rs.text("ID");
}

}  // namespace module_record
