// Windows closed while one of their handlers waits (a pause between two
// frames, a wait for the connection), each as the user meets it: the
// handler started by a click, the close box pressed during its wait. The
// window disappears at once, lives until the handler has returned, then
// goes; the handler sends nothing more, no timer of the window ticks on,
// and the main page is on the screen again.
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include "buslink/seriale.h"
#include "buslink/transport.h"
#include "climate_lighting/avanzate2.h"
#include "climate_lighting/dali.h"
#include "climate_lighting/lighting_fixture.h"
#include "fixtures/wait_ends.h"
#include "infrared/browser_fixture.h"
#include "kit/events.h"
#include "kit/handlers.h"
#include "kit/layout.h"
#include "link_editor/link_editor_fixture.h"
#include "module_editor/punti_default.h"
#include "programming/form4.h"
#include "service/service.h"
#include "shared/variabili_service.h"
#include "shell/form3.h"

using namespace VARIABILI;

namespace {

const QString kInterface = "01B04E";

class ClosingDuringWait : public lighting_fixture::Lighting {
 public:
  // A DALI interface with three lamps.
  void storeInterface() {
    lighting_fixture::addDaliInterface(kInterface, 3);
    main.ELENCO_MODULI();
  }
  // The main page, with the window opened over it.
  template <class T>
  static T& overThePage() {
    Forms::get<Form3>().Show();
    T& w = Forms::get<T>();
    w.Show();
    return w;
  }
  QList<QByteArray> framesWith(const QByteArray& part) {
    QList<QByteArray> out;
    for (const QByteArray& f : fake.frameTexts())
      if (f.contains(part)) out << f;
    return out;
  }
};

// A window whose handler waits, and the gesture that starts the handler.
struct Case {
  const char* name;
  // Makes the project and opens the window as the user does (over the main
  // page, or in its place); the programmer is connected.
  std::function<Form&(ClosingDuringWait&)> open;
  // The user's gesture; it returns when the handler has returned.
  std::function<void(Form&)> start;
  // When the close box is pressed, from the start of the gesture.
  int closeAfterMs;
  // Whether the handler still waits then (else the window is closed while
  // a timer of its own runs).
  bool waiting;
  // Part of the frames the handler (or the timer) would send after the
  // close: none may reach the programmer.
  QByteArray notAfterClose;
};

// The service window over the page, with one relay module in the project.
Form& serviceWindow(ClosingDuringWait&) {
  lighting_fixture::addModule("002011");
  return ClosingDuringWait::overThePage<SERVICE>();
}

std::vector<Case> cases() {
  return {
      {"ConstantLightSliderRelease",
       [](ClosingDuringWait&) -> Form& {
         lighting_fixture::addModule("05D219");
         CODICE_REGOLATORE = "05D219";
         return ClosingDuringWait::overThePage<AVANZATE2>();
       },
       [](Form& f) {
         auto& w = static_cast<AVANZATE2&>(f);
         const QPoint at(124, w.Slider1->height() / 2);
         QTest::mousePress(w.Slider1, Qt::LeftButton, {}, at);
         QTest::mouseRelease(w.Slider1, Qt::LeftButton, {}, at);
       },
       100, true, "305D213"},
      {"DaliScan",
       [](ClosingDuringWait& t) -> Form& {
         t.storeInterface();
         CODICE_MODULO = kInterface;
         return ClosingDuringWait::overThePage<DALI>();
       },
       [](Form& f) {
         dialogs::answer(dialogs::vbYes);
         dialogs::answer(dialogs::vbYes);
         fixtures::click(static_cast<DALI&>(f).Command1);
       },
       150, true, "01B0FF11"},
      {"DaliBlink",
       [](ClosingDuringWait& t) -> Form& {
         t.storeInterface();
         CODICE_MODULO = kInterface;
         return ClosingDuringWait::overThePage<DALI>();
       },
       [](Form& f) { fixtures::click(static_cast<DALI&>(f).Label2[1]); }, 300, false, "301B021"},
      {"ServiceAnalysis",
       serviceWindow,
       [](Form& f) {
         auto& w = static_cast<SERVICE&>(f);
         QTest::keyClicks(w.Text33, "0020");
         w.Command29[4]->show();
         fixtures::click(w.Command29[4]);
       },
       150, true, "0020870"},
      {"ServiceDump",
       serviceWindow,
       [](Form& f) {
         auto& w = static_cast<SERVICE&>(f);
         w.Text1->setText("0020");
         fixtures::click(w.Command15);
       },
       50, false, "(4002005"},
      {"ConnectionWindowConnect",
       [](ClosingDuringWait&) -> Form& {
         MODO_SERVICE = "SI";  // the LAN box is shown
         return ClosingDuringWait::overThePage<SERIALE>();
       },
       [](Form& f) {
         auto& w = static_cast<SERIALE&>(f);
         w.Text1->clear();
         w.Text2->clear();  // no port: the connection never comes
         fixtures::click(w.Command8);
       },
       200, true, ""},
      {"LinkEditorModeChoice",
       [](ClosingDuringWait&) -> Form& {
         villa::project();
         Form9& f = villa::openEditor();
         villa::pickPair(f, "Tasto ingresso", "Luce cucina ");
         return f;
       },
       [](Form& f) { fixtures::click(static_cast<Form9&>(f).Option1[6]); }, 100, true, ""},
  };
}

class CloseDuringWait : public ClosingDuringWait, public ::testing::WithParamInterface<Case> {};

// A window whose handler, once its wait is over, starts its blink timer
// again without looking whether the window was closed meanwhile, then
// shows a notice that keeps it running for a while: every tick of the
// timer would send a frame.
class Blinker : public Form {
 public:
  Blinker() : Form("Blinker") {
    setWidth(4800);
    setHeight(2400);
    using namespace layout;
    build(this, {button(Command1, "Command1", 240, 240, 2400, 500, "Prova"), timer(Timer1, "Timer1", 40)});
    events::onClick(Command1, [this] { Command1_Click(); });
    events::onTimer(Timer1, [this] { Timer1_Timer(); });
  }
  QPushButton* Command1 = nullptr;
  Timer* Timer1 = nullptr;
  static inline int ticks = 0;
  static inline const char* const kBlink = "(301B021F0]";
  static inline const char* const kTest = "(301B0FF12]";

 private:
  static void send(const char* frame) {
    STRINGA_DA_INVIARE = frame;
    FUNZIONI_COMUNI::SPEDISCI_STRINGA();
  }
  void Command1_Click();
  void Timer1_Timer() {
    ++ticks;
    send(kBlink);
  }
};

// The notice the handler shows modally after its wait; it goes by itself.
class Notice : public Form {
 public:
  Notice() : Form("Notice") {
    setWidth(3000);
    setHeight(1200);
  }
};

void Blinker::Command1_Click() {
  send(kTest);
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(5000);
  Timer1->setEnabled(true);
  QTimer::singleShot(600, qApp, [] {
    if (Forms::isLoaded<Notice>()) Forms::get<Notice>().Unload();
  });
  Forms::get<Notice>().Show(Form::vbModal);
}

// A window whose handler waits no longer than it takes to serve what is
// pending; among it comes the window's close, posted by a call that was
// already pending.
class LastMoment : public Form {
 public:
  LastMoment() : Form("LastMoment") {
    setWidth(4800);
    setHeight(2400);
    using namespace layout;
    build(this, {button(Command1, "Command1", 240, 240, 2400, 500, "Prova")});
    events::onClick(Command1, [this] {
      QMetaObject::invokeMethod(
          qApp, [this] { QMetaObject::invokeMethod(qApp, [this] { close(); }, Qt::QueuedConnection); },
          Qt::QueuedConnection);
      waits::serveEventsFor(0);
    });
  }
  QPushButton* Command1 = nullptr;
};

// A window closed as its handler's wait runs out (on a busy machine the
// close box's press is often served just then): the wait ended with the
// close, and says so, so that the handler goes no further as if its time
// had run out.
TEST_F(ClosingDuringWait, AWaitWhoseWindowClosesAsItsTimeRunsOutEndsWithTheClose) {
  LastMoment& w = overThePage<LastMoment>();
  const QPointer<Form> alive(&w);
  fixtures::WaitEnds ends;
  fixtures::click(w.Command1);
  ASSERT_FALSE(ends.all().empty());
  EXPECT_EQ(ends.all().back().how, waits::End::Abandoned) << "the wait said its time had run out";
  EXPECT_TRUE(fixtures::waitFor([&] { return alive.isNull(); }, 1000)) << "the window outlived its handler";
}

// A click the system sent to a window just before it was unloaded (by the
// reaction to a changed project file, a timer's tick served first on a busy
// machine) reaches the hidden window after the unload: it runs nothing.
TEST_F(ClosingDuringWait, AClickServedAfterTheWindowWasUnloadedRunsNothing) {
  connectSerial();
  Blinker& w = overThePage<Blinker>();
  const QPointer<Form> alive(&w);
  w.Unload();
  ASSERT_TRUE(alive) << "deleted at once: nothing is left to click";
  QTest::mouseClick(w.Command1, Qt::LeftButton);
  // The window goes as soon as events are served.
  EXPECT_TRUE(fixtures::waitFor([&] { return alive.isNull(); }, 30000)) << "the unloaded window was never deleted";
  // A frame sent after all that reaches the programmer behind anything the
  // handler could have sent: once it is there, nothing else is on its way.
  STRINGA_DA_INVIARE = "(301B0FF13]";
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
  ASSERT_TRUE(fixtures::waitFor([&] { return !framesWith("301B0FF13]").isEmpty(); }, 30000))
      << "the programmer got nothing";
  EXPECT_EQ(framesWith("301B0FF12]"), QList<QByteArray>{}) << "the unloaded window's handler ran";
}

// The window kit holds this for every window: a timer of a closed window
// never ticks, whatever its handlers set after the close.
TEST_F(ClosingDuringWait, ATimerStartedAgainAfterTheCloseNeverTicksAndSendsNothing) {
  connectSerial();
  Blinker& w = overThePage<Blinker>();
  QPointer<Form> alive(&w);
  Blinker::ticks = 0;
  QTimer::singleShot(100, qApp, [&alive] {
    if (alive) alive->close();  // the close box, during the wait
  });
  fixtures::click(w.Command1);
  // The close came during the wait, and the handler went on after it: the
  // timer was started again and the notice has come and gone (600 ms,
  // fifteen intervals of the timer).
  ASSERT_TRUE(alive && handlers::closing(alive));
  EXPECT_FALSE(Forms::isLoaded<Notice>());
  EXPECT_TRUE(fixtures::waitFor([&] { return alive.isNull(); }, 1000));
  waits::serveEventsFor(300);
  EXPECT_EQ(Blinker::ticks, 0);
  EXPECT_EQ(framesWith("301B0FF12]").size(), 1);
  EXPECT_EQ(framesWith("301B021F0]"), QList<QByteArray>{});
}

TEST_P(CloseDuringWait, TheWindowGoesWhenItsHandlerHasReturnedAndSendsNothingMore) {
  const Case& c = GetParam();
  connectSerial();
  Form& w = c.open(*this);
  ASSERT_TRUE(w.isVisible());
  QPointer<Form> alive(&w);

  bool closed = false, hiddenAtOnce = false, timersStopped = false;
  fixtures::WaitEnds ends;
  std::size_t endedBeforeTheClose = 0;
  QTimer::singleShot(c.closeAfterMs, qApp, [&] {
    if (!alive) return;
    endedBeforeTheClose = ends.size();
    alive->close();  // the close box
    closed = true;
    hiddenAtOnce = alive && !alive->isVisible();
    timersStopped = true;
    if (alive)
      for (const Timer* t : alive->findChildren<Timer*>()) timersStopped = timersStopped && !t->isActive();
  });
  c.start(w);
  if (c.waiting) {
    ASSERT_TRUE(closed) << "the handler returned before the close";
    // The window outlived its handler, hidden.
    ASSERT_FALSE(alive.isNull()) << "the window was deleted while its handler waited";
    EXPECT_FALSE(alive->isVisible());
    EXPECT_TRUE(handlers::closing(alive));
    // The handler's wait ended with the close, and the handler waited out
    // no other time after it.
    EXPECT_GE(ends.count(waits::End::Abandoned, endedBeforeTheClose), 1) << "no wait ended with the close";
    EXPECT_EQ(ends.count(waits::End::RanOut, endedBeforeTheClose), 0) << "a wait ran its time after the close";
  } else {
    ASSERT_TRUE(fixtures::waitFor([&] { return closed; }, 3000));
  }
  EXPECT_TRUE(hiddenAtOnce);
  EXPECT_TRUE(timersStopped);
  if (alive)
    for (const Timer* t : alive->findChildren<Timer*>()) EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();

  // Deleted as soon as events are served; nothing more is sent, the page
  // is on the screen.
  EXPECT_TRUE(fixtures::waitFor([&] { return alive.isNull(); }, 1000));
  waits::serveEventsFor(1500);
  if (!c.notAfterClose.isEmpty()) EXPECT_EQ(framesWith(c.notAfterClose), QList<QByteArray>{});
  ASSERT_TRUE(Forms::isLoaded<Form3>());
  EXPECT_TRUE(Forms::get<Form3>().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Windows, CloseDuringWait, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
