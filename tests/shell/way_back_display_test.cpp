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

#include "fixtures/fake_programmer.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "shared/variabili_bus.h"
#include "shell/centraggio.h"
#include "shell/every_window.h"
#include "shell/form1.h"
#include "shell/funzioni_comuni.h"

using namespace VARIABILI;
using namespace every_window;
using way_back::up;
using way_back::when;

namespace {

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
    project();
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
                 real_display::closeBox(o.beneath(), 3000);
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
                   real_display::waitActive(still);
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
        ASSERT_TRUE(theWindowCame(done));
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

class EveryWindowThePageOffers : public WayBack, public ::testing::WithParamInterface<Way> {};

}  // namespace

TEST_P(EveryWindowThePageOffers, LeftByEachWay) { leaveEach({GetParam()}); }

INSTANTIATE_TEST_SUITE_P(WayBack, EveryWindowThePageOffers, ::testing::ValuesIn(thePageOffers()),
                         [](const ::testing::TestParamInfo<Way>& info) { return caseName(info); });

// The three reports lie in the main window: its close box is theirs.
TEST_F(WayBack, EveryReport) { leaveEach(reports()); }

// Windows opened from another window, over it.
TEST_F(WayBack, EveryWindowOpenedFromAnother) {
  MODO_SERVICE = "SI";  // the service window's graph
  leaveEach(openedFromAnother(), false);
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
         real_display::waitOn(&f, [](Form1& start) { return start.Text2->hasFocus(); }, 2000);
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
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<Form18>(); }, 20000)) << "the report stays";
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
