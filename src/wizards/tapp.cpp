#include "wizards/tapp.h"

KORVO_REGISTER_FORM(TAPP)

TAPP::TAPP() : Form("TAPP") {}
