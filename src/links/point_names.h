#pragma once
// The names that link lists and descriptions show: a point of a module and
// a module, and the time base of a point's module. The lookups run on the
// main window's second recordset, so they may run inside a walk of the
// first.

#include <QHash>
#include <QString>
#include <cstdint>

#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

namespace db {
class Connection;
}

namespace links {

// The point a lookup of a module's points reads: point "200" is the
// module's point 1.
inline QString lookedUpPoint(const QString& campo) {
  return campo == QLatin1String("200") ? QStringLiteral("1") : campo;
}

// Name of point `point` of the module of a link identifier ("" when the
// module has no such point); also leaves the point row's ID in
// ID_NICK_TROVATO.
inline QString pointName(MDIForm1& m, const QString& identifier, int64_t point) {
  QString camp = QString::number(point);
  m.LEGGI_NICK(identifier, camp);
  return VARIABILI::NICK_TROVATO;
}

// Name of the module of a link identifier; "" for a module without its row
// (the lookup alone would keep the name found before).
inline QString moduleName(MDIForm1& m, const QString& identifier) {
  VARIABILI::NICK_TROVATO.clear();
  QString code = identifier;
  m.LEGGI_NOME_MODULO(code);
  return VARIABILI::NICK_TROVATO;
}

// The base in which a module counts the coded times of its links, by the
// mark on its point rows (column Ris, RIS_NICK_TROVATO after a lookup):
// "ESTESO" for a module of the new generation ("N"), "NORMALE" for any
// other (FUNZIONI_CALCOLO::SCOMPONI_TEMPO_CODIFICATO reads BASE_TEMPI).
inline QString timeBaseOfMark(const QString& mark) {
  return mark == QLatin1String("N") ? QStringLiteral("ESTESO") : QStringLiteral("NORMALE");
}

// Every point's name and mark read with one query, for a walk that looks up
// the points of thousands of rows (the report of every link): each lookup
// finds what MDIForm1::LEGGI_NICK finds, the point's first row by ID, with
// no query of its own (each of those reads the whole table, as module codes
// are compared without regard to letter case).
class PointNames {
 public:
  PointNames() = default;
  explicit PointNames(const db::Connection& cn);
  // What the query of every name reads, in the lookup's own order, so that
  // the first row of a point is the one a lookup finds; a walk that reads
  // it a slice at a time hands each row to add().
  static const char* const kQuery;
  // Notes one row of the query (a point named before keeps its first row).
  void add(const QString& codice, const QString& campo, const QString& nick, const QString& ris,
           const QString& id);
  struct Point {
    QString nick;
    QString ris;  // the row's Ris mark (the module's time base)
    QString id;   // the row's ID, as the lookup leaves it in ID_NICK_TROVATO
  };
  // Point `point` of the module of a link identifier (its first six
  // characters); empty when the module has no such point.
  Point find(const QString& identifier, int64_t point) const;

 private:
  static QString key(const QString& code, const QString& campo);
  QHash<QString, Point> points_;
};

}  // namespace links
