/*
 * Registers Form_sniffa and constructs it on PlaceholderForm, passing its text as a callable.
 */
#include "infrared/form_sniffa.h"

KORVO_REGISTER_FORM(Form_sniffa)

Form_sniffa::Form_sniffa() : PlaceholderForm("Form_sniffa", [] { return QStringLiteral("Apprendimento codici IR"); }) {}
