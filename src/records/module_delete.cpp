// Deleting a module, giving a module a new code, and the check of whether a
// point name is taken already. What else names a module by its code (the
// scenarios hosted on it, an emitter's infrared codes) goes or moves with it.

#include "module_editor/grafica.h"
#include "projectdb/database.h"
#include "records/module_record_columns.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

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
  // No point rows: nothing at all is changed, unless the module's type has
  // no points (its settings row is the module).
  if (RS.isEOF() && !GRAFICA::tipoSenzaPunti(code.mid(4, 2))) return;

  db::Transaction transaction(CN);
  for (RS.MoveFirst(); !RS.isEOF(); RS.MoveNext()) {
    RS("codice") = deletedCode(code);
    for (const char* column : kDescriptiveColumns) RS(column) = "";
  }
  RS.Update();
  deleteFirstRow(RS, CN, "Select * From attive WHERE codice =" + db::sqlText(code));
  deleteFirstRow(RS, CN, "Select * From logiche_HW WHERE codice =" + db::sqlText(code));
  // The scenarios that start at a virtual input of the module lose every
  // link with it: they are deleted as the wizard deletes one (the row stays,
  // marked "K"), so that saving one again cannot make links from a module
  // that is gone. An emitter's infrared codes go with it: a new emitter
  // given the same code would be programmed with them.
  CN.Execute("Update wizz Set stato = 'K' WHERE allocato = ?1", {code});
  if (messaggiIrPresente()) CN.Execute("Delete From MESSAGGI_IR WHERE CODICE = ?1", {code});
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
  // The scenarios that start at a virtual input of the module, and an
  // emitter's infrared codes, follow it: a scenario saved again would
  // otherwise make its links from the old code, and the emitter would be
  // programmed without its codes.
  CN.Execute("Update wizz Set allocato = ?1 WHERE allocato = ?2", {COD_N, COD_V});
  if (messaggiIrPresente()) CN.Execute("Update MESSAGGI_IR Set CODICE = ?1 WHERE CODICE = ?2", {COD_N, COD_V});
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
