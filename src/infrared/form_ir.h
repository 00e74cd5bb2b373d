#pragma once
// The infrared code library window. Not built yet: it opens as a placeholder.

#include "shell/placeholder.h"

class Form_IR : public PlaceholderForm {
  Q_OBJECT
 public:
  Form_IR();
};
