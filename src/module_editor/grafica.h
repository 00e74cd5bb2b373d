#pragma once
// The GRAFICA collection: what each module type looks like in the module
// editor. Every rule keys on TIPO_MODULO.

#include <QString>

namespace GRAFICA {

// Applies one presentation aspect ("GRAFICABASE", "VALORIBASE",
// "OPZIONICOMBO_in", "OPZIONICOMBO_out", "DEFOULT_read"), then checks that
// the editor supports the type: MSG(53) once per opening (type "53" outside
// technician mode at every call), and AVVISO_TIPO_MOSTRATO = -1.
void GRAFICA_MODULO(const QString& aspect);
// The default points of a new module of TIPO_MODULO.
void IMPOSTA_PUNTI_DEFAULT();

}  // namespace GRAFICA
