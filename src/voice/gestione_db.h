#pragma once
// The phrase check of the voice commands: every word of the phrase in
// VOCALE.Text1 is looked up in the vocabulary, and each unknown word is
// reported in the notice window, which offers to add it.

namespace GESTIONE_DB {

// Checks the phrase now in VOCALE.Text1, one notice per unknown word in
// phrase order. The phrase is never changed.
void CONTROLLA_VOCABOLI();

}  // namespace GESTIONE_DB
