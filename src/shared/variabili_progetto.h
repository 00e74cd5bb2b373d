#pragma once
// Shared variables of the project files and the project database.

#include <QString>
#include <memory>

#include "projectdb/database.h"

namespace VARIABILI {

// Name of the open project: the file name without extension, for example
// "Casa(Ver 3)".
inline QString NOME_PROGETTO;
// Folder of the open project as a program path ("C:\ZEZUDODE-ZENTRA\KORVO\
// Progetti\Casa"), without a trailing backslash.
inline QString CARTELLA_PROGETTO;

// The database component's application object, created on first use and kept
// for the run.
inline std::unique_ptr<db::Engine> MOTORE_DB;

}  // namespace VARIABILI
