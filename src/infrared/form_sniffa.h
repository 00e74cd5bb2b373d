#pragma once
// The infrared code learner window.

#include "platform/form.h"

class Form_sniffa : public Form {
  Q_OBJECT
 public:
  Form_sniffa();
};
