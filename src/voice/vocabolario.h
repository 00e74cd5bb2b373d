#pragma once
// Helpers of the vocabulary in memory shared by its load, its save and the
// vocabulary editor.

#include <cstdint>

#include "shared/variabili_voce.h"

namespace vocabolario {

// The base vocabulary file: read only, table TAB1.
inline constexpr const char* kVocabolarioBase = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati\\NEW_PACK_VOCE.DB";

// Writes the base vocabulary file from the word list built into the program
// when the data folder has none; true when it wrote one.
bool installaVocabolarioBase();

// Row i of TABELLA_VOCABOLI; the table grows when i lies past its end, so a
// vocabulary of more words than the usual 5001 rows loses none.
VARIABILI::RigaVocabolo& riga(int64_t i);

}  // namespace vocabolario
