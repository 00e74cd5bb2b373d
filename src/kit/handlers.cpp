#include "kit/handlers.h"

#include <QPointer>
#include <vector>

#include "kit/form.h"

namespace handlers {

namespace {

// The handlers running now, innermost last, each with its control, the
// number of the kit's event loops that were open when it began, and
// whether its control has been unloaded since.
struct Entry {
  QPointer<Form> window;
  QPointer<QObject> control;
  int loops;
  bool unloaded = false;
};
std::vector<Entry>& stack() {
  static std::vector<Entry> s;
  return s;
}

int& loops() {
  static int n = 0;
  return n;
}

// What a window keeps of this, with the window: how many of its handlers
// run, and whether it was unloaded.
const char* const kRunning = "handlersRunning";
const char* const kClosing = "handlersClosing";
// ... and what an unloaded element keeps until it is deleted.
const char* const kGone = "handlersGone";

int runningOf(const Form* w) { return w->property(kRunning).toInt(); }

// Unloaded elements not deleted yet.
int& goneAlive() {
  static int n = 0;
  return n;
}

// Unloaded elements that wait for their running handlers to return.
std::vector<QPointer<QObject>>& unloadedElements() {
  static std::vector<QPointer<QObject>> e;
  return e;
}

// Whether `o` is `element` or lies inside it.
bool within(const QObject* o, const QObject* element) {
  for (; o; o = o->parent())
    if (o == element) return true;
  return false;
}

// Whether a handler of `element`, or of a control inside it, is running.
bool handlerRuns(const QObject* element) {
  for (const Entry& e : stack())
    if (within(e.control, element)) return true;
  return false;
}

// The unloaded elements whose last running handler has returned go.
void releaseElements() {
  auto& elements = unloadedElements();
  for (auto it = elements.begin(); it != elements.end();) {
    if (*it && handlerRuns(*it)) {
      ++it;
      continue;
    }
    if (*it) (*it)->deleteLater();
    it = elements.erase(it);
  }
}

}  // namespace

Running::Running(QObject* control) {
  Form* w = windowOf(control);
  if (w) w->setProperty(kRunning, runningOf(w) + 1);
  stack().push_back({w, control, loops()});
}

Running::~Running() {
  const QPointer<Form> w = stack().back().window;
  const bool elementUnloaded = stack().back().unloaded;
  stack().pop_back();
  if (elementUnloaded) releaseElements();
  if (!w) return;
  const int left = runningOf(w) - 1;
  w->setProperty(kRunning, left);
  if (left == 0 && w->property(kClosing).toBool()) w->deleteLater();
}

NestedLoop::NestedLoop() { ++loops(); }
NestedLoop::~NestedLoop() { --loops(); }

Form* windowOf(const QObject* control) {
  for (QObject* o = const_cast<QObject*>(control); o; o = o->parent())
    if (auto* f = qobject_cast<Form*>(o)) return f;
  return nullptr;
}

bool idle() { return stack().empty(); }

bool closing(const QObject* window) {
  const Form* w = windowOf(window);
  return w && w->property(kClosing).toBool();
}

bool unloaded() {
  const std::vector<Entry>& s = stack();
  if (s.empty() || s.back().loops != loops()) return false;
  return s.back().unloaded || closing(s.back().window);
}

Form* current() {
  const std::vector<Entry>& s = stack();
  if (s.empty() || s.back().loops != loops()) return nullptr;
  return s.back().window.data();
}

bool abandoned() {
  const Form* w = current();
  return w && closing(w);
}

bool busy(const Form* window) { return runningOf(window) > 0; }

void markClosing(Form* window) { window->setProperty(kClosing, true); }

void deleteWhenIdle(Form* window) {
  if (!busy(window)) window->deleteLater();
}

namespace {
std::function<void(QObject*)>& actionLook() {
  static std::function<void(QObject*)> look;
  return look;
}

// Whether the code of the moment is a handler's own (not an event loop of
// the kit entered since the innermost handler began).
bool withinHandler() {
  const std::vector<Entry>& s = stack();
  return !s.empty() && s.back().loops == loops();
}
}  // namespace

void beforeEachAction(std::function<void(QObject*)> look) { actionLook() = std::move(look); }

void lookBeforeAction(QObject* control) {
  if (actionLook() && !withinHandler()) actionLook()(control);
}

bool mayRun(QObject* control) {
  if (gone(control)) return false;
  if (withinHandler()) return true;
  // A window already unloaded, hidden until its running handlers return,
  // starts no new action: a click the system had sent before it went (on a
  // busy machine it is served after the unload) is dropped with it.
  if (closing(control)) return false;
  if (!actionLook()) return true;
  // The look may close the control's window (the project's file found
  // changed), and what it shows meanwhile (a message, a window closed)
  // serves the events that delete it: the control is read again only if
  // it is still there.
  const QPointer<QObject> alive(control);
  actionLook()(control);
  return alive && !gone(control) && !closing(control);
}

bool gone(const QObject* control) {
  // Every bound handler asks this: with no unloaded element alive, no walk.
  if (goneAlive() == 0) return false;
  for (const QObject* o = control; o; o = o->parent())
    if (o->property(kGone).toBool()) return true;
  return false;
}

void deleteElementWhenIdle(QObject* element) {
  element->setProperty(kGone, true);
  ++goneAlive();
  QObject::connect(element, &QObject::destroyed, [] { --goneAlive(); });
  bool running = false;
  for (Entry& e : stack()) {
    if (!within(e.control, element)) continue;
    e.unloaded = true;
    running = true;
  }
  if (running)
    unloadedElements().emplace_back(element);
  else
    element->deleteLater();
}

}  // namespace handlers
