#include "voice/vocale.h"

KORVO_REGISTER_FORM(VOCALE)

VOCALE::VOCALE() : Form("VOCALE") {}
