/*
 * Follows a module editor from opening to closing through shared variables. opened() sets
 * EDITOR_MODULO_APERTO to -1 and forgets earlier saves, stored() records a save, and closed() sets
 * the variable to 0 and shows Form3. The two waits serve events until such a state changes or the
 * handler is abandoned.
 */
#include "module_editor/editor_lifecycle.h"

#include <QPointer>

#include "kit/form.h"
#include "kit/handlers.h"
#include "kit/unsaved_edits.h"
#include "kit/waits.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/lingue.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "shell/one_transaction.h"
#include "system/start_state.h"

using namespace VARIABILI;

namespace editor_lifecycle {

namespace {
// Whether the editor opened last has stored its module.
bool storedSinceOpened = false;
const bool kStartState = start_state::add([] { storedSinceOpened = false; });
}  // namespace

void namedAfter(Form& editor, const QString& code, const QString& moduleName) {
  // "Modulo %1"
  constexpr int kModulo = 2102;
  unsaved_edits::knownAs(&editor, LINGUE::frase(kModulo).arg((code + " " + moduleName).simplified()));
}

void opened() {
  EDITOR_MODULO_APERTO = -1;
  AVVISO_TIPO_MOSTRATO = 0;
  storedSinceOpened = false;
}

void stored() { storedSinceOpened = true; }

void closed() {
  EDITOR_MODULO_APERTO = 0;
  Forms::get<Form3>().Show();
}

bool replaceModule() {
  return shell::inOneTransaction(LINGUE::frase(1802), [](MDIForm1& main) {
    main.SOSTITUSCI_MODULO(CODICE_MODULO, NUOVO_CODICE_MODULO);
    main.AGGIORNA_NUMEROMODULO_NEI_LINK();
  });
}

// The QPointer becomes null when the awaited form is deleted, which ends the wait. With a null
// argument no form is watched, and the other conditions decide.
void waitForEditor(const Form* awaited) {
  const QPointer<const Form> editor(awaited);
  const bool watching = awaited != nullptr;
  const auto over = [&] {
    return ATTESA_EDITOR_MODULO != "SI" || EDITOR_MODULO_APERTO != -1 ||
           (watching && (editor.isNull() || !editor->isLoaded())) || handlers::abandoned();
  };
  while (!over()) waits::serveEventsUntil(over, 20);
}

// The wait can end by closing or abandonment as well, so the result comes from storedSinceOpened:
// an editor closed without saving gives false.
bool waitForWizardSave() {
  const auto over = [] {
    return WIZARD_SALVA_MODULO != "TAPPARELLE" || EDITOR_MODULO_APERTO != -1 || handlers::abandoned();
  };
  while (!over()) waits::serveEventsUntil(over, 20);
  return storedSinceOpened;
}

}  // namespace editor_lifecycle
