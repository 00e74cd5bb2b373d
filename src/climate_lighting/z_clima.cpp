#include "climate_lighting/z_clima.h"

KORVO_REGISTER_FORM(Z_CLIMA)

Z_CLIMA::Z_CLIMA() : Form("Z_CLIMA") {}
