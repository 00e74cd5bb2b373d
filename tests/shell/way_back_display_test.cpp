// Every window the program shows, on a real display: those the main page
// offers (opened by the pointer's click on a picture, or by the code typed
// in the page's entry box), the report windows, those opened from another
// window, and those the start window offers. Each is left by its own way
// out, by the close box of its frame, and by the close box of the window
// it lies over; then a window of the program is on the screen and takes
// the pointer's click, and the project is open as it was, its programmer's
// link included. Left by its own way or its close box, a window the page
// opened brings the page back, whether it was modal, replaced the page or
// hid it. Each window the page offers is a case of its own: the walk of
// every one in one process took most of a case's time limit on a busy
// machine.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "climate_lighting/dali.h"
#include "climate_lighting/lighting_fixture.h"
#include "climate_lighting/z_clima.h"
#include "exchange/form18.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "infrared/form_ir.h"
#include "infrared/form_sniffa.h"
#include "link_editor/form9.h"
#include "buslink/grafico.h"
#include "module_editor/form11.h"
#include "module_editor/moduli.h"
#include "module_editor/punti_default.h"
#include "platform/dialogs.h"
#include "platform/waits.h"
#include "programming/form4.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_progetto.h"
#include "shell/funzioni_comuni.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "shell/centraggio.h"
#include "shell/form1.h"
#include "shell/way_back_display.h"
#include "wizards/zone.h"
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
};

// A case's name is the window's, up to its note in brackets: "link editor
// (replaces the page)" is LinkEditor.
std::string caseName(const std::string& window) {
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

// How gtest names a window in its messages.
void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }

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

// `first` opens a window; once it is up, the control `then` gives is
// clicked in it.
template <class T>
std::function<void(Form3&)> over(std::function<void(Form3&)> first, std::function<QWidget*(T&)> then) {
  return [first, then](Form3& page) {
    first(page);
    if (!fixtures::waitFor([] { return up(loaded<T>()); }, 10000)) return;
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

std::function<Form*()> thePage() { return loaded<Form3>; }

enum class Exit { Own, CloseBox, BeneathCloseBox };

const char* named(Exit e) {
  switch (e) {
    case Exit::Own: return "own way out";
    case Exit::CloseBox: return "close box";
    default: return "close box of the window beneath";
  }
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
    lighting_fixture::addDaliInterface("00404E", 1);
    fixtures::mainWindow().ELENCO_MODULI();
    rows = fixtures::scalar("SELECT count(*) FROM nick");
  }

  // The project as it was: the main window with its connection to the same
  // file, and the programmer's link where there was one.
  ::testing::AssertionResult projectOpenAsItWas(bool linked) {
    if (!Forms::isLoaded<MDIForm1>()) return ::testing::AssertionFailure() << "the main window is gone";
    if (NOME_PROGETTO != "Prova") return ::testing::AssertionFailure() << "project " << NOME_PROGETTO.toStdString();
    const QString now = fixtures::scalar("SELECT count(*) FROM nick");
    if (now != rows) return ::testing::AssertionFailure() << "the project reads " << now.toStdString() << " rows";
    if (linked && !fake.tcpClientConnected()) return ::testing::AssertionFailure() << "the LAN link dropped";
    return ::testing::AssertionSuccess();
  }

  // Each window of `ways` opened from the page and left by each of its
  // ways out; by its own way or its close box, back to the page when
  // `toThePage`, else to the window it was opened from.
  void leaveEach(const std::vector<Way>& ways, bool toThePage = true) {
    for (const Way& o : ways) {
      for (const Exit how : {Exit::Own, Exit::CloseBox, Exit::BeneathCloseBox}) {
        if (how == Exit::Own && !o.exit) continue;
        if (how == Exit::BeneathCloseBox && !o.beneath) continue;
        SCOPED_TRACE(std::string(o.name) + ", " + named(how));
        if (o.linked && !fake.tcpClientConnected()) fixtures::connectLanProgrammer(fake);
        const bool linked = fake.tcpClientConnected();
        Form3& page = Forms::get<Form3>();
        page.Show();
        ASSERT_TRUE(real_display::waitActive(&page));
        bool left = false, done = false;
        ::testing::AssertionResult clicked = ::testing::AssertionSuccess();
        when([&o] { return up(o.window()); },
             [&] {
               Form* w = o.window();
               if (how == Exit::Own) {
                 if (o.asksFirst) dialogs::answer(dialogs::vbYes);
                 left = real_display::click(o.exit(w));
               } else if (how == Exit::CloseBox) {
                 if (o.asksFirst && o.closeBoxAsks) dialogs::answer(dialogs::vbYes);
                 left = real_display::closeBox(w);
               } else {
                 if (o.beneathAsks) dialogs::answer(dialogs::vbYes);
                 real_display::closeBox(o.beneath());
                 waits::serveEventsFor(300);
                 // The window still up (a modal one refuses the close box
                 // beneath it) takes the click of its own way out; a window
                 // left without one takes a click where no control lies.
                 QPointer<Form> still = o.window();
                 if (still && o.exit) {
                   // (brought to the front first, when the page came back
                   // over it)
                   still->raise();
                   still->activateWindow();
                   real_display::waitActive(still, 2000);
                   if (o.asksFirst) dialogs::answer(dialogs::vbYes);
                   clicked = real_display::click(o.exit(still))
                                 ? ::testing::AssertionSuccess()
                                 : ::testing::AssertionFailure() << "its own way out took no click";
                 } else {
                   clicked = way_back::aWindowTakesAClick();
                   if (still) still->Unload();
                 }
                 left = true;
               }
               done = true;
             });
        o.open(page);
        ASSERT_TRUE(fixtures::waitFor([&] { return done; }, 20000))
            << "the window did not come; on the screen: " << real_display::visibleWindows().join(", ").toStdString()
            << "; messages: " << fixtures::messages().join(" / ").toStdString();
        EXPECT_TRUE(left);
        // A loaded machine may take seconds to unload a large window.
        EXPECT_TRUE(fixtures::waitFor([&o] { return o.window() == nullptr; }, 15000))
            << "still up; messages: " << fixtures::messages().join(" / ").toStdString();
        if (how == Exit::BeneathCloseBox) EXPECT_TRUE(clicked);
        if (how == Exit::BeneathCloseBox || !toThePage) {
          EXPECT_TRUE(way_back::aWindowTakesAClick());
        } else {
          EXPECT_TRUE(way_back::pageTakesAClick());
        }
        EXPECT_TRUE(projectOpenAsItWas(linked));
        way_back::backToThePage();
      }
    }
  }

  FakeProgrammer fake;
  QString rows;
};

// The windows the main page offers.
std::vector<Way> windowsThePageOffers() {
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
      {"programming (hides the page)", picture([](Form3& p) -> QWidget* { return p.Image8; }), loaded<Form4>,
       control(&Form4::Image4)},
      {"service", picture([](Form3& p) -> QWidget* { return p.ImageA4; }), loaded<SERVICE>, control(&SERVICE::Image9),
       false, true, thePage(), false, true},
      {"module editor (replaces the page)", code("003011"), loaded<MODULI>, element(&MODULI::Image1, 9), true},
      {"message module editor (replaces the page)", code("00501E"), loaded<Form11>, element(&Form11::Image1, 2),
       true, false},
      {"DALI (replaces the page)", code("00404E"), loaded<DALI>, control(&DALI::Image1), true, false},
  };
}

class EveryWindowThePageOffers : public WayBack, public ::testing::WithParamInterface<Way> {};

}  // namespace

TEST_P(EveryWindowThePageOffers, LeftByEachWay) { leaveEach({GetParam()}); }

INSTANTIATE_TEST_SUITE_P(WayBack, EveryWindowThePageOffers, ::testing::ValuesIn(windowsThePageOffers()),
                         [](const ::testing::TestParamInfo<Way>& info) { return caseName(info.param.name); });

// The three reports lie in the main window: its close box is theirs.
TEST_F(WayBack, EveryReport) {
  std::vector<Way> reports;
  for (const char* name : {"links by command", "links by user", "modules"}) {
    const int index = 1 + int(reports.size());
    reports.push_back({name, [index](Form3& p) { real_display::click(p.Image31[index]); },
                       [] { return Forms::isLoaded<Form18>() ? &Forms::get<MDIForm1>() : nullptr; },
                       [](Form*) -> QWidget* { return Forms::get<Form18>().Command4; }, false, true, thePage()});
  }
  leaveEach(reports);
}

// Windows opened from another window, over it.
TEST_F(WayBack, EveryWindowOpenedFromAnother) {
  const auto zoneButton = [](MODULI& m) -> QWidget* {
    for (auto [i, b] : m.Command1)
      if (b->isVisible()) return b;
    return nullptr;
  };
  const auto editor = code("003011");
  const std::function<void(Form3&)> programming = picture([](Form3& p) -> QWidget* { return p.Image8; });
  const std::function<void(Form3&)> service = picture([](Form3& p) -> QWidget* { return p.ImageA4; });
  MODO_SERVICE = "SI";  // the service window's graph
  leaveEach({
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
  }, false);
}

// The windows the start window offers: the screen calibration and the
// page of a new project. Left by either way, the start window is back and
// takes the click, as it was; a calibration left by its close box is not
// taken.
TEST(WayBackToTheStartWindow, EveryWindowItOffers) {
  ASSERT_TRUE(real_display::active());
  LINGUE::ITALIANO();
  struct Offered {
    const char* name;
    std::function<void(Form1&)> open;
    std::function<Form*()> window;
    std::function<QWidget*(Form*)> exit;
  };
  int projects = 0;
  const std::vector<Offered> offered = {
      {"calibration", [](Form1& f) { real_display::click(f.Image2); }, loaded<CENTRAGGIO>,
       control(&CENTRAGGIO::Command1)},
      {"page of a new project",
       [&projects](Form1& f) {
         real_display::click(f.Image1[1]);
         fixtures::waitFor([&f] { return f.Text2->hasFocus(); }, 2000);
         real_display::type(QString("Casa%1").arg(++projects));
         real_display::key("Return");
       },
       loaded<Form3>, control(&Form3::Image1)},
  };
  for (const Offered& o : offered) {
    for (const bool closeBox : {false, true}) {
      SCOPED_TRACE(std::string(o.name) + (closeBox ? ", close box" : ", own way out"));
      SCALA_ATTIVA = 0;
      SCALA_LARGHEZZA = SCALA_ALTEZZA = 100;
      LARGHEZZA_FINESTRA = ALTEZZA_FINESTRA = 0;
      Form1& start = Forms::get<Form1>();
      start.Show();
      ASSERT_TRUE(real_display::waitActive(&start));
      const QSize size = start.size();
      const QRect picture = start.Image7->geometry();
      o.open(start);
      ASSERT_TRUE(fixtures::waitFor([&o] { return up(o.window()); }, 10000))
          << "on the screen: " << real_display::visibleWindows().join(", ").toStdString();
      Form* w = o.window();
      EXPECT_TRUE(closeBox ? real_display::closeBox(w) : real_display::click(o.exit(w)));
      EXPECT_TRUE(fixtures::waitFor([&o] { return o.window() == nullptr; }));
      ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form1>() && Forms::get<Form1>().isVisible(); }))
          << "no start window; on the screen: " << real_display::visibleWindows().join(", ").toStdString();
      Form1& back = Forms::get<Form1>();
      EXPECT_TRUE(real_display::waitActive(&back));
      EXPECT_TRUE(way_back::aWindowTakesAClick());
      if (std::string(o.name) == "calibration") {
        // The calibration is for the work windows, laid out at another
        // size: the start window keeps its size and its pictures' places.
        EXPECT_EQ(back.size(), size);
        EXPECT_EQ(back.Image7->geometry(), picture);
        // Left by its close box it is not taken: nothing is scaled, and it
        // can be taken later.
        EXPECT_EQ(SCALA_ATTIVA, closeBox ? 0 : -1);
        if (closeBox) {
          EXPECT_EQ(SCALA_LARGHEZZA, 100);
          EXPECT_EQ(SCALA_ALTEZZA, 100);
          EXPECT_EQ(LARGHEZZA_FINESTRA, 0);
          EXPECT_EQ(ALTEZZA_FINESTRA, 0);
        } else {
          EXPECT_LT(SCALA_LARGHEZZA, 100);
        }
      }
      // The next case starts from a fresh start window.
      back.Unload();
      waits::serveEventsFor(50);
    }
  }
}

// The report lies in the main window, which holds the project, the serial
// port and the LAN link. Its close box pressed while the module editor
// replaces the page closes the report only: the editor stays, and so do
// the project and the programmer's link, and the page comes back after it.
TEST_F(WayBack, TheReportsCloseBoxUnderTheModuleEditorClosesTheReportOnly) {
  fixtures::connectLanProgrammer(fake);
  const QString rows = fixtures::scalar("SELECT count(*) FROM nick");
  ASSERT_NE(rows, "0");
  Form3& page = Forms::get<Form3>();
  page.Show();
  ASSERT_TRUE(real_display::waitActive(&page));
  ASSERT_TRUE(real_display::click(page.Image31[3]));  // "Stampa moduli"
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form18>() && up(&Forms::get<MDIForm1>()); }));
  // The report moved aside, off the page's code box, and the code typed.
  Forms::get<MDIForm1>().setLeft(12000);
  waits::serveEventsFor(300);
  code("003011")(page);
  ASSERT_TRUE(fixtures::waitFor([] { return up(loaded<MODULI>()); }, 10000))
      << "on the screen: " << real_display::visibleWindows().join(", ").toStdString() << "; editor loaded "
      << Forms::isLoaded<MODULI>() << "; typed " << page.Text3->text().toStdString();
  ASSERT_FALSE(Forms::isLoaded<Form3>());
  ASSERT_TRUE(Forms::get<MDIForm1>().isVisible());

  EXPECT_TRUE(real_display::closeBox(&Forms::get<MDIForm1>()));
  waits::serveEventsFor(500);
  EXPECT_FALSE(Forms::isLoaded<Form18>());
  ASSERT_TRUE(Forms::isLoaded<MDIForm1>()) << "the main window went with the report";
  EXPECT_FALSE(Forms::get<MDIForm1>().isVisible());
  EXPECT_TRUE(fake.tcpClientConnected());
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM nick"), rows);
  MODULI* editor = loaded<MODULI>();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(real_display::waitActive(editor));

  // The editor's own way out, then the page.
  dialogs::answer(dialogs::vbYes);
  EXPECT_TRUE(real_display::click(editor->Image1[9]));
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<MODULI>(); }));
  EXPECT_TRUE(way_back::pageTakesAClick());
  EXPECT_TRUE(fake.tcpClientConnected());
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM nick"), rows);
  // Only the editor's own question was asked: no operation failed.
  EXPECT_EQ(fixtures::prompts(), QStringList{MSG[63]});
}
