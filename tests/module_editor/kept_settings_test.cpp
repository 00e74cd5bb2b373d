// The options page's value boxes take only what the store keeps: the
// second setting of the modules that store it with 128 added ("Intervallo
// lettura dato analogico e di sicurezza") keeps 0 to 127, and a box that
// took more would show a value the project never holds. Typed and pasted,
// confirmed, saved and the page opened again.
#include <QClipboard>
#include <QGuiApplication>

#include "module_editor/moduli_params_fixture.h"

using namespace VARIABILI;
using namespace params_fixture;

namespace {

class KeptSettings : public ParameterPage {
 protected:
  static MODULI& openOptions(const QString& code) {
    MODULI& m = open(code);
    fixtures::click(m.Image1[4]);
    EXPECT_TRUE(m.Frame7->isVisible()) << code.toStdString();
    return m;
  }
  static void paste(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    QTest::keySequence(box, QKeySequence::Paste);
  }
};

}  // namespace

// Every type whose store reduces the row: 127 is the last value taken, 128
// and more come to 127, typed or pasted; the box showing 127 is typed over
// as one showing 255 is. 127 confirmed and saved is stored as 255ED and
// shows 127 again.
TEST_F(KeptSettings, TheShiftedSecondSettingTakesZeroTo127) {
  for (const char* type : {"05", "0B", "11", "14", "15", "16", "17"}) {
    const QString code = QString("0060") + type;
    SCOPED_TRACE(code.toStdString());
    storeModule(code, 16, [] {
      noNames();
      MODULO_SET.fill(QString());
    });
    MODULI& m = openOptions(code);
    QLineEdit* box = m.Text4[1];
    ASSERT_TRUE(box->isVisible());
    const std::pair<const char*, const char*> typed[] = {{"127", "127"}, {"128", "127"}, {"200", "127"}};
    for (const auto& [keys, shown] : typed) {
      typeOver(box, keys);
      EXPECT_EQ(box->text(), shown) << "typed " << keys;
    }
    QTest::keyClicks(box, "5");
    EXPECT_EQ(box->text(), "5") << "a box at its limit is typed over";
    const std::pair<const char*, const char*> pasted[] = {{"999", "127"}, {"128", "127"}, {"126", "126"}};
    for (const auto& [text, shown] : pasted) {
      paste(box, text);
      EXPECT_EQ(box->text(), shown) << "pasted " << text;
    }
    paste(box, "127");
    fixtures::click(m.Label9);
    save(m);
    ASSERT_FALSE(Forms::isLoaded<MODULI>()) << fixtures::messages().join("\n").toStdString();
    EXPECT_EQ(settings(code, "SET2"), "255ED");
    EXPECT_EQ(openOptions(code).Text4[1]->text(), "127");
    Forms::get<MODULI>().Unload();
  }
}

// The same row of a type whose store keeps its value as it is (sharing the
// page's rows with the types above) takes up to 255, and keeps 200.
TEST_F(KeptSettings, TheSecondSettingOfOtherTypesTakesUpTo255) {
  for (const char* type : {"12", "1F"}) {
    const QString code = QString("0060") + type;
    SCOPED_TRACE(code.toStdString());
    storeModule(code, 16, [] {
      noNames();
      MODULO_SET.fill(QString());
    });
    MODULI& m = openOptions(code);
    QLineEdit* box = m.Text4[1];
    paste(box, "999");
    EXPECT_EQ(box->text(), "255");
    typeOver(box, "200");
    EXPECT_EQ(box->text(), "200");
    fixtures::click(m.Label9);
    save(m);
    ASSERT_FALSE(Forms::isLoaded<MODULI>()) << fixtures::messages().join("\n").toStdString();
    EXPECT_EQ(settings(code, "SET2"), "200ED");
    EXPECT_EQ(openOptions(code).Text4[1]->text(), "200");
    Forms::get<MODULI>().Unload();
  }
}

// The ambient sensor's offset is sent as a sign-and-magnitude byte, a byte
// above 128 read as a negative offset: its box takes no more than the step
// buttons reach (120), typed or pasted, so that a positive offset stays
// positive on the module.
TEST_F(KeptSettings, TheAmbientSensorsOffsetTakesNoMoreThanItsStepButtonsReach) {
  MODULI& m = open("0A202B");  // a new type-2B module: input 8 is the ambient sensor
  fixtures::click(m.Image5[8]);
  QLineEdit* offset = m.Text10[6];
  ASSERT_TRUE(offset->isVisible());
  const std::pair<const char*, const char*> typed[] = {{"120", "120"}, {"121", "120"}, {"200", "120"}};
  for (const auto& [keys, shown] : typed) {
    typeOver(offset, keys);
    EXPECT_EQ(offset->text(), shown) << "typed " << keys;
  }
  paste(offset, "255");
  EXPECT_EQ(offset->text(), "120");
  for (int step = 0; step < 3; ++step) fixtures::click(m.Command2[0]);
  EXPECT_EQ(offset->text(), "120+") << "the step buttons stop where typing does";
  // The other rows of the page keep a byte's range.
  typeOver(m.Text10[4], "300");
  EXPECT_EQ(m.Text10[4]->text(), "255");
  typeOver(m.Text10[4], "50");
  fixtures::click(m.Label16);
  m.Text24->setText("Pulsantiera");  // a type-2B module is named before a save
  save(m);
  ASSERT_FALSE(Forms::isLoaded<MODULI>()) << fixtures::messages().join("\n").toStdString();
  EXPECT_EQ(point("0A202B", 8, "S6"), "-120");
  MODULI& again = open("0A202B");
  fixtures::click(again.Image5[8]);
  EXPECT_EQ(again.Text10[6]->text(), "+120");
}
