// The picture of the shutter wizard in phase 2.
#include "fixtures/screenshots.h"
#include "wizards/tapp_fixture.h"

namespace {

struct Steps : tapp_fixture::Wizard {
  using Wizard::chooseAndOrder;
  using Wizard::drag;
  using Wizard::module;
  using Wizard::open;
};

TEST(Screenshots, ShutterWizard) {
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  VARIABILI::NOME_PROGETTO = "Casa";
  const QStringList names = {"Soggiorno", "Cucina", "Camera matrimoniale", "Bagno", "Studio"};
  QStringList codes;
  for (int i = 0; i < names.size(); ++i) {
    codes << "1A" + QString::number(i + 2) + "011";
    Steps::module(codes.last(), names[i]);
  }
  TAPP& w = Steps::open();
  Steps::chooseAndOrder(w, codes);
  // The user has put the bedroom first.
  Steps::drag(w, 3, 600);
  fixtures::savePicture(w, "shutter_wizard.png");
}

}  // namespace
