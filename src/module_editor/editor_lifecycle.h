#pragma once
// What every module editor does when it opens and closes: the main page
// waits on EDITOR_MODULO_APERTO, and the page comes back when the editor
// closes (the editor took its place). Both editors also replace their module
// by another code the same way.

class Form;
class QString;

namespace editor_lifecycle {

// The name the installer knows the editor by in a message about the
// windows closed ("Modulo 005111 Luce sala"): its module's code, as he
// types it into the page, and the module's stored name.
void namedAfter(Form& editor, const QString& code, const QString& moduleName);

// EDITOR_MODULO_APERTO := -1; AVVISO_TIPO_MOSTRATO := 0; the editor has
// stored nothing yet.
void opened();
// The editor has stored its module (its save went through to the project).
void stored();
// EDITOR_MODULO_APERTO := 0; the main page is shown again.
void closed();

// The module being edited (CODICE_MODULO) given the code NUOVO_CODICE_MODULO:
// its rows and its links move in one transaction, so that no link is left
// on a code that is gone. On a database error nothing moves and a message
// box says so. Whether it moved.
bool replaceModule();

// An opener's wait for the module editor it opened, serving events. It ends
// when the editor is left (ATTESA_EDITOR_MODULO is no longer "SI"), when no
// module editor is open (EDITOR_MODULO_APERTO is not -1: the editor closed
// by a path that did not release the opener, or what was opened was not a
// module editor, or nothing was opened), or when `awaited`, if given, is
// unloaded or destroyed. Checked every 20 ms at most.
void waitForEditor(const Form* awaited = nullptr);

// The shutter wizard's wait for a save it asked of the module editor,
// serving events. It ends when the editor has saved and closed
// (WIZARD_SALVA_MODULO is no longer "TAPPARELLE") or when no module editor
// is open: the editor's close box leaves WIZARD_SALVA_MODULO as it is, and a
// refused save keeps the editor open until the user saves or leaves it.
// The result tells whether the editor stored the module before it went
// away: false when the user left it without a save that went through.
bool waitForWizardSave();

}  // namespace editor_lifecycle
