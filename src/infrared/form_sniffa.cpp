#include "infrared/form_sniffa.h"

KORVO_REGISTER_FORM(Form_sniffa)

Form_sniffa::Form_sniffa() : Form("Form_sniffa") {}
