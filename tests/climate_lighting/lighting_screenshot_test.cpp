// Pictures of the three lighting windows: the constant-light window while
// the regulator reports, the DALI window with five lamps (one given a
// channel, one under test) and the DMX window with a command point chosen.
#include <QTimer>

#include "climate_lighting/avanzate2.h"
#include "climate_lighting/dali.h"
#include "climate_lighting/dmx.h"
#include "climate_lighting/lighting_fixture.h"
#include "module_editor/punti_default.h"
#include "fixtures/screenshots.h"

using namespace VARIABILI;

TEST(Screenshots, ConstantLightWindow) {
  LINGUE::ITALIANO();
  fixtures::newProject("Luci");
  lighting_fixture::addModule("05D219", QString(), "127DB");
  CODICE_REGOLATORE = "05D219";
  QTimer::singleShot(0, [] {
    AVANZATE2& w = Forms::get<AVANZATE2>();
    for (const char* report : {"(C05D28600]", "(805D20098]"}) {
      STRINGA_RICEVUTA = lighting_fixture::framed(report).mid(2);
      w.GRAFICA_PER_AVANZATE2();
    }
    fixtures::savePicture(w, "constant_light.png");
    w.close();
  });
  Forms::get<AVANZATE2>().Show(Form::vbModal);
}

TEST(Screenshots, DaliWindowWithFiveLamps) {
  LINGUE::ITALIANO();
  fixtures::newProject("Luci");
  lighting_fixture::addModule("021068", "Corridoio");
  lighting_fixture::addModule("022069", "Sala");
  fixtures::mainWindow().ELENCO_MODULI();
  // An interface whose scan found five lamps, the third on a channel.
  CODICE_MODULO = "01B04E";
  FUNZIONI_COMUNI::DIMENSIONA_PUNTI(255);
  QString kind = "DALI";
  FUNZIONI_COMUNI::PUNTI_NUOVI_64(kind);
  for (int n = 1; n <= 5; ++n) PUNTI_NICK[n] = QString::number(n);
  PUNTI_NICK[3] = "3 Sala 2";
  PUNTI_SPEC[3] = "10";
  MODULO_NOME = "& Slave 021068 022069   ";
  STATO_MODULO = "NUOVO_MODULO";
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("01B04E", QString());
  DALI& w = Forms::get<DALI>();
  w.Show();
  colors::setBackColor(w.Label2[4], 255);  // the lamp under test
  fixtures::savePicture(w, "dali.png");
}

TEST(Screenshots, DmxWindow) {
  LINGUE::ITALIANO();
  fixtures::newProject("Luci");
  DMX& w = Forms::get<DMX>();
  w.Show();
  if (w.Combo_ANALOGICI->count() > 0) w.Combo_ANALOGICI->setCurrentIndex(0);
  w.Option1[3]->setChecked(true);
  fixtures::savePicture(w, "dmx.png");
}
