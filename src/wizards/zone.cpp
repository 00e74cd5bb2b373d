#include "wizards/zone.h"

#include "platform/layout.h"

KORVO_REGISTER_FORM(Zone)

Zone::Zone() : PlaceholderForm("Zone", [] { return QStringLiteral("Zone"); }) {
  // Hidden until the window is built around them.
  using namespace layout;
  build(this, {
      textBox(Text1, "Text1", 0, 0, 0, 0).hidden(),
      textBox(Text2, "Text2", 0, 0, 0, 0).hidden(),
  });
}
