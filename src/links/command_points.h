#pragma once
// Helpers shared by the builders of the command-point list.

#include <QString>
#include <functional>

namespace db {
class Recordset;
}

class MDIForm1;

namespace punti_comando {

// Announces the next group: its header is shown above its first entry.
void annunciaGruppo(const QString& intestazione);
// `numero` read as a number, plus `piu`, as decimal text.
QString somma(const QString& numero, int piu);
// Adds one command point (extra column empty).
void aggiungi(const QString& id, const QString& testo, const QString& evento, const QString& tag,
              const QString& lettera, const QString& genere, const QString& codice);
// ID of point 1 of module `codice` (through RS2), "" when it has none.
// Calls `f` on every row of `rs`, from the first.
void perOgniRiga(db::Recordset& rs, const std::function<void()>& f);
QString idPuntoUno(MDIForm1& m, const QString& codice);

}  // namespace punti_comando
