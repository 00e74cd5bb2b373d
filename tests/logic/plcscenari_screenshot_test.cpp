// The picture of the output diagram: the worked example, a relay with two
// links of its own and a logic group with two taking-part outputs.
#include <gtest/gtest.h>

#include "fixtures/screenshots.h"
#include "logic/plcscenari_fixture.h"

using namespace diagramma;

TEST(Screenshots, OutputDiagram) {
  esempio();
  collega({"012011/1", "000101/5", "180", "0", "000001010", 0, 300, 0});
  Link ritardo{"012011/2", "000101/6", "255", "20", "000000000", 3725, 90, 15};
  collega(ritardo);
  VARIABILI::INTESTAZIONE_PROGETTO = "Progetto  =  Esempio             moduli    2";
  scegli("Luce 1", "012011", 1);
  PLCSCENARI& w = mostra();
  fixtures::savePicture(w, "output_diagram.png");
}
