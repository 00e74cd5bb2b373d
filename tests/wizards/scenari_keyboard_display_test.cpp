// The scenario wizard from the keyboard, on a real display: the start
// window, a new project with a relay module, the page, its "Scenari"
// picture; then keys only. The name typed at once goes into the name box,
// Enter is "Avanti", and in the second phase Tab lands first on the rows
// the installer chooses, not on ANNULLA, whose Space would drop them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "shell/mdiform1.h"
#include "shell/way_in_display.h"
#include "wizards/scenari.h"

TEST(RealDisplay, TheScenarioWizardIsWorkedFromTheKeyboard) {
  ASSERT_TRUE(real_display::active());
  Form3* page = way_in::newProjectsPage();
  ASSERT_NE(page, nullptr);
  record_builder::newModule("003011", 16, "Luce");
  for (int p = 9; p <= 16; ++p) VARIABILI::PUNTI_TIPOLOGIA[p] = "RELE";  // its outputs are relays
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("003011", "");
  fixtures::mainWindow().ELENCO_MODULI();

  ASSERT_TRUE(real_display::click(page->ImageA5));
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<SCENARI>(); }, 20000));
  const QPointer<SCENARI> wizard = &Forms::get<SCENARI>();
  ASSERT_TRUE(real_display::waitActive(wizard));
  real_display::type("Sera");
  ASSERT_TRUE(real_display::waitOn(wizard, [](SCENARI& w) { return w.Text3->text() == "Sera"; }, 10000))
      << "typed into "
      << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "nothing")
      << "; the name box holds \"" << wizard->Text3->text().toStdString() << "\"";

  real_display::key("Return");
  ASSERT_TRUE(real_display::waitOn(wizard, [](SCENARI& w) { return w.Frame1->isVisible(); }, 10000))
      << "Enter did not take the wizard to its second phase";
  ASSERT_EQ(wizard->Command_AVANTI->text(), "SALVA");

  // The first Tab, and Space there: the rows stay, and so does the phase.
  QWidget* before = QApplication::focusWidget();
  real_display::key("Tab");
  ASSERT_TRUE(
      real_display::waitOn(wizard, [before](SCENARI&) { return QApplication::focusWidget() != before; }, 10000));
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_NE(QApplication::focusWidget(), wizard->Command_ANNULLA)
      << "the first Tab of the second phase landed on ANNULLA";
  QWidget* first = QApplication::focusWidget();
  real_display::key("space");
  real_display::key("Tab");
  ASSERT_TRUE(
      real_display::waitOn(wizard, [first](SCENARI&) { return QApplication::focusWidget() != first; }, 10000));
  EXPECT_TRUE(wizard->Frame1->isVisible()) << "the second phase was dropped by Space after the first Tab";
  EXPECT_EQ(wizard->Label12->text(), "Nome scenario   Sera");
}
