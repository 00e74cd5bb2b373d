#pragma once
// The infrared code library window.

#include "platform/form.h"

class Form_IR : public Form {
  Q_OBJECT
 public:
  Form_IR();
};
