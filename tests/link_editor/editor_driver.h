#pragma once
// The user's steps in a window that opens while the link editor waits for
// it: the wait runs inside the call that opened the window, so the steps
// come from a timer, as the user's clicks come while the opener waits.

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>

#include "kit/form.h"

namespace editor_driver {

namespace detail {

template <class T>
struct State {
  QElapsedTimer clock;
  std::function<void(T&)> step;
  int ms = 0;
  bool ran = false;
};

template <class T>
void tick(const std::shared_ptr<State<T>>& s) {
  const bool shown = Forms::isLoaded<T>() && Forms::get<T>().isVisible();
  if (!s->ran && shown) {
    s->ran = true;
    s->step(Forms::get<T>());
  }
  if (s->clock.elapsed() > 2 * s->ms) {
    if (Forms::isLoaded<T>()) Forms::get<T>().Unload(Form::vbFormControlMenu);
    return;
  }
  if (s->ran && !Forms::isLoaded<T>()) return;
  QTimer::singleShot(10, [s] { tick(s); });
}

}  // namespace detail

// Runs `step` once, as soon as a window of class T is loaded and shown.
// Should none come, nothing runs (the test then fails on what it
// expected); a window of class T still open after twice `ms` is closed with
// its close box, so that a test never hangs on it.
template <class T>
void whenShown(std::function<void(T&)> step, int ms = 10000) {
  auto s = std::make_shared<detail::State<T>>();
  s->clock.start();
  s->step = std::move(step);
  s->ms = ms;
  QTimer::singleShot(10, [s] { detail::tick(s); });
}

}  // namespace editor_driver
