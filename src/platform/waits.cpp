#include "platform/waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace waits {

namespace {
// Serves what is pending, or sleeps until an event arrives or `ms` pass.
void serveOrSleep(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}
}  // namespace

bool serveEventsUntil(const std::function<bool()>& done, double milliseconds) {
  QElapsedTimer clock;
  clock.start();
  const qint64 deadlineNs = static_cast<qint64>(milliseconds * 1e6);
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (done && done()) return true;
    const qint64 leftNs = deadlineNs - clock.nsecsElapsed();
    if (leftNs <= 0) return done ? done() : false;
    serveOrSleep(leftNs < 1000000 ? 0 : 1);
  }
}

void serveEventsFor(double milliseconds) { serveEventsUntil(nullptr, milliseconds); }

}  // namespace waits
