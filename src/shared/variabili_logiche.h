#pragma once
// Shared variables of the logic groups of the current module record.

#include <QString>

namespace VARIABILI {

// Groups, action and name of the module's four logic groups (elements 0 to 4).
inline QString LOGICA_GRUPPI[5];
inline QString LOGICA_AZIONE[5];
inline QString LOGICA_NOME[5];

}  // namespace VARIABILI
