#pragma once
// Moving a file under a name that may be taken (a project's file into its
// backup), beside the other file operations of paths.h.

#include "system/paths.h"

namespace paths {

// Moves `from` to `to`, replacing a file of that name, as FileCopy followed
// by Kill would, but without writing the bytes again: on one disk the file
// only changes its name, in one step, and both folders are written to the
// disk; across disks it is copied whole, then removed. A target this
// process may not write is refused, as FileCopy refuses it. `why`, when
// given, tells why it failed; `from` is then where it was.
bool Move(const QString& from, const QString& to, FileError* why = nullptr);

}  // namespace paths
