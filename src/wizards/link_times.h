#pragma once
// The link times the wizards write: a coded time as the two byte values a
// link stores, and the limit every time a wizard takes stops at.

#include <QLineEdit>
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

// A typed time box whose value is above `longest` is set to `longest`
// (which runs its change handler again with that text) and, unless
// `quietly`, the user is told that the time was refused. True when the box
// was changed.
bool stopAtLongest(QLineEdit* box, int64_t longest, bool quietly = false);

// A stored time pair as a copy of its link takes it: two byte values stay
// as they are (a flash pattern is such a pair too); any other pair is read
// as first x 256 + second and stopped at the longest time of `base`, so
// that the copy stores, prints and programs one value.
TimeBytes copiedTime(const QString& first, const QString& second, const QString& base);

}  // namespace wizards
