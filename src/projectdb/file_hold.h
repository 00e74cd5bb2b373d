#pragma once
// A project file held by this copy of the program while it may write it, so
// that every other copy (on this computer, or on another one through a
// shared folder) sees it as open and leaves it alone.
//
// The hold is a lock of the system's on one byte of the file, far from the
// bytes SQLite locks: the system drops it when the process ends however it
// ends, so a crash leaves nothing held. It is taken on the open file itself
// (not on the process), so the connections of one copy share it and the
// closing of another descriptor of the file does not drop it. A file system
// that has no locks holds nothing, and every copy may open the file.

#include <QString>
#include <memory>

namespace file_hold {

struct Entry;
struct Lock;

// One holder of a file: the file stays held while a holder of it is alive.
class Hold {
 public:
  Hold() = default;
  explicit Hold(std::shared_ptr<Lock> lock) : lock_(std::move(lock)) {}
  bool holds() const { return lock_ != nullptr; }

 private:
  std::shared_ptr<Lock> lock_;
};

enum class Outcome {
  Held,           // this program holds the file (also when it held it already)
  HeldElsewhere,  // another program holds it
  NotHeld,        // the file system keeps no locks, or the file cannot be opened
};

// Holds `file` (a real path) for this program. `outcome` tells why a Hold
// that holds nothing was given. `identity`: the file's device and inode as
// "device:inode", when the caller has just read them ("" for none there).
Hold hold(const QString& file, const QString& identity, Outcome* outcome = nullptr);

// The descriptors of a file this program has open through its database
// connections: the system drops every lock of the process on a file when any
// of its descriptors of it is closed, SQLite's included, so a descriptor kept
// for a hold is closed only once no connection of the program has the file
// open. A connection counts itself in while it has the file open.
class InUse {
 public:
  InUse() = default;
  InUse(const QString& file, const QString& identity);
  bool counts() const { return entry_ != nullptr; }

 private:
  std::shared_ptr<Entry> entry_;
};

}  // namespace file_hold
