#pragma once
// The common sender of frames.

namespace FUNZIONI_COMUNI {

// Completes STRINGA_DA_INVIARE and sends it over the LAN link when MODO_LAN
// is "SI", else to the programmer's serial port when it is open. Does not
// wait for the acknowledgment.
void SPEDISCI_STRINGA();

// Sends STRINGA_DA_INVIARE as it stands (a frame already completed, or one
// that carries its checksum in its text): over the LAN link when MODO_LAN is
// "SI", else to the programmer's serial port when it is open, else nowhere.
// Every sender of the program goes through here.
void sendAsIs();

}  // namespace FUNZIONI_COMUNI
