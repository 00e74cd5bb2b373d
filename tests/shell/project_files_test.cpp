// Creating and opening projects from the start window, driven as a user
// drives it: launcher clicks, typing in the new-project box, scripted answers
// to the open-file dialog; then the files on disk and the rows in the project.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "fixtures/ui.h"
#include "fixtures/project_fixture.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_preferenze.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_records.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using namespace fixtures;

namespace {

Form1& startWindow() {
  Form1& f = Forms::get<Form1>();
  f.Show();
  QTest::qWait(1);
  return f;
}

using fixtures::click;

// Types a name into the new-project box and presses Enter.
void createProject(const QString& name) {
  Form1& f = startWindow();
  click(f.Image1[1]);
  QTest::keyClicks(f.Text2, name);
  QTest::keyClick(f.Text2, Qt::Key_Return);
  QTest::qWait(1);  // the start window is deleted once unloaded
}

// Chooses a file in the open dialog of a launcher entry (0 open, 2 backup).
void openFromLauncher(int entry, const QString& programPath) {
  Form1& f = startWindow();
  dialogs::answerText(programPath);
  click(f.Image1[entry]);
  QTest::qWait(1);
}

QString projectFile(const QString& folder, const QString& file) {
  return projectFolder(folder) + "/" + file;
}

QString programPath(const QString& folder, const QString& file) {
  return "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\" + folder + "\\" + file;
}

QStringList entries(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// A project file of this name in folder "Casa", made and released by the
// program's own code.
void projectFileNamed(const QString& name) {
  newProject(name);
  mainWindow().CHIUDI_DATABASE();
  const QString made = projectFile(name, name + ".ZTP");
  QDir().mkpath(projectFolder("Casa"));
  ASSERT_TRUE(QFile::rename(made, projectFile("Casa", name + ".ZTP")));
  QDir(projectFolder(name)).removeRecursively();
}

const dialogs::Shown& lastMessage() {
  EXPECT_FALSE(dialogs::shown().empty());
  return dialogs::shown().back();
}

}  // namespace

TEST(ProjectFiles, NewProjectOpensItsFirstVersionOnTheMainPage) {
  createProject("Prova");

  EXPECT_TRUE(QFile::exists(projectFile("Prova", "Prova(Ver ).ZTP")));
  EXPECT_TRUE(QFile::exists(projectFile("Prova", "OLD/Prova.KVB")));
  EXPECT_FALSE(QFile::exists(projectFile("Prova", "Prova.ZTP")));
  EXPECT_EQ(NOME_PROGETTO, "Prova(Ver )");
  EXPECT_EQ(CARTELLA_PROGETTO, "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Prova");
  EXPECT_FALSE(Forms::isLoaded<Form1>());
  ASSERT_TRUE(Forms::isLoaded<Form3>());
  EXPECT_TRUE(Forms::get<Form3>().isVisible());
  // The gateway channels are no module: the count stays 0.
  EXPECT_EQ(Forms::get<Form3>().Caption(), "WINDOW 3       Progetto  =  Prova(Ver )             moduli    0");
  EXPECT_TRUE(dialogs::shown().empty());

  // The open project is the new version, prepared: gateway channels 1 to 255
  // and the 20 default preference rows.
  EXPECT_EQ(connection().fileName(), projectFile("Prova", "Prova(Ver ).ZTP"));
  EXPECT_EQ(scalar("SELECT count(*) || ' ' || min(ID) || ' ' || max(ID) || ' ' || min(n_ins) || ' ' || "
                   "max(n_ins) FROM nick WHERE codice = 'FFFEFF'"),
            "255 1 255 1 1");
  EXPECT_EQ(scalar("SELECT nick FROM nick WHERE campo = '12'"), "QWG  12");
  EXPECT_EQ(scalar("SELECT group_concat(ID || '=' || coalesce(parametro, '<NULL>') || '/' || valore, ' ') "
                   "FROM (SELECT * FROM preferenze ORDER BY ID)"),
            [] {
              QStringList rows;
              for (int i = 1; i <= 20; ++i) rows << QString("%1=/False").arg(i);
              return rows.join(' ');
            }());
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(ELENCO_PREFERENZE[i][0], "") << i;
    EXPECT_EQ(ELENCO_PREFERENZE[i][1], "False") << i;
  }
  EXPECT_EQ(ELENCO_PREFERENZE[15][1], "");
}

TEST(ProjectFiles, OkButtonCreatesAndEsciHidesThePanel) {
  Form1& f = startWindow();
  click(f.Image1[1]);
  EXPECT_TRUE(f.Frame4->isVisible());
  EXPECT_EQ(f.Command9->text(), "O K");
  click(f.Command8);
  EXPECT_FALSE(f.Frame4->isVisible());

  // A new project starts without the logic groups of the last module read.
  VARIABILI::LOGICA_NOME[1] = "Luci sala";
  VARIABILI::LOGICA_GRUPPI[2] = "0011";
  click(f.Image1[1]);
  // The key filter drops what a name may not hold.
  QTest::keyClicks(f.Text2, "Villa/Rossi:2");
  EXPECT_EQ(f.Text2->text(), "VillaRossi2");
  click(f.Command9);
  QTest::qWait(1);
  EXPECT_TRUE(QFile::exists(projectFile("VillaRossi2", "VillaRossi2(Ver ).ZTP")));
  EXPECT_TRUE(Forms::isLoaded<Form3>());
  EXPECT_EQ(VARIABILI::LOGICA_NOME[1], "");
  EXPECT_EQ(VARIABILI::LOGICA_GRUPPI[2], "");
}

TEST(ProjectFiles, NameOfAnExistingProjectInAnyCaseIsRefused) {
  QDir().mkpath(projectFolder("Casa"));
  createProject("casa");

  const dialogs::Shown& m = lastMessage();
  EXPECT_EQ(m.prompt, "casa  Questo progetto esiste gia");
  EXPECT_EQ(m.title, "     Creazione progetto");
  EXPECT_EQ(entries(projectFolder("")), QStringList{"Casa"});
  EXPECT_TRUE(entries(projectFolder("Casa")).isEmpty());
  ASSERT_TRUE(Forms::isLoaded<Form1>());
  EXPECT_TRUE(Forms::get<Form1>().Frame4->isVisible());
  EXPECT_FALSE(Forms::isLoaded<Form3>());
}

TEST(ProjectFiles, PastedNamesThatCouldLeaveTheProjectsFolderAreRefused) {
  // Pasted text does not pass the key filter; the whole name is checked.
  const QString names[] = {"",          " Casa",   "../Casa", "..",       "a/b",
                           "a\\b",      "C:Casa",  "a\tb",    "Casa\nX",  "x..y"};
  Form1& f = startWindow();
  click(f.Image1[1]);
  for (const QString& name : names) {
    dialogs::clearShown();
    f.Text2->setText(name);
    click(f.Command9);
    ASSERT_EQ(dialogs::shown().size(), 1u) << name.toStdString();
    EXPECT_EQ(dialogs::shown()[0].prompt, "Inserire un nome progetto valido") << name.toStdString();
    EXPECT_EQ(dialogs::shown()[0].title, "     Creazione progetto");
  }
  EXPECT_TRUE(entries(projectFolder("")).isEmpty());
  EXPECT_EQ(entries(paths::local("C:\\ZEZUDODE-ZENTRA\\KORVO")), (QStringList{"Dati", "Progetti"}));
  EXPECT_FALSE(Forms::isLoaded<Form3>());
}

TEST(ProjectFiles, FailedFolderCreationIsReportedAsSuch) {
  Form1& f = startWindow();
  click(f.Image1[1]);
  // A file where the projects folder should be: no project folder can be made.
  const QString progetti = projectFolder("");
  QDir(progetti).removeRecursively();
  writeFile(progetti.chopped(1), "not a folder");
  f.Text2->setText("Prova");
  click(f.Command9);

  const dialogs::Shown& m = lastMessage();
  EXPECT_TRUE(m.prompt.startsWith("Non è stato possibile creare il progetto \"Prova\"")) << m.prompt.toStdString();
  EXPECT_EQ(m.title, "     Creazione progetto");
  EXPECT_TRUE(f.Frame4->isVisible());
  EXPECT_FALSE(Forms::isLoaded<Form3>());
}

TEST(ProjectFiles, VersionedOpeningNamesTheCopyAndKeepsTheBackup) {
  struct Case {
    const char* file;       // in folder Casa
    const char* chosen;     // the file chosen in the dialog
    const char* newFile;
    const char* backup;     // in Casa/OLD
  };
  const Case cases[] = {
      {"Casa(Ver 9).ZTP", "Casa(Ver 9).ZTP", "Casa(Ver 10).ZTP", "Casa(Ver 9).KVB"},
      {"Villa (Rossi).ZTP", "Villa (Rossi).ZTP", "Villa(Ver 1).ZTP", "Villa (Rossi).KVB"},
      {"Casa(Ver ).ZTP", "Casa(Ver ).ZTP", "Casa(Ver 1).ZTP", "Casa(Ver ).KVB"},
      {"Baita.ZTP", "Baita.ZTP", "Baita(Ver ).ZTP", "Baita.KVB"},
      // The dialog also offers .mdb files; the open takes the .ZTP of that name.
      {"Rifugio.ZTP", "Rifugio.mdb", "Rifugio(Ver ).ZTP", "Rifugio.KVB"},
      {"Casa dell'Anna(Ver 2).ZTP", "Casa dell'Anna(Ver 2).ZTP", "Casa dell'Anna(Ver 3).ZTP",
       "Casa dell'Anna(Ver 2).KVB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString name = QString(c.file).chopped(4);
    projectFileNamed(name);
    if (QString(c.chosen) != c.file) writeFile(projectFile("Casa", c.chosen), "old engine file");
    const QByteArray before = fileBytes(projectFile("Casa", c.file));
    dialogs::clearShown();

    openFromLauncher(0, programPath("Casa", c.chosen));

    EXPECT_TRUE(dialogs::shown().size() == 1 && dialogs::shown()[0].kind == dialogs::Shown::OpenFile);
    EXPECT_FALSE(QFile::exists(projectFile("Casa", c.file)));
    EXPECT_TRUE(QFile::exists(projectFile("Casa", c.newFile)));
    EXPECT_EQ(fileBytes(projectFile("Casa", QString("OLD/") + c.backup)), before);
    EXPECT_EQ(NOME_PROGETTO, QString(c.newFile).chopped(4));
    EXPECT_EQ(connection().fileName(), projectFile("Casa", c.newFile));
    EXPECT_EQ(count("preferenze"), 20);
    EXPECT_TRUE(Forms::isLoaded<Form3>());
    EXPECT_FALSE(Forms::isLoaded<Form1>());
  }
}

TEST(ProjectFiles, ReopeningKeepsTheChannelsAndPreferences) {
  createProject("Prova");
  ELENCO_PREFERENZE[2][0] = "192.168.1.50";
  ELENCO_PREFERENZE[0][1] = "SI";
  mainWindow().SCRIVI_PREFERENZE();
  insertRow("nick", {{"ID", "256"}, {"n_ins", "2"}, {"codice", "000A01"}, {"campo", "1"}});
  Forms::get<Form3>().Unload();

  openFromLauncher(0, programPath("Prova", "Prova(Ver ).ZTP"));

  EXPECT_EQ(NOME_PROGETTO, "Prova(Ver 1)");
  EXPECT_EQ(count("nick"), 256);
  EXPECT_EQ(ELENCO_PREFERENZE[2][0], "192.168.1.50");
  EXPECT_EQ(ELENCO_PREFERENZE[0][1], "SI");
  EXPECT_EQ(ELENCO_PREFERENZE[1][1], "False");
}

TEST(ProjectFiles, FileThatIsNotAProjectIsRefusedAndLeftAsItWas) {
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  // Not a database at all, and a database without the tables of a project.
  QByteArray emptyDb;
  {
    const QString p = projectFolder("Tmp") + "/x.db";
    QDir().mkpath(projectFolder("Tmp"));
    db::Connection cn = db::Engine().NewConnection();
    cn.Create(p);
    cn.Execute("CREATE TABLE other(a TEXT)");
    cn.Close();
    emptyDb = fileBytes(p);
  }
  const Case cases[] = {{"Appunti", "note di cantiere\n"}, {"Altro", emptyDb}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = projectFile("Casa", QString(c.name) + ".ZTP");
    writeFile(file, c.bytes);
    dialogs::clearShown();

    openFromLauncher(0, programPath("Casa", QString(c.name) + ".ZTP"));

    const dialogs::Shown& m = lastMessage();
    EXPECT_TRUE(m.prompt.startsWith(QString("Il progetto \"%1\" non si può aprire").arg(c.name)))
        << m.prompt.toStdString();
    EXPECT_EQ(m.title, "A T T E N Z I O N E");
    EXPECT_EQ(fileBytes(file), c.bytes);
    EXPECT_EQ(entries(projectFolder("Casa")), (QStringList{QString(c.name) + ".ZTP", "OLD"}));
    EXPECT_TRUE(entries(projectFolder("Casa") + "/OLD").isEmpty());
    EXPECT_TRUE(Forms::isLoaded<Form1>());
    EXPECT_FALSE(Forms::isLoaded<Form3>());
    QFile::remove(file);
  }
}

TEST(ProjectFiles, FailuresBeforeTheCopyLeaveTheStartWindow) {
  projectFileNamed("Casa(Ver 3)");
  writeFile(projectFile("Casa", "Solo.mdb"), "old engine file");
  // A later version already there is not overwritten.
  projectFileNamed("Casa(Ver 4)");
  const QByteArray later = fileBytes(projectFile("Casa", "Casa(Ver 4).ZTP"));
  ASSERT_TRUE(QFile::remove(projectFile("Casa", "Casa(Ver 4).ZTP")));
  writeFile(projectFile("Casa", "Casa(Ver 4).ZTP"), later);

  struct Case {
    const char* chosen;
    const char* message;  // "" for none
  };
  const Case cases[] = {
      {"", ""},  // dialog cancelled
      {"Manca.ZTP", ""},
      {"Solo.mdb", "Il progetto è gia aperto in un'altra applicazione\r\nChiuderla e riprovare"},
      {"Casa(Ver 3).ZTP",
       "Nella cartella del progetto esiste già \"Casa(Ver 4).ZTP\".\r\nAprire quel file, oppure spostarlo, e riprovare."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    dialogs::clearShown();
    openFromLauncher(0, *c.chosen ? programPath("Casa", c.chosen) : QString());
    ASSERT_EQ(dialogs::shown().size(), *c.message ? 2u : 1u);
    if (*c.message) {
      EXPECT_EQ(dialogs::shown()[1].prompt, c.message);
      EXPECT_EQ(dialogs::shown()[1].title, "A T T E N Z I O N E");
    }
    EXPECT_TRUE(Forms::isLoaded<Form1>());
    EXPECT_FALSE(Forms::isLoaded<Form3>());
  }
  EXPECT_EQ(fileBytes(projectFile("Casa", "Casa(Ver 4).ZTP")), later);
  EXPECT_TRUE(QFile::exists(projectFile("Casa", "Casa(Ver 3).ZTP")));
}

TEST(ProjectFiles, OpenOldWorksOnTheBackupWithItsOwnPreferences) {
  createProject("Prova");
  ELENCO_PREFERENZE[3][0] = "5000";
  mainWindow().SCRIVI_PREFERENZE();
  Forms::get<Form3>().Unload();
  QTest::qWait(1);
  // A damaged backup: three preference rows, no gateway channels.
  {
    db::Connection cn = db::Engine().NewConnection();
    cn.Open(projectFile("Prova", "OLD/Prova.KVB"));
    for (int i = 1; i <= 3; ++i)
      insertRow(cn, "preferenze", {{"ID", QString::number(i)}, {"parametro", QString("p%1").arg(i)}, {"valore", "SI"}});
    cn.Close();
  }
  const QStringList filesBefore = entries(projectFolder("Prova"));

  openFromLauncher(2, programPath("Prova", "OLD\\Prova.KVB"));

  EXPECT_EQ(dialogs::shown().back().kind, dialogs::Shown::OpenFile);
  EXPECT_EQ(NOME_PROGETTO, "Prova");
  EXPECT_EQ(CARTELLA_PROGETTO, "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Prova\\OLD");
  EXPECT_EQ(connection().fileName(), projectFile("Prova", "OLD/Prova.KVB"));
  EXPECT_EQ(entries(projectFolder("Prova")), filesBefore);
  EXPECT_EQ(entries(projectFolder("Prova") + "/OLD"), QStringList{"Prova.KVB"});
  EXPECT_EQ(count("preferenze"), 3);
  EXPECT_EQ(count("nick"), 0);
  EXPECT_EQ(ELENCO_PREFERENZE[2][0], "p3");
  EXPECT_EQ(ELENCO_PREFERENZE[2][1], "SI");
  EXPECT_EQ(ELENCO_PREFERENZE[3][0], "");  // not the other project's "5000"
  EXPECT_TRUE(Forms::isLoaded<Form3>());
  EXPECT_FALSE(Forms::isLoaded<Form1>());
}

TEST(ProjectFiles, OpenOldOfABrokenBackupStaysOnTheStartWindow) {
  writeFile(projectFile("Casa", "OLD/Casa.KVB"), "not a database");
  openFromLauncher(2, programPath("Casa", "OLD\\Casa.KVB"));
  const dialogs::Shown& m = lastMessage();
  EXPECT_TRUE(m.prompt.startsWith("Il progetto \"Casa\" non si può aprire")) << m.prompt.toStdString();
  EXPECT_EQ(fileBytes(projectFile("Casa", "OLD/Casa.KVB")), "not a database");
  EXPECT_TRUE(Forms::isLoaded<Form1>());
  EXPECT_FALSE(Forms::isLoaded<Form3>());
}

TEST(ProjectFiles, ProjectWhoseMainPageCannotBeFilledStaysOnTheStartWindow) {
  // A project file that passes the opening but lacks a table the main page
  // reads (here the module settings): the user is told, and the start
  // window stays.
  createProject("Prova");
  Forms::get<Form3>().Unload();
  QTest::qWait(1);
  mainWindow().CHIUDI_DATABASE();
  {
    db::Connection cn = db::Engine().NewConnection();
    cn.Open(projectFile("Prova", "Prova(Ver ).ZTP"));
    cn.Execute("DROP TABLE attive");
    cn.Close();
  }
  dialogs::clearShown();

  openFromLauncher(0, programPath("Prova", "Prova(Ver ).ZTP"));

  const dialogs::Shown& m = lastMessage();
  EXPECT_TRUE(m.prompt.startsWith("Il progetto \"Prova(Ver 1)\" non si può preparare")) << m.prompt.toStdString();
  EXPECT_EQ(m.title, "A T T E N Z I O N E");
  EXPECT_TRUE(Forms::isLoaded<Form1>());
  EXPECT_FALSE(Forms::isLoaded<Form3>());
  EXPECT_FALSE(connection().isOpen());
  // Nothing of the project is lost: the new version and the backup are there.
  EXPECT_TRUE(QFile::exists(projectFile("Prova", "Prova(Ver 1).ZTP")));
  EXPECT_TRUE(QFile::exists(projectFile("Prova", "OLD/Prova(Ver ).KVB")));
}
