#pragma once
// Shared variables of the module and point records: the current module
// record (one module's point rows, its settings row and its logic-group row,
// copied from tables nick, attive and logiche_HW), the results of the module
// existence tests, of the point and name lookups and of the module store.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace VARIABILI {

// ---- current module record: point arrays ----
// One text per column of table nick; element i (from 1) is the module's i-th
// point row in ID order, element 0 is unused. The arrays hold 256 elements
// after a reading and grow when a module has more rows, so element i exists
// for every i up to NUM_PUNTI_MODULO. Read them through puntoDi() where an
// index may lie past the end.
inline std::vector<QString> PUNTI_ID = std::vector<QString>(256);
inline std::vector<QString> PUNTI_CODICE = std::vector<QString>(256);
inline std::vector<QString> PUNTI_CAMPO = std::vector<QString>(256);
inline std::vector<QString> PUNTI_NUMERO_FILO = std::vector<QString>(256);
inline std::vector<QString> PUNTI_TIPOLOGIA = std::vector<QString>(256);
inline std::vector<QString> PUNTI_ING = std::vector<QString>(256);
inline std::vector<QString> PUNTI_USC = std::vector<QString>(256);
inline std::vector<QString> PUNTI_SPEC = std::vector<QString>(256);
inline std::vector<QString> PUNTI_PROJ = std::vector<QString>(256);
inline std::vector<QString> PUNTI_RIS = std::vector<QString>(256);
inline std::vector<QString> PUNTI_AND = std::vector<QString>(256);
inline std::vector<QString> PUNTI_RECIPROCI = std::vector<QString>(256);
inline std::vector<QString> PUNTI_S1 = std::vector<QString>(256);
inline std::vector<QString> PUNTI_S2 = std::vector<QString>(256);
inline std::vector<QString> PUNTI_S3 = std::vector<QString>(256);
inline std::vector<QString> PUNTI_S4 = std::vector<QString>(256);
inline std::vector<QString> PUNTI_S5 = std::vector<QString>(256);
inline std::vector<QString> PUNTI_S6 = std::vector<QString>(256);
inline std::vector<QString> PUNTI_NICK = std::vector<QString>(256);
inline std::vector<QString> PUNTI_TESTO = std::vector<QString>(256);

// Element i of a point array, "" past its end.
inline QString puntoDi(const std::vector<QString>& a, int64_t i) {
  return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : QString();
}

// ---- current module record: module values ----
inline int NUM_PUNTI_MODULO = 0;  // point rows of the module
inline QString STATO_MODULO;      // "NUOVO_MODULO" (no rows) or "MODULO_ESISTENTE"
inline QString MODULO_NUO;        // "NUO" for a 64-point module (first row's Ris is "N")
// Elements 1 to 8: SET1 to SET8 of attive (value text and two-character code).
inline std::array<QString, 11> MODULO_SET;
inline QString MODULO_NOME;
inline QString MODULO_MODO1;
inline QString MODULO_MODO2;  // input-class masks
inline QString MODULO_SIC;    // safety-input mask
inline QString MODULO_MODO4;  // "BLOCCATO" for a cloned module
inline QString MODULO_MODO5;  // name of the sample the module belongs to
inline QString MODULO_N_INS;  // n_ins of the module being stored

// Logic groups, elements 1 to 4: GRUPPIn (48 "0"/"1" characters), AZIONEn
// (17 characters, the 17th the OR "1" / AND "0" choice) and NOMEn.
inline std::array<QString, 5> LOGICA_GRUPPI;
inline std::array<QString, 5> LOGICA_AZIONE;
inline std::array<QString, 5> LOGICA_NOME;
inline QString LOGICA_PRESENTE;  // "SI" when the module has a logiche_HW row
// The group (1 to 4) the logic-group editor shows, 0 while it shows none.
inline int16_t GRUPPO_LOGICO_CORRENTE = 0;

inline QString CODICE_TROVATO;  // module code found at an address

// ---- module being handled by the editors ----
inline QString CODICE_MODULO;        // six-character module code
inline QString NUOVO_CODICE_MODULO;  // the code that replaces it
inline QString NICK_ESISTENTE;       // "SI" when a point name is taken already
inline QString PROSEGUI;             // "NO" when a module store was refused

// ---- module store counters ----
inline int64_t MAX_N_INS = 0;        // highest n_ins of table nick, 0 when empty
inline int64_t MAX_OUT_UNIVOCO = -1;  // highest output number, -1 when none

// ---- point and name lookups ----
// Several lookups share NICK_TROVATO: a caller copies it before the next one.
inline QString NICK_TROVATO;
inline QString ID_NICK_TROVATO;
inline QString RIS_NICK_TROVATO;
inline QString WIZARD_NICK_TROVATO;
inline QString INFO_NICK;
inline QString INFO_CODICE;
inline int16_t INFO_DA_FILTRARE = 0;  // -1 when the point's input letter is one the autoselect skips

// The point row read by identifier.
inline QString PUNTO_CODICE;
inline QString PUNTO_NUMERO_FILO;
inline QString PUNTO_CAMPO;
inline QString PUNTO_NICK;
inline QString PUNTO_TIPOLOGIA;
inline QString PUNTO_SPEC;
inline QString PUNTO_S1;
inline QString PUNTO_USC;
inline QString PUNTO_NUO;
inline QString PUNTO_ING;
inline int PUNTO_S6 = 0;

}  // namespace VARIABILI
