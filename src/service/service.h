#pragma once
// The service and diagnostics window. Not built yet: it opens as a
// placeholder, with the box of the module address that the module editor
// fills when it opens the line monitor.

#include <QLineEdit>

#include "shell/placeholder.h"

class SERVICE : public PlaceholderForm {
  Q_OBJECT
 public:
  SERVICE();

  QLineEdit* Text33 = nullptr;  // the four-character address of the module watched
};
