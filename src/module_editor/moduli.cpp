#include "module_editor/moduli.h"

#include "module_editor/editor_lifecycle.h"

KORVO_REGISTER_FORM(MODULI)

MODULI::MODULI() : Form("MODULI") {}

void MODULI::Form_Load() {
  editor_lifecycle::opened();
  Show();
}

void MODULI::Form_Unload(int&) { editor_lifecycle::closed(); }
