#pragma once
// Shared variables of the main page and of the opening of module editors:
// the caption tail, the module type chosen on the page, the guard of the
// module-finding combo and the state the module editors report back.

#include <QString>

namespace VARIABILI {

// Caption tail of the main page: project name and module count.
inline QString INTESTAZIONE_PROGETTO;
// Type code (characters 5 and 6 of CODICE_MODULO) of the module chosen on
// the main page, by typed code, by a finder or by the bus scan.
inline QString TIPO_MODULO_SCELTO;
// -1 while the code entry walks the by-code finder: its click does nothing.
inline int RIEMPIMENTO_COMBO = 0;
// -1 from a module editor's load to its unload.
inline int EDITOR_MODULO_APERTO = 0;
// -1 once the module editor has warned about a type it does not support.
inline int AVVISO_TIPO_MOSTRATO = 0;
// -1 while modules found by the bus scan are being added all together.
inline int AGGIUNTA_DA_SCANSIONE = 0;

}  // namespace VARIABILI
