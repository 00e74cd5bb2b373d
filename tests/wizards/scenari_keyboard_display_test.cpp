// The scenario wizard from the keyboard, on a real display: the start
// window, a new project with a relay module, the page, its "Scenari"
// picture; then keys only. The name typed at once goes into the name box,
// Enter is "Avanti", and in the second phase Tab lands first on the rows
// the installer chooses, not on ANNULLA, whose Space would drop them. The
// second phase opens in its name filter; Tab goes from there to the
// exclusion filter, then through the rows in reading order, the first row
// first, and on to SALVA and ANNULLA: the filters' captions ("Filtra
// (nome)", "Escludi (nome)") are no Tab stops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "shell/mdiform1.h"
#include "shell/way_in_display.h"
#include "wizards/scenari.h"

namespace {

std::string focused() {
  return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing";
}

// The wizard of a new project with a relay module, its name "Sera" typed
// and Enter: at its second phase, or nullptr, the failure told.
SCENARI* atTheSecondPhase() {
  Form3* page = way_in::newProjectsPage();
  if (!page) return nullptr;
  record_builder::newModule("003011", 16, "Luce");
  for (int p = 9; p <= 16; ++p) VARIABILI::PUNTI_TIPOLOGIA[p] = "RELE";  // its outputs are relays
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("003011", "");
  fixtures::mainWindow().ELENCO_MODULI();

  if (!real_display::click(page->ImageA5) || !fixtures::waitFor([] { return Forms::isLoaded<SCENARI>(); }, 20000)) {
    ADD_FAILURE() << "no wizard";
    return nullptr;
  }
  const QPointer<SCENARI> wizard = &Forms::get<SCENARI>();
  if (!real_display::waitActive(wizard)) return nullptr;
  real_display::type("Sera");
  if (!real_display::waitOn(wizard, [](SCENARI& w) { return w.Text3->text() == "Sera"; }, 10000)) {
    ADD_FAILURE() << "typed into " << focused() << "; the name box holds \"" << wizard->Text3->text().toStdString()
                  << "\"";
    return nullptr;
  }
  real_display::key("Return");
  if (!real_display::waitOn(wizard, [](SCENARI& w) { return w.Frame1->isVisible(); }, 10000)) {
    ADD_FAILURE() << "Enter did not take the wizard to its second phase";
    return nullptr;
  }
  EXPECT_EQ(wizard->Command_AVANTI->text(), "SALVA");
  return wizard;
}

}  // namespace

TEST(RealDisplay, TheScenarioWizardIsWorkedFromTheKeyboard) {
  ASSERT_TRUE(real_display::active());
  const QPointer<SCENARI> wizard = atTheSecondPhase();
  ASSERT_TRUE(wizard);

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

TEST(RealDisplay, TheScenarioWizardsSecondPhaseIsTabbedInReadingOrderAfterItsFilters) {
  ASSERT_TRUE(real_display::active());
  const QPointer<SCENARI> wizard = atTheSecondPhase();
  ASSERT_TRUE(wizard);
  ASSERT_TRUE(real_display::waitOn(wizard, [](SCENARI& w) { return w.Text8->hasFocus(); }, 10000))
      << "the second phase opened with the focus in " << focused();

  // The filters, each row's OFF and ON from the first, the buttons.
  QStringList expected{"Text1"};
  for (int i = 1; i <= int(wizard->NUMERO_RIGHE); ++i)
    if (wizard->Check3[i]->isVisible()) expected << wizard->Check2[i]->objectName() << wizard->Check3[i]->objectName();
  ASSERT_GT(expected.size(), 10);
  expected << "Command_AVANTI" << "Command_ANNULLA" << "Text8";

  QStringList trail;
  for (int i = 0; i < 2 * expected.size() && !(i > 0 && wizard->Text8->hasFocus()); ++i) {
    QWidget* before = QApplication::focusWidget();
    real_display::key("Tab");
    if (!real_display::waitOn(wizard, [before](SCENARI&) { return QApplication::focusWidget() != before; }, 10000))
      break;
    trail << QString::fromStdString(focused());
  }
  EXPECT_EQ(trail.join(" "), expected.join(" "));
  EXPECT_FALSE(wizard->Check2[1]->isChecked() || wizard->Check3[1]->isChecked());
}
