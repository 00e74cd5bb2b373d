// The open project's file changed by another program while the installer
// works, on a real display: emptied or written over with bytes that are no
// database, or another project copied over it. The next action tells it,
// with the file and why; the windows that held rows of it go, each named
// as the installer knows it, and no question of a window stays behind it;
// the installer is left where he can go on (the start window, or the page
// showing the file on the disk), and the service window recording the bus
// stays with its monitor going.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <QTimer>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "fixtures/fake_programmer.h"
#include "fixtures/file_faults.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/open_box.h"
#include "fixtures/other_project.h"
#include "fixtures/point_list_fixture.h"
#include "fixtures/project_fixture.h"
#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "kit/project_bound.h"
#include "link_editor/form9.h"
#include "module_editor/moduli.h"
#include "programming/form4.h"
#include "programming/variabili_programmazione.h"
#include "service/service_fixture.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "shell/way_in_display.h"
#include "voice/vocale.h"
#include "wizards/zone.h"

using namespace VARIABILI;
using fixtures::messages;

namespace {

QString inode(const QString& file) {
  struct stat info {};
  return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? QString::number(info.st_ino) : QString();
}

// `source` copied over `file` by another process, into the same file (as
// `cp` onto it writes).
void copyOver(const QString& source, const QString& file) {
  const QString before = inode(file);
  ASSERT_EQ(QProcess::execute("cp", {source, file}), 0);
  ASSERT_EQ(inode(file), before) << "the copy was written into the same file";
}

// What another process does to `file` with the shell's words, `$1` the
// file and `$2` on the further arguments (`: > "$1"`, `cat "$2" > "$1"`):
// the same file (inode) written anew, as an installer's command line does.
void shell(const QString& script, const QString& file, const QStringList& more = {}) {
  const QString before = inode(file);
  ASSERT_EQ(QProcess::execute("sh", QStringList{"-c", script, "sh", file} + more), 0) << script.toStdString();
  ASSERT_EQ(inode(file), before) << "the file was written anew in place";
}

// A box's text as the installer reads it: the breaks a box may put into a
// long file name to wrap it are not characters of it.
QString read(const QString& text) {
  QString out;
  for (const QChar c : text)
    if (c.category() != QChar::Other_Format) out += c;
  return out;
}
QStringList read(const QStringList& texts) {
  QStringList out;
  for (const QString& t : texts) out << read(t);
  return out;
}

// The notice of a file that can no longer be read as the project, with why.
QString unreadable(const QString& file, const QString& why) {
  return "Il file è stato cambiato da un altro programma e non si può più leggere come progetto.\r\nFile: " + file +
         "\r\n" + why + "\r\nIl progetto è stato chiuso: nel file non è stato scritto nulla. | ATTENZIONE";
}

// How many of `texts` name the window `name` on a line of their own.
int namings(const QStringList& texts, const QString& name) {
  int n = 0;
  for (const QString& t : texts) n += t.split(QRegularExpression("\r\n| \\| ")).count(name);
  return n;
}

QString replaced(const QString& file) { return fixtures::replacedNotice(file) + " | ATTENZIONE"; }

QString closedWindows(const QStringList& names) {
  return "Le finestre aperte sul file sostituito sono state chiuse: quanto vi era stato scritto e non salvato non "
         "è stato scritto nel file.\r\n\r\n" +
         names.join("\r\n") + " | ATTENZIONE";
}

// The same for the windows closed with a project whose file can no longer
// be read: nothing replaced the file.
QString closedWithTheProject(const QStringList& names) {
  return "Le finestre aperte sul progetto sono state chiuse: quanto vi era stato scritto e non salvato non è stato "
         "scritto nel file.\r\n\r\n" +
         names.join("\r\n") + " | ATTENZIONE";
}

bool startWindowAlone() {
  return fixtures::waitFor([] { return real_display::visibleWindows() == QStringList{"Form1"}; }, 20000);
}

// The page of a new project "Casa" made from the start window, with module
// 005111 "Luce sala" (points "Punto 1" ...).
class ChangedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    page = way_in::newProjectsPage();
    ASSERT_NE(page, nullptr);
    record_builder::newModule("005111", 16);
    MODULO_NOME = "Luce sala";
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("005111", "");
    fixtures::mainWindow().ELENCO_MODULI();
    file = fixtures::mainWindow().fileProgetto();
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(real_display::waitActive(page));
  }
  void TearDown() override {
    if (!other.isEmpty()) QFile::remove(other);
  }

  // The module editor of `code`, opened by its code typed into the page's
  // box, up and active.
  QPointer<MODULI> editorOf(const QString& code) { return way_in::openedByCode<MODULI>(*page, code); }

  // The module editor of "005111" up with " nuova" typed into its name, on
  // the project of the case: the first case's, a new one for each case
  // after it; with rows enough that half the file leaves its first pages
  // whole. Null when it does not come up so.
  QPointer<MODULI> editorWithANameTyped(int caseNumber) {
    if (caseNumber > 0) {
      page = way_in::newProjectsPage(Forms::get<Form1>(), "Tetto" + QString::number(caseNumber + 1));
      if (!page) return nullptr;
      record_builder::newModule("005111", 16);
      MODULO_NOME = "Luce sala";
      fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("005111", "");
      fixtures::mainWindow().ELENCO_MODULI();
      file = fixtures::mainWindow().fileProgetto();
      if (!real_display::waitActive(page)) return nullptr;
    }
    for (int i = 0; i < 40; ++i)
      fixtures::insertRow("nick", {{"ID", QString::number(100 + i)}, {"codice", "005111"}, {"nick", QString(200, 'x')}});
    const QPointer<MODULI> editor = editorOf("005111");
    if (!editor || !real_display::click(editor->Text24)) return nullptr;
    real_display::type(" nuova");
    if (!real_display::waitOn(editor, [](MODULI& e) { return e.Text24->text().endsWith("nuova"); }, 5000)) return nullptr;
    return editor;
  }

  Form3* page = nullptr;
  QString file;
  QString other;
};

}  // namespace

// Emptied (cp /dev/null) with a maximum time typed into the voice window
// and INSERISCI clicked; or written over with bytes that are no database
// and a module's code begun in the page's box. Told at that action with
// the file and the cause; the voice window named among the windows closed;
// the start window alone on the screen; the file left as the other program
// left it.
TEST_F(ChangedFile, AFileThatIsNoLongerAProjectIsToldAndTheProjectClosed) {
  struct Case {
    const char* name;
    QByteArray bytes;  // what the other program writes over the file
    const char* why;
    bool voiceWindow;  // the action: INSERISCI in the voice window, else a code typed into the page
  };
  const Case cases[] = {
      {"emptied", QByteArray(), "Il file è vuoto.", true},
      {"garbage", QByteArray(6000, 'k'), "Il file non è un database.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.voiceWindow != cases[0].voiceWindow) {
      // The second case from a page of its own: the first closed the project.
      page = way_in::newProjectsPage(Forms::get<Form1>(), "Tetto");
      ASSERT_NE(page, nullptr);
      record_builder::newModule("005111", 16);
      fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("005111", "");
      file = fixtures::mainWindow().fileProgetto();
      ASSERT_TRUE(real_display::waitActive(page));
    }
    QPointer<VOCALE> voice;
    if (c.voiceWindow) {
      // The voice window lists the named outputs.
      fixtures::connection().Execute("DELETE FROM nick");
      fixtures::insertRow("nick", {{"ID", "1"}, {"codice", "005111"}, {"campo", "9"}, {"tipologia", "RELE"},
                                   {"nick", "Luce sala"}});
      ASSERT_TRUE(real_display::click(page->Image16));
      voice = &Forms::get<VOCALE>();
      ASSERT_TRUE(real_display::waitActive(voice));
      MSFlexGrid* grid = voice->MSFlexGrid1;
      ASSERT_EQ(grid->TextMatrix(1, 1), "Luce sala");
      ASSERT_TRUE(real_display::click(grid->viewport(), grid->visualRect(grid->model()->index(1, 5)).center()));
      if (!real_display::waitOn(voice, [](VOCALE& v) { return v.Text1->hasFocus(); }, 3000))
        ASSERT_TRUE(real_display::click(voice->Text1));
      real_display::type("30");
      ASSERT_TRUE(real_display::waitOn(voice, [](VOCALE& v) { return v.Text1->text() == "30"; }, 5000));
    }
    else {
      // The page's box for a module's code, ready to be typed into.
      ASSERT_TRUE(real_display::click(page->Image3));
      ASSERT_TRUE(real_display::waitOn(page, [](Form3& p) { return p.Text3->hasFocus(); }, 5000));
    }
    const QString bad = file + ".altro";
    fixtures::writeFile(bad, c.bytes);
    dialogs::clearShown();
    copyOver(c.voiceWindow ? QStringLiteral("/dev/null") : bad, file);
    QFile::remove(bad);

    // The installer's next action, unless the page's clock, which looks at
    // the file every second, came first and the windows are gone already.
    const QPointer<Form3> shown(page);
    if (c.voiceWindow && voice && voice->isVisible())
      real_display::click(voice->Command1);  // INSERISCI
    else if (!c.voiceWindow && shown && shown->isVisible())
      real_display::type("0");

    EXPECT_TRUE(startWindowAlone()) << real_display::visibleWindows().join(", ").toStdString();
    const QString notice = "Il file è stato cambiato da un altro programma e non si può più leggere come "
                           "progetto.\r\nFile: " + file + "\r\n" + c.why +
                           "\r\nIl progetto è stato chiuso: nel file non è stato scritto nulla. | ATTENZIONE";
    if (c.voiceWindow)
      EXPECT_EQ(messages(), (QStringList{notice, closedWithTheProject({"Controllo vocale"})}));
    else
      EXPECT_EQ(messages(), QStringList{notice});
    EXPECT_FALSE(voice);
    EXPECT_FALSE(Forms::isLoaded<Form3>());
    EXPECT_FALSE(Forms::isLoaded<MODULI>());
    EXPECT_EQ(fixtures::fileBytes(file), c.bytes) << "written into the bad file";
    EXPECT_FALSE(fixtures::mainWindow().CN.isOpen());
  }
}

// The link editor with a push button chosen, the file emptied by another
// program, and the notice up ("...non si può più leggere come progetto...
// Il progetto è stato chiuso") while the installer reads it; three seconds
// later another project is written into the file, and the page's clock
// ticks on. The project stays closed: nothing tells that the file was
// opened anew, and the other project's file is left as it was written.
TEST_F(ChangedFile, AProjectClosedAsUnreadableIsNotOpenedAgainByALaterLook) {
  other = fixtures::otherProject(
      file, {"INSERT INTO attive (ID, Codice, nome) SELECT max(ID) + 1, '006311', 'Cucina' FROM attive"}, 1);
  fixtures::modulo("000101", "Pulsantiera");
  fixtures::punto({"000101", "1", "1", "INPUT", "P", "Pulsante uno"});
  ASSERT_TRUE(real_display::click(page->Image7));
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form9>(); }, 20000));
  const QPointer<Form9> editor = &Forms::get<Form9>();
  ASSERT_TRUE(real_display::waitActive(editor));
  QComboBox* list = editor->Combo_COMANDI;
  ASSERT_TRUE(real_display::waitOn(editor, [list](Form9&) { return list->findText("Pulsante uno") >= 0; }, 10000));
  ASSERT_TRUE(real_display::click(list));
  real_display::type("Pulsante uno");
  real_display::key("Return");
  ASSERT_TRUE(real_display::waitOn(editor, [list](Form9&) { return list->currentText() == "Pulsante uno"; }, 10000));

  QString notice;
  QByteArray written;
  bool answered = false;
  const bool up = fixtures::whileBoxOpen(
      [&] {
        dialogs::clearShown();
        copyOver(QStringLiteral("/dev/null"), file);
        // The installer's next choice, unless the page's clock found the
        // file first and its notice is up already.
        if (editor && !QApplication::activeModalWidget()) {
          real_display::click(list);
          real_display::key("Escape");
        }
        fixtures::waitFor([&answered] { return answered; }, 30000);
      },
      [&](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box)) notice = message->text();
        dialogs::clearShown();
        QTest::qWait(3000);  // the installer reads the notice
        copyOver(other, file);
        written = fixtures::fileBytes(file);
        QTest::qWait(2500);  // the page's clock ticks meanwhile
        answered = true;
      });
  ASSERT_TRUE(up) << "no notice came";
  EXPECT_TRUE(notice.startsWith("Il file è stato cambiato da un altro programma e non si può più leggere"))
      << notice.toStdString();

  EXPECT_TRUE(fixtures::waitFor([] { return !fixtures::mainWindow().CN.isOpen(); }, 20000));
  for (const QString& m : messages()) EXPECT_FALSE(m.contains("riaperto")) << m.toStdString();
  EXPECT_TRUE(fixtures::fileBytes(file) == written) << "written into the other project's file";
}

// The preferences, shown over the page and waited for by the page's entry,
// when the file is emptied: the page's clock finds it, and the preferences
// go with the project at once, named as the page's entry names them; the
// start window comes back alone. (They stayed up alone on the screen, over
// a project the notice had just said was closed, until the installer
// closed them.)
TEST_F(ChangedFile, ThePreferencesShownOverThePageGoWithAnUnreadableFile) {
  // The page's entry waits while the preferences are up: what the other
  // program does, it does meanwhile. Preferences still up long after the
  // page's clock has looked are closed by the test, and that is the fault.
  QPointer<HELP> preferences;
  bool emptied = false, stayed = false;
  std::function<void()> whenUp = [&] {
    if (!Forms::isLoaded<HELP>() || !Forms::get<HELP>().isActiveWindow()) {
      QTimer::singleShot(50, qApp, whenUp);
      return;
    }
    preferences = &Forms::get<HELP>();
    dialogs::clearShown();
    copyOver(QStringLiteral("/dev/null"), file);
    emptied = true;
    QTimer::singleShot(20000, qApp, [&] {
      if (!preferences || !preferences->isVisible()) return;
      stayed = true;
      preferences->Unload();
    });
  };
  QTimer::singleShot(50, qApp, whenUp);
  real_display::click(page->Image11);
  ASSERT_TRUE(fixtures::waitFor([&] { return emptied; }, 20000));

  EXPECT_TRUE(startWindowAlone()) << real_display::visibleWindows().join(", ").toStdString();
  EXPECT_FALSE(stayed) << "the preferences stayed up over the closed project";
  const QString notice = "Il file è stato cambiato da un altro programma e non si può più leggere come "
                         "progetto.\r\nFile: " + file + "\r\nIl file è vuoto."
                         "\r\nIl progetto è stato chiuso: nel file non è stato scritto nulla. | ATTENZIONE";
  EXPECT_EQ(messages(), (QStringList{notice, closedWithTheProject({"Preferenze"})}));
  EXPECT_FALSE(fixtures::mainWindow().CN.isOpen());
  EXPECT_EQ(fixtures::fileBytes(file), QByteArray()) << "written into the bad file";
}

// "ESCI" in the module editor asks "Vuoi veramente uscire senza salvare ?";
// while the question is up another project is copied over the file, and
// the editor's next tick finds it: the editor goes, named by its module,
// and its question with it; the page behind counts the modules of the file
// on the disk.
TEST_F(ChangedFile, TheQuestionOfAClosedModuleEditorGoesWithIt) {
  other = fixtures::otherProject(
      file, {"INSERT INTO attive (ID, Codice, nome) SELECT max(ID) + 1, '006311', 'Cucina' FROM attive"}, 1);
  const QPointer<MODULI> editor = editorOf("005111");
  ASSERT_TRUE(editor) << real_display::visibleWindows().join(", ").toStdString();

  bool asked = false;
  bool boxLeft = true;
  const bool up = fixtures::whileBoxOpen([&] { fixtures::click(editor->Image1[9]); },  // ESCI
                                         [&](QWidget* box) {
                                           asked = qobject_cast<QMessageBox*>(box) &&
                                                   static_cast<QMessageBox*>(box)->text() == MSG[63];
                                           const QPointer<QWidget> question(box);
                                           dialogs::clearShown();
                                           copyOver(other, file);
                                           fixtures::waitFor([&] { return !editor || !editor->isLoaded(); }, 20000);
                                           boxLeft = question && question->isVisible();
                                         });
  ASSERT_TRUE(up);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(editor && editor->isLoaded());
  EXPECT_FALSE(boxLeft) << "the question stayed over the page";
  EXPECT_EQ(messages(), (QStringList{replaced(file), closedWindows({"Modulo 005111 Luce sala"})}));
  // The page comes back anew in the editor's place.
  const auto pageBack = [] {
    return Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible() &&
           Forms::get<Form3>().Caption().endsWith("moduli    2");
  };
  EXPECT_TRUE(fixtures::waitFor(pageBack, 20000))
      << (Forms::isLoaded<Form3>() ? Forms::get<Form3>().Caption().toStdString() : "no page");
}

// The service window recording the bus when another project is copied over
// the file: the window holds no row of the file, so it stays; a click on
// it tells the change, closes nothing and the window lists the modules of
// the file on the disk; the events recorded before stay on its monitor, and
// the next ones come on.
class ChangedUnderTheService : public ::testing::Test, public service_fixture::Bench {
 protected:
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    prepare();
  }
};

TEST_F(ChangedUnderTheService, TheServiceWindowStaysAndItsMonitorGoesOn) {
  using service_fixture::frame;
  const QString file = fixtures::mainWindow().fileProgetto();
  const QString other = fixtures::otherProject(file,
                                               {"UPDATE attive SET nome = 'Cucina nuova' WHERE Codice = '12AF01'",
                                                "DELETE FROM attive WHERE Codice = '3C0001'"},
                                               1);
  Form3& page = Forms::get<Form3>();
  page.Show();
  SERVICE& w = open();
  const QPointer<SERVICE> service(&w);
  ASSERT_TRUE(real_display::waitActive(service));
  for (const char* body : {"812AF05FB", "812AF0509", "812AF05FB"}) receive(w, frame(body));
  const QString recorded = w.Label9[0]->text();
  ASSERT_EQ(recorded, "8  12AF  05  FB");
  ASSERT_EQ(w.Combo1->count(), 3);  // "Aggiungi modulo" and the two modules

  copyOver(other, file);
  dialogs::clearShown();
  ASSERT_TRUE(real_display::click(w.Command8));  // MONITOR DI LINEA BUS

  EXPECT_TRUE(real_display::waitOn(service, [](SERVICE& s) { return s.Combo1->count() == 2; }, 5000))
      << "the module list not read anew";
  ASSERT_TRUE(service && service->isLoaded()) << "the service window was closed";
  EXPECT_TRUE(service->isVisible());
  EXPECT_EQ(messages(), QStringList{replaced(file)});
  EXPECT_EQ(service->Label9[0]->text(), recorded);
  receive(w, frame("812AF0509"));
  EXPECT_EQ(columns(w).mid(0, 2), (QStringList{"12AF", "Cucina nuova"}));
  EXPECT_TRUE(page.Caption().endsWith("moduli    1")) << page.Caption().toStdString();
  QFile::remove(other);
}

namespace {

// Where the installer is left once a file that can no longer be read has
// closed the project: the start window alone, no window of the project
// loaded, the connection let go, and the file as the other program left it.
void leftOnTheStartWindow(const QString& file, const QByteArray& bytes) {
  EXPECT_TRUE(startWindowAlone()) << real_display::visibleWindows().join(", ").toStdString();
  for (const Form* w : Forms::loaded())
    EXPECT_FALSE(Forms::worksOnProject(*w)) << w->formName().toStdString() << " still loaded";
  EXPECT_FALSE(fixtures::mainWindow().CN.isOpen());
  EXPECT_EQ(fixtures::fileBytes(file), bytes) << "written into the file";
}

// None of the boxes says that an operation failed: the installer was told
// once that the project is closed, and no window went on to fail on it.
void nothingFailed(const QStringList& texts) {
  for (const QString& t : texts) EXPECT_FALSE(t.startsWith("Operazione non riuscita")) << t.toStdString();
}

}  // namespace

// The link editor with a pair and a mode chosen; the file emptied (`: >
// FILE`), 3 s later another project written into it (`cat OTHER > FILE`);
// CONFERMA unless a message is up already; OK on each message as it comes.
// The program lives on (it died after the last OK: the control of a timer
// whose look before its handler had closed the editor was read after it
// was deleted), the installer is on the start window, the editor is named
// once ("Collega") and no message tells a failure.
TEST_F(ChangedFile, TheLinkEditorOverAFileEmptiedThenRewrittenClosesOnce) {
  fixtures::modulo("000101", "Pulsantiera");
  fixtures::punto({"000101", "1", "1", "INPUT", "P", "Tasto ingresso"});
  fixtures::modulo("012011", "Rele");
  fixtures::punto({"012011", "10", "2", "RELE", "", "Luce cucina"});
  other = fixtures::otherProject(file, {"UPDATE attive SET nome = 'Altro' WHERE Codice = '012011'"}, 1);
  ASSERT_TRUE(real_display::click(page->Image7));
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form9>(); }, 20000));
  const QPointer<Form9> editor = &Forms::get<Form9>();
  ASSERT_TRUE(real_display::waitActive(editor));
  ASSERT_TRUE(real_display::waitOn(
      editor, [](Form9& e) { return e.Combo_UTILIZZATORI->findText("Luce cucina") >= 0; }, 10000));
  fixtures::pick(editor->Combo_COMANDI, "Tasto ingresso");
  fixtures::pick(editor->Combo_UTILIZZATORI, "Luce cucina");
  ASSERT_TRUE(real_display::click(editor->Option1[2]));  // "Pulsante passo-passo"

  fixtures::AnsweredBoxes boxes;
  shell(": > \"$1\"", file);
  // The installer comes back 3 s later; meanwhile the editor's clocks may
  // have found the file emptied, and their message waits for him. The
  // other project is written while it does, and he reads it a moment after.
  bool rewritten = false;
  QTimer::singleShot(3000, qApp, [&] {
    shell("cat \"$2\" > \"$1\"", file, {other});
    rewritten = true;
    QTimer::singleShot(1000, qApp, [&] { boxes.answering(); });
  });
  ASSERT_TRUE(fixtures::waitFor([&] { return rewritten; }, 60000));
  if (editor && editor->isVisible() && !fixtures::AnsweredBoxes::boxUp())
    real_display::click(editor->Image7);  // CONFERMA
  boxes.answering();

  leftOnTheStartWindow(file, fixtures::fileBytes(other));
  const QStringList texts = read(boxes.texts());
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_EQ(texts.first(), unreadable(file, "Il file è vuoto."));
  EXPECT_EQ(namings(texts, "Collega"), 1) << texts.join("\n").toStdString();
  nothingFailed(texts);
}

// The module editor's close box pressed with a name typed: "Vuoi veramente
// uscire senza salvare ?" is up when the file is emptied, written over with
// bytes that are no database or cut to half its size; "Sì" on the
// question. The notice tells the cause once; the editor is named once at
// most (the installer left it, or the project's reaction closed it with its
// question), nothing fails, the page does not
// come back over the closed project, and the program lives on (it died, a
// window unloaded twice: by the close box's road and by the reaction's).
TEST_F(ChangedFile, TheModuleEditorsCloseBoxQuestionOverAnUnreadableFile) {
  struct Case {
    const char* name;
    const char* script;  // the other program's change of "$1"
    const char* why;
  };
  const Case cases[] = {
      {"emptied", ": > \"$1\"", "Il file è vuoto."},
      {"garbage", "head -c 6000 /dev/zero | tr '\\0' k > \"$1\"", "Il file non è un database."},
      {"cut to half", "truncate -s $(( $(stat -c %s \"$1\") / 2 )) \"$1\"", nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QPointer<MODULI> editor = editorWithANameTyped(n++);
    ASSERT_TRUE(editor) << real_display::visibleWindows().join(", ").toStdString();

    dialogs::clearShown();
    QByteArray left;
    bool asked = false;
    const bool up = fixtures::whileBoxOpen([&] { real_display::closeBox(editor, 2000); },
                                           [&](QWidget* box) {
                                             asked = qobject_cast<QMessageBox*>(box) &&
                                                     static_cast<QMessageBox*>(box)->text() == MSG[63];
                                             shell(c.script, file);
                                             left = fixtures::fileBytes(file);
                                             if (auto* question = qobject_cast<QMessageBox*>(box))
                                               real_display::click(question->button(QMessageBox::Yes));
                                           });
    ASSERT_TRUE(up);
    EXPECT_TRUE(asked);
    leftOnTheStartWindow(file, left);
    const QStringList said = messages();
    ASSERT_FALSE(said.isEmpty());
    if (c.why)
      EXPECT_EQ(said.first(), unreadable(file, c.why));
    else
      EXPECT_TRUE(said.first().startsWith(unreadable(file, "").section("\r\n", 0, 1))) << said.first().toStdString();
    // Named at most once: by no message when the file is found only after
    // the installer's answer, once when a look while the question is up
    // closes the editor with its question.
    EXPECT_LE(namings(said, "Modulo 005111 Luce sala"), 1) << said.join("\n").toStdString();
    nothingFailed(said);
  }
}

// The module editor over a file that can no longer be read (emptied, made
// garbage, cut to half), a name typed and the zone editor opened from it;
// Salva. The notice, then one message naming the editor and the zone
// editor once each; the start window alone. (The editor stayed up alone
// with the typing, its save failing, the zone editor behind it.)
TEST_F(ChangedFile, TheModuleEditorAndItsZoneEditorGoWithAnUnreadableFile) {
  struct Case {
    const char* name;
    const char* script;
    bool zoneEditor;  // opened from the module editor before the change
  };
  const Case cases[] = {
      {"emptied", ": > \"$1\"", false},
      {"garbage", "head -c 6000 /dev/zero | tr '\\0' k > \"$1\"", true},
      {"cut to half", "truncate -s $(( $(stat -c %s \"$1\") / 2 )) \"$1\"", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QPointer<MODULI> editor = editorWithANameTyped(n++);
    ASSERT_TRUE(editor) << real_display::visibleWindows().join(", ").toStdString();

    dialogs::clearShown();
    QStringList names{"Modulo 005111 Luce sala"};
    QByteArray left;
    if (c.zoneEditor) {
      // The zone editor, shown modally from the editor's "+": the change and
      // the installer's click on it, while the editor waits for it.
      bool done = false;
      std::function<void()> whenUp = [&] {
        if (!Forms::isLoaded<Zone>() || !Forms::get<Zone>().isActiveWindow()) {
          QTimer::singleShot(50, qApp, whenUp);
          return;
        }
        const QPointer<Zone> zone = &Forms::get<Zone>();
        shell(c.script, file);
        left = fixtures::fileBytes(file);
        real_display::click(zone->Command1);  // "Aggiungi nuova zona"
        done = true;
      };
      QTimer::singleShot(50, qApp, whenUp);
      real_display::click(editor->Command1[9]);
      ASSERT_TRUE(fixtures::waitFor([&] { return done; }, 30000));
      names << "Zone";
    } else {
      shell(c.script, file);
      left = fixtures::fileBytes(file);
      if (editor && editor->isVisible()) real_display::click(editor->Image1[1]);  // Salva
    }
    leftOnTheStartWindow(file, left);
    const QStringList said = messages();
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.first().endsWith("Il progetto è stato chiuso: nel file non è stato scritto nulla. | ATTENZIONE"))
        << said.first().toStdString();
    for (const QString& name : names) EXPECT_EQ(namings(said, name), 1) << name.toStdString() << "\n" << said.join("\n").toStdString();
    nothingFailed(said);
  }
}

// The programming window's "Start Tutto" on the LAN programmer; the file
// emptied by another process at the run's first frame. The run stops,
// the programming window goes with the project, and the installer is on
// the start window; no message tells a failure.
TEST_F(ChangedFile, TheProgrammingWindowsRunOverAnEmptiedFileEndsOnTheStartWindow) {
  FakeProgrammer fake;
  programming::attese() = {60000, 20, 50};
  fixtures::connectLanProgrammer(fake);
  ASSERT_TRUE(real_display::click(page->Image8));
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form4>(); }, 20000));
  const QPointer<Form4> run = &Forms::get<Form4>();
  ASSERT_TRUE(real_display::waitActive(run));
  bool emptied = false;
  fake.setResponder([&](const QByteArray&) {
    if (!emptied) shell(": > \"$1\"", file);
    emptied = true;
    return QByteArray();
  });
  dialogs::clearShown();
  real_display::click(run->Image1);  // "Start Tutto"
  ASSERT_TRUE(fixtures::waitFor([&] { return emptied; }, 30000));
  fake.setResponder(nullptr);

  leftOnTheStartWindow(file, QByteArray());
  const QStringList said = messages();
  ASSERT_FALSE(said.isEmpty());
  EXPECT_EQ(said.first(), unreadable(file, "Il file è vuoto."));
  nothingFailed(said);
}
