/*
 * Fits a name between fixed words, shortening the name before those words.
 */
#include "wizards/made_names.h"

#include <algorithm>

namespace wizards {

QString madeName(const QString& prefix, const QString& own, const QString& suffix, int longest) {
  if (prefix.size() + own.size() + suffix.size() <= longest) return prefix + own + suffix;
  // Held at 0 because left() with a negative count would return the whole name.
  const int room = std::max(0, longest - int(prefix.size()) - int(suffix.size()));
  QString kept = own.left(room);
  while (kept.endsWith(' ')) kept.chop(1);
  return (prefix + kept + suffix).left(longest);
}

}  // namespace wizards
