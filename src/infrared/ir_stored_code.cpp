// A stored infrared code record expanded into pulse lengths.
#include "infrared/ir_stored_code.h"

#include <array>

#include "buslink/funzioni_calcolo.h"
#include "system/values.h"

namespace ir_stored_code {

namespace {

// The symbols and where each one's class length lies: header index (0 for
// SEQ1), first character (1-based), four hexadecimal digits.
struct Classe {
  QChar simbolo;
  int intestazione;
  int inizio;
};
constexpr std::array<Classe, 10> kClassi{{{'8', 0, 9},
                                          {'9', 0, 13},
                                          {'A', 1, 1},
                                          {'B', 1, 5},
                                          {'0', 2, 1},
                                          {'1', 2, 5},
                                          {'2', 2, 9},
                                          {'3', 2, 13},
                                          {'4', 3, 1},
                                          {'5', 3, 5}}};

QString campo(const QStringList& seq, int i) { return i < seq.size() ? seq[i] : QString(); }

// The step's result as the decimal text it is carried in, read back.
double comeTesto(double v) { return values::Val(values::Str(v)); }

}  // namespace

double carrierPeriod(const QString& seq1) {
  const int c1 = FUNZIONI_CALCOLO::HEX_A_DEC(values::Mid(seq1, 5, 2));
  const int c2 = FUNZIONI_CALCOLO::HEX_A_DEC(values::Mid(seq1, 7, 2));
  const double somma = comeTesto(c1 + c2);
  const double ticks = comeTesto(somma * 1.51);
  return comeTesto(ticks / 8);
}

QString expand(const QStringList& seq) {
  const double periodo = carrierPeriod(campo(seq, 0));
  std::array<int, 10> lunghezze{};
  for (size_t k = 0; k < kClassi.size(); ++k)
    lunghezze[k] = FUNZIONI_CALCOLO::HEX_A_DEC(values::Mid(campo(seq, kClassi[k].intestazione), kClassi[k].inizio, 4));
  QString out;
  out.reserve(kValori * 6);
  for (int pezzo = 4; pezzo < 24; ++pezzo) {
    const QString simboli = campo(seq, pezzo);
    for (int p = 0; p < 32; ++p) {
      int lunghezza = 0;
      if (p < simboli.size())
        for (size_t k = 0; k < kClassi.size(); ++k)
          if (simboli[p] == kClassi[k].simbolo) lunghezza = lunghezze[k];
      out += QString::number(values::roundDown(periodo * lunghezza)).rightJustified(5, '0') + ',';
    }
  }
  return out;
}

}  // namespace ir_stored_code
