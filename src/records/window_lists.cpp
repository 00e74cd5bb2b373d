// Lists of the climate, service, cloning and DALI windows, and the check of
// names typed twice in the module editor.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <vector>

#include "climate_lighting/dali.h"
#include "climate_lighting/z_clima.h"
#include "kit/controls.h"
#include "shared/variabili_elenchi.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Left;
using values::Mid;
using values::Val;

namespace {

// Database rows and typed names become what several windows show or consult: shared ELENCO tables,
// a combo box, a list widget and a flag. The loaders run their queries on the shared RS, so a
// caller that is walking RS loses its place. Most tables number their rows from 1 and keep index 0
// for a count or a found mark; the PID table instead starts at 0, in step with its combo box. The
// check for doubled names uses no query and answers through NOMI_DOPPI.
constexpr uint32_t kRosso = 0x0000FF;

// A field of the current row and the column of a list it is written to.
struct Colonna {
  int colonna;
  // Reads whichever row the recordset stands on, so handles taken once after Open serve the whole
  // walk.
  db::Recordset::Field campo;
};

// Writes the current row's fields into row `riga` of `lista`.
void scriviRiga(TextArray<2>& lista, int64_t riga, const std::vector<Colonna>& colonne) {
  for (const Colonna& c : colonne) lista.set(c.campo.text(), riga, c.colonna);
}

// Colours red every box among boxes[0 .. quanti-1] whose name stands twice.
bool segnaDoppi(const std::vector<QLineEdit*>& boxes, int quanti) {
  // Capped at the boxes really passed, so a larger quanti cannot index past the vector.
  const int n = std::min<int>(quanti, int(boxes.size()));
  bool trovati = false;
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) {
      // Empty boxes never count as doubles. With "A", "B", "A" the pair 0 and 2 matches and both
      // turn red.
      if (a == b || boxes[size_t(a)]->text().isEmpty() || boxes[size_t(a)]->text() != boxes[size_t(b)]->text())
        continue;
      trovati = true;
      colors::setForeColor(boxes[size_t(a)], kRosso);
      colors::setForeColor(boxes[size_t(b)], kRosso);
    }
  return trovati;
}

// The row is the second index here, the reverse of scriviRiga. The count goes to (0, 0) as text,
// "0" when the query gives no rows.
void moduliDelCampione(db::Recordset& rs, TextArray<2>& lista) {
  int64_t i = 0;
  db::forEachRow(rs, [&] {
    ++i;
    lista.set(rs.text("codice"), 1, i);
    lista.set(rs.text("nome"), 2, i);
    lista.set(rs.text("MODO5"), 3, i);
  });
  lista.set(QString::number(i), 0, 0);
}

}  // namespace

void MDIForm1::CARICA_LISTA_PID() {
  ELENCO_PID.ReDim({500, 7});
  QComboBox* combo = Forms::get<Z_CLIMA>().Combo_PID;
  // Emptied first because the table rows below are numbered from the combo's count.
  events::clearItems(combo);
  // The named calculation points alone, chosen by the query.
  RS.Open("Select ID, nick, numero_filo, tipologia, Ris, codice, testo From nick "
          "WHERE substr(codice,5,2) not LIKE 'FF' AND nick <> '' AND substr(tipologia,1,7) = 'CALCOLO' "
          "ORDER BY nick ASC",
          CN);
  const auto nick = RS("nick");
  const std::vector<Colonna> colonne = {{0, RS("ID")},  {1, nick},           {2, RS("numero_filo")}, {3, RS("tipologia")},
                                        {5, RS("Ris")}, {6, RS("codice")}, {7, RS("testo")}};
  db::forEachRow(RS, [&] {
    events::addItem(combo, nick.text());
    // The item has to be added before this: count() - 1 is then its position, and the same number
    // is its table row, so the third name sits at index 2 in both.
    scriviRiga(ELENCO_PID, combo->count() - 1, colonne);
  });
  // Added after the walk, so this placeholder has no row in ELENCO_PID.
  if (combo->count() == 0) events::addItem(combo, "Nessuna disponibile", -100);
}

void MDIForm1::CARICA_LISTA_OUT() {
  ELENCO_USCITE_PID.ReDim({5000, 7});
  int64_t n = 0;
  // The named relay and dimmer outputs alone, chosen by the query.
  RS.Open("Select ID, nick, numero_filo, tipologia, Ris, codice From nick "
          "WHERE substr(codice,5,2) not LIKE 'FF' AND nick <> '' "
          "AND tipologia IN ('RELE', 'RELEV', 'RELEFn', 'DIMMER', 'DIMMER_N') ORDER BY ID ASC",
          CN);
  const std::vector<Colonna> colonne = {{0, RS("ID")},        {1, RS("nick")}, {2, RS("numero_filo")},
                                        {3, RS("tipologia")}, {4, RS("Ris")},  {6, RS("codice")}};
  // The increment comes first, so outputs fill rows from 1 and cell (0, 0) stays free for the
  // count.
  db::forEachRow(RS, [&] { scriviRiga(ELENCO_USCITE_PID, ++n, colonne); });
  ELENCO_USCITE_PID.set(QString::number(n), 0, 0);
}

void MDIForm1::TIPO_DI_MODULO(const QString& NUMERO) {
  ELENCO_TIPO_MODULO.ReDim({2, 255});
  RS.Open("Select * From nick WHERE substr(codice,5) NOT LIKE 'FF' and substr(codice,1,4) LIKE " +
              db::sqlLike(NUMERO),
          CN);
  // Without a match the table stays as just resized, with no "TROVATO" in (0, 0).
  if (RS.RecordCount() == 0) return;
  RS.MoveFirst();
  ELENCO_TIPO_MODULO.set("TROVATO", 0, 0);
  // Mid counts from 1: characters 5 and 6, the same type code that mid(4, 2) takes elsewhere.
  ELENCO_TIPO_MODULO.set(Mid(RS.text("codice"), 5, 2), 1, 0);
  int64_t i = 0;
  db::forEachRow(RS, [&] {
    ++i;
    ELENCO_TIPO_MODULO.set(RS.text("Ris"), 1, i);
    ELENCO_TIPO_MODULO.set(RS.text("nick"), 2, i);
  });
}

void MDIForm1::TIPI_DI_BASE() {
  ELENCO_BASI.ReDim({5, 1000});
  // A null MODO5 fails this comparison as well, so such modules stay out like those with an empty
  // one.
  RS.Open("Select * From attive WHERE  MODO5 <> '' Order by codice ASC", CN);
  moduliDelCampione(RS, ELENCO_BASI);
}

void MDIForm1::CERCA_BASI(const QString& FILTRO) {
  ELENCO_MODULI_BASE.ReDim({0, 0});
  // Set before the early returns, so an empty filter or a search without matches still leaves a
  // readable count.
  ELENCO_MODULI_BASE.set("0", 0, 0);
  if (FILTRO.isEmpty()) return;
  RS.Open("Select * From attive WHERE  MODO5 = " + db::sqlText(FILTRO) + " Order by codice ASC", CN);
  if (RS.RecordCount() == 0) return;
  // Sized to the matches, since moduliDelCampione writes them at second index 1 up to the row
  // count.
  ELENCO_MODULI_BASE.ReDim({20, RS.RecordCount()});
  moduliDelCampione(RS, ELENCO_MODULI_BASE);
}

void MDIForm1::CERCA_DOPPI(const std::vector<QLineEdit*>& Text1, int QUANTI_TX1,
                           const std::vector<QLineEdit*>& Text2, int QUANTI_TX2) {
  // Both groups are checked before the results are joined; calling the second inside the || would
  // leave its doubles uncoloured whenever the first has some. A name shared between the two groups
  // is not a double.
  const bool in1 = segnaDoppi(Text1, QUANTI_TX1);
  const bool in2 = segnaDoppi(Text2, QUANTI_TX2);
  NOMI_DOPPI = (in1 || in2) ? "SI" : "NO";
}

void MDIForm1::CARICA_DIMMER_MULTIPLI(const QString& ASSOCIATA0, const QString& ASSOCIATA1,
                                      const QString& ASSOCIATA2, const QString& ASSOCIATA3) {
  QListWidget* list = Forms::get<DALI>().List3;
  const QString catena[] = {ASSOCIATA0, ASSOCIATA1, ASSOCIATA2, ASSOCIATA3};
  for (int k = 0; k < 4; ++k) {
    // An empty place is skipped but keeps its number, so later modules do not move down.
    if (catena[k].isEmpty()) continue;
    RS.Open("Select * From nick  WHERE substr(codice,1,6)  LIKE " + db::sqlText(catena[k]) + " Order by ID", CN);
    db::forEachRow(RS, [&] {
      const double campo = RS.num("campo");
      if (campo < 9 || campo > 16) return;
      // The item's number is the wire number plus 8 for each place before it: wire 3 of the module
      // in ASSOCIATA2 (k = 2) gives 19.
      events::addItem(list, RS.text("nick").isEmpty() ? QStringLiteral("---------") : RS.text("nick"),
                      values::roundHalfEven(RS.num("numero_filo") + 8.0 * k));
    });
  }
}
