#include "module_editor/form11.h"

#include "module_editor/editor_lifecycle.h"

KORVO_REGISTER_FORM(Form11)

Form11::Form11() : Form("Form11") {}

void Form11::Form_Load() { editor_lifecycle::opened(); }

void Form11::Form_Unload(int&) { editor_lifecycle::closed(); }
