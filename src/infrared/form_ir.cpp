#include "infrared/form_ir.h"

KORVO_REGISTER_FORM(Form_IR)

Form_IR::Form_IR() : PlaceholderForm("Form_IR", [] { return QStringLiteral("Libreria codici IR"); }) {}
