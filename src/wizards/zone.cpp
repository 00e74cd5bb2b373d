#include "wizards/zone.h"

#include "platform/controls.h"

KORVO_REGISTER_FORM(Zone)

Zone::Zone() : Form("Zone") {
  Text1 = makeControl<QLineEdit>(this, "Text1");
  Text2 = makeControl<QLineEdit>(this, "Text2");
}
