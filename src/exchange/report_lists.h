#pragma once
// The report lists the report window lays out: parallel text arrays, one
// entry per row, rows 1 to NUM_RIGHE_ELENCO (row 0 stays empty). Each list
// builder of the main window (exchange/mdiform1_exchange.h) sizes the arrays
// it fills anew, so a list lives until the next build.

#include <QString>
#include <vector>

namespace VARIABILI {

// Modules list: the point's module code and 4 blanks (rows 0 to N + 1).
inline std::vector<QString> STAMPA_MODULO;
// Every list: the row's finished text, columns blank-padded for a
// fixed-pitch font.
inline std::vector<QString> STAMPA_RIGA;
// Link lists: the names of the command and user points ("" without one) and
// their identifiers with one trailing blank; an identifier is never cut, so
// two points never print (or group) alike.
inline std::vector<QString> STAMPA_NOME_COMANDO;
inline std::vector<QString> STAMPA_NOME_UTILIZZATORE;
inline std::vector<QString> STAMPA_ID_COMANDO;
inline std::vector<QString> STAMPA_ID_UTILIZZATORE;
// The parts of the last time split, two digits at least.
inline QString STAMPA_ORE;
inline QString STAMPA_MINUTI;
inline QString STAMPA_SECONDI;

}  // namespace VARIABILI
