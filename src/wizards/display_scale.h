#pragma once
// The display scale of the wizards' run-time positions, in percent: a top
// is multiplied by heightScale() / 100, a left by widthScale() / 100. A
// screen that was never calibrated counts as 100 %.

#include "shared/variabili.h"

namespace wizards {

inline double heightScale() { return VARIABILI::SCALA_ALTEZZA > 0 ? VARIABILI::SCALA_ALTEZZA : 100; }
inline double widthScale() { return VARIABILI::SCALA_LARGHEZZA > 0 ? VARIABILI::SCALA_LARGHEZZA : 100; }

}  // namespace wizards
