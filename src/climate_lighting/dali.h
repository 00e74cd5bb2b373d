#pragma once
// The DALI interface window. Not built yet: it opens as a placeholder in the
// main page's place and holds, hidden, the lamp list that the DALI lists
// fill.

#include <QListWidget>

#include "shell/placeholder.h"

class DALI : public PlaceholderForm {
  Q_OBJECT
 public:
  DALI();

  // Lamp outputs of the chained modules; item data = the output's number
  // across the chain.
  QListWidget* List3 = nullptr;
};
