#include "platform/handlers.h"

#include <QPointer>
#include <vector>

#include "platform/form.h"

namespace handlers {

namespace {

// The handlers running now, innermost last, each with the number of the
// kit's event loops that were open when it began.
struct Entry {
  QPointer<Form> window;
  int loops;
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

int runningOf(const Form* w) { return w->property(kRunning).toInt(); }

}  // namespace

Running::Running(QObject* control) {
  Form* w = windowOf(control);
  if (w) w->setProperty(kRunning, runningOf(w) + 1);
  stack().push_back({w, loops()});
}

Running::~Running() {
  const QPointer<Form> w = stack().back().window;
  stack().pop_back();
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

bool closing(const QObject* window) {
  const Form* w = windowOf(window);
  return w && w->property(kClosing).toBool();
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

}  // namespace handlers
