#pragma once
// The message-module editor (types 1E, 2E, 3E, 7C). For now only its
// lifecycle: it marks a module editor as open from its load to its unload;
// closing it shows the main page again.

#include "platform/form.h"

class Form11 : public Form {
  Q_OBJECT
 public:
  Form11();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
};
