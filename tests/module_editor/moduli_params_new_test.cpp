// The per-input parameter page of a new-generation module on the real
// editor: the rows each mode shows, stacked from the top, the magnitudes of
// the stored numbers, the option bits of the analog modes, the signed
// offset of the type-2B ambient sensor with its step buttons, and the
// confirm into the settings in their signed decimal form.
#include "fixtures/print_qt.h"
#include "module_editor/moduli_params_fixture.h"

using namespace VARIABILI;
using namespace params_fixture;
using fixtures::messages;

namespace {

class NewGenerationParameters : public ParameterPage {
 protected:
  // A stored 64-point module of `type` whose input `input` has mode `mode`
  // and the per-input settings `s` (1 to 6).
  static MODULI& withInput(const QString& type, int input, const QString& mode, const QStringList& s) {
    const QString code = "0A20" + type;
    storeModule(code, 64, [&] {
      for (QString& r : PUNTI_RIS) r = "N";
      PUNTI_ING[size_t(input)] = mode;
      setSettings(input, s);
    });
    return open(code);
  }
  static MODULI& withInput1(const QString& type, const QString& mode, const QStringList& s) {
    return withInput(type, 1, mode, s);
  }

  // The rows shown and their tops, "row@top".
  static QStringList shownRows(MODULI& m) {
    QStringList out;
    for (int n = 1; n <= 6; ++n) {
      if (m.Text10[n]->isHidden()) continue;
      EXPECT_FALSE(m.Label17[n]->isHidden());
      EXPECT_EQ(twips::top(m.Label18[n]), twips::top(m.Text10[n]));
      out << QString("%1@%2").arg(n).arg(twips::top(m.Text10[n]));
    }
    return out;
  }
  static QString tickedBits(MODULI& m) {
    QString out;
    for (int k = 0; k <= 7; ++k) out += m.Check3[k]->isChecked() ? "1" : "0";
    return out;
  }
  static QString shownBits(MODULI& m) {
    QString out;
    for (int k = 0; k <= 7; ++k) out += m.Check3[k]->isHidden() ? "0" : "1";
    return out;
  }
};

}  // namespace

TEST_F(NewGenerationParameters, ModeChangeResetsThenTheConfirmMarksAChangedRow) {
  MODULI& m = open("0A2073");  // a new module: its inputs get the defaults of "P"
  QComboBox* list = m.Combo1[1];
  choose(list, list->findText(MSG[86]));  // "n", taps
  EXPECT_EQ(settingsOf(1), (QStringList{"3", "0", "5", "0", "0", "0"}));
  EXPECT_FALSE(m.Frame9->isVisible());

  fixtures::click(m.Image5[1]);
  EXPECT_EQ(shownRows(m), (QStringList{"1@200", "3@600"}));
  EXPECT_EQ(m.Label17[1]->text(), MSG[369] + QStringLiteral(". ").repeated(42));
  EXPECT_EQ(m.Label18[1]->text(), "1/100 Sec.    (default =3 )");
  EXPECT_EQ(m.Label18[3]->text(), "1/10 Sec.    (default =5 )");
  EXPECT_EQ(m.Text10[1]->text(), "3");
  EXPECT_EQ(colors::backColor(m.Text10[1]), kAtDefault);
  typeOver(m.Text10[1], "8");
  EXPECT_EQ(colors::backColor(m.Text10[1]), kChanged);
  fixtures::click(m.Label16);
  EXPECT_EQ(settingsOf(1), (QStringList{"-8", "0", "5", "0", "0", "0"}));
  EXPECT_TRUE(m.Frame1->isVisible());
  EXPECT_TRUE(lightBlue(m, 1));

  save(m);
  EXPECT_TRUE(messages().isEmpty());
  const QStringList stored = {point("0A2073", 1, "S1"), point("0A2073", 1, "S2"), point("0A2073", 1, "S3"),
                              point("0A2073", 1, "S4"), point("0A2073", 1, "S5"), point("0A2073", 1, "S6")};
  EXPECT_EQ(stored, (QStringList{"-8", "0", "5", "0", "0", "0"}));
  // The stored value shows again as its magnitude.
  MODULI& again = open("0A2073");
  fixtures::click(again.Image5[1]);
  EXPECT_EQ(again.Text10[1]->text(), "8");
  EXPECT_EQ(colors::backColor(again.Text10[1]), kChanged);
}

TEST_F(NewGenerationParameters, AmbientSensorOffsetIsStoredAsASignAndMagnitudeByte) {
  MODULI& m = open("0A202B");  // a new type-2B module: input 8 is the ambient sensor
  fixtures::click(m.Image5[8]);
  EXPECT_EQ(shownRows(m), (QStringList{"4@200", "6@600"}));
  EXPECT_EQ(m.Label17[6]->text(), MSG[288] + QString::fromUtf8("   Sedicesimi di C° ") + QStringLiteral(". ").repeated(42));
  EXPECT_EQ(m.Label18[6]->text(), "                     (default =0 )");
  EXPECT_EQ(m.Text10[6]->text(), "+0");
  for (int i : {0, 1}) {
    EXPECT_FALSE(m.Command2[i]->isHidden());
    EXPECT_EQ(twips::top(m.Command2[i]), 1050);
  }
  for (int step = 0; step < 5; ++step) fixtures::click(m.Command2[1]);
  EXPECT_EQ(m.Text10[6]->text(), "5-");
  fixtures::click(m.Label16);
  EXPECT_EQ(PUNTI_S6[8], "-133");

  fixtures::click(m.Image5[8]);
  EXPECT_EQ(m.Text10[6]->text(), "-5");
  fixtures::click(m.Command2[0]);  // the sign in front reads the same
  EXPECT_EQ(m.Text10[6]->text(), "4-");
  fixtures::click(m.Label16);
  EXPECT_EQ(PUNTI_S6[8], "-132");
  m.Text24->setText("Pulsantiera");  // a type-2B module is named before a save
  save(m);
  EXPECT_EQ(point("0A202B", 8, "S6"), "-132");
}

TEST_F(NewGenerationParameters, StoredOffsetsShowWithTheirSign) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  for (const Case& c : {Case{"133", "-5"}, Case{"-133", "-5"}, Case{"5", "+5"}, Case{"-5", "+5"}, Case{"", "0"},
                        Case{"x", "0"}}) {
    SCOPED_TRACE(c.stored);
    MODULI& m = withInput("2B", 8, "J", {"", "", "", "50", "", c.stored});
    fixtures::click(m.Image5[8]);
    EXPECT_EQ(m.Text10[6]->text(), c.shown);
    EXPECT_EQ(m.Text10[4]->text(), "50");
    m.Unload();
  }
}

TEST_F(NewGenerationParameters, RowsShownByModeAndType) {
  struct Case {
    const char* type;
    const char* mode;
    QStringList rows;
    const char* bits;  // check boxes shown
  };
  const Case cases[] = {
      {"73", "P", {"1@200"}, "00000000"},
      {"73", "p", {"1@200", "4@600"}, "00000000"},
      {"73", "A", {"2@200", "3@600", "4@1000"}, "11111000"},
      {"73", "b", {"2@200", "3@600", "4@1000"}, "11111000"},
      {"73", "D", {"1@200", "4@600"}, "00000000"},
      {"73", "F", {}, "00000000"},
      {"2B", "P", {"1@200", "6@600"}, "00000000"},
      {"2B", "T", {"1@200", "3@600", "6@1000"}, "00000000"},
      {"2B", "Q", {"1@200", "3@600", "6@1000"}, "00000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.mode);
    MODULI& m = withInput1(c.type, c.mode, {});
    fixtures::click(m.Image5[1]);
    EXPECT_EQ(shownRows(m), c.rows);
    EXPECT_EQ(shownBits(m), c.bits);
    // Every shown row has a value: the stored one or its default.
    for (int n = 1; n <= 6; ++n)
      if (!m.Text10[n]->isHidden())
        EXPECT_EQ(m.Text10[n]->text(), QString::number(PARAMETRI_DEFAULT[size_t(n)])) << n;
    m.Unload();
  }
}

TEST_F(NewGenerationParameters, OptionBitsOfAnAnalogInput) {
  MODULI& m = withInput1("73", "A", {"", "-12", "", "", "", "19"});
  fixtures::click(m.Image5[1]);
  EXPECT_EQ(m.Text10[2]->text(), "12");
  EXPECT_EQ(colors::backColor(m.Text10[2]), kChanged);
  EXPECT_EQ(tickedBits(m), "11001000");
  EXPECT_EQ(m.Check3[0]->text(), MSG[523]);
  // A click on a box writes the sum of the ticked bits into the row.
  fixtures::click(m.Check3[2]);
  EXPECT_EQ(m.Text10[6]->text(), "23");
  fixtures::click(m.Label16);
  EXPECT_EQ(settingsOf(1), (QStringList{"", "-12", "2", "50", "", "-23"}));
}

// The page's other input shows nothing of the first: no description,
// step button or check box.
TEST_F(NewGenerationParameters, AnotherInputLeavesNothingOfThePreviousOne) {
  MODULI& m = open("0A202B");
  fixtures::click(m.Image5[8]);
  fixtures::click(m.Label16);
  fixtures::click(m.Image5[1]);
  EXPECT_EQ(shownRows(m), (QStringList{"1@200", "6@600"}));
  EXPECT_TRUE(m.Label17[4]->text().isEmpty());
  EXPECT_TRUE(m.Command2[0]->isHidden());
  EXPECT_TRUE(m.Command2[1]->isHidden());
}

// A row the mode does not show keeps its stored setting through a confirm:
// an empty box would read as 0 and change a hidden parameter silently.
TEST_F(NewGenerationParameters, AHiddenRowKeepsItsStoredSetting) {
  MODULI& m = withInput1("73", "P", {"3", "-7", "3", "", "9", "-4"});
  fixtures::click(m.Image5[1]);
  EXPECT_TRUE(m.Text10[2]->isHidden());
  typeOver(m.Text10[1], "6");
  fixtures::click(m.Label16);
  EXPECT_EQ(settingsOf(1), (QStringList{"-6", "-7", "3", "", "9", "-4"}));
}
