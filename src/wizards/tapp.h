#pragma once
// The shutter wizard; it reads TIPO_WIZARD.

#include "platform/form.h"

class TAPP : public Form {
  Q_OBJECT
 public:
  TAPP();
};
