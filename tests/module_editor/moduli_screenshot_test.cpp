// A picture of the module editor of a relay module, saved under
// screenshots/ in the build folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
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
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("006011", "");
  CODICE_MODULO = "006011";
  TIPO_MODULO = "11";
  MODULI& m = Forms::get<MODULI>();
  QTest::qWait(50);
  const QString dir = QDir::currentPath() + "/screenshots";
  QDir().mkpath(dir);
  const QString file = dir + "/module_editor_11.png";
  ASSERT_TRUE(m.grab().save(file));
  const QImage picture(file);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), m.width());
}
