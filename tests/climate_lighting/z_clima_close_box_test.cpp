// The climate window's close box over a function edited and not saved: it
// asks "Vuoi veramente uscire senza salvare ?" first; No keeps the window
// with the edit and the project as it was, the save then stores it and
// the close box closes at once; Sì closes and stores nothing. A function
// only looked at, or none chosen, closes without a question.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "z_clima_store_fixture.h"

using namespace VARIABILI;
using namespace clima_store;

namespace {

struct Case {
  const char* what;
  std::function<void(Z_CLIMA&)> edit;
  std::function<bool(Z_CLIMA&)> onScreen;
};

QString project() { return fixtures::dump(fixtures::connection()); }

void termostatoConUnaUscita() {
  termostato();
  uscita(39, {"0B2011/1"});
}

}  // namespace

TEST(ClimaCloseBox, AsksBeforeItThrowsAwayAFunctionEditedAndNotSaved) {
  const std::vector<Case> cases{
      {"its note typed", [](Z_CLIMA& w) { QTest::keyClicks(w.Text10, " nuova"); },
       [](Z_CLIMA& w) { return w.Text10->text().endsWith(" nuova"); }},
      {"an output added",
       [](Z_CLIMA& w) { scegliUscita(w, "Ventola", "0B2011"); },
       [](Z_CLIMA& w) { return w.LISTA_UTILIZZATORI->count() == 2; }},
      {"its curve mode changed", [](Z_CLIMA& w) { w.Combo1->setCurrentIndex(2); },
       [](Z_CLIMA& w) { return w.Combo1->currentIndex() == 2; }},
  };
  int projects = 0;
  for (const Case& c : cases) {
    for (const int answer : {dialogs::vbNo, dialogs::vbYes}) {
      SCOPED_TRACE(std::string(c.what) + (answer == dialogs::vbYes ? ", Sì" : ", No"));
      progettoCasa(QString("Clima casa %1").arg(++projects));
      termostatoConUnaUscita();
      const QString before = project();
      Z_CLIMA& w = apri();
      scegli(w, "Termostato");
      ASSERT_EQ(w.LISTA_UTILIZZATORI->count(), 1);
      c.edit(w);
      ASSERT_TRUE(c.onScreen(w));
      dialogs::clearShown();
      dialogs::answer(answer);
      w.Unload(Form::vbFormControlMenu);
      EXPECT_EQ(fixtures::messages(), QStringList{MSG[63] + " |  "});
      EXPECT_EQ(project(), before);
      if (answer == dialogs::vbYes) {
        EXPECT_FALSE(Forms::isLoaded<Z_CLIMA>());
        EXPECT_TRUE(Forms::get<Form3>().isVisible());
        continue;
      }
      ASSERT_TRUE(Forms::isLoaded<Z_CLIMA>());
      EXPECT_TRUE(w.isVisible());
      EXPECT_TRUE(c.onScreen(w));
      fixtures::click(w.Image7);
      EXPECT_NE(project(), before);
      dialogs::clearShown();
      EXPECT_TRUE(w.Unload(Form::vbFormControlMenu));
      EXPECT_TRUE(fixtures::messages().isEmpty());
    }
  }
}

TEST(ClimaCloseBox, ClosesAtOnceWhenNothingWasEdited) {
  progettoCasa();
  termostatoConUnaUscita();
  dialogs::clearShown();
  EXPECT_TRUE(apri().Unload(Form::vbFormControlMenu));

  // A function chosen, its output looked at, another function chosen.
  Z_CLIMA& w = apri();
  scegli(w, "Termostato");
  clicRiga(w.LISTA_UTILIZZATORI, 0);
  scegli(w, "Clima sala");
  scegli(w, "Termostato");
  EXPECT_TRUE(w.Unload(Form::vbFormControlMenu));
  EXPECT_TRUE(fixtures::messages().isEmpty());
}
