#include "voice/vocale.h"

KORVO_REGISTER_FORM(VOCALE)

VOCALE::VOCALE() : PlaceholderForm("VOCALE", [] { return QStringLiteral("Controllo vocale"); }) {}
