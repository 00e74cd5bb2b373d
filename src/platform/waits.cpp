#include "platform/waits.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "platform/form.h"
#include "platform/handlers.h"

namespace waits {

namespace {
// Serves what is pending, or sleeps until an event arrives or `ms` pass and
// serves that event: a reply is acted on as it arrives, not at the next tick
// of the wait. It runs in a loop of its own, so windows unloaded by what it
// serves are deleted as the program's event loop would delete them.
void serveOrSleep(int ms) {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&loop, ms] {
    QTimer wake;  // bounds the sleep
    wake.setSingleShot(true);
    wake.start(ms);
    loop.processEvents(QEventLoop::WaitForMoreEvents);
    loop.quit();
  });
  loop.exec();
}
}  // namespace

void servePending() {
  // A few passes, while there is something to serve: an event served may
  // make the next one ready (a notifier that reads a reply posts the call
  // that hands it over).
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  for (int pass = 0; pass < 4; ++pass) {
    const bool served = dispatcher != nullptr && dispatcher->processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    if (!served) break;
  }
}

bool serveEventsUntil(const std::function<bool()>& done, double milliseconds) {
  QElapsedTimer clock;
  clock.start();
  const qint64 deadlineNs = static_cast<qint64>(milliseconds * 1e6);
  // The window whose handler waits: once it is closing, the wait ends.
  Form* const waiting = handlers::current();
  const QPointer<Form> owner(waiting);
  const handlers::NestedLoop nested;
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (done && done()) return true;
    if (waiting && (!owner || handlers::closing(owner))) return false;
    const qint64 leftNs = deadlineNs - clock.nsecsElapsed();
    if (leftNs <= 0) {
      servePending();
      return done ? done() : false;
    }
    serveOrSleep(leftNs < 1000000 ? 0 : 1);
  }
}

void serveEventsFor(double milliseconds) { serveEventsUntil(nullptr, milliseconds); }

}  // namespace waits
