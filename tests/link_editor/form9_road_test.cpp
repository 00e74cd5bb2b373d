// The whole road of a link, through the real windows: the start window makes
// a project, two modules go into it, the main page opens the link editor, a
// point of each module is picked, a mode chosen and confirmed, and the
// project file holds the link with both its programming strings (a dimmer
// output has the second one).
#include <gtest/gtest.h>

#include <QTest>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "link_editor/form9.h"
#include "link_editor_fixture.h"
#include "shared/variabili.h"
#include "shared/variabili_records.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::click;
using fixtures::scalar;

namespace {

// A module of eight points of one kind, stored as the module editor stores
// it.
void storeModule(const QString& code, const QString& kind, const QString& letter, const QString& name) {
  record_builder::newModule(code, 8, name);
  for (int p = 1; p <= 8; ++p) {
    PUNTI_TIPOLOGIA[p] = kind;
    PUNTI_ING[p] = letter;
    PUNTI_USC[p] = QString();
  }
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, QString());
}

}  // namespace

TEST(LinkRoad, FromANewProjectToAStoredLinkWithItsProgrammingStrings) {
  Form1& start = Forms::get<Form1>();
  start.Show();
  QTest::qWait(1);
  click(start.Image1[1]);
  QTest::keyClicks(start.Text2, "Ufficio");
  QTest::keyClick(start.Text2, Qt::Key_Return);
  QTest::qWait(1);
  ASSERT_TRUE(Forms::isLoaded<Form3>());
  SCALA_LARGHEZZA = 100;

  storeModule("000101", "INPUT", "P", "Tasto");
  storeModule("012005", "DIMMER", "", "Luce");

  Form9& f = villa::openEditor();
  ASSERT_TRUE(f.isVisible());
  villa::pick(f.Combo_COMANDI, "Tasto 2");
  villa::pick(f.Combo_UTILIZZATORI, "Luce 3");
  ASSERT_EQ(f.PASSO_GUIDA, "MODO");
  click(f.Option1[1]);
  click(f.Image7);

  ASSERT_EQ(fixtures::count("associazioni"), 1);
  EXPECT_EQ(scalar("SELECT identificativoTX || ' ' || identificativoRX || ' ' || PROG FROM associazioni"),
            "000101/2 012005/3 Pg");
  EXPECT_EQ(scalar("SELECT substr(modo_, 9, 1) FROM associazioni"), "1");
  EXPECT_FALSE(scalar("SELECT PROG1 FROM associazioni").isEmpty());
  EXPECT_FALSE(scalar("SELECT PROG2 FROM associazioni").isEmpty());
  EXPECT_EQ(scalar("SELECT Modificato FROM attive WHERE Codice = '012005'"), "Pg");
  EXPECT_TRUE(dialogs::shown().empty());
}
