#pragma once
// The scenario and light-path wizard; it reads TIPO_WIZARD.

#include <QLineEdit>
#include <QListWidget>

#include "platform/form.h"

class SCENARI : public Form {
  Q_OBJECT
 public:
  SCENARI();

  // Wizards of the kind at work; item data = the wizard's number.
  QListWidget* List1 = nullptr;
  // The wizard's name as typed.
  QLineEdit* Text3 = nullptr;
};
