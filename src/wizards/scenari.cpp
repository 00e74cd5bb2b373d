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
  });
}
