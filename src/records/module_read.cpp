// Reading a module into the current module record, and the tests of whether
// a module or an address exists in the project.

#include <algorithm>

#include "module_editor/grafica.h"
#include "projectdb/database.h"
#include "records/module_record_columns.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

void FUNZIONI_COMUNI::DIMENSIONA_PUNTI(int n) {
  const size_t size = static_cast<size_t>(std::max(n, 0)) + 1;
  for (const module_record::PointColumn& c : module_record::pointColumns())
    c.values->assign(size, QString());
}

namespace {

void readPointRows(db::Recordset& rs) {
  // A module with more rows than the arrays hold makes them grow.
  if (rs.RecordCount() + 1 > static_cast<int64_t>(PUNTI_ID.size()))
    FUNZIONI_COMUNI::DIMENSIONA_PUNTI(static_cast<int>(rs.RecordCount()));
  rs.MoveFirst();
  for (int i = 1; i <= NUM_PUNTI_MODULO; ++i) {
    for (const module_record::PointColumn& c : module_record::pointColumns())
      (*c.values)[static_cast<size_t>(i)] = rs.text(c.column);
    rs.MoveNext();
  }
}

void readSettings(db::Recordset& rs, const QString& moduleCode) {
  for (int i = 1; i <= 8; ++i) MODULO_SET[i].clear();
  if (rs.isEOF()) {
    // Without a settings row the module has no masks of its own to keep.
    MODULO_MODO2.clear();
    MODULO_SIC.clear();
    return;
  }
  rs.MoveFirst();
  MODULO_NOME = rs.text("nome");
  MODULO_MODO5 = rs.text("MODO5");
  for (int i = 1; i <= 8; ++i) MODULO_SET[i] = rs.text(QStringLiteral("SET%1").arg(i));
  MODULO_MODO1 = rs.text("MODO1");
  MODULO_MODO4 = rs.text("MODO4");
  // The masks are read too, so a later store keeps this module's own values.
  MODULO_MODO2 = rs.text("MODO2");
  MODULO_SIC = rs.text("SIC");
  MODULO_SET[2] = module_record::readSet2(moduleCode, MODULO_SET[2]);
}

// The live module at address `address` (four characters) in the settings
// rows, "" when none: every module the project holds has its settings row,
// one whose type has no points nothing else.
QString liveModuleAt(const db::Connection& cn, const QString& address) {
  db::Recordset rs;
  rs.Open("Select Codice From attive WHERE substr(Codice,1,4) = ? Order by CAST(ID AS INTEGER)", cn, {address});
  return rs.isEOF() ? QString() : rs.text("Codice");
}

}  // namespace

void MDIForm1::LEGGI_MODULO(const QString& NUMERO) {
  FUNZIONI_COMUNI::DIMENSIONA_PUNTI(255);
  LOGICA_PRESENTE.clear();
  // Leaves the module's point rows in RS.
  CONTROLLA_MODULO(NUMERO);
  // Nothing read: the rest of the record stays as it was.
  if (STATO_MODULO == QLatin1String("NUOVO_MODULO")) return;
  // A module without points has no row to tell its generation.
  MODULO_NUO = !RS.isEOF() && RS.text("Ris") == QLatin1String("N") ? QStringLiteral("NUO") : QString();
  readPointRows(RS);

  RS.Open("Select * From attive WHERE codice = ?", CN, {NUMERO});
  readSettings(RS, NUMERO);

  module_record::clearLogicGroups();
  RS.Open("Select * From logiche_HW WHERE codice = ?", CN, {NUMERO});
  module_record::readLogicGroups(RS);
}

void MDIForm1::CONTROLLA_MODULO(const QString& NUMERO) {
  RS.Open(module_record::kPointRows, CN, {NUMERO});
  // A module whose type has no points exists by its settings row.
  if (RS.isEOF() && GRAFICA::tipoSenzaPunti(NUMERO.mid(4, 2)) &&
      !module_record::settingsRowId(CN, NUMERO).isEmpty()) {
    NUM_PUNTI_MODULO = 0;
    STATO_MODULO = "MODULO_ESISTENTE";
    return;
  }
  if (RS.isEOF()) {
    STATO_MODULO = "NUOVO_MODULO";
    return;
  }
  NUM_PUNTI_MODULO = static_cast<int>(RS.RecordCount());
  STATO_MODULO = "MODULO_ESISTENTE";
}

void MDIForm1::VERIFICA_MODULO(QString& NUMERO) {
  NUMERO = NUMERO.left(4);
  CODICE_TROVATO.clear();
  RS.Open("Select * From nick WHERE substr(codice,1,4) LIKE " + db::sqlLikeText(NUMERO) + " Order by ID", CN);
  const QString firstPoint = RS.isEOF() ? QString() : RS.text("codice");
  // The point rows found first may be those of a module deleted at this
  // address (type "FF") or there may be none: a live module whose type has
  // no points holds the address by its settings row alone.
  if (firstPoint.isEmpty() || firstPoint.mid(4, 2) == QLatin1String("FF")) {
    const QString live = liveModuleAt(CN, NUMERO);
    if (!live.isEmpty() && GRAFICA::tipoSenzaPunti(live.mid(4, 2))) {
      NUM_PUNTI_MODULO = 0;
      STATO_MODULO = "MODULO_ESISTENTE";
      CODICE_TROVATO = live;
      return;
    }
  }
  if (RS.isEOF()) {
    STATO_MODULO = "NUOVO_MODULO";
    return;
  }
  RS.MoveFirst();
  NUM_PUNTI_MODULO = static_cast<int>(RS.RecordCount());
  STATO_MODULO = "MODULO_ESISTENTE";
  CODICE_TROVATO = firstPoint;
}

void MDIForm1::VERIFICA_SE_ATTIVO(QString& NUMERO) {
  NUMERO = NUMERO.left(4);
  RS.Open("Select * From attive WHERE substr(codice,1,4) LIKE " + db::sqlLikeText(NUMERO) + " Order by ID", CN);
  STATO_MODULO = RS.isEOF() ? QStringLiteral("NUOVO_MODULO") : QStringLiteral("MODULO_ESISTENTE");
}
