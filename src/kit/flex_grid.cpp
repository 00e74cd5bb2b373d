#include "kit/flex_grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "kit/controls.h"

namespace {
const QColor kFixedBack(0xC0, 0xC0, 0xC0);
const QColor kCellBack(Qt::white);

// The keyboard's way through a grid, as through the rest of its window:
// Tab goes from cell to cell of those the installer picks (the fixed ones
// passed over), line by line, and after the last one on to the window's
// next control; Shift+Tab the same way back, and before the first one to
// the control before the grid. Tab into the grid lands on its first such
// cell, Shift+Tab on its last.
class CellsByTab : public QObject {
 public:
  explicit CellsByTab(MSFlexGrid* grid) : QObject(grid), grid_(grid) {
    // The grid's own Tab goes round its cells without end.
    grid->setTabKeyNavigation(false);
    grid->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) {
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        goTo(beside(reason == Qt::TabFocusReason, true));
      return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(e);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const bool back =
        key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!back && key->key() != Qt::Key_Tab) return false;
    // Past the last cell (before the first) the window takes the key.
    return goTo(beside(!back, false));
  }

 private:
  // The cell after (`next`) or before the current one among those the
  // installer picks, in reading order, or the first (last) of them
  // `fromOutside`; (-1, -1) where there is none.
  std::pair<int, int> beside(bool next, bool fromOutside) const {
    const int cols = grid_->columnCount();
    const int last = grid_->rowCount() * cols;
    if (cols == 0) return {-1, -1};
    const bool current = !fromOutside && grid_->currentRow() >= 0 && grid_->currentColumn() >= 0;
    int at = current ? grid_->currentRow() * cols + grid_->currentColumn() : (next ? -1 : last);
    for (at += next ? 1 : -1; at >= 0 && at < last; at += next ? 1 : -1) {
      const int r = at / cols, c = at % cols;
      if (r >= grid_->FixedRows() && c >= grid_->FixedCols() && !grid_->isRowHidden(r) && !grid_->isColumnHidden(c))
        return {r, c};
    }
    return {-1, -1};
  }

  bool goTo(std::pair<int, int> cell) {
    if (cell.first < 0) return false;
    grid_->setCurrentCell(cell.first, cell.second);
    return true;
  }

  MSFlexGrid* grid_;
};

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
  new CellsByTab(this);
}

void MSFlexGrid::Clear() {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (QTableWidgetItem* it = item(r, c)) it->setText(QString());
}

void MSFlexGrid::setRows(int n) {
  const int before = rowCount();
  setRowCount(std::max(n, 0));
  for (int r = before; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) styleCell(r, c);
  row_ = std::min(row_, std::max(rowCount() - 1, 0));
}

void MSFlexGrid::setCols(int n) {
  const int before = columnCount();
  setColumnCount(std::max(n, 0));
  colTwips_.erase(colTwips_.lower_bound(columnCount()), colTwips_.end());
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

int MSFlexGrid::pixels(double t) const { return std::max(0, int(std::lround(t / twips::perPixel(this)))); }

double MSFlexGrid::ColWidth(int col) const {
  // A column the user or the program widened since reads its pixels.
  const auto given = colTwips_.find(col);
  if (given != colTwips_.end() && pixels(given->second) == columnWidth(col)) return given->second;
  return columnWidth(col) * twips::perPixel(this);
}

void MSFlexGrid::setColWidth(int col, double width) {
  if (col < 0 || col >= columnCount()) return;
  colTwips_[col] = width;
  setColumnWidth(col, pixels(width));
}

void MSFlexGrid::followScale(double ratio) {
  // The columns that still have the width of their twips, at the old scale.
  const double before = twips::perPixel(this) * ratio;
  std::vector<int> given;
  for (const auto& [col, t] : colTwips_)
    if (col < columnCount() && std::lround(t / before) == columnWidth(col)) given.push_back(col);
  QHeaderView* rows = verticalHeader();
  if (rowPixels_ == 0) rowPixels_ = int(std::lround(rows->defaultSectionSize() * ratio / twips::scale(this)));
  twips::scaleCells(this, ratio);
  // From their twips, not from their rounded pixels.
  for (const int col : given) setColumnWidth(col, pixels(colTwips_[col]));
  // The rows from their height at the layout's scale: scaled step by step,
  // a row would not come back to its height.
  const int row = std::max(1, int(std::lround(rowPixels_ * twips::scale(this))));
  rows->setMinimumSectionSize(std::min(rows->minimumSectionSize(), row));
  rows->setDefaultSectionSize(row);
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
  for (int c = 0; c < parts.size() && c < columnCount(); ++c) setTextMatrix(r, c, parts[c]);
}

QTableWidgetItem* MSFlexGrid::cell(int r, int c) {
  if (r < 0 || c < 0 || r >= rowCount() || c >= columnCount()) return nullptr;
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
