// The end of a test case leaves the process as a new one starts: several
// cases run in one process (a suite run by its filter) each begin with no
// window, a data root of their own and the program's state as at start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "buslink/bus_hooks.h"
#include "buslink/port_table.h"
#include "buslink/seriale.h"
#include "fixtures/case_isolation.h"
#include "fixtures/project_fixture.h"
#include "kit/dialogs.h"
#include "kit/form.h"
#include "programming/form4.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_preferenze.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;

// What one case leaves behind, and the next case's view of it. The same
// project name in both cases is what made the second case of a suite fail
// at its set-up ("the project folder cannot be made").
TEST(CaseIsolation, TheNextCaseFindsNothingTheLastOneLeft) {
  const QString project = fixtures::newProject("Casa");
  ASSERT_FALSE(project.isEmpty());
  const QString firstRoot = paths::root();
  QPointer<MDIForm1> page(&fixtures::mainWindow());
  QPointer<SERIALE> window(&Forms::get<SERIALE>());
  window->Show();
  LINGUE::ITALIANO();
  MODO_SERVICE = "SI";
  MAX_OUT_UNIVOCO = 7;                     // starts at -1
  PUNTI_NICK.assign(3, "Luce");            // starts as 256 empty texts
  ELENCO_PREFERENZE[3][2] = "x";           // an array of arrays
  STORICO_ERRORI.file("(0A0102)");         // a history list counts its lines
  bool hookCalled = false;
  bus_hooks::DALI_RIC = [&] { hookCalled = true; };
  dialogs::MsgBox("?");
  dialogs::answer(dialogs::vbYes);         // an answer no box took
  port_table::addPort("/dev/pts/korvo-case-isolation");
  programming::attese().keepAlive = 1;     // a wait a test shortened
  SERVICE::kept().PASSO_ENERGIA = 3;

  fixtures::endCase();
  fixtures::startCase();

  EXPECT_TRUE(page.isNull());
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(Forms::loaded().empty());
  EXPECT_NE(paths::root(), firstRoot);
  EXPECT_FALSE(QFileInfo::exists(firstRoot));
  EXPECT_EQ(MSG[1], "");
  EXPECT_EQ(LINGUA, "");
  EXPECT_EQ(MODO_SERVICE, "");
  EXPECT_EQ(MAX_OUT_UNIVOCO, -1);
  EXPECT_EQ(PUNTI_NICK, std::vector<QString>(256));
  EXPECT_EQ(ELENCO_PREFERENZE[3][2], "");
  EXPECT_EQ(STORICO_ERRORI.count, 0);
  EXPECT_FALSE(bus_hooks::DALI_RIC);
  EXPECT_TRUE(dialogs::shown().empty());
  EXPECT_EQ(dialogs::MsgBox("?", dialogs::vbYesNo), dialogs::vbNo);
  EXPECT_FALSE(port_table::ports().contains("/dev/pts/korvo-case-isolation"));
  EXPECT_EQ(programming::attese().keepAlive, programming::Attese{}.keepAlive);
  EXPECT_EQ(SERVICE::kept().PASSO_ENERGIA, 0);
  EXPECT_FALSE(hookCalled);

  // The same project again, in the new root, on a new main window.
  const QString again = fixtures::newProject("Casa");
  ASSERT_FALSE(again.isEmpty());
  EXPECT_TRUE(again.startsWith(paths::root()));
  EXPECT_EQ(fixtures::count("nick"), 0);
}
