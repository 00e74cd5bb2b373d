#pragma once
// The scenario and light-path wizard; it reads TIPO_WIZARD.

#include "platform/form.h"

class SCENARI : public Form {
  Q_OBJECT
 public:
  SCENARI();
};
