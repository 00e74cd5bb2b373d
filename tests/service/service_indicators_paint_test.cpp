// The indicator panel's first showing: a full screen of rows (25 modules,
// every cell of their type shown) is painted at once on the "SPIE" click.
#include <QElapsedTimer>
#include <QEvent>

#include "fixtures/event_loop_hold.h"
#include "fixtures/thread_clock.h"
#include "service/service_panels_fixture.h"

namespace {

// Notes when a widget has been painted.
class PaintSeen : public QObject {
 public:
  explicit PaintSeen(QWidget* w) { w->installEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted = true;
    return false;
  }
};

class FullPanel : public service_fixture::Service {
 protected:
  void SetUp() override {
    Service::SetUp();
    for (int m = 0; m < 25; ++m)
      service_fixture::storeModule(QStringLiteral("%1").arg(0x5000 + m, 4, 16, QChar('0')).toUpper() + "11",
                                   "Modulo " + QString::number(m), "P");
    service_fixture::listModules();
  }
};

}  // namespace

TEST_F(FullPanel, TheFirstShowingIsPaintedAtOnce) {
  SERVICE& w = open();
  ASSERT_TRUE(fixtures::waitFor([&] { return w.isVisible(); }));
  waits::serveEventsFor(100);  // the window's own first paint
  // The last cell shown of the last row: painted last.
  QWidget* lastCell = nullptr;
  for (int cell = 32; cell >= 1 && !lastCell; --cell)
    if (w.spia(25).cell[static_cast<size_t>(cell)].visible) lastCell = w.spiaWidget(25, cell);
  ASSERT_NE(lastCell, nullptr);
  PaintSeen seen(lastCell);
  fixtures::EventLoopHold hold;
  QElapsedTimer clock;
  clock.start();
  const fixtures::ThreadClock work;
  fixtures::click(w.Command2);
  ASSERT_TRUE(fixtures::waitFor([&] { return seen.painted; }, 20000));
  const qint64 workMs = work.elapsedMs();
  const qint64 paintedMs = clock.elapsed();
  const qint64 longest = hold.longestMs();
  RecordProperty("work_ms", static_cast<int>(workMs));
  RecordProperty("painted_ms", static_cast<int>(paintedMs));
  RecordProperty("longest_hold_ms", static_cast<int>(longest));
  EXPECT_TRUE(lastCell->isVisible());
  // The work of the program's thread from the click to the painted panel:
  // a busy machine spreads it over a longer time but does not add to it.
  EXPECT_LT(workMs, 100) << "the panel took " << workMs << " ms of work (" << paintedMs
                         << " ms on the clock) to be painted";
}
