#pragma once
// Helpers shared by the builders of the command-point list.

#include <QHash>
#include <QString>

class MDIForm1;

namespace punti_comando {

// Announces the next group: its header is shown above its first entry.
void annunciaGruppo(const QString& intestazione);
// `numero` read as a number, plus `piu`, as decimal text.
QString somma(const QString& numero, int piu);
// Adds one command point (extra column empty).
void aggiungi(const QString& id, const QString& testo, const QString& evento, const QString& tag,
              const QString& lettera, const QString& genere, const QString& codice);

// The ID of point 1 (campo "1") of every module, read with one query through
// RS2: an entry that stands for a whole module carries that ID, and looking
// each module up on its own would scan the points once per module.
class PuntiUno {
 public:
  explicit PuntiUno(MDIForm1& m);
  // ID of point 1 of module `codice` (letter case ignored, the first such
  // point in table order), "" when the module has none.
  QString id(const QString& codice) const;

 private:
  QHash<QString, QString> ids_;
};

}  // namespace punti_comando
