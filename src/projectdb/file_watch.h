#pragma once
// The watch on a project file that other programs may change while the
// program has it open (a copy back from a stick, a synchronising folder, an
// editor that writes over it, a stick pulled out and put back).
//
// The rule:
// - The program's own write: a commit of any of the program's connections
//   leaves a stamp (the file's identity, size, time, SQLite's change counter)
//   and a sum of its content (what a read of the database finds: not the
//   header's counter and writer's numbers, nor its bytes reserved for later,
//   nor the unused space of a page). A file at the name that still matches
//   them is the program's own, whichever of its connections wrote it; a file
//   whose stamp alone changed (touched, its unused bytes written) is still
//   its own when its content is.
// - A copy of the same content put at the name (renamed over the file by a
//   backup or synchronising program, the file removed and put back) is the
//   project too: the connection goes on in it without a word, and holds it
//   against other copies of the program.
// - Another program's write: a file of another content put in the place of
//   the one held, or the file rewritten in place with another content, is
//   opened anew and the work goes on in the file on the disk; nothing read
//   of the old one is used again, and the user is told once.
// - A file that can no longer be read as a database (emptied, written over
//   with other bytes): nothing cached of the old file is written into it,
//   the user is told once, with why, and every connection open on it is
//   closed: what is put at the name later is opened only by a new opening.
// The look is made where it is cheap enough to be made often: before the
// first statement of each action of the user, and before each write.

#include <QString>
#include <functional>

#include "projectdb/database.h"

namespace db {

// A connection that may write looks at its file before the first statement
// of each action of the user (a click, a key, a timer's tick) that runs
// outside a transaction, and before each write outside a transaction:
// - a file that is no longer the one at its name (removed and copied back,
//   as a copy from a stick or a synchronising folder does; a stick pulled
//   and put back), or that the disk no longer reads while a readable file
//   is at its name, is opened anew;
// - a file that another program rewrote in place (a copy written over it)
//   is read as it is now; the program's own writes, on any of its
//   connections, are not such a change;
// - a file at the name of the same content as the one held (a copy renamed
//   over it, the file put back) is taken in its place, and nobody is told.
// The work then goes on in the file on the disk. `told` is called with the
// file's name once for each such change (the application tells the user);
// by default nobody is told.
void onFileReplaced(std::function<void(const QString& file)> told);
// A file found changed by another program that can no longer be opened as a
// database (emptied, written over with other bytes): `told` is called once
// for what is there, with why it cannot be opened (the application tells the
// user and ends the work on it), and every connection that had the file open
// is closed (its statements fail as on a connection not open), whatever is
// put at the name later, until it is opened again (Connection::Open).
void onFileUnreadable(std::function<void(const QString& file, const Error& why)> told);
// A new action of the user starts: the connections look at their files
// again at their next statement. Called by the layer itself for every
// input event and timer tick of the application.
void actionStarts();

}  // namespace db
