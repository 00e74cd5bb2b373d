#pragma once
// Helpers of the vocabulary in memory shared by its load, its save and the
// vocabulary editor.

#include <cstdint>

#include "shared/variabili_voce.h"

namespace vocabolario {

// Row i of TABELLA_VOCABOLI; the table grows when i lies past its end, so a
// vocabulary of more words than the usual 5001 rows loses none.
VARIABILI::RigaVocabolo& riga(int64_t i);

}  // namespace vocabolario
