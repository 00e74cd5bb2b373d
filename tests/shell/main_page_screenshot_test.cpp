// A picture of the main page with a project open, saved as
// screenshots/main_page.png in the build folder for anyone to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "fixtures/project_fixture.h"
#include "fixtures/module_record_builder.h"
#include "shared/lingue.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_progetto.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

TEST(Screenshots, MainPageWithAProjectOpen) {
  using namespace VARIABILI;
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  NOME_PROGETTO = "Casa(Ver 3)";
  for (const char* code : {"002001", "002102", "00404A"}) {
    record_builder::newModule(code, 16);
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
  }
  STATO_CONNESSIONE = "OFF_LINE ";
  Form3& f = Forms::get<Form3>();
  f.Show();
  QTest::mouseClick(f.Image3, Qt::LeftButton);  // the code-entry box open
  QTest::keyClicks(f.Text3, "005");
  QTest::qWait(50);

  const QString dir = QDir::currentPath() + "/screenshots";
  QDir().mkpath(dir);
  const QString file = dir + "/main_page.png";
  ASSERT_TRUE(f.grab().save(file));
  const QImage picture(file);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), f.width());
  EXPECT_TRUE(f.Caption().endsWith("moduli    3"));
}
