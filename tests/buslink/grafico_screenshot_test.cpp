// A picture of the received-byte graph after a wave of bytes arrived on the
// programmer's serial port and "DISEGNA" joined them, saved as
// screenshots/received_byte_graph.png in the build folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>
#include <cmath>

#include "buslink/grafico.h"
#include "buslink/port_table.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/ui.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"

TEST(Screenshots, ReceivedByteGraph) {
  using namespace VARIABILI;
  FakeProgrammer fake;
  ASSERT_TRUE(port_table::open(*Forms::get<MDIForm1>().MSComm1, port_table::addPort(fake.openPty())));
  GRAFICO& w = Forms::get<GRAFICO>();
  w.Show();
  QByteArray wave;
  for (int i = 0; i < 400; ++i) wave += char(128 + std::lround(110 * std::sin(i / 20.0)));
  fake.sendPty(wave);
  ASSERT_TRUE(fixtures::waitFor([] { return CONTATORE_GRAFICO == 400; }));
  fixtures::click(w.Command3);
  QTest::qWait(50);

  const QString dir = QDir::currentPath() + "/screenshots";
  QDir().mkpath(dir);
  const QString file = dir + "/received_byte_graph.png";
  ASSERT_TRUE(w.grab().save(file));
  const QImage picture(file);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), w.width());
}
