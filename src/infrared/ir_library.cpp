// The infrared code library file.
#include "infrared/ir_library.h"

#include <QFile>
#include <memory>

#include "projectdb/database_message.h"
#include "shared/lingue.h"
#include "shared/variabili_progetto.h"
#include "system/paths.h"

using namespace VARIABILI;

namespace ir_library {

// Makes, opens and queries the library file through connections drawn from one shared engine. Both
// create and open replace the caller's connection, leave it open on success, and on a database
// error in the table step close it and pass the error on. The matching functions only build
// condition text for the caller's own queries.
QString createStatement() {
  QString sql = QStringLiteral("Create TABLE ") + "ACQUISIZIONI" +
                "(ID LONG NOT NULL, MARCA char(30), MODELLO char(30)" +
                ", TIPO char(2), ATTIVITA char(30), VALORE char(5), NOME char(30)" +
                ", SEQ1 char(16), SEQ2 char(16), SEQ3 char(16), SEQ4 char(16)";
  for (int i = 5; i <= 23; ++i) sql += QStringLiteral(", SEQ%1 char(32)").arg(i);
  return sql + ", SEQ24 char(32))";
}

db::Connection newConnection() {
  if (!MOTORE_DB) MOTORE_DB = std::make_unique<db::Engine>();
  return MOTORE_DB->NewConnection();
}

void create(db::Connection& cn) {
  // The folder has to exist before the database file can be made in it.
  paths::makePath(kFolder);
  const QString file = paths::local(kFile);
  cn = newConnection();
  cn.Create(file);
  try {
    cn.Execute(db::translateDdl(createStatement()));
  } catch (const db::Error&) {
    // Closed first, so that the connection no longer holds the file when it is removed; a file
    // left without its table would fail the check in open.
    cn.Close();
    QFile::remove(file);
    throw;
  }
}

void open(db::Connection& cn, db::Connection::Access access) {
  cn = newConnection();
  cn.Open(paths::local(kFile), access);
  try {
    // A damaged file, or one without the table, fails here rather than at
    // the first list.
    cn.Scalar("Select count(*) From ACQUISIZIONI");
  } catch (const db::Error&) {
    cn.Close();
    throw;
  }
}

QString unusableMessage(const db::Error& e) {
  return db::userMessage(e, LINGUE::frase(1817), paths::local(kFile));
}

QString matches(const QString& column, const QString& text) {
  // The columns are fixed-width char fields, so TRIM keeps padding blanks in a stored value from
  // spoiling the match.
  return "TRIM(" + column + ") like " + db::sqlLikeText(text);
}

QString brandAndModel(const QString& brand, const QString& model) {
  return matches("MARCA", brand) + "  AND  " + matches("MODELLO", model);
}

}  // namespace ir_library
