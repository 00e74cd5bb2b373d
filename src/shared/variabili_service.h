#pragma once
// Shared variables of the service window: the working values of the bus
// monitor, kept from the last frame it showed.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace VARIABILI {

// ---- bus monitor ----
inline QString MITTENTE_MONITOR;  // sender address of the last shown event (four hex characters)
inline QString VALORE_MONITOR;    // its value as decimal text, converted for probes
inline QString NUMERO_MONITOR;    // the number derived from its event number, as decimal text

// ---- module analysis ----
inline QString CODICE_ANALISI;    // address of the module analysed; "" while the box holds no four characters
inline int16_t PASSO_ANALISI = 0; // which answer the analysis expects (0 to 9)

// ---- capture file analyser: the loaded file, kept for the rest of the run ----
inline QByteArray BYTE_FILE_LOG;
inline double LUNGHEZZA_FILE_LOG = 0;

}  // namespace VARIABILI
