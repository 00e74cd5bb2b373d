#include "link_editor/form9.h"

#include "platform/controls.h"

KORVO_REGISTER_FORM(Form9)

Form9::Form9() : Form("Form9") { LISTA_COMANDANTI = makeControl<QListWidget>(this, "LISTA_COMANDANTI"); }
