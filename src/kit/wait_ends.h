#pragma once
// How the waits of kit/waits.h end, told as they return: the tests
// judge a wait by how it ended, not by the clock, which a busy machine
// stretches (tests/fixtures/wait_ends.h).

#include <functional>

namespace waits {

// Its condition held, the window whose handler waited was closed, or its
// time ran out first (a pause always ends so, unless its window is closed).
enum class End { Met, Abandoned, RanOut };
struct Ended {
  End how;
  double milliseconds;  // the length the wait was given, and kept to the end
};
// Told of every wait as it returns, when set.
inline std::function<void(const Ended&)> ended;

}  // namespace waits
