// The module editor on a real display while another program touches the
// open project's file (a backup or sync program sets its time, not one byte
// changed): the name typed is saved into the file, the editor closes as a
// save closes it, and nothing is told. Another program's rewrite of the
// same file is still told at the next save, which then writes nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QProcess>

#include "buslink/funzioni_calcolo.h"

#include "module_editor/editor_fixture.h"
#include "shell/form3.h"
#include "shell/way_in_display.h"
#include "fixtures/real_display.h"

using fixtures::messages;

namespace {

class TouchedFileDisplay : public editor_fixture::EditorTest {
 protected:
  // The editor of `code`, opened by the code typed in the page's entry
  // box, up and active.
  static MODULI* openFromThePage(const QString& code) {
    Form3& page = Forms::get<Form3>();
    page.Show();
    if (!real_display::waitActive(&page)) return nullptr;
    return way_in::openedByCode<MODULI>(page, code);
  }

  // The module's name typed over the one in the editor's name box.
  static void typeName(MODULI& m, const QString& name) {
    EXPECT_TRUE(real_display::click(m.Text24));
    real_display::key("ctrl+a");
    real_display::type(name);
    EXPECT_EQ(m.Text24->text(), name);
  }

  static QString storedName() { return fixtures::scalar("SELECT nome FROM attive WHERE Codice = '006011'"); }
};

}  // namespace

TEST_F(TouchedFileDisplay, ANameTypedIsSavedIntoATouchedFileAndNothingIsTold) {
  ASSERT_TRUE(real_display::active());
  dialogs::useScript(true);
  storeModule("006011");
  fixtures::mainWindow().ELENCO_MODULI();
  const QString file = fixtures::mainWindow().fileProgetto();
  const QString code = "006011" + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO("006011");

  MODULI* m = openFromThePage(code.toLower());
  ASSERT_NE(m, nullptr) << "on the screen: " << real_display::visibleWindows().join(", ").toStdString();
  typeName(*m, "Luce sala");
  ASSERT_EQ(QProcess::execute("touch", {file}), 0);
  dialogs::clearShown();
  EXPECT_TRUE(real_display::click(m->Image1[1]));  // save

  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<MODULI>(); }));
  EXPECT_EQ(messages(), QStringList{});
  EXPECT_EQ(storedName(), "Luce sala");

  // The same name written over the file by another program (its own bytes
  // changed, its size, counter and time kept): the next save is told and
  // writes nothing.
  m = openFromThePage(code.toLower());
  ASSERT_NE(m, nullptr);
  typeName(*m, "Luce studio");
  QByteArray bytes = fixtures::fileBytes(file);
  ASSERT_EQ(bytes.count("Luce sala"), 1);
  bytes.replace("Luce sala", "Luce orto");
  const QString other = file + ".altro";
  {
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  dialogs::clearShown();
  ASSERT_EQ(QProcess::execute("cp", {other, file}), 0);
  QFile::remove(other);
  // The save, unless the page's clock, which looks at the file every
  // second, came first and the editor is gone already.
  const QPointer<MODULI> editor(m);
  if (editor && editor->isVisible()) real_display::click(editor->Image1[1]);

  EXPECT_TRUE(fixtures::waitFor([] { return !messages().isEmpty(); }));
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_EQ(messages().first(), fixtures::replacedNotice(file) + " | ATTENZIONE");
  EXPECT_EQ(storedName(), "Luce orto");
}
