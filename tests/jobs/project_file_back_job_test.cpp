// What kept the project from being written goes away while the project is
// open: its disk or its file is made writable again, or its file is removed
// and copied back (as a copy from a stick or a synchronising folder does).
// The next run and the next save write the file that is on the disk; a file
// replaced under the project is said, never told as write-protected.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <optional>

#include "fixtures/file_faults.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "module_editor/moduli.h"
#include "programming/programming_fixture.h"
#include "programming/variabili_programmazione.h"
#include "projectdb/database.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shell/form3.h"

using fixtures::click;
using fixtures::replacedNotice;

namespace {

// What the file on the disk holds, read on a connection of its own.
QString onDisk(const QString& file, const QString& sql) {
  db::Connection cn;
  cn.Open(file, db::Connection::Access::ReadOnly);
  return cn.Scalar(sql);
}

QString markOnDisk(const QString& file, const QString& code) {
  return onDisk(file, "SELECT Modificato FROM attive WHERE Codice = " + db::sqlText(code));
}

// The file removed, and a copy of it (the same bytes) put back in its place.
void removeAndCopyBack(const QString& file) {
  const QString aside = file + ".copia";
  ASSERT_TRUE(QFile::copy(file, aside));
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QFile::rename(aside, file));
}

// The module editor on module 006011 with a new name for its first output,
// saved with Salva.
void saveNewName(const QString& name) {
  VARIABILI::CODICE_MODULO = "006011";
  VARIABILI::TIPO_MODULO = "11";
  MODULI& editor = Forms::get<MODULI>();
  editor.Text1[1]->setText(name);
  click(editor.Image1[1]);
  if (Forms::isLoaded<MODULI>()) editor.Unload();
}

// The name of the module's first output (stored with one blank after it).
QString nameOnDisk(const QString& file) {
  return onDisk(file, "SELECT nick FROM nick WHERE codice = '006011' AND campo = '9'");
}

class ProjectFileBack : public ::testing::Test {
 protected:
  FakeProgrammer fake;
  QString file;

  void SetUp() override {
    LINGUE::ITALIANO();
    programming::attese() = {60000, 20, 50};
  }

  // A project with the relay module 006011, marked "Pg", on the main page.
  void project(const QString& name) {
    file = fixtures::newProject(name);
    ASSERT_FALSE(file.isEmpty());
    record_builder::newModule("006011", 16);
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("006011", "");
    ASSERT_EQ(markOnDisk(file, "006011"), "Pg");
    if (!fake.tcpClientConnected()) fixtures::connectLanProgrammer(fake);
    Forms::get<Form3>().Show();
  }

  Form4& programmingWindow() {
    click(Forms::get<Form3>().Image8);
    return Forms::get<Form4>();
  }
};

}  // namespace

// Yesterday's copy of the project written by another program over the
// project's file (into the same file, as a copy that overwrites does) while
// the module editor is open: Salva says the file was replaced; the editor,
// which holds the module as today's file had it, goes with the name typed
// in it, and says so. The file holds yesterday's project.
TEST_F(ProjectFileBack, ACopyWrittenOverTheOpenFileIsToldBeforeTheSave) {
  project("Casa");
  const QString yesterday = file + ".ieri";
  ASSERT_TRUE(QFile::copy(file, yesterday));
  // Today's work: another module.
  record_builder::newModule("006012", 16);
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("006012", "");
  const QString countToday = "SELECT count(*) FROM attive WHERE Codice = '006012'";
  ASSERT_EQ(onDisk(file, countToday), "1");
  struct stat before {};
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);

  VARIABILI::CODICE_MODULO = "006011";
  VARIABILI::TIPO_MODULO = "11";
  MODULI& editor = Forms::get<MODULI>();
  editor.Text1[1]->setText("Luce del portico");
  ASSERT_EQ(QProcess::execute("cp", {yesterday, file}), 0);
  struct stat after {};
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &after), 0);
  ASSERT_EQ(after.st_ino, before.st_ino) << "the copy was written into the same file";

  const QString yesterdaysName = nameOnDisk(yesterday);
  dialogs::clearShown();
  click(editor.Image1[1]);  // Salva

  EXPECT_EQ(fixtures::prompts(),
            (QStringList{replacedNotice(file),
                         "Le finestre aperte sul file sostituito sono state chiuse: quanto vi era stato scritto e non "
                         "salvato non è stato scritto nel file.\r\n\r\nModulo 006011 Modulo 006011"}));
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(onDisk(file, countToday), "0");
  EXPECT_EQ(nameOnDisk(file), yesterdaysName);
}

// The programming window opens its own connection to the project while the
// project cannot be written; that cause goes before "Pg": the run programs
// the marked module and clears its mark in the file.
TEST_F(ProjectFileBack, APgRunClearsTheMarksOnceTheProjectCanBeWrittenAgain) {
  enum class Fault { ReadOnlyDisk, WriteProtectedFile };
  struct Case {
    const char* what;
    Fault fault;
  };
  const Case cases[] = {
      {"read-only disk", Fault::ReadOnlyDisk},
      {"write-protected file", Fault::WriteProtectedFile},
  };
  int n = 0;
  QStringList notMade;  // the faults this machine does not allow
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    project("Tetto" + QString::number(++n));
    const QString folder = fixtures::projectFolder("Tetto" + QString::number(n));
    dialogs::clearShown();
    {
      std::optional<fixtures::ReadOnlyView> view;
      std::optional<fixtures::AsOrdinaryUser> user;
      if (c.fault == Fault::ReadOnlyDisk) {
        view.emplace(folder);
        if (!view->mounted()) {
          notMade << c.what + (": " + view->why());
          continue;
        }
      } else {
        ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        user.emplace();
      }
      programmingWindow();
    }
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    const size_t framesBefore = fake.frames().size();

    Form4& run = Forms::get<Form4>();
    click(run.Image2);    // "Pg": the preview of the marked modules
    click(run.Command4);  // PROSEGUI

    EXPECT_EQ(fixtures::prompts(), QStringList{});
    EXPECT_EQ(run.Label22->text(), "PROGRAMMAZIONE TERMINATA");
    QList<QByteArray> sent;
    for (size_t i = framesBefore; i < fake.frames().size(); ++i) sent << fake.frames()[i].text;
    EXPECT_TRUE(sent.contains(programming_fixture::reset("0060")));
    EXPECT_EQ(markOnDisk(file, "006011"), "");
    run.Unload();
  }
  if (!notMade.isEmpty()) GTEST_SKIP() << "not made here: " << notMade.join("; ").toStdString();
}

// The project's file removed and copied back while the project and the
// programming window are open: the copy holds what the program last wrote,
// so it is the project and nothing is told; "Start Tutto" clears the mark
// in the file on the disk, and after a second copy back the module
// editor's save stores the name typed there.
TEST_F(ProjectFileBack, ARunAndASaveOnAFileCopiedBackWriteTheFileOnTheDisk) {
  project("Casa");
  Form4& run = programmingWindow();
  removeAndCopyBack(file);

  dialogs::clearShown();
  click(run.Image1);  // "Start Tutto"
  EXPECT_EQ(fixtures::prompts(), QStringList{});
  EXPECT_EQ(run.Label22->text(), "PROGRAMMAZIONE TERMINATA");
  EXPECT_EQ(markOnDisk(file, "006011"), "");
  run.Unload();

  removeAndCopyBack(file);
  dialogs::clearShown();
  saveNewName("Luce del portico");
  EXPECT_EQ(fixtures::prompts(), QStringList{});
  EXPECT_EQ(nameOnDisk(file), "Luce del portico ");
}

// What was put in the file's place is no project: the save with the
// module editor open says so, with the file and why, and that the project
// was closed; the editor and the page go, nothing is written into what is
// at the file's name, and the file is let go.
TEST_F(ProjectFileBack, ASaveOnAFileReplacedByNoProjectClosesTheProject) {
  project("Casa");
  VARIABILI::CODICE_MODULO = "006011";
  VARIABILI::TIPO_MODULO = "11";
  MODULI& editor = Forms::get<MODULI>();
  editor.Text1[1]->setText("Luce del portico");
  const QByteArray bytes(4096, 'x');
  ASSERT_TRUE(QFile::remove(file));
  fixtures::writeFile(file, bytes);

  dialogs::clearShown();
  click(editor.Image1[1]);  // Salva
  EXPECT_EQ(fixtures::prompts(),
            (QStringList{"Il file è stato cambiato da un altro programma e non si può più leggere come progetto.\r\n"
                         "File: " + file +
                             "\r\nIl file non è un database.\r\nIl progetto è stato chiuso: nel file non è stato "
                             "scritto nulla.",
                         "Le finestre aperte sul progetto sono state chiuse: quanto vi era stato scritto e non "
                         "salvato non è stato scritto nel file.\r\n\r\nModulo 006011 Modulo 006011"}));
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_FALSE(Forms::isLoaded<Form3>());
  EXPECT_EQ(fixtures::fileBytes(file), bytes);
  EXPECT_FALSE(fixtures::mainWindow().CN.isOpen());
}
