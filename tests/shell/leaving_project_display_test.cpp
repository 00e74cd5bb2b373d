// Leaving the project on a real display with several windows open over the
// page: every window holding edits asks before any window goes, each in
// front of the others when its question comes and named by its caption
// in the question's title; one "No" keeps every window, the page and the
// project; once every question is answered "Sì" they all go and the start
// window comes back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include "climate_lighting/z_clima.h"
#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "kit/waits.h"
#include "programming/programming_fixture.h"
#include "shell/form1.h"
#include "voice/vocale.h"
#include "wizards/wizard_steps.h"
#include "wizards/zone.h"

using namespace VARIABILI;

namespace {

using wizard_steps::Scenario;

// The windows of the program the window manager activated, each with the
// number of questions asked before it: the window in front when question n
// came is the last one activated with n - 1 questions asked.
class Activations : public QObject {
 public:
  Activations() {
    qApp->installEventFilter(this);
    clear();
  }
  ~Activations() override { qApp->removeEventFilter(this); }

  QString inFrontAt(size_t question) const {
    QString last;
    for (const auto& [name, asked] : seen_)
      if (asked < question) last = name;
    return last;
  }
  // Starts again from the window active now.
  void clear() {
    seen_.clear();
    if (QWidget* w = QApplication::activeWindow()) seen_.emplace_back(w->objectName(), dialogs::shown().size());
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::WindowActivate && o->isWidgetType() && qobject_cast<Form*>(o) &&
        static_cast<QWidget*>(o)->isWindow())
      seen_.emplace_back(o->objectName(), dialogs::shown().size());
    return false;
  }

 private:
  std::vector<std::pair<QString, size_t>> seen_;
};

// The stored scenario "Sera" reopened from the page and "Luce cucina"
// ticked with the pointer: an edit not saved.
SCENARI& wizardWithATick() {
  Scenario::module("012011", "RELE", {{9, "Luce sala"}, {10, "Luce cucina"}});
  wizard_steps::storeSera();
  SCENARI& w = Scenario::open();
  Scenario::choose(w, "Sera");
  EXPECT_TRUE(real_display::waitActive(&w));
  QCheckBox* box = w.Check3[Scenario::rowOf(w, "Luce cucina")];
  EXPECT_TRUE(real_display::click(box, QPoint(6, 8)));
  EXPECT_TRUE(real_display::waitOn(box, [](QCheckBox& b) { return b.isChecked(); }));
  return w;
}

// A window opened by one of the page's pictures, on the screen and active.
template <class T>
T& openedFromPage(QWidget* picture) {
  fixtures::click(picture);
  T& w = Forms::get<T>();
  EXPECT_TRUE(real_display::waitActive(&w)) << w.formName().toStdString();
  return w;
}

QString question(const Form& about) { return MSG[63] + " | " + about.Caption(); }

// Whether every one of `names` is on the screen (a passing notice may be
// there too).
bool showing(const QStringList& names) {
  const QStringList up = real_display::visibleWindows();
  for (const QString& n : names)
    if (!up.contains(n)) return false;
  return true;
}

bool startWindowAlone() {
  return fixtures::waitFor([] { return real_display::visibleWindows() == QStringList{"Form1"}; });
}

class LeavingDuringARun : public programming_fixture::Programmazione {
 protected:
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    Programmazione::SetUp();
  }
  void TearDown() override { programming::attese().dopoIngresso = nullptr; }
};

class LeavingTheProject : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
    NOME_PROGETTO = "Prova";
  }
};

}  // namespace

// The case: the wizard with a tick, then the voice window and the
// climate window opened after it, nothing changed in those two; the page's
// close box.
TEST_F(LeavingTheProject, TheWindowWithEditsAsksInFrontBeforeAnyWindowGoes) {
  SCENARI& wizard = wizardWithATick();
  Form3& page = Forms::get<Form3>();
  VOCALE& voice = openedFromPage<VOCALE>(page.Image16);
  Z_CLIMA& climate = openedFromPage<Z_CLIMA>(page.ImageA7);
  const QPointer<Form> windows[] = {&wizard, &voice, &climate};
  const QStringList allUp{"Form3", "SCENARI", "VOCALE", "Z_CLIMA"};
  const QStringList asked{question(wizard)};
  ASSERT_TRUE(showing(allUp)) << real_display::visibleWindows().join(", ").toStdString();
  Activations activations;

  dialogs::clearShown();
  activations.clear();
  dialogs::answer(dialogs::vbNo);
  EXPECT_FALSE(real_display::closeBox(&page, 3000));
  EXPECT_EQ(fixtures::messages(), asked);
  EXPECT_EQ(activations.inFrontAt(1), "SCENARI");
  for (const QPointer<Form>& w : windows) {
    ASSERT_TRUE(w && w->isLoaded());
    EXPECT_TRUE(w->isVisible()) << w->formName().toStdString();
  }
  EXPECT_TRUE(wizard.Check3[Scenario::rowOf(wizard, "Luce cucina")]->isChecked());
  EXPECT_TRUE(page.isVisible());
  EXPECT_FALSE(Forms::isLoaded<Form1>());
  waits::serveEventsFor(300);
  EXPECT_TRUE(showing(allUp)) << real_display::visibleWindows().join(", ").toStdString();

  // The page in front this time: the wizard comes in front again.
  page.raise();
  page.activateWindow();
  ASSERT_TRUE(real_display::waitActive(&page));
  dialogs::clearShown();
  activations.clear();
  dialogs::answer(dialogs::vbYes);
  EXPECT_TRUE(real_display::closeBox(&page));
  EXPECT_EQ(fixtures::messages(), asked);
  EXPECT_EQ(activations.inFrontAt(1), "SCENARI");
  for (const QPointer<Form>& w : windows) EXPECT_FALSE(w && w->isLoaded());
  EXPECT_TRUE(startWindowAlone()) << real_display::visibleWindows().join(", ").toStdString();
}

// Two windows with edits, left by "Torna alla pagina iniziale": each
// question names and shows its own window, the one opened last first; a
// "No" at the second keeps both, their edits and the window between them.
TEST_F(LeavingTheProject, EachWindowWithEditsAsksUnderItsOwnCaption) {
  SCENARI& wizard = wizardWithATick();
  Form3& page = Forms::get<Form3>();
  VOCALE& voice = openedFromPage<VOCALE>(page.Image16);
  Zone& zone = Forms::get<Zone>();
  zone.Show();
  ASSERT_TRUE(real_display::waitActive(&zone));
  ASSERT_TRUE(real_display::click(zone.Text1));
  real_display::type("Cantina");
  ASSERT_TRUE(real_display::waitOn(&zone, [](Zone& z) { return z.Text1->text() == "Cantina"; }));
  ASSERT_NE(zone.Caption(), wizard.Caption());
  const QPointer<Form> windows[] = {&wizard, &voice, &zone};
  const QStringList allUp{"Form3", "SCENARI", "VOCALE", "Zone"};
  ASSERT_TRUE(showing(allUp)) << real_display::visibleWindows().join(", ").toStdString();
  const QStringList bothAsked{question(zone), question(wizard)};
  Activations activations;

  // "Torna alla pagina iniziale", clicked on the page brought in front:
  // once the window manager has put it above the others (it may make it
  // the active window before it has raised it).
  const auto leave = [&page] {
    page.raise();
    page.activateWindow();
    ASSERT_TRUE(real_display::waitActive(&page));
    ASSERT_TRUE(real_display::waitOn(&page, [](Form3& p) { return real_display::onTop(&p); }));
    ASSERT_TRUE(real_display::click(page.Image1));
  };

  dialogs::clearShown();
  activations.clear();
  dialogs::answer(dialogs::vbYes);
  dialogs::answer(dialogs::vbNo);
  leave();
  EXPECT_EQ(fixtures::messages(), bothAsked);
  EXPECT_EQ(activations.inFrontAt(1), "Zone");
  EXPECT_EQ(activations.inFrontAt(2), "SCENARI");
  for (const QPointer<Form>& w : windows) {
    ASSERT_TRUE(w && w->isLoaded());
    EXPECT_TRUE(w->isVisible()) << w->formName().toStdString();
  }
  EXPECT_EQ(zone.Text1->text(), "Cantina");
  EXPECT_TRUE(wizard.Check3[Scenario::rowOf(wizard, "Luce cucina")]->isChecked());
  EXPECT_TRUE(page.isVisible());
  waits::serveEventsFor(300);
  EXPECT_TRUE(showing(allUp)) << real_display::visibleWindows().join(", ").toStdString();

  // Asked again, both: the "Sì" given before the "No" holds no more.
  dialogs::clearShown();
  activations.clear();
  dialogs::answer(dialogs::vbYes);
  dialogs::answer(dialogs::vbYes);
  leave();
  EXPECT_EQ(fixtures::messages(), bothAsked);
  EXPECT_EQ(activations.inFrontAt(1), "Zone");
  EXPECT_EQ(activations.inFrontAt(2), "SCENARI");
  for (const QPointer<Form>& w : windows) EXPECT_FALSE(w && w->isLoaded());
  EXPECT_TRUE(startWindowAlone()) << real_display::visibleWindows().join(", ").toStdString();
  EXPECT_EQ(fixtures::count("zone"), 0);
}

// The programming window refuses to close while it runs: leaving the page
// then, by its close box or by "Torna alla pagina iniziale", leaves the
// page, the programming window and the run where they are, and the run
// sends all it had to.
TEST_F(LeavingDuringARun, ThePageTheProgrammingWindowAndTheRunStay) {
  using namespace programming_fixture;
  module(1, "0051AA", "Luci", "Pg");
  link(1, "0051AA/9", prog1("0051"), "Pg");
  connectSerial();
  QPointer<Form4> w = &open();
  ASSERT_TRUE(real_display::waitActive(w));
  ASSERT_FALSE(Forms::get<Form3>().isVisible()) << "the programming window opens in place of the page";

  struct Left {
    const char* way;
    bool pageUp, windowUp, running, startWindow;
  };
  std::vector<Left> left;
  // Once the run has started (after its first enter broadcast): the page
  // brought on the screen beside the programming window and left each way.
  programming::attese().dopoIngresso = [&] {
    if (!left.empty()) return;
    for (const bool byCloseBox : {true, false}) {
      Form3& page = Forms::get<Form3>();
      page.Show();
      if (!real_display::waitActive(&page)) ADD_FAILURE() << "the page is not in front";
      if (byCloseBox)
        real_display::closeBox(&page, 3000);
      else
        real_display::click(page.Image1);
      waits::serveEventsFor(300);
      left.push_back({byCloseBox ? "close box" : "Torna alla pagina iniziale",
                      Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible(), w && w->isVisible(),
                      PROGRAMMAZIONE_IN_CORSO == "IN CORSO", Forms::isLoaded<Form1>()});
    }
  };
  fixtures::click(w->Image1);  // Start

  ASSERT_EQ(left.size(), 2u) << "the run never started";
  for (const Left& l : left) {
    SCOPED_TRACE(l.way);
    EXPECT_TRUE(l.pageUp);
    EXPECT_TRUE(l.windowUp);
    EXPECT_TRUE(l.running);
    EXPECT_FALSE(l.startWindow);
  }
  const QList<QByteArray> all = {kEnter, reset("0051"), kEnter, framed("(1" + prog1("0051").toLatin1() + "]"),
                                 kEnter, kLeave};
  EXPECT_EQ(frames(), all);
  EXPECT_EQ(linkMark(1), "");
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Label22->text(), "PROGRAMMAZIONE TERMINATA");
  EXPECT_TRUE(Forms::isLoaded<Form3>());
  EXPECT_FALSE(Forms::isLoaded<Form1>());
}
