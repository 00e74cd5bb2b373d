#include "climate_lighting/dali.h"

KORVO_REGISTER_FORM(DALI)

DALI::DALI() : Form("DALI") {}
