// The zone editor's close box on a real display, clicked through the window
// manager after a name was typed on the keyboard: it asks first, "No"
// leaves the window on the screen with the name, "Sì" closes it, and
// neither stores the zone.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "platform/dialogs.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "wizards/zone.h"

using namespace VARIABILI;

namespace {

int64_t zones() { return fixtures::count("zone"); }

// The name typed into the open editor's name box as the installer types it.
Zone& typed(const QString& name) {
  Zone& w = Forms::get<Zone>();
  w.Show();
  EXPECT_TRUE(real_display::waitActive(&w));
  EXPECT_TRUE(real_display::click(w.Text1));
  real_display::type(name);
  EXPECT_TRUE(fixtures::waitFor([&] { return w.Text1->text() == name; }, 3000)) << w.Text1->text().toStdString();
  return w;
}

}  // namespace

TEST(ZoneEditorCloseBox, AsksBeforeItDropsATypedName) {
  ASSERT_TRUE(real_display::active());
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  const QStringList question{MSG[63] + " |  "};

  Zone& w = typed("Cantina");
  dialogs::clearShown();
  dialogs::answer(dialogs::vbNo);
  EXPECT_FALSE(real_display::closeBox(&w));
  EXPECT_EQ(fixtures::messages(), question);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Text1->text(), "Cantina");
  EXPECT_EQ(zones(), 0);
  // Saved, the close box closes at once.
  ASSERT_TRUE(real_display::click(w.Command3));
  EXPECT_EQ(zones(), 1);
  dialogs::clearShown();
  EXPECT_TRUE(real_display::closeBox(&w));
  EXPECT_EQ(fixtures::messages(), QStringList());

  Zone& again = typed("Soffitta");
  dialogs::answer(dialogs::vbYes);
  EXPECT_TRUE(real_display::closeBox(&again));
  EXPECT_EQ(fixtures::messages(), question);
  EXPECT_FALSE(Forms::isLoaded<Zone>());
  EXPECT_EQ(zones(), 1);
}
