// Deleting a module, giving a module a new code, and the check of whether a
// point name is taken already.

#include "platform/database.h"
#include "platform/values.h"
#include "records/module_record_columns.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

// A deleted module's rows stay under its address with the type "FF".
QString deletedCode(const QString& code) { return code.left(4) + "FF" + code.mid(6); }

bool isDeletedOrPseudo(const QString& code) { return code.mid(4, 2) == QLatin1String("FF"); }

// The columns that describe a point; a deleted module's rows lose them and
// keep their number, wire, text, insertion number, ID and output number.
const char* const kDescriptiveColumns[] = {"tipologia", "Ing", "Usc", "Spec", "Proj", "Ris", "_and", "reciproci",
                                           "S1",        "S2",  "S3",  "S4",   "S5",   "S6",  "nick"};

// Deletes the first row of `sql`, if any.
void deleteFirstRow(db::Recordset& rs, const db::Connection& cn, const QString& sql) {
  rs.Open(sql, cn);
  if (!rs.isEOF()) rs.Delete();
}

}  // namespace

void MDIForm1::CANCELLA_MODULO() {
  const QString code = CODICE_MODULO;
  RS.Open("Select * From nick WHERE codice =" + db::sqlText(code) + " Order by ID", CN);
  if (RS.isEOF()) return;  // no point rows: nothing at all is changed

  db::Transaction transaction(CN);
  for (RS.MoveFirst(); !RS.isEOF(); RS.MoveNext()) {
    RS("codice") = deletedCode(code);
    for (const char* column : kDescriptiveColumns) RS(column) = "";
  }
  RS.Update();
  deleteFirstRow(RS, CN, "Select * From attive WHERE codice =" + db::sqlText(code));
  deleteFirstRow(RS, CN, "Select * From logiche_HW WHERE codice =" + db::sqlText(code));
  transaction.commit();
}

void MDIForm1::SOSTITUSCI_MODULO(const QString& COD_V, const QString& COD_N) {
  // Only the codes change: n_ins, IDs and output numbers stay, so the module
  // keeps its identity under the new code.
  db::Transaction transaction(CN);
  RS.Open("Select * From nick WHERE codice =" + db::sqlText(COD_V) + " Order by ID", CN);
  for (; !RS.isEOF(); RS.MoveNext()) RS("codice") = COD_N;
  RS.Update();

  RS.Open("Select * From attive WHERE codice =" + db::sqlText(COD_V), CN);
  if (!RS.isEOF()) {
    RS("Codice") = COD_N;
    RS("Modificato") = "Pg";
    RS.Update();
  }

  RS.Open("Select * From logiche_HW WHERE codice =" + db::sqlText(COD_V) + " Order by ID", CN);
  if (!RS.isEOF()) {
    RS("Codice") = COD_N;
    RS.Update();
  }
  transaction.commit();
}

void MDIForm1::CERCA_UGUALE(const QString& RICERCA, const QString& MODULO, const QString& TIPO, int filo) {
  NICK_ESISTENTE.clear();
  // The whole name, compared exactly (blanks and letter case included).
  RS.Open("Select * From nick WHERE nick = " + db::sqlText(RICERCA), CN);
  for (; !RS.isEOF(); RS.MoveNext()) {
    const QString code = RS.text("codice");
    if (isDeletedOrPseudo(code)) continue;
    if (code == MODULO && RS.num("numero_filo") == filo) continue;  // the point being named
    // An input may bear the name of an output, and the other way round.
    if (TIPO == QLatin1String("INPUT") && RS.num("campo") > 8) continue;
    if (TIPO == QLatin1String("OUTPUT") && RS.num("campo") < 9) continue;
    NICK_ESISTENTE = "SI";
    return;
  }
}
