#pragma once
// What runs once the program has no window left on the screen.

#include <functional>

namespace Forms {

// Runs `then` when the windows of the program now on the screen have gone
// and left none: looked at each time a window is hidden, once the events of
// that moment are served (a window that hides to open another does not
// count). A window that comes on the screen meanwhile takes over: `then` is
// dropped, and so it is when no window is loaded any more (the program is
// closing). One waits at a time; a new one replaces it.
void whenNoneLeft(std::function<void()> then);

}  // namespace Forms
