// Window lifecycle: default instances, load once, modal show, unload modes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QTest>
#include <QTimer>

#include "kit/form.h"
#include "system/start_state.h"

namespace {

struct Log {
  static inline std::vector<QString> events;
};
const bool kLogAtStart = start_state::add([] { Log::events.clear(); });

class Window : public Form {
 public:
  Window() : Form("Window") {}
  int refuseMode = -1;
  int value = 0;

 protected:
  void Form_Load() override { Log::events.push_back("load"); }
  void Form_Activate() override { Log::events.push_back("activate"); }
  void Form_QueryUnload(int& cancel, int mode) override {
    Log::events.push_back(QString("query %1").arg(mode));
    if (mode == refuseMode) cancel = 1;
  }
};

class Other : public Form {
 public:
  Other() : Form("Other") {}
};

class Third : public Form {
 public:
  Third() : Form("Third") {}
};

// A window whose load refuses: it unloads itself at once.
class Refusing : public Form {
 public:
  Refusing() : Form("Refusing") {}

 protected:
  void Form_Load() override {
    Log::events.push_back("refused");
    Unload();
  }
};

}  // namespace

KORVO_REGISTER_FORM(Other)

TEST(FormLifecycle, DefaultInstanceLoadsOnceAndComesBackFreshAfterUnload) {
  Window& w = Forms::get<Window>();
  w.value = 7;
  EXPECT_EQ(&Forms::get<Window>(), &w);
  EXPECT_EQ(Log::events, std::vector<QString>{"load"});
  EXPECT_TRUE(Forms::isLoaded<Window>());

  EXPECT_TRUE(w.Unload());
  EXPECT_FALSE(Forms::isLoaded<Window>());
  Window& again = Forms::get<Window>();
  EXPECT_EQ(again.value, 0);
  EXPECT_EQ(Log::events.back(), "load");
}

TEST(FormLifecycle, AWindowWhoseLoadUnloadsItIsNeitherShownNorLoadedAgain) {
  // Modeless and modal: the Show after the load neither loads the window a
  // second time nor shows it (a modal Show returns at once).
  for (int mode : {Form::vbModeless, Form::vbModal}) {
    Log::events.clear();
    Refusing& w = Forms::get<Refusing>();
    w.Show(mode);
    EXPECT_EQ(Log::events, std::vector<QString>{"refused"});
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(Forms::isLoaded<Refusing>());
    EXPECT_EQ(Forms::find("Refusing"), nullptr);
  }
}

TEST(FormLifecycle, QueryUnloadGetsTheModeAndMayCancel) {
  Window& w = Forms::get<Window>();
  w.refuseMode = Form::vbFormControlMenu;
  EXPECT_FALSE(w.Unload(Form::vbFormControlMenu));
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(w.Unload(Form::vbFormCode));
  EXPECT_EQ(Log::events[1], "query 0");
  EXPECT_EQ(Log::events[2], "query 1");
}

TEST(FormLifecycle, LoadedListByOrderAndByName) {
  Forms::get<Window>();
  Form* other = Forms::byName("Other");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->formName(), "Other");
  ASSERT_EQ(Forms::loaded().size(), 2u);
  EXPECT_EQ(Forms::loaded()[0]->formName(), "Window");
  EXPECT_EQ(Forms::find("Other"), other);
  EXPECT_EQ(Forms::byName("NoSuchWindow"), nullptr);
  Forms::unloadAll();
  EXPECT_TRUE(Forms::loaded().empty());
}

TEST(FormLifecycle, ModalShowReturnsWhenTheWindowIsHidden) {
  Window& w = Forms::get<Window>();
  QTimer::singleShot(50, [&w] { w.Hide(); });
  w.Show(Form::vbModal);
  EXPECT_FALSE(w.isVisible());
  EXPECT_NE(std::find(Log::events.begin(), Log::events.end(), "activate"), Log::events.end());
}

// A hidden window gives back the picture the window system keeps of it
// (megabytes for a full-size window) and is painted whole when shown again.
TEST(FormLifecycle, AHiddenWindowKeepsNoPictureOfItselfAndIsPaintedWholeAgain) {
  Window& w = Forms::get<Window>();
  w.resize(400, 300);
  w.setStyleSheet("background: #2080c0");
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QBackingStore* store = w.backingStore();
  ASSERT_NE(store, nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(store->size(), QSize(400, 300));

  w.Hide();
  EXPECT_LE(store->size().width() * store->size().height(), 1) << "pixels kept while hidden";

  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QCoreApplication::processEvents();
  ASSERT_EQ(store->size(), QSize(400, 300));
  // The offscreen platform's picture is an image in memory.
  const auto* shown = dynamic_cast<QImage*>(store->paintDevice());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->pixelColor(390, 290), QColor(0x20, 0x80, 0xc0)) << "the far corner is painted again";
  w.Unload();
}

TEST(FormLifecycle, GeometryInTwipsKeepsTheValueSet) {
  Window& w = Forms::get<Window>();
  w.setWidth(10001);
  w.setLeft(1234.5);
  EXPECT_EQ(w.Width(), 10001);
  EXPECT_EQ(w.Left(), 1234.5);
  EXPECT_EQ(w.width(), 667);
}

TEST(FormLifecycle, ActivateRunsWhenTheFocusMovesBetweenTheProgramsWindows) {
  auto activations = [] { return std::count(Log::events.begin(), Log::events.end(), "activate"); };
  Window& w = Forms::get<Window>();
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(activations(), 1);

  // The user goes to another program and comes back: the window only gets
  // the system's deactivate and activate, and its own Activate does not run.
  QEvent away(QEvent::WindowDeactivate), back(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &away);
  QApplication::sendEvent(&w, &back);
  EXPECT_EQ(activations(), 1);

  // Another window of the program was active in between: it runs again.
  Form* other = Forms::byName("Other");
  other->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(other));
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(activations(), 2);
}

TEST(FormLifecycle, TheCloseBoxAsksAsTheControlMenuAndTheWindowMayRefuse) {
  Window& w = Forms::get<Window>();
  w.Show();
  w.refuseMode = Form::vbFormControlMenu;
  w.close();
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(w.isVisible());
  w.refuseMode = -1;
  w.close();
  EXPECT_FALSE(Forms::isLoaded<Window>());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(std::count(Log::events.begin(), Log::events.end(), "query 0"), 2);
}

TEST(FormLifecycle, ClosingTheActiveWindowBringsBackTheWindowItWasShownFrom) {
  // Window opens Other, Other opens Third; a window beside them (shown from
  // none of them) stays behind.
  Window& first = Forms::get<Window>();
  first.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
  Other& second = Forms::get<Other>();
  second.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
  Third& third = Forms::get<Third>();
  third.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&third));

  third.close();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&second));
  second.Hide();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&first));

  // A window whose opener went away leaves the choice to the window system.
  Third& again = Forms::get<Third>();
  again.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
  first.Hide();
  again.close();
  QTest::qWait(20);
  EXPECT_FALSE(first.isVisible());
  EXPECT_FALSE(second.isVisible());
}
