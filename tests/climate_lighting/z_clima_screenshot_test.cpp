// A picture of the climate window with a stored function loaded, the
// monitor and its test panel on, the event boxes of the outputs ticked and
// one output selected: its markers on the curve, its bands and its settings
// beside its row, with the test panel and the event boxes still in view.
#include <gtest/gtest.h>

#include <QTest>

#include "fixtures/screenshots.h"
#include "z_clima_fixture.h"

using namespace clima_fixture;

TEST(Screenshots, ClimateWindow) {
  progetto();
  Z_CLIMA& w = apri();
  scegli(w, "Zona");
  PORTA_PROGRAMMATORE = 1;  // the monitor goes on without asking for the connection
  fixtures::click(w.LabelMon);
  ASSERT_EQ(w.MONITOR_ATTIVO, "SI");
  for (int k = 1; k <= 5; ++k)
    if (!w.Check1[k]->isChecked()) fixtures::click(w.Check1[k]);
  w.Label23_MouseMove(7800);
  QTest::mousePress(w.Label13[1], Qt::LeftButton, {}, QPoint(2, 2));
  w.show();
  w.raise();
  fixtures::savePicture(w, "climate_window.png");
  PORTA_PROGRAMMATORE = 0;
}
