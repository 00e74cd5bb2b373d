#pragma once
// The service and diagnostics window.

#include "platform/form.h"

class SERVICE : public Form {
  Q_OBJECT
 public:
  SERVICE();
};
