#pragma once
// The scenario and light-path wizard; it reads TIPO_WIZARD. Not built yet:
// it opens as a placeholder and holds, hidden, the list and the name box that
// the wizard records use.

#include <QLineEdit>
#include <QListWidget>

#include "shell/placeholder.h"

class SCENARI : public PlaceholderForm {
  Q_OBJECT
 public:
  SCENARI();

  // Wizards of the kind at work; item data = the wizard's number.
  QListWidget* List1 = nullptr;
  // The wizard's name as typed.
  QLineEdit* Text3 = nullptr;
};
