#pragma once
// The DMX window, which links DMX channels to command points. Not built yet:
// it opens as a placeholder and holds, hidden, the list of analogue command
// points that the point lists fill.

#include <QComboBox>

#include "shell/placeholder.h"

class DMX : public PlaceholderForm {
  Q_OBJECT
 public:
  DMX();

  // Analogue command points; item data: the `ID` of the point's nick row
  // (src/links/analogue_sources.cpp).
  QComboBox* Combo_ANALOGICI = nullptr;
};
