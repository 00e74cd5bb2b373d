// A database error in the user's words: real failures of the layer (a file
// that is missing, a folder, not a database; a table or column the file
// lacks; a released connection; a value a table refuses) each give the
// Italian message with the file they happened on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "fixtures/file_faults.h"
#include "fixtures/project_fixture.h"
#include "projectdb/database.h"
#include "projectdb/database_message.h"
#include "system/paths.h"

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

// A file copy that fails is told in the same words, with the file that
// failed: the one read or the one written. A target already there stays as
// it was, and no half copy is left beside it.
TEST(DatabaseMessage, EachFailureOfAFileCopyIsToldWithTheFileThatFailed) {
  QTemporaryDir dir;
  const QString source = dir.filePath("Casa.ZTP");
  fixtures::writeFile(source, "progetto");
  const QString unreadable = dir.filePath("Chiuso.ZTP");
  fixtures::writeFile(unreadable, "progetto");
  ASSERT_TRUE(QFile::setPermissions(unreadable, {}));
  QDir().mkpath(dir.filePath("Cartella.ZTP"));
  const QString into = dir.filePath("Copie"), protectedFolder = dir.filePath("Protetta");
  for (const QString& folder : {into, protectedFolder}) {
    QDir().mkpath(folder);
    fixtures::writeFile(folder + "/Casa.ZTP", "prima");
  }
  ASSERT_TRUE(QFile::setPermissions(protectedFolder, QFile::ReadOwner | QFile::ExeOwner));
  struct Case {
    const char* name;
    QString from, to;
    bool writing;  // the target failed, not the source
    const char* why;
    bool ordinaryUser = false;  // the permission bits count
  };
  const Case cases[] = {
      {"missing source", dir.filePath("Manca.ZTP"), into + "/Casa.ZTP", false, "Il file non esiste."},
      {"folder as source", dir.filePath("Cartella.ZTP"), into + "/Casa.ZTP", false,
       "Al posto del file c'è una cartella."},
      {"unreadable source", unreadable, into + "/Casa.ZTP", false, "Il file non si può leggere.", true},
      {"missing folder", source, dir.filePath("Nessuna/Casa.ZTP"), true, "La cartella del file non esiste."},
      {"path through a file", source, source + "/Casa.ZTP", true,
       "Al posto di una cartella del percorso c'è un file."},
      {"name too long", source, into + "/" + QString(256, 'a'), true, "Il nome del file è troppo lungo."},
      {"write-protected folder", source, protectedFolder + "/Casa.ZTP", true,
       "La cartella del file è protetta da scrittura.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<fixtures::AsOrdinaryUser> user;
    if (c.ordinaryUser) user.emplace();
    paths::FileError e;
    EXPECT_FALSE(paths::FileCopy(c.from, c.to, &e));
    user.reset();
    EXPECT_EQ(db::userMessage(e, "Copia non riuscita."),
              "Copia non riuscita.\r\nFile: " + (c.writing ? c.to : c.from) + "\r\n" + c.why);
    EXPECT_FALSE(e.inUse());
    for (const QString& folder : {into, protectedFolder}) {
      EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                QStringList{"Casa.ZTP"});
      EXPECT_EQ(fixtures::fileBytes(folder + "/Casa.ZTP"), "prima");
    }
  }
  QFile::setPermissions(protectedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
