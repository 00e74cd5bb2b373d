// The module editor's input-mode lists, card and code lists, output
// functions and stored special modes, by module type, on the real window.
#include "fixtures/print_qt.h"
#include "grafica_fixture.h"
#include "module_editor/grafica.h"

using namespace VARIABILI;
using namespace grafica_fixture;

namespace {

// Adds to the fresh Italian project a way to write a whole mode list as one string, so that a
// list's content and order are compared in one step.
class ModeLists : public grafica_fixture::EditorByType {
 protected:
  // The letters of a list's entries, from their item values.
  static QString letters(const QComboBox* box) {
    QString out;
    // Each entry carries its mode as a number, the character code of its letter: 80 reads back as
    // "P" and 112 as "p". Upper and lower case are different modes.
    for (qlonglong item : items(box)) out += GRAFICA::modeLetter(int(item));
    return out;
  }
};

}  // namespace

// The last two characters of the code are the type, so "0A20" plus "73" opens a module of type 73.
// Every list starts with "P", which the table leaves out and the comparison puts in front.
TEST_F(ModeLists, StandardListsByGenerationAndType) {
  struct Case {
    const char* type;
    const char* letters;  // every one of the eight lists
  };
  // New-generation types get the tap modes; the limit switch only where the
  // module has relays for shutters.
  for (const Case& c : {Case{"73", "pTnQIiADBUbF"}, Case{"7B", "pTnQIiADBUb"}, Case{"14", "pTVIiANBUb"},
                        Case{"47", "pTVIiANBUbF"}, Case{"0D", "pTVIiANBUb"}}) {
    SCOPED_TRACE(c.type);
    MODULI& m = open(QString("0A20") + c.type);
    for (int i = 1; i <= 8; ++i) {
      EXPECT_EQ(letters(m.Combo1[i]), QString("P") + c.letters);
      // The inputs panel shows the mode of the new module's default point.
      EXPECT_EQ(GRAFICA::modeLetter(int(events::itemData(m.Combo1[i], m.Combo1[i]->currentIndex()))),
                PUNTI_ING[size_t(i)]);
    }
    EXPECT_EQ(m.Combo1[1]->itemText(0), MSG[72]);
    EXPECT_EQ(m.Combo1[1]->itemText(1), MSG[73]);
    // Closes the window so that the next type is presented on a new one.
    m.Unload();
  }
  // Entries and item values: a stored "p" matches the safety push button
  // only.
  const std::vector<GRAFICA::InputMode> old = GRAFICA::standardInputModes(false, "48");
  // An assertion that stops the test, because the entries are read by index below.
  ASSERT_EQ(old.size(), 11u);
  EXPECT_EQ(old[1].text, "Puls. sicurezza ");
  EXPECT_EQ(GRAFICA::modeItemValue(old[1].letter), 112);
  EXPECT_EQ(GRAFICA::modeItemValue(old[0].letter), 80);
  // The limit switch is the last entry for type 73, in agreement with the "F" that ends its string
  // in the table above.
  EXPECT_EQ(GRAFICA::standardInputModes(true, "73").back().text, "Fine Corsa ");
}

TEST_F(ModeLists, FillingTwiceKeepsOneCopy) {
  MODULI& m = open("0A2011");
  // The function takes no argument and works on the open editor, so the window has to exist first.
  // If a call appended without clearing, two calls would leave at least 24 entries instead of 12.
  GRAFICA::COMBO_INGRESSI_STANDARD();
  GRAFICA::COMBO_INGRESSI_STANDARD();
  EXPECT_EQ(m.Combo1[8]->count(), 12);
}

TEST_F(ModeLists, SpecialListsOfSensorsRadioTouchPadsAndDisplays) {
  struct Case {
    const char* type;
    const char* rows1to7;
    const char* row8;
    // Numbers of the lists that are not shown. Their content is checked all the same: type 34
    // hides all eight and each still holds its entry.
    std::vector<int> hidden;
  };
  for (const Case& c : {Case{"19", "LMK", "LMK", {}}, Case{"50", "JWX", "JWX", {4}}, Case{"52", "JWX", "JWX", {4}},
                        Case{"34", "R", "R", {1, 2, 3, 4, 5, 6, 7, 8}}, Case{"2A", "gh", "gh", {}},
                        Case{"3A", "gh", "gh", {}}, Case{"99", "PTnQ", "J", {}}, Case{"2B", "PTnQ", "J", {}}}) {
    SCOPED_TRACE(c.type);
    MODULI& m = open(QString("0A20") + c.type);
    for (int i = 1; i <= 8; ++i) {
      // Row 8 has its own column because types 99 and 2B give it a different list from rows 1 to
      // 7.
      EXPECT_EQ(letters(m.Combo1[i]), i < 8 ? c.rows1to7 : c.row8) << i;
      const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), i) != c.hidden.end();
      // isHidden reads the list's own state, whatever its parents show.
      EXPECT_EQ(m.Combo1[i]->isHidden(), hidden) << i;
    }
    m.Unload();
  }
  MODULI& radio = open("0A2034");
  EXPECT_EQ(entries(radio.Combo1[1]), QStringList{"Pulsante radio"});
  radio.Unload();
  MODULI& pad = open("0A202A");
  EXPECT_EQ(entries(pad.Combo1[1]), (QStringList{MSG[72], MSG[76]}));
  pad.Unload();
  // A type without input lists keeps its lists as they are.
  MODULI& other = open("0A2035");
  EXPECT_EQ(other.Combo1[1]->count(), 0);
}

TEST_F(ModeLists, CardCodesAndKeypadCodesFromThePointTexts) {
  store("0A201A", 16, [] {
    PUNTI_TESTO[1] = "";
    PUNTI_TESTO[2] = "A1B2C3D4E5F6XYZ";          // 15 characters
    PUNTI_TESTO[3] = "111111      333333";       // a blank slice in the middle
    PUNTI_TESTO[4] = QString("123456").repeated(11);  // more than ten cards
  });
  MODULI& m = open("0A201A");
  const QString heading = "Elenco card inserite";
  EXPECT_EQ(entries(m.Combo1[1]), QStringList{heading});
  // The text is cut every six characters: 15 give two full codes and a last one of three.
  EXPECT_EQ(entries(m.Combo1[2]), (QStringList{heading, "A1B2C3", "D4E5F6", "XYZ"}));
  // A blank slice stays as an entry, so the codes after it keep their positions.
  EXPECT_EQ(entries(m.Combo1[3]), (QStringList{heading, "111111", "      ", "333333"}));
  // The text holds 66 characters, eleven codes of six. Ten are listed, and the heading makes 11
  // entries.
  EXPECT_EQ(m.Combo1[4]->count(), 11);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(m.Combo1[i]->currentText(), heading);
    EXPECT_EQ(m.Text9[i]->text(), QString::fromUtf8("n° CARD"));
    EXPECT_EQ(twips::left(m.Combo1[i]), 17300);
    EXPECT_EQ(twips::width(m.Combo1[i]), 2076);
  }
  // Heading and codes alike carry the item value 0, so the entries can be told apart only by text
  // or position.
  EXPECT_EQ(items(m.Combo1[2]), (QList<qlonglong>{0, 0, 0, 0}));
  m.Unload();

  store("0A200C", 64, [] {
    PUNTI_TESTO[1] = "";
    PUNTI_TESTO[2] = "123456";
    PUNTI_TESTO[3] = "98";
  });
  MODULI& keypad = open("0A200C");
  EXPECT_EQ(entries(keypad.Combo1[1]), QStringList{"Cod inserito"});
  // Only the first four characters of "123456" are listed; the two of "98" are taken as they are.
  EXPECT_EQ(entries(keypad.Combo1[2]), (QStringList{"Cod inserito", "1234"}));
  EXPECT_EQ(entries(keypad.Combo1[3]), (QStringList{"Cod inserito", "98"}));
  EXPECT_EQ(keypad.Text9[2]->text(), "Codice");
}

TEST_F(ModeLists, OutputFunctionsByType) {
  MODULI& relay = open("0A2011");
  // Lists 4 and 8 stand for two kinds of output on a relay module: one offers the two directions
  // of movement, the other the VARIATORE function.
  EXPECT_EQ(entries(relay.Combo2[4]), (QStringList{"Nessuna", "Sale/apre", "Scende/chiude"}));
  EXPECT_EQ(entries(relay.Combo2[8]), (QStringList{"Nessuna", "VARIATORE"}));
  EXPECT_TRUE(relay.Combo2[1]->isVisible() && relay.Combo2[5]->isVisible());
  relay.Unload();
  MODULI& led = open("0A200B");
  EXPECT_EQ(led.Combo2[2]->count(), 0);
  EXPECT_TRUE(led.Combo2[2]->isHidden());
  // The first entry is blank here, where the relay module has "Nessuna". Its item value, 200, is
  // what distinguishes it.
  EXPECT_EQ(entries(led.Combo2[5]), (QStringList{"", "VARIATORE"}));
  EXPECT_EQ(items(led.Combo2[5]), (QList<qlonglong>{200, 1}));
  led.Unload();
  MODULI& newRelay = open("0A2073");
  EXPECT_EQ(newRelay.Combo2[1]->count(), 3);
  EXPECT_EQ(newRelay.Combo2[5]->count(), 0);
}

// Each block stores a module with one setting changed, opens it and checks which option that
// setting ticks. The setting sits in a different place for each type: MODULO_MODO1, an entry of
// MODULO_SET or a point's type.
TEST_F(ModeLists, StoredSpecialModes) {
  store("0A201A", 16, [] { MODULO_MODO1 = "T"; });
  MODULI& reader = open("0A201A");
  EXPECT_EQ(reader.Option3->text(), "ACCETTA TUTTE LE SCHEDE");
  EXPECT_EQ(reader.Option4->text(), "MODO GENERICO");
  EXPECT_TRUE(reader.Option3->isChecked());
  EXPECT_FALSE(reader.Option1->isChecked() || reader.Option2->isChecked() || reader.Option4->isChecked());
  reader.Unload();

  store("0A2099", 64, [] { MODULO_SET[5] = "5"; });
  MODULI& display = open("0A2099");
  // The stored number is read as bits, lowest first: 5 is 1 + 4, which ticks the first and the
  // third box.
  EXPECT_EQ(displayOptions(display), "1010000");
  display.Unload();

  // The mode is recognised from the type of point 9; no module setting is stored for it.
  store("0A2017", 16, [] { PUNTI_TIPOLOGIA[9] = "RGB"; });
  MODULI& rgb = open("0A2017");
  EXPECT_EQ(rgb.Option2->text(), MSG[366]);
  // isVisibleTo asks whether the option would show once Frame7 does, so the frame itself need not
  // be on screen.
  EXPECT_TRUE(rgb.Option2->isChecked() && rgb.Option2->isVisibleTo(rgb.Frame7));
  EXPECT_TRUE(rgb.Option3->isHidden());
  rgb.Unload();

  store("0A2035", 0, [] { MODULO_SET[4] = "1"; });
  MODULI& radio = open("0A2035");
  EXPECT_EQ(radio.Option2->text(), "U S A      C O D I C E    V A R I A B I L E ");
  EXPECT_TRUE(radio.Option2->isChecked());
  radio.Unload();

  store("0A200C", 64, [] { MODULO_MODO1 = "E"; });
  MODULI& keypad = open("0A200C");
  EXPECT_EQ(keypad.Option2->text(), "Slave");
  EXPECT_TRUE(keypad.Option2->isChecked());
}
