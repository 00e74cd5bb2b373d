// The opening of a large building's project from the start window, on a
// real display: 1,500 modules of 20 points. The installer's click on
// another window, made as the opening starts, is answered while the project
// is opened (the window answers between the opening's pieces), not once the
// page is there; the page comes with every module and point listed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>

#include "fixtures/project_fixture.h"
#include "fixtures/real_display.h"
#include "fixtures/start_window.h"
#include "kit/dialogs.h"
#include "shared/variabili.h"
#include "shared/variabili_liste.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

using namespace fixtures;

namespace {

constexpr int kModules = 1500;
constexpr int kPoints = 20;

// A project file "Edificio.ZTP" in its folder, of kModules relay modules
// with every point named, made and released by the program's own code.
void largeProject() {
  newProject("Edificio");
  db::Connection& cn = connection();
  db::Transaction t(cn);
  int64_t point = 0;
  for (int m = 0; m < kModules; ++m) {
    const QString code = QString::number(0x100 + m, 16).toUpper().rightJustified(4, '0') + "11";
    insertRow(cn, "attive", {{"ID", QString::number(m + 1)}, {"Codice", code}, {"nome", "Modulo " + QString::number(m)}});
    for (int p = 1; p <= kPoints; ++p)
      insertRow(cn, "nick", {{"ID", QString::number(++point)}, {"codice", code}, {"campo", QString::number(p)},
                             {"numero_filo", QString::number(p)}, {"tipologia", p <= 8 ? "INPUT" : "RELE"},
                             {"nick", QString("Punto %1-%2").arg(m).arg(p)}});
  }
  t.commit();
  mainWindow().CHIUDI_DATABASE();
}

}  // namespace

TEST(LargeOpening, AClickMadeAsTheOpeningStartsIsAnsweredBeforeThePageComes) {
  if (!real_display::active()) GTEST_SKIP() << "needs a real display";
  largeProject();

  // Another window of the program, away from the start window.
  QPushButton other("Altro");
  other.setGeometry(20, 20, 160, 60);
  other.show();
  ASSERT_TRUE(real_display::framedByTheWindowManager(&other));
  bool clicked = false, pageThere = false;
  QObject::connect(&other, &QPushButton::clicked, [&] {
    clicked = true;
    pageThere = Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible();
  });
  Form1& start = startWindow();
  ASSERT_TRUE(real_display::waitActive(&start));
  // The pointer on the other window, its click answered (so the window
  // manager has let it have clicks).
  ASSERT_TRUE(real_display::click(&other));
  ASSERT_TRUE(real_display::waitOn(&other, [&](QPushButton&) { return clicked; }));
  clicked = false;

  // The click made as the opening starts: it waits on the display's
  // connection until the program serves its events.
  dialogs::answerText("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Edificio\\Edificio.ZTP");
  ASSERT_EQ(QProcess::execute("xdotool", {"click", "1"}), 0);
  start.Image1_Click(0);

  ASSERT_TRUE(Forms::isLoaded<Form3>()) << "the project did not open";
  EXPECT_TRUE(real_display::waitOn(&other, [&](QPushButton&) { return clicked; })) << "the click was lost";
  EXPECT_FALSE(pageThere) << "the click was answered only once the page was there";
  // The page lists the whole project.
  Form3& page = Forms::get<Form3>();
  EXPECT_EQ(VARIABILI::NUM_MODULI, kModules);
  EXPECT_EQ(page.Combo1->count(), kModules);
  EXPECT_EQ(page.Combo2->count(), kModules * kPoints + 2) << "every point and a header for each of two kinds";
  page.Unload();
  Forms::get<MDIForm1>().CHIUDI_DATABASE();
}
