#pragma once
// Edits that a save keeps, and the close box that would throw them away.
//
// A window in which the installer edits what a save keeps tells, after it
// has loaded its data and after each save, that what its controls show now
// is kept (`kept`). From then on the window manager's close box asks
// MSG(63) "Vuoi veramente uscire senza salvare ?" before the window goes
// whenever one of its editing controls shows something else: "No" leaves
// the window and its edits as they are. A window that watches nothing, or
// whose controls show what was kept, closes at once as before.
//
// The editing controls are the window's one-line and multi-line text boxes
// that can be typed in, its check and option buttons, combo boxes, sliders
// and spin boxes. A control that holds no kept value (a search box, a
// monitor's figure) is left out with `notKept`. Controls made after the
// last `kept` (array elements loaded later) count from the next one.
//
// A window whose edits also live where its controls no longer show them
// (a message committed to the module record when the next one is shown, a
// link composed but not confirmed, tables edited in memory) says how to
// tell that it holds one with `unsavedWhen`; the close box then asks while
// that says so, or while a kept control shows something else.

#include <functional>

class QWidget;

namespace unsaved_edits {

// What the window's editing controls show now is what a save keeps.
void kept(QWidget* window);
// The window keeps nothing more (its edits were thrown away on purpose, or
// it no longer edits anything): the close box no longer asks, whatever
// `unsavedWhen` was given.
void forget(QWidget* window);
// The window holds an edit a save would keep while `unsaved` returns true,
// whatever its controls show; a later call replaces the earlier one.
void unsavedWhen(QWidget* window, std::function<bool()> unsaved);
// Leaves a control out of the comparison.
void notKept(QWidget* control);
// Whether the window watches its edits and holds one: a kept control shows
// something else than was kept, or its `unsavedWhen` says so.
bool changed(const QWidget* window);
// The close box's question: true when the window may go (nothing unsaved,
// or the user said "Sì"). Asked by Form for the close box only.
bool mayClose(QWidget* window);

}  // namespace unsaved_edits
