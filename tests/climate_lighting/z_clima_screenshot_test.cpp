// A picture of the climate window with a stored function loaded and one of
// its outputs selected: its markers on the curve, its bands and its
// settings beside its row.
#include <gtest/gtest.h>

#include <QTest>

#include "fixtures/screenshots.h"
#include "z_clima_fixture.h"

using namespace clima_fixture;

TEST(Screenshots, ClimateWindow) {
  progetto();
  Z_CLIMA& w = apri();
  scegli(w, "Zona");
  w.Label23_MouseMove(7800);
  QTest::mousePress(w.Label13[1], Qt::LeftButton, {}, QPoint(2, 2));
  w.show();
  w.raise();
  fixtures::savePicture(w, "climate_window.png");
}
