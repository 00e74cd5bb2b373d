#include "service/service.h"

KORVO_REGISTER_FORM(SERVICE)

SERVICE::SERVICE() : PlaceholderForm("SERVICE", [] { return QStringLiteral("Monitor linea"); }) {}
