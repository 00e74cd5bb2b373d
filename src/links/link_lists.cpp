// The links of one point: what a command point drives (the link editor's
// list), who commands a user point and which receivers a command point
// drives (the shared list ELENCO_COLLEGATI), and two maintenance rewrites of
// the links of a point.
#include <QListWidget>

#include "kit/controls.h"
#include "link_editor/form9.h"
#include "links/point_names.h"
#include "projectdb/database.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using links::moduleName;
using links::pointName;
using values::Mid;

namespace {

bool isMessageModule(const QString& type) { return type == "1E" || type == "2E" || type == "3E"; }

// The entry of a link into point `output` of receiver `rx`. Only the plain
// list names Modbus and DMX receivers by their module; a gesture source
// lists them by their point like any other receiver.
QString receiverLine(MDIForm1& m, const QString& rx, int64_t output, bool gesture) {
  const QString type = Mid(rx, 5, 2);
  if (isMessageModule(type)) return "Messaggio di " + moduleName(m, rx);
  if (!gesture && type == "7C") {
    const QString module = moduleName(m, rx);
    return module + " " + pointName(m, rx, output);
  }
  if (!gesture && type == "04") return "Canale DMX di " + moduleName(m, rx);
  return pointName(m, rx, output + 8);
}

// Appends the links of RS to Form9.LISTA_COMANDATI.
void listReceivers(MDIForm1& m, bool gesture) {
  const int64_t n = m.RS.RecordCount();
  if (n == 0) return;
  NUM_RIGHE_ELENCO = n;
  QListWidget* list = Forms::get<Form9>().LISTA_COMANDATI;
  db::forEachRow(m.RS, [&] {
    const QString line = receiverLine(m, m.RS.text("identificativoRX"), m.RS.integer("OUT_RX"), gesture);
    NICK_TROVATO = line;
    events::addItem(list, line, m.RS.integer("ID"));
  });
}

// Opens the links of one point into `rs`, in ID order, and makes
// ELENCO_COLLEGATI ready for them: the single cell "0" when there is none,
// else rows 0 to n with the count in cell (0, 0). Returns n.
int64_t openPointLinks(MDIForm1& m, db::Recordset& rs, const char* column, const QString& identifier) {
  ELENCO_COLLEGATI.ReDim(0, 0);
  ELENCO_COLLEGATI.set(0, 0, "0");
  rs.Open(QString("Select * From associazioni WHERE ") + column + " = " + db::sqlText(identifier) + " Order by ID",
          m.CN);
  const int64_t n = rs.RecordCount();
  if (n == 0) return 0;
  NUM_RIGHE_ELENCO = n;
  ELENCO_COLLEGATI.ReDim(n, 8);
  ELENCO_COLLEGATI.set(0, 0, QString::number(n));
  return n;
}

// Rewrites the links of `rs` that `change` edits (it returns false for a
// row it leaves alone), all or none.
template <class Change>
void rewriteLinks(MDIForm1& m, db::Recordset& rs, Change change) {
  db::Transaction transaction(m.CN);
  db::forEachRow(rs, [&] {
    if (change()) rs.Update();
  });
  transaction.commit();
}

}  // namespace

void MDIForm1::LEGGI_COLLEGAMENTI(const QString& COD_COM) {
  RS.Open("Select * From associazioni WHERE identificativoTX = " + db::sqlText(COD_COM) + " Order by ID", CN);
  listReceivers(*this, false);
}

void MDIForm1::LEGGI_COLLEGAMENTI_GESTURE(const QString& COD_COM) {
  RS.Open("Select * From associazioni WHERE substr(identificativoTX,1,6) = " + db::sqlText(Mid(COD_COM, 1, 6)) +
              " Order by ID",
          CN);
  listReceivers(*this, true);
}

void MDIForm1::LEGGI_CHI_LO_COMANDA(const QString& COD_UTILIZZANTE) {
  // A result of its own: the callers walk RS or RS2 around it.
  db::Recordset rs;
  const int64_t n = openPointLinks(*this, rs, "identificativoRX", COD_UTILIZZANTE);
  for (int64_t i = 1; i <= n; ++i, rs.MoveNext()) {
    const QString tx = rs.text("identificativoTX");
    NICK_TROVATO = pointName(*this, tx, rs.integer("IN_TX"));
    ELENCO_COLLEGATI.set(i, 1, tx);
    ELENCO_COLLEGATI.set(i, 2, NICK_TROVATO);
    ELENCO_COLLEGATI.set(i, 3, rs.text("opzione"));
    ELENCO_COLLEGATI.set(i, 4, ID_NICK_TROVATO);
    for (int column : {5, 6, 7}) ELENCO_COLLEGATI.set(i, column, "0");
  }
}

void MDIForm1::LEGGI_I_COMANDATI(const QString& COD_COMANDANTE) {
  db::Recordset rs;
  const int64_t n = openPointLinks(*this, rs, "identificativoTX", COD_COMANDANTE);
  for (int64_t i = 1; i <= n; ++i, rs.MoveNext()) ELENCO_COLLEGATI.set(i, 1, rs.text("identificativoRX"));
}

void MDIForm1::AGGIORNA_INGRESSI(const QString& IDTXe) {
  RS.Open("Select * From associazioni WHERE identificativoTX = " + db::sqlText(IDTXe) + " Order by ID ", CN);
  rewriteLinks(*this, RS, [this] {
    QString modo = RS.text("modo_");
    if (modo.size() >= 9) {
      const QChar c = modo[8];
      if (c == '3') modo[8] = '1';
      else if (c == '4') modo[8] = '2';
      else if (c == '2') modo[8] = '3';
    }
    RS.set("modo_", modo);
    RS.set("opzione", QStringLiteral("t"));
    return true;
  });
}

void MDIForm1::AGGIORNA_TEMPI_MODO9(const QString& ID, const QString& TEMPO, const QString& SETTIMANA) {
  RS.Open("Select * From associazioni WHERE identificativoRX = " + db::sqlText(ID) + " Order by ID ", CN);
  rewriteLinks(*this, RS, [&] {
    if (Mid(RS.text("modo_"), 9, 1) != "9") return false;
    RS.set("tempo_on1", Mid(TEMPO, 7, 3));
    // Characters 2 and 3 are overwritten as far as both texts reach; a
    // week text of fewer than two characters keeps its length and content.
    QString week = RS.text("settimana");
    for (int k = 0; k < 2 && k < SETTIMANA.size() && 1 + k < week.size(); ++k) week[1 + k] = SETTIMANA[k];
    RS.set("settimana", week);
    return true;
  });
}
