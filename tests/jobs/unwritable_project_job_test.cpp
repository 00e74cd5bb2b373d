// The project's folder or disk stops taking writes while the project is
// open: the module editor's save and the programming runs ("Pg", "Start
// Tutto") each stop with what could not be done, the project's file, and
// the cause the opening of such a project names too (not a file that
// "cannot be opened", nor one that "cannot be read"). The project and its
// folder stay as they were, and only the leave broadcast reaches the bus.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <optional>

#include "fixtures/file_faults.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "module_editor/moduli.h"
#include "programming/programming_fixture.h"
#include "programming/variabili_programmazione.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shell/form3.h"
#include "system/paths.h"

using fixtures::click;

namespace {

enum class Fault { WriteProtectedFolder, ReadOnlyDisk, FullDisk };

// The files of `folder`, each with a digest of its bytes.
QStringList contents(const QString& folder) {
  QStringList out;
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
    out << name + " " +
               QCryptographicHash::hash(fixtures::fileBytes(dir.filePath(name)), QCryptographicHash::Sha1).toHex();
  return out;
}

}  // namespace

TEST(UnwritableProject, TheSaveAndTheRunsNameWhyTheProjectCannotBeWritten) {
  LINGUE::ITALIANO();
  programming::attese() = {60000, 20, 50};
  FakeProgrammer fake;
  struct Case {
    const char* what;
    Fault fault;
    const char* why;
  };
  const Case cases[] = {
      {"write-protected folder", Fault::WriteProtectedFolder, "La cartella del file è protetta da scrittura."},
      {"read-only disk", Fault::ReadOnlyDisk, "Il disco è protetto da scrittura."},
      {"full disk", Fault::FullDisk, "Il disco è pieno."},
  };
  int project = 0;
  QStringList notMade;  // the faults this machine does not allow
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a project of its own; for a full disk, the projects'
    // folder is a small disk.
    const QString name = "Tetto" + QString::number(++project);
    const QString folder = fixtures::projectFolder(name);
    std::optional<fixtures::SmallDisk> disk;
    if (c.fault == Fault::FullDisk) {
      paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti");
      disk.emplace(fixtures::projectFolder(QString()), 1024 * 1024);
      if (!disk->mounted()) {
        notMade << c.what + (": " + disk->why());
        continue;
      }
    }
    const QString file = fixtures::newProject(name);
    ASSERT_FALSE(file.isEmpty());
    record_builder::newModule("006011", 16);
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("006011", "");
    if (!fake.tcpClientConnected()) fixtures::connectLanProgrammer(fake);
    const size_t framesBefore = fake.frames().size();
    VARIABILI::CODICE_MODULO = "006011";
    VARIABILI::TIPO_MODULO = "11";
    MODULI& editor = Forms::get<MODULI>();
    editor.Text1[1]->setText("Luce nuova");

    std::optional<fixtures::AsOrdinaryUser> user;
    std::optional<fixtures::ReadOnlyView> view;
    switch (c.fault) {
      case Fault::WriteProtectedFolder:
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        user.emplace();
        break;
      case Fault::ReadOnlyDisk:
        view.emplace(folder);
        if (!view->mounted()) {
          notMade << c.what + (": " + view->why());
          editor.Unload();
          continue;
        }
        break;
      case Fault::FullDisk:
        fixtures::fillUp(folder);
        break;
    }
    const QStringList before = contents(folder);
    const QString cause = "\r\nFile: " + file + "\r\n" + c.why;

    dialogs::clearShown();
    click(editor.Image1[1]);
    EXPECT_EQ(fixtures::prompts(), QStringList{"Il modulo non è stato salvato." + cause});
    EXPECT_TRUE(Forms::isLoaded<MODULI>());
    editor.Unload();

    Form3& page = Forms::get<Form3>();
    page.Show();
    click(page.Image8);
    Form4& run = Forms::get<Form4>();
    const QString stopped = "Programmazione interrotta: il progetto non si può aggiornare." + cause;
    dialogs::clearShown();
    click(run.Image2);  // "Pg": the modules marked, then their programming
    click(run.Command4);
    EXPECT_EQ(fixtures::prompts(), QStringList{stopped}) << "Pg";
    dialogs::clearShown();
    click(run.Image1);  // "Start Tutto"
    EXPECT_EQ(fixtures::prompts(), QStringList{stopped}) << "Start Tutto";
    EXPECT_EQ(run.Label22->text(), "PROGRAMMAZIONE INTERROTTA");

    EXPECT_EQ(contents(folder), before);
    user.reset();
    view.reset();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(fixtures::scalar("SELECT nick FROM nick WHERE codice = '006011' AND campo = '9'"), "Punto 9");
    QList<QByteArray> sent;
    for (size_t i = framesBefore; i < fake.frames().size(); ++i) sent << fake.frames()[i].text;
    EXPECT_EQ(sent, (QList<QByteArray>{programming_fixture::kLeave, programming_fixture::kLeave}));
    run.Unload();
  }
  if (!notMade.isEmpty()) GTEST_SKIP() << "not made here: " << notMade.join("; ").toStdString();
}
