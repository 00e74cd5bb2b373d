#pragma once
// The link times the wizards write: a coded time as the two byte values a
// link stores.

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

}  // namespace wizards
