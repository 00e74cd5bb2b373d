#pragma once
// The option sets of the link editor: for the picked pair of command point
// and user point, which modes the link may have. A set writes the mode
// keyword NOME_MODO and the caption (and, for an option whose intervention
// level the user sets, the Tag "1") of the mode buttons Form9.Option1(1) to
// Option1(8) it offers; button 9 is never written. A pair that no set
// covers writes nothing, so NOME_MODO keeps its value.
//
// The choice reads TIPO_UTILIZZATORE, LETTERA_INGRESSO_TX, PUNTO_USC,
// TIPO_MODULO and CODICE_TX; it reads no database and cannot fail. The
// editor empties the buttons before the choice and lays them out after it.

namespace OPZIONI {

void SCEGLI_OPZIONI();

}  // namespace OPZIONI
