#pragma once
// Whether a file is a sound project database, found out before the program
// copies, moves, upgrades or reads it as a project, and the words that tell
// the user what is wrong with it.

#include <QString>

#include "projectdb/database.h"

namespace project_check {

// What can be wrong with a file chosen as a project.
// `Indici`: sound rows, but indexes that do not agree with their tables;
// such a file is opened with its indexes rebuilt.
// `PercorsoLungo`: a path longer than the database opens a file by.
enum class Difetto {
  Nessuno,
  Indici,
  Vuoto,
  NonDatabase,
  Danneggiato,
  NonProgetto,
  NonScrivibile,
  Illeggibile,
  InUso,
  PercorsoLungo
};

// Checks the file (a program path or a real one). Opened for reading and
// writing, SQLite first rolls back what a crash left unfinished (the journal
// beside it), so afterwards the file is complete in itself; nothing else is
// written. Opened for reading only, nothing at all is written: a file that
// a crash left unfinished counts as damaged.
Difetto verificaProgetto(const QString& file,
                         db::Connection::Access access = db::Connection::Access::ReadWrite);

// Whether the file's path (a program path or a real one) is longer than
// the database opens a file by: such a file can be read, but never opened
// as a project.
bool percorsoTroppoLungo(const QString& file);

// Whether another program holds the file's database locked so that it
// cannot be read now (it is writing, or keeps a write open): looked at
// without waiting and without writing anything. False for a file that is
// free, or that cannot be opened at all (the check says why).
bool bloccatoDaAltri(const QString& file);
// Whether another copy of the program holds the file as its open project
// (it may write it): looked at without opening the file's database.
bool tenutoDaAltraCopia(const QString& file);

// Rebuilds every index of a file from its tables; false when the file
// still does not pass the full check afterwards (a unique index whose table
// holds the same value twice cannot be rebuilt, and the file then stays as
// it was).
bool ricostruisciIndici(const QString& file);

// The user's words for a fault ("" for Nessuno and InUso, which have
// messages of their own).
QString testoDifetto(Difetto d);

}  // namespace project_check
