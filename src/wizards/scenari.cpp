#include "wizards/scenari.h"

KORVO_REGISTER_FORM(SCENARI)

SCENARI::SCENARI() : Form("SCENARI") {}
