/*
 * Registers Form18 and constructs it with a callback that returns "Stampa".
 */
#include "exchange/form18.h"

KORVO_REGISTER_FORM(Form18)

Form18::Form18() : PlaceholderForm("Form18", [] { return QStringLiteral("Stampa"); }) {}
