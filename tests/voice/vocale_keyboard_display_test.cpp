// The voice window from the keyboard, on a real display: the start window,
// a new project with three named relays, the page, its "Controllo vocale"
// picture; then keys only. Tab from the entry box goes to INSERISCI, into
// the grid at its first cell the installer picks, through each of them in
// reading order, and after the last one out of the grid, round to the entry
// box; Shift+Tab goes the same way back, into the grid at its last cell
// and out before its first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "fixtures/point_list_fixture.h"
#include "shell/way_in_display.h"
#include "voice/vocale.h"

namespace {

// Where the focus stands: a control's name, a cell of the grid "r,c".
QString focusIn(VOCALE& w) {
  QWidget* f = QApplication::focusWidget();
  if (!f) return "nothing";
  if (f == w.MSFlexGrid1)
    return QString("%1,%2").arg(w.MSFlexGrid1->currentRow()).arg(w.MSFlexGrid1->currentColumn());
  return f->objectName();
}

// The cells the installer picks, in reading order.
QStringList cells(const MSFlexGrid& grid) {
  QStringList out;
  for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
      if (!grid.isColumnHidden(c)) out << QString("%1,%2").arg(r).arg(c);
  return out;
}

// Where `key`, pressed again and again, takes the focus from the entry box
// until it is back there (or, at most, twice as many presses as the window
// has stops).
QStringList roundOf(VOCALE& w, const QString& key, int most) {
  QStringList trail;
  for (int i = 0; i < most; ++i) {
    const QString before = focusIn(w);
    real_display::key(key);
    if (!real_display::waitOn(&w, [&](VOCALE& v) { return focusIn(v) != before; }, 10000)) {
      trail << "stays at " + before;
      break;
    }
    trail << focusIn(w);
    if (w.Text1->hasFocus()) break;
  }
  return trail;
}

}  // namespace

TEST(RealDisplay, TheVoiceGridIsLeftByTabAfterItsLastCellAndByShiftTabBeforeItsFirst) {
  ASSERT_TRUE(real_display::active());
  Form3* page = way_in::newProjectsPage();
  ASSERT_NE(page, nullptr);
  fixtures::modulo("000111", "Rele");
  for (int k = 0; k < 3; ++k)
    fixtures::punto(
        {"000111", QString::number(9 + k), QString::number(1 + k), "RELE", "", QString("Luce %1").arg(k + 1)});

  ASSERT_TRUE(real_display::click(page->Image16));
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<VOCALE>(); }, 20000));
  const QPointer<VOCALE> w = &Forms::get<VOCALE>();
  ASSERT_TRUE(real_display::waitActive(w));
  ASSERT_TRUE(real_display::waitOn(w, [](VOCALE& v) { return v.Text1->hasFocus(); }, 10000))
      << "opened with the focus in " << focusIn(*w).toStdString();
  const QStringList grid = cells(*w->MSFlexGrid1);
  ASSERT_EQ(grid.size(), 18);

  const QStringList forward = QStringList{"Command1"} + grid + QStringList{"Text1"};
  EXPECT_EQ(roundOf(*w, "Tab", 2 * int(forward.size())).join("  "), forward.join("  "));
  QStringList back = grid;
  std::reverse(back.begin(), back.end());
  back += QStringList{"Command1", "Text1"};
  EXPECT_EQ(roundOf(*w, "shift+Tab", 2 * int(back.size())).join("  "), back.join("  "));
}
