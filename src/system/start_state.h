#pragma once
// What the program keeps for its whole run outside its windows and the
// inline variables of its headers (VARIABILI, the bus hooks): a window's
// state kept between its loads, the dialogs' script, the ports added to the
// port table, a waiting flag of a procedure ... Each such place says, where
// it is kept, how it is put back as the process starts with it:
//
//   const bool kStartState = start_state::add([] { kept() = ServiceKept{}; });
//
// The program never calls reset(). A test process that runs several test
// cases does, between cases (with the inline variables, see
// tests/fixtures/case_isolation.h), so that every case starts as it would in
// a process of its own.

#include <functional>

namespace start_state {

// Registers `reset`; always true (for a namespace-scope initializer).
bool add(std::function<void()> reset);
// Runs every registered reset, in the order they were registered.
void reset();

}  // namespace start_state
