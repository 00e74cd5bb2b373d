// The base-parameter rows of the module editor's options page, by module
// type, on the real window: descriptions, units, the values shown for the
// stored settings, defaults and limits.
#include "fixtures/print_qt.h"
#include "grafica_fixture.h"
#include "module_editor/grafica.h"
#include "module_editor/variabili_moduli.h"

using namespace VARIABILI;
using namespace grafica_fixture;

namespace {

class BaseParameters : public grafica_fixture::EditorByType {
 protected:
  // Stores a module of `code` with these settings (index 1 to 6) and opens
  // its options page.
  static MODULI& withSettings(const QString& code, const std::map<int, QString>& settings, int points = 16) {
    store(code, points, [&] {
      for (const auto& [k, v] : settings) MODULO_SET[size_t(k)] = v;
    });
    MODULI& m = open(code);
    m.Image1_Click(4);
    return m;
  }
  static QStringList values(MODULI& m, int rows) {
    QStringList out;
    for (int i = 0; i < rows; ++i) out << m.Text4[i]->text();
    return out;
  }
  // Rows the base-parameter frame shows, from its height.
  static int visibleRows(MODULI& m) {
    int rows = 0;
    for (int i = 0; i < 6; ++i)
      if (twips::top(m.Text4[i]) + twips::height(m.Text4[i]) <= twips::height(m.Frame11)) ++rows;
    return rows;
  }
};

const QString kLeader = QStringLiteral(". ").repeated(42);

}  // namespace

TEST_F(BaseParameters, Type11ShowsFiveRowsWithTheirUnitsAndDefaults) {
  MODULI& m = withSettings("0A2011", {{1, " 12D0"}, {2, "  3D1"}});
  EXPECT_TRUE(m.Frame11->isVisible());
  EXPECT_EQ(visibleRows(m), 5);
  EXPECT_EQ(values(m, 5), (QStringList{"12", "3", "20", "10", "10"}));
  EXPECT_EQ(m.Label41[0]->text(), "Sec.            (default =0 )");
  EXPECT_EQ(m.Label41[2]->text(), "mS.             (default =20 )");
  EXPECT_EQ(m.Label41[3]->text(), "1/10 Sec.   (default =10 )");
  EXPECT_EQ(m.Label4[0]->text(), MSG[367] + kLeader);
  EXPECT_EQ(m.Label4[4]->text(), MSG[373] + kLeader);
  EXPECT_EQ((std::vector<int>(VALORI_DEFAULT.begin(), VALORI_DEFAULT.begin() + 6)),
            (std::vector<int>{0, 0, 20, 10, 10, 0}));
  EXPECT_EQ(VALORI_MASSIMI[4], 255);
  EXPECT_EQ(IMPOSTAZIONI_PRESENTI, -1);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(m.Label42[i]->isHidden());
}

TEST_F(BaseParameters, RowsAndFrameByType) {
  struct Case {
    const char* type;
    int rows;  // shown by the frame
    const char* unit0;
    const char* shown;  // the boxes of rows 0 to 5, empty settings
  };
  const Case cases[] = {
      {"14", 3, "Sec.            (default =0 )", ",,20,,,"},
      {"0B", 5, "Sec.            (default =0 )", ",,20,,,"},
      {"1A", 1, "Sec.            (default =0 )", ",,,,,"},
      {"4A", 4, "Sec.            (default =0 )", ",,20,30,,"},
      {"50", 2, "Sec.            (default =0 )", ",50,,,,"},
      {"52", 3, "Sec.                      (default =0 )", ",50,,,,"},
      {"70", 1, "Sec.            (default =0 )", ",,,,,"},
      {"65", 1, "                (default =40 )", ",,,,,"},
      {"2B", 4, "Sec.            (default =0 )", ",,,,,"},
      {"19", 6, "Sec.            (default =0 )", ",5,40,125,200,1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    MODULI& m = withSettings(QString("0A20") + c.type, {});
    EXPECT_EQ(visibleRows(m), c.rows);
    EXPECT_EQ(m.Label41[0]->text(), QString::fromUtf8(c.unit0));
    EXPECT_EQ(values(m, 6).join(','), c.shown);
    EXPECT_EQ(IMPOSTAZIONI_PRESENTI, 0);
    m.Unload();
  }
}

TEST_F(BaseParameters, SpecialRowsOfSomeTypes) {
  MODULI& pad = withSettings("0A202B", {});
  EXPECT_EQ(pad.Label4[1]->text(), "QUANTI PULSANTI ");
  EXPECT_EQ(pad.Label41[1]->text(), "(1 o 2 o 3)");
  EXPECT_EQ(pad.Label41[3]->text(), "");
  pad.Unload();

  MODULI& qwg = withSettings("0A2065", {});
  EXPECT_EQ(qwg.Label4[0]->text(), MSG[480] + " da QWG");
  EXPECT_EQ(VALORI_DEFAULT[0], 40);
  qwg.Unload();

  MODULI& led = withSettings("0A207B", {});
  EXPECT_EQ(led.Label4[1]->text(), MSG[556]);
  EXPECT_EQ(VALORI_MASSIMI[1], 255);
  EXPECT_EQ(VALORI_MASSIMI[2], 20);
  led.Unload();

  // The radio modules have no rows: only their defaults are cleared.
  VALORI_DEFAULT.fill(7);
  MODULI& radio = withSettings("0A2034", {});
  EXPECT_EQ((std::vector<int>(VALORI_DEFAULT.begin(), VALORI_DEFAULT.begin() + 7)),
            (std::vector<int>{0, 0, 0, 0, 0, 0, 7}));
  EXPECT_EQ(radio.Label41[0]->text(), "");
  radio.Unload();

  // The radio transmitter's row 3 shows setting 4, the one its confirm
  // stores; a setting 6 left by older files is not shown.
  MODULI& transmitter = withSettings("0A204A", {{4, "045D2"}, {6, "7"}});
  EXPECT_EQ(transmitter.Text4[3]->text(), "45");
  transmitter.Unload();

  // The light sensor after the mode "L": one row, row 1 reworded.
  ULTIMA_MODALITA_INGRESSO = "L";
  MODULI& sensor = withSettings("0A2019", {});
  EXPECT_EQ(visibleRows(sensor), 1);
  EXPECT_EQ(sensor.Label4[1]->text(), "Intervallo lettura dato  ");
}

TEST_F(BaseParameters, ASignedOffsetShowsItsMagnitudeAndSign) {
  struct Case {
    const char* stored;
    const char* shown;
    bool negative;
  };
  for (const Case& c : {Case{"133D4", "5", true}, Case{"012D4", "12", false}, Case{"129D4", "1", true},
                        Case{"128D4", "128", false}, Case{"", "", false}}) {
    SCOPED_TRACE(c.stored);
    MODULI& m = withSettings("0A2052", {{3, c.stored}});
    EXPECT_EQ(m.Text4[2]->text(), c.shown);
    EXPECT_EQ(m.Check2->isChecked(), c.negative);
    EXPECT_TRUE(m.Check2->isVisible());
    EXPECT_EQ(twips::top(m.Check2), 1850);
    EXPECT_FALSE(m.Label42[2]->isHidden());
    EXPECT_EQ(VALORI_MASSIMI[2], 120);
    m.Unload();
  }
  // The display's offset row on its own page.
  store("0A2099", 64, [] { MODULO_SET[3] = "130D4"; });
  MODULI& display = open("0A2099");
  EXPECT_EQ(display.Text4[6]->text(), "2");
  EXPECT_TRUE(display.Check6->isChecked());
  EXPECT_EQ(display.Label4[6]->text(), MSG[288] + kLeader);
  EXPECT_EQ(display.Label41[6]->text(), QString::fromUtf8("Sedicesimi di C°  (default =0 )"));
}

// A stored value is not changed by opening the page: a value above the
// row's limit is shown as stored.
TEST_F(BaseParameters, OpeningThePageShowsAStoredValueAsStored) {
  MODULI& reader = withSettings("0A201A", {{1, "12345"}});
  EXPECT_EQ(reader.Text4[0]->text(), "12345");
  EXPECT_EQ(MODULO_SET[1], "12345");
  EXPECT_FALSE(reader.riempimentoValoriBase);
  reader.Unload();
  MODULI& led = withSettings("0A207B", {{3, " 25D6"}});
  EXPECT_EQ(led.Text4[2]->text(), "25");
  EXPECT_EQ(MODULO_SET[3], " 25D6");
}

// A setting is a value followed by its bus code; a value that is not a
// number shows 0, and the code is never read into the number.
TEST_F(BaseParameters, ASettingThatIsNotANumberShowsZero) {
  MODULI& m = withSettings("0A2011", {{1, "abcD0"}, {2, " "}, {3, "5E8"}, {4, "1E5"}, {5, "x"}});
  EXPECT_EQ(values(m, 5), (QStringList{"0", "", "5", "1", "0"}));
  m.Unload();
  // The display's option byte: the number of setting 5, kept without its
  // code, shown bit by bit.
  store("0A2099", 64, [] { MODULO_SET[5] = "5E8"; });
  MODULI& display = open("0A2099");
  EXPECT_EQ(MODULO_SET[5], "5");
  EXPECT_EQ(displayOptions(display), "1010000");
  display.Unload();
  store("0A2052", 16, [] { MODULO_SET[3] = "abc"; });
  MODULI& probe = open("0A2052");
  EXPECT_EQ(probe.Text4[2]->text(), "0");
  EXPECT_FALSE(probe.Check2->isChecked());
}
