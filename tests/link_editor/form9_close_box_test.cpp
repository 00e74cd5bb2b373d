// The link editor's ways out (its close box and ESCI) over a link composed
// and not confirmed: each asks "Vuoi veramente uscire senza salvare ?"
// first; No keeps the editor with the link on screen and the project as it
// was, and the confirm then stores it and leaves nothing to ask; Sì closes,
// stores nothing and brings the main page back. Picks alone, or a link
// confirmed, leave without a question.
#include <gtest/gtest.h>

#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "link_editor/form9.h"
#include "link_editor_fixture.h"
#include "shared/variabili.h"
#include "shell/form3.h"

using namespace VARIABILI;
using villa::links;
using villa::openEditor;

namespace {

struct Case {
  const char* what;
  const char* user;
  int mode;
  int rows;  // stored by the confirm
};

struct WayOut {
  const char* name;
  void (*take)(Form9&);
};
const WayOut kWaysOut[] = {
    {"close box", [](Form9& f) { f.Unload(Form::vbFormControlMenu); }},
    {"ESCI", [](Form9& f) { fixtures::click(f.Image9); }},
};

}  // namespace

TEST(Form9CloseBox, AsksBeforeItThrowsAwayALinkNotConfirmed) {
  const Case cases[] = {
      {"a relay switched by a push-button", "Luce cucina ", 2, 1},
      {"an RGB strip (its confirm keeps the edit mark)", "Striscia rossa", 1, 3},
  };
  int projects = 0;
  for (const WayOut& way : kWaysOut)
  for (const Case& c : cases) {
    for (const int answer : {dialogs::vbNo, dialogs::vbYes}) {
      SCOPED_TRACE(std::string(way.name) + ", " + c.what + (answer == dialogs::vbYes ? ", Sì" : ", No"));
      villa::project(QString("Villa%1").arg(++projects));
      dialogs::useScript(true);
      Form9& f = openEditor();
      villa::pick(f.Combo_COMANDI, "Tasto ingresso");
      villa::pickContaining(f.Combo_UTILIZZATORI, c.user);
      fixtures::click(f.Option1[c.mode]);
      const QString mode = f.Label9->text();
      ASSERT_TRUE(mode.startsWith(QString::fromUtf8("Modalità")));

      dialogs::clearShown();
      dialogs::answer(answer);
      way.take(f);
      EXPECT_EQ(fixtures::messages(), QStringList{MSG[63] + " |  "});
      EXPECT_TRUE(links().isEmpty());
      if (answer == dialogs::vbYes) {
        EXPECT_FALSE(Forms::isLoaded<Form9>());
        EXPECT_TRUE(Forms::isLoaded<Form3>());  // the page comes back
        continue;
      }
      ASSERT_TRUE(Forms::isLoaded<Form9>());
      EXPECT_TRUE(f.isVisible());
      EXPECT_EQ(f.Label9->text(), mode);

      EXPECT_FALSE(Forms::isLoaded<Form3>());  // not brought back by a refused way out
      fixtures::click(f.Image7);
      EXPECT_EQ(links().size(), c.rows);
      dialogs::clearShown();
      way.take(f);
      EXPECT_FALSE(Forms::isLoaded<Form9>());
      EXPECT_TRUE(dialogs::shown().empty());
      EXPECT_EQ(links().size(), c.rows);
    }
  }
}

TEST(Form9CloseBox, LeavesAtOnceWhenNoLinkIsBeingComposed) {
  int projects = 0;
  for (const WayOut& way : kWaysOut) {
    SCOPED_TRACE(way.name);
    villa::project(QString("Villa%1").arg(++projects));
    dialogs::useScript(true);
    dialogs::clearShown();
    way.take(openEditor());
    EXPECT_FALSE(Forms::isLoaded<Form9>());

    // Both points picked, no mode chosen: nothing to store yet.
    Form9& f = openEditor();
    villa::pickPair(f, "Tasto ingresso", "Luce cucina ");
    way.take(f);
    EXPECT_FALSE(Forms::isLoaded<Form9>());

    // A mode chosen, then dropped by opening a pick list and saying so.
    Form9& g = openEditor();
    villa::pickPair(g, "Tasto ingresso", "Luce cucina ");
    fixtures::click(g.Option1[2]);
    dialogs::answer(dialogs::vbYes);
    g.Combo_COMANDI_DropDown();
    ASSERT_EQ(fixtures::prompts().size(), 1u);  // "Non hai confermato il collegamento"
    dialogs::clearShown();
    way.take(g);
    EXPECT_FALSE(Forms::isLoaded<Form9>());
    EXPECT_TRUE(dialogs::shown().empty());
    EXPECT_TRUE(links().isEmpty());
  }
}
