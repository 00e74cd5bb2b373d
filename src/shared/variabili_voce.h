#pragma once
// Shared variables of the voice control: the vocabulary in memory and the
// status lines of the voice subsystem.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "shared/text_array.h"

namespace VARIABILI {

// Status lines of the voice subsystem; cleared when a project is opened.
inline QString STATO_VOCABOLARIO;
inline QString STATO_COMANDI_VOCALI;
inline QString STATO_AGGIUNTIVO;

// The sentence MDIForm1::PARLA speaks; it keeps its value after speaking.
inline QString FRASE_DA_PRONUNCIARE;

// One word of the vocabulary: 0 word, 1 "luogo", 2 "oggetto", 3 "variante",
// 4 "ignora", 5 command, 6 quantity, 7 identifier of the project row, 8 kind
// ("VOCABOLO_BASE", "VOCABOLO_PERSONALIZZATO", "VOCABOLO_PRIVATO",
// "VOCABOLO_EDITATO", "GIA_SALVATO"); 9 and 10 unused.
using RigaVocabolo = std::array<QString, 11>;
// The vocabulary in memory: rows 0 to 5000 when loaded, grown when a
// vocabulary holds more words.
inline std::vector<RigaVocabolo> TABELLA_VOCABOLI;
// Rows loaded into TABELLA_VOCABOLI.
inline int64_t NUM_VOCABOLI = 0;

// The points of the voice-command editor, (row, column): (0,0) the count;
// row i: 0 codice, 1 ID, 2 nick, 3 nome_vocale, 4 eventi_on, 5 eventi_off,
// 6 tempi. Rows 0 to 5000 when filled, more when the project has more.
inline TextArray<2> ELENCO_NOMINATI({5000, 7});

}  // namespace VARIABILI
