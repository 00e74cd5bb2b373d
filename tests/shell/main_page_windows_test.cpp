// What a new user meets first: every picture of the main page's menu opens
// its window inside the screen, and closing that window with its close box
// shows the main page again, inside the screen too. The windows not built
// yet open small where the page is, under their captions, with one line
// saying they are not available yet.
#include <gtest/gtest.h>

#include <QDir>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "climate_lighting/dali.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "link_editor/form9.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_progetto.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "shell/placeholder.h"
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
  const auto connect = [&fake] {
    ASSERT_NE(fake.listenTcp(), 0);
    INDIRIZZO_LAN = "127.0.0.1";
    PORTA_LAN = QString::number(fake.tcpPort());
    MODO_LAN = "N0";
    fixtures::mainWindow().COLLEGA_WEB();
    ASSERT_TRUE(waitFor([&fake] { return fake.tcpClientConnected(); }));
    ASSERT_NE(PORTA_PROGRAMMATORE, 0);
  };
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
      {"ImageA3 in technician mode", [](Form3& f) { return f.ImageA3; }, "Form_sniffa", 2,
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

  // A window left open beside the page after the user went back to the
  // start window: closing it leaves the start window alone.
  fixtures::click(page().ImageA5);
  fixtures::click(Forms::get<Form3>().Image1);
  ASSERT_TRUE(Forms::get<Form1>().isVisible());
  Forms::get<SCENARI>().close();
  EXPECT_FALSE(Forms::isLoaded<SCENARI>());
  EXPECT_FALSE(Forms::isLoaded<Form3>());
}

TEST_F(MainPageWindows, APlaceholderOpensSmallWhereThePageIsUnderItsCaptionWithOneLine) {
  // The infrared library opens modally: it is looked at while it is open.
  QStringList shown;
  QString caption, line;
  double left = -1, top = -1;
  bool small = false, visible = false;
  QTimer::singleShot(0, [&] {
    Form& w = *Forms::byName("Form_IR");
    visible = w.isVisible();
    caption = w.Caption();
    left = w.Left();
    top = w.Top();
    small = w.width() < w.screen()->availableGeometry().width() / 2;
    for (QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (c->isVisible()) shown << c->objectName();
    if (auto* p = qobject_cast<PlaceholderForm*>(&w)) line = p->notAvailable->text();
    w.close();
  });
  fixtures::click(page().ImageA2);
  EXPECT_TRUE(visible);
  EXPECT_EQ(caption, "Libreria codici IR");
  EXPECT_EQ(left, FINESTRA_LEFT);
  EXPECT_EQ(top, FINESTRA_TOP);
  EXPECT_TRUE(small);
  // On the window: the one line, nothing else.
  EXPECT_EQ(shown, QStringList{"notAvailable"});
  EXPECT_EQ(line, "Questa finestra non è ancora disponibile.");
}

TEST_F(MainPageWindows, PlaceholderCaptions) {
  INTESTAZIONE_PROGETTO = "Progetto  =  Prova             moduli    0";
  const std::vector<std::pair<QString, QString>> captions = {
      {"Form_IR", "Libreria codici IR"},
  };
  for (const auto& [name, caption] : captions) {
    SCOPED_TRACE(name.toStdString());
    Form* w = Forms::byName(name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), caption);
    EXPECT_NE(qobject_cast<PlaceholderForm*>(w), nullptr);
  }
}

TEST(Screenshots, PlaceholderWindow) {
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  NOME_PROGETTO = "Casa";
  Form3& page = Forms::get<Form3>();
  page.Show();
  bool saved = false;
  QTimer::singleShot(0, [&saved] {
    Form& w = *Forms::byName("Form_IR");
    QTest::qWait(50);
    const QString dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    saved = w.grab().save(dir + "/placeholder_window.png");
    w.close();
  });
  fixtures::click(page.ImageA2);
  ASSERT_TRUE(saved);
}
