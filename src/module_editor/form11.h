#pragma once
// The message-module editor (types 1E, 2E, 3E, 7C). Not built yet: it opens
// as a placeholder in the main page's place. It marks a module editor as
// open from its load to its unload; closing it shows the main page again
// (editor_lifecycle).

#include "shell/placeholder.h"

class Form11 : public PlaceholderForm {
  Q_OBJECT
 public:
  Form11();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
};
