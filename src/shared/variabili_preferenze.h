#pragma once
// Shared variables of the project preferences.

#include <QString>

namespace VARIABILI {

// The project's preferences as loaded from its table: row i (0 to 20) is a
// preference, column 0 its text value, column 1 its yes/no value ("SI" /
// "NO"), columns 2 to 4 unused. Empty until a project's preferences are
// loaded, so readers find empty values rather than fail.
inline QString ELENCO_PREFERENZE[21][5];

}  // namespace VARIABILI
