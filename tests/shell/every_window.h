#pragma once
// Every window the program shows, as the installer opens it on a real
// display, with its own way out: those the main page offers (by the
// pointer's click on a picture, or by the code typed in the page's entry
// box), the reports, and those opened from another window. What the
// way-back test and the small-screen test share.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "buslink/grafico.h"
#include "climate_lighting/dali.h"
#include "climate_lighting/lighting_fixture.h"
#include "climate_lighting/z_clima.h"
#include "exchange/form18.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "infrared/form_ir.h"
#include "infrared/form_sniffa.h"
#include "link_editor/form9.h"
#include "module_editor/form11.h"
#include "module_editor/moduli.h"
#include "programming/form4.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "shell/way_back_display.h"
#include "shell/way_in_display.h"
#include "shell/window_places.h"
#include "voice/vocale.h"
#include "wizards/clona.h"
#include "wizards/scenari.h"
#include "wizards/tapp.h"
#include "wizards/zone.h"

namespace every_window {

template <class T>
T* loaded() {
  return Forms::isLoaded<T>() ? &Forms::get<T>() : nullptr;
}

// A window and the ways to leave it. It is opened from the page on the
// screen; `exit` is the control of its own way out (none for a window left
// only by its close box); the answer Yes is given to the question its way
// out asks first, and to the one its close box asks when it asks the same.
struct Way {
  const char* name;
  std::function<void(Form3&)> open;
  std::function<Form*()> window;
  std::function<QWidget*(Form*)> exit;
  bool asksFirst = false;
  bool closeBoxAsks = true;
  // The window it lies over, when that one has a close box on the screen
  // (not when the window replaced the page or hid it), and whether that
  // close box asks first.
  std::function<Form*()> beneath;
  bool beneathAsks = false;
  // Opened with the programmer linked on the LAN.
  bool linked = false;
  // The program's language (Italian when none).
  void (*language)() = nullptr;
};

// A case's name is the window's, up to its note in brackets: "link editor
// (replaces the page)" is LinkEditor.
inline std::string caseName(const std::string& window) {
  std::string out;
  bool upper = true;
  for (const char c : window.substr(0, window.find(" ("))) {
    if (c == ' ') {
      upper = true;
      continue;
    }
    out += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return out;
}

inline std::string caseName(const ::testing::TestParamInfo<Way>& info) { return caseName(info.param.name); }

// How gtest names a window in its messages.
inline void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }

// The page's picture `pick` gives, clicked.
inline std::function<void(Form3&)> picture(QWidget* (*pick)(Form3&)) {
  return [pick](Form3& page) { real_display::click(pick(page)); };
}

// The code of a module typed in the page's entry box (emptied first: it
// keeps the code typed at the last opening).
inline std::function<void(Form3&)> code(const QString& typed) {
  return [typed](Form3& page) { way_in::typeCode(page, typed); };
}

// `first` opens a window; once it is up, the control `then` gives is
// clicked in it.
template <class T>
std::function<void(Form3&)> over(std::function<void(Form3&)> first, std::function<QWidget*(T&)> then) {
  return [first, then](Form3& page) {
    first(page);
    if (!fixtures::waitFor([] { return way_back::up(loaded<T>()); }, 10000)) return;
    real_display::click(then(Forms::get<T>()));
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

inline std::function<Form*()> thePage() { return loaded<Form3>; }

// The project the windows open on: a relay module and a DALI interface
// stored, the page's place where the work windows open.
inline void project() {
  window_places::freshProjectWithThePagePlaced();
  VARIABILI::FINESTRA_TOP = 400;
  record_builder::newModule("003011", 16, "");
  VARIABILI::MODULO_NOME = "Rele";
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("003011", "");
  lighting_fixture::addDaliInterface("00404E", 1);
  fixtures::mainWindow().ELENCO_MODULI();
}

// The page of the project, after the start window (which fits the work
// windows to the screen), active on the screen.
inline Form3& pageUp() {
  LINGUE::ITALIANO();
  Form1& start = Forms::get<Form1>();
  start.Show();
  EXPECT_TRUE(real_display::waitActive(&start));
  start.hide();
  project();
  Form3& page = Forms::get<Form3>();
  page.Show();
  EXPECT_TRUE(real_display::waitActive(&page));
  return page;
}

// Whether a window's check, run where it opened, was done within 20 s;
// when it was not, the windows on the screen and the messages shown.
inline testing::AssertionResult theWindowCame(const bool& done) {
  if (fixtures::waitFor([&] { return done; }, 20000)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the window did not come; on the screen: "
                                     << real_display::visibleWindows().join(", ").toStdString()
                                     << "; messages: " << fixtures::messages().join(" / ").toStdString();
}

// The windows the main page offers.
inline std::vector<Way> thePageOffers() {
  return {
      {"link editor (replaces the page)", picture([](Form3& p) -> QWidget* { return p.Image7; }), loaded<Form9>,
       control(&Form9::Image9)},
      {"scenarios", picture([](Form3& p) -> QWidget* { return p.ImageA5; }), loaded<SCENARI>,
       control(&SCENARI::Image7), false, true, thePage()},
      {"paths", picture([](Form3& p) -> QWidget* { return p.ImageA6; }), loaded<SCENARI>, control(&SCENARI::Image7),
       false, true, thePage()},
      {"shutters", picture([](Form3& p) -> QWidget* { return p.ImageA1; }), loaded<TAPP>, control(&TAPP::Image7),
       false, true, thePage()},
      {"shutters 71", picture([](Form3& p) -> QWidget* { return p.Image15; }), loaded<TAPP>, control(&TAPP::Image7),
       false, true, thePage()},
      {"climate", picture([](Form3& p) -> QWidget* { return p.ImageA7; }), loaded<Z_CLIMA>,
       element(&Z_CLIMA::Image9, 0), false, true, thePage()},
      {"infrared library (modal)", picture([](Form3& p) -> QWidget* { return p.ImageA2; }), loaded<Form_IR>,
       control(&Form_IR::Image7), false, true, thePage()},
      {"infrared learner (modal)", picture([](Form3& p) -> QWidget* { return p.ImageA3; }), loaded<Form_sniffa>,
       control(&Form_sniffa::Image7), false, true, thePage()},
      {"clone", picture([](Form3& p) -> QWidget* { return p.ImageA9; }), loaded<CLONA>, control(&CLONA::Image9),
       false, true, thePage()},
      {"voice", picture([](Form3& p) -> QWidget* { return p.Image16; }), loaded<VOCALE>, control(&VOCALE::Image7),
       false, true, thePage()},
      {"preferences (modal)", picture([](Form3& p) -> QWidget* { return p.Image11; }), loaded<HELP>,
       control(&HELP::Image_CHIUDI), false, true, thePage()},
      {"vocabulary (modal)", picture([](Form3& p) -> QWidget* { return p.Image12; }), loaded<HELP>,
       control(&HELP::Image_CHIUDI), false, true, thePage()},
      // Linked: its status line names the LAN link with its address.
      {"programming (hides the page)", picture([](Form3& p) -> QWidget* { return p.Image8; }), loaded<Form4>,
       control(&Form4::Image4), false, true, {}, false, true},
      {"service", picture([](Form3& p) -> QWidget* { return p.ImageA4; }), loaded<SERVICE>, control(&SERVICE::Image9),
       false, true, thePage(), false, true},
      {"module editor (replaces the page)", code("003011"), loaded<MODULI>, element(&MODULI::Image1, 9), true},
      {"message module editor (replaces the page)", code("00501E"), loaded<Form11>, element(&Form11::Image1, 2),
       true, false},
      {"DALI (replaces the page)", code("00404E"), loaded<DALI>, control(&DALI::Image1), true, false},
  };
}

// The three reports: they lie in the main window, whose close box is
// theirs; a report is there once it is made.
inline std::vector<Way> reports() {
  std::vector<Way> out;
  for (const char* name : {"links by command", "links by user", "modules"}) {
    const int index = 1 + int(out.size());
    out.push_back({name, [index](Form3& p) { real_display::click(p.Image31[index]); },
                   []() -> Form* {
                     const bool made = Forms::isLoaded<Form18>() && !Forms::get<Form18>().inPreparazione();
                     return made ? &Forms::get<MDIForm1>() : nullptr;
                   },
                   [](Form*) -> QWidget* { return Forms::get<Form18>().Command4; }, false, true, thePage()});
  }
  return out;
}

// The relay module's options page ("O P Z I O N I"), whose descriptions
// run on into dots up to their value boxes and are drawn condensed; left by
// its "O.K.".
inline Way optionsPage(const char* name, void (*language)() = nullptr) {
  const auto open = [](Form3& page) {
    code("003011")(page);
    if (!fixtures::waitFor([] { return way_back::up(loaded<MODULI>()); }, 20000)) return;
    real_display::click(Forms::get<MODULI>().Image1[4]);
  };
  const auto window = []() -> Form* {
    return way_back::up(loaded<MODULI>()) && Forms::get<MODULI>().Frame7->isVisible() ? loaded<MODULI>() : nullptr;
  };
  Way w{name, open, window, control(&MODULI::Label9), true};
  w.language = language;
  return w;
}

// Windows opened from another window, over it; the service window's graph
// is offered in technician mode (MODO_SERVICE "SI").
inline std::vector<Way> openedFromAnother() {
  const auto zoneButton = [](MODULI& m) -> QWidget* {
    for (auto [i, b] : m.Command1)
      if (b->isVisible()) return b;
    return nullptr;
  };
  const auto editor = code("003011");
  const std::function<void(Form3&)> programming = picture([](Form3& p) -> QWidget* { return p.Image8; });
  const std::function<void(Form3&)> service = picture([](Form3& p) -> QWidget* { return p.ImageA4; });
  return {
      {"zones over the module editor (modal)", over<MODULI>(editor, zoneButton), loaded<Zone>, nullptr, false, true,
       loaded<MODULI>},
      {"service over the module editor", over<MODULI>(editor, [](MODULI& m) -> QWidget* { return m.LabelMon; }),
       loaded<SERVICE>, control(&SERVICE::Image9), false, true, loaded<MODULI>, true, true},
      {"service over the programming window",
       over<Form4>(programming, [](Form4& f) -> QWidget* { return f.LabelMon; }), loaded<SERVICE>,
       control(&SERVICE::Image9), false, true, loaded<Form4>, false, true},
      {"graph over the service window",
       over<SERVICE>(service, [](SERVICE& s) -> QWidget* { return s.Command4; }), loaded<GRAFICO>, nullptr, false,
       true, loaded<SERVICE>, false, true},
  };
}

}  // namespace every_window
