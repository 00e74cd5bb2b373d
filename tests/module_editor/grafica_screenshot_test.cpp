// Pictures of the module editor as the per-type presentation lays it out:
// a new type-15 relay module, and the options page of a type-11 module with
// some settings stored. Saved under screenshots/ in the build folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "grafica_fixture.h"

using namespace VARIABILI;
using namespace grafica_fixture;

namespace {

void saveWindow(MODULI& m, const QString& name) {
  QTest::qWait(50);
  const QString dir = QDir::currentPath() + "/screenshots";
  QDir().mkpath(dir);
  const QString file = dir + "/" + name + ".png";
  ASSERT_TRUE(m.grab().save(file));
  EXPECT_EQ(QImage(file).width(), m.width());
}

}  // namespace

TEST(Screenshots, ModuleEditorOfANewType15Module) {
  setUp();
  MODULI& m = open("0A2015");
  saveWindow(m, "module_editor_new_15");
}

TEST(Screenshots, ModuleEditorOptionsPageOfAType11Module) {
  setUp();
  store("0A2011", 32, [] {
    MODULO_SET[1] = " 12D0";
    MODULO_SET[4] = "  5D3";
  });
  MODULI& m = open("0A2011");
  m.Image1_Click(4);
  saveWindow(m, "module_editor_options_11");
}
