#pragma once
// Shared variables of the module lists, the zones and clones, and the wizard
// copies: lists that the main window builds from the project and the windows
// read, and the inputs some of its operations take.
//
// The lists grow past their nominal sizes, so item r always has its row r;
// the nominal sizes are kept as the sizes they start with.

#include <QString>
#include <cstdint>
#include <vector>

#include "shared/text_array.h"

namespace VARIABILI {

// ---- module lists of the main page ----
// (module k, slot, layer): (0,0,0) the module count; (k,0,0) code,
// (k,1,0) trimmed name, (k,p+5,0) name and (k,p+5,1) input letter of point p.
inline TextArray<3> ELENCO_MODULI_PROGETTO;
inline int64_t NUM_MODULI = 0;
inline int64_t INDICE_MODULO = 0;

// ---- shutter wizard lists: (row, column), (0,0) the count ----
inline TextArray<2> ELENCO_MODULI_TAPP({1000, 1});
inline TextArray<2> ELENCO_MODULI_TAPP_B({1000, 1});
inline TextArray<2> ELENCO_MODULI_TAPP_71({1000, 1});
inline TextArray<2> ELENCO_MODULI_TAPP_71_B({1000, 1});

// ---- scenario wizard points: (row, column), (0,0) the count ----
// Columns: 0 name, 1 numero_filo, 2 module code, 3 campo, 4 tipologia,
// 5 "N" / "V".
inline TextArray<2> ELENCO_PUNTI_SCENARI({1000, 5});
// Kind of the wizard at work: "SCENARI", "PERCORSI", "TAPP", "TAPP_71".
inline QString TIPO_WIZARD;

// ---- zones and clones ----
// (row, column): (0,0) the zone count; row i: 0 ID, 1 nome, 2 num, 3 ris2,
// 4 ris3, 8 the display text "num nome".
inline TextArray<2> ELENCO_ZONE;
// Codes of the clones of one zone from entry 1, in code order; the entry
// after the last one is always empty (readers stop there).
inline TextArray<1> ELENCO_CLONI({50});

// ---- frame sender's name ----
inline QString NOME_MITTENTE;

// ---- wizards of another project to append (row, element 1..6) ----
inline TextArray<2> WIZZ_DA_UNIRE;
inline int64_t NUM_WIZZ_DA_UNIRE = 0;

// ---- paging of long lists (the report window, the wizards' lists) ----
// A page shows PAGINA_NUM_RIGHE rows from PAGINA_PRIMA_RIGA; PAGINA_INIZIO
// keeps the first row of every page laid out so far, by page number, so the
// previous page can be shown again. FINE_ELENCO is "TUTTO" once the last
// row has been laid out.
class PageStarts {
 public:
  // The first row of page n; 0 for a page not laid out yet.
  int64_t operator[](int64_t n) const {
    return n >= 0 && n < int64_t(rows_.size()) ? rows_[size_t(n)] : 0;
  }
  // Stores the first row of page n, growing the list; a negative page is ignored.
  void set(int64_t n, int64_t row) {
    if (n < 0) return;
    if (n >= int64_t(rows_.size())) rows_.resize(size_t(n) + 1, 0);
    rows_[size_t(n)] = row;
  }
  void clear() { rows_.clear(); }

 private:
  std::vector<int64_t> rows_;
};
inline int64_t PAGINA_NUMERO = 0;
inline int64_t PAGINA_PRIMA_RIGA = 0;
inline int64_t PAGINA_NUM_RIGHE = 0;
inline PageStarts PAGINA_INIZIO;
inline QString FINE_ELENCO;

}  // namespace VARIABILI
