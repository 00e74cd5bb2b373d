#pragma once
// A database error in the installer's words. The layer's own text is
// English and written for developers: it goes to the log, and what the user
// reads is said here, once for every window: in Italian, what could not be
// done, the file it was done on, and why.

#include <QString>

#include "platform/database.h"

namespace db {

// Why the work failed, in one Italian sentence ("Il file non esiste."),
// from the state of the file on disk first (missing, a folder in its place,
// unreadable, empty), then from the kind of the error. `file` (a real path)
// is the file meant when the error does not name one itself. The layer's
// text is logged.
QString userReason(const Error& e, const QString& file = QString());

// The whole message: `what` could not be done (a sentence of the caller's),
// the file on its own line ("File: " and its real path; left out when no
// file is known), then userReason. An empty `what` leaves its line out.
QString userMessage(const Error& e, const QString& what, const QString& file = QString());

}  // namespace db
