#pragma once
// How far a long piece of work is, told to the window that waits for it:
// the work says, between two of its pieces, which step it is at and how far;
// the window that started it listens for as long as it runs, shows it, and
// may serve its events there so that it answers meanwhile. Work that no
// window listens to tells nobody.

#include <cstdint>
#include <functional>

namespace progress {

// The number of the sentence (LINGUE::frase) that names the step, with %1
// for the items done and %2 for all of them, and those two counts.
using Report = std::function<void(int frase, int64_t done, int64_t total)>;

// Listens while it lives; the listener before it listens again after.
class Listener {
 public:
  explicit Listener(Report report);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  Report previous_;
};

// Tells the listener, when there is one.
void tell(int frase, int64_t done, int64_t total);

}  // namespace progress
