// The effect presets of an RGB point: seven ready settings of the rise, the
// levels, the fall and the LOOP and fast switch-off flags, written into the
// grid 100 ms after the choice. They change only the boxes; the channel
// arrays receive them when the window is confirmed.
#include <array>

#include "link_editor/avanzate.h"
#include "shared/variabili_elenchi.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

struct Effetto {
  const char* name;
  // One string per row (red, green, blue): ten three-character fields
  // separated by blanks: start, rise time, rise step, on level, fall time,
  // fall step, off level, OFF level, LOOP ("0si" on), fast switch-off.
  std::array<const char*, 3> rows;
};

const std::array<Effetto, 7> kEffetti = {{
    {"Strobo veloce",
     {"000 001 255 255 010 255 000 000 0si 0no", "000 001 255 255 010 255 000 000 0si 0no",
      "000 001 255 255 010 255 000 000 0si 0no"}},
    {"Strobo lenta",
     {"000 001 255 255 030 255 000 000 0si 0no", "000 001 255 255 030 255 000 000 0si 0no",
      "000 001 255 255 030 255 000 000 0si 0no"}},
    {"Psyco",
     {"000 001 255 255 020 255 000 000 0si 0no", "000 001 255 255 040 255 000 000 0si 0no",
      "000 001 255 255 120 255 000 000 0si 0no"}},
    {"Strobo colori",
     {"000 170 010 255 079 007 040 000 0si 0no", "000 063 010 255 057 022 040 000 0si 0no",
      "000 140 010 255 200 041 040 000 0si 0no"}},
    {"Dissolvenza lenta",
     {"000 045 001 255 030 001 001 000 0si 0si", "000 080 001 255 045 001 001 000 0si 0si",
      "000 021 001 255 010 001 001 000 0si 0si"}},
    {"Dissolvenza media",
     {"000 025 001 255 030 001 001 000 0si 0si", "000 030 001 255 045 001 001 000 0si 0si",
      "000 011 001 255 010 001 001 000 0si 0si"}},
    {"Dissolvenza veloce",
     {"000 005 001 255 003 001 001 000 0si 0si", "000 008 001 255 005 001 001 000 0si 0si",
      "000 003 001 255 010 001 001 000 0si 0si"}},
}};

// The field at character `position` (from 1) of a preset string.
QString field(const QString& preset, int position) { return values::Mid(preset, position, 3); }

}  // namespace

void AVANZATE::CARICA_EFFETTI() {
  events::clearItems(Combo1);
  for (const Effetto& e : kEffetti) events::addItem(Combo1, e.name);
  Combo1->setEditText("              Seleziona");
}

void AVANZATE::Combo1_Click() {
  Timer2->setEnabled(true);
  EFFETTO_SCELTO = int16_t(Combo1->currentIndex() + 1);
}

void AVANZATE::Timer2_Timer() {
  Timer2->setEnabled(false);
  Label14->setText(Combo1->currentText());
  Check2->setChecked(false);  // back to decimal entry first
  APPLICA_EFFETTO(EFFETTO_SCELTO);
}

void AVANZATE::APPLICA_EFFETTO(int n) {
  std::array<QString, 3> presets;  // empty for a number outside the list
  if (n >= 1 && n <= int(kEffetti.size()))
    for (int r = 0; r < 3; ++r) presets[r] = kEffetti[n - 1].rows[r];
  CARICAMENTO_IN_CORSO = -1;
  for (int r = 0; r < 3; ++r) {
    for (int e = 1; e <= 6; ++e) row(r)[e]->setText(field(presets[r], 1 + 4 * e));
    if (r == 0) {
      Check4->setChecked(field(presets[0], 33) == "0si");
      Check1->setChecked(field(presets[0], 37) == "0si");
    }
  }
  CARICAMENTO_IN_CORSO = 0;
  DISEGNA_RAMPE(0);
}
