// Module lists of the open project for the main page's module finders and
// for the shutter and scenario wizards. Each list is rebuilt in full at every
// call: it is a snapshot of the project.

#include <QHash>
#include <QList>

#include "kit/controls.h"
#include "kit/list_filling.h"
#include "kit/progress.h"
#include "records/module_record_columns.h"
#include "shared/variabili_liste.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;
using values::Val;

namespace {

QString typeCode(const QString& code) { return Mid(code, 5, 2); }

// Message, channel and register modules: their points go beyond the slots of
// the module-and-point array and are not entered there.
bool hasLongPointList(const QString& type) {
  return type == "1E" || type == "2E" || type == "3E" || type == "04" || type == "7C";
}

bool isNumberedOutput(const db::Recordset& rs) {
  return module_record::takesOutputNumber(rs.text("codice"), rs.num("campo"));
}

// The header line of a kind of point in the by-name finder.
QString kindHeader(const QString& kind) {
  return QString(45, ' ') + "---------" + kind + "--------";
}

// ItemData of a point in the by-name finder: the hexadecimal number "1"
// followed by the module code (00A011 gives 0x100A011).
qlonglong pointItemData(const QString& code) {
  return static_cast<qlonglong>(Val("&H1" + code));
}

// "Elenco dei punti del progetto, %1 di %2", told while the points are read.
constexpr int kFraseElencoPunti = 2401;

// Appends the next entry of a shutter list.
void addShutter(TextArray<2>& list, int64_t& n, const QString& code, const QString& name) {
  ++n;
  list.set(code, n, 0);
  list.set(name, n, 1);
}

// Appends a scenario point from the current row of `rs`.
void addScenarioPoint(const db::Recordset& rs, int64_t& n, const QString& mark) {
  ++n;
  ELENCO_PUNTI_SCENARI.set(rs.text("nick"), n, 0);
  ELENCO_PUNTI_SCENARI.set(rs.text("numero_filo"), n, 1);
  ELENCO_PUNTI_SCENARI.set(rs.text("codice"), n, 2);
  ELENCO_PUNTI_SCENARI.set(rs.text("campo"), n, 3);
  ELENCO_PUNTI_SCENARI.set(rs.text("tipologia"), n, 4);
  ELENCO_PUNTI_SCENARI.set(mark, n, 5);
}

}  // namespace

void MDIForm1::ELENCO_MODULI() {
  Form3& page = Forms::get<Form3>();
  events::clearItems(page.Combo1);
  events::clearItems(page.Combo2);
  events::clearItems(page.Combo4);
  // The page's load (an opening, the page not yet on the screen) tells how
  // far the listing is, and the opening serves the events meanwhile. A
  // listing at any other time (the page's activation, a module stored)
  // tells nobody: events served within those would run handlers inside
  // handlers.
  const auto tell = [&page](int64_t done, int64_t total) {
    if (page.isLoading()) progress::tell(kFraseElencoPunti, done, total);
  };
  tell(0, 1);
  NUM_MODULI = 0;
  INDICE_MODULO = 0;
  ELENCO_MODULI_PROGETTO.ReDim({0, 0, 0});

  // Modules, in code order.
  RS.Open("Select * From attive Order by codice ASC", CN);
  if (RS.RecordCount() == 0) return;
  ELENCO_MODULI_PROGETTO.ReDim({RS.RecordCount(), 70, 1});
  QHash<QString, QList<int64_t>> rowsOfCode;  // a code listed twice fills both rows
  events::Items byCode, byBase;
  for (RS.MoveFirst(); !RS.isEOF(); RS.MoveNext()) {
    const int64_t k = ++INDICE_MODULO;
    const QString code = RS.text("Codice");
    ELENCO_MODULI_PROGETTO.set(code, k, 0, 0);
    ELENCO_MODULI_PROGETTO.set(RS.text("nome").trimmed(), k, 1, 0);
    rowsOfCode[code] << k;
    byCode.emplace_back(code + "  " + RS.text("nome"), 0);
    if (!RS.text("MODO5").isEmpty()) byBase.emplace_back(code + "  " + RS.text("MODO5"), 0);
  }
  events::addItems(page.Combo1, byCode);
  events::addItems(page.Combo4, byBase);
  NUM_MODULI = INDICE_MODULO;
  ELENCO_MODULI_PROGETTO.set(QString::number(NUM_MODULI), 0, 0, 0);

  // Named points of live modules, grouped by kind and sorted by name. The
  // points (thousands in a large building) are read as they come, only the
  // columns used, and go into the finder in one piece. Between rows the
  // page's load tells how far it is.
  tell(0, 1);
  const int64_t total = CN.Scalar("Select count(*) From nick").toLongLong();
  db::Recordset rs;
  rs.Open("Select codice, nick, tipologia, campo, Ing, numero_filo From nick Order by tipologia ASC,nick ASC", CN);
  if (rs.isEOF()) return;
  const auto codice = rs("codice"), nick = rs("nick"), tipologia = rs("tipologia"), campo = rs("campo"),
             ing = rs("Ing"), filo = rs("numero_filo");
  // What each module's points share, worked out once for the module.
  struct Modulo {
    bool skipped;       // deleted (type FF)
    bool slotted;       // its points take slots in the module-and-point array
    qlonglong itemData;
    QList<int64_t> rows;
  };
  QHash<QString, Modulo> modules;
  events::Items finder;
  QString kind;
  int64_t done = 0;
  for (; !rs.isEOF(); rs.MoveNext()) {
    tell(done++, total);
    const QString code = codice.text();
    const QString name = nick.text();
    auto m = modules.find(code);
    if (m == modules.end())
      m = modules.insert(code, {typeCode(code) == "FF", !hasLongPointList(typeCode(code)), pointItemData(code),
                                rowsOfCode.value(code)});
    if (m->skipped || name.isEmpty()) continue;
    if (tipologia.text() != kind) {
      kind = tipologia.text();
      finder.emplace_back(kindHeader(kind), 0);
    }
    // Point p goes to slot p + 5; a point numbered below 1 would overwrite
    // the module's code or name and is left out.
    const int64_t slot = values::roundHalfEven(campo.num()) + 5;
    if (m->slotted && slot >= 6) {
      for (int64_t k : m->rows) {
        ELENCO_MODULI_PROGETTO.set(name, k, slot, 0);
        ELENCO_MODULI_PROGETTO.set(ing.text(), k, slot, 1);
      }
    }
    finder.emplace_back(code + "/" + filo.text() + "   " + name, m->itemData);
  }
  tell(total, total);
  events::addItems(page.Combo2, finder);

  // Output numbers: given once, to a project none of whose outputs has one
  // yet; afterwards each new module numbers its own outputs when saved.
  // Whether one has a number: the rows whose number may be other than 0,
  // in any order, read as they come; the first numbered output ends it.
  const QString byInsertion = "Select * From nick Order by n_ins ASC,0+campo ASC";
  rs.Open("Select codice, campo, OUT_UNIVOCO From nick WHERE ifnull(OUT_UNIVOCO, '') NOT IN ('', '0')", CN);
  for (; !rs.isEOF(); rs.MoveNext())
    if (isNumberedOutput(rs) && rs.num("OUT_UNIVOCO") != 0) return;
  RS.Open(byInsertion, CN);
  // All or nothing: outputs numbered in part would be numbered again from
  // 0 at the next listing.
  db::Transaction transaction(CN);
  int64_t next = 0;
  for (; !RS.isEOF(); RS.MoveNext())
    if (isNumberedOutput(RS)) RS("OUT_UNIVOCO") = next++;
  RS.Update();
  transaction.commit();
}

void MDIForm1::ELENCO_MODULI_per_MACRO() {
  for (TextArray<2>* list : {&ELENCO_MODULI_TAPP, &ELENCO_MODULI_TAPP_B, &ELENCO_MODULI_TAPP_71,
                             &ELENCO_MODULI_TAPP_71_B})
    list->ReDim({1000, 1});
  RS.Open("Select * From attive Order by codice ASC", CN);
  if (RS.RecordCount() == 0) return;
  int64_t n = 0, nB = 0, n71 = 0, n71B = 0;
  for (; !RS.isEOF(); RS.MoveNext()) {
    const QString code = RS.text("Codice");
    const QString name = RS.text("nome").trimmed();
    const QString type = typeCode(code);
    if (type == "11" || type == "12") addShutter(ELENCO_MODULI_TAPP, n, code, name);
    if (type == "11" || type == "15") addShutter(ELENCO_MODULI_TAPP_B, nB, code, QString());
    if (type == "71" || type == "73") addShutter(ELENCO_MODULI_TAPP_71, n71, code, name);
    if (type == "71" || type == "75" || type == "73") addShutter(ELENCO_MODULI_TAPP_71_B, n71B, code, QString());
  }
  ELENCO_MODULI_TAPP.set(QString::number(n), 0, 0);
  ELENCO_MODULI_TAPP_B.set(QString::number(nB), 0, 0);
  ELENCO_MODULI_TAPP_71.set(QString::number(n71), 0, 0);
  ELENCO_MODULI_TAPP_71_B.set(QString::number(n71B), 0, 0);
}

void MDIForm1::ELENCO_MODULI_SCENARI() {
  ELENCO_PUNTI_SCENARI.ReDim({1000, 5});
  int64_t n = 0;
  RS.Open("Select * From nick Order by codice ASC", CN);
  if (RS.RecordCount() > 0) {
    // Named outputs first.
    for (; !RS.isEOF(); RS.MoveNext()) {
      const double campo = RS.num("campo");
      const QString kind = RS.text("tipologia");
      if (campo > 8 && campo < 17 && (kind == "RELE" || kind == "DIMMER" || kind == "DIMMER_N") &&
          !RS.text("nick").isEmpty())
        addScenarioPoint(RS, n, RS.text("Ris") == "N" ? "N" : "V");
    }
    // Then the named virtual inputs, which a light path does not use.
    if (TIPO_WIZARD != "PERCORSI") {
      for (RS.MoveFirst(); !RS.isEOF(); RS.MoveNext()) {
        const double campo = RS.num("campo");
        if (campo >= 33 && campo <= 40 && RS.text("tipologia") == "I_VIRT" && !RS.text("nick").isEmpty())
          addScenarioPoint(RS, n, "N");
      }
    }
  }
  ELENCO_PUNTI_SCENARI.set(QString::number(n), 0, 0);
}
