#include "climate_lighting/dali.h"

#include "platform/layout.h"

KORVO_REGISTER_FORM(DALI)

DALI::DALI() : PlaceholderForm("DALI", [] { return QStringLiteral("DALI"); }) {
  // Hidden until the window is built around it.
  using namespace layout;
  build(this, {list(List3, "List3", 0, 0, 0, 0).hidden()});
}
