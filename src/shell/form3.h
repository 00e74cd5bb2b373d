#pragma once
// The main page, from which the work windows are opened.

#include <QComboBox>

#include "platform/form.h"

class Form3 : public Form {
  Q_OBJECT
 public:
  Form3();

  // Module finders: by code, by point name (grouped by kind), by sample.
  QComboBox* Combo1 = nullptr;
  QComboBox* Combo2 = nullptr;
  QComboBox* Combo4 = nullptr;
};
