#pragma once
// What every module editor does when it opens and closes: the main page
// waits on EDITOR_MODULO_APERTO, and the page comes back when the editor
// closes (the editor took its place).

namespace editor_lifecycle {

// EDITOR_MODULO_APERTO := -1; AVVISO_TIPO_MOSTRATO := 0.
void opened();
// EDITOR_MODULO_APERTO := 0; the main page is shown again.
void closed();

}  // namespace editor_lifecycle
