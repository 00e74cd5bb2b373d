#pragma once
// The default points of a new module, written into the current module record
// (shared/variabili_records.h) for the module CODICE_MODULO of type
// TIPO_MODULO; nothing is stored until the editor saves the module. The
// record's arrays are sized first (FUNZIONI_COMUNI::DIMENSIONA_PUNTI).

#include <QString>

namespace FUNZIONI_COMUNI {

// Points 1 to 8: inputs of kind K with input letter L (a letter of more than
// one character becomes "P").
void PUNTI_BASE_8(QString& K, QString& L);
// After the eight inputs: outputs 9 to 16 (9 to 32 for types "15", "11",
// "12") of kind K, with the relay kinds and reciprocal settings of the type.
void PUNTI_ESTESI_16_32(QString& K);
// The sixty-four points of a new-generation module with outputs of kind K,
// or sixty-four DALI points when K is "DALI".
void PUNTI_NUOVI_64(QString& K);

}  // namespace FUNZIONI_COMUNI
