// The open project's file left by another program with the content the
// program last wrote, on a real display, while the installer works in a
// window: a backup or synchronising program renames a byte-identical copy
// over it, the file is removed and put back two seconds later, one of the
// header's reserved bytes or a byte of a page's unused space is changed in
// place. None of these is a change of the project: the window stays with
// what was typed in it, nothing is told, and what it saves lands in the
// file at the project's name.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QProcess>

#include "fixtures/file_pages.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/open_box.h"
#include "fixtures/point_list_fixture.h"
#include "fixtures/project_fixture.h"
#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "link_editor/form9.h"
#include "module_editor/moduli.h"
#include "shared/variabili.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "shell/way_in_display.h"
#include "voice/vocale.h"
#include "wizards/scenari.h"

using fixtures::messages;

namespace {

// What another program does to the file, run by the shell with F the file,
// B a byte's place and V a file holding the byte written there.
struct Change {
  const char* what;
  const char* script;
  int64_t (*where)(const QByteArray& bytes);  // the byte changed, when one is
};
const Change kChanges[] = {
    {"a copy of the same bytes renamed over it", R"(cp -p "$F" "$F.tmp" && mv "$F.tmp" "$F")", nullptr},
    {"removed, and put back two seconds later", R"(cp -p "$F" "$F.bak" && rm "$F" && sleep 2 && mv "$F.bak" "$F")",
     nullptr},
    {"the header's reserved byte 72 changed in place", R"(dd if="$V" of="$F" bs=1 seek="$B" conv=notrunc status=none)",
     [](const QByteArray&) -> int64_t { return 72; }},
    {"a byte of a page's unused space changed in place",
     R"(dd if="$V" of="$F" bs=1 seek="$B" conv=notrunc status=none)", fixtures::anUnusedByte},
};

// `c` done to `file` by another process, the event loop turning meanwhile
// (the page's clock ticks, as it does while the installer waits).
void byAnotherProgram(const Change& c, const QString& file) {
  const QByteArray before = fixtures::fileBytes(file);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("F", file);
  const QString byte = file + ".byte";
  if (c.where) {
    const int64_t at = c.where(before);
    ASSERT_GT(at, 0) << c.what;
    fixtures::writeFile(byte, QByteArray(1, char(before.at(at) ^ 0x5a)));
    env.insert("B", QString::number(at));
    env.insert("V", byte);
  }
  QProcess shell;
  shell.setProcessEnvironment(env);
  shell.start("sh", {"-c", c.script});
  ASSERT_TRUE(fixtures::waitFor([&shell] { return shell.state() == QProcess::NotRunning; }, 60000));
  QFile::remove(byte);
  ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
  ASSERT_EQ(fixtures::fileBytes(file) == before, c.where == nullptr) << c.what;
}

// What `sql` reads in the file at `file`'s name, on a connection of its own.
QString onDisk(const QString& file, const QString& sql) {
  db::Connection cn;
  cn.Open(file, db::Connection::Access::ReadOnly);
  return cn.Scalar(sql);
}

// The page of a new project "Casa" with module 005111 "Luce sala", its
// relay 9 named for the voice window.
class SameContent : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    page = way_in::newProjectsPage();
    ASSERT_NE(page, nullptr);
    record_builder::newModule("005111", 16);
    VARIABILI::MODULO_NOME = "Luce sala";
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("005111", "");
    fixtures::mainWindow().ELENCO_MODULI();
    file = fixtures::mainWindow().fileProgetto();
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(real_display::waitActive(page));
  }

  Form3* page = nullptr;
  QString file;
};

}  // namespace

// The voice window: a maximum time typed into a row, the file changed, and
// INSERISCI: the window stays and the time is in the file at the name, for
// each change in turn.
TEST_F(SameContent, TheVoiceWindowKeepsItsTypingAndSavesIt) {
  fixtures::connection().Execute("DELETE FROM nick");
  fixtures::insertRow("nick", {{"ID", "1"}, {"codice", "005111"}, {"campo", "9"}, {"tipologia", "RELE"},
                               {"nick", "Luce sala"}});
  ASSERT_TRUE(real_display::click(page->Image16));
  const QPointer<VOCALE> voice = &Forms::get<VOCALE>();
  ASSERT_TRUE(real_display::waitActive(voice));
  MSFlexGrid* grid = voice->MSFlexGrid1;
  ASSERT_EQ(grid->TextMatrix(1, 1), "Luce sala");
  int round = 0;
  for (const Change& c : kChanges) {
    SCOPED_TRACE(c.what);
    const QString typed = QString::number(31 + round++);
    ASSERT_TRUE(real_display::click(grid->viewport(), grid->visualRect(grid->model()->index(1, 5)).center()));
    if (!real_display::waitOn(voice, [](VOCALE& v) { return v.Text1->hasFocus(); }, 3000))
      ASSERT_TRUE(real_display::click(voice->Text1));
    real_display::key("ctrl+a");
    real_display::type(typed);
    ASSERT_TRUE(real_display::waitOn(voice, [&typed](VOCALE& v) { return v.Text1->text() == typed; }, 5000));
    dialogs::clearShown();

    byAnotherProgram(c, file);
    ASSERT_TRUE(voice && voice->isVisible()) << "closed while another program worked on the file";
    ASSERT_EQ(voice->Text1->text(), typed);
    ASSERT_TRUE(real_display::click(voice->Command1));  // INSERISCI

    EXPECT_TRUE(real_display::waitOn(voice, [](VOCALE& v) { return v.Text1->text().isEmpty(); }, 10000));
    EXPECT_EQ(messages(), QStringList{});
    ASSERT_TRUE(voice && voice->isVisible()) << real_display::visibleWindows().join(", ").toStdString();
    EXPECT_EQ(grid->TextMatrix(1, 5), typed);
    EXPECT_EQ(onDisk(file, "SELECT tempi FROM nick WHERE ID = 1"), typed);
    if (HasFailure()) return;
  }
}

// The module editor with a name typed, its close picture pressed, and
// "Vuoi veramente uscire senza salvare ?" up while another program works on
// the file; "No", and the name typed again: the editor stays with it. At the
// end the name is saved into the file at the name.
TEST_F(SameContent, TheModuleEditorsQuestionIsAnsweredAndTheNameSaved) {
  const QPointer<MODULI> editor = way_in::openedByCode<MODULI>(*page, "005111");
  ASSERT_TRUE(editor) << real_display::visibleWindows().join(", ").toStdString();
  ASSERT_TRUE(real_display::click(editor->Text24));
  real_display::key("ctrl+a");
  real_display::type("Luce cucina");
  ASSERT_TRUE(real_display::waitOn(editor, [](MODULI& m) { return m.Text24->text() == "Luce cucina"; }, 5000));
  for (const Change& c : kChanges) {
    SCOPED_TRACE(c.what);
    dialogs::clearShown();
    const QString asked = fixtures::answerOpenBox([&] { real_display::click(editor->Image1[9]); },  // ESCI
                                                  [&] { byAnotherProgram(c, file); }, QMessageBox::No);
    EXPECT_EQ(asked, VARIABILI::MSG[63]);
    // The installer's next action in the editor: the name typed again.
    ASSERT_TRUE(editor && real_display::click(editor->Text24));
    real_display::key("ctrl+a");
    real_display::type("Luce cucina");
    EXPECT_TRUE(real_display::waitOn(editor, [](MODULI& m) { return m.Text24->text() == "Luce cucina"; }, 5000));
    EXPECT_EQ(messages(), QStringList{});
    ASSERT_TRUE(editor && editor->isVisible()) << real_display::visibleWindows().join(", ").toStdString();
    EXPECT_EQ(editor->Text24->text(), "Luce cucina");
    if (HasFailure()) return;
  }
  dialogs::clearShown();
  ASSERT_TRUE(real_display::click(editor->Image1[1]));  // save
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<MODULI>(); }, 20000));
  EXPECT_EQ(messages(), QStringList{});
  EXPECT_EQ(onDisk(file, "SELECT nome FROM attive WHERE Codice = '005111'"), "Luce cucina");
}

// The scenario wizard at its second phase, its name "Sera" typed: after
// each change a filter typed into its list of points runs; the wizard
// stays with its name.
TEST_F(SameContent, TheScenarioWizardKeepsItsName) {
  for (int p = 9; p <= 16; ++p) VARIABILI::PUNTI_TIPOLOGIA[p] = "RELE";
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("005111", "");
  ASSERT_TRUE(real_display::click(page->ImageA5));
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<SCENARI>(); }, 20000));
  const QPointer<SCENARI> wizard = &Forms::get<SCENARI>();
  ASSERT_TRUE(real_display::waitActive(wizard));
  real_display::type("Sera");
  ASSERT_TRUE(real_display::waitOn(wizard, [](SCENARI& w) { return w.Text3->text() == "Sera"; }, 10000));
  real_display::key("Return");
  ASSERT_TRUE(real_display::waitOn(wizard, [](SCENARI& w) { return w.Frame1->isVisible(); }, 10000));
  for (const Change& c : kChanges) {
    SCOPED_TRACE(c.what);
    dialogs::clearShown();
    byAnotherProgram(c, file);
    ASSERT_TRUE(wizard && real_display::click(wizard->Text8));
    real_display::type("Luce");
    EXPECT_TRUE(real_display::waitOn(wizard, [](SCENARI& w) { return w.Text8->text() == "Luce"; }, 10000));
    real_display::key("ctrl+a");
    real_display::key("BackSpace");
    EXPECT_TRUE(real_display::waitOn(wizard, [](SCENARI& w) { return w.Text8->text().isEmpty(); }, 10000));
    EXPECT_EQ(messages(), QStringList{});
    ASSERT_TRUE(wizard && wizard->isVisible()) << real_display::visibleWindows().join(", ").toStdString();
    EXPECT_EQ(wizard->Text3->text(), "Sera");
    if (HasFailure()) return;
  }
}

// The link editor with a push button of the module chosen in its command
// list: after each change the other push button is chosen; the editor
// stays and shows the point chosen.
TEST_F(SameContent, TheLinkEditorKeepsItsChoice) {
  fixtures::modulo("000101", "Pulsantiera");
  fixtures::punto({"000101", "1", "1", "INPUT", "P", "Pulsante due"});
  fixtures::punto({"000101", "2", "2", "INPUT", "P", "Pulsante uno"});
  ASSERT_TRUE(real_display::click(page->Image7));
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form9>(); }, 20000));
  const QPointer<Form9> editor = &Forms::get<Form9>();
  ASSERT_TRUE(real_display::waitActive(editor));
  QComboBox* list = editor->Combo_COMANDI;
  ASSERT_TRUE(real_display::waitOn(editor, [list](Form9&) { return list->findText("Pulsante uno") >= 0; }, 10000));
  const QStringList choices{"Pulsante uno", "Pulsante due"};
  int round = 0;
  for (const Change& c : kChanges) {
    SCOPED_TRACE(c.what);
    const QString choice = choices[round % 2];
    const QString point = round++ % 2 == 0 ? "000101/2" : "000101/1";
    dialogs::clearShown();
    byAnotherProgram(c, file);
    ASSERT_TRUE(editor && real_display::click(list));
    real_display::type(choice);
    real_display::key("Return");
    EXPECT_TRUE(real_display::waitOn(
        editor, [&](Form9& e) { return list->currentText() == choice && e.Label26[0]->text() == point; }, 10000))
        << "the list chose \"" << list->currentText().toStdString() << "\"";
    EXPECT_EQ(messages(), QStringList{});
    ASSERT_TRUE(editor && editor->isVisible()) << real_display::visibleWindows().join(", ").toStdString();
    if (HasFailure()) return;
  }
}
