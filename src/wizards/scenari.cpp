#include "wizards/scenari.h"

#include "platform/controls.h"

KORVO_REGISTER_FORM(SCENARI)

SCENARI::SCENARI() : Form("SCENARI") {
  List1 = makeControl<QListWidget>(this, "List1");
  Text3 = makeControl<QLineEdit>(this, "Text3");
}
