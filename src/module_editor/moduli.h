#pragma once
// The module editor. Not built yet: it opens as a placeholder in the main
// page's place. Its load shows it and marks a module editor as open; closing
// it shows the main page again (editor_lifecycle).

#include "shell/placeholder.h"

class MODULI : public PlaceholderForm {
  Q_OBJECT
 public:
  MODULI();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
};
