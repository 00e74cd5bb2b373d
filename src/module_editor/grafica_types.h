#pragma once
// Type lists of the GRAFICA tables: a rule names its module types as one
// text of two-character codes separated by blanks ("05 0B 11"). A type
// matches only a code written exactly so (case-sensitive).

#include <QString>
#include <QStringList>
#include <cstddef>

#include "shared/variabili_links.h"

namespace grafica_types {

inline bool listed(const char* types, const QString& type) {
  return QString::fromLatin1(types).split(' ', Qt::SkipEmptyParts).contains(type);
}

// Whether the module being edited is of one of these types.
inline bool is(const char* types) { return listed(types, VARIABILI::TIPO_MODULO); }

// The first row of a table that names the module's type, or nullptr.
template <class Row, size_t N>
const Row* rowFor(const Row (&rows)[N]) {
  for (const Row& r : rows)
    if (is(r.types)) return &r;
  return nullptr;
}

}  // namespace grafica_types
