// The installer's own case on a real display: a stored scenario reopened in
// the wizard and a box ticked, then the main page's close box clicked
// through the window manager. The wizard asks first; "No" leaves the page
// and the wizard on the screen, "Sì" takes the wizard away with the page,
// and the project created next from the start window holds none of the
// scenario's links, nor does the first one hold the dropped tick.
#include <gtest/gtest.h>

#include "fixtures/real_display.h"
#include "shell/form1.h"
#include "wizards/wizard_steps.h"

using namespace VARIABILI;

namespace {

using wizard_steps::Scenario;

QString links() { return fixtures::scalar("SELECT count(*) FROM associazioni"); }

}  // namespace

TEST(ProjectWindowsOnScreen, ThePageCloseBoxTakesTheScenarioWizardWithIt) {
  ASSERT_TRUE(real_display::active());
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  NOME_PROGETTO = "Prova";
  Scenario::module("012011", "RELE", {{9, "Luce sala"}, {10, "Luce cucina"}});
  SCENARI& first = Scenario::open();
  Scenario::newWizard(first, "Sera");
  Scenario::tick(first.Check3[Scenario::rowOf(first, "Luce sala")]);
  Scenario::save(first);
  fixtures::click(first.Label19);
  const QString stored = links();
  ASSERT_NE(stored, "0");

  Form3& page = Forms::get<Form3>();
  SCENARI& w = Scenario::open();
  Scenario::choose(w, "Sera");
  ASSERT_TRUE(real_display::waitActive(&w));
  ASSERT_TRUE(real_display::click(w.Check3[Scenario::rowOf(w, "Luce cucina")], QPoint(6, 8)));
  ASSERT_TRUE(real_display::waitOn(&w, [](SCENARI& s) { return s.Check3[Scenario::rowOf(s, "Luce cucina")]->isChecked(); }));
  // Asked under the wizard's caption, as the page's leave asks.
  const QStringList question{MSG[63] + " | " + w.Caption()};

  dialogs::clearShown();
  dialogs::answer(dialogs::vbNo);
  EXPECT_FALSE(real_display::closeBox(&page, 3000));
  EXPECT_EQ(fixtures::messages(), question);
  ASSERT_TRUE(Forms::isLoaded<SCENARI>());
  EXPECT_TRUE(w.isVisible());
  ASSERT_TRUE(Forms::isLoaded<Form3>());
  EXPECT_TRUE(page.isVisible());
  EXPECT_FALSE(Forms::isLoaded<Form1>());

  dialogs::clearShown();
  dialogs::answer(dialogs::vbYes);
  EXPECT_TRUE(real_display::closeBox(&page));
  EXPECT_EQ(fixtures::messages(), question);
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<SCENARI>(); }));
  EXPECT_TRUE(fixtures::waitFor([] { return real_display::visibleWindows() == QStringList{"Form1"}; }))
      << real_display::visibleWindows().join(", ").toStdString();
  EXPECT_EQ(links(), stored);

  // "Altro" made on the start window: no module, no link.
  ASSERT_TRUE(Forms::isLoaded<Form1>());
  Form1& start = Forms::get<Form1>();
  ASSERT_TRUE(real_display::click(start.Image1[1]));
  ASSERT_TRUE(real_display::click(start.Text2));
  real_display::type("Altro");
  ASSERT_TRUE(real_display::waitOn(&start, [](Form1& s) { return s.Text2->text() == "Altro"; }));
  real_display::key("Return");
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form3>() && NOME_PROGETTO.startsWith("Altro"); }));
  EXPECT_EQ(links(), "0");
  EXPECT_FALSE(Forms::isLoaded<SCENARI>());
}
