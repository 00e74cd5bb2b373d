#include "shell/form3.h"

KORVO_REGISTER_FORM(Form3)

Form3::Form3() : Form("Form3") {}
