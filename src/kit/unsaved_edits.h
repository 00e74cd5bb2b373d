#pragma once
// Edits that a save keeps, and the ways out that would throw them away.
//
// A window in which the installer edits what a save keeps tells, after it
// has loaded its data and after each save, that what its controls show now
// is kept (`kept`). From then on the window manager's close box asks
// MSG(63) "Vuoi veramente uscire senza salvare ?" before the window goes
// whenever one of its editing controls shows something else, and so does
// every other way out of the window that drops them (`mayClose`): "No"
// leaves the window and its edits as they are. A window that watches
// nothing, or whose controls show what was kept, closes at once.
//
// The editing controls are the window's one-line and multi-line text boxes
// that can be typed in, its check and option buttons, combo boxes, sliders
// and spin boxes. A control that holds no kept value (a search box, a
// monitor's figure) is left out with `notKept`. Controls made after the
// last `kept` (array elements loaded later) count from the next one, or
// from `keptNew` where the edits made before them must still count.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace unsaved_edits {

// What the window's editing controls show now is what a save keeps.
void kept(QWidget* window);
// Controls made since the last `kept` (rows loaded from the data while
// earlier edits stand) count from what they show now; the others keep what
// they showed then. Starts the watch of a window not watched yet.
void keptNew(QWidget* window);
// A window whose edits are not all on show (a page stored into its
// variables when another is shown) tells itself whether it holds any: the
// close box asks when `edited` says so, and also when a control shows
// something else than the last `kept` (a window that never calls `kept`
// compares no control).
void keptBy(QWidget* window, std::function<bool()> edited);
// The window keeps nothing more (its edits were thrown away on purpose, or
// it no longer edits anything): the close box no longer asks.
void forget(QWidget* window);
// Leaves a control out of the comparison.
void notKept(QWidget* control);
// Whether the window watches its edits and a control shows something else
// than was kept.
bool changed(const QWidget* window);
// The one question before a window's edits are thrown away: true when
// they may go (nothing unsaved, or the user said "Sì" to MSG(63)); false
// when the user said "No", and the window and its edits stay as they are.
// Form asks it for the close box; every other way out of an editing window
// that drops its edits (a picture or button that leaves, one that empties
// the panel for a new item) asks it first, so each asks as the close box
// does.
bool mayClose(QWidget* window);
// The question itself, MSG(63), asked whatever the window holds: true for
// "Sì". For the exits that always ask (the module editors' ESCI) and for
// mayClose.
bool leaveWithoutSaving();
// The name `window` is known by where it was opened (the main page's entry
// that opened it: "Scenari", "Tapparelle TZ11"), for the questions about its
// edits where its caption does not tell it apart (see AskedFirst). Given
// again at each opening: a window that serves several entries takes the
// name of the one that opened it.
void knownAs(QWidget* window, const QString& name);
// The name a message about `window`'s edits gives it: the name it is known
// by (knownAs), or else its caption.
QString nameOf(const QWidget* window);

// Several windows about to go together (the project left with every window
// open on it): nothing goes before every question is answered. For each of
// `windows` holding unsaved edits, in the order given, the window comes to
// the front (raised and activated, once the window manager has put it
// there, or a second later) and MSG(63) is asked under the window's caption
// as the box's title, so that several questions in a row each say which
// window they are about, and the box's title repeats the title bar of the
// window just behind it. Where the caption does not tell the window apart
// (another window on the screen or asked about has the same, as the
// scenario and shutter wizards both show the project's heading, or it has
// none), the title is the name the window is known by (knownAs), when it
// has one. The questions stop at the first "No":
// `agreed()` is then false and every window stays as it was. While the
// object lives, the close box of a window answered "Sì" (the closes that
// follow) lets it go without asking again.
class AskedFirst {
 public:
  explicit AskedFirst(const std::vector<QWidget*>& windows);
  ~AskedFirst();
  AskedFirst(const AskedFirst&) = delete;
  AskedFirst& operator=(const AskedFirst&) = delete;
  bool agreed() const { return agreed_; }

 private:
  bool agreed_ = true;
  std::vector<QPointer<QWidget>> answered_;
};

}  // namespace unsaved_edits
