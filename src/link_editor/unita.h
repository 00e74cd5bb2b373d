#pragma once
// The measurement units of the link editor: how a value byte (9 to 251 on
// the bus) reads in the unit the installer chose, for the event values and
// for the threshold markers. The two lists differ: "C°est" and "C°ind" have
// opposite scales in them, and "Hum Rel" is a threshold unit only.

#include <QString>
#include <cstdint>
#include <vector>

namespace UNITA {

// One row of a unit list.
struct Unita {
  QString riga;        // the row text of the list
  double scala;        // SCALA_UNITA
  int16_t offset;      // OFFSET_UNITA
  int16_t correzione;  // CORREZIONE_UNITA (thresholds only, 0 for events)
  QString sigla;       // SIGLA_UNITA
  int16_t massimo;     // MASSIMO_SOGLIA_EVENTO (events only; the threshold rows carry 0)
  int16_t minimo;      // MINIMO_SOGLIA_EVENTO (events only)
};

// The event units of Combo4 and the threshold units of Combo7, in list order.
const std::vector<Unita>& unitaEventi();
const std::vector<Unita>& unitaSoglie();

// The row whose text is `riga`, nullptr when the list has none.
const Unita* cercaUnita(const std::vector<Unita>& elenco, const QString& riga);

// How byte `b` reads in a unit: (b - offset) x scala - correzione, rounded
// down towards minus infinity.
int valoreInUnita(int b, double scala, int offset, int correzione = 0);

// The first byte b of 9 to 251 whose reading (b - offset) x scala is not
// below `valore`; -1 when even 251 reads lower.
int byteDaValore(double valore, double scala, int offset);

}  // namespace UNITA
