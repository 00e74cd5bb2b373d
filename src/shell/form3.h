#pragma once
// The main page, from which the work windows are opened.

#include "platform/form.h"

class Form3 : public Form {
  Q_OBJECT
 public:
  Form3();
};
