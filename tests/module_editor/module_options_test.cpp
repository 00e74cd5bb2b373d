// The options page into the current module record, with the editor's option
// controls set as the user leaves them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "fixtures/print_qt.h"
#include "fixtures/project_fixture.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"

using namespace VARIABILI;

namespace {

// Sets the editor's option controls, lets FUNZIONI_COMUNI::APPLICA_OPZIONI_MODULO turn them into
// the module record, and checks what it wrote. That call takes no arguments: the type, the
// controls and the record are shared state, so each test prepares them before apply. Old values
// are often put in the record first, so that an expected empty or unchanged field proves
// something.
class ModuleOptions : public ::testing::Test {
 protected:
  // The editor open on a module of a project, as when its options page is
  // confirmed.
  bool project = !fixtures::newProject("Prova").isEmpty() && !(TIPO_MODULO = "11").isEmpty();
  // Declared after project and so initialized after it: the project step has run by the time the
  // form is fetched.
  MODULI& editor = Forms::get<MODULI>();
  void SetUp() override {
    ASSERT_TRUE(project);
    FUNZIONI_COMUNI::DIMENSIONA_PUNTI(64);
    MODULO_MODO1 = "X";
  }
  void apply(const QString& type) {
    TIPO_MODULO = type;
    FUNZIONI_COMUNI::APPLICA_OPZIONI_MODULO();
  }
};

}  // namespace

TEST_F(ModuleOptions, RgbOrSingleChannels) {
  for (const QString type : {"16", "17", "53"}) {
    editor.Option2->setChecked(true);
    apply(type);
    EXPECT_EQ((QStringList{PUNTI_TIPOLOGIA[9], PUNTI_TIPOLOGIA[10], PUNTI_TIPOLOGIA[11]}),
              (QStringList{"RGB", "RGB", "RGB"}))
        << type.toStdString();
    EXPECT_EQ(PUNTI_TIPOLOGIA[12], "");
    // Runs over the RGB just stored, so DIMMER must replace it; from the second type on, RGB
    // likewise replaces DIMMER.
    editor.Option1->setChecked(true);
    apply(type);
    EXPECT_EQ((QStringList{PUNTI_TIPOLOGIA[9], PUNTI_TIPOLOGIA[10], PUNTI_TIPOLOGIA[11]}),
              (QStringList{"DIMMER", "DIMMER", "DIMMER"}));
  }
}

TEST_F(ModuleOptions, RadioSettingFour) {
  editor.Option2->setChecked(true);
  apply("34");
  EXPECT_EQ(MODULO_SET[4], "1");
  editor.Option1->setChecked(true);
  MODULO_SET[4] = " 1 04";
  apply("35");
  EXPECT_EQ(MODULO_SET[4], "");
}

// Box 0 goes to setting 1. A 5 equals the default, so the old "  501" is emptied; a 7 differs and
// is stored padded to three characters.
TEST_F(ModuleOptions, BadgeReaderStoresOnlyAValueOtherThanTheDefault) {
  VALORI_DEFAULT[0] = 5;
  editor.Text4[0]->setText("5");
  MODULO_SET[1] = "  501";
  editor.Option3->setChecked(true);
  apply("1A");
  EXPECT_EQ(MODULO_SET[1], "");
  EXPECT_EQ(MODULO_MODO1, "T");
  editor.Text4[0]->setText("7");
  editor.Option4->setChecked(true);
  apply("1A");
  EXPECT_EQ(MODULO_SET[1], "  7");
  EXPECT_EQ(MODULO_MODO1, "G");
}

TEST_F(ModuleOptions, KeypadMasterOrSlave) {
  editor.Option2->setChecked(true);
  apply("0C");
  EXPECT_EQ(MODULO_MODO1, "E");
  editor.Option1->setChecked(true);
  apply("0C");
  EXPECT_EQ(MODULO_MODO1, "I");
}

// The first three characters hold the number, and the sign adds 128: " 1001" is 10 followed by
// "01", so 10 + 128 gives "13801".
TEST_F(ModuleOptions, NegativeProbeOffsetInSignAndMagnitude) {
  editor.Check2->setChecked(true);
  MODULO_SET[3] = " 1001";
  apply("52");
  EXPECT_EQ(MODULO_SET[3], "13801");
  MODULO_SET[3] = "";
  apply("52");
  EXPECT_EQ(MODULO_SET[3], "0");
  editor.Check2->setChecked(false);
  MODULO_SET[3] = " 1001";
  apply("52");
  EXPECT_EQ(MODULO_SET[3], " 1001");
}

TEST_F(ModuleOptions, OtherTypesLeaveTheRecordAlone) {
  editor.Option2->setChecked(true);
  editor.Check2->setChecked(true);
  MODULO_SET[3] = " 1001";
  MODULO_SET[4] = "x";
  apply("11");
  EXPECT_EQ(PUNTI_TIPOLOGIA[9], "");
  EXPECT_EQ(MODULO_SET[3], " 1001");
  EXPECT_EQ(MODULO_SET[4], "x");
  // Still the mark left by SetUp.
  EXPECT_EQ(MODULO_MODO1, "X");
}
