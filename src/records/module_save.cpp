// Storing the current module record: the module's point rows in nick, its
// settings row in attive, its logic-group row in logiche_HW, then the "Pg"
// mark of the links that drive it. The same store serves a module typed for
// the first time and one that has rows already; it tells them apart by the
// rows it finds under the code.

#include <algorithm>

#include "buslink/funzioni_calcolo.h"
#include "kit/dialogs.h"
#include "module_editor/grafica.h"
#include "projectdb/database.h"
#include "records/module_record_columns.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

void writePointColumns(db::Recordset& rs, int i) {
  rs("codice") = puntoDi(PUNTI_CODICE, i);
  rs("campo") = puntoDi(PUNTI_CAMPO, i);
  // A wire number typed 07 is stored as 7.
  rs("numero_filo") = module_record::numberText(values::Val(puntoDi(PUNTI_NUMERO_FILO, i)));
  rs("tipologia") = puntoDi(PUNTI_TIPOLOGIA, i);
  rs("Ing") = puntoDi(PUNTI_ING, i);
  rs("Usc") = puntoDi(PUNTI_USC, i);
  rs("Spec") = puntoDi(PUNTI_SPEC, i);
  rs("Proj") = puntoDi(PUNTI_PROJ, i);
  rs("Ris") = puntoDi(PUNTI_RIS, i);
  rs("_and") = puntoDi(PUNTI_AND, i);
  rs("reciproci") = puntoDi(PUNTI_RECIPROCI, i);
  rs("S1") = puntoDi(PUNTI_S1, i);
  rs("S2") = puntoDi(PUNTI_S2, i);
  rs("S3") = puntoDi(PUNTI_S3, i);
  rs("S4") = puntoDi(PUNTI_S4, i);
  rs("S5") = puntoDi(PUNTI_S5, i);
  rs("S6") = puntoDi(PUNTI_S6, i);
  rs("nick") = puntoDi(PUNTI_NICK, i);
  rs("testo") = puntoDi(PUNTI_TESTO, i).left(module_record::kLongestPointText);
  // A store clears the wizard marks of the module's points.
  rs("nome_wizard") = "";
  rs("num_wizard") = "";
}

// SET2 brightness of the modules that keep it with 128 added: 0 to 127 is
// stored as 128 to 255, anything higher as 255. The record keeps the stored
// form after the store.
void shiftSet2(const QString& moduleCode) {
  QString& set2 = MODULO_SET[2];
  const std::optional<int> largest = module_record::largestKeptSetting(moduleCode, 2, set2.right(2));
  if (!largest) return;
  if (FUNZIONI_CALCOLO::VALORE_TRE_CIFRE(set2).value_or(0) > *largest) set2 = QString::number(*largest) + "ED";
  set2 = module_record::numberText(FUNZIONI_CALCOLO::VALORE_TRE_CIFRE(set2).value_or(0) + 128) + "ED";
}

// The rows of the module are written under its own code: the one its
// points carry, or the only one a module without points has.
void writeSettingsRow(db::Recordset& rs, const QString& moduleCode) {
  rs("ID") = MODULO_N_INS;
  rs("Codice") = moduleCode;
  rs("Modificato") = "Pg";
  for (int s = 1; s <= 6; ++s) rs(QStringLiteral("SET%1").arg(s)) = MODULO_SET[s];
  rs("SET7") = "";
  rs("SET8") = MODULO_SET[8];
  rs("TIPO") = puntoDi(PUNTI_RIS, 1);
  rs("MODO1") = MODULO_MODO1;
  rs("MODO2") = MODULO_MODO2;
  rs("SIC") = MODULO_SIC;
  // The clone lock does not survive a store.
  rs("MODO4") = "";
  rs("MODO5") = MODULO_MODO5;
  rs("nome") = MODULO_NOME.left(module_record::kLongestModuleName);
}

bool hasLogicGroups() {
  for (int g = 1; g <= 4; ++g)
    if (values::Val(LOGICA_GRUPPI[g]) > 0) return true;
  return false;
}

// Two characters per group: "1" when it has a name, then its OR ("1") /
// AND ("0") choice, the 17th character of its action.
QString andOr() {
  QString s;
  for (int g = 1; g <= 4; ++g) {
    s += LOGICA_NOME[g].isEmpty() ? QChar('0') : QChar('1');
    s += LOGICA_AZIONE[g].size() >= 17 ? LOGICA_AZIONE[g].at(16) : QChar('0');
  }
  return s;
}

void writeLogicGroupRow(db::Recordset& rs, const QString& moduleCode, const QString& extraText) {
  rs("ID") = MODULO_N_INS;
  rs("Codice") = moduleCode;
  for (int g = 1; g <= 4; ++g) {
    const bool members = values::Val(LOGICA_GRUPPI[g]) > 0;
    rs(QStringLiteral("GRUPPI%1").arg(g)) = members ? LOGICA_GRUPPI[g] : QString();
    rs(QStringLiteral("AZIONE%1").arg(g)) = values::Val(LOGICA_AZIONE[g]) > 0 ? LOGICA_AZIONE[g] : QString();
    rs(QStringLiteral("NOME%1").arg(g)) = LOGICA_NOME[g].isEmpty() ? QString() : LOGICA_NOME[g] + extraText;
  }
  rs("ANDOR") = andOr();
  rs("TIPO") = puntoDi(PUNTI_RIS, 1);
  rs("PROG") = "";
}

// The highest insertion number, output number and point ID of table nick,
// in one pass over the table. An output with a stored 0 is numbered (it is
// the first output of the project); only an output without a value is not.
const char* const kNickMaxima =
    "Select max(CAST(n_ins AS INTEGER)) AS n_ins, "
    "max(CASE WHEN OUT_UNIVOCO IS NOT NULL AND trim(OUT_UNIVOCO) <> '' AND (0 + campo) BETWEEN 9 AND 16 "
    "THEN CAST(OUT_UNIVOCO AS INTEGER) END) AS out_univoco, "
    "max(CAST(ID AS INTEGER)) AS id From nick";

struct NickMaxima {
  int64_t nIns = 0;
  int64_t outputNumber = -1;  // -1: no output is numbered
  int64_t id = 0;
};

NickMaxima nickMaxima(const db::Connection& cn) {
  db::Recordset rs;
  rs.Open(kNickMaxima, cn);
  NickMaxima m;
  m.nIns = rs.integer("n_ins");
  m.outputNumber = rs.isNull("out_univoco") ? -1 : rs.integer("out_univoco");
  m.id = rs.integer("id");
  return m;
}

// The insertion number of a module new to the project: past every number
// a module holds, in its point rows, its settings row and its logic-group
// row, so that the new module's rows are its own even in a project whose
// settings rows outnumber its point rows (a module whose type has no points
// has a settings row alone). An empty table counts 0: the maximum of two
// values is null when either is.
int64_t newInsertionNumber(const db::Connection& cn, int64_t highestInNick) {
  db::Recordset rs;
  rs.Open("Select max(coalesce((Select max(CAST(ID AS INTEGER)) From attive), 0), "
          "coalesce((Select max(CAST(ID AS INTEGER)) From logiche_HW), 0)) AS id",
          cn);
  return std::max(highestInNick, rs.integer("id")) + 1;
}

// A module is stored only under its own code, and each of its points too: a
// point without it (a record that the editor did not lay out for this
// module) would be written as a row that no reading finds, and a point of
// another code would be a row of another module. The points go by the
// type: a module whose type has points is stored with them, one whose type
// has none (its settings row is the whole module) with none. Nothing is
// written otherwise.
bool refusedForItsCodes(const QString& code) {
  QString reason;
  const bool withoutPoints = GRAFICA::tipoSenzaPunti(code.mid(4, 2));
  if (code.trimmed().isEmpty()) {
    reason = LINGUE::frase(1826);
  } else if (withoutPoints && NUM_PUNTI_MODULO > 0) {
    reason = LINGUE::frase(1827).arg(code, QString::number(NUM_PUNTI_MODULO));
  } else if (!withoutPoints && NUM_PUNTI_MODULO < 1) {
    reason = LINGUE::frase(1828).arg(code);
  } else {
    for (int i = 1; i <= NUM_PUNTI_MODULO && reason.isEmpty(); ++i) {
      const QString pointCode = puntoDi(PUNTI_CODICE, i);
      if (pointCode.isEmpty())
        reason = LINGUE::frase(1829).arg(QString::number(i), code);
      else if (pointCode != code)
        reason = LINGUE::frase(1830).arg(QString::number(i), pointCode, code);
    }
  }
  if (reason.isEmpty()) return false;
  dialogs::MsgBox(LINGUE::frase(1825).arg(reason), dialogs::vbOKOnly, MSG[49]);
  PROSEGUI = "NO";
  return true;
}

// The insertion number of a module the project holds: the one its point
// rows carry (`pointRows`, open on them), or for a module whose type has no
// points the ID of its settings row. Empty for a module new to the project.
QString storedInsertionNumber(const db::Recordset& pointRows, const db::Connection& cn, const QString& code) {
  if (!pointRows.isEOF()) return pointRows.text("n_ins");
  if (!GRAFICA::tipoSenzaPunti(code.mid(4, 2))) return QString();
  return module_record::settingsRowId(cn, code);
}

}  // namespace

void MDIForm1::CERCA_MAX_N_INS() { MAX_N_INS = nickMaxima(CN).nIns; }

void MDIForm1::CERCA_MAX_OUT_UNIVOCO() { MAX_OUT_UNIVOCO = nickMaxima(CN).outputNumber; }

void MDIForm1::AGGIUNGI_MODIFICA_MODULO(const QString& N_CODICE, const QString& TESTO_AGGIUNTIVO) {
  if (refusedForItsCodes(N_CODICE)) return;
  const NickMaxima maxima = nickMaxima(CN);
  MAX_N_INS = maxima.nIns;
  MAX_OUT_UNIVOCO = maxima.outputNumber;
  RS.Open(module_record::kPointRows, CN, {N_CODICE});
  const QString storedNumber = storedInsertionNumber(RS, CN, N_CODICE);
  const bool isNew = storedNumber.isEmpty();
  if (isNew && STATO_MODULO == QLatin1String("MODULO_ESISTENTE")) {
    // The caller read a module whose rows are gone: nothing is written.
    dialogs::MsgBox(MSG[341], dialogs::vbOKOnly, MSG[342]);
    PROSEGUI = "NO";
    return;
  }

  db::Transaction transaction(CN);
  MODULO_N_INS = isNew ? QString::number(newInsertionNumber(CN, MAX_N_INS)) : storedNumber;
  // New rows continue after the highest ID, so IDs stay unique even when
  // the table has gaps.
  int64_t nextId = maxima.id + 1;

  // An existing module's rows are rewritten in ID order; points past its
  // last row are appended as new rows of the same module.
  bool appending = isNew;
  const int points = NUM_PUNTI_MODULO;
  for (int i = 1; i <= points; ++i) {
    if (!appending && RS.isEOF()) appending = true;
    if (appending) {
      RS.AddNew();
      RS("ID") = nextId++;
      RS("n_ins") = MODULO_N_INS;
      if (module_record::takesOutputNumber(N_CODICE, i)) RS("OUT_UNIVOCO") = ++MAX_OUT_UNIVOCO;
    }
    writePointColumns(RS, i);
    if (!appending) RS.MoveNext();
  }
  RS.Update();

  // The module's own settings and logic-group rows, found by its code: a
  // row found by number alone may be another module's.
  RS.Open("Select * From attive WHERE Codice = ?", CN, {N_CODICE});
  if (RS.isEOF()) RS.AddNew();
  shiftSet2(N_CODICE);
  writeSettingsRow(RS, N_CODICE);
  RS.Update();

  RS.Open("Select * From logiche_HW WHERE Codice = ?", CN, {N_CODICE});
  if (!RS.isEOF()) RS.Delete();
  if (hasLogicGroups()) {
    RS.AddNew();
    writeLogicGroupRow(RS, N_CODICE, TESTO_AGGIUNTIVO);
    RS.Update();
  }

  MARCA_ASS(N_CODICE);
  transaction.commit();
}
