#pragma once
// The infrared code learner window. Not built yet: it opens as a placeholder.

#include "shell/placeholder.h"

class Form_sniffa : public PlaceholderForm {
  Q_OBJECT
 public:
  Form_sniffa();
};
