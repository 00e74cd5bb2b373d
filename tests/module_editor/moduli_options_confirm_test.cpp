// The confirmations of the options pages on a real project: the settings
// and point kinds they store, the keypad's switch to slave mode with its
// guard and question, the display's option byte and offset, and the radio
// transmitter's row that must survive a confirm and a save.
#include "module_editor/editor_fixture.h"

using namespace VARIABILI;
using editor_fixture::EditorTest;

namespace {

class OptionsConfirm : public EditorTest {
 protected:
  MODULI& openOptions(const QString& code, int points = 16) {
    storeModule(code, points, [] { MODULO_SET.fill(QString()); });
    MODULI& m = open(code);
    fixtures::click(m.Image1[4]);
    return m;
  }
};

}  // namespace

TEST_F(OptionsConfirm, OptionsAndRowsGoIntoTheRecord) {
  MODULI& dimmer = openOptions("006016");
  dimmer.Option2->setChecked(true);
  fixtures::click(dimmer.Label9);
  for (int p = 9; p <= 11; ++p) EXPECT_EQ(PUNTI_TIPOLOGIA[size_t(p)], "RGB") << "point " << p;
  EXPECT_TRUE(dimmer.Frame7->isHidden());
  EXPECT_FALSE(dimmer.Frame1->isHidden());
  dimmer.Unload();

  MODULI& probe = openOptions("006052");
  probe.Text4[2]->setText("10");
  probe.Check2->setChecked(true);
  fixtures::click(probe.Label9);
  EXPECT_EQ(MODULO_SET[3], "13801");
  // A box at its default empties its setting.
  probe.Check2->setChecked(false);
  probe.Text4[2]->setText(QString::number(VALORI_DEFAULT[2]));
  fixtures::click(probe.Label9);
  EXPECT_EQ(MODULO_SET[3], "");
}

TEST_F(OptionsConfirm, TheRadioTransmittersRowThreeSurvivesConfirmAndSave) {
  MODULI& m = openOptions("00604A");
  m.Text4[3]->setText("45");
  fixtures::click(m.Label9);
  EXPECT_EQ(MODULO_SET[4].left(3), " 45");
  EXPECT_EQ(MODULO_SET[6], "");
  save(m);
  EXPECT_EQ(settings("00604A", "SET4").left(3), " 45");
  MODULI& again = open("00604A");
  EXPECT_EQ(again.Text4[3]->text(), "45");
  // A second confirm keeps it.
  fixtures::click(again.Image1[4]);
  fixtures::click(again.Label9);
  EXPECT_EQ(MODULO_SET[4].left(3), " 45");
}

TEST_F(OptionsConfirm, TheDisplaysOptionByteAndOffset) {
  // Whatever an earlier type left as row 4's default, no option is the default.
  VALORI_DEFAULT[4] = 33;
  MODULI& m = openOptions("006099");
  fixtures::click(m.Label5);
  EXPECT_EQ(MODULO_SET[5], "");
  fixtures::click(m.Image1[4]);
  m.Check5[1]->setChecked(true);
  m.Check5[6]->setChecked(true);
  m.Text4[6]->setText("5");
  m.Check6->setChecked(true);
  fixtures::click(m.Label5);
  EXPECT_EQ(MODULO_SET[5].left(3), " 33");
  EXPECT_EQ(MODULO_SET[3].left(3), "133");
  // Offset 0 ticked negative: "0".
  fixtures::click(m.Image1[4]);
  m.Text4[6]->setText(QString::number(VALORI_DEFAULT[6]));
  fixtures::click(m.Label5);
  EXPECT_EQ(MODULO_SET[3], "0");
  m.Unload();
  // Another type: nothing.
  MODULI& other = openOptions("006011");
  MODULO_SET[5] = "keep";
  other.Label5_Click();
  EXPECT_EQ(MODULO_SET[5], "keep");
}

TEST_F(OptionsConfirm, AKeypadBecomesASlaveOnlyWithoutLinksBeyondItsFirstInput) {
  fixtures::insertLink(1, "00A011/1", "00600C/203");  // a code of input 3
  MODULI& linked = openOptions("00600C", 8);
  linked.Option2->setChecked(true);
  dialogs::clearShown();
  fixtures::click(linked.Label9);
  EXPECT_EQ(fixtures::messages(),
            QStringList{"Cancellare prima il collegamento  | " + QString::fromUtf8(" Un ingresso diverso dal primo è collegato ! ")});
  EXPECT_TRUE(linked.Option1->isChecked());
  EXPECT_EQ(MODULO_MODO1, "A") << "nothing stored";
  linked.Unload();
}

TEST_F(OptionsConfirm, TheSlaveQuestionNoKeepsEverythingYesDropsTheCodes) {
  storeModule("00600C", 8, [] { PUNTI_TESTO[2] = "1234"; });
  MODULI& m = open("00600C");
  fixtures::click(m.Image1[4]);
  m.Option2->setChecked(true);
  dialogs::clearShown();
  dialogs::answer(dialogs::vbNo);
  fixtures::click(m.Label9);
  EXPECT_EQ(fixtures::messages(), QStringList{"Eventuali cod inseriti saranno persi\r\nVuoi continuare ? | " + MSG[49]});
  EXPECT_FALSE(m.Frame7->isHidden()) << "the page stays";
  EXPECT_EQ(m.Combo1[2]->count(), 2);
  dialogs::answer(dialogs::vbYes);
  fixtures::click(m.Label9);
  for (int i = 1; i <= 8; ++i) {
    ASSERT_EQ(m.Combo1[i]->count(), 1) << "input " << i;
    EXPECT_EQ(m.Combo1[i]->currentText(), "Cod inserito");
  }
  EXPECT_EQ(m.Text2[1]->text(), "Punto 1");
  EXPECT_EQ(m.Text2[2]->text(), "");
  EXPECT_EQ(MODULO_MODO1, "E");
}
