#include "climate_lighting/dali.h"

#include "platform/controls.h"

KORVO_REGISTER_FORM(DALI)

DALI::DALI() : Form("DALI") {
  List3 = makeControl<QListWidget>(this, "List3");
}
