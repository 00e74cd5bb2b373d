#pragma once
// Shared variables of the service window: the working values of the bus
// monitor, kept from the last frame it showed.

#include <QString>

namespace VARIABILI {

// ---- bus monitor ----
inline QString MITTENTE_MONITOR;  // sender address of the last shown event (four hex characters)
inline QString VALORE_MONITOR;    // its value as decimal text, converted for probes
inline QString NUMERO_MONITOR;    // the number derived from its event number, as decimal text

}  // namespace VARIABILI
