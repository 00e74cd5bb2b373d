/*
 * Wraps a Qt table as a text grid with its own current row and column, kept in row_ and col_. User
 * clicks update that pair through two signals, while the program's setters change it without
 * moving Qt's current cell. Changes of size or of the fixed counts run through styleCell, which
 * creates missing items and sets their colour and flags. Text is read and written by row and
 * column, and positions outside the grid are ignored.
 */
#include "platform/flex_grid.h"

#include <QHeaderView>
#include <algorithm>

#include "platform/controls.h"

namespace {
const QColor kFixedBack(0xC0, 0xC0, 0xC0);
const QColor kCellBack(Qt::white);
}  // namespace

MSFlexGrid::MSFlexGrid(QWidget* parent) : QTableWidget(2, 2, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(16);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(false);
  // A cell the user picks becomes the current cell before the Click runs.
  connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
    // Qt reports -1 when no cell is current, so the last valid position is kept.
    if (r >= 0) row_ = r;
    if (c >= 0) col_ = c;
  });
  // A press on the cell that is already Qt's current one changes nothing
  // there, but the program may have moved Row and Col since.
  connect(this, &QTableWidget::cellPressed, this, [this](int r, int c) {
    row_ = r;
    col_ = c;
  });
  restyle();
}

// Empties the text of fixed cells too, but keeps the items, their styling and the grid's size.
void MSFlexGrid::Clear() {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (QTableWidgetItem* it = item(r, c)) it->setText(QString());
}

void MSFlexGrid::setRows(int n) {
  const int before = rowCount();
  setRowCount(std::max(n, 0));
  // Only added rows need styling: growing from 2 to 4 styles rows 2 and 3, and shrinking skips the
  // loop.
  for (int r = before; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) styleCell(r, c);
  // Falls back to the last remaining row, or to 0 when none is left.
  row_ = std::min(row_, std::max(rowCount() - 1, 0));
}

void MSFlexGrid::setCols(int n) {
  const int before = columnCount();
  setColumnCount(std::max(n, 0));
  for (int r = 0; r < rowCount(); ++r)
    for (int c = before; c < columnCount(); ++c) styleCell(r, c);
  col_ = std::min(col_, std::max(columnCount() - 1, 0));
}

void MSFlexGrid::setFixedRows(int n) {
  fixedRows_ = std::clamp(n, 0, rowCount());
  restyle();
}

void MSFlexGrid::setFixedCols(int n) {
  fixedCols_ = std::clamp(n, 0, columnCount());
  restyle();
}

double MSFlexGrid::ColWidth(int col) const { return columnWidth(col) * twips::perPixel(this); }

void MSFlexGrid::setColWidth(int col, double width) {
  if (col < 0 || col >= columnCount()) return;
  // Adding 0.5 before truncation rounds to the nearest pixel: at 15 twips per pixel, 1000 gives
  // 66.67 and becomes 67, so ColWidth then returns 1005.
  setColumnWidth(col, int(width / twips::perPixel(this) + 0.5));
}

void MSFlexGrid::setRow(int r) {
  if (r >= 0 && r < rowCount()) row_ = r;
}

void MSFlexGrid::setCol(int c) {
  if (c >= 0 && c < columnCount()) col_ = c;
}

QString MSFlexGrid::TextMatrix(int r, int c) const {
  const QTableWidgetItem* it = item(r, c);
  return it ? it->text() : QString();
}

void MSFlexGrid::setTextMatrix(int r, int c, const QString& text) {
  if (QTableWidgetItem* it = cell(r, c)) it->setText(text);
}

void MSFlexGrid::AddItem(const QString& cells) {
  const int r = rowCount();
  setRows(r + 1);
  const QStringList parts = cells.split('\t');
  // Surplus parts are dropped, and columns without a part stay empty.
  for (int c = 0; c < parts.size() && c < columnCount(); ++c) setTextMatrix(r, c, parts[c]);
}

QTableWidgetItem* MSFlexGrid::cell(int r, int c) {
  if (r < 0 || c < 0 || r >= rowCount() || c >= columnCount()) return nullptr;
  // An item is made on demand, so null means only a position outside the grid.
  if (!item(r, c)) styleCell(r, c);
  return item(r, c);
}

// Fixed cells are grey headings the user cannot pick; the others white.
void MSFlexGrid::styleCell(int r, int c) {
  QTableWidgetItem* it = item(r, c);
  if (!it) {
    it = new QTableWidgetItem;
    setItem(r, c, it);
  }
  const bool fixed = r < fixedRows_ || c < fixedCols_;
  it->setBackground(fixed ? kFixedBack : kCellBack);
  it->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void MSFlexGrid::restyle() {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) styleCell(r, c);
}
