// A picture of the module editor's per-input parameter page: the analog
// input of a new-generation module with three rows, one set away from its
// default, and its option bits; saved under screenshots/ in the build
// folder.
#include <gtest/gtest.h>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/screenshots.h"
#include "module_editor/moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

TEST(Screenshots, ModuleEditorInputParameterPage) {
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  SCALA_ALTEZZA = 100;
  SCALA_LARGHEZZA = 100;
  record_builder::newModule("0A2073", 64);
  for (QString& r : PUNTI_RIS) r = "N";
  PUNTI_ING[2] = "A";
  PUNTI_NICK[2] = "Sonda luce esterna";
  const QStringList settings = {"3", "-12", "2", "50", "0", "19"};
  std::vector<QString>* const all[] = {&PUNTI_S1, &PUNTI_S2, &PUNTI_S3, &PUNTI_S4, &PUNTI_S5, &PUNTI_S6};
  for (int k = 0; k < 6; ++k) (*all[k])[2] = settings[k];
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("0A2073", "");
  CODICE_MODULO = "0A2073";
  TIPO_MODULO = "73";
  MODULI& m = Forms::get<MODULI>();
  m.Image5_Click(2);
  fixtures::savePicture(m, "module_editor_input_parameters.png");
}
