#pragma once
// The installation programming window. For now only its lifecycle: it hides
// the main page while it is open and shows it again when it is left.

#include "platform/form.h"

class Form4 : public Form {
  Q_OBJECT
 public:
  Form4();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
};
