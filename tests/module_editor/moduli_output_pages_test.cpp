// The interlock and unit pages of an output on a real project: which boxes
// the interlock page offers, the mask its confirm stores, the display units
// and the event values the unit page stores, and keeps.
#include "module_editor/editor_fixture.h"

#include <QSlider>

using namespace VARIABILI;
using editor_fixture::EditorTest;

namespace {

class OutputPages : public EditorTest {
 protected:
  // A type-15 module whose outputs are relays, 5 a virtual one; outputs 1,
  // 2, 4 and 5 are named.
  MODULI& relays(const QString& s4 = QString()) {
    storeModule("006015", 16, [&] {
      noNames();
      for (int p = 9; p <= 16; ++p) PUNTI_TIPOLOGIA[size_t(p)] = "RELE";
      PUNTI_TIPOLOGIA[13] = "RELEV";
      for (int p : {9, 10, 12, 13}) PUNTI_NICK[size_t(p)] = "Luce " + QString::number(p - 8);
      PUNTI_S4[9] = s4;
    });
    return open("006015");
  }
  // The user drags a slider to `value`.
  static void drag(QSlider* s, int value) {
    s->setSliderDown(true);
    s->setValue(value);
    s->setSliderDown(false);
  }
};

}  // namespace

TEST_F(OutputPages, TheInterlockPageOffersTheNamedRelaysAndStoresTheTickedOnes) {
  MODULI& m = relays();
  fixtures::click(m.Image8[3]);  // an unnamed output opens nothing
  EXPECT_TRUE(m.Frame8->isHidden());
  fixtures::click(m.Image8[1]);
  ASSERT_FALSE(m.Frame8->isHidden());
  EXPECT_FALSE(m.Frame14->isHidden());
  EXPECT_EQ(m.Check4[10]->text(), "RELE 2 Luce 2");
  EXPECT_TRUE(m.Check4[10]->isEnabled());
  EXPECT_FALSE(m.Check4[9]->isEnabled()) << "an output cannot interlock itself";
  EXPECT_FALSE(m.Check4[11]->isEnabled());
  EXPECT_EQ(m.Check4[11]->text(), "");
  EXPECT_TRUE(m.Check4[13]->isHidden()) << "a virtual relay has no box";
  fixtures::click(m.Check4[10]);
  fixtures::click(m.Check4[12]);
  fixtures::click(m.Label36[0]);
  EXPECT_TRUE(PUNTI_RECIPROCI[9].startsWith("01010000")) << PUNTI_RECIPROCI[9].toStdString();
  EXPECT_TRUE(m.Frame8->isHidden());
  // Reopened, the boxes show the mask; clearing them empties it.
  fixtures::click(m.Image8[1]);
  EXPECT_TRUE(m.Check4[10]->isChecked() && m.Check4[12]->isChecked());
  fixtures::click(m.Check4[10]);
  fixtures::click(m.Check4[12]);
  fixtures::click(m.Label36[0]);
  EXPECT_EQ(PUNTI_RECIPROCI[9], "");
}

TEST_F(OutputPages, UnitsChangeWhatTheLabelsShowNeverTheValues) {
  MODULI& m = relays();
  fixtures::click(m.Image8[1]);
  EXPECT_EQ(m.Slider2->value(), 251);
  EXPECT_EQ(m.Label21->text(), "(default =251 )");
  struct Case {
    const char* unit;
    const char* on;
    const char* off;
  };
  for (const Case& c : {Case{"%", "100", "0"}, Case{"Watt a 220", "6050", "0"}, Case{"C° a", "50", "-10"},
                        Case{"Valore del Byte", "251", "9"}}) {
    m.Combo3->setCurrentIndex(m.Combo3->findText(QString::fromUtf8(c.unit)));
    EXPECT_EQ(m.Label19->text(), c.on) << c.unit;
    EXPECT_EQ(m.Label20->text(), c.off) << c.unit;
    EXPECT_EQ(m.Label24->text(), QString::fromUtf8(c.unit));
  }
  EXPECT_EQ(m.Slider2->value(), 251);
  EXPECT_EQ(m.Slider3->value(), 9);
}

TEST_F(OutputPages, AnEventValueIsStoredOnlyWhenItsSliderWasMoved) {
  // 252 lies beyond the slider: confirming without touching it keeps it.
  MODULI& m = relays("252DB");
  fixtures::click(m.Image8[1]);
  EXPECT_EQ(m.Slider2->value(), 251);
  fixtures::click(m.Label36[1]);
  EXPECT_EQ(PUNTI_S4[9], "252DB");
  EXPECT_EQ(PUNTI_S5[9], "");
  // Moved: stored with the command code of setting 4; moved to the default:
  // emptied.
  fixtures::click(m.Image8[1]);
  drag(m.Slider2, 200);
  EXPECT_EQ(m.Label19->text(), "200");
  fixtures::click(m.Label36[1]);
  EXPECT_TRUE(PUNTI_S4[9].startsWith("200")) << PUNTI_S4[9].toStdString();
  fixtures::click(m.Image8[1]);
  drag(m.Slider2, 251);
  fixtures::click(m.Label36[1]);
  EXPECT_EQ(PUNTI_S4[9], "");
  // The values of one output never go to another.
  fixtures::click(m.Image8[2]);
  drag(m.Slider3, 100);
  fixtures::click(m.Label36[1]);
  EXPECT_TRUE(PUNTI_S5[10].startsWith("100"));
  EXPECT_EQ(PUNTI_S5[9], "");
}
