// Every window the main page offers, on a real display: opened by the
// pointer's click on its picture (or by the code typed in the page's entry
// box), left by its own way out and by the close box of its frame; then a
// window of the program is on the screen and the page takes the pointer's
// click, whether the window was modal, replaced the page or hid it.
#include <gtest/gtest.h>

#include "climate_lighting/z_clima.h"
#include "exchange/form18.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "infrared/form_ir.h"
#include "infrared/form_sniffa.h"
#include "link_editor/form9.h"
#include "module_editor/moduli.h"
#include "programming/form4.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_progetto.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "shell/way_back_display.h"
#include "voice/vocale.h"
#include "wizards/clona.h"
#include "wizards/scenari.h"
#include "wizards/tapp.h"

using namespace VARIABILI;
using way_back::up;
using way_back::when;

namespace {

template <class T>
T* loaded() {
  return Forms::isLoaded<T>() ? &Forms::get<T>() : nullptr;
}

// A window the page offers: how the page opens it, the window, and the
// control of its own way out (the answer Yes is given to the question it
// asks first, on its own way out as on its close box).
struct Offered {
  const char* name;
  std::function<void(Form3&)> open;
  std::function<Form*()> window;
  std::function<QWidget*(Form*)> exit;
  bool asksFirst = false;
  std::function<void()> before = [] {};
  // The report lies in the main window, whose close box is the program's.
  bool closeBox = true;
};

// The page's picture `pick` gives, clicked.
std::function<void(Form3&)> picture(QWidget* (*pick)(Form3&)) {
  return [pick](Form3& page) { real_display::click(pick(page)); };
}

// The code of a module typed in the page's entry box (emptied first: it
// keeps the code typed at the last opening).
std::function<void(Form3&)> code(const QString& typed) {
  return [typed](Form3& page) {
    page.Text3->clear();
    real_display::click(page.Image3);
    fixtures::waitFor([&page] { return page.Text3->hasFocus(); }, 2000);
    real_display::type(typed);
  };
}

template <class T, class C>
std::function<QWidget*(Form*)> control(C* T::*member) {
  return [member](Form* w) -> QWidget* { return static_cast<T*>(w)->*member; };
}

template <class T>
std::function<QWidget*(Form*)> element(ControlArray<Image> T::*array, int index) {
  return [array, index](Form* w) -> QWidget* { return (static_cast<T*>(w)->*array)[index]; };
}

class WayBack : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
    NOME_PROGETTO = "Prova";
    FINESTRA_LEFT = 600;
    FINESTRA_TOP = 400;
    record_builder::newModule("003011", 16, "");
    MODULO_NOME = "Rele";
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("003011", "");
  }
  FakeProgrammer fake;
};

}  // namespace

TEST_F(WayBack, EveryWindowOfThePageLeftByItsOwnWayOrByItsCloseBox) {
  const auto lan = [this] { fixtures::connectLanProgrammer(fake); };
  const std::vector<Offered> offered = {
      {"link editor", picture([](Form3& p) -> QWidget* { return p.Image7; }), loaded<Form9>, control(&Form9::Image9)},
      {"scenarios", picture([](Form3& p) -> QWidget* { return p.ImageA5; }), loaded<SCENARI>,
       control(&SCENARI::Image7)},
      {"paths", picture([](Form3& p) -> QWidget* { return p.ImageA6; }), loaded<SCENARI>, control(&SCENARI::Image7)},
      {"shutters", picture([](Form3& p) -> QWidget* { return p.ImageA1; }), loaded<TAPP>, control(&TAPP::Image7)},
      {"shutters 71", picture([](Form3& p) -> QWidget* { return p.Image15; }), loaded<TAPP>, control(&TAPP::Image7)},
      {"climate", picture([](Form3& p) -> QWidget* { return p.ImageA7; }), loaded<Z_CLIMA>,
       element(&Z_CLIMA::Image9, 0)},
      {"infrared library (modal)", picture([](Form3& p) -> QWidget* { return p.ImageA2; }), loaded<Form_IR>,
       control(&Form_IR::Image7)},
      {"infrared learner (modal)", picture([](Form3& p) -> QWidget* { return p.ImageA3; }), loaded<Form_sniffa>,
       control(&Form_sniffa::Image7)},
      {"clone", picture([](Form3& p) -> QWidget* { return p.ImageA9; }), loaded<CLONA>, control(&CLONA::Image9)},
      {"voice", picture([](Form3& p) -> QWidget* { return p.Image16; }), loaded<VOCALE>, control(&VOCALE::Image7)},
      {"preferences (modal)", picture([](Form3& p) -> QWidget* { return p.Image11; }), loaded<HELP>,
       control(&HELP::Image_CHIUDI)},
      {"vocabulary (modal)", picture([](Form3& p) -> QWidget* { return p.Image12; }), loaded<HELP>,
       control(&HELP::Image_CHIUDI)},
      {"report", picture([](Form3& p) -> QWidget* { return p.Image31[1]; }), loaded<Form18>,
       control(&Form18::Command4), false, [] {}, false},
      {"programming (hides the page)", picture([](Form3& p) -> QWidget* { return p.Image8; }), loaded<Form4>,
       control(&Form4::Image4)},
      {"service", picture([](Form3& p) -> QWidget* { return p.ImageA4; }), loaded<SERVICE>, control(&SERVICE::Image9),
       false, lan},
      {"module editor (replaces the page)", code("003011"), loaded<MODULI>, element(&MODULI::Image1, 9), true},
  };
  for (const Offered& o : offered) {
    o.before();
    for (const bool closeBox : {false, true}) {
      if (closeBox && !o.closeBox) continue;
      SCOPED_TRACE(std::string(o.name) + (closeBox ? ", close box" : ", own way out"));
      Form3& page = Forms::get<Form3>();
      page.Show();
      ASSERT_TRUE(real_display::waitActive(&page));
      bool left = false, done = false;
      when([&o] { return up(o.window()); },
           [&] {
             Form* w = o.window();
             // The close box asks what the window's own way out asks.
             if (o.asksFirst) dialogs::answer(dialogs::vbYes);
             if (closeBox) {
               left = real_display::closeBox(w);
             } else {
               left = real_display::click(o.exit(w));
             }
             done = true;
           });
      o.open(page);
      ASSERT_TRUE(fixtures::waitFor([&] { return done; }, 20000)) << "the window did not come";
      EXPECT_TRUE(left);
      EXPECT_TRUE(fixtures::waitFor([&o] { return o.window() == nullptr; }));
      EXPECT_TRUE(way_back::pageTakesAClick());
    }
  }
}
