// Gesture links of a touch plate (the gesture option is the link's event)
// and the store of an infrared link.
#include <gtest/gtest.h>

#include "fixtures/ui.h"
#include "link_editor/variabili_link_editor.h"
#include "link_editor_fixture.h"
#include "shared/variabili_links.h"

using namespace VARIABILI;
using namespace villa;
using fixtures::click;

namespace {

// A gesture plate 00072A whose button 2 tells a held press (letter "h").
Form9& editorWithPlate() {
  project();
  fixtures::modulo("00072A", "Pannello gesti");
  for (const char* campo : {"1", "2", "3", "4"})
    fixtures::punto({"00072A", campo, campo, "INPUT", QString(campo) == "2" ? "h" : "P", "", "", ""});
  Form9& f = openEditor();
  pickContaining(f.Combo_COMANDI, "Pannello gesti");
  return f;
}

}  // namespace

TEST(Form9Gestures, EachGestureOptionGivesItsEventAndLetter) {
  Form9& f = editorWithPlate();
  EXPECT_TRUE(f.Frame_gestur->isVisible());
  EXPECT_FALSE(f.Frame4->isVisible());
  EXPECT_FALSE(f.Option2[25]->isVisible());
  EXPECT_TRUE(f.Option2[30]->isVisible());
  EXPECT_EQ(f.Option2[30]->text(), "Tenuto");
  const struct {
    int option;
    const char *event, *letter;
  } cases[] = {
      {1, "107", "e"},  {20, "129", "f"}, {24, "1", "g"},
      // Button 2 also tells a held press: its press is a short one.
      {29, "2", "e"}, {30, "10", "h"}, {43, "76", "d"}, {31, "58", "d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    click(f.Option2[c.option]);
    EXPECT_EQ(LINK_IN_TX, c.event);
    EXPECT_EQ(LETTERA_INGRESSO_TX, c.letter);
    EXPECT_EQ(LINK_SELEZIONE, QString::number(c.option));
    EXPECT_EQ(f.OPZIONE_GESTURE_SCELTA, QString::number(c.option));
    EXPECT_EQ(LINK_IDENTIFICATIVO_TX, QString("00072A/") + c.event);
  }
  // Picking the plate again starts with no option chosen.
  pickContaining(f.Combo_COMANDI, "Pannello gesti");
  for (auto [i, option] : f.Option2) EXPECT_FALSE(option->isChecked()) << i;
  EXPECT_FALSE(f.Frame4->isVisible());
}

TEST(Form9Gestures, AnInfraredLinkStoresItsModeFullRangeAndConditions) {
  project();
  fixtures::modulo("000833", "Emettitore IR");
  fixtures::punto({"000833", "10", "1", "IR", "", "Condizionatore ", "", ""});
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Condizionatore ");
  ASSERT_TRUE(f.Option1[3]->isVisible());
  click(f.Option1[3]);
  LINK_SOLO_SE = "1" + QString(23, '0');  // as the condition grid leaves it
  f.SOGLIA_ATTIVAZIONE = 100;             // never used by an emitter
  click(f.Image7);

  EXPECT_EQ(fixtures::scalar("SELECT modo_ || ' ' || on_ || ' ' || off_ || ' ' || Solo_se || ' ' || "
                             "identificativoTX || ' ' || opzione FROM associazioni"),
            "000000003 251 9 1" + QString(23, '0') + " 000101/1 P");
  EXPECT_FALSE(f.List1->isVisible());
  EXPECT_TRUE(f.Combo_UTILIZZATORI->isVisible());
  // The next link starts without conditions.
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  EXPECT_FALSE(LINK_SOLO_SE.contains('1')) << LINK_SOLO_SE.toStdString();
}
