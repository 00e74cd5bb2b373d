#pragma once
// The installation programming window. Not built yet: it opens as a
// placeholder. It hides the main page while it is open; closing it shows the
// page again.

#include "shell/placeholder.h"

class Form4 : public PlaceholderForm {
  Q_OBJECT
 public:
  Form4();

 protected:
  void Form_Load() override;
};
