/*
 * Hands what tell is given to the innermost Listener's report, if any.
 */
#include "kit/progress.h"

#include <utility>

namespace progress {

namespace {
Report& current() {
  static Report r;
  return r;
}
}  // namespace

Listener::Listener(Report report) : previous_(std::exchange(current(), std::move(report))) {}

// Listeners must end newest first, or an ended one's report comes back.
Listener::~Listener() { current() = std::move(previous_); }

void tell(int frase, int64_t done, int64_t total) {
  if (current()) current()(frase, done, total);
}

}  // namespace progress
