// The per-input parameter rows of a new-generation module: any of the six
// rows may belong to a mode, so only the rows with a description are shown,
// stacked from the top. A stored parameter is a decimal number, negative
// when the user set it away from its default; the box shows its magnitude.
// Two rows have a form of their own: the temperature offset of the ambient
// sensor of type 2B (signed, with step buttons) and the option bits of the
// analog modes (check boxes).

#include <array>
#include <vector>

#include "buslink/funzioni_calcolo.h"
#include "module_editor/moduli.h"
#include "module_editor/moduli_params.h"
#include "module_editor/signed_offset.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;
using namespace parametri_ingresso;

namespace {

const char* const kSeconds = "Sec.            (default =";
const char* const kTenths = "1/10 Sec.    (default =";
const char* const kHundredths = "1/100 Sec.    (default =";
const char* const kNoUnit = "                     (default =";       // 21 blanks
const char* const kNoUnitWide = "                      (default =";  // 22 blanks

// The offset row's description: the message, then its unit.
constexpr int kOffsetMsg = 288;
const char* const kSixteenths = "   Sedicesimi di C° ";

// One row of a mode: its default, and where given its description and
// unit label.
struct Cell {
  int byDefault = 0;
  int msg = 0;                  // 0: no description, the row stays hidden
  const char* unit = nullptr;  // nullptr: the unit label is not written
};

enum class Extra { None, Bits, Steps };

struct Mode {
  const char* letters;
  std::array<Cell, 6> rows;       // rows 1 to 6
  std::vector<int> values;        // rows filled from the stored parameters
  Extra extra = Extra::None;
};

const Cell kDebounce{3, 369, kHundredths};

const Mode kModes[] = {
    {"PI", {kDebounce, {5}, {3}, {}, {}, {}}, {1, 3}},
    {"pi", {kDebounce, {5}, {}, {50, 482, kSeconds}, {}, {4}}, {1, 4, 6}},
    {"T", {kDebounce, {5}, {10, 135, kTenths}, {}, {}, {}}, {1, 3}},
    {"ABU", {{{3}, {5, 131, kNoUnit}, {2, 484, kTenths}, {50, 483, kSeconds}, {}, {4}}}, {2, 3, 4, 6}, Extra::Bits},
    {"b", {{{3}, {2, 131, kNoUnit}, {10, 484, kTenths}, {50, 483, kSeconds}, {}, {4}}}, {2, 3, 4, 6}, Extra::Bits},
    {"D", {kDebounce, {}, {}, {10, 138, kSeconds}, {}, {}}, {1, 4}},
    {"nQ", {kDebounce, {}, {5, 132, kTenths}, {}, {}, {}}, {1, 3}},
};

// Type 2B. Mode "T" fills its shown row 3 as the other types do (an empty
// box would be confirmed as 0), and the icon row of "T", "n" and "Q" writes
// its unit label as "P" and "I" do (else it kept the previous input's).
const Mode kModes2B[] = {
    {"PI", {kDebounce, {5}, {3}, {}, {}, {1, 559, kNoUnitWide}}, {1, 6}},
    {"T", {kDebounce, {5}, {10, 135, kTenths}, {}, {}, {0, 559, kNoUnitWide}}, {1, 3, 6}},
    {"nQ", {kDebounce, {}, {5, 132, kTenths}, {}, {}, {0, 559, kNoUnitWide}}, {1, 3, 6}},
    {"J", {{{}, {}, {}, {50, 137, kSeconds}, {}, {0, kOffsetMsg, kNoUnit}}}, {4, 6}, Extra::Steps},
};

constexpr int kSpecialRow = 6;
constexpr double kStepButtonsTop = 1050;  // beside the offset's box, not scaled
constexpr int kBitBoxesShown = 5;

template <size_t N>
const Mode* find(const Mode (&modes)[N], const QString& letter) {
  for (const Mode& m : modes)
    if (namesMode(m.letters, letter)) return &m;
  return nullptr;
}

const Mode* modeFor(const QString& letter) {
  return TIPO_MODULO == "2B" ? find(kModes2B, letter) : find(kModes, letter);
}

// The magnitude of the number in the first four characters of a stored
// parameter; empty when there is none.
QString magnitude(const QString& stored) {
  const std::optional<int> v = leadingNumber(stored.left(4));
  return v ? QString::number(std::abs(*v)) : QString();
}

// The offset is kept as a sign-and-magnitude byte: above 128 it stands for
// the negative number 128 - v.
QString signedOffset(const QString& stored) {
  const QString m = magnitude(stored);
  return m.isEmpty() ? m : FUNZIONI_CALCOLO::VALORE_CON_SEGNO(m);
}

void describe(MODULI& w, const Mode& mode, bool offset) {
  for (int n = 1; n <= 6; ++n) {
    const Cell& c = mode.rows[size_t(n - 1)];
    PARAMETRI_DEFAULT[size_t(n)] = int16_t(c.byDefault);
    if (c.msg) {
      QString text = MSG[size_t(c.msg)];
      if (offset && n == kSpecialRow) text += QString::fromUtf8(kSixteenths);
      w.Label17[n]->setText(withLeader(text));
    }
    if (c.unit) w.Label18[n]->setText(unitCaption(c.unit, c.byDefault));
  }
  if (mode.extra == Extra::Bits)
    for (int i = 0; i < kBitBoxesShown; ++i) w.Check3[i]->show();
}

// Bit k of the option row ticks Check3(k); boxes of 0 bits stay as the
// caller left them.
void tickBits(MODULI& w) {
  const QString bits = FUNZIONI_CALCOLO::DEC_A_BIN(w.Text10[kSpecialRow]->text());
  CARICAMENTO_IN_CORSO = -1;
  for (int i = 0; i < 8; ++i)
    if (bits[i] == '1') w.Check3[7 - i]->setChecked(true);
  CARICAMENTO_IN_CORSO = 0;
}

}  // namespace

void MODULI::MOSTRA_PARAMETRI_ESTESI(int riga) {
  for (int n = 1; n <= 6; ++n) Label17[n]->clear();
  clearRows(*this);
  Command2[0]->hide();
  Command2[1]->hide();
  if (const Mode* mode = modeFor(MODALITA_INGRESSO_SCELTA)) {
    const bool offset = mode->extra == Extra::Steps;
    describe(*this, *mode, offset);
    for (int n : mode->values) {
      const QString& stored = setting(n, riga);
      fillRow(*this, n, offset && n == kSpecialRow ? signedOffset(stored) : magnitude(stored));
    }
    if (mode->extra == Extra::Bits) tickBits(*this);
    if (offset) {
      massimiParametri[kSpecialRow] = signed_offset::kLargest;
      for (int i : {0, 1}) {
        Command2[i]->show();
        twips::setTop(Command2[i], kStepButtonsTop);
      }
    }
  }
  ALLINEA_RIGHE_PARAMETRI();
}
