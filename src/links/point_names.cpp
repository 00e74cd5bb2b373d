// The names of every point read at once, for the walks that look up many.
#include "links/point_names.h"

#include "projectdb/database.h"

namespace links {

const char* const PointNames::kQuery = "Select codice, campo, nick, Ris, ID From nick Order by ID";

PointNames::PointNames(const db::Connection& cn) {
  db::Recordset rs;
  // In the lookup's own order, so the first row of a point is the one it
  // finds.
  rs.Open(kQuery, cn);
  const auto codice = rs("codice"), campo = rs("campo"), nick = rs("nick"), ris = rs("Ris"), id = rs("ID");
  db::forEachRow(rs, [&] { add(codice.text(), campo.text(), nick.text(), ris.text(), id.text()); });
}

void PointNames::add(const QString& codice, const QString& campo, const QString& nick, const QString& ris,
                     const QString& id) {
  const QString k = key(codice, campo);
  if (!points_.contains(k)) points_.insert(k, {nick, ris, id});
}

PointNames::Point PointNames::find(const QString& identifier, int64_t point) const {
  return points_.value(key(identifier.left(6), lookedUpPoint(QString::number(point))));
}

// Codes compare without regard to letter case, as the lookup's LIKE does;
// the point number as written.
QString PointNames::key(const QString& code, const QString& campo) { return code.toUpper() + '/' + campo; }

}  // namespace links
