#include "service/service.h"

KORVO_REGISTER_FORM(SERVICE)

SERVICE::SERVICE() : Form("SERVICE") {}
