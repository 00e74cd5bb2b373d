#pragma once
// Shared variables of the infrared subsystem: the capture of the infrared
// learner, the read-back of the test receiver, the class averaging, the
// infrared code record and the choices of the learner window and the
// library browser.
//
// Lengths, counters and sums are 32-bit: a long run of continuation bytes
// gives an emission above 32767, which is stored, analysed and drawn as it
// is.

#include <QString>
#include <array>

#include "shared/text_array.h"
#include <cstdint>
#include <vector>

namespace VARIABILI {

// ---- the learner's capture ----
// Last entry of the capture list; the list ends at this entry.
inline constexpr int kUltimoImpulso = 1000;
// -1 while a capture is open, 0 otherwise.
inline int16_t ACQUISIZIONE_IN_CORSO = 0;
// Bytes received in the current capture (1 = the carrier byte).
inline int32_t CONTA_BYTE_IR = 0;
// The previous byte; after an emission entry, that entry's length.
inline int32_t BYTE_PRECEDENTE_IR = 0;
// Bytes received since the last zero byte (0 at a zero byte).
inline int32_t BYTE_DOPO_ZERO = 0;
// Continuation bytes (255) not yet added to an emission.
inline int32_t SOMMA_CONTINUAZIONE = 0;
// Index of the last entry used in ELENCO_IMPULSI (at most 1000).
inline int32_t NUMERO_IMPULSI = 0;
// The capture list: entries 1 to 1000, "E" or "B" and a length, "" when
// empty; entry 0 is never used.
inline std::array<QString, kUltimoImpulso + 1> ELENCO_IMPULSI;
// The carrier constants of the last carrier byte, decimal text.
inline QString COSTANTE_PORTANTE_1;
inline QString COSTANTE_PORTANTE_2;

// ---- the read-back receiver ----
// The bytes of the burst being received, each as two hexadecimal digits
// and ",".
inline QString LETTURA_IR;
// The last burst handed over to the learner window.
inline QString LETTURA_IR_COMPLETA;
// Parser state of the read-back drawing, kept from one read-back to the
// next (the capture has its own, above).
inline int32_t BYTE_PRECEDENTE_LETTURA = 0;
inline int32_t BYTE_DOPO_ZERO_LETTURA = 0;

// ---- class averaging ----
inline int32_t RIFERIMENTO_CLASSE = 0;
inline int32_t MEDIA_CALCOLATA = 0;
inline int32_t CONTATORE_AVANZAMENTO = 0;

// ---- the infrared code record ----
// Class lengths as the record takes them ("00" for a class not in use).
inline QString CLASSE_E1, CLASSE_E2, CLASSE_E3, CLASSE_E4;
inline QString CLASSE_B1, CLASSE_B2, CLASSE_B3, CLASSE_B4, CLASSE_B5, CLASSE_B6;
// The four header strings of the record (SEQ1 to SEQ4).
inline QString INTESTAZIONE_SEQ1, INTESTAZIONE_SEQ2, INTESTAZIONE_SEQ3, INTESTAZIONE_SEQ4;
// The symbol piece being built.
inline QString SIMBOLI_CODICE;
// Places 1 to 20 are the record's symbol pieces (SEQ5 to SEQ24); place 0 is
// never used; places up to 50 take the pieces of a longer capture.
inline constexpr int kPostiPezzi = 50;
inline std::array<QString, kPostiPezzi + 1> PEZZI_CODICE;
// Running count of emitter records, decimal text.
inline QString NUMERO_RECORD_IR;

// ---- choices of the learner window and the library browser ----
inline QString MARCA_SCELTA;
inline QString MODELLO_SCELTO;
inline QString VALORE_SCELTO;
// Labels of the stored codes read back for the test mode (0 to n; 0 unused).
inline std::vector<QString> NOMI_MEMORIZZATI;
// The function chosen in the library browser (trimmed).
inline QString FUNZIONE_SCELTA;

// ---- the project's emitters and their infrared messages ----
// Module code (six characters) of the emitter chosen in the browser.
inline QString CODICE_EMETTITORE;
// Highest filter number of that emitter's messages, "0" without any.
inline QString ULTIMO_FILTRO;
// -1 when the project has an infrared emitter, 0 otherwise.
inline int16_t EMETTITORI_TROVATI = 0;
// The library records of the function chosen in the browser: (0, 0) their
// number; row i: 1 ID, 2 MARCA, 3 MODELLO, 4 NOME, 5 ATTIVITA, 6 VALORE
// (all trimmed), 7 to 30 SEQ1 to SEQ24 as stored, 31 TIPO (trimmed).
inline TextArray<2> COMANDI_IR;

// ---- emitter programming ----
// Sub-code and data of the next record frame.
inline QString SOTTOCODICE_IR;
inline QString DATI_RECORD_IR;

}  // namespace VARIABILI
