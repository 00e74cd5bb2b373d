// The grid control: fixed rows and columns, cells by row and column, rows
// added from tab-separated text, and a user's click that makes the clicked
// cell the current one before the window's handler runs.
#include <gtest/gtest.h>

#include <QTest>

#include "kit/events.h"
#include "kit/layout.h"

namespace {

struct Window : QWidget {
  MSFlexGrid* MSFlexGrid1 = nullptr;
  Window() {
    resize(600, 400);
    layout::build(this, {layout::flexGrid(MSFlexGrid1, "MSFlexGrid1", 150, 150, 6000, 3000)});
  }
};

}  // namespace

TEST(FlexGrid, RowsFromTabbedTextAndCellsByRowAndColumn) {
  Window w;
  MSFlexGrid& g = *w.MSFlexGrid1;
  g.setCols(3);
  g.setRows(1);
  g.setTextMatrix(0, 1, "Nome");
  g.AddItem("1\tLuce dell'ingresso\tON");
  g.AddItem("2\tPresa");  // fewer cells than columns: the rest stay empty
  g.AddItem("3\ta\tb\textra");  // more: the extra ones are dropped
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(0, 1), "Nome");
  EXPECT_EQ(g.TextMatrix(1, 1), "Luce dell'ingresso");
  EXPECT_EQ(g.TextMatrix(2, 2), "");
  EXPECT_EQ(g.TextMatrix(3, 2), "b");
  EXPECT_EQ(g.TextMatrix(9, 9), "");  // outside: empty, no failure

  g.setRow(2);
  g.setCol(1);
  EXPECT_EQ(g.Text(), "Presa");
  g.setText("Presa cucina");
  EXPECT_EQ(g.TextMatrix(2, 1), "Presa cucina");
  g.setRow(99);  // outside: the current row stays
  EXPECT_EQ(g.Row(), 2);

  g.setColWidth(1, 3000);
  EXPECT_DOUBLE_EQ(g.ColWidth(1), 3000);

  g.Clear();  // the texts go, the shape stays
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Cols(), 3);
}

TEST(FlexGrid, AClickMakesTheCellCurrentBeforeTheHandlerRuns) {
  Window w;
  MSFlexGrid& g = *w.MSFlexGrid1;
  g.setCols(3);
  g.setRows(4);
  g.setColWidth(0, 600);
  g.setColWidth(1, 1500);
  g.setColWidth(2, 1500);
  g.setTextMatrix(2, 2, "x");
  int row = -1, col = -1;
  events::onClick(&g, [&] { row = g.Row(); col = g.Col(); });
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QRect cell = g.visualRect(g.model()->index(2, 2));
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(row, 2);
  EXPECT_EQ(col, 2);
  EXPECT_EQ(g.Text(), "x");

  // The program moves the current cell; a click on the cell picked before
  // picks it again.
  g.setRow(1);
  g.setCol(1);
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(row, 2);
  EXPECT_EQ(col, 2);
}
