#include "kit/waits.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "kit/form.h"
#include "kit/handlers.h"
#include "kit/wait_ends.h"

namespace waits {

namespace {
// Serves events in a loop of its own until `stop` is true after a turn of
// the loop or `ms` pass: between events it sleeps, and a reply is acted on
// as it arrives, not at the next tick of the wait. Being a running loop, it
// deletes the windows unloaded by what it serves as the program's event
// loop would.
//
// The loop's first turn serves the calls posted so far (a deletion among
// them is only made in a running loop). Sleeping from inside a posted call
// instead would never sleep: while a posted call runs, the dispatcher polls
// without waiting, and the wait would spin on a whole processor for its
// full length.
void serveInLoop(int ms, const std::function<bool()>& stop) {
  QEventLoop loop;
  QTimer wake;  // bounds the sleep
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
  // The dispatcher is awake after each turn, once it has served what woke it.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &loop, [&loop, &stop] {
      if (stop()) loop.quit();
    });
  QMetaObject::invokeMethod(&loop, [] {}, Qt::QueuedConnection);
  wake.start(ms);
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
  const auto abandoned = [&] { return waiting && (!owner || handlers::closing(owner)); };
  const std::function<bool()> stop = [&] { return (done && done()) || abandoned(); };
  const auto end = [&](End how) {
    if (ended) ended({how, static_cast<double>(deadlineNs) / 1e6});
    return how == End::Met;
  };
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (done && done()) return end(End::Met);
    if (abandoned()) return end(End::Abandoned);
    const qint64 leftNs = deadlineNs - clock.nsecsElapsed();
    if (leftNs <= 0) {
      // What came due meanwhile is served, the window's close among it on a
      // busy machine: the wait then ended with the close, not its time.
      servePending();
      if (done && done()) return end(End::Met);
      return end(abandoned() ? End::Abandoned : End::RanOut);
    }
    // The whole milliseconds left; the last fraction of one is served
    // without sleeping, so the wait ends on time.
    serveInLoop(static_cast<int>(leftNs / 1000000), stop);
  }
}

void serveEventsFor(double milliseconds) { serveEventsUntil(nullptr, milliseconds); }

}  // namespace waits
