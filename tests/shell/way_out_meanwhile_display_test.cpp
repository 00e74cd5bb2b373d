// A window's way out taken while the steps that opened it still wait, on a
// real display. The small-screen and way-back cases arm a window's way out
// (way_back::when) before they open it: the way out runs from a timer as
// soon as the window is up, inside whichever wait serves events then, and
// unloads the window. On a busy machine, which sets the test aside now and
// then, that is often the last wait of the opening steps; a wait that read
// the window after that read a deleted one (the scenario wizard's second
// phase: SIGSEGV in QWidget::isVisible). The steps watch the window, and
// their wait ends when it goes.
#include <gtest/gtest.h>

#include "fixtures/stalls.h"
#include "kit/dialogs.h"
#include "shell/every_window.h"

using namespace every_window;
using way_back::up;

TEST(WayOutMeanwhile, TheScenarioWizardLeftWhileTheStepsWaitForItsSecondPhase) {
  ASSERT_TRUE(real_display::active());
  project();
  Form3& page = Forms::get<Form3>();
  page.Show();
  ASSERT_TRUE(real_display::waitActive(&page));
  bool left = false;
  way_back::when([] { return up(loaded<SCENARI>()) && Forms::get<SCENARI>().Frame1->isVisible(); },
                 [&left] {
                   dialogs::answer(dialogs::vbYes);  // the name typed is dropped
                   left = real_display::click(Forms::get<SCENARI>().Image7);
                 });
  ASSERT_TRUE(real_display::click(page.ImageA5));
  ASSERT_TRUE(fixtures::waitFor([] { return up(loaded<SCENARI>()); }, 20000));
  const QPointer<SCENARI> wizard = &Forms::get<SCENARI>();
  ASSERT_TRUE(real_display::click(wizard->Text3));
  real_display::type("Sera");
  ASSERT_TRUE(real_display::waitOn(wizard, [](SCENARI& w) { return w.Command_AVANTI->isVisible(); }));
  ASSERT_TRUE(real_display::click(wizard->Command_AVANTI));
  // The test set aside for a moment: the way out falls due meanwhile and
  // runs at the next turn of events, inside the wait for the second phase.
  ASSERT_TRUE(stalls::setAside(300));
  EXPECT_FALSE(real_display::waitOn(wizard, [](SCENARI& w) { return w.Frame1->isVisible(); }))
      << "the wizard is still up";
  EXPECT_TRUE(left);
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<SCENARI>(); }));
  EXPECT_TRUE(way_back::pageTakesAClick());
}
