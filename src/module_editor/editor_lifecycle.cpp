#include "module_editor/editor_lifecycle.h"

#include "shared/variabili_pagina.h"
#include "shell/form3.h"

using namespace VARIABILI;

namespace editor_lifecycle {

void opened() {
  EDITOR_MODULO_APERTO = -1;
  AVVISO_TIPO_MOSTRATO = 0;
}

void closed() {
  EDITOR_MODULO_APERTO = 0;
  Forms::get<Form3>().Show();
}

}  // namespace editor_lifecycle
