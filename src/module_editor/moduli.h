#pragma once
// The module editor. For now only its lifecycle: its load shows it and marks
// a module editor as open; closing it shows the main page again.

#include "platform/form.h"

class MODULI : public Form {
  Q_OBJECT
 public:
  MODULI();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
};
