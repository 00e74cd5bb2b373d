// What a new user meets first: every picture of the main page's menu opens
// its window inside the screen, and closing that window with its close box
// shows the main page again, inside the screen too. The windows not built
// yet open small where the page is, under their captions, with one line
// saying they are not available yet.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <map>

#include "climate_lighting/dali.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "infrared/form_sniffa.h"
#include "kit/waits.h"
#include "link_editor/form9.h"
#include "module_editor/moduli.h"
#include "programming/form4.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_progetto.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/main_page_return.h"
#include "shell/mdiform1.h"
#include "wizards/scenari.h"

using namespace VARIABILI;
using fixtures::waitFor;

namespace {

// The window's frame lies inside the available area of its screen, or
// starts at the area's left or top edge where it is larger than the area.
bool onScreen(const QWidget& w) {
  const QRect a = w.screen()->availableGeometry();
  const QRect f = w.frameGeometry();
  const bool across = f.left() >= a.left() && (f.right() <= a.right() || f.left() == a.left());
  const bool down = f.top() >= a.top() && (f.bottom() <= a.bottom() || f.top() == a.top());
  return across && down;
}

QString where(const QWidget& w) {
  const QRect f = w.frameGeometry();
  return QString("%1 at %2,%3 %4x%5").arg(w.objectName()).arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
}

// Watches for the window `name`: each time it is on the screen, notes where
// it is and closes it with its close box, as the user does. Works for modal
// windows too, from inside their wait.
class CloseBox {
 public:
  explicit CloseBox(const QString& name) : name_(name) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      Form* w = Forms::find(name_);
      if (!w || !w->isVisible()) return;
      if (!onScreen(*w)) offScreen << where(*w);
      ++closed;
      w->close();
    });
    timer_.start();
  }
  int closed = 0;
  QStringList offScreen;

 private:
  QString name_;
  QTimer timer_;
};

class MainPageWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
    NOME_PROGETTO = "Prova";
    // Where the start window leaves the work windows: on a screen narrower
    // than the main page, the page does not fit there.
    FINESTRA_LEFT = 2400;
    FINESTRA_TOP = 1500;
    POSIZIONE_NOTA = -1;
  }
  static Form3& page() {
    Form3& f = Forms::get<Form3>();
    f.Show();
    return f;
  }
  static bool pageBack() { return Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible(); }
  // The programmer connected on the LAN: the fake one.
  static void connectOnTheLan(FakeProgrammer& fake) {
    ASSERT_NE(fake.listenTcp(), 0);
    INDIRIZZO_LAN = "127.0.0.1";
    PORTA_LAN = QString::number(fake.tcpPort());
    MODO_LAN = "N0";
    fixtures::mainWindow().COLLEGA_WEB();
    ASSERT_TRUE(waitFor([&fake] { return fake.tcpClientConnected(); }));
    ASSERT_NE(PORTA_PROGRAMMATORE, 0);
  }
  // The windows of the program on the screen that are partly off it.
  static QStringList visibleOffScreen() {
    QStringList out;
    for (const Form* f : Forms::loaded())
      if (f->isVisible() && !onScreen(*f)) out << where(*f);
    return out;
  }
};

}  // namespace

TEST_F(MainPageWindows, EveryMenuPictureOpensAWindowAndItsCloseBoxBringsThePageBack) {
  FakeProgrammer fake;
  struct Case {
    const char* picture;
    std::function<QWidget*(Form3&)> control;
    QString window;  // "": the entry opens a box on the page itself
    int times = 1;   // how often the window comes
    std::function<void()> before = [] {};
  };
  const auto connect = [&fake] { connectOnTheLan(fake); };
  const std::vector<Case> cases = {
      {"Image3", [](Form3& f) { return f.Image3; }, ""},
      {"Image6", [](Form3& f) { return f.Image6; }, ""},
      {"Image7", [](Form3& f) { return f.Image7; }, "Form9"},
      {"ImageA5", [](Form3& f) { return f.ImageA5; }, "SCENARI"},
      {"ImageA6", [](Form3& f) { return f.ImageA6; }, "SCENARI"},
      {"ImageA1", [](Form3& f) { return f.ImageA1; }, "TAPP"},
      {"Image15", [](Form3& f) { return f.Image15; }, "TAPP"},
      {"ImageA7", [](Form3& f) { return f.ImageA7; }, "Z_CLIMA"},
      {"ImageA8 without a programmer", [](Form3& f) { return f.ImageA8; }, "SERIALE"},
      {"ImageA4 without a programmer", [](Form3& f) { return f.ImageA4; }, "SERIALE"},
      {"ImageA2", [](Form3& f) { return f.ImageA2; }, "Form_IR"},
      {"ImageA9", [](Form3& f) { return f.ImageA9; }, "CLONA"},
      {"Image16", [](Form3& f) { return f.Image16; }, "VOCALE"},
      {"Image11", [](Form3& f) { return f.Image11; }, "HELP"},
      {"ImageA3", [](Form3& f) { return f.ImageA3; }, "Form_sniffa"},
      // Closed by its close box, the learner stays closed in technician
      // mode too (its own way out brings it once more).
      {"ImageA3 in technician mode", [](Form3& f) { return f.ImageA3; }, "Form_sniffa", 1,
       [] { MODO_SERVICE = "SI"; }},
      {"Image31(1)", [](Form3& f) { return f.Image31[1]; }, "Form18"},
      {"Image31(2)", [](Form3& f) { return f.Image31[2]; }, "Form18"},
      {"Image31(3)", [](Form3& f) { return f.Image31[3]; }, "Form18"},
      {"Image12", [](Form3& f) { return f.Image12; }, "HELP"},
      {"Image8", [](Form3& f) { return f.Image8; }, "Form4"},
      {"ImageA4 with a programmer", [](Form3& f) { return f.ImageA4; }, "SERVICE", 1, connect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    c.before();
    Form3& f = page();
    EXPECT_TRUE(onScreen(f)) << where(f).toStdString();
    CloseBox closeBox(c.window);
    fixtures::click(c.control(f));
    if (c.window.isEmpty()) {
      EXPECT_TRUE(f.Frame2->isVisible() || f.Frame3->isVisible());
      EXPECT_TRUE(visibleOffScreen().isEmpty()) << visibleOffScreen().join("; ").toStdString();
      continue;
    }
    EXPECT_TRUE(waitFor([&] { return closeBox.closed == c.times && pageBack(); }))
        << closeBox.closed << " closed, page back " << pageBack();
    EXPECT_TRUE(closeBox.offScreen.isEmpty()) << closeBox.offScreen.join("; ").toStdString();
    EXPECT_EQ(Forms::find(c.window), nullptr);
    EXPECT_TRUE(visibleOffScreen().isEmpty()) << visibleOffScreen().join("; ").toStdString();
    // The main window shows only around the report: no empty main window
    // is left on the screen.
    EXPECT_FALSE(fixtures::mainWindow().isVisible());
    MODO_SERVICE.clear();
  }

  // "Torna alla pagina iniziale": the start window takes the page's place.
  fixtures::click(page().Image1);
  EXPECT_FALSE(Forms::isLoaded<Form3>());
  ASSERT_TRUE(Forms::isLoaded<Form1>());
  EXPECT_TRUE(Forms::get<Form1>().isVisible());
  EXPECT_TRUE(visibleOffScreen().isEmpty()) << visibleOffScreen().join("; ").toStdString();
}

TEST_F(MainPageWindows, AnEditorInThePagesPlaceBringsItBackWhenClosedHoweverItIsClosed) {
  // The link editor replaces the page; its close box brings the page back.
  fixtures::click(page().Image7);
  ASSERT_FALSE(Forms::isLoaded<Form3>());
  Forms::get<Form9>().Unload(Form::vbFormCode);
  EXPECT_TRUE(pageBack());

  // The DALI window, opened for a typed 4E code, the same.
  fixtures::click(page().Image3);
  QTest::keyClicks(Forms::get<Form3>().Text3, "00304E");
  ASSERT_TRUE(waitFor([] { return Forms::isLoaded<DALI>() && !Forms::isLoaded<Form3>(); }));
  Forms::get<DALI>().close();
  EXPECT_TRUE(pageBack());
  EXPECT_EQ(PAGINA_PRINCIPALE_CHIUSA, "NO");

  // A window open beside the page goes with it to the start window.
  fixtures::click(page().ImageA5);
  fixtures::click(Forms::get<Form3>().Image1);
  ASSERT_TRUE(Forms::get<Form1>().isVisible());
  EXPECT_FALSE(Forms::isLoaded<SCENARI>());
  EXPECT_FALSE(Forms::isLoaded<Form3>());
}

// In technician mode the infrared learner comes once more after it is
// closed. The page going back to the start window (its close box) while
// the learner is open over it takes the learner with it, and the learner
// does not come back over the start window.
TEST_F(MainPageWindows, TheTechniciansLearnerGoesWithThePageAndComesNoMore) {
  MODO_SERVICE = "SI";
  Form3& f = page();
  bool pageClosed = false, goneWithThePage = false;
  int cameBack = 0;
  QTimer watch;
  watch.setInterval(20);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    Form* learner = Forms::find("Form_sniffa");
    if (!learner || !learner->isVisible()) return;
    if (pageClosed) {
      ++cameBack;
      learner->close();
      return;
    }
    pageClosed = true;
    QCloseEvent event;
    QCoreApplication::sendEvent(Forms::find("Form3"), &event);
    goneWithThePage = !Forms::find("Form_sniffa") || !Forms::find("Form_sniffa")->isVisible();
  });
  watch.start();
  fixtures::click(f.ImageA3);
  ASSERT_TRUE(pageClosed);
  EXPECT_TRUE(goneWithThePage);
  EXPECT_EQ(cameBack, 0);
  waits::servePending();
  EXPECT_FALSE(Forms::isLoaded<Form_sniffa>());
  EXPECT_FALSE(Forms::isLoaded<Form3>());
  ASSERT_TRUE(Forms::isLoaded<Form1>());
  EXPECT_TRUE(Forms::get<Form1>().isVisible());
  EXPECT_EQ(cameBack, 0);
}

TEST_F(MainPageWindows, ThePagesCloseBoxTakesTheWayBackToTheStartWindow) {
  // As the close box and Alt+F4 close it: the window system's close event.
  QCloseEvent event;
  QCoreApplication::sendEvent(&page(), &event);
  EXPECT_FALSE(Forms::isLoaded<Form3>());
  EXPECT_EQ(PAGINA_PRINCIPALE_CHIUSA, "SI");
  ASSERT_TRUE(Forms::isLoaded<Form1>());
  Form1& start = Forms::get<Form1>();
  EXPECT_TRUE(start.isVisible());
  EXPECT_TRUE(visibleOffScreen().isEmpty()) << visibleOffScreen().join("; ").toStdString();

  // The project opens again from the launcher.
  dialogs::clearShown();
  dialogs::answerText("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Prova\\Prova.ZTP");
  fixtures::click(start.Image1[0]);
  ASSERT_TRUE(waitFor([] { return pageBack(); }));
  EXPECT_EQ(NOME_PROGETTO, "Prova(Ver )");
  EXPECT_FALSE(Forms::isLoaded<Form1>());
  ASSERT_EQ(dialogs::shown().size(), 1u) << fixtures::prompts().join("; ").toStdString();
  EXPECT_EQ(dialogs::shown()[0].kind, dialogs::Shown::OpenFile);
}

TEST_F(MainPageWindows, TenOpeningsOfTheEditorsLeaveEveryWindowWhereItFirstOpened) {
  // Uncalibrated, and calibrated to the whole screen as a user drags the
  // calibration window over it.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QMargins frame = [] {
    Form3& f = page();
    const QMargins m(f.geometry().left() - f.frameGeometry().left(), f.geometry().top() - f.frameGeometry().top(),
                     f.frameGeometry().right() - f.geometry().right(),
                     f.frameGeometry().bottom() - f.geometry().bottom());
    f.Unload();
    return m;
  }();
  for (const bool calibrated : {false, true}) {
    SCOPED_TRACE(calibrated ? "calibrated" : "uncalibrated");
    FINESTRA_LEFT = 2400;
    FINESTRA_TOP = 1500;
    if (calibrated) {
      SCALA_ATTIVA = -1;
      LARGHEZZA_FINESTRA = (screen.width() - frame.left() - frame.right()) * 15.0;
      ALTEZZA_FINESTRA = (screen.height() - frame.top() - frame.bottom()) * 15.0;
      SCALA_LARGHEZZA = LARGHEZZA_FINESTRA / 22752 * 100;
      SCALA_ALTEZZA = ALTEZZA_FINESTRA / 11600 * 100;
    }
    // Where each window was each time it came, once it was up and had
    // noted its place (as its position timer does).
    std::map<QString, std::vector<QRect>> places;
    const auto note = [&places](Form& w) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
      EXPECT_TRUE(onScreen(w)) << where(w).toStdString();
      places[w.objectName()].push_back(w.frameGeometry());
    };
    for (int i = 0; i < 10; ++i) {
      Form3& f = page();
      note(f);
      f.Timer3_Timer();
      // The module editor, opened by its code, left by "ESCI".
      fixtures::click(f.Image3);
      QTest::keyClicks(f.Text3, "003011");
      ASSERT_TRUE(waitFor([] { return Forms::isLoaded<MODULI>() && !Forms::isLoaded<Form3>(); }));
      MODULI& m = Forms::get<MODULI>();
      note(m);
      m.Timer3_Timer();
      dialogs::answer(dialogs::vbYes);
      fixtures::click(m.Image1[9]);
      ASSERT_TRUE(waitFor([] { return pageBack(); }));
      note(Forms::get<Form3>());
      Forms::get<Form3>().Timer3_Timer();
      // The link editor, left by its close box.
      fixtures::click(Forms::get<Form3>().Image7);
      Form9& links = Forms::get<Form9>();
      note(links);
      links.Timer4_Timer();
      links.close();
      ASSERT_TRUE(waitFor([] { return pageBack(); }));
      Forms::get<Form3>().Unload();
    }
    for (const auto& [name, list] : places) {
      SCOPED_TRACE(name.toStdString());
      ASSERT_GE(list.size(), 10u);
      for (const QRect& r : list) EXPECT_EQ(r, list.front());
    }
    // The editors open where the page is.
    EXPECT_EQ(places["MODULI"].front().topLeft(), places["Form3"].front().topLeft());
    EXPECT_EQ(places["Form9"].front().topLeft(), places["Form3"].front().topLeft());
  }
}

TEST_F(MainPageWindows, TheLineMonitorOpenedFromTheProgrammingWindowGivesItBackWhenClosed) {
  FakeProgrammer fake;
  ASSERT_NO_FATAL_FAILURE(connectOnTheLan(fake));
  fixtures::click(page().Image8);
  Form4& programming = Forms::get<Form4>();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&programming));
  fixtures::click(programming.LabelMon);
  ASSERT_TRUE(Forms::isLoaded<SERVICE>());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Forms::get<SERVICE>()));
  Forms::get<SERVICE>().close();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&programming));
  EXPECT_FALSE(Forms::get<Form3>().isVisible()) << "the page stays behind the programming window";
}
