#pragma once
// Shared variables of the point lists: the user-point and command-point
// pick-lists of the link editor and the climate window, the lists of the
// climate, service, cloning and DALI windows, and the inputs and results of
// the wizard records and the duplicate-name check.
//
// The pick-lists are (row, column) arrays whose row r belongs to item r of
// the window's combo box; they grow past their nominal 5001 rows, so item r
// always has its row r.

#include <QString>
#include <cstdint>

#include "shared/text_array.h"

namespace VARIABILI {

// ---- user-point list (link editor Combo_UTILIZZATORI) ----
// Columns: 0 ID, 1 text shown, 2 output number, 3 kind, 4 Ris, 5 Usc,
// 6 module code, 7 spare.
inline TextArray<2> ELENCO_UTILIZZATORI({5000, 7});

// ---- command-point lists ----
// One row set per window: ELENCO_COMANDI belongs to the link editor's
// Combo_COMANDI, ELENCO_COMANDI_CLIMA to the climate window's. Columns:
// 0 ID, 1 text shown, 2 event number, 3 tag, 4 letter or entry code,
// 5 kind, 6 module code, 7 extra. Header items (item data 99999) keep an
// empty row.
inline TextArray<2> ELENCO_COMANDI({5000, 7});
inline TextArray<2> ELENCO_COMANDI_CLIMA({5000, 7});
// The window the command-point builders are working for: "Form9" or
// "Z_CLIMA"; set by MDIForm1::CARICA_PUNTI_TRASMITTENTI.
inline QString FINESTRA_COMANDI = QStringLiteral("Form9");
// Item data of a group header.
inline constexpr qlonglong kVoceIntestazione = 99999;

// The pending group header: its text and "SI" until it has been shown.
inline QString TESTO_VOCE_INIZIALE;
inline QString VOCE_INIZIALE_IN_ATTESA;
// "SI" while the link editor is the window in use (CLIMA_APERTO is in
// variabili_bus.h).
inline QString LINK_EDITOR_APERTO;
// Module-address filter of the command points (upper-cased, or empty).
inline QString FILTRO_CODICE_COMANDI;
// First character of `Ing` of the input point examined last.
inline QString ING_CORRENTE;

// Points that receive an event link: (row, column) from row 1, columns
// 0 identificativoRX, 1 modo_col, 2 vacc of the first such link; rows of
// repeated receivers stay empty. NUM_RIGHE_ELENCO (variabili_links.h) holds
// the row count.
inline TextArray<2> ELENCO_CHI_FA_EVENTI({1, 8});

// ---- climate window ----
// PID functions: (row, column), row r = item r of Z_CLIMA.Combo_PID.
// Columns: 0 ID, 1 nick, 2 numero_filo, 3 tipologia, 5 Ris, 6 codice, 7 testo.
inline TextArray<2> ELENCO_PID({500, 7});
// Outputs a PID may drive: (row, column), (0,0) the count, rows from 1.
// Columns: 0 ID, 1 nick, 2 numero_filo, 3 tipologia, 4 Ris, 6 codice.
inline TextArray<2> ELENCO_USCITE_PID({5000, 7});
// The links of one PID channel that the climate window shows and edits:
// (row, field), (0,0) the number of link rows, one link per row from 1 (see
// MDIForm1::LEGGI_COLLEGAMENTI_PID). The window re-dimensions each to
// (12, 30) before reading it; a channel with more links grows it.
inline TextArray<2> COLLEGAMENTI_PID({12, 30});
inline TextArray<2> COLLEGAMENTI_PID2({12, 30});
inline TextArray<2> COLLEGAMENTI_PID3({12, 30});

// ---- module type lookups ----
// (column, row): (0,0) "TROVATO" or "", (1,0) the type; rows from 1:
// (1,i) Ris, (2,i) nick of each point row.
inline TextArray<2> ELENCO_TIPO_MODULO({2, 255});
// Modules of some sample: (column, row), (0,0) the count; (1,i) codice,
// (2,i) nome, (3,i) MODO5.
inline TextArray<2> ELENCO_BASI({5, 1000});
// Modules of one sample, same layout as ELENCO_BASI.
inline TextArray<2> ELENCO_MODULI_BASE({0, 0});

// ---- wizard records ----
inline QString WIZARD_MODULO;    // wizz.allocato of the current wizard
inline QString WIZARD_INGRESSO;  // wizz.ris2 of the current wizard

// ---- duplicate names ----
inline QString NOMI_DOPPI;  // "SI" when names were typed twice

// ---- vocabulary editor ----
// -1 while the editor sets its check boxes itself (their rules stay quiet).
inline int CARICAMENTO_IN_CORSO = 0;

// ---- links of one point ----
// The links that command one user point (MDIForm1::LEGGI_CHI_LO_COMANDA) or
// the receivers one command point drives (MDIForm1::LEGGI_I_COMANDATI):
// cell (0, 0) holds the count n, rows 1 to n one link each; columns 0 to 8.
// Every reader and writer names the row first and the column second through
// cell() and set(), so all of them reach the same cell.
class ElencoCollegati {
 public:
  // Empties the list and gives it rows 0 to lastRow, columns 0 to lastColumn.
  void ReDim(int64_t lastRow, int64_t lastColumn) { cells_.ReDim({lastRow, lastColumn}); }
  // Cell (row, column); "" outside the list.
  QString cell(int64_t row, int64_t column) const { return cells_(row, column); }
  void set(int64_t row, int64_t column, const QString& value) { cells_.set(value, row, column); }
  int64_t lastRow() const { return cells_.UBound(0); }
  int64_t lastColumn() const { return cells_.UBound(1); }

 private:
  TextArray<2> cells_;
};
inline ElencoCollegati ELENCO_COLLEGATI;

}  // namespace VARIABILI
