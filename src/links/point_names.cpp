// The names of every point read at once, for the walks that look up many.
#include "links/point_names.h"

#include "platform/database.h"

namespace links {

PointNames::PointNames(const db::Connection& cn) {
  db::Recordset rs;
  // In the lookup's own order, so the first row of a point is the one it
  // finds.
  rs.Open("Select codice, campo, nick, Ris, ID From nick Order by ID", cn);
  const auto codice = rs("codice"), campo = rs("campo"), nick = rs("nick"), ris = rs("Ris"), id = rs("ID");
  db::forEachRow(rs, [&] {
    const QString k = key(codice.text(), campo.text());
    if (!points_.contains(k)) points_.insert(k, {nick.text(), ris.text(), id.text()});
  });
}

PointNames::Point PointNames::find(const QString& identifier, int64_t point) const {
  return points_.value(key(identifier.left(6), lookedUpPoint(QString::number(point))));
}

// Codes compare without regard to letter case, as the lookup's LIKE does;
// the point number as written.
QString PointNames::key(const QString& code, const QString& campo) { return code.toUpper() + '/' + campo; }

}  // namespace links
