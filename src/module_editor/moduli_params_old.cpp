// The per-input parameter rows of an old-generation module: at most three
// rows per input mode, always among the first three, so the table is cut to
// length by the height of its frame; a mask frame in front of it can cover
// the first row. A stored parameter is a value right-aligned in three
// characters followed by its bus code; the box shows the three characters.

#include <initializer_list>
#include <utility>

#include "kit/dialogs.h"
#include "module_editor/grafica.h"
#include "module_editor/moduli.h"
#include "module_editor/moduli_params.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;
using namespace parametri_ingresso;

namespace {

const char* const kSeconds = "Sec.            (default =";
const char* const kTenths = "1/10 Sec.    (default =";
const char* const kTenthsPulses = "1/10 Sec.   (default =";  // one space less
const char* const kByte = "Val del Byte.(default =";

// Design heights of a table row and of the table's top and bottom margins
// together, and of the mask frame's own part.
constexpr int kRowHeight = 322, kTableMargins = 260, kMaskBase = 240;

// A row a mode names: its default, its unit and its value (the row is
// setting `row` of the input).
struct ModeRow {
  const char* letters;
  int row;
  int byDefault;
  const char* unit;
};

// "B", "G", "U" and "S" share the row and description of "A" and "b"; they
// show the stored value too, with the default 0 that a value of 0 is stored
// as (an empty setting), so a confirm keeps what was stored.
const ModeRow kRows[] = {
    {"L", 1, 100, kSeconds}, {"V", 1, 10, kByte},          {"V", 2, 2, kTenths},   {"V", 3, 60, kByte},
    {"T", 2, 10, kTenths},   {"N", 1, 4, kByte},           {"N", 2, 30, kTenthsPulses},
    {"Ab", 1, 5, kByte},     {"JWX", 1, 50, kSeconds},     {"BGUS", 1, 0, kByte},
};

// What the page shows of a mode: the rows the table frame opens, whether
// the mask covers the first, and the descriptions (row, message).
struct ModePage {
  const char* letters;
  int rows;
  bool maskFirst;
  std::initializer_list<std::pair<int, int>> descriptions;
};

const ModePage kPages[] = {
    {"L", 1, false, {{1, 136}}},
    {"V", 3, false, {{1, 134}, {2, 136}, {3, 127}}},
    {"T", 2, true, {{2, 135}}},
    {"N", 2, false, {{1, 133}, {2, 132}}},
};

constexpr const char* kWithoutParameters = "PpIiFKM";
constexpr const char* kAnalogue = "AbBGUS";

int tableHeight(int rows) { return rows * scaledHeight(kRowHeight) + scaledHeight(kTableMargins); }

}  // namespace

void MODULI::MOSTRA_PARAMETRI(int riga) {
  clearRows(*this);
  const QString& mode = MODALITA_INGRESSO_SCELTA;
  for (const ModeRow& r : kRows) {
    if (!namesMode(r.letters, mode)) continue;
    PARAMETRI_DEFAULT[size_t(r.row)] = int16_t(r.byDefault);
    Label18[r.row]->setText(unitCaption(r.unit, r.byDefault));
  }
  for (const ModeRow& r : kRows)
    if (namesMode(r.letters, mode)) fillRow(*this, r.row, setting(r.row, riga).left(3));

  Frame* table = Frame13[0];
  Frame* mask = Frame13[1];
  if (namesMode(kWithoutParameters, mode)) {
    twips::setHeight(table, 0);
    twips::setHeight(mask, 0);
    Label12->setText(MSG[360]);
    return;
  }
  for (const ModePage& p : kPages) {
    if (!namesMode(p.letters, mode)) continue;
    twips::setHeight(table, tableHeight(p.rows));
    twips::setHeight(mask, p.maskFirst ? scaledHeight(kMaskBase) + scaledHeight(kRowHeight) : 0);
    for (const auto& [row, msg] : p.descriptions) Label17[row]->setText(withLeader(MSG[size_t(msg)]));
    return;
  }
  if (!namesMode(kAnalogue, mode)) return;
  // A module that reads its analog values at fixed intervals takes no
  // per-input threshold.
  if (GRAFICA::settingNumber(MODULO_SET[2]) == 0) {
    twips::setHeight(table, tableHeight(1));
    twips::setHeight(mask, 0);
    Label17[1]->setText(withLeader(MSG[131]));
    return;
  }
  twips::setHeight(table, 0);
  Label12->setText(MSG[361]);
  dialogs::MsgBox(MSG[119], dialogs::vbOKOnly, MSG[113]);
}
