#include "wizards/clona.h"

KORVO_REGISTER_FORM(CLONA)

CLONA::CLONA() : PlaceholderForm("CLONA", [] { return QStringLiteral("Window CLONA"); }) {}
