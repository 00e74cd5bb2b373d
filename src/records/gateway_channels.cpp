// The gateway-channel pseudo-module "FFFEFF": the 255 virtual command points
// through which the network gateway acts on the installation, kept as point
// rows of table nick so they can be named and linked like real inputs.

#include <vector>

#include "link_editor/form9.h"
#include "projectdb/database.h"
#include "records/module_record_columns.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

namespace {

const char* const kCodiceCanali = "FFFEFF";
constexpr int kCanali = 255;
// A channel in the analogue-source list carries its ID plus this, which
// tells it from the analogue sources of the same list.
constexpr int64_t kOffsetCanali = 1000000;

}  // namespace

void MDIForm1::CONTROLLA_PRESENZA_QWG() {
  // Channels already there (even only some of them) are left as they are.
  RS.Open("Select * From nick WHERE codice =" + db::sqlText(kCodiceCanali) + " Order by ID", CN);
  if (RS.RecordCount() > 0) return;

  CERCA_MAX_N_INS();
  const QString nIns = QString::number(VARIABILI::MAX_N_INS + 1);
  // After the highest row: only that row is read, not the whole table.
  db::Recordset ultimo;
  ultimo.Open("Select ID From nick Order by ID DESC LIMIT 1", CN);
  const int64_t base = ultimo.isEOF() ? 0 : ultimo.integer("ID");

  // One statement run for every channel. Every value is stored as text,
  // as a row stored through a recordset is; the empty columns are written
  // empty, not left NULL.
  const QString inserisci = QStringLiteral(
      "INSERT INTO nick (ID, n_ins, codice, campo, numero_filo, tipologia, Ing, Usc, Spec, Proj, Ris, _and, "
      "reciproci, S1, S2, S3, S4, S5, S6, testo, nick) "
      "VALUES (?, ?, ?, ?, ?, 'QWG', 'C', '', '', '', '', '', '', '', '', '', '', '', '', '', ?)");
  db::Transaction t(CN);
  for (int n = 1; n <= kCanali; ++n) {
    const QString numero = QString::number(n);
    // "QWG " and the number with its sign position: "QWG  1".
    CN.Execute(inserisci, {QString::number(base + n), nIns, QString(kCodiceCanali), numero, numero,
                           "QWG " + values::Str(n)});
  }
  t.commit();
}

// ---------------------------------------------------------------- channel lists of the link editor

namespace {

// The channel rows in ID order: their ID, name and channel number.
struct Canale {
  int64_t id;
  QString nick;
  QString numero;
};

std::vector<Canale> leggiCanali(MDIForm1& m) {
  std::vector<Canale> out;
  db::Recordset rs;
  rs.Open("Select ID, nick, campo From nick WHERE codice =" + db::sqlText(kCodiceCanali) + " Order by ID", m.CN);
  db::forEachRow(rs, [&] { out.push_back({rs.integer("ID"), rs.text("nick"), rs.text("campo")}); });
  return out;
}

}  // namespace

void MDIForm1::CARICA_CANALI_QWG() {
  QComboBox* box = Forms::get<Form9>().Combo2;
  for (const Canale& c : leggiCanali(*this)) {
    // In use when a link starts from this channel (its number, not its
    // place in the list: a project may lack some channel rows).
    VARIABILI::COLLEGATO.clear();
    CERCA_IN_SE_COLLEGATO(QString(kCodiceCanali) + "/" + c.numero);
    events::addItem(box, VARIABILI::COLLEGATO == "SI" ? c.nick + "     IN USO" : c.nick, c.id + kOffsetCanali);
  }
}

void MDIForm1::CARICA_CANALI_QWG2() {
  QComboBox* box = Forms::get<Form9>().Combo1;
  events::clearItems(box);
  for (const Canale& c : leggiCanali(*this)) events::addItem(box, c.nick, c.id);
  if (box->count() > 0) box->setCurrentIndex(0);
}

void MDIForm1::MODIFICA_CAMPO_QWG(double& N_ID) {
  RS.Open("Select * From nick WHERE ID =" + module_record::numberText(N_ID), CN);
  if (RS.isEOF()) return;
  RS.MoveFirst();
  RS("Spec") = VARIABILI::PUNTO_SPEC;
  RS.Update();
}
