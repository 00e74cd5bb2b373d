#include "module_editor/moduli.h"

#include "module_editor/editor_lifecycle.h"
#include "shared/variabili_pagina.h"

KORVO_REGISTER_FORM(MODULI)

MODULI::MODULI()
    : PlaceholderForm("MODULI", [] { return "WINDOW5     MODULI       " + VARIABILI::INTESTAZIONE_PROGETTO; }) {}

void MODULI::Form_Load() {
  PlaceholderForm::Form_Load();
  editor_lifecycle::opened();
  Show();
}

// The editor goes back through its own path, not the placeholder's.
void MODULI::Form_Unload(int&) { editor_lifecycle::closed(); }
