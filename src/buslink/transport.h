#pragma once
// The common sender of frames.

namespace FUNZIONI_COMUNI {

// Completes STRINGA_DA_INVIARE and sends it over the LAN link when MODO_LAN
// is "SI", else to the programmer's serial port when it is open. Does not
// wait for the acknowledgment.
void SPEDISCI_STRINGA();

}  // namespace FUNZIONI_COMUNI
