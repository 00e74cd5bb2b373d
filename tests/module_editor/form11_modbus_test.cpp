// The Modbus utility of a type 7C module: requests built from the fields
// and from the room presets, their CRC, and the strings stored and read
// back.
#include "module_editor/form11_fixture.h"
#include "shared/variabili.h"

using namespace VARIABILI;
using fixtures::messages;
using form11_fixture::MessageEditor;

namespace {

void retype(QLineEdit* field, const QString& text) {
  field->clear();
  QTest::keyClicks(field, text);
}

}  // namespace

TEST_F(MessageEditor, FieldsBuildTheRequestWithItsCrc) {
  Form11& w = open("00307C");
  EXPECT_TRUE(w.Frame2->isVisible() && w.Command3->isVisible());
  EXPECT_FALSE(w.Combo3->isVisible() || w.Text7->isVisible() || w.Check1->isVisible());
  EXPECT_EQ(w.Label3->text(), "STRINGA MOD-BUS");
  EXPECT_EQ(w.Label6->text(), "NOME DELLA FUNZIONE");

  // Nothing is built while a field is missing.
  fixtures::click(w.Command3);
  EXPECT_EQ(messages(), QStringList{"CI SONO DEI CAMPI VUOTI  | " + MSG[49]});
  EXPECT_EQ(PUNTI_TESTO[1], "");

  QTest::keyClicks(w.Text9[0], "7");
  EXPECT_EQ(w.Text9[0]->text(), "01");  // the slave address stays 1
  struct Case {
    QString function, start, value, string, crc;
    int mark;  // the function mark shown, -1 none
  };
  const std::vector<Case> cases = {
      {"3", "0", "10", "01030000000AC5CD", "C5CD", 1},
      {"6", "0", "5", "01060000000549C9", "49C9", 3},
      {"5", "0", "65280", "01050000FF008C3A", "8C3A", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.string.toStdString());
    retype(w.Text9[1], c.function);
    retype(w.Text9[2], c.start);
    retype(w.Text9[3], c.value);
    for (auto [i, mark] : w.Label7) EXPECT_EQ(mark->isVisible(), i == c.mark) << i;
    fixtures::click(w.Command3);
    EXPECT_EQ(w.RichTextBox1->toPlainText(), c.string);
    EXPECT_EQ(w.Label4[6]->text(), c.crc);
    EXPECT_EQ(PUNTI_TESTO[1], c.string);
    EXPECT_EQ(PUNTI_USC[1], c.string.mid(2, 2));
  }
  EXPECT_EQ(w.Text10[3]->text(), "FF00");
  // More than five digits empty the field.
  ASSERT_EQ(w.Text9[2]->text(), "0");
  QTest::keyClicks(w.Text9[2], "12345");
  EXPECT_EQ(w.Text9[2]->text(), "");

  QTest::keyClicks(w.Text4, "Clima");
  save(w);
  EXPECT_EQ(stored("00307C", 1, "testo"), "01050000FF008C3A");
  EXPECT_EQ(stored("00307C", 1, "Usc"), "05");
  EXPECT_EQ(stored("00307C", 1, "tipologia"), "MODBUS");
}

// Start addresses and values of 8000 hex and above read back unsigned, so
// building again without retyping gives the same string.
TEST_F(MessageEditor, StoredStringsSurviveReadBackAndRebuild) {
  store("00307C", {{1, {"Acceso", "01050000FF008C3A"}}, {2, {"Alto", "0106C35000011D3E"}}});
  Form11& w = open("00307C");
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "01050000FF008C3A");
  EXPECT_EQ(w.Text9[1]->text(), "5");
  EXPECT_EQ(w.Text9[3]->text(), "65280");
  fixtures::click(w.Command3);
  EXPECT_EQ(PUNTI_TESTO[1], "01050000FF008C3A");

  choose(w, 1);
  EXPECT_EQ(w.Text9[2]->text(), "50000");
  EXPECT_EQ(w.Text1->text(), "Alto");
  fixtures::click(w.Command3);
  EXPECT_EQ(w.RichTextBox1->toPlainText().left(12), "0106C3500001");
  EXPECT_EQ(PUNTI_NICK[2], "Alto");
}

TEST_F(MessageEditor, PresetsFillTheFieldsForTheZoneAndNameTheFunction) {
  Form11& w = open("00307C");
  ASSERT_TRUE(w.Option1[0]->isChecked());

  // On/off coil in zone 1: the value box switches between off and on.
  fixtures::click(w.Command4[3]);
  EXPECT_EQ(w.Text9[1]->text(), "05");
  EXPECT_EQ(w.Text9[2]->text(), "0");
  EXPECT_EQ(w.Text9[3]->text(), "0000");
  EXPECT_TRUE(w.Text9[3]->isReadOnly());
  fixtures::click(w.Text9[3]);
  EXPECT_EQ(w.Text9[3]->text(), "65280");
  EXPECT_EQ(w.Label4[3]->text(), "ACCENDI");
  fixtures::click(w.Command3);
  EXPECT_EQ(PUNTI_TESTO[1], "01050000FF008C3A");
  EXPECT_EQ(PUNTI_NICK[1], "ACCENDI CAMERA 4");
  fixtures::click(w.Text9[3]);
  EXPECT_EQ(w.Text9[3]->text(), "0000");
  EXPECT_EQ(w.Label4[3]->text(), "SPEGNI");

  // Fan speed in zone 8: register 1099; four clicks go round the speeds.
  fixtures::click(w.Option1[7]);
  fixtures::click(w.Command4[1]);
  EXPECT_EQ(w.Text9[2]->text(), "1099");
  EXPECT_EQ(w.Text10[2]->text(), "044B");
  fixtures::click(w.Text9[3]);
  EXPECT_EQ(w.Text9[3]->text(), "0004");
  EXPECT_EQ(w.Label4[3]->text(), " VELOCITA MEDIO");
  for (int i = 0; i < 3; ++i) fixtures::click(w.Text9[3]);
  EXPECT_EQ(w.Text9[3]->text(), "0005");
  EXPECT_EQ(w.Label4[3]->text(), " VELOCITA LOW");

  // Temperature in zone 1: the value is typed, the name has its prefix.
  fixtures::click(w.Option1[0]);
  fixtures::click(w.Command4[0]);
  EXPECT_EQ(w.Text9[2]->text(), "0");
  EXPECT_FALSE(w.Text9[3]->isReadOnly());
  retype(w.Text9[3], "215");
  fixtures::click(w.Command3);
  EXPECT_EQ(PUNTI_NICK[1], QString::fromUtf8("t° TEMPERATURA x10 CAMERA 4"));

  // A function typed as 6 builds, but the zone does not move the address.
  retype(w.Text9[1], "6");
  fixtures::click(w.Option1[2]);
  EXPECT_EQ(w.Text9[2]->text(), "0");
}

// The coils of zone z start at 152 (z - 1), the other registers at 156 (z - 1).
TEST_F(MessageEditor, CoilPresetsOfEveryZoneTakeTheZonesCoilRegister) {
  Form11& w = open("00307C");
  for (const int zone : {2, 3, 8}) {
    SCOPED_TRACE(zone);
    fixtures::click(w.Option1[zone - 1]);
    fixtures::click(w.Command4[3]);
    EXPECT_EQ(w.Text9[1]->text(), "05");
    EXPECT_EQ(w.Text9[2]->text(), QString::number(152 * (zone - 1)));
    EXPECT_EQ(w.Text10[2]->text(), QString("%1").arg(152 * (zone - 1), 4, 16, QChar('0')).toUpper());
    // The fan speed of the same zone, for comparison.
    fixtures::click(w.Command4[1]);
    EXPECT_EQ(w.Text9[2]->text(), QString::number(156 * (zone - 1) + 7));
  }
}
