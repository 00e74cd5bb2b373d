// The scenario wizard opened on a real display with stored scenarios: the
// window manager activates it and a control of it takes the focus, the list
// of stored scenarios too when the installer tabs into it, and still no
// scenario is chosen until one is clicked: the name box stays empty, none is
// offered for deletion, and a name typed on the keyboard is the new
// scenario's whole name.
#include <QApplication>

#include "fixtures/real_display.h"
#include "wizards/scenari_fixture.h"

using namespace VARIABILI;

namespace {

class ScenarioListOnScreen : public scenari_fixture::Wizard {};

TEST_F(ScenarioListOnScreen, NothingIsChosenUntilAScenarioIsClicked) {
  ASSERT_TRUE(real_display::active());
  module("012011", "RELE", {{9, "Luce sala"}});
  fixtures::insertRow("wizz", {{"ID", "1"}, {"nome", "Sera estate"}, {"allocato", "012011"}, {"ris2", "5"},
                               {"ris3", "SCENARI"}});
  SCENARI& w = open();
  ASSERT_TRUE(real_display::waitActive(&w));
  auto nothingChosen = [&w] {
    EXPECT_EQ(w.List1->currentRow(), -1);
    EXPECT_EQ(w.Text3->text(), "");
    EXPECT_FALSE(w.Command_CANCELLA->isVisible());
    EXPECT_EQ(NUMERO_WIZARD.toInt(), 0);
  };
  QTest::qWait(200);
  nothingChosen();

  // The list takes the focus from the keyboard: each Tab is waited for
  // (the focus moved) before the next, so that none goes past the list.
  for (int i = 0; i < 20 && !w.List1->hasFocus(); ++i) {
    const QWidget* before = QApplication::focusWidget();
    real_display::key("Tab");
    real_display::waitOn(&w, [before](SCENARI&) { return QApplication::focusWidget() != before; });
  }
  ASSERT_TRUE(w.List1->hasFocus());
  nothingChosen();

  ASSERT_TRUE(real_display::click(w.Text3));
  real_display::type("Notte");
  const QPointer<SCENARI> shown(&w);
  EXPECT_TRUE(real_display::waitOn(&w, [](SCENARI& s) { return s.Text3->text() == "Notte"; }))
      << (shown ? shown->Text3->text().toStdString() : "the wizard went");
  ASSERT_TRUE(real_display::click(w.Command_AVANTI));
  EXPECT_EQ(w.Label12->text(), "Nome scenario   Notte");
  EXPECT_EQ(NUMERO_WIZARD.toInt(), 0);
  fixtures::click(w.Command_ANNULLA);

  // A click on a stored scenario chooses it.
  const QRect item = w.List1->visualItemRect(w.List1->item(0));
  ASSERT_TRUE(real_display::click(w.List1->viewport(), item.center()));
  EXPECT_TRUE(real_display::waitOn(&w, [](SCENARI& s) { return s.Text3->text() == "Sera estate"; }));
  EXPECT_EQ(NUMERO_WIZARD, "1");
  EXPECT_TRUE(w.Command_CANCELLA->isVisible());
}

}  // namespace
