#pragma once
// The report view, shown inside the main window.

#include "platform/form.h"

class Form18 : public Form {
  Q_OBJECT
 public:
  Form18();
};
