#pragma once
// The shutter wizard; it reads TIPO_WIZARD. Not built yet: it opens as a
// placeholder.

#include "shell/placeholder.h"

class TAPP : public PlaceholderForm {
  Q_OBJECT
 public:
  TAPP();
};
