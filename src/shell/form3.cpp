#include "shell/form3.h"

#include "platform/controls.h"

KORVO_REGISTER_FORM(Form3)

Form3::Form3() : Form("Form3") {
  Combo1 = makeControl<QComboBox>(this, "Combo1");
  Combo2 = makeControl<QComboBox>(this, "Combo2");
  Combo4 = makeControl<QComboBox>(this, "Combo4");
}
