#pragma once
// Shared variables of the bus link: the programmer connection, the frame
// being sent and its acknowledgment, the frame being received and the flags
// with which windows ask for received frames, the receive log and history
// lists, and the results of the coded-time decoder.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "shared/history_list.h"

namespace VARIABILI {

// ---- programmer connection ----
// 0 none, 1 to 16 the serial port found by the search, 100 the LAN link.
inline int PORTA_PROGRAMMATORE = 0;
inline QString STATO_CONNESSIONE;
// "SI": frames go over the LAN link and its characters reach the receiver.
// Anything else (the windows write "N0") means the serial port.
inline QString MODO_LAN;
inline QString INDIRIZZO_LAN;   // host of the LAN programmer
inline QString PORTA_LAN;       // its TCP port as decimal text
inline QString STATO_LAN;       // "CONNESSO" / "NESSUNA CONNESSIONE"
inline QString DATI_LAN_ARRIVATI;  // "SI" when the link carried data since the last watchdog tick
inline int REPLICA_LAN_SU_BUS = 0;  // -1: LAN characters are copied to the serial port
inline QString SERVICE_APERTO;  // "SI" while the service window is open

// ---- sending ----
inline QString STRINGA_DA_INVIARE;      // bare frame, completed by CALCOLA_CHECKSUM
inline QString INDIRIZZO_INVIATO;       // address of the last completed frame
inline QString CONFERMA_PROGRAMMATORE;  // "NO" after each completion, "OK" once acknowledged
// Deadline of the last millisecond wait, in milliseconds since midnight.
// Written for the windows that show it; no wait reads it back.
inline double FINE_ATTESA = 0;

// ---- reception ----
// The last received characters: the newest at index 99 (and 100), the oldest at 0.
inline std::array<uint8_t, 101> FINESTRA_RICEZIONE{};
inline QString STRINGA_RICEVUTA;    // the frame being handed over
inline QString MESSAGGIO_RICEVUTO;  // the same for a short message ("$", "%", "&", "}")
inline int ECO_PROGRAMMATORE = 0;   // -1 once the probe echo "ABCD" arrived

// Routing flags: each window that listens sets its own.
inline QString CLIMA_APERTO;
inline QString SCANSIONE_IN_CORSO;
inline QString RICERCA_CODICE_IN_CORSO;
inline QString AUTOSELEZIONE_ATTIVA;
inline QString ATTESA_TIPO_MODULO;
inline int AVANZATE2_APERTO = 0;  // -1 while the constant-light window listens
// Module code of the regulator the constant-light window works on; its first
// four characters address every frame of that window.
inline QString CODICE_REGOLATORE;
inline QString DALI_IN_ATTESA;
inline QString PROGRAMMAZIONE_IN_CORSO;  // "IN CORSO": nothing is routed

// Bus scan results (the scan-answer collector fills them).
inline QString ELENCO_SCANSIONE;
inline int64_t CONTA_SCANSIONE = 0;
// The next index the bus scan polls, as decimal text.
inline QString INDICE_SCANSIONE;

// ---- receive log, echo and diversions ----
inline QString REGISTRA_LOG;   // "SI": received characters go to the receive log
inline QString BUFFER_LOG;     // characters not yet written (at most 1000)
inline QString SUFFISSO_LOG;   // file-name suffix of the receive log
inline QString ECO_RICEZIONE;  // "SI": received characters are echoed on the main page
inline QString RICEZIONE_FILE_SERIALE;  // "SI": serial input goes to the received-project file
inline double CONTATORE_RICEZIONE = 0;
inline QString MODO_GRAFICO;   // "SI": serial input goes to the received-byte graph
inline int CONTATORE_GRAFICO = 0;
inline std::vector<QString> CAMPIONI_GRAFICO = std::vector<QString>(5001);

// ---- history lists of received frames ----
inline QString REGISTRA_STORICO;  // "SI": received frames are filed
inline QString STRINGA_STORICO;
inline QString STRINGA_ANOMALA;
inline QString ULTIMA_STRINGA_STORICO;

// The history lists (see HistoryList for how they are read and bounded).
inline HistoryList STORICO_MESSAGGI_NORMALI;
inline HistoryList STORICO_SCRITTURA_EPROM;
inline HistoryList STORICO_RICHIESTA_STATO;
inline HistoryList STORICO_RISPOSTA_STATO;
inline HistoryList STORICO_LETTURA_EPROM;
inline HistoryList STORICO_RISPOSTA_LETTURA_EPROM;
inline HistoryList STORICO_6;
inline HistoryList STORICO_7;
inline HistoryList STORICO_ERRORI;
inline HistoryList STORICO_MESSAGGI_BREVI;

// The ten history lists in the order of their classes (0 "Messaggio
// normale" to 9 "Messaggio breve"), as the service window offers them.
inline std::array<HistoryList*, 10> historyLists() {
  return {&STORICO_MESSAGGI_NORMALI, &STORICO_SCRITTURA_EPROM, &STORICO_RICHIESTA_STATO,
          &STORICO_RISPOSTA_STATO,   &STORICO_LETTURA_EPROM,   &STORICO_RISPOSTA_LETTURA_EPROM,
          &STORICO_6,                &STORICO_7,               &STORICO_ERRORI,
          &STORICO_MESSAGGI_BREVI};
}

// Empties the ten history lists (their line counts go on).
inline void clearHistoryLists() {
  for (HistoryList* l : historyLists()) l->clear();
}

// ---- coded times ----
inline QString BASE_TEMPI;  // "NORMALE" (seconds) or "ESTESO"
inline int TEMPO_ORE = 0;
inline int TEMPO_MINUTI = 0;
inline int TEMPO_SECONDI = 0;
inline int TEMPO_DECIMI = 0;

}  // namespace VARIABILI
