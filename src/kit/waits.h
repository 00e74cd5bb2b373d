#pragma once
// Waits that keep serving events, so replies from the bus, timer ticks and
// clicks are handled while a procedure waits. Each wait measures its own
// deadline on a monotonic clock: a wait across midnight ends on time, and a
// wait nested inside another (a handler run during the outer wait) cannot
// move the outer one's deadline.

#include <functional>

namespace waits {

// Serves what is pending now, without waiting for more: the events already
// there and the calls they post (a socket's data is handed over by a posted
// call after its notifier has run).
void servePending();

// Serves pending events at least once, then until `milliseconds` have
// passed (nothing more for 0 or less).
void serveEventsFor(double milliseconds);

// Serves events until `done` returns true or `milliseconds` have passed;
// returns the last value of `done`. What arrived while the last batch was
// being served (a handler that took longer than the time left) is served
// before the wait ends, so it is not left for whoever comes next.
bool serveEventsUntil(const std::function<bool()>& done, double milliseconds);

}  // namespace waits
