#pragma once
// Shared variables of the module editor.

#include <QString>
#include <array>
#include <cstdint>

namespace VARIABILI {

// The code of the module under test, copied from CODICE_MODULO when the
// editor loads; the dimmer level test addresses its frames with it.
inline QString CODICE_MODULO_IN_PROVA;
// The defaults of the base-parameter rows of the module's type (0 to 10).
inline std::array<int16_t, 11> VALORI_DEFAULT{};
// The largest value each base-parameter row accepts (0 to 10).
inline std::array<int16_t, 11> VALORI_MASSIMI{};
// Elements 1 to 6: the defaults of the per-input parameter rows for the
// input mode shown last (0 for a row the mode does not name).
inline std::array<int16_t, 11> PARAMETRI_DEFAULT{};
// Letter of the input whose parameters are shown or whose mode was just
// changed, and of the latest real change of an input mode.
inline QString MODALITA_INGRESSO_SCELTA;
inline QString ULTIMA_MODALITA_INGRESSO;

}  // namespace VARIABILI

namespace VARIABILI {

// "NO" once the module editor has closed: releases an opener that waits
// while it is "SI".
inline QString ATTESA_EDITOR_MODULO;
// "TAPPARELLE" while the shutter wizard drives the editor; cleared when the
// editor closes.
inline QString WIZARD_SALVA_MODULO;
// Point to focus when the editor opens: 1 to 8 an input name, 9 to 16 an
// output name, 0 none. Set back to 0 once used.
inline int CAMPO_DA_EVIDENZIARE = 0;
// Name the infrared learning window gives the focused output field.
inline QString NOME_USCITA_IR;
// "CARICA" while the editor fills its rows: the list handlers then only
// remember what the filling shows.
inline QString FASE_CARICA_INGRESSI;
// -1 when settings 1 to 6 are not all empty.
inline int IMPOSTAZIONI_PRESENTI = 0;
// Where the zone editor opens.
inline double ZONE_LEFT = 0;
inline double ZONE_TOP = 0;

}  // namespace VARIABILI

namespace VARIABILI {

// ---- input-mode lists ----
// "ESCI": the next selection event of an input-mode list is swallowed (and
// this is emptied); code that selects in a list itself sets it first.
inline QString IGNORA_SCELTA_INGRESSO;
// The number of output name boxes the duplicate-name check covers (8 or 24).
inline int16_t INDICE_COMUNE = 0;

// Names the shutter wizard prepared for outputs and inputs 1 to 8; an empty
// element leaves its field as it is.
inline std::array<QString, 9> NOMI_USCITE_TAPP;
inline std::array<QString, 9> NOMI_INGRESSI_TAPP;

}  // namespace VARIABILI

namespace VARIABILI {

// The output row (1 to 8) whose interlock or unit page was opened last.
inline int USCITA_SELEZIONATA = 0;
// A name field's text when it got the focus: a linked point's name that is
// emptied gets it back.
inline QString NOME_PRECEDENTE;

}  // namespace VARIABILI
