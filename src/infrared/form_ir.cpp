#include "infrared/form_ir.h"

KORVO_REGISTER_FORM(Form_IR)

Form_IR::Form_IR() : Form("Form_IR") {}
