/*
 * Keeps the resets in a function-local static, so initializers in other files can register before
 * this file's own have run.
 */
#include "system/start_state.h"

#include <vector>

namespace start_state {

namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

bool add(std::function<void()> reset) {
  resets().push_back(std::move(reset));
  return true;
}

void reset() {
  for (const auto& r : resets()) r();
}

}  // namespace start_state
