// The measurement-unit lists of the link editor and the two conversions
// between a value byte and its reading.
#include "link_editor/unita.h"

#include <cmath>

namespace UNITA {

const std::vector<Unita>& unitaEventi() {
  static const std::vector<Unita> rows = {
      {"Valore del Byte", 1.0, 0, 0, "U", 251, 9},
      {"%", 0.414, 9, 0, "%", 100, 0},
      {QString::fromUtf8("C°amb"), 0.25, 49, 0, QString::fromUtf8("C°amb"), 50, -10},
      {QString::fromUtf8("C°est"), 0.5, 49, 0, QString::fromUtf8("C°est"), 101, -20},
      {QString::fromUtf8("C°ind"), 1.0, 49, 0, QString::fromUtf8("C°ind"), 120, -40},
      {"W a 220 v", 25.0, 9, 0, "W a 220V", 6050, 0},
      {"W a 380 v", 43.0, 9, 0, "W a 380V", 10406, 0},
  };
  return rows;
}

const std::vector<Unita>& unitaSoglie() {
  static const std::vector<Unita> rows = {
      {"Valore del Byte", 1.0, 0, 0, "U", 0, 0},
      {"%", 0.414, 9, 0, "%", 0, 0},
      {QString::fromUtf8("C°amb"), 0.25, 49, 0, QString::fromUtf8("C°amb"), 0, 0},
      {QString::fromUtf8("C°ind"), 0.5, 49, 0, QString::fromUtf8("C°ind"), 0, 0},
      {QString::fromUtf8("C°est"), 1.0, 49, 0, QString::fromUtf8("C°est"), 0, 0},
      {"W a 220 v", 25.0, 9, 0, "W a 220V", 0, 0},
      {"W a 380 v", 43.0, 9, 0, "W a 380V", 0, 0},
      // 37.7 rounded.
      {"Hum Rel", 0.73242, 0, 38, "Hum Rel", 0, 0},
  };
  return rows;
}

const Unita* cercaUnita(const std::vector<Unita>& elenco, const QString& riga) {
  for (const Unita& u : elenco)
    if (u.riga == riga) return &u;
  return nullptr;
}

// The scales are decimal fractions a double holds only nearly (0.414 x 250
// is 103.49999...): a reading within a millionth of a whole number counts as
// that number, so an exact reading never floors one below.
int valoreInUnita(int b, double scala, int offset, int correzione) {
  const double lettura = (b - offset) * scala - correzione;
  return static_cast<int>(std::floor(lettura + 1e-6));
}

int byteDaValore(double valore, double scala, int offset) {
  for (int b = 9; b <= 251; ++b)
    if (valore <= (b - offset) * scala + 1e-6) return b;
  return -1;
}

}  // namespace UNITA
