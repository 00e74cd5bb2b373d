#pragma once
// The longest time a link holds in each time base. The link editor's hour
// field stops at maxHours (minutes and seconds at 59, tenths at 9), and the
// wizards stop every time they take at the same length, so no editor
// writes a time the link's two bytes cannot carry.

#include <QString>
#include <cstdint>

#include "buslink/funzioni_calcolo.h"

namespace links {

// The most hours of a link's time: 500 in the extended base; 17 in the
// base of seconds, where 17 h 59 m 59 s (64799 s) is the last whole minute
// two bytes of seconds hold.
inline int64_t maxHours(const QString& base) { return base == QLatin1String("ESTESO") ? 500 : 17; }

// The longest time in whole seconds: maxHours h 59 m 59 s.
inline int64_t longestSeconds(const QString& base) { return maxHours(base) * 3600 + 59 * 60 + 59; }

// The longest time as coded units: 64799 in the base of seconds, 62285 in
// the extended base (500 h 59 m 59.9 s).
inline int64_t longestUnits(const QString& base) {
  return FUNZIONI_CALCOLO::COMPONI_TEMPO_CODIFICATO(maxHours(base), 59, 59, 9, base);
}

}  // namespace links
