#include "climate_lighting/z_clima.h"

#include "platform/controls.h"

KORVO_REGISTER_FORM(Z_CLIMA)

Z_CLIMA::Z_CLIMA() : Form("Z_CLIMA") {
  Combo_COMANDI = makeControl<QComboBox>(this, "Combo_COMANDI");
  Combo_PID = makeControl<QComboBox>(this, "Combo_PID");
}
