// A picture of the programmer connection window in technician mode (the LAN
// controls shown) after a search that found no programmer, saved as
// screenshots/connection_window.png in the build folder for anyone to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "buslink/bus_hooks.h"
#include "buslink/port_table.h"
#include "buslink/seriale.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/ui.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_preferenze.h"

TEST(Screenshots, ConnectionWindowInTechnicianMode) {
  using namespace VARIABILI;
  LINGUE::ITALIANO();
  FakeProgrammer com1, com2;
  port_table::setComputerPorts({com1.openPty(), com2.openPty()});
  MODO_SERVICE = "SI";
  ELENCO_PREFERENZE[2][0] = "192.168.1.50";
  ELENCO_PREFERENZE[3][0] = "10000";
  SERIALE& w = Forms::get<SERIALE>();
  w.VISUALIZZA();
  ASSERT_TRUE(fixtures::waitFor([&w] { return w.Command4->isEnabled(); }));
  fixtures::click(w.Command4);  // nobody answers: "OFF_LINE "
  // The LAN status as the link reports a programmer that does not answer.
  bus_hooks::call(bus_hooks::SERIALE_Label32_ForeColour, QStringLiteral("Non risponde"), 0xFFu);
  QTest::qWait(50);

  const QString dir = QDir::currentPath() + "/screenshots";
  QDir().mkpath(dir);
  const QString file = dir + "/connection_window.png";
  ASSERT_TRUE(w.grab().save(file));
  const QImage picture(file);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), w.width());
  EXPECT_EQ(w.Label1->text(), "OFF_LINE ");
}
