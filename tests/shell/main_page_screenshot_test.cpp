// Pictures of the main page with a project open, saved under screenshots/
// in the build folder for anyone to look at: the menu with the code-entry
// box open, and the bus-scan panel after a module type query.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "buslink/bus_hooks.h"
#include "fixtures/project_fixture.h"
#include "fixtures/module_record_builder.h"
#include "shared/lingue.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_progetto.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

namespace {

// The page of a project with three modules, shown.
Form3& pageOfAProject() {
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
  return f;
}

QImage save(QWidget& w, const QString& name) {
  const QString dir = QDir::currentPath() + "/screenshots";
  QDir().mkpath(dir);
  const QString file = dir + "/" + name + ".png";
  EXPECT_TRUE(w.grab().save(file));
  return QImage(file);
}

}  // namespace

TEST(Screenshots, MainPageWithAProjectOpen) {
  Form3& f = pageOfAProject();
  QTest::mouseClick(f.Image3, Qt::LeftButton);  // the code-entry box open
  QTest::keyClicks(f.Text3, "005");
  QTest::qWait(50);

  const QImage picture = save(f, "main_page");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), f.width());
  EXPECT_TRUE(f.Caption().endsWith("moduli    3"));
}

TEST(Screenshots, MainPageScanPanelAfterATypeQuery) {
  Form3& f = pageOfAProject();
  f.Frame5->show();
  // Two modules answered the scan; the type answer of 00C3 came, and the
  // echo holds its last 200 received characters.
  for (const QString& found : {"002001", "002102"}) bus_hooks::call(bus_hooks::Form3_List1_AddItem, found);
  bus_hooks::call(bus_hooks::Form3_Label2_Caption, QStringLiteral("2"));
  QTest::keyClicks(f.Text1, "00C3");
  const QString answer = QStringLiteral("[5E80C3FF4A]");
  bus_hooks::call(bus_hooks::Form3_Label32_Caption, answer);
  for (int i = 0; i < 17; ++i) bus_hooks::call(bus_hooks::Form3_Label33_Append, answer);
  QTest::qWait(50);

  const QImage picture = save(f, "main_page_scan_panel");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(f.Label33->text().size(), 200);
  EXPECT_LE(f.Label33->heightForWidth(f.Label33->width()), f.Label33->height()) << "the whole echo is shown";
}
