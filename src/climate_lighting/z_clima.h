#pragma once
// The climate regulator window.

#include "platform/form.h"

class Z_CLIMA : public Form {
  Q_OBJECT
 public:
  Z_CLIMA();
};
