// Saves that end with a notice closing by itself, on a real display: the
// zone cloning, the climate function and the deletion of a stored scenario.
// The notice comes up over the window that saved and goes by itself; the
// window is then still on the screen, active again, and takes the pointer.
#include <QTest>

#include "climate_lighting/z_clima_store_fixture.h"
#include "fixtures/real_display.h"
#include "shell/help.h"
#include "wizards/clona_fixture.h"
#include "wizards/scenari_fixture.h"

using namespace VARIABILI;

namespace {

::testing::AssertionResult noticeGoesAndTheWindowTakesAClick(Form& window, QWidget* target) {
  // The notice must first be seen on the screen: without this step the wait for its absence would
  // succeed at once when no notice ever opened. isLoaded is asked before get, so get is not
  // reached while HELP is not loaded.
  if (!fixtures::waitFor([] { return Forms::isLoaded<HELP>() && Forms::get<HELP>().isVisible(); }, 3000))
    return ::testing::AssertionFailure() << "no notice came up";
  // Nothing here closes the notice, so it has to unload by itself within the 6000 ms limit.
  if (!fixtures::waitFor([] { return !Forms::isLoaded<HELP>(); }, 6000))
    return ::testing::AssertionFailure() << "the notice stayed";
  if (!window.isVisible())
    return ::testing::AssertionFailure() << window.objectName().toStdString() << " left the screen";
  if (!real_display::waitActive(&window))
    return ::testing::AssertionFailure() << window.objectName().toStdString() << " is not active again";
  // Being visible and active does not prove that the pointer gets through, so a click on the
  // caller's target is the last check.
  if (!real_display::click(target))
    return ::testing::AssertionFailure() << "the click reached no window; on the screen: "
                                         << real_display::visibleWindows().join(", ").toStdString();
  return ::testing::AssertionSuccess();
}

class ZoneCloningSave : public clona_fixture::Cloning {};

TEST_F(ZoneCloningSave, TheCloneIsStoredAndTheWindowTakesTheNextZone) {
  ASSERT_TRUE(real_display::active());
  module("1C4011", "Divano", "SALOTTO", {{1, "Lampada"}});
  zone(1, "Studio", "205");
  CLONA& w = open();
  ASSERT_TRUE(real_display::waitActive(&w));
  fixtures::pick(w.Combo_TIPI, "SALOTTO");
  fixtures::pick(w.Combo4, "Studio 205 ");
  // Typed in lower case with eight characters; the clone is looked up below as 2D5011, the first
  // six in upper case.
  type(w, 1, "2d50117c");
  ASSERT_TRUE(w.Command2->isVisible());
  ASSERT_TRUE(real_display::click(w.Command2));

  EXPECT_TRUE(noticeGoesAndTheWindowTakesAClick(w, w.Combo4));
  // The clone's name is the source point's name, Lampada, followed by the chosen zone, Studio 205.
  EXPECT_EQ(point("2D5011", 1), "Lampada Studio 205");
}

TEST(ClimateSave, TheFunctionIsStoredAndTheWindowGoesOn) {
  ASSERT_TRUE(real_display::active());
  using namespace clima_store;
  progettoCasa();
  Z_CLIMA& w = apri();
  ASSERT_TRUE(real_display::waitActive(&w));
  scegli(w, "Termostato");
  scegliId(w.Combo_misuratori, idOf("0E4115", 5).toLongLong());
  scegliId(w.Combo_impostatori, idCanaleGateway(215).toLongLong());
  // Emptied first, so that 96 replaces the box's text instead of joining it.
  w.Text7->clear();
  QTest::keyClicks(w.Text7, "96");
  pick(w.Combo_COMANDI, "Estate");
  scegliUscita(w, "Pompa", "0B2011");
  // Taken just before the save, so the difference below counts only the rows it adds.
  const int64_t before = fixtures::count("associazioni");
  ASSERT_TRUE(real_display::click(w.Image7));

  EXPECT_TRUE(noticeGoesAndTheWindowTakesAClick(w, w.Combo_PID));
  EXPECT_EQ(fixtures::count("associazioni") - before, 4);
  // The helper's click on this combo box opens its list, which is closed again before the test
  // ends.
  w.Combo_PID->hidePopup();
}

class WizardDeletion : public scenari_fixture::Wizard {};

TEST_F(WizardDeletion, AStoredScenarioIsDeletedAndTheWizardListsTheRest) {
  ASSERT_TRUE(real_display::active());
  module("012011", "RELE", {{9, "Luce sala"}});
  SCENARI& w = open();
  saveNew(w, "Sera", {{"Luce sala"}});
  // Saving raises a notice too. It has to be gone before the deletion, or the helper could take it
  // for the deletion's own notice.
  ASSERT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<HELP>(); }, 6000));
  ASSERT_TRUE(real_display::waitActive(&w));
  const auto items = w.List1->findItems("Sera", Qt::MatchExactly);
  // Exactly one match also makes items[0] valid below.
  ASSERT_EQ(items.size(), 1);
  w.List1->setCurrentItem(items[0]);
  ASSERT_TRUE(real_display::click(w.Command_CANCELLA));

  EXPECT_TRUE(noticeGoesAndTheWindowTakesAClick(w, w.Text3));
  EXPECT_EQ(fixtures::count("associazioni"), 0);
  EXPECT_TRUE(w.List1->findItems("Sera", Qt::MatchExactly).isEmpty());
}

}  // namespace
