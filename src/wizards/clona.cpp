#include "wizards/clona.h"

KORVO_REGISTER_FORM(CLONA)

CLONA::CLONA() : Form("CLONA") {}
