// The scenario and path wizard's window: the two kinds, the rows and their
// boxes, the value boxes' input rules, pages, filter and exclusion,
// showing it again, and closing.
#include "fixtures/screenshots.h"
#include "wizards/scenari_fixture.h"

using namespace VARIABILI;
using scenari_fixture::Row;

namespace {

class ScenarioWindow : public scenari_fixture::Wizard {
 protected:
  // The names of the rows placed on the page shown, top to bottom.
  static QStringList placed(const SCENARI& w) {
    std::vector<std::pair<double, QString>> rows;
    for (int i = 1; i <= w.NUMERO_RIGHE; ++i)
      if (w.Check3[i]->isVisible()) rows.push_back({twips::top(w.Check3[i]), w.Check3[i]->text()});
    std::sort(rows.begin(), rows.end());
    QStringList out;
    for (const auto& r : rows) out << r.second;
    return out;
  }
};

TEST_F(ScenarioWindow, APathShowsOnlySwitchOnRowsStartingAtSixtySeconds) {
  module("012011", "RELE", {{9, "Luce sala"}, {10, "Luce cucina"}});
  record_builder::newModule("014075", 40, QString());
  PUNTI_TIPOLOGIA[33] = "I_VIRT";
  PUNTI_NICK[33] = "Virtuale sera";
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("014075", "");

  SCENARI& w = open(true);
  EXPECT_EQ(TIPO_WIZARD, "PERCORSI");
  EXPECT_EQ(w.Label3->text(), "Non ci sono percorsi presenti ");
  EXPECT_EQ(w.Label11->text(), " Immetti il nome che vuoi per creare un nuovo percorso ");
  newWizard(w, "Corridoio");
  EXPECT_EQ(w.Label12->text(), "Nome percorso   Corridoio");
  EXPECT_FALSE(w.Frame1->isVisible());
  // Outputs only: a path lists no virtual inputs.
  EXPECT_EQ(placed(w), (QStringList{"Luce sala", "Luce cucina"}));
  for (int i = 1; i <= w.NUMERO_RIGHE; ++i) {
    EXPECT_FALSE(w.Check2[i]->isVisible());
    EXPECT_EQ(w.Text5[i]->text(), "60");
    EXPECT_EQ(w.Text6[i]->text(), "240");
  }
  // A ticked relay row shows its two times, not the level.
  tick(w.Check3[1]);
  EXPECT_TRUE(w.Text4[1]->isVisible() && w.Text5[1]->isVisible());
  EXPECT_FALSE(w.Text6[1]->isVisible());
  EXPECT_EQ(twips::left(w.Check3[1]), 3460);
  EXPECT_EQ(twips::top(w.Check3[1]), 900 + 285);
  EXPECT_EQ(twips::left(w.Text5[1]), 13152);
}

TEST_F(ScenarioWindow, AScenarioRowHasOneBoxTickedAndItsValueBoxes) {
  module("012011", "RELE", {{9, "Luce sala"}});
  module("012065", "DIMMER_N", {{9, "Dimmer sala"}}, "N");
  record_builder::newModule("014075", 40, QString());
  PUNTI_TIPOLOGIA[33] = "I_VIRT";
  PUNTI_NICK[33] = "Virtuale sera";
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("014075", "");
  SCENARI& w = open();
  newWizard(w, "Sera");
  EXPECT_TRUE(w.Frame1->isVisible());
  EXPECT_EQ(placed(w), (QStringList{"Luce sala", "Dimmer sala", "Virtuale sera"}));
  const int relay = rowOf(w, "Luce sala"), dimmer = rowOf(w, "Dimmer sala"), input = rowOf(w, "Virtuale sera");
  EXPECT_EQ(w.Text5[relay]->text(), "0");
  tick(w.Check2[dimmer]);
  EXPECT_FALSE(w.Text4[dimmer]->isVisible());
  tick(w.Check3[dimmer]);
  EXPECT_FALSE(w.Check2[dimmer]->isChecked());
  EXPECT_TRUE(w.Text4[dimmer]->isVisible() && w.Text5[dimmer]->isVisible() && w.Text6[dimmer]->isVisible());
  tick(w.Check2[dimmer]);
  EXPECT_FALSE(w.Check3[dimmer]->isChecked());
  EXPECT_FALSE(w.Text6[dimmer]->isVisible());
  tick(w.Check3[input]);
  EXPECT_FALSE(w.Text4[input]->isVisible() || w.Text5[input]->isVisible() || w.Text6[input]->isVisible());

  // Digits only; a level above 242 becomes 242 while typing.
  tick(w.Check3[dimmer]);
  w.Text4[dimmer]->clear();
  QTest::keyClicks(w.Text4[dimmer], "1a2,");
  EXPECT_EQ(w.Text4[dimmer]->text(), "12");
  w.Text6[dimmer]->clear();
  QTest::keyClicks(w.Text6[dimmer], "250");
  EXPECT_EQ(w.Text6[dimmer]->text(), "242");
  w.Text6[dimmer]->clear();
  QTest::keyClicks(w.Text6[dimmer], "242");
  EXPECT_EQ(w.Text6[dimmer]->text(), "242");

  // Shown again from the main page, the window is not rebuilt.
  fixtures::click(Forms::get<Form3>().ImageA5);
  EXPECT_TRUE(w.Check3[dimmer]->isChecked());
  EXPECT_EQ(w.Text4[dimmer]->text(), "12");
  EXPECT_EQ(w.Command_AVANTI->text(), "SALVA");

  // "ANNULLA" stores nothing and goes back to phase 1.
  fixtures::click(w.Command_ANNULLA);
  EXPECT_TRUE(w.Text3->isVisible());
  EXPECT_EQ(w.Text3->text(), "");
  EXPECT_EQ(fixtures::count("wizz"), 0);
  EXPECT_EQ(w.NUMERO_RIGHE, 0);
}

TEST_F(ScenarioWindow, PagesOfTwentyRowsAndTheFilter) {
  const QStringList names = {"Luce SALA",  "Cucina",  "Bagno",   "sala pranzo", "Studio", "Camera",  "Scala",
                             "Corridoio", "Box",     "Cantina", "Soffitta",    "Lavanderia", "Terrazzo", "Giardino",
                             "Portico",   "Ingresso", "Ufficio", "Palestra",   "Cameretta", "Salotto", "Sala giochi"};
  const QString codes[] = {"012011", "013011", "014011"};
  for (int m = 0; m < 3; ++m) {
    std::map<int, QString> points;
    for (int o = 0; o < 8 && m * 8 + o < names.size(); ++o) points[9 + o] = names[m * 8 + o];
    module(codes[m], "RELE", points);
  }
  SCENARI& w = open();
  newWizard(w, "Tutto");
  EXPECT_EQ(w.NUMERO_RIGHE, 21);
  EXPECT_EQ(w.Label4->text(), "Pagina  1/2");
  EXPECT_FALSE(w.Image4->isVisible());
  EXPECT_TRUE(w.Image5->isVisible());
  EXPECT_EQ(placed(w).size(), 20);
  fixtures::click(w.Image5);
  EXPECT_EQ(w.Label4->text(), "Pagina  2/2");
  EXPECT_EQ(placed(w), QStringList{"Sala giochi"});
  EXPECT_EQ(twips::top(w.Check3[21]), 900 + 285);
  EXPECT_TRUE(w.Image4->isVisible());
  EXPECT_TRUE(w.Image5->isVisible());
  fixtures::click(w.Image5);
  EXPECT_EQ(w.Label4->text(), "Pagina  2/2");
  fixtures::click(w.Image4);
  EXPECT_EQ(w.Label4->text(), "Pagina  1/2");

  // The filter places only the names holding it, in any case; the pages
  // still count every row.
  QTest::keyClicks(w.Text8, "SALA");
  EXPECT_EQ(placed(w), (QStringList{"Luce SALA", "sala pranzo"}));
  EXPECT_EQ(w.Label4->text(), "Pagina  1/2");
  fixtures::click(w.Image5);
  EXPECT_EQ(placed(w), QStringList{"Sala giochi"});
  // The exclusion takes names out.
  QTest::keyClicks(w.Text1, "pranzo");
  EXPECT_EQ(placed(w), QStringList{"Luce SALA"});
}

TEST_F(ScenarioWindow, ClosingAsksOnlyWhenANameIsTyped) {
  module("012011", "RELE", {{9, "Luce sala"}});
  SCENARI& w = open();
  QTest::keyClicks(w.Text3, "Sera");
  dialogs::answer(dialogs::vbNo);
  fixtures::click(w.Image7);
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[63] + " |  "});
  EXPECT_TRUE(Forms::isLoaded<SCENARI>());
  // "Vai a menu' precedente" asks the same; "Sì" closes.
  dialogs::clearShown();
  dialogs::answer(dialogs::vbYes);
  fixtures::click(w.Label19);
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[63] + " |  "});
  dialogs::clearShown();
  EXPECT_FALSE(Forms::isLoaded<SCENARI>());
  EXPECT_TRUE(Forms::get<Form3>().isVisible());

  // Without a name the close picture closes at once.
  SCENARI& again = open();
  fixtures::click(again.Image7);
  EXPECT_TRUE(dialogs::shown().empty());
  EXPECT_FALSE(Forms::isLoaded<SCENARI>());
}

// Opened with stored scenarios, the window chooses none of them, also when
// the list takes the focus from the keyboard: the name box is empty, no
// scenario is offered for deletion, and a name typed is the new scenario's
// whole name. A click or the arrow keys still choose one.
TEST_F(ScenarioWindow, OpeningChoosesNoStoredScenario) {
  module("012011", "RELE", {{9, "Luce sala"}});
  fixtures::insertRow("wizz", {{"ID", "1"}, {"nome", "Sera estate"}, {"allocato", "012011"}, {"ris2", "5"},
                               {"ris3", "SCENARI"}});
  fixtures::insertRow("wizz", {{"ID", "2"}, {"nome", "Mattino"}, {"allocato", "012011"}, {"ris2", "6"},
                               {"ris3", "SCENARI"}});
  SCENARI& w = open();
  ASSERT_EQ(listed(w), (QStringList{"Sera estate", "Mattino"}));
  w.List1->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(fixtures::waitFor([&] { return w.List1->hasFocus(); }, 2000));
  EXPECT_EQ(w.List1->currentRow(), -1);
  EXPECT_EQ(w.Text3->text(), "");
  EXPECT_FALSE(w.Command_CANCELLA->isVisible());
  EXPECT_EQ(NUMERO_WIZARD.toInt(), 0);

  QTest::keyClicks(w.Text3, "Notte");
  EXPECT_EQ(w.Text3->text(), "Notte");
  fixtures::click(w.Command_AVANTI);
  EXPECT_EQ(w.Label12->text(), "Nome scenario   Notte");
  fill(w, {"Luce sala"});
  save(w);
  EXPECT_EQ(fixtures::scalar("SELECT group_concat(ID || ' ' || nome, ', ') FROM wizz"),
            "1 Sera estate, 2 Mattino, 3 Notte");

  // Back in phase 1: the keys choose from the top of the list.
  w.List1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w.Text3->text(), "");
  QTest::keyClick(w.List1, Qt::Key_Down);
  EXPECT_EQ(w.Text3->text(), "Sera estate");
  EXPECT_EQ(NUMERO_WIZARD, "1");
  EXPECT_TRUE(w.Command_CANCELLA->isVisible());
}

TEST(Screenshots, ScenarioWizard) {
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  const std::pair<QString, QString> modules[] = {{"012011", "RELE"}, {"012065", "DIMMER_N"}};
  const QStringList names = {"Luce soggiorno", "Luce cucina", "Lampada lettura", "Faretti bagno"};
  for (const auto& [code, kind] : modules) {
    record_builder::newModule(code, 16, QString());
    for (int p = 9; p <= 16; ++p) PUNTI_TIPOLOGIA[size_t(p)] = kind;
    for (int i = 0; i < names.size(); ++i) PUNTI_NICK[size_t(9 + i)] = names[i] + (kind == "RELE" ? "" : " dimmer");
    if (kind == "DIMMER_N")
      for (QString& r : PUNTI_RIS) r = "N";
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
  }
  Form3& page = Forms::get<Form3>();
  page.Show();
  fixtures::click(page.ImageA5);
  SCENARI& w = Forms::get<SCENARI>();
  QTest::keyClicks(w.Text3, "Sera");
  fixtures::click(w.Command_AVANTI);
  w.Check3[1]->setChecked(true);
  w.Check3[6]->setChecked(true);
  w.Text4[6]->setText("5");
  w.Text5[6]->setText("60");
  w.Text6[6]->setText("200");
  w.Check2[3]->setChecked(true);
  fixtures::savePicture(w, "scenario_wizard.png");
}

}  // namespace
