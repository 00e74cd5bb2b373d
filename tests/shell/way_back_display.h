#pragma once
// The way back to the main page on a real display: steps a test takes from
// inside the waits of the windows it opens (a modal window's wait, a
// window that waits for another), and the check that, once a window went
// away, the program shows a window and the page takes the pointer's click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <functional>
#include <vector>

#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "kit/waits.h"
#include "shell/form3.h"

namespace way_back {

// Runs `act` once `ready` holds, looked at every 20 ms by whatever event
// loop runs then (a modal window's wait included): the test goes on inside
// the waits of the windows it opened. Gives up after `ms`.
inline void when(std::function<bool()> ready, std::function<void()> act, int ms = 20000) {
  auto* timer = new QTimer(qApp);
  auto* clock = new QElapsedTimer;
  clock->start();
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [=] {
    const bool give = clock->elapsed() > ms;
    if (!give && !ready()) return;
    timer->stop();
    timer->deleteLater();
    delete clock;
    if (!give) act();
  });
  timer->start();
}

// Whether the window is on the screen and the window manager made it the
// active one.
inline bool up(Form* w) { return w && w->isLoaded() && w->isVisible() && w->isActiveWindow(); }

// After a window went away: a window of the program comes on the screen,
// the page among them, and the pointer's click on the page reaches it (its
// "Edit" picture opens the module finder).
inline ::testing::AssertionResult pageTakesAClick() {
  const bool back = fixtures::waitFor([] { return Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible(); },
                                      20000);
  const QStringList shown = real_display::visibleWindows();
  if (!back) return ::testing::AssertionFailure() << "no page; on the screen: " << shown.join(", ").toStdString();
  const QPointer<Form3> page = &Forms::get<Form3>();
  page->Frame3->hide();
  // The window manager may need a moment to give the page the focus back
  // (seconds on a busy machine).
  real_display::waitActive(page);
  if (!page) return ::testing::AssertionFailure() << "the page went";
  if (!real_display::click(page->Image6))
    return ::testing::AssertionFailure()
           << "the click on the page reached no window; on the screen: " << shown.join(", ").toStdString()
           << "; modal window: "
           << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName().toStdString()
                                                 : "none")
           << "; page enabled: " << (page && page->isEnabled()) << ", active: " << (page && page->isActiveWindow());
  if (!page) return ::testing::AssertionFailure() << "the page went";
  if (!page->Frame3->isVisible()) return ::testing::AssertionFailure() << "the click did not open the finder";
  page->Frame3->hide();
  return ::testing::AssertionSuccess();
}

// A spot of `w` where no control lies (the window's own background, its
// background frame or a report page's paper), looked for from the middle
// down, then above; (-1, -1) when there is none. A click there starts
// nothing.
inline QPoint freeSpot(QWidget* w) {
  const int h = w->height();
  for (int i = 0; i < (h - 8) / 6; ++i) {
    const int y = (h / 2 + 6 * i) % (h - 8) + 4;
    for (int x = 6; x < w->width() - 6; x += 6) {
      QWidget* hit = w->childAt(x, y);
      const bool free = !hit || qobject_cast<Form*>(hit) || hit->objectName() == "Frame21" ||
                        (hit->parentWidget() && qobject_cast<QScrollArea*>(hit->parentWidget()));
      if (free) return QPoint(x, y);
    }
  }
  return QPoint(-1, -1);
}

// After a window went away by whatever way: a window of the program is on
// the screen (the active one, else the last shown), and the pointer's click
// on a free spot of it reaches the program.
inline ::testing::AssertionResult aWindowTakesAClick() {
  QWidget* target = nullptr;
  waits::serveEventsUntil(
      [&target] {
        target = QApplication::activeWindow();
        return target && target->isVisible();
      },
      3000);
  if (!target || !target->isVisible()) {
    target = nullptr;
    for (Form* f : Forms::loaded())
      if (f->isWindow() && f->isVisible()) target = f;
  }
  const QStringList shown = real_display::visibleWindows();
  if (!target) return ::testing::AssertionFailure() << "no window of the program on the screen";
  const QPoint at = freeSpot(target);
  if (at.x() < 0) return ::testing::AssertionFailure() << "no free spot on " << target->objectName().toStdString();
  if (!real_display::click(target, at))
    return ::testing::AssertionFailure() << "the click on " << target->objectName().toStdString()
                                         << " reached no window; on the screen: " << shown.join(", ").toStdString()
                                         << "; modal window: "
                                         << (QApplication::activeModalWidget()
                                                 ? QApplication::activeModalWidget()->objectName().toStdString()
                                                 : "none");
  return ::testing::AssertionSuccess();
}

// Every window of the program unloaded but the main window and the page,
// and the page on the screen again: where the next case starts.
inline void backToThePage() {
  std::vector<QPointer<Form>> others;
  for (Form* f : Forms::loaded())
    if (f->formName() != "MDIForm1" && f->formName() != "Form3") others.emplace_back(f);
  for (auto it = others.rbegin(); it != others.rend(); ++it)
    if (*it) (*it)->Unload();
  waits::serveEventsFor(50);
  Form3& page = Forms::get<Form3>();
  page.Show();
  real_display::waitActive(&page);
}

}  // namespace way_back
