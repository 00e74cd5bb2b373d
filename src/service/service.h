#pragma once
// The service and diagnostics window. Not built yet: it opens as a placeholder.

#include "shell/placeholder.h"

class SERVICE : public PlaceholderForm {
  Q_OBJECT
 public:
  SERVICE();
};
