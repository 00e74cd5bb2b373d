#pragma once
// The DALI interface window.

#include "platform/form.h"

class DALI : public Form {
  Q_OBJECT
 public:
  DALI();
};
