#pragma once
// Shared variables of the module lists, the zones and clones, and the wizard
// copies: lists that the main window builds from the project and the windows
// read, and the inputs some of its operations take.
//
// The lists grow past their nominal sizes, so item r always has its row r;
// the nominal sizes are kept as the sizes they start with.

#include <QString>
#include <cstdint>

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

}  // namespace VARIABILI
