// The picture of the output diagram: the worked example (a relay with two
// links of its own and a logic group with two taking-part outputs), its
// links with times and modes, scrolled so the group's section shows.
#include <gtest/gtest.h>

#include "fixtures/screenshots.h"
#include "logic/plcscenari_fixture.h"

using namespace diagramma;

TEST(Screenshots, OutputDiagram) {
  fixtures::newProject("Esempio");
  LINGUE::ITALIANO();
  modulo("000101", "Tasto", QString());
  modulo("012011", "Ingresso", "Luce", false, {{1, {2, 5 + 24}, {1}}});
  collega({"012011/1", "000101/1", "200", "9", "000000000", 90, 0, 0});
  collega({"012011/1", "000101/2", "251", "20", "000001010", 0, 300, 3725});
  collega({"012011/2", "000101/3", "255", "0", "000000010", 3600, 90, 0});
  collega({"012011/5", "000101/4"});
  VARIABILI::INTESTAZIONE_PROGETTO = "Progetto  =  Esempio             moduli    2";
  scegli("Luce 1", "012011", 1);
  PLCSCENARI& w = mostra();
  w.VScroll1->setSliderDown(true);
  w.VScroll1->setValue(700);
  w.VScroll1->setSliderDown(false);
  fixtures::savePicture(w, "output_diagram.png");
}
