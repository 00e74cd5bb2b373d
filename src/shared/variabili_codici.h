#pragma once
// Shared variables of the bus codes of module settings.

#include <QString>

namespace VARIABILI {

// The bus code ("" or two hexadecimal digits) that the last table procedure
// of DATI_DEI_MODULI set.
inline QString PREFISSO_COMANDO;

}  // namespace VARIABILI
