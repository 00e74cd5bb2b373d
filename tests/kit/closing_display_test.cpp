// The window kit on a real X display with a window manager: a control
// unloaded while it holds its window's focus, with another window activated
// afterwards (the scenario save and its "OK !" notice), and windows closed
// with the window manager's close box while one of their handlers waits.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "buslink/seriale.h"
#include "climate_lighting/avanzate2.h"
#include "climate_lighting/lighting_fixture.h"
#include "fixtures/real_display.h"
#include "kit/control_array.h"
#include "kit/form.h"
#include "kit/handlers.h"
#include "kit/layout.h"
#include "shell/help.h"
#include "wizards/scenari_fixture.h"

using namespace VARIABILI;

namespace {

// A window with a row of text boxes made at run time from a hidden
// template, as the wizards make their rows.
class Rows : public Form {
 public:
  explicit Rows(const QString& name) : Form(name) {
    setWidth(6000);
    setHeight(3000);
    using namespace layout;
    build(this, {textBox(Text1, 0, 120, 120, 1800, 360).hidden()});
    for (int i = 1; i <= 3; ++i) {
      QLineEdit* box = Text1.Load(i);
      twips::setTop(box, 120 + 480 * i);
      box->show();
    }
  }
  ControlArray<QLineEdit> Text1{"Text1"};
};

TEST(RealDisplay, AnUnloadedControlNeverStaysTheFocusOfItsWindow) {
  ASSERT_TRUE(real_display::active());
  Rows first("Primo");
  first.Show();
  ASSERT_TRUE(real_display::waitActive(&first));
  first.Text1[3]->setFocus();
  ASSERT_TRUE(first.Text1[3]->hasFocus());

  // The rows go while their window is active, the focused one last.
  for (int i : {1, 2, 3}) first.Text1.Unload(i);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(first.focusWidget(), nullptr);

  // Another window comes up and takes the activation from the first: the
  // window system asks the first for its focus.
  Rows second("Secondo");
  second.setLeft(first.Left() + first.Width() + 1200);  // beside the first, not over it
  second.Text1[1]->setFocus();
  second.Show();
  ASSERT_TRUE(real_display::waitActive(&second));
  EXPECT_TRUE(second.Text1[1]->hasFocus());
  ASSERT_TRUE(real_display::click(first.Text1[0]->parentWidget()));
  ASSERT_TRUE(real_display::waitActive(&first));

  // The same while the window is not the active one.
  Rows third("Terzo");
  third.Show();
  ASSERT_TRUE(real_display::waitActive(&third));
  third.Text1[2]->setFocus();
  second.activateWindow();
  ASSERT_TRUE(real_display::waitActive(&second));
  for (int i : {3, 2, 1}) third.Text1.Unload(i);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(third.focusWidget(), nullptr);
  third.activateWindow();
  ASSERT_TRUE(real_display::waitActive(&third));
  second.activateWindow();
  EXPECT_TRUE(real_display::waitActive(&second));
}

class ScenarioSave : public scenari_fixture::Wizard {};

TEST_F(ScenarioSave, SavingAScenarioShowsItsNoticeAndTheWizardGoesOn) {
  ASSERT_TRUE(real_display::active());
  module("012011", "RELE", {{9, "Luce sala"}, {10, "Luce cucina"}});
  for (const bool path : {false, true}) {
    SCENARI& w = open(path);
    ASSERT_TRUE(real_display::waitActive(&w));
    newWizard(w, path ? "Notte" : "Sera");
    fill(w, {"Luce sala", true});
    if (!path) fill(w, {"Luce cucina", false});
    // The focus in the rows, as the user's ticks leave it.
    w.Text4[1]->setFocus();
    save(w);
    // The notice comes up over the wizard and goes after 2 s.
    ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<HELP>() && Forms::get<HELP>().isVisible(); }, 3000));
    EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<HELP>(); }, 5000));
    ASSERT_TRUE(Forms::isLoaded<SCENARI>());
    EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM wizz"), path ? "2" : "1");
    ASSERT_TRUE(real_display::click(w.Text3));
    w.Unload();
    waits::serveEventsFor(50);
  }
}

// The close box pressed while a handler of the window waits.
class CloseBoxDuringWait : public lighting_fixture::Lighting {
 protected:
  // Starts `handler` from the event loop and presses `window`'s close box
  // as soon as a handler of the window is running while events are served
  // (its wait); returns once both are done, with whether the window lived
  // until its handler returned.
  bool closeWhileWaiting(Form& window, const std::function<void()>& handler) {
    QPointer<Form> alive(&window);
    bool returned = false, aliveAtReturn = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!alive || !handlers::busy(alive)) return;
      watch.stop();
      closed = real_display::closeBox(alive);
    });
    watch.start();
    QTimer::singleShot(0, qApp, [&] {
      handler();
      returned = true;
      aliveAtReturn = !alive.isNull();
    });
    EXPECT_TRUE(fixtures::waitFor([&] { return returned; }, 8000));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(fixtures::waitFor([&] { return alive.isNull(); }, 2000));
    return aliveAtReturn;
  }
  bool closed = false;
};

TEST_F(CloseBoxDuringWait, TheConnectionWindowDuringConnect) {
  ASSERT_TRUE(real_display::active());
  MODO_SERVICE = "SI";
  SERIALE& w = Forms::get<SERIALE>();
  w.VISUALIZZA();
  ASSERT_TRUE(real_display::waitActive(&w));
  w.Text1->clear();
  w.Text2->clear();
  EXPECT_TRUE(closeWhileWaiting(w, [&] { real_display::click(w.Command8); }));
  EXPECT_FALSE(Forms::isLoaded<SERIALE>());

  // Opened again, its timer is the new window's, and the old one's is gone.
  SERIALE& again = Forms::get<SERIALE>();
  again.VISUALIZZA();
  ASSERT_TRUE(real_display::waitActive(&again));
  EXPECT_FALSE(again.Timer1->isActive());
  waits::serveEventsFor(500);
  EXPECT_TRUE(again.isVisible());
}

TEST_F(CloseBoxDuringWait, TheConstantLightWindowAfterASliderRelease) {
  ASSERT_TRUE(real_display::active());
  connectSerial();
  lighting_fixture::addModule("05D219");
  CODICE_REGOLATORE = "05D219";
  AVANZATE2& w = Forms::get<AVANZATE2>();
  w.Show();
  ASSERT_TRUE(real_display::waitActive(&w));
  EXPECT_TRUE(closeWhileWaiting(w, [&] { real_display::click(w.Slider1, QPoint(124, w.Slider1->height() / 2)); }));
  waits::serveEventsFor(600);
  for (const QByteArray& f : fake.frameTexts()) EXPECT_FALSE(f.contains("305D213")) << f.toStdString();
}

}  // namespace
