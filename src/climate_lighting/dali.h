#pragma once
// The DALI interface window.

#include <QListWidget>

#include "platform/form.h"

class DALI : public Form {
  Q_OBJECT
 public:
  DALI();

  // Lamp outputs of the chained modules; item data = the output's number
  // across the chain.
  QListWidget* List3 = nullptr;
};
