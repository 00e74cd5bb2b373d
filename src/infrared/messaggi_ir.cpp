// The main window's operations on the project's infrared messages (table
// MESSAGGI_IR): the emitters of the project, the last filter number of an
// emitter, emptying an emitter, adding a library record to it and showing
// its messages in the library browser.
#include "buslink/funzioni_calcolo.h"
#include "infrared/form_ir.h"
#include "infrared/ir_grid.h"
#include "infrared/ir_message_columns.h"
#include "infrared/variabili_infrarossi.h"
#include "projectdb/database.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

bool emettitore(const QString& codice) { return values::Mid(codice, 5, 2) == "07"; }

// The value an emitter is sent for a library value: set points (types 1
// and 2) as value x 4 + 49, except the "Split Off" 9 and the 251 that stay.
QString codiceValore(const QString& valore, const QString& tipo) {
  const double v = values::Val(valore);
  const bool setPoint = tipo == "1" || tipo == "2";
  const double codice = setPoint && v != 9 && v != 251 ? v * 4 + 49 : v;
  return FUNZIONI_CALCOLO::DEC_A_HEX2(values::Str(codice));
}

}  // namespace

void MDIForm1::CERCA_MODULI_EMETTITORI() {
  EMETTITORI_TROVATI = 0;
  QListWidget* lista = Forms::get<Form_IR>().List_EMETTITORI;
  lista->clear();
  db::Recordset rs;
  rs.Open("Select * From attive Order by codice ASC", CN);
  db::forEachRow(rs, [&] {
    const QString codice = rs.text("codice");
    if (!emettitore(codice)) return;
    events::addItem(lista, codice + "  " + rs.text("nome"));
    EMETTITORI_TROVATI = -1;
  });
}

void MDIForm1::CERCA_ULTIMO_FILTRO() {
  ULTIMO_FILTRO = "0";
  const QString ultimo = CN.Scalar(
      "Select FILTRO From  MESSAGGI_IR  where  CODICE  = ?1 Order by 0+FILTRO DESC LIMIT 1", {CODICE_EMETTITORE});
  if (!ultimo.isEmpty()) ULTIMO_FILTRO = ultimo;
}

void MDIForm1::SVUOTA_IR() {
  db::Transaction transaction(CN);
  CN.Execute("Delete From  MESSAGGI_IR  where CODICE = ?1", {CODICE_EMETTITORE});
  transaction.commit();
}

// IDs are 64-bit: the table grows past 32767 rows.
void MDIForm1::AGGIUNGI_A_PROGETTO(int64_t riga) {
  const auto r = [riga](int colonna) { return COMANDI_IR(riga, colonna); };
  const int64_t rifDb = values::roundHalfEven(values::Val(r(1)));
  const QString doppio = CN.Scalar("Select count(*) From  MESSAGGI_IR  where CODICE = ?1 and RIF_DB = ?2",
                                   {CODICE_EMETTITORE, rifDb});
  if (doppio.toLongLong() > 0) return;
  const int64_t id = CN.Scalar("Select ID From  MESSAGGI_IR  Order by ID DESC LIMIT 1").toLongLong() + 1;
  const int64_t filtro = values::ValInt(ULTIMO_FILTRO) + 1;
  const QString testoFiltro = QString::number(filtro);
  QStringList riga34{QString::number(id), r(1).trimmed(), CODICE_EMETTITORE, testoFiltro, r(2) + " " + r(3),
                     r(4).trimmed(), testoFiltro, r(6), r(5).trimmed(), QString()};
  for (int k = 1; k <= 24; ++k) riga34 << r(6 + k);
  riga34[13] = values::Left(r(10), 12) + FUNZIONI_CALCOLO::DEC_A_HEX2(testoFiltro) + codiceValore(r(6), r(31));
  CN.Execute(infrared::insertMessage(), riga34);
}

void MDIForm1::PROGETTO_IN_GRIGLIA(const QString& codice) {
  db::Recordset rs;
  rs.Open("Select * From  MESSAGGI_IR  WHERE CODICE = ?1 Order by ID", CN, {codice});
  if (rs.isBOF() && rs.isEOF()) return;
  MSFlexGrid* grid = Forms::get<Form_IR>().MSFlexGrid1;
  // The ID column is as wide as the browser's own: its heading must show.
  ir_grid::intestazione(grid, {{800, "    ID"},
                               {3500, "  Marca e Modello"},
                               {2500, "  Funzione del comando"},
                               {1000, "  Filtro"},
                               {1000, "  Valore"},
                               {2500, "  Nome"}});
  ir_grid::righe(grid, rs, {"ID", "M_e_M", "COMANDO", "FILTRO", "PUNTATORE", "NAME1"});
}
