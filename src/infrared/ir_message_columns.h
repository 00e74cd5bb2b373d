#pragma once
// The columns of table MESSAGGI_IR in the order in which whole infrared
// messages are copied (from another project into the open one).

#include <QString>
#include <array>

namespace infrared {

inline constexpr std::array<const char*, 34> kMessageColumns{
    "ID",    "RIF_DB", "CODICE", "ID_Marc_Mod", "M_e_M", "NAME1", "FILTRO", "PUNTATORE", "COMANDO",
    "MODO",  "SEQ1",   "SEQ2",   "SEQ3",        "SEQ4",  "SEQ5",  "SEQ6",   "SEQ7",      "SEQ8",
    "SEQ9",  "SEQ10",  "SEQ11",  "SEQ12",       "SEQ13", "SEQ14", "SEQ15",  "SEQ16",     "SEQ17",
    "SEQ18", "SEQ19",  "SEQ20",  "SEQ21",       "SEQ22", "SEQ23", "SEQ24"};

// "Insert Into MESSAGGI_IR (ID, RIF_DB, ...) Values (?1, ?2, ...)": one
// value bound per column, in the order above.
QString insertMessage();

}  // namespace infrared
