#pragma once
// Large pages for the program's heap.
//
// Showing a window builds thousands of controls and a picture of the whole
// window, several megabytes of fresh memory. With the usual 4 KB pages the
// kernel takes one page fault for every 4 KB first touched, and on a virtual
// machine each fault can cost tens of microseconds: the faults alone took
// more than half of the first showing of the larger windows. Backed by 2 MB
// pages, the same showing takes a handful of faults.
//
// The C library chooses how it asks for memory when the program starts, from
// the GLIBC_TUNABLES environment variable, so the program sets it and starts
// itself again, once, before anything else runs.

#include <optional>
#include <string>

namespace large_pages {

// The value GLIBC_TUNABLES must be given, from the one it holds (nullptr
// when unset): the same with the heap's large pages asked for; nothing when
// it already says what to do about them (the user's choice stays).
std::optional<std::string> tunablesToSet(const char* current);

// Starts the program again with the large pages asked for, unless they
// already are; returns only when no restart was needed or it failed (the
// program then goes on with ordinary pages). The restarted program keeps its
// name in the process lists and the arguments it was given, argv[0]
// included. Call it first thing in main, before any thread or library is
// started.
void useForTheHeap(int argc, char** argv);

}  // namespace large_pages
