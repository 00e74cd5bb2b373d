#pragma once
// The handlers of a window that are running, and a window closed while one
// of them waits.
//
// A window unloaded (close box, Alt+F4, its own exit, Unload from code)
// while one of its handlers is still running (waiting for the bus, a pause,
// a modal box) is hidden at once, its timers stop and start no more, and it
// is deleted only once the last of its running handlers has returned. A
// wait of such a handler ends at once (waits::serveEventsUntil), and the
// handler, seeing handlers::closing(this), stops there and sends nothing
// more.
//
// The same holds for a control unloaded while one of its own handlers runs
// (an element of a control array that a timer, the bus reception or another
// handler rebuilds while the user answers a question the element's handler
// asked): it leaves its array and the screen at once, and is deleted only
// once the last of its running handlers has returned, so the event that
// started the handler is delivered to it to the end. The handler, back from
// its wait, sees handlers::unloaded() and stops there: its index may now
// name another element, or none.
//
// The events:: binders run every handler as a running handler of the
// control and its window; Form runs Form_Load, Form_Activate and its unload
// handlers as its own. A procedure of a window that another window's code
// runs (a timer of the main window, the bus reception) opens a Running for
// it itself.

#include <functional>
#include <utility>

class Form;
class QObject;

namespace handlers {

// Marks a handler of `control` (a control, or a window) and of the window
// that owns it as running, for as long as it lives.
class Running {
 public:
  explicit Running(QObject* control);
  ~Running();
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
};

// Whether `control`, or the element of a control array it lies in, has been
// unloaded: what still reaches it before it is deleted runs no handler.
bool gone(const QObject* control);

// What the kit does before a handler that starts an action of its own (the
// user's click or key, a timer's tick, or one served by a wait or a modal
// window), and not one that another handler's code runs (a value set from
// code): the look at the project's file (project_bound.h). A handler whose
// window it closes does not run. A window loaded by code that no handler
// runs gets the same look first (Form::Load).
void beforeEachAction(std::function<void(QObject* control)> look);
// Runs that look for `control`, unless a handler's own code runs now.
void lookBeforeAction(QObject* control);

// Whether a handler of `control` may run now: not for a control that is
// gone, nor for one whose window is unloaded or the look before an action
// closes.
bool mayRun(QObject* control);

// `handler` made to run as a running handler of `control` and its window;
// it does not run for a control that is gone (see mayRun).
template <class Fn>
auto asRunning(QObject* control, Fn handler) {
  return [control, handler = std::move(handler)](auto&&... args) {
    if (!mayRun(control)) return;
    const Running running(control);
    handler(std::forward<decltype(args)>(args)...);
  };
}

// Marks an event loop of the kit nested in a handler (a wait, a modal
// window, a message box), for as long as it lives: what that loop serves is
// not the handler's own code.
class NestedLoop {
 public:
  NestedLoop();
  ~NestedLoop();
  NestedLoop(const NestedLoop&) = delete;
  NestedLoop& operator=(const NestedLoop&) = delete;
};

// The window a control (or timer) belongs to, nullptr when none.
Form* windowOf(const QObject* control);

// Whether no handler runs now, nor waits in an event loop of the kit: the
// program is back in its main event loop.
bool idle();

// Whether `window` (a window, or a control of one) has been unloaded and
// waits for its running handlers to return before it is deleted.
bool closing(const QObject* window);

// Whether the control whose handler runs the code of the moment has been
// unloaded since that handler began (an element of a control array, or a
// control inside one), or its window is closing. False while an event loop
// of the kit entered since the handler began is serving other code, and
// when no handler runs.
bool unloaded();

// The window whose handler runs the code of the moment: the innermost
// running handler, unless an event loop of the kit has been entered since
// it began (nullptr then, and when no handler runs).
Form* current();

// Whether the window whose handler runs the code of the moment is closing:
// a procedure that several windows share (a connection, the emitter
// programming) stops there, as a window's own handler stops on closing().
bool abandoned();

// For Form: whether handlers of `window` are running; and the deletion of
// an unloaded window, now or when its last running handler returns.
bool busy(const Form* window);
void markClosing(Form* window);
void deleteWhenIdle(Form* window);
// For ControlArray: the deletion of an element already taken off its
// window, now, or once the last running handler of it (or of a control
// inside it) has returned.
void deleteElementWhenIdle(QObject* element);

}  // namespace handlers
