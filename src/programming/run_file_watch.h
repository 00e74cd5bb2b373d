#pragma once
// A programming run sends the project it started with: while its phases
// are under way, the run's connection looks at the project's file before
// each frame and each infrared emitter, and a file replaced or rewritten
// by another program since the run began ends the phases there, before a
// frame of the other file can go out.

#include <cstdint>

namespace db {
class Connection;
}

namespace programming {

// Thrown by stopIfFileReplaced to end the phases; PROGRAMMA_IMPIANTO
// catches it and ends the run.
struct FileReplaced {};

// For its lifetime the phases are under way on `cn`, whose count of
// changes by others (db::Connection::fileChanges) was `atStart` when the
// run began.
class RunFileWatch {
 public:
  RunFileWatch(db::Connection& cn, uint64_t atStart);
  ~RunFileWatch();
  RunFileWatch(const RunFileWatch&) = delete;
  RunFileWatch& operator=(const RunFileWatch&) = delete;
};

// Nothing outside the phases; during them, throws FileReplaced when the
// file is no longer the one the run started with.
void stopIfFileReplaced();

// Whether the phases of a run are under way (a RunFileWatch lives).
bool phasesUnderWay();

}  // namespace programming
