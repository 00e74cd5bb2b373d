#pragma once
// The climate regulator window. Not built yet: it opens as a placeholder and
// holds, hidden, the combos that the climate lists fill.

#include <QComboBox>

#include "shell/placeholder.h"

class Z_CLIMA : public PlaceholderForm {
  Q_OBJECT
 public:
  Z_CLIMA();

  // Command points; row r of ELENCO_COMANDI_CLIMA belongs to item r.
  QComboBox* Combo_COMANDI = nullptr;
  // PID functions; row r of ELENCO_PID belongs to item r.
  QComboBox* Combo_PID = nullptr;
  // Set-point sources and measuring sources of a PID channel; item data:
  // the `ID` of the point's nick row (src/links/analogue_sources.cpp).
  QComboBox* Combo_impostatori = nullptr;
  QComboBox* Combo_misuratori = nullptr;
};
