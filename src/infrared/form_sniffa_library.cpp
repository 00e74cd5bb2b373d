// The learner window's operations on the infrared code library: opening
// it, the brand, model and command lists, saving a learnt code and reading
// the stored codes of a model back for the test mode. The library itself
// is not built yet: opening and the lists leave the boxes and the grid as
// they are, the stored codes stay as they are, and a save is only counted.
#include "infrared/form_sniffa.h"

void Form_sniffa::APRI_DB_CODICI() {}

void Form_sniffa::CARICA_MARCHE() {}

void Form_sniffa::CARICA_MODELLI() {}

void Form_sniffa::CARICA_COMANDI() {}

void Form_sniffa::SALVA_CODICE() { ++SALVATAGGI_CHIESTI; }

void Form_sniffa::LEGGI_CODICE() {}
