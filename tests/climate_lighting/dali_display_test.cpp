// The DALI window on a real display, opened from the main page in the
// page's place: closed by its close box while the notice of a lamp test is
// still up, the page comes back once the notice has gone by itself.
#include "climate_lighting/dali.h"
#include "climate_lighting/lighting_fixture.h"
#include "module_editor/punti_default.h"
#include "shell/help.h"
#include "shell/way_back_display.h"

using namespace VARIABILI;

namespace {

class DaliDisplay : public lighting_fixture::Lighting {};

}  // namespace

TEST_F(DaliDisplay, ClosedWhileTheLampNoticeIsUpThePageComesBackAfterIt) {
  ASSERT_TRUE(real_display::active());
  // The interface with two lamps.
  const QString code = "00304E";
  lighting_fixture::addDaliInterface(code, 2);
  main.ELENCO_MODULI();
  connectSerial();

  Form3& page = Forms::get<Form3>();
  page.Show();
  ASSERT_TRUE(real_display::waitActive(&page));
  ASSERT_TRUE(real_display::click(page.Image3));
  real_display::type(code);
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<DALI>() && !Forms::isLoaded<Form3>(); }, 8000));
  DALI& dali = Forms::get<DALI>();
  ASSERT_TRUE(real_display::waitActive(&dali));

  // Lamp 1 under test: its notice, 600 ms. The close box comes through the
  // window manager, which may take longer than that on a busy machine: the
  // notice is kept up until the window is closed, then goes by itself.
  ASSERT_TRUE(real_display::click(dali.Label2[1]));
  ASSERT_TRUE(Forms::isLoaded<HELP>());
  HELP& notice = Forms::get<HELP>();
  ASSERT_TRUE(notice.isVisible());
  notice.Timer1->setInterval(60000);
  ASSERT_TRUE(real_display::closeBox(&dali));
  EXPECT_FALSE(Forms::isLoaded<DALI>());
  ASSERT_TRUE(Forms::isLoaded<HELP>() && Forms::get<HELP>().isVisible());
  Forms::get<HELP>().Timer1->setInterval(600);
  ASSERT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<HELP>(); }));

  EXPECT_TRUE(way_back::pageTakesAClick());
}
