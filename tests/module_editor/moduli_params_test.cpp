// The per-input parameter page of an old-generation module on the real
// editor: the rows of each input mode, their defaults and units, the frame
// heights at two display scales, the notice of the analog modes, the
// confirm into the input's settings (and, after a save, into table nick)
// and the reset of the settings when an input's mode changes.
#include "fixtures/print_qt.h"
#include "module_editor/moduli_params_fixture.h"

using namespace VARIABILI;
using namespace params_fixture;
using fixtures::messages;

namespace {

const QString kLeader = QStringLiteral(". ").repeated(42);

class OldGenerationParameters : public ParameterPage {
 protected:
  // A relay module whose inputs 1 to 8 have these mode letters and no
  // per-input settings; `adjust` changes the record before it is stored.
  template <class Adjust>
  static MODULI& relayModule(const QString& modes, Adjust adjust) {
    storeModule("006011", 16, [&] {
      for (int i = 1; i <= 8; ++i) {
        PUNTI_ING[size_t(i)] = modes.mid(i - 1, 1);
        setSettings(i, {});
      }
      MODULO_SET[2].clear();  // no timed reading of the analog values
      adjust();
    });
    return open("006011");
  }
  static MODULI& relayModule(const QString& modes) {
    return relayModule(modes, [] {});
  }

  // Rows of the table the user sees: inside the table frame's height and
  // not under the mask frame, which lies at the same top.
  static QString seenRows(MODULI& m) {
    QString rows;
    for (int n = 1; n <= 6; ++n) {
      const double top = twips::top(m.Text10[n]);
      const bool inside = top + twips::height(m.Text10[n]) <= twips::height(m.Frame13[0]);
      const bool masked = top < twips::height(m.Frame13[1]);
      if (inside && !masked) rows += QString::number(n);
    }
    return rows;
  }
};

}  // namespace

TEST_F(OldGenerationParameters, DimmerPushButtonShowsThreeRowsAndStoresTheConfirmedValues) {
  MODULI& m = relayModule("PPVPPPPP");
  fixtures::click(m.Image5[3]);
  ASSERT_TRUE(m.Frame9->isVisible());
  EXPECT_EQ(m.Label17[1]->text(), MSG[134] + kLeader);
  EXPECT_EQ(m.Label17[2]->text(), MSG[136] + kLeader);
  EXPECT_EQ(m.Label17[3]->text(), MSG[127] + kLeader);
  EXPECT_EQ(m.Label18[1]->text(), "Val del Byte.(default =10 )");
  EXPECT_EQ(m.Label18[2]->text(), "1/10 Sec.    (default =2 )");
  EXPECT_EQ(m.Label18[3]->text(), "Val del Byte.(default =60 )");
  EXPECT_EQ(seenRows(m), "123");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(colors::backColor(m.Text10[n]), kAtDefault) << n;
  EXPECT_FALSE(lightBlue(m, 3));

  typeOver(m.Text10[1], "12");
  typeOver(m.Text10[2], "2");
  typeOver(m.Text10[3], "7");
  EXPECT_EQ(colors::backColor(m.Text10[1]), kChanged);
  EXPECT_EQ(colors::backColor(m.Text10[2]), kAtDefault);
  fixtures::click(m.Label16);

  // A value equal to its default is stored empty; the others right-aligned
  // in three characters, followed by the bus code of the setting and input.
  EXPECT_EQ(settingsOf(3), (QStringList{" 1272", "", "  7D2", "", "", ""}));
  EXPECT_FALSE(m.Frame9->isVisible());
  EXPECT_TRUE(m.Frame1->isVisible());
  EXPECT_TRUE(lightBlue(m, 3));

  save(m);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(point("006011", 3, "S1"), " 1272");
  EXPECT_EQ(point("006011", 3, "S2"), "");
  EXPECT_EQ(point("006011", 3, "S3"), "  7D2");
}

TEST_F(OldGenerationParameters, StoredSettingsShowTheirThreeValueCharacters) {
  MODULI& m = relayModule("PNPPPPPP", [] {
    PUNTI_S1[2] = "  871";
    PUNTI_S2[2] = "";
  });
  fixtures::click(m.Image5[2]);
  EXPECT_EQ(m.Text10[1]->text(), "  8");
  EXPECT_EQ(colors::backColor(m.Text10[1]), kChanged);
  EXPECT_EQ(m.Text10[2]->text(), "30");
  EXPECT_EQ(colors::backColor(m.Text10[2]), kAtDefault);
  EXPECT_EQ(m.Label18[2]->text(), "1/10 Sec.   (default =30 )");
  EXPECT_EQ(m.Label17[1]->text(), MSG[133] + kLeader);
  EXPECT_EQ(m.Label17[2]->text(), MSG[132] + kLeader);
  // Confirmed unchanged, the setting keeps its stored form.
  fixtures::click(m.Label16);
  EXPECT_EQ(settingsOf(2), (QStringList{"  871", "", "", "", "", ""}));
}

TEST_F(OldGenerationParameters, FrameHeightsByModeAndDisplayScale) {
  struct Case {
    int input;
    double scale;
    int table, mask;
    const char* seen;
  };
  // Inputs: 1 "T", 2 "V", 3 "A", 4 "P".
  const Case cases[] = {
      {1, 100, 904, 562, "2"},  {1, 87.5, 2 * 281 + 227, 210 + 281, ""}, {2, 100, 1226, 0, "123"},
      {3, 100, 582, 0, "1"},    {3, 125, 402 + 325, 0, ""},             {4, 100, 0, 0, ""},
  };
  MODULI& m = relayModule("TVAPPPPP");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "input " << c.input << " at " << c.scale << " %");
    SCALA_ALTEZZA = c.scale;
    fixtures::click(m.Image5[c.input]);
    EXPECT_EQ(twips::height(m.Frame13[0]), c.table);
    EXPECT_EQ(twips::height(m.Frame13[1]), c.mask);
    // The rows themselves keep their design places here (the window was
    // not rescaled), so only the 100 % cases say which rows are seen.
    if (c.scale == 100) EXPECT_EQ(seenRows(m), c.seen);
    fixtures::click(m.Label16);  // back to the main page
  }
  // A mode without parameters says so in the page title.
  fixtures::click(m.Image5[4]);
  EXPECT_EQ(m.Label12->text(), MSG[360]);
  // Mode "T" shows only its second row, default 10 tenths of a second.
  fixtures::click(m.Image5[1]);
  EXPECT_EQ(m.Label17[2]->text(), MSG[135] + kLeader);
  EXPECT_EQ(m.Text10[2]->text(), "10");
  EXPECT_EQ(m.Label18[2]->text(), "1/10 Sec.    (default =10 )");
  EXPECT_EQ(PARAMETRI_DEFAULT[2], 10);
}

TEST_F(OldGenerationParameters, AnalogInputOfAModuleWithTimedReadingShowsNoRow) {
  MODULI& m = relayModule("APPPPPPP", [] { MODULO_SET[2] = "  5ED"; });
  for (int display = 1; display <= 2; ++display) {
    fixtures::click(m.Image5[1]);
    EXPECT_EQ(twips::height(m.Frame13[0]), 0);
    EXPECT_EQ(m.Label12->text(), MSG[361]);
    EXPECT_EQ(messages().size(), display);
    fixtures::click(m.Label16);  // back to the main page
  }
  EXPECT_EQ(messages().front(), MSG[119] + " | " + MSG[113]);
}

TEST_F(OldGenerationParameters, ChangingAnInputsModeEmptiesItsSettings) {
  MODULI& m = relayModule("PPPPPPPP", [] { setSettings(4, {"  574", "  37B", " 12D3", "  103", "9", "1"}); });
  QComboBox* list = m.Combo1[4];
  choose(list, list->findText(MSG[74]));  // "V"
  EXPECT_EQ(settingsOf(4), QStringList(6, QString()));
  EXPECT_TRUE(m.Frame1->isVisible());
  EXPECT_FALSE(m.Frame9->isVisible());
  // The page then shows the new mode's defaults.
  fixtures::click(m.Image5[4]);
  EXPECT_EQ(m.Text10[1]->text(), "10");
  EXPECT_EQ(m.Text10[3]->text(), "60");
}

// The settings of rows the input's mode does not show are not the page's
// to change: they survive a confirm as stored.
TEST_F(OldGenerationParameters, AHiddenRowKeepsItsStoredSetting) {
  MODULI& m = relayModule("TPPPPPPP", [] {
    PUNTI_S1[1] = "  570";
    PUNTI_S4[1] = "  400";
  });
  fixtures::click(m.Image5[1]);
  typeOver(m.Text10[2], "25");
  fixtures::click(m.Label16);
  EXPECT_EQ(settingsOf(1), (QStringList{"  570", " 2578", "", "  400", "", ""}));
}
