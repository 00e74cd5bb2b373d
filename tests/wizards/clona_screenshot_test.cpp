// The picture of zone cloning with a sample chosen and its new codes accepted.
#include "fixtures/screenshots.h"
#include "wizards/clona_fixture.h"

namespace {

// The using lines make the fixture's protected static helpers public, so a plain TEST can call
// them.
struct Steps : clona_fixture::Cloning {
  using Cloning::checked;
  using Cloning::module;
  using Cloning::open;
  using Cloning::type;
  using Cloning::zone;
};

TEST(Screenshots, ZoneCloning) {
  // Cloning::SetUp does not run for a plain TEST, so the language and the project are set here.
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  VARIABILI::NOME_PROGETTO = "Casa";
  Steps::module("1C4011", "Divano", "SALOTTO", {{1, "Lampada"}});
  Steps::module("1C4149", "Luci soggiorno", "SALOTTO");
  Steps::module("1C6011", "Letto", "CAMERA");
  Steps::zone(1, "Studio", "205");
  Steps::zone(2, "Camera ospiti", "101", "*");
  CLONA& w = Steps::open();
  fixtures::pick(w.Combo_TIPI, "SALOTTO");
  // The blank at the end belongs to the list text of an unmarked zone.
  fixtures::pick(w.Combo4, "Studio 205 ");
  Steps::type(w, 1, Steps::checked("2D5011"));
  Steps::type(w, 2, Steps::checked("2D5149"));
  fixtures::savePicture(w, "zone_cloning.png");
}

}  // namespace
