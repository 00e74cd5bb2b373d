#pragma once
// Shared variables of the link store: the current link record, one text per
// column of table `associazioni`, and the link programming strings built
// from it.

#include <QString>
#include <cstdint>

namespace VARIABILI {

// ---- current link record ----
inline QString LINK_IDENTIFICATIVO_RX;  // receiving point: module code "/" output
inline QString LINK_IDENTIFICATIVO_TX;  // commanding point: module code "/" input
inline QString LINK_IN_TX;              // event number of the command
inline QString LINK_OUT_RX;             // output number
inline QString LINK_MODO;
inline QString LINK_SOLO_SE;            // condition mask, one character per output
inline QString LINK_ON;
inline QString LINK_OFF;
inline QString LINK_TEMPO_ON1;
inline QString LINK_TEMPO_ON2;
inline QString LINK_TEMPO_OFF1;
inline QString LINK_TEMPO_OFF2;
inline QString LINK_TEMPO_ASP1;
inline QString LINK_TEMPO_ASP2;
inline QString LINK_SETTIMANA;
inline QString LINK_GIORNO;
inline QString LINK_ORA;
inline QString LINK_DATO13;
inline QString LINK_STGIU;
inline QString LINK_STSU;
inline QString LINK_TGIU;
inline QString LINK_TSU;
inline QString LINK_MODO_COL;
inline QString LINK_VACC;
inline QString LINK_VSPE;
inline QString LINK_VPART;
inline QString LINK_SPEC_9;
inline QString LINK_SPEC_10;

// Times of the extended second string (copies the editors fill).
inline QString PROG_TEMPO_ON1;
inline QString PROG_TEMPO_ON2;
inline QString PROG_TEMPO_OFF1;
inline QString PROG_TEMPO_OFF2;
inline QString PROG_TEMPO_ASP1;
inline QString PROG_TEMPO_ASP2;

// ---- link programming strings ----
inline QString LINK_PROG1;
inline QString LINK_PROG2;

// Rows of the last link list walked (MARCA_ASS: the links of the project).
inline int64_t NUM_RIGHE_ELENCO = 0;

// Type code of the module being handled; the programming-string builders
// leave the receiver's type here.
inline QString TIPO_MODULO;

}  // namespace VARIABILI
