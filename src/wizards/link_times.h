#pragma once
// The link times the wizards write: a coded time as the two byte values a
// link stores, and the copies of the six times that the programming strings
// of 64-point receivers are built from.

#include <QString>
#include <cstdint>

#include "shared/variabili_links.h"

namespace wizards {

struct TimeBytes {
  QString first, second;
};

// A coded time value as its two stored byte values (value div 256, mod 256).
inline TimeBytes split(int64_t code) { return {QString::number(code / 256), QString::number(code % 256)}; }

// T whole seconds in the second byte, the first being `first`, while they
// fit one byte; beyond, the two bytes of the value (300 -> "1", "44").
inline TimeBytes wholeSeconds(int64_t t, const QString& first) {
  return t <= 255 ? TimeBytes{first, QString::number(t)} : split(t);
}

// PROG_TEMPO_ON1 ... PROG_TEMPO_ASP2 := the six times of the current link record.
inline void copyTimesForProgramming() {
  using namespace VARIABILI;
  PROG_TEMPO_ON1 = LINK_TEMPO_ON1;
  PROG_TEMPO_ON2 = LINK_TEMPO_ON2;
  PROG_TEMPO_OFF1 = LINK_TEMPO_OFF1;
  PROG_TEMPO_OFF2 = LINK_TEMPO_OFF2;
  PROG_TEMPO_ASP1 = LINK_TEMPO_ASP1;
  PROG_TEMPO_ASP2 = LINK_TEMPO_ASP2;
}

}  // namespace wizards
