// The module editor's inputs and outputs panels and their lists, driven as
// a user drives them on a real project: what the rows show of a stored
// module, the mark of linked rows, the refusals of the lists of linked
// rows, the input-mode change and the dimmer function of an output.
#include "module_editor/editor_fixture.h"

#include "shared/variabili_liste.h"

using namespace VARIABILI;
using editor_fixture::EditorTest;
using fixtures::messages;

namespace {

class Panels : public EditorTest {};

bool marked(QComboBox* list, QLineEdit* name) {
  return colors::backColor(list) == MODULI::kConnectionMark && MODULI::Tag(name) == "COLLEGATO";
}

}  // namespace

TEST_F(Panels, RowsShowTheStoredNamesAndMarkTheRowsALinkUses) {
  storeModule("006011");
  // Input 2 is used through one of its event numbers, output 3 is driven;
  // a number above 200 counts for keypads only.
  fixtures::insertLink(1, "00A011/1", "006011/66");
  fixtures::insertLink(2, "006011/3", "00B011/1");
  fixtures::insertLink(3, "00A011/2", "006011/205");
  MODULI& m = open("006011");
  EXPECT_EQ(m.Text2[1]->text(), "Punto 1");
  EXPECT_EQ(m.Text1[1]->text(), "Punto 9");
  EXPECT_TRUE(marked(m.Combo1[2], m.Text2[2]));
  EXPECT_TRUE(marked(m.Combo2[3], m.Text1[3]));
  for (int k : {1, 3, 5}) EXPECT_FALSE(marked(m.Combo1[k], m.Text2[k])) << "input " << k;
  EXPECT_FALSE(marked(m.Combo2[2], m.Text1[2]));
  EXPECT_EQ(FASE_CARICA_INGRESSI, "");
}

TEST_F(Panels, AKeypadInputIsMarkedAlsoThroughItsCodeEvents) {
  storeModule("00600C", 8);
  fixtures::insertLink(1, "00A011/1", "00600C/205");
  MODULI& m = open("00600C");
  EXPECT_TRUE(marked(m.Combo1[5], m.Text2[5]));
}

TEST_F(Panels, ZoneBoxesShowTheZoneOfTheirPoint) {
  fixtures::insertRow("zone", {{"ID", "1"}, {"nome", "Cucina"}, {"num", "1"}});
  fixtures::insertRow("zone", {{"ID", "2"}, {"nome", "Sala"}, {"num", "2"}});
  fixtures::mainWindow().CARICA_ARRAY_ZONE();
  storeModule("006011", 16, [] {
    PUNTI_PROJ[1] = "2";
    PUNTI_PROJ[2] = "0";
    PUNTI_PROJ[3] = "abc";
    PUNTI_PROJ[4] = "9";  // outside the zone list
    PUNTI_PROJ[10] = "1";
  });
  MODULI& m = open("006011");
  EXPECT_EQ(m.Text8[1]->text(), "2 Sala");
  for (int k : {2, 3, 4}) EXPECT_EQ(m.Text8[k]->text(), "") << "input " << k;
  EXPECT_EQ(m.Text8[10]->text(), "1 Cucina");
}

TEST_F(Panels, ALightSensorModuleNamesItsUnnamedOutputAfterTheModule) {
  storeModule("00403A", 16, [] { PUNTI_NICK[9].clear(); });
  storeModule("00413A", 16);
  EXPECT_EQ(open("00403A").Text1[1]->text(), QString::fromUtf8("Luminosità  Modulo 00403A"));
  Forms::get<MODULI>().Unload();
  EXPECT_EQ(open("00413A").Text1[1]->text(), "Punto 9");
}

TEST_F(Panels, TheModeListOfALinkedInputDoesNotOpen) {
  storeModule("006011");
  fixtures::insertLink(1, "00A011/1", "006011/3");
  MODULI& m = open("006011");
  choose(m.Combo1[3], 0);
  EXPECT_EQ(messages(), QStringList{MSG[319] + " | " + MSG[321]});
  EXPECT_FALSE(m.Combo1[3]->view()->isVisible());
  EXPECT_EQ(m.ELENCO_MODALITA_APERTO, 0);
  EXPECT_EQ(m.focusWidget(), m.Text5);

  // An input that no link uses opens its list.
  dialogs::clearShown();
  m.Combo1[4]->showPopup();
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(m.Combo1[4]->view()->isVisible());
  EXPECT_EQ(m.ELENCO_MODALITA_APERTO, -1);
  m.Combo1[4]->hidePopup();
}

TEST_F(Panels, ACardReaderOpensTheCodeListOfALinkedInput) {
  storeModule("00601A", 8);
  fixtures::insertLink(1, "00A011/1", "00601A/3");
  MODULI& m = open("00601A");
  ASSERT_TRUE(marked(m.Combo1[3], m.Text2[3]));
  m.Combo1[3]->showPopup();
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(m.Combo1[3]->view()->isVisible());
  m.Combo1[3]->hidePopup();
}

TEST_F(Panels, TheFunctionListOfAnOutputNeedsANameAndAFreeInput) {
  storeModule("006011", 16, [] { PUNTI_NICK[13].clear(); });
  fixtures::insertLink(1, "00A011/1", "006011/5");
  fixtures::insertLink(2, "00A011/2", "006011/6");
  fixtures::insertLink(3, "00A011/3", "006011/3");
  MODULI& m = open("006011");
  struct Case {
    int output;
    QStringList shown;
  };
  const QString unnamed = MSG[90] + " | " + MSG[49], linked = MSG[319] + " | " + MSG[320];
  for (const Case& c : {Case{5, {unnamed, linked}}, Case{6, {linked}}, Case{3, {}}}) {
    SCOPED_TRACE(c.output);
    dialogs::clearShown();
    m.Combo2[c.output]->showPopup();
    EXPECT_EQ(messages(), c.shown);
    EXPECT_EQ(m.Combo2[c.output]->view()->isVisible(), c.shown.isEmpty());
    m.Combo2[c.output]->hidePopup();
  }
}

TEST_F(Panels, AnOutputParameterPictureShowsItsPushButtonsParameters) {
  // Input 6 is the dimmer push button of output 6 (a mode with parameters:
  // a mode without them writes its own notice into the title).
  storeModule("006011", 16, [] { PUNTI_ING[6] = "V"; });
  MODULI& m = open("006011");
  m.Image5_Click(14);
  EXPECT_TRUE(m.Frame9->isVisible());
  EXPECT_FALSE(m.Frame1->isVisible());
  EXPECT_EQ(m.RIGA_INGRESSO_PARAMETRI, 6);
  EXPECT_EQ(m.Label12->text(), "006011/14" + MSG[359] + " " + m.Combo1[6]->currentText());
}

TEST_F(Panels, OnlyARealChangeOfModeCounts) {
  storeModule("006011", 16, [] { PUNTI_ING[2] = "T"; });
  MODULI& m = open("006011");
  QComboBox* list = m.Combo1[2];
  ASSERT_EQ(list->currentText(), MSG[76]);
  EXPECT_EQ(m.TESTI_MODALITA_MOSTRATI[2], MSG[76]);
  const int held = list->currentIndex(), button = list->findText(MSG[72]), sw = list->findText(MSG[70]);

  // The entry it shows already: nothing changes.
  choose(list, held);
  EXPECT_EQ(ULTIMA_MODALITA_INGRESSO, "");
  // A choice the code asked to pass over is passed over once.
  IGNORA_SCELTA_INGRESSO = "ESCI";
  choose(list, button);
  EXPECT_EQ(ULTIMA_MODALITA_INGRESSO, "");
  EXPECT_EQ(IGNORA_SCELTA_INGRESSO, "");
  // The next one is a change of mode.
  choose(list, sw);
  EXPECT_EQ(ULTIMA_MODALITA_INGRESSO, "I");
  EXPECT_EQ(MODALITA_INGRESSO_SCELTA, "I");
  EXPECT_EQ(m.RIGA_INGRESSO_PARAMETRI, 2);
  EXPECT_EQ(m.TESTI_MODALITA_MOSTRATI[2], MSG[70]);
}

TEST_F(Panels, WhatAListShowedBelongsToOneOpeningOfTheEditor) {
  storeModule("006011", 16, [] { PUNTI_ING[2] = "I"; });
  // A stored mode that the list does not offer: the list shows no entry.
  storeModule("007011", 16, [] { PUNTI_ING[2] = "#"; });
  MODULI& first = open("006011");
  ASSERT_EQ(first.Combo1[2]->currentText(), MSG[70]);
  dialogs::answer(dialogs::vbYes);
  fixtures::click(first.Image1[9]);
  ASSERT_FALSE(Forms::isLoaded<MODULI>());

  MODULI& m = open("007011");
  QComboBox* list = m.Combo1[2];
  ASSERT_EQ(list->currentIndex(), -1);
  // The entry the other module showed is a change here: the input takes
  // the mode and its parameters are reset.
  choose(list, list->findText(MSG[70]));
  EXPECT_EQ(ULTIMA_MODALITA_INGRESSO, "I");
  EXPECT_EQ(MODALITA_INGRESSO_SCELTA, "I");
  EXPECT_EQ(m.RIGA_INGRESSO_PARAMETRI, 2);
}

TEST_F(Panels, TheDimmerFunctionMakesTheInputItsPushButton) {
  storeModule("006011");
  MODULI& m = open("006011");
  m.Text1[6]->setText("Luce");
  QComboBox* functions = m.Combo2[6];
  choose(functions, functions->findText(MSG[65]));
  EXPECT_EQ(m.Combo1[6]->currentText(), MSG[74]);
  EXPECT_EQ(PUNTI_ING[6], "V");
  EXPECT_EQ(m.Text2[6]->text(), "Variatore_Luce");
  EXPECT_FALSE(m.Image5[14]->isHidden());

  choose(functions, functions->findText("Nessuna"));
  EXPECT_EQ(m.Combo1[6]->currentText(), MSG[72]);
  EXPECT_EQ(PUNTI_ING[6], "P");
  EXPECT_EQ(m.Text2[6]->text(), "");
  EXPECT_TRUE(m.Image5[14]->isHidden());
}

// Showing the stored functions is not a choice: the inputs of outputs with
// or without the dimmer function keep their names and modes.
TEST_F(Panels, StoredFunctionsAreShownWithoutChangingTheInputs) {
  storeModule("006011", 16, [] {
    PUNTI_USC[9] = "APRE";
    PUNTI_USC[10] = "CHIUDE";
    PUNTI_USC[11] = "apre";
    PUNTI_USC[14] = "V";
    PUNTI_NICK[6] = "Tasto sei";
    PUNTI_ING[6] = "V";
  });
  MODULI& m = open("006011");
  EXPECT_EQ(m.Combo2[1]->currentIndex(), 1);
  EXPECT_EQ(m.Combo2[2]->currentIndex(), 2);
  EXPECT_EQ(m.Combo2[3]->currentText(), "Nessuna");
  EXPECT_EQ(m.Combo2[6]->currentText(), MSG[65]);
  EXPECT_EQ(m.Combo2[5]->currentText(), "Nessuna");
  EXPECT_EQ(m.Text2[6]->text(), "Tasto sei");
  EXPECT_EQ(m.Combo1[6]->currentText(), MSG[74]);
  EXPECT_EQ(m.Text2[5]->text(), "Punto 5");
  EXPECT_EQ(m.Combo1[5]->currentText(), MSG[72]);
}

// The focus passes over the input-mode lists until the user opens one.
TEST_F(Panels, TheModeListsTakeTheFocusOnlyOnceOneWasOpened) {
  storeModule("006011");
  MODULI& m = open("006011");
  m.activateWindow();
  ASSERT_TRUE(fixtures::waitFor([&] { return m.isActiveWindow(); }));
  m.Combo1[2]->setFocus();
  EXPECT_EQ(m.focusWidget(), m.Text5);
  m.Combo1[2]->showPopup();
  m.Combo1[2]->hidePopup();
  m.Combo1[3]->setFocus();
  EXPECT_EQ(m.focusWidget(), m.Combo1[3]);
}
