#pragma once
// The flash panel of the link editor: the blink cycle of the current link
// record painted as a row of lamps, Form9.Image6(n) for step n.

namespace FUNZIONI_COMUNI {

// 32 steps from LINK_STGIU, LINK_STSU, LINK_TGIU, LINK_TSU (one byte per
// eight steps, the first step in the highest bit): every lamp shown, the bar
// Shape1 9756 twips wide.
void MOSTRA_LAMPEGGIO_32();
// 16 steps from LINK_TEMPO_ON1, LINK_TEMPO_ON2: lamps 16 to 31 hidden, the
// bar 7600 twips wide.
// In both, a cycle whose bytes are all 0 is shown, and kept in the record,
// as all lit ("255").
void MOSTRA_LAMPEGGIO_16();

}  // namespace FUNZIONI_COMUNI
