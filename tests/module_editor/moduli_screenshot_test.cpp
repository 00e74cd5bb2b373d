// A picture of the module editor of a relay module with named points, one
// input and one output used by links, saved under screenshots/ in the
// build folder.
#include <gtest/gtest.h>

#include <QTest>

#include "fixtures/link_fixture.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/screenshots.h"
#include "module_editor/moduli.h"
#include "shared/lingue.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

TEST(Screenshots, ModuleEditorOfARelayModule) {
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  record_builder::newModule("006011", 16);
  // Entry 0 is a filler because points count from 1. Points 1 to 8 are inputs and 9 to 16 outputs,
  // whose names end with a blank as the editor stores them.
  const char* const names[] = {"",           "Tasto ingresso", "Tasto cucina", "Tasto sala",  "Finestra sala",
                               "Tasto bagno", "Tasto camera",  "Sensore luce", "Porta garage", "Luce ingresso ",
                               "Luce cucina ", "Luce sala ",   "Tapparella ",  "Luce bagno ",  "Luce camera ",
                               "Presa giardino ", ""};
  for (int p = 1; p <= 16; ++p) PUNTI_NICK[size_t(p)] = QString::fromUtf8(names[p]);
  // The modes are set between newModule, which prepares the record, and the call that stores it;
  // set later they would miss the stored module.
  PUNTI_ING[4] = "I";
  PUNTI_ING[7] = "A";
  PUNTI_USC[14] = "V";
  PUNTI_ING[6] = "V";
  MODULO_NOME = "Quadro piano terra";
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("006011", "");
  // Each end counts its own side: as receiver /2 is output 2, which is point 10, and as sender it
  // is input 2, point 2.
  fixtures::insertLink(1, "006011/2", "006011/2");  // "Tasto cucina" drives "Luce cucina"
  fixtures::insertLink(2, "006011/1", "006011/1");
  // The editor finds its module through these two variables, so they are set before Forms::get
  // creates the window.
  CODICE_MODULO = "006011";
  TIPO_MODULO = "11";
  fixtures::savePicture(Forms::get<MODULI>(), "module_editor_11.png");
}

TEST(Screenshots, ModuleEditorReplacementPage) {
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  record_builder::newModule("012011", 16);
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("012011", "");
  CODICE_MODULO = "012011";
  TIPO_MODULO = "11";
  MODULI& m = Forms::get<MODULI>();
  m.Image1_Click(3);
  // Half a code keeps the page open for the picture, since the replacement starts at the eighth
  // character.
  QTest::keyClicks(m.Text3, "0130");
  fixtures::savePicture(m, "module_editor_replacement.png");
}

TEST(Screenshots, ModuleEditorInterlockAndUnitPages) {
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  record_builder::newModule("006015", 16);
  // Entry 0 belongs to point 9, the first output, hence the p - 9 below. The empty names show how
  // unnamed outputs look.
  const char* const outputs[] = {"Luce ingresso ", "Luce cucina ", "", "Luce sala ", "Presa giardino ", "", "", ""};
  for (int p = 9; p <= 16; ++p) {
    PUNTI_NICK[size_t(p)] = QString::fromUtf8(outputs[p - 9]);
    PUNTI_TIPOLOGIA[size_t(p)] = "RELE";
  }
  PUNTI_RECIPROCI[9] = "01000000";
  PUNTI_S4[9] = "200";
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("006015", "");
  CODICE_MODULO = "006015";
  TIPO_MODULO = "15";
  MODULI& m = Forms::get<MODULI>();
  m.Image8_Click(1);
  m.Combo3->setCurrentIndex(1);  // "%"
  fixtures::savePicture(m, "module_editor_interlock.png");
}

TEST(Screenshots, ModuleEditorZoneChooser) {
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  fixtures::insertRow("zone", {{"ID", "1"}, {"nome", "Cucina"}, {"num", "1"}});
  fixtures::insertRow("zone", {{"ID", "2"}, {"nome", "Sala"}, {"num", "2"}});
  // Called after both inserts, so that the zones are in the table when the list is loaded.
  fixtures::mainWindow().CARICA_ARRAY_ZONE();
  record_builder::newModule("006011", 16);
  PUNTI_PROJ[1] = "1";
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("006011", "");
  CODICE_MODULO = "006011";
  TIPO_MODULO = "11";
  MODULI& m = Forms::get<MODULI>();
  QTest::mouseClick(m.Text8[2], Qt::LeftButton);
  // Stops the test here if the chooser did not open, so that no picture of the wrong page is
  // saved.
  ASSERT_TRUE(m.Frame12->isVisible());
  fixtures::savePicture(m, "module_editor_zone_chooser.png");
}
