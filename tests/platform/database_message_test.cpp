// A database error in the user's words: real failures of the layer (a file
// that is missing, a folder, not a database; a table or column the file
// lacks; a released connection; a value a table refuses) each give the
// Italian message with the file they happened on.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "fixtures/project_fixture.h"
#include "platform/database.h"
#include "platform/database_message.h"

namespace {

struct Case {
  const char* name;
  // Makes the failure on a database `file` with table t(ID NOT NULL, nome)
  // of one row; `file` may be changed to the file it is about.
  std::function<void(QString& file)> fail;
  const char* why;
};

}  // namespace

TEST(DatabaseMessage, EachFailureOfTheLayerIsToldInTheUsersWordsWithItsFile) {
  const Case cases[] = {
      {"missing file", [](QString& file) { file += ".nessuno"; db::Connection().Open(file); }, "Il file non esiste."},
      {"folder",
       [](QString& file) {
         file += ".cartella";
         QDir().mkpath(file);
         db::Connection().Open(file);
       },
       "Al posto del file c'è una cartella."},
      {"not a database",
       [](QString& file) {
         file += ".txt";
         fixtures::writeFile(file, QByteArray(2000, 'x'));
         db::Connection().Open(file);
       },
       "Il file non è un database."},
      {"empty file",
       [](QString& file) {
         file += ".vuoto";
         fixtures::writeFile(file, "");
         db::Connection().Open(file);
       },
       "Il file è vuoto."},
      {"missing table",
       [](QString& file) {
         db::Connection cn;
         cn.Open(file);
         cn.Scalar("SELECT count(*) FROM zone");
       },
       "Nel file manca la tabella \"zone\"."},
      {"missing field",
       [](QString& file) {
         db::Connection cn;
         cn.Open(file);
         db::Recordset rs;
         rs.Open("SELECT * FROM t", cn);
         rs.text("numero");
       },
       "Nel file manca la colonna \"numero\"."},
      {"released connection",
       [](QString& file) {
         db::Connection cn;
         cn.Open(file);
         db::Recordset rs;
         rs.Open("SELECT * FROM t", cn);
         cn.Close();
         cn.Execute("DELETE FROM t");
       },
       "Il file non è aperto."},
      {"refused value",
       [](QString& file) {
         db::Connection cn;
         cn.Open(file);
         cn.Execute("INSERT INTO t (nome) VALUES ('Sala')");
       },
       "Un dato non rispetta le regole di una tabella del file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    QString file = dir.filePath("Casa.ZTP");
    {
      db::Connection cn;
      cn.Create(file);
      cn.Execute("CREATE TABLE t(ID INTEGER NOT NULL, nome TEXT)");
      cn.Execute("INSERT INTO t VALUES (1, 'Cucina')");
    }
    QString message;
    try {
      c.fail(file);
      ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.file(), file);
      message = db::userMessage(e, "Il progetto non si può leggere.");
    }
    EXPECT_EQ(message, "Il progetto non si può leggere.\r\nFile: " + file + "\r\n" + c.why);
  }
}

// A reason the program found itself is shown as it is; with no file known
// the line of the file is left out, and so is an empty first line.
TEST(DatabaseMessage, TheProgramsOwnReasonAndNoFile) {
  EXPECT_EQ(db::userMessage(db::Error::forUser("wizz: ID 1e300 fuori dai limiti"), "Non acquisito."),
            "Non acquisito.\r\nwizz: ID 1e300 fuori dai limiti");
  QTemporaryDir dir;
  const QString file = dir.filePath("Casa.ZTP");
  fixtures::writeFile(file, "x");
  EXPECT_EQ(db::userMessage(db::Error("x", 0, file), QString()), "File: " + file + "\r\nErrore interno del programma.");
}
