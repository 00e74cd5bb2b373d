/*
 * Registers SERVICE as a placeholder form whose only control here is the hidden, zero-sized
 * Text33.
 */
#include "service/service.h"

#include "platform/layout.h"

KORVO_REGISTER_FORM(SERVICE)

SERVICE::SERVICE() : PlaceholderForm("SERVICE", [] { return QStringLiteral("Monitor linea"); }) {
  using namespace layout;
  build(this, {textBox(Text33, "Text33", 0, 0, 0, 0).hidden()});
}
