#pragma once
// Whether a file is a sound project database, found out before the program
// copies, moves, upgrades or reads it as a project, and the words that tell
// the user what is wrong with it.

#include <QString>

#include "platform/database.h"

namespace project_check {

// What can be wrong with a file chosen as a project.
// `Indici`: sound rows, but indexes that do not agree with their tables;
// such a file is opened with its indexes rebuilt.
enum class Difetto { Nessuno, Indici, Vuoto, NonDatabase, Danneggiato, NonProgetto, NonScrivibile, Illeggibile, InUso };

// Checks the file (a program path or a real one). Opened for reading and
// writing, SQLite first rolls back what a crash left unfinished (the journal
// beside it), so afterwards the file is complete in itself; nothing else is
// written. Opened for reading only, nothing at all is written: a file that
// a crash left unfinished counts as damaged.
Difetto verificaProgetto(const QString& file,
                         db::Connection::Access access = db::Connection::Access::ReadWrite);

// Rebuilds every index of a file from its tables; false when the file
// still does not pass the full check afterwards (a unique index whose table
// holds the same value twice cannot be rebuilt, and the file then stays as
// it was).
bool ricostruisciIndici(const QString& file);

// The user's words for a fault ("" for Nessuno and InUso, which have
// messages of their own).
QString testoDifetto(Difetto d);

}  // namespace project_check
