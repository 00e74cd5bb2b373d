#pragma once
// The scenario and light-path wizard; it reads TIPO_WIZARD. Not built yet:
// it opens as a placeholder and holds, hidden, the list and the name box that
// the wizard records use, and the output rows that its links fill.

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include "platform/control_array.h"
#include "shell/placeholder.h"

class SCENARI : public PlaceholderForm {
  Q_OBJECT
 public:
  SCENARI();

  // Wizards of the kind at work; item data = the wizard's number.
  QListWidget* List1 = nullptr;
  // The wizard's name as typed.
  QLineEdit* Text3 = nullptr;

  // ---- output rows ----
  // Row j (from 1) shows row j of ELENCO_PUNTI_SCENARI; element 0 is the
  // hidden template the rows are loaded from.
  ControlArray<QCheckBox> Check2{"Check2"};  // ticked: the link switches the output
  ControlArray<QCheckBox> Check3{"Check3"};  // ticked: the link times the output
  ControlArray<QLineEdit> Text4{"Text4"};    // off time in seconds
  ControlArray<QLineEdit> Text5{"Text5"};    // on time in seconds
  ControlArray<QLineEdit> Text6{"Text6"};    // value (`vacc`)
};
