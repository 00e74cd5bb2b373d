// The programming window from the keyboard, on a real display: a project
// opened without the technician code, the page's "Prog", and Enter. The
// window has no box to type into: the focus is on no button, and Enter
// starts nothing (the infrared phase's "IR" stood first, and Enter ran it).
// A button the installer Tabs to is his choice: Enter presses it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "kit/dialogs.h"
#include "programming/form4.h"
#include "shell/way_in_display.h"

namespace {

// Counts the releases of Enter that reach the program: the press before
// each has been served by then.
class EnterReleases : public QObject {
 public:
  EnterReleases() { qApp->installEventFilter(this); }
  int count = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyRelease && o->isWidgetType() && !static_cast<QKeyEvent*>(e)->isAutoRepeat() &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return)
      ++count;
    return false;
  }
};

std::string nameOf(const QWidget* w) { return w ? w->objectName().toStdString() : "nothing"; }

}  // namespace

TEST(RealDisplay, TheProgrammingWindowOpenedWithoutTheTechnicianCodeStartsNothingByEnter) {
  ASSERT_TRUE(real_display::active());
  Form3* page = way_in::newProjectsPage();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(VARIABILI::MODO_SERVICE, "SI");
  ASSERT_TRUE(real_display::click(page->Image8));
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form4>(); }, 20000));
  const QPointer<Form4> w = &Forms::get<Form4>();
  ASSERT_TRUE(real_display::waitActive(w));
  ASSERT_FALSE(w->Frame3->isVisible()) << "the technician's box shows";
  EXPECT_EQ(qobject_cast<QAbstractButton*>(QApplication::focusWidget()), nullptr)
      << "opened with the focus on " << nameOf(QApplication::focusWidget());

  dialogs::clearShown();
  EnterReleases enter;
  real_display::key("Return");
  ASSERT_TRUE(real_display::waitOn(w, [&enter](Form4&) { return enter.count > 0; }, 10000));
  EXPECT_EQ(fixtures::messages(), QStringList()) << "Enter started something";
  EXPECT_TRUE(w->Frame4->isVisible()) << "the window left its idle panel";

  // Tab to "IR", the installer's own choice, and Enter presses it.
  for (int tabs = 0; tabs < 10 && QApplication::focusWidget() != w->Command2; ++tabs) {
    QWidget* before = QApplication::focusWidget();
    real_display::key("Tab");
    real_display::waitOn(w, [before](Form4&) { return QApplication::focusWidget() != before; }, 10000);
  }
  ASSERT_EQ(QApplication::focusWidget(), w->Command2) << "Tab went to " << nameOf(QApplication::focusWidget());
  real_display::key("Return");
  EXPECT_TRUE(fixtures::waitFor([] { return !dialogs::shown().empty(); }, 10000)) << "Enter on IR pressed nothing";
  EXPECT_EQ(fixtures::messages().value(0).section(" | ", 0, 0), VARIABILI::MSG[409]);
}
