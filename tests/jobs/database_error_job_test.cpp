// A day of mishaps: each window that works on a database file meets a file
// that went wrong under it (removed, replaced by a folder, its bytes
// overwritten) and tells the installer in Italian what could not be done,
// which file, and why, with no word of the database layer's own English.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "exchange/merge.h"
#include "fixtures/file_faults.h"
#include "fixtures/help_window.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "infrared/form_ir.h"
#include "infrared/ir_library.h"
#include "kit/dialogs.h"
#include "programming/programming_fixture.h"
#include "programming/variabili_programmazione.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;
using fixtures::click;

namespace {

// Words of the database layer's own messages, none of which may reach the
// installer.
const char* const kLayerWords[] = {"the ", "cannot", "not open", "does not", "is not", "no such",
                                   "SQL",  "failed", "malformed", "disk image", "unable", "released"};

void expectUsersMessage(const QString& prompt, const QString& what, const QString& file, const QString& why) {
  EXPECT_EQ(prompt, what + "\r\nFile: " + file + "\r\n" + why);
  for (const char* word : kLayerWords) EXPECT_FALSE(prompt.contains(QLatin1String(word))) << word;
}

const char* const kNotADatabase = "Il file non è un database.";

class DatabaseErrorJob : public ::testing::Test {
 protected:
  FakeProgrammer fake;
  QString file;  // the open project's file

  void SetUp() override {
    LINGUE::ITALIANO();
    programming::attese() = {60000, 20, 50};
    file = fixtures::newProject("Casa");
    fixtures::insertRow("attive", {{"ID", "1"}, {"Codice", "0051AA"}, {"nome", "Luci"}, {"Modificato", "Pg"}});
    page().Show();
    dialogs::clearShown();
  }

  // Every message of the case, also those after the one it is about, is
  // free of the layer's words.
  void TearDown() override {
    for (const QString& prompt : fixtures::prompts())
      for (const char* word : kLayerWords)
        EXPECT_FALSE(prompt.contains(QLatin1String(word))) << word << ": " << prompt.toStdString();
  }

  static Form3& page() { return Forms::get<Form3>(); }

  // What the next action tells of a project file that can no longer be
  // read as the project: the file, why, and that the project was closed.
  QString unreadableNotice() const {
    return LINGUE::frase(2100) + "\r\nFile: " + file + "\r\n" + kNotADatabase + "\r\n" + LINGUE::frase(2101);
  }

  // Garbage over the head of the file, in place: every later read of it,
  // on any connection already open, fails.
  static void overwriteHead(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write(QByteArray(100, 'x'));
    f.close();
  }

  Form4& programmingWindow() {
    click(page().Image8);
    return Forms::get<Form4>();
  }

  // Runs `body` in the notice window that the page's picture opens (it is
  // modal), then closes it with its close picture.
  void inHelp(QWidget* picture, const std::function<void(HELP&)>& body) {
    EXPECT_TRUE(fixtures::inHelp(picture, body));
  }
};

}  // namespace

// The project file removed under the open project: the programming window
// says so when it opens, and the run it is asked for stops with the same
// file and reason; only the leave broadcast reaches the bus.
TEST_F(DatabaseErrorJob, TheProgrammingWindowAndItsRunOnARemovedFile) {
  fixtures::connectLanProgrammer(fake);
  ASSERT_TRUE(QFile::remove(file));
  Form4& w = programmingWindow();
  ASSERT_EQ(dialogs::shown().size(), 1u);
  expectUsersMessage(dialogs::shown()[0].prompt, "La finestra di programmazione non può aprire il progetto.", file,
                     "Il file non esiste.");

  dialogs::clearShown();
  click(w.Image1);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  expectUsersMessage(dialogs::shown()[0].prompt, "Programmazione interrotta: il progetto non si può aggiornare.",
                     file, "Il file non esiste.");
  EXPECT_EQ(fake.frameTexts(), QList<QByteArray>{programming_fixture::kLeave});
  EXPECT_EQ(w.Label22->text(), "PROGRAMMAZIONE INTERROTTA");
}

// The file's bytes overwritten under an open window: the next action tells
// that the file can no longer be read as the project, with the file and
// why, before anything else, and the project is closed with the window.
// Start Tutto, the vocabulary editor's new word and the preferences' save
// each meet it.
TEST_F(DatabaseErrorJob, TheRunOnAnOverwrittenFileClosesTheProject) {
  fixtures::connectLanProgrammer(fake);
  QPointer<Form4> w = &programmingWindow();
  ASSERT_TRUE(dialogs::shown().empty());
  overwriteHead(file);
  click(w->Image1);
  ASSERT_FALSE(dialogs::shown().empty());
  EXPECT_EQ(dialogs::shown()[0].prompt, unreadableNotice());
  EXPECT_TRUE(!w || !w->isVisible());
}

TEST_F(DatabaseErrorJob, TheVocabularyOnAnOverwrittenFileClosesTheProject) {
  inHelp(page().Image12, [this](HELP& h) {
    overwriteHead(file);
    click(h.Label9);
    QTest::keyClicks(h.Text2, "taverna");
    click(h.Command6);
    ASSERT_FALSE(dialogs::shown().empty());
    EXPECT_EQ(dialogs::shown()[0].prompt, unreadableNotice());
  });
}

TEST_F(DatabaseErrorJob, ThePreferencesOnAnOverwrittenFileCloseTheProject) {
  inHelp(page().Image11, [this](HELP& h) {
    QPointer<HELP> help = &h;
    overwriteHead(file);
    QTest::mouseClick(h.windowHandle(), Qt::LeftButton, {}, h.Image2->mapTo(&h, h.Image2->rect().center()));
    ASSERT_FALSE(dialogs::shown().empty());
    EXPECT_EQ(dialogs::shown()[0].prompt, unreadableNotice());
    EXPECT_TRUE(!help || !help->isVisible());
  });
}

// The merge names the file that failed: the source, not the open project.
TEST_F(DatabaseErrorJob, AMergeWhoseSourceIsOverwrittenAfterItWasChosen) {
  const QString source = fixtures::projectFolder("Casa") + "/Altra casa.ZTP";
  ASSERT_TRUE(QFile::copy(file, source));
  dialogs::answerText(paths::toProgram(source));
  MERGE& w = Forms::get<MERGE>();
  w.Show();
  ASSERT_TRUE(mergeKept().DB_DA_UNIRE.isOpen());
  overwriteHead(source);
  dialogs::clearShown();
  click(w.Command2);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  expectUsersMessage(dialogs::shown()[0].prompt,
                     "Il progetto non è stato acquisito: il progetto aperto è rimasto com'era.", source,
                     kNotADatabase);
}

// The infrared code library with a folder in its place.
TEST_F(DatabaseErrorJob, TheInfraredLibraryWithAFolderInItsPlace) {
  const QString library = paths::local(ir_library::kFile);
  ASSERT_TRUE(QDir().mkpath(library));
  QTimer::singleShot(0, [] { click(Forms::get<Form_IR>().Image7); });
  click(page().ImageA2);
  ASSERT_FALSE(dialogs::shown().empty());
  expectUsersMessage(dialogs::shown()[0].prompt, "Il file dei codici IR non è utilizzabile.", library,
                     "Al posto del file c'è una cartella.");
}

// A window opened from the page on an overwritten project: the file is told
// unreadable before the window works on it.
TEST_F(DatabaseErrorJob, AnErrorNoWindowCatchesOnAnOverwrittenFile) {
  overwriteHead(file);
  click(page().ImageA5);
  ASSERT_FALSE(dialogs::shown().empty());
  EXPECT_EQ(dialogs::shown()[0].prompt, unreadableNotice());
}

// The projects folder replaced by a file: a new project's folder cannot be
// made, and the message names it.
TEST_F(DatabaseErrorJob, ANewProjectWhoseFolderCannotBeMade) {
  Forms::get<Form3>().Unload();
  const QString projects = paths::local("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti");
  ASSERT_TRUE(QDir(projects).removeRecursively());
  fixtures::writeFile(projects, "not a folder");
  Form1& start = Forms::get<Form1>();
  start.Show();
  click(start.Image1[1]);
  QTest::keyClicks(start.Text2, "Villa");
  dialogs::clearShown();
  QTest::keyClick(start.Text2, Qt::Key_Return);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  const QString prompt = dialogs::shown()[0].prompt;
  EXPECT_EQ(prompt, "Non è stato possibile creare il progetto \"Villa\".\r\nLa cartella del progetto \"" + projects +
                        "/Villa\" non si può creare.");
  for (const char* word : kLayerWords) EXPECT_FALSE(prompt.contains(QLatin1String(word))) << word;
}

// The installer goes back to the start window and opens the project again,
// but its folder has been write-protected meanwhile: the new version cannot
// be written, and the message says so with the file and why; no other
// program is blamed. With the folder writable again the same file opens as
// its new version, with what was saved in it.
TEST_F(DatabaseErrorJob, ReopeningAProjectWhoseFolderWasWriteProtected) {
  click(page().Image1);
  QTest::qWait(1);
  Form1& start = Forms::get<Form1>();
  ASSERT_TRUE(start.isVisible());
  const QString folder = fixtures::projectFolder("Casa");
  const QByteArray bytes = fixtures::fileBytes(file);
  ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  dialogs::clearShown();
  {
    fixtures::AsOrdinaryUser user;
    dialogs::answerText("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Casa\\Casa.ZTP");
    click(start.Image1[0]);
  }
  ASSERT_EQ(fixtures::prompts().size(), 2u);  // the open dialog, then the message
  EXPECT_EQ(fixtures::prompts()[1], "Non è possibile aprire il file \"Casa.ZTP\"\r\n"
                                    "La sua nuova versione non si può scrivere\r\n"
                                    "File: " + folder + "/Casa(Ver ).ZTP\r\n"
                                    "La cartella del file è protetta da scrittura.\r\n"
                                    "Il file non è stato modificato");
  EXPECT_EQ(fixtures::fileBytes(file), bytes);
  EXPECT_FALSE(Forms::isLoaded<Form3>());

  ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  dialogs::clearShown();
  dialogs::answerText("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Casa\\Casa.ZTP");
  click(Forms::get<Form1>().Image1[0]);
  QTest::qWait(1);
  EXPECT_EQ(fixtures::prompts(), QStringList{"Selezionare il file da aprire"});
  EXPECT_EQ(NOME_PROGETTO, "Casa(Ver )");
  ASSERT_TRUE(Forms::isLoaded<Form3>());
  EXPECT_EQ(fixtures::scalar("SELECT nome FROM attive WHERE Codice = '0051AA'"), "Luci");
}
