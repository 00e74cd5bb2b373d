/*
 * Registers the climate window as a placeholder form and gives it four hidden, zero-sized combo
 * boxes.
 */
#include "climate_lighting/z_clima.h"

#include "platform/layout.h"

KORVO_REGISTER_FORM(Z_CLIMA)

Z_CLIMA::Z_CLIMA() : PlaceholderForm("Z_CLIMA", [] { return QStringLiteral("Utilità Clima"); }) {
  // Hidden until the window is built around them.
  using namespace layout;
  // These pointers start as null in the class, so the lists can be filled only after this call.
  build(this, {
      combo(Combo_COMANDI, "Combo_COMANDI", 0, 0, 0, 0).hidden(),
      combo(Combo_PID, "Combo_PID", 0, 0, 0, 0).hidden(),
      combo(Combo_impostatori, "Combo_impostatori", 0, 0, 0, 0).hidden(),
      combo(Combo_misuratori, "Combo_misuratori", 0, 0, 0, 0).hidden(),
  });
}
