#pragma once
// Shared variables of the link store: the current link record, one text per
// column of table `associazioni`, and the link programming strings built
// from it.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "shared/text_array.h"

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
inline QString LINK_OPZIONE;      // input code: the kind of command ("T", "E", "A" ...)
inline QString LINK_NOTEE;        // `notee` a new row takes
inline QString LINK_NOTEE_SCELTA; // `notee` of the link read
inline QString LINK_MINUTO;
inline QString LINK_VOC;
inline QString LINK_NOME_VOCALE;
inline QString LINK_SELEZIONE;
// `on_` and `off_` as read, kept apart from LINK_ON / LINK_OFF, which the
// editor changes.
inline QString LINK_ON_LETTO;
inline QString LINK_OFF_LETTO;

// Dimmer and colour settings of output channels 1, 2 and 3, as read:
// 0 vpart, 1 tsu, 2 stsu, 3 vacc, 4 tgiu, 5 stgiu, 6 vspe, 7 "", 8 the
// `modo_` of the link, 9 modo_col.
inline std::array<QString, 11> PARAMETRI_CANALE1;
inline std::array<QString, 11> PARAMETRI_CANALE2;
inline std::array<QString, 11> PARAMETRI_CANALE3;
// "SI" while the advanced settings window (AVANZATE) is loaded, "NO" after.
inline QString AVANZATE_APERTO;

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

// ---- results of the link store ----
inline QString ESITO_LETTURA_LINK;  // "NUOVO" / "ESISTE_GIA"
inline QString ESITO_RICERCA_LINK;  // "NUOVO" / "ESISTE_GIA" / "IMPOSTA"
inline int64_t ID_LINK_TROVATO = 0; // ID of the link found, 0 when none
inline QString MODO_DEL_LINK;       // `modo_` of the link looked up by ID
inline QString NUMERO_WIZARD;       // wizard number of the link read ("0": none)
inline QString TIPO_UTILIZZATORE;   // kind of the chosen user point ("RGB" matters here)
inline QString COLLEGATO;           // "SI" when a presence test found a link
// `ID` (as text) of the command point chosen in the link editor; never
// offered as its own analogue source.
inline QString ID_COMANDO_SCELTO;
// Links that drive one user point, row 0 column 0 the count; see
// MDIForm1::LEGGI_ASSOCIATI_A_UTILIZZATORE.
inline std::vector<std::vector<QString>> ASSOCIATI_A_UTILIZZATORE;
// Result of the event test: "" when some link into the output makes it
// report events, MSG(459) otherwise.
inline QString NOTA_EVENTO;

// Rows of the last link list walked (MARCA_ASS: the links of the project).
inline int64_t NUM_RIGHE_ELENCO = 0;

// Type code of the module being handled; the programming-string builders
// leave the receiver's type here.
inline QString TIPO_MODULO;

// ---- link descriptions by ID, wizard, clone and merge link access ----
// Description of the link found by MDIForm1::CERCA_LINK_PER_ID, lines ended
// by CR LF; left as it was when no link has the ID.
inline QString DESCRIZIONE_LINK;
// Kind of the command source of a link (MDIForm1::INFO_PER_SERVICE).
inline QString DESCRIZIONE_SORGENTE;
// Output number of the link found by MDIForm1::CERCA_MESS; 0 when none.
inline int64_t OUT_RX_TROVATO = 0;
// One link of the project being merged, elements 1 to 39 in the column
// order of links::kWholeLinkColumns (PROG first); elements 0 and 40 unused.
inline TextArray<1> LINK_DA_UNIRE({40});
// Links copied for zone cloning, (column, row): (0, 0) the number of links
// k; for row r from 1 to k, (0, r) the link's ID and (1, r) to (39, r) its
// columns in the order of links::kWholeLinkColumns. It holds at least rows
// 0 to 1000 and more when more links are copied; readers go by (0, 0).
inline TextArray<2> ELENCO_LINK_MODULO({50, 1000});

}  // namespace VARIABILI
