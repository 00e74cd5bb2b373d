#pragma once
// A database or file error in the installer's words. The layer's and the
// system's own texts are English and written for developers: they go to
// the log, and what the user reads is said here, once for every window, in
// the program's language (its own sentences, LINGUE::frase): what could
// not be done, the file it was done on, and why.

#include <QString>

#include "projectdb/database.h"
#include "system/paths.h"

namespace db {

// Why the work failed, in one sentence ("Il file non esiste."),
// from the state of the file on disk first (missing, a folder in its place,
// unreadable, empty), then, for a file that could not be opened or written,
// from its folder (write-protected, on a read-only disk), then from the
// kind of the error. `file` (a real path)
// is the file meant when the error does not name one itself. The layer's
// text is logged.
QString userReason(const Error& e, const QString& file = QString());

// The whole message: `what` could not be done (a sentence of the caller's),
// the file on its own line ("File: " and its real path; left out when no
// file is known), then userReason. An empty `what` leaves its line out.
QString userMessage(const Error& e, const QString& what, const QString& file = QString());
// A message of the same three parts with a reason of the caller's.
QString message(const QString& what, const QString& file, const QString& why);

// The notice that a file was replaced under the program and opened anew
// (db::onFileReplaced): what happened, the file on its own line, and that
// the work goes on in the file on the disk.
QString replacedFileMessage(const QString& file);
// The notice that a file was changed by another program into one that can
// no longer be opened (db::onFileUnreadable): what happened, the file on its
// own line, and why, from the file as it is now ("Il file è vuoto.").
QString unreadableFileMessage(const Error& why, const QString& file);

// The same for a file that could not be read or written (a copy, say):
// why, in one sentence ("Il disco è pieno."), from the system's
// error and whether the file was being written; the whole message with
// the file that failed (e.file) on its own line.
QString userReason(const paths::FileError& e);
QString userMessage(const paths::FileError& e, const QString& what);

}  // namespace db
