#pragma once
// The zone editor. Not built yet: it opens as a placeholder and holds,
// hidden, the zone name and number boxes that the zone records read.

#include <QLineEdit>

#include "shell/placeholder.h"

class Zone : public PlaceholderForm {
  Q_OBJECT
 public:
  Zone();

  QLineEdit* Text1 = nullptr;  // zone name
  QLineEdit* Text2 = nullptr;  // zone number
};
