#pragma once
// The keyboard's way through a window, the same in every window (Form asks
// for it; a window declares nothing but its forward step):
//
// - Tab and Shift+Tab go from control to control in reading order: the
//   controls the installer sees, line by line from the top, each line from
//   the left; the controls of a frame together, where the frame stands. A
//   control hidden, disabled, taking no focus, or out of sight (a box a
//   window keeps outside itself to hold the focus unseen) is passed over.
// - Where the focus is in such an unseen box (a list that keeps the focus
//   off itself handed it there), Tab goes on from the control that had it
//   last where the installer sees it: the next control after that one, or
//   the one before it for Shift+Tab.
// - A control marked to be read first (readFirst below: the filters of the
//   rows a window lists) comes before the rest of its container, whatever
//   stands beside it.
// - A window opens with the focus in its first box (the first one-line box
//   the installer can type into), unless its own code put the focus
//   elsewhere. Where it has no box, the focus goes to the first control Tab
//   reaches that presses nothing (a list), or stays with the window itself:
//   never on a button, whose Enter or Space would start a run or a change
//   the installer did not choose. A control that goes from under the focus
//   (hidden: the window's next phase) leaves it the same way, once the
//   window has shown what comes in its place: the first Tab never lands on
//   a way out that happened to stand next.
// - Enter presses the focused button; elsewhere it takes the window's
//   forward step (forwardStep below), where the window has one and the
//   focused control leaves the key to the window.

#include <QList>

class QWidget;

namespace focus_order {

// The controls of `window` that Tab reaches, in reading order.
QList<QWidget*> reached(QWidget* window);

// The first box of `window` in reading order: a one-line box that takes
// typing, seen and enabled; nullptr when there is none.
QWidget* firstBox(QWidget* window);

// Whether the installer sees any of `control` (not hidden, not placed out
// of its window's sight, not covered whole by other controls).
bool seen(const QWidget* control);

// Marks `control` to be read first in its container: Tab reaches it (and
// the others so marked, in reading order) before what stands beside it.
void readFirst(QWidget* control);

// Marks a button as the window's forward step (AVANTI): Enter presses it
// while it is shown and enabled. Several may be marked, one for each phase
// of a window; the first shown and enabled one is pressed.
void forwardStep(QWidget* button);

// ---- for Form ----
// Watches, once for the program, which control of each window had the
// focus last where the installer sees it.
void watch();
// Tab (`next`) or Shift+Tab in `window`, or the focused control gone from
// under the focus; whether the focus went somewhere (or will, once the
// window has shown what comes in the gone control's place).
bool tab(QWidget* window, bool next);
// A window activated with no focus of its own choosing: the focus in its
// first box.
void opening(QWidget* window);
// Enter in `window`, left to it by the focused control: the focused button
// or the forward step pressed; whether one was.
bool enter(QWidget* window);

}  // namespace focus_order
