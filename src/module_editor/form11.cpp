#include "module_editor/form11.h"

#include "module_editor/editor_lifecycle.h"

KORVO_REGISTER_FORM(Form11)

Form11::Form11() : PlaceholderForm("Form11", [] { return QStringLiteral("Form11"); }) {}

void Form11::Form_Load() {
  PlaceholderForm::Form_Load();
  editor_lifecycle::opened();
}

// The editor goes back through its own path, not the placeholder's.
void Form11::Form_Unload(int&) { editor_lifecycle::closed(); }
