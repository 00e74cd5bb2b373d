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
#include "platform/waits.h"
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
  EXPECT_TRUE(fixtures::waitFor([box] { return box->isChecked(); }));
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
  EXPECT_FALSE(real_display::closeBox(&page));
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
  ASSERT_TRUE(fixtures::waitFor([&] { return zone.Text1->text() == "Cantina"; }));
  ASSERT_NE(zone.Caption(), wizard.Caption());
  const QPointer<Form> windows[] = {&wizard, &voice, &zone};
  const QStringList allUp{"Form3", "SCENARI", "VOCALE", "Zone"};
  ASSERT_TRUE(showing(allUp)) << real_display::visibleWindows().join(", ").toStdString();
  const QStringList bothAsked{question(zone), question(wizard)};
  Activations activations;

  // "Torna alla pagina iniziale", clicked on the page brought in front.
  const auto leave = [&page] {
    page.raise();
    page.activateWindow();
    ASSERT_TRUE(real_display::waitActive(&page));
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
