#include "wizards/scenari.h"

#include "platform/layout.h"
#include "shared/variabili_pagina.h"

KORVO_REGISTER_FORM(SCENARI)

SCENARI::SCENARI() : PlaceholderForm("SCENARI", [] { return VARIABILI::INTESTAZIONE_PROGETTO; }) {
  // Hidden until the window is built around them.
  using namespace layout;
  build(this, {
      list(List1, "List1", 0, 0, 0, 0).hidden(),
      textBox(Text3, "Text3", 0, 0, 0, 0).hidden(),
      // Templates of the output rows.
      checkBox(Check2, 0, 0, 0, 0, 0).hidden(),
      checkBox(Check3, 0, 0, 0, 0, 0).hidden(),
      textBox(Text4, 0, 0, 0, 0, 0).hidden(),
      textBox(Text5, 0, 0, 0, 0, 0).hidden(),
      textBox(Text6, 0, 0, 0, 0, 0).hidden(),
  });
}
