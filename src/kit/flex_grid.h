#pragma once
// The grid control: a table of text cells whose first rows and columns are
// fixed (grey headings), addressed by row and column from 0 with the fixed
// ones counted, a current cell, and rows added from tab-separated text. The
// user reads and picks cells; the program writes them.
//
// In a layout table: layout::flexGrid(MSFlexGrid1, "MSFlexGrid1", l, t, w, h);
// its Click through events::onClick(grid, handler), which runs after the
// clicked cell has become the current one (Row, Col).

#include <QTableWidget>
#include <map>

class MSFlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit MSFlexGrid(QWidget* parent = nullptr);

  // Empties every cell; the numbers of rows and columns stay.
  void Clear();

  int Rows() const { return rowCount(); }
  void setRows(int n);
  int Cols() const { return columnCount(); }
  void setCols(int n);
  int FixedRows() const { return fixedRows_; }
  void setFixedRows(int n);
  int FixedCols() const { return fixedCols_; }
  void setFixedCols(int n);

  // Column width in twips: the twips given, while the column keeps the
  // width they make at the window's scale (twips::scale).
  double ColWidth(int col) const;
  void setColWidth(int col, double twips);

  // The current cell. Setting one outside the grid is ignored.
  int Row() const { return row_; }
  void setRow(int r);
  int Col() const { return col_; }
  void setCol(int c);

  // Text of cell (r, c); "" outside the grid.
  QString TextMatrix(int r, int c) const;
  void setTextMatrix(int r, int c, const QString& text);
  // Text of the current cell.
  QString Text() const { return TextMatrix(row_, col_); }
  void setText(const QString& text) { setTextMatrix(row_, col_, text); }

  // Adds a row at the end: its cells from `cells`, split at the tabs.
  void AddItem(const QString& cells);

  // Draws the columns and rows at the window's scale, which twips::setScale
  // has just made `ratio` times what it was: a column given in twips at
  // its twips again, and the others and the rows in proportion.
  void followScale(double ratio);

 private:
  QTableWidgetItem* cell(int r, int c);
  // Pixels of `twips` at the window's scale.
  int pixels(double twips) const;
  void styleCell(int r, int c);
  void restyle();
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int row_ = 0;
  int col_ = 0;
  // The twips given to each column sized by the program.
  std::map<int, double> colTwips_;
  // The rows' height at the layout's scale, once the window was scaled.
  int rowPixels_ = 0;
};
