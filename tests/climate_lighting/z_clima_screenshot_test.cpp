// A picture of the climate window with a stored function loaded.
#include <gtest/gtest.h>

#include "fixtures/screenshots.h"
#include "z_clima_fixture.h"

using namespace clima_fixture;

TEST(Screenshots, ClimateWindow) {
  progetto();
  Z_CLIMA& w = apri();
  scegli(w, "Zona");
  w.Label23_MouseMove(7800);
  w.show();
  w.raise();
  fixtures::savePicture(w, "climate_window.png");
}
