#include "climate_lighting/dmx.h"

#include "platform/layout.h"

KORVO_REGISTER_FORM(DMX)

DMX::DMX() : PlaceholderForm("DMX", [] { return QStringLiteral("DMX"); }) {
  // Hidden until the window is built around it.
  using namespace layout;
  build(this, {
      combo(Combo_ANALOGICI, "Combo_ANALOGICI", 0, 0, 0, 0).hidden(),
  });
}
