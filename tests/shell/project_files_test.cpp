// Creating and opening projects from the start window, driven as a user
// drives it: launcher clicks, typing in the new-project box, scripted answers
// to the open-file dialog; then the files on disk and the rows in the project.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "fixtures/file_faults.h"
#include "fixtures/open_box.h"
#include "fixtures/paused_writer.h"
#include "fixtures/project_fixture.h"
#include "fixtures/start_window.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_preferenze.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_records.h"
#include "shell/centraggio.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;
using namespace fixtures;

namespace {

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

// The program killed in the middle of an opening's copy into the new
// version leaves the copy's hidden file in the project's folder: the next
// start, opening the project again, removes it.
TEST(ProjectFiles, OpeningAgainRemovesWhatAnOpeningKilledOnItsWayLeft) {
  fixtures::runPausedWriteWhenAsked();
  projectFileNamed("Casa(Ver 3)");
  const QString folder = projectFolder("Casa");
  const auto hidden = [&] { return QDir(folder).entryList({".copia*"}, QDir::Files | QDir::Hidden); };
  {
    PausedWriter killed(PausedWriter::Copy, projectFile("Casa", "Casa(Ver 3).ZTP"),
                        projectFile("Casa", "Casa(Ver 4).ZTP"));
    ASSERT_TRUE(killed.paused()) << killed.output();
    killed.kill();
  }
  ASSERT_EQ(hidden().size(), 1);

  openFromLauncher(0, programPath("Casa", "Casa(Ver 3).ZTP"));

  EXPECT_EQ(connection().fileName(), projectFile("Casa", "Casa(Ver 4).ZTP"));
  EXPECT_EQ(hidden(), QStringList());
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

TEST(ProjectFiles, FailuresBeforeTheCopyLeaveTheStartWindow) {
  projectFileNamed("Casa(Ver 3)");
  // A later version already there is not overwritten.
  projectFileNamed("Casa(Ver 4)");
  const QByteArray later = fileBytes(projectFile("Casa", "Casa(Ver 4).ZTP"));
  ASSERT_TRUE(QFile::remove(projectFile("Casa", "Casa(Ver 4).ZTP")));
  writeFile(projectFile("Casa", "Casa(Ver 4).ZTP"), later);

  struct Case {
    const char* chosen;
    const char* message;  // "" for none
    const char* title;
  };
  const Case cases[] = {
      {"", "", ""},  // dialog cancelled
      // Gone since the dialog showed it: told, not a silent return.
      {"Manca.ZTP",
       "Non è possibile aprire il file \"Manca.ZTP\"\r\nIl file non c'è più: è stato spostato o cancellato dopo la "
       "scelta.",
       "ATTENZIONE"},
      {"Casa(Ver 3).ZTP",
       "Nella cartella del progetto esiste già \"Casa(Ver 4).ZTP\".\r\nAprire quel file, oppure spostarlo, e riprovare.",
       "A T T E N Z I O N E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    dialogs::clearShown();
    openFromLauncher(0, *c.chosen ? programPath("Casa", c.chosen) : QString());
    ASSERT_EQ(dialogs::shown().size(), *c.message ? 2u : 1u);
    if (*c.message) {
      EXPECT_EQ(dialogs::shown()[1].prompt, QString::fromUtf8(c.message));
      EXPECT_EQ(dialogs::shown()[1].title, c.title);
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


// ---- files that are not sound projects ----

namespace {

const char* const kUnchanged = "\r\nIl file non è stato modificato";

// Every file and folder under `dir`, with its path relative to it.
QStringList tree(const QString& dir) {
  QStringList out;
  QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) out << QDir(dir).relativeFilePath(it.next());
  out.sort();
  return out;
}

// The bytes of a database made with `sql`, one statement per entry.
QByteArray sqliteFile(const QStringList& sql) {
  const QString path = projectFolder("Tmp") + "/x.db";
  QDir().mkpath(projectFolder("Tmp"));
  db::Connection cn = db::Engine().NewConnection();
  cn.Create(path);
  for (const QString& s : sql) cn.Execute(s);
  cn.Close();
  const QByteArray bytes = fileBytes(path);
  QDir(projectFolder("Tmp")).removeRecursively();
  return bytes;
}

// The bytes of a project made by the program's own code, with `points`
// named points, so that it spans several pages.
QByteArray projectBytes(int points) {
  const QString file = newProject("Modello");
  for (int i = 1; i <= points; ++i)
    insertRow("nick", {{"ID", QString::number(i)}, {"codice", "002001"}, {"nick", QString("Luce %1").arg(i)}});
  mainWindow().CHIUDI_DATABASE();
  const QByteArray bytes = fileBytes(file);
  QDir(projectFolder("Modello")).removeRecursively();
  return bytes;
}

// The refused file and the folder Casa are as they were, no project is open
// and the start window stays.
void expectLeftAsItWas(const QString& file, const QByteArray& bytes, const QStringList& casa) {
  EXPECT_TRUE(fileBytes(file) == bytes) << "the bytes changed";
  EXPECT_EQ(tree(projectFolder("Casa")), casa);
  EXPECT_FALSE(connection().isOpen());
  EXPECT_TRUE(Forms::isLoaded<Form1>());
  EXPECT_FALSE(Forms::isLoaded<Form3>());
}

QStringList messagesAfterTheDialog() {
  QStringList out;
  for (const dialogs::Shown& s : dialogs::shown())
    if (s.kind == dialogs::Shown::Message) out << s.prompt + " | " + s.title;
  return out;
}

}  // namespace

TEST(ProjectFiles, BadFilesAreRefusedByBothEntriesAndLeftAsTheyWere) {
  const QByteArray project = projectBytes(200);
  ASSERT_GT(project.size(), 5 * 4096);
  QByteArray damaged = project;
  damaged.replace(2 * 4096, 4096, QByteArray(4096, '\xA5'));  // the third page
  const QString notAProject = "Il file non contiene le tabelle di un progetto: non è un file di progetto";
  struct Case {
    const char* what;
    QByteArray bytes;
    QString reason;
  };
  const Case cases[] = {
      {"empty", "", "Il file è vuoto: non è un file di progetto"},
      {"text", "note di cantiere\n", "Il file non è un database: non è un file di progetto"},
      {"truncated", project.left(project.size() / 2), "Il file di progetto è danneggiato"},
      {"damaged pages", damaged, "Il file di progetto è danneggiato"},
      {"no project tables", sqliteFile({"CREATE TABLE other(a TEXT)"}), notAProject},
      {"only nick", sqliteFile({"CREATE TABLE nick(ID integer NOT NULL, nick text(50))",
                                "INSERT INTO nick VALUES (1, 'Luce')"}),
       notAProject},
  };
  struct Entry {
    int image;           // 0 "Open Project", 2 "Open Old"
    const char* file;    // in folder Casa
    const char* chosen;  // as the dialog gives it
  };
  const Entry entries[] = {{0, "Casa(Ver 3).ZTP", "Casa(Ver 3).ZTP"},
                           {2, "OLD/Casa(Ver 2).KVB", "OLD\\Casa(Ver 2).KVB"}};
  for (const Case& c : cases) {
    for (const Entry& e : entries) {
      SCOPED_TRACE(std::string(c.what) + " " + e.file);
      const QString file = projectFile("Casa", e.file);
      writeFile(file, c.bytes);
      const QStringList before = tree(projectFolder("Casa"));
      dialogs::clearShown();

      openFromLauncher(e.image, programPath("Casa", e.chosen));

      EXPECT_EQ(messagesAfterTheDialog(),
                QStringList{"Non è possibile aprire il file \"" + QFileInfo(file).fileName() + "\"\r\n" + c.reason +
                            kUnchanged + " | ATTENZIONE"});
      expectLeftAsItWas(file, c.bytes, before);
      QFile::remove(file);
    }
  }
}

// A project of 303 points that lost its last byte: SQLite's quick check
// passes, but the index of the point codes misses a row. Opened either way,
// what the user works on has its indexes rebuilt and finds every point, and
// the file chosen keeps its bytes: a new version leaves its backup as the
// file was; a backup opened directly is copied and the copy repaired.
TEST(ProjectFiles, AFileWhoseIndexMissesARowOpensWithItsIndexesRebuilt) {
  const QByteArray whole = projectBytes(303);
  const QByteArray truncated = whole.left(whole.size() - 1);
  struct Entry {
    int image;
    const char* file;    // in folder Casa
    const char* chosen;  // as the dialog gives it
    const char* original;
    const char* opened;
    QStringList messages;
  };
  const Entry entries[] = {
      {0, "Casa(Ver 3).ZTP", "Casa(Ver 3).ZTP", "OLD/Casa(Ver 3).KVB", "Casa(Ver 4).ZTP", {}},
      {2, "OLD/Casa(Ver 2).KVB", "OLD\\Casa(Ver 2).KVB", "OLD/Casa(Ver 2).KVB", "OLD/Casa(Ver 2)_riparato.KVB",
       {"Gli indici del file \"Casa(Ver 2).KVB\" erano danneggiati.\r\nSi apre la copia riparata "
        "\"Casa(Ver 2)_riparato.KVB\"; il file scelto non è stato modificato. | A T T E N Z I O N E"}},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.file);
    QDir().mkpath(projectFolder("Casa") + "/OLD");
    writeFile(projectFile("Casa", e.file), truncated);
    {
      db::Connection cn = db::Engine().NewConnection();
      cn.Open(projectFile("Casa", e.file));
      ASSERT_EQ(cn.Scalar("PRAGMA quick_check"), "ok");
      ASSERT_EQ(cn.Scalar("PRAGMA integrity_check"), "row 157 missing from index nick_codice");
    }
    dialogs::clearShown();

    openFromLauncher(e.image, programPath("Casa", e.chosen));

    EXPECT_EQ(messagesAfterTheDialog(), e.messages);
    ASSERT_TRUE(connection().isOpen());
    EXPECT_TRUE(QFile::exists(projectFile("Casa", e.opened)));
    EXPECT_EQ(scalar("PRAGMA integrity_check"), "ok");
    // Every point, through the index of the codes.
    EXPECT_EQ(scalar("SELECT count(*) FROM nick INDEXED BY nick_codice WHERE codice = '002001'"), "303");
    EXPECT_EQ(scalar("SELECT count(*) FROM nick WHERE codice = '002001' AND nick = 'Luce 157'"), "1");
    EXPECT_TRUE(fileBytes(projectFile("Casa", e.original)) == truncated) << "the bytes changed";
    Forms::get<Form3>().Unload();
    QTest::qWait(1);
    mainWindow().CHIUDI_DATABASE();
    QDir(projectFolder("Casa")).removeRecursively();
  }
}

TEST(ProjectFiles, WriteProtectedProjectOpensAsAWritableVersionButItsBackupIsNotOpenedInPlace) {
  projectFileNamed("Casa(Ver 3)");
  const QString file = projectFile("Casa", "Casa(Ver 3).ZTP");
  const QByteArray bytes = fileBytes(file);
  const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(file, readOnly));

  openFromLauncher(0, programPath("Casa", "Casa(Ver 3).ZTP"));

  EXPECT_TRUE(messagesAfterTheDialog().isEmpty());
  ASSERT_EQ(NOME_PROGETTO, "Casa(Ver 4)");
  EXPECT_TRUE(QFile::permissions(projectFile("Casa", "Casa(Ver 4).ZTP")) & QFileDevice::WriteOwner);
  insertRow("nick", {{"ID", "9001"}, {"codice", "002001"}, {"nick", "Luce dell'ingresso"}});
  EXPECT_EQ(scalar("SELECT nick FROM nick WHERE ID = 9001"), "Luce dell'ingresso");
  const QString backup = projectFile("Casa", "OLD/Casa(Ver 3).KVB");
  EXPECT_TRUE(fileBytes(backup) == bytes) << "the bytes changed";

  // The backup, write-protected as its project was, would be upgraded in
  // place: it is refused, untouched.
  ASSERT_TRUE(QFile::setPermissions(backup, readOnly));
  Forms::get<Form3>().Unload();
  QTest::qWait(1);
  dialogs::clearShown();
  openFromLauncher(2, programPath("Casa", "OLD\\Casa(Ver 3).KVB"));

  EXPECT_EQ(messagesAfterTheDialog(),
            QStringList{QString("Non è possibile aprire il file \"Casa(Ver 3).KVB\"\r\n"
                                "Il file è protetto da scrittura: non si può modificare") +
                        kUnchanged + " | ATTENZIONE"});
  EXPECT_TRUE(fileBytes(backup) == bytes) << "the bytes changed";
  EXPECT_FALSE(connection().isOpen());
  EXPECT_TRUE(Forms::isLoaded<Form1>());
  EXPECT_FALSE(Forms::isLoaded<Form3>());
}

TEST(ProjectFiles, AnOpeningThatFailsAfterTheCopyPutsTheFileBack) {
  // Sound project files whose preferences (read while the new version is
  // prepared) or zones (read by the main page) have lost their columns.
  struct Case {
    const char* what;
    const char* table;
    const char* column;  // the first one read that the table lost
  };
  const Case cases[] = {{"preparation", "preferenze", "n_ins"}, {"main page", "zone", "num"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    projectFileNamed("Casa(Ver 3)");
    const QString file = projectFile("Casa", "Casa(Ver 3).ZTP");
    {
      db::Connection cn = db::Engine().NewConnection();
      cn.Open(file);
      cn.Execute(QString("DROP TABLE %1").arg(c.table));
      cn.Execute(QString("CREATE TABLE %1(ID integer, nome text)").arg(c.table));
      insertRow(cn, c.table, {{"ID", "1"}, {"nome", "Sala"}});
      cn.Close();
    }
    QDir().mkpath(projectFolder("Casa") + "/OLD");
    const QByteArray bytes = fileBytes(file);
    const QStringList before = tree(projectFolder("Casa"));
    dialogs::clearShown();

    openFromLauncher(0, programPath("Casa", "Casa(Ver 3).ZTP"));

    // Why, in the user's words: no text of the database's own.
    EXPECT_EQ(messagesAfterTheDialog(),
              QStringList{QString("Non è possibile aprire il file \"Casa(Ver 3).ZTP\"\r\n"
                                  "Il progetto non si può preparare: una sua tabella non si può leggere\r\n"
                                  "Nel file manca la colonna \"%1\".") .arg(c.column) +
                          kUnchanged + " | ATTENZIONE"});
    expectLeftAsItWas(file, bytes, before);
    EXPECT_EQ(NOME_PROGETTO, "Casa(Ver 3)");
    QFile::remove(file);
  }
}

TEST(ProjectFiles, AJournalLeftByACrashIsRolledBackBeforeTheCopyAndIsGone) {
  projectFileNamed("Casa(Ver 3)");
  const QString file = projectFile("Casa", "Casa(Ver 3).ZTP");
  const QString journal = file + "-journal";
  db::Connection cn = db::Engine().NewConnection();
  cn.Open(file);
  {
    db::Transaction t(cn);
    for (int i = 1; i <= 300; ++i)
      insertRow(cn, "nick", {{"ID", QString::number(i)}, {"codice", "002001"}, {"nick", QString("Luce %1").arg(i)}});
    t.commit();
  }
  const QByteArray committed = fileBytes(file);
  // A write that renames every point and adds many more, caught halfway: a
  // small cache makes SQLite write changed pages into the file before the
  // commit, keeping the pages they replace in the journal. The file and its
  // journal as they are at that moment are what a crash leaves behind.
  cn.Execute("PRAGMA cache_size = 2");
  cn.BeginTrans();
  cn.Execute("UPDATE nick SET nick = 'rovinato'");
  for (int i = 1000; i < 3000; ++i)
    insertRow(cn, "nick", {{"ID", QString::number(i)}, {"nick", QString(60, 'x')}});
  const QByteArray crashed = fileBytes(file);
  const QByteArray crashJournal = fileBytes(journal);
  cn.RollbackTrans();
  cn.Close();
  ASSERT_FALSE(crashed == committed);
  ASSERT_FALSE(crashJournal.isEmpty());
  writeFile(file, crashed);
  writeFile(journal, crashJournal);

  openFromLauncher(0, programPath("Casa", "Casa(Ver 3).ZTP"));

  EXPECT_TRUE(messagesAfterTheDialog().isEmpty());
  ASSERT_EQ(NOME_PROGETTO, "Casa(Ver 4)");
  EXPECT_EQ(scalar("SELECT count(*) FROM nick WHERE nick LIKE 'Luce %'"), "300");
  EXPECT_EQ(scalar("SELECT count(*) FROM nick WHERE nick = 'rovinato' OR ID >= 1000"), "0");
  EXPECT_EQ(scalar("PRAGMA quick_check"), "ok");
  EXPECT_TRUE(fileBytes(projectFile("Casa", "OLD/Casa(Ver 3).KVB")) == committed) << "the bytes changed";
  for (const QString& f : tree(projectFolder("Casa"))) EXPECT_FALSE(f.endsWith("-journal")) << f.toStdString();
}


// ---- the copy that makes the new version ----

namespace {

// Opens `opened` (in folder Casa, chosen in the dialog as `chosen`) with
// "Open Project", whose copy into the new version fails: the one message
// says `how`, the file that failed (`failed`, in folder Casa) and `why`;
// the file, when there, and its folder are as they were.
void expectCopyRefused(const QString& chosen, const QString& opened, const QString& failed, const QString& how,
                       const QString& why) {
  const QString file = projectFile("Casa", opened);
  const bool there = QFile::exists(file);
  const QByteArray bytes = fileBytes(file);
  const QStringList before = tree(projectFolder("Casa"));
  dialogs::clearShown();

  openFromLauncher(0, programPath("Casa", chosen));

  EXPECT_EQ(messagesAfterTheDialog(),
            QStringList{"Non è possibile aprire il file \"" + opened + "\"\r\n" + how + "\r\nFile: " +
                        projectFile("Casa", failed) + "\r\n" + why + (there ? kUnchanged : "") + " | ATTENZIONE"});
  expectLeftAsItWas(file, bytes, before);
  EXPECT_EQ(QFile::exists(file), there);
}

const char* const kNotWritten = "La sua nuova versione non si può scrivere";

}  // namespace

// The file the opening works on is missing: the dialog offers the older
// kinds of file too, and the opening copies the ".ZTP" of that name.
TEST(ProjectFiles, AMissingProjectFileIsNamedWithItsReason) {
  QDir().mkpath(projectFolder("Casa") + "/OLD");
  writeFile(projectFile("Casa", "Solo.mdb"), "old engine file");

  expectCopyRefused("Solo.mdb", "Solo.ZTP", "Solo.ZTP", "Il file non si può copiare nella sua nuova versione",
                    "Il file non esiste.");
}

// The projects folder write-protected by its owner, the user the program
// runs as: the new version cannot be written beside the file.
TEST(ProjectFiles, AWriteProtectedProjectFolderIsNamedWithItsReason) {
  projectFileNamed("Casa(Ver 3)");
  QDir().mkpath(projectFolder("Casa") + "/OLD");
  const QString casa = projectFolder("Casa");
  ASSERT_TRUE(QFile::setPermissions(casa, QFile::ReadOwner | QFile::ExeOwner));
  {
    AsOrdinaryUser user;
    expectCopyRefused("Casa(Ver 3).ZTP", "Casa(Ver 3).ZTP", "Casa(Ver 4).ZTP", kNotWritten,
                      "La cartella del file è protetta da scrittura.");
  }
  ASSERT_TRUE(QFile::setPermissions(casa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// The project's folder on a disk that is full, or that can only be read.
TEST(ProjectFiles, AFullOrReadOnlyDiskIsNamedWithItsReason) {
  const QByteArray project = projectBytes(0);
  struct Case {
    const char* what;
    int64_t size;  // of the disk
    bool readOnly;
    const char* why;
  };
  const Case cases[] = {
      // Room for the file and its backup folder, not for a second copy.
      {"full", project.size() + 16 * 1024, false, "Il disco è pieno."},
      {"read-only", 4 * project.size(), true, "Il disco è protetto da scrittura."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallDisk disk(projectFolder("Casa"), c.size);
    if (!disk.mounted()) GTEST_SKIP() << disk.why().toStdString();
    writeFile(projectFile("Casa", "Casa(Ver 3).ZTP"), project);
    QDir().mkpath(projectFolder("Casa") + "/OLD");
    if (c.readOnly) ASSERT_TRUE(disk.makeReadOnly());

    expectCopyRefused("Casa(Ver 3).ZTP", "Casa(Ver 3).ZTP", "Casa(Ver 4).ZTP", kNotWritten, c.why);
  }
}

// A project named by a long name without a blank, in a folder of that name
// as the program makes it ("NAME/NAME(Ver ).ZTP"), on a disk that can only
// be read or on one that can be written; a name whose next version's name,
// or that version's journal, is longer than the disk takes. Each is
// refused with its true cause (the disk, the new version's name, the path
// the database cannot open), with the whole name, the file left as it was.
TEST(ProjectFiles, ALongProjectNameIsRefusedWithItsTrueCause) {
  const QByteArray project = projectBytes(0);
  const QString word = "ImpiantoVillaRossiConGiardino";
  const QString lungo = word.repeated(8).left(230);
  const QString nameTooLong = "Il nome del file è troppo lungo.";
  const QString pathTooLong = QString::fromUtf8(
      "Il percorso del file è troppo lungo: il programma apre solo file con un percorso di al massimo 511 "
      "caratteri.");
  struct Case {
    const char* what;
    QString folder, name;
    bool readOnly;
    QString why;       // of the new version, on the line after it
    bool versionFails;  // else the file itself is refused
  };
  const Case cases[] = {
      {"long folder and name, read-only disk", lungo, lungo + "(Ver )", true, "Il disco è protetto da scrittura.",
       true},
      {"long folder and name", lungo, lungo + "(Ver )", false, pathTooLong, false},
      {"the new version's name too long", "Casa", word.repeated(9).left(245) + "(Ver )", false, nameTooLong, true},
      {"the same, read-only disk", "Casa", word.repeated(9).left(245) + "(Ver )", true, nameTooLong, true},
      {"its journal's name too long", "Casa", word.repeated(9).left(240) + "(Ver )", false, nameTooLong, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = projectFolder(c.folder);
    QDir().mkpath(folder + "/OLD");
    const QString file = folder + "/" + c.name + ".ZTP";
    writeFile(file, project);
    if (c.folder == lungo) ASSERT_GT(QFile::encodeName(file).size(), 511) << "a path the database cannot open";
    const QStringList before = tree(folder);
    std::optional<ReadOnlyView> view;
    if (c.readOnly) {
      view.emplace(folder);
      if (!view->mounted()) GTEST_SKIP() << view->why().toStdString();
    }
    dialogs::clearShown();
    openFromLauncher(0, programPath(c.folder, c.name + ".ZTP"));
    view.reset();

    const QString next = folder + "/" + c.name.chopped(1) + "1).ZTP";
    const QString why = c.versionFails ? kNotWritten + QString("\r\nFile: ") + next + "\r\n" + c.why : c.why;
    EXPECT_EQ(messagesAfterTheDialog(),
              QStringList{"Non è possibile aprire il file \"" + c.name + ".ZTP\"\r\n" + why + kUnchanged +
                          " | ATTENZIONE"});
    EXPECT_TRUE(fileBytes(file) == project) << "the bytes changed";
    EXPECT_EQ(tree(folder), before);
    EXPECT_FALSE(connection().isOpen());
    QDir(folder).removeRecursively();
  }
}

namespace {

// `file` held by another program: the sqlite3 command line program in
// `other`, inside an exclusive transaction until its input is closed.
void holdWithSqlite3(QProcess& other, const QString& file) {
  other.start("sqlite3", {file});
  ASSERT_TRUE(other.waitForStarted()) << "the sqlite3 command line program is missing";
  other.write("BEGIN EXCLUSIVE;\nSELECT 'preso';\n");
  ASSERT_TRUE(other.waitForReadyRead(10000));
  ASSERT_EQ(other.readAllStandardOutput().trimmed(), "preso");
}

}  // namespace

// Another program is writing the project file: the opening still says it
// is open in another application, and leaves it to that program.
TEST(ProjectFiles, AProjectAnotherProgramHoldsIsToldAsAlreadyOpen) {
  projectFileNamed("Casa(Ver 3)");
  const QString file = projectFile("Casa", "Casa(Ver 3).ZTP");
  const QByteArray bytes = fileBytes(file);
  const QStringList before = tree(projectFolder("Casa"));
  QProcess other;
  ASSERT_NO_FATAL_FAILURE(holdWithSqlite3(other, file));
  dialogs::clearShown();

  openFromLauncher(0, programPath("Casa", "Casa(Ver 3).ZTP"));

  EXPECT_EQ(messagesAfterTheDialog(),
            QStringList{"Il progetto è gia aperto in un'altra applicazione\r\nChiuderla e riprovare | "
                        "A T T E N Z I O N E"});
  other.closeWriteChannel();
  EXPECT_TRUE(other.waitForFinished());
  expectLeftAsItWas(file, bytes, before);
}

// "Open Old" upgrades the backup in place, and every write to it goes
// through a journal beside it: a backup in a folder that cannot be written,
// or on a disk that can only be read, would open, but nothing could be
// saved. It is refused, untouched, with the file and why: the folder, or
// the disk, not the file itself.
TEST(ProjectFiles, ABackupInAFolderThatCannotBeWrittenIsNotOpenedInPlace) {
  struct Case {
    const char* what;
    bool readOnlyDisk;
    const char* why;
  };
  const Case cases[] = {
      {"write-protected folder", false, "La cartella del file è protetta da scrittura."},
      {"read-only disk", true, "Il disco è protetto da scrittura."},
  };
  const QByteArray project = projectBytes(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir().mkpath(projectFolder("Casa") + "/OLD");
    const QString backup = projectFile("Casa", "OLD/Casa(Ver 2).KVB");
    writeFile(backup, project);
    const QByteArray bytes = fileBytes(backup);
    const QStringList before = tree(projectFolder("Casa"));
    const QString old = projectFolder("Casa") + "/OLD";
    dialogs::clearShown();
    {
      std::optional<ReadOnlyView> view;
      std::optional<AsOrdinaryUser> user;
      if (c.readOnlyDisk) {
        view.emplace(old);
        if (!view->mounted()) GTEST_SKIP() << view->why().toStdString();
      } else {
        ASSERT_TRUE(QFile::setPermissions(old, QFile::ReadOwner | QFile::ExeOwner));
        user.emplace();
      }
      openFromLauncher(2, programPath("Casa", "OLD\\Casa(Ver 2).KVB"));
    }
    ASSERT_TRUE(QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    EXPECT_EQ(messagesAfterTheDialog(),
              QStringList{"Non è possibile aprire il file \"Casa(Ver 2).KVB\"\r\nIl file non si può modificare\r\n"
                          "File: " + backup + "\r\n" + c.why + kUnchanged + " | ATTENZIONE"});
    expectLeftAsItWas(backup, bytes, before);
  }
}

// ---- a project open in another copy of the program ----

namespace {

constexpr char kCopyAVariable[] = "KORVO_COPY_A_OPENS";
constexpr char kCopyAReady[] = "copy A: open";

// Copy A: another user's copy of the program (its own data folder, this
// process run again) opens the project in the shared folder from its start
// window and keeps it open until it is killed.
void runCopyA(const QString& file) {
  dialogs::answerText(file);
  click(startWindow().Image1[0]);
  QTest::qWait(1);
  if (!Forms::isLoaded<Form3>() || !connection().isOpen()) {
    std::printf("copy A: the project did not open: %s\n", qPrintable(prompts().join(" / ")));
    return;
  }
  std::printf("%s %s\n", kCopyAReady, qPrintable(connection().fileName()));
  std::fflush(stdout);
  QTest::qWait(120000);
}

// Starts copy A on `file` (this test run again in another process) and
// waits until it has the project open; what it printed.
QString startCopyA(QProcess& copyA, const QString& file) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kCopyAVariable, file);
  copyA.setProcessEnvironment(env);
  copyA.setProcessChannelMode(QProcess::MergedChannels);
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  copyA.start(QCoreApplication::applicationFilePath(),
              {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
  QString output;
  while (!output.contains(kCopyAReady) && copyA.waitForReadyRead(60000)) output += copyA.readAll();
  return output;
}

// In the process started as copy A, runs copy A and says so: the test has
// nothing else to do there.
bool ranAsCopyA() {
  if (!qEnvironmentVariableIsSet(kCopyAVariable)) return false;
  runCopyA(qEnvironmentVariable(kCopyAVariable));
  return true;
}

// A new project "Uff", closed and moved into the shared folder as copy A
// finds it there; its file.
QString uffIn(const QTemporaryDir& shared) {
  const QString made = newProject("Uff");
  mainWindow().CHIUDI_DATABASE();
  const QString file = shared.filePath("Uff(Ver ).ZTP");
  if (!QFile::rename(made, file)) ADD_FAILURE() << "cannot move " << made.toStdString();
  return file;
}

}  // namespace

// Two copies of the program on one shared folder: the second finds the
// project open in the first, says so and moves nothing, so the first goes
// on saving into the file it has open. Once the first has gone, killed
// without closing anything, the project opens in the second.
TEST(ProjectFiles, AProjectOpenInAnotherCopyOfTheProgramIsToldAsAlreadyOpenAndLeftInPlace) {
  if (ranAsCopyA()) return;
  QTemporaryDir shared;
  const QString chosen = uffIn(shared);

  QProcess copyA;
  const QString output = startCopyA(copyA, chosen);
  ASSERT_TRUE(output.contains(kCopyAReady)) << output.toStdString();
  const QString openInA = shared.filePath("Uff(Ver 1).ZTP");
  ASSERT_TRUE(output.contains(kCopyAReady + QString(" ") + openInA)) << output.toStdString();
  const QStringList before = tree(shared.path());
  const QByteArray bytes = fileBytes(openInA);

  dialogs::clearShown();
  openFromLauncher(0, openInA);

  EXPECT_EQ(messagesAfterTheDialog(),
            QStringList{"Il progetto è gia aperto in un'altra applicazione\r\nChiuderla e riprovare | "
                        "A T T E N Z I O N E"});
  EXPECT_EQ(tree(shared.path()), before);
  EXPECT_TRUE(fileBytes(openInA) == bytes) << "the bytes changed";
  EXPECT_FALSE(connection().isOpen());
  EXPECT_TRUE(Forms::isLoaded<Form1>());
  EXPECT_FALSE(Forms::isLoaded<Form3>());

  copyA.kill();
  ASSERT_TRUE(copyA.waitForFinished(30000));
  dialogs::clearShown();
  openFromLauncher(0, openInA);

  EXPECT_EQ(messagesAfterTheDialog(), QStringList{});
  EXPECT_TRUE(Forms::isLoaded<Form3>());
  EXPECT_TRUE(connection().isOpen());
  EXPECT_EQ(connection().fileName(), shared.filePath("Uff(Ver 2).ZTP"));
  EXPECT_TRUE(QFile::exists(shared.filePath("OLD/Uff(Ver 1).KVB")));
}

// Two copies of the program opening one project at once: the second chose
// the file in its dialog just before the first moved it into "OLD" and
// made its next version. The second does not come back in silence: it says
// the file is gone and names the version the project went on in, and it
// moves nothing.
TEST(ProjectFiles, AProjectJustOpenedByAnotherCopyIsToldGoneWithItsNewVersion) {
  if (ranAsCopyA()) return;
  QTemporaryDir shared;
  const QString chosen = uffIn(shared);
  QProcess copyA;
  const QString output = startCopyA(copyA, chosen);
  ASSERT_TRUE(output.contains(kCopyAReady + QString(" ") + shared.filePath("Uff(Ver 1).ZTP"))) << output.toStdString();
  const QStringList before = tree(shared.path());

  dialogs::clearShown();
  openFromLauncher(0, chosen);

  EXPECT_EQ(messagesAfterTheDialog(),
            QStringList{QString::fromUtf8("Non è possibile aprire il file \"Uff(Ver ).ZTP\"\r\n"
                                          "Il file non c'è più: è stato spostato o cancellato dopo la scelta.\r\n"
                                          "Il progetto è stato appena aperto da un'altra copia del programma: la sua "
                                          "nuova versione è \"Uff(Ver 1).ZTP\". | ATTENZIONE")});
  EXPECT_EQ(tree(shared.path()), before);
  EXPECT_FALSE(connection().isOpen());
  EXPECT_TRUE(Forms::isLoaded<Form1>());
  EXPECT_FALSE(Forms::isLoaded<Form3>());
  copyA.kill();
  EXPECT_TRUE(copyA.waitForFinished(30000));
}

// The same race met in the open-file dialog itself, as the installer meets
// it: he chose "Uff(Ver ).ZTP" and presses Enter on its name after copy A
// has opened the project and moved the file into "OLD". The dialog takes
// the name (it said only that no such file was found, as for a name
// mistyped); the program says that another copy of the program has just
// opened the project, and names its new version; in the four languages.
TEST(ProjectFiles, AProjectJustOpenedByAnotherCopyIsToldSoFromTheFileDialogInFourLanguages) {
  if (ranAsCopyA()) return;
  QTemporaryDir shared;
  const QString chosen = uffIn(shared);
  QProcess copyA;
  const QString output = startCopyA(copyA, chosen);
  ASSERT_TRUE(output.contains(kCopyAReady + QString(" ") + shared.filePath("Uff(Ver 1).ZTP"))) << output.toStdString();
  const QStringList before = tree(shared.path());
  struct Language {
    const char* name;
    void (*load)();
    QString told;
  };
  const Language languages[] = {
      {"Italian", LINGUE::ITALIANO,
       "Non è possibile aprire il file \"Uff(Ver ).ZTP\"\r\nIl file non c'è più: è stato spostato o cancellato dopo "
       "la scelta.\r\nIl progetto è stato appena aperto da un'altra copia del programma: la sua nuova versione è "
       "\"Uff(Ver 1).ZTP\". | ATTENZIONE"},
      {"French", LINGUE::FRANCESE,
       "Impossible d'ouvrir le fichier \"Uff(Ver ).ZTP\"\r\nLe fichier n'est plus là : il a été déplacé ou supprimé "
       "après le choix.\r\nLe projet vient d'être ouvert par une autre copie du programme : sa nouvelle version est "
       "\"Uff(Ver 1).ZTP\". | ATTENTION"},
      {"Spanish", LINGUE::SPAGNOLO,
       "No se puede abrir el archivo \"Uff(Ver ).ZTP\"\r\nEl archivo ya no está: se ha movido o borrado después de "
       "elegirlo.\r\nOtra copia del programa acaba de abrir el proyecto: su nueva versión es \"Uff(Ver 1).ZTP\". | "
       "ATENCIÓN"},
      {"German", LINGUE::TEDESCO,
       "Die Datei \"Uff(Ver ).ZTP\" kann nicht geöffnet werden\r\nDie Datei ist nicht mehr da: sie wurde nach der "
       "Auswahl verschoben oder gelöscht.\r\nDas Projekt wurde gerade von einer anderen Kopie des Programms "
       "geöffnet: seine neue Version ist \"Uff(Ver 1).ZTP\". | ACHTUNG"},
  };
  for (const Language& l : languages) {
    SCOPED_TRACE(l.name);
    LINGUE::ITALIANO();
    l.load();
    Form1& start = startWindow();
    dialogs::clearShown();
    QString refusal;  // what the dialog itself said, if it refused the name
    const bool up = fixtures::whileBoxOpen([&] { click(start.Image1[0]); }, [&](QWidget* box) {
      auto* dialog = qobject_cast<QFileDialog*>(box);
      ASSERT_NE(dialog, nullptr) << box->metaObject()->className();
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      name->setText(chosen);
      // A box of the dialog's own, should it refuse the name, is read and
      // closed, and the dialog with it.
      QTimer::singleShot(2000, dialog, [&refusal, dialog] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          refusal = m->text();
          m->close();
        }
        dialog->reject();
      });
      QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(up);
    EXPECT_EQ(refusal, "") << "the dialog refused the name itself";
    EXPECT_EQ(messagesAfterTheDialog(), QStringList{l.told});
    EXPECT_EQ(tree(shared.path()), before);
    EXPECT_FALSE(connection().isOpen());
    EXPECT_FALSE(Forms::isLoaded<Form3>());
  }
  copyA.kill();
  EXPECT_TRUE(copyA.waitForFinished(30000));
}

// Another program holds the project's database locked (it is writing):
// the opening says at once that it waits, and how long at most. When the
// program lets go within the wait, the project opens; when it does not,
// the notice goes and the project is told open in another application,
// left as it was.
TEST(ProjectFiles, AnOpeningWaitsForAnotherProgramsLockAndSaysSo) {
  projectFileNamed("Casa(Ver 3)");
  const QString file = projectFile("Casa", "Casa(Ver 3).ZTP");
  const QString waiting =
      QString::fromUtf8("Il progetto è in uso in un'altra applicazione: si attende che lo lasci, al massimo 5 secondi.");
  for (const bool letsGo : {false, true}) {
    SCOPED_TRACE(letsGo ? "lets go" : "keeps it");
    const QByteArray bytes = fileBytes(file);
    const QStringList before = tree(projectFolder("Casa"));
    QProcess other;
    ASSERT_NO_FATAL_FAILURE(holdWithSqlite3(other, file));
    // What the notice says while the opening waits; the other program
    // lets go once it has been seen.
    QString notice;
    QTimer look;
    look.callOnTimeout([&] {
      if (!notice.isEmpty() || !Forms::isLoaded<HELP>() || !Forms::get<HELP>().isVisible()) return;
      notice = Forms::get<HELP>().Label1->text();
      if (letsGo) other.write("COMMIT;\n");
    });
    look.start(10);
    Form1& start = startWindow();
    dialogs::clearShown();
    dialogs::answerText(programPath("Casa", "Casa(Ver 3).ZTP"));
    click(start.Image1[0]);
    look.stop();

    EXPECT_EQ(notice, waiting);
    EXPECT_FALSE(Forms::isLoaded<HELP>() && Forms::get<HELP>().isVisible()) << "the notice stays up";
    if (letsGo) {
      EXPECT_EQ(messagesAfterTheDialog(), QStringList{});
      EXPECT_TRUE(Forms::isLoaded<Form3>());
      EXPECT_EQ(connection().fileName(), projectFile("Casa", "Casa(Ver 4).ZTP"));
    } else {
      EXPECT_EQ(messagesAfterTheDialog(),
                QStringList{"Il progetto è gia aperto in un'altra applicazione\r\nChiuderla e riprovare | "
                            "A T T E N Z I O N E"});
      expectLeftAsItWas(file, bytes, before);
    }
    other.closeWriteChannel();
    EXPECT_TRUE(other.waitForFinished());
  }
}

// While an opening is under way (here it waits for another program to let
// go of the file, serving events, its notice up), the start window's
// entries start nothing: a second "Open" would show a second file dialog
// and open the project again inside the first opening, "Open Old" and a
// new project likewise, and the calibration, the language or the
// program's close would act on a half-opened project. Each entry is
// clicked while the notice is up; then the other program lets go and the
// one opening ends with its one new version.
TEST(ProjectFiles, TheStartWindowsEntriesStartNothingWhileAnOpeningRuns) {
  projectFileNamed("Casa(Ver 3)");
  const QString file = projectFile("Casa", "Casa(Ver 3).ZTP");
  QProcess other;
  ASSERT_NO_FATAL_FAILURE(holdWithSqlite3(other, file));
  struct Entry {
    const char* name;
    std::function<QWidget*(Form1&)> control;
  };
  const Entry theEntries[] = {
      {"Open", [](Form1& s) -> QWidget* { return s.Image1[0]; }},
      {"Open's caption", [](Form1& s) -> QWidget* { return s.Label1[0]; }},
      {"Open Old", [](Form1& s) -> QWidget* { return s.Image1[2]; }},
      {"New Project", [](Form1& s) -> QWidget* { return s.Image1[1]; }},
      {"To screen", [](Form1& s) -> QWidget* { return s.Image2; }},
      {"French", [](Form1& s) -> QWidget* { return s.Image3[4]; }},
      {"Close Program", [](Form1& s) -> QWidget* { return s.Image7; }},
  };
  Form1& start = startWindow();
  const QString italian = start.Label4->text();
  // What each click did, seen as it returned.
  QStringList done;
  bool clicked = false;
  QTimer look;
  look.callOnTimeout([&] {
    if (clicked || !Forms::isLoaded<HELP>() || !Forms::get<HELP>().isVisible()) return;
    clicked = true;
    for (const Entry& e : theEntries) {
      // A second opening would find its file chosen.
      dialogs::answerText(programPath("Casa", "Casa(Ver 3).ZTP"));
      const size_t shownBefore = dialogs::shown().size();
      click(e.control(start));
      QStringList seen;
      if (dialogs::shown().size() != shownBefore) seen << "a dialog";
      if (start.Frame4->isVisible()) seen << "the new project's panel";
      if (Forms::isLoaded<CENTRAGGIO>()) seen << "the calibration";
      if (start.Label4->text() != italian) seen << "another language";
      if (!Forms::isLoaded<MDIForm1>() || !start.isVisible()) seen << "windows closed";
      if (!seen.isEmpty()) done << QString(e.name) + ": " + seen.join(", ");
    }
    other.write("COMMIT;\n");
  });
  look.start(10);
  dialogs::clearShown();
  dialogs::answerText(programPath("Casa", "Casa(Ver 3).ZTP"));
  click(start.Image1[0]);
  look.stop();
  other.closeWriteChannel();
  EXPECT_TRUE(other.waitForFinished());

  ASSERT_TRUE(clicked) << "the opening never said it waited";
  EXPECT_EQ(done, QStringList{});
  EXPECT_EQ(messagesAfterTheDialog(), QStringList{});
  ASSERT_TRUE(Forms::isLoaded<Form3>()) << "the project did not open";
  EXPECT_EQ(connection().fileName(), projectFile("Casa", "Casa(Ver 4).ZTP"));
  EXPECT_EQ(entries(projectFolder("Casa")), (QStringList{"Casa(Ver 4).ZTP", "OLD"}));
  EXPECT_EQ(entries(projectFolder("Casa") + "/OLD"), QStringList{"Casa(Ver 3).KVB"});
}
