#pragma once
// The infrared code library file shared by every project: where it lies, how
// it is made, opened and checked, and how its lists match a chosen brand,
// model or function. The learner window and the library browser each hold
// their own connection to it.

#include <QString>

#include "projectdb/database.h"

namespace ir_library {

// The library file, as the program names it (paths::local maps it).
inline const QString kFile = QStringLiteral("C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati\\CODICI_TELECOMANDI.DB");
inline const QString kFolder = QStringLiteral("C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati\\");

// The statement that makes table ACQUISIZIONI, as the library has always
// been made (before the translation of its column types).
QString createStatement();

// A new connection from the database engine MOTORE_DB (made on first use).
db::Connection newConnection();

// Makes the library file with its empty table and leaves `cn` open on it.
// A file whose table could not be made is removed. Throws db::Error.
void create(db::Connection& cn);

// Opens the library on `cn` and checks that it holds table ACQUISIZIONI.
// The file is never written by the opening. Throws db::Error.
void open(db::Connection& cn, db::Connection::Access access);

// The message shown for a library file that exists but cannot be used.
QString unusableMessage(const db::Error& e);

// "TRIM(column) like <the text, literally>": `text` matches only itself,
// letter case aside, whatever % or _ it holds.
QString matches(const QString& column, const QString& text);
// The records of one brand and model: both matched as above.
QString brandAndModel(const QString& brand, const QString& model);

}  // namespace ir_library
