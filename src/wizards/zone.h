#pragma once
// The zone editor: the zone name and number boxes that the zone records
// read. The rest of the window comes with the wizards.

#include <QLineEdit>

#include "platform/form.h"

class Zone : public Form {
  Q_OBJECT
 public:
  Zone();

  QLineEdit* Text1 = nullptr;  // zone name
  QLineEdit* Text2 = nullptr;  // zone number
};
