#pragma once
// A read-only list of text lines that a window shows without holding them:
// the window says how many lines there are and hands a line's text, with
// the runs of it drawn in another colour, when the line is drawn. Only the
// lines in view are asked for, so hundreds of thousands of lines cost no
// memory here and scroll at once. The lines are of the control's font, not
// wrapped; the store behind them may drop its oldest lines while new ones
// come at its end (setRows).
//
// The user scrolls it as a text box (wheel, bars, arrows, page keys, Home,
// End), picks a line with a click (a range with Shift, every line with
// Ctrl+A) and copies the picked lines with Ctrl+C.
//
// In a layout table: layout::control(Box, "Box", l, t, w, h), then
// Box->setSource(...) with what gives a line.

#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <functional>
#include <vector>

class LineList : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // Characters [start, start + length) of a line drawn in `colour`.
  struct Run {
    int start = 0;
    int length = 0;
    QColor colour;
  };
  struct Line {
    QString text;
    std::vector<Run> runs;
  };
  // Line `row` (0 the first) of those the store holds.
  using Source = std::function<Line(int row)>;

  explicit LineList(QWidget* parent = nullptr);

  void setSource(Source source);
  // The store holds `rows` lines now: its first `dropped` lines of before
  // have left it, and what is more came at its end. The lines in view stay
  // in view (and the picked ones picked) while the store still holds them.
  void setRows(int rows, int dropped = 0);
  int rowCount() const { return rows_; }
  // No line.
  void clear() { setRows(0, rows_); }
  // Line `row` as it is drawn.
  Line line(int row) const;
  // Brings the last line into view.
  void scrollToEnd();
  // The first line in view, and the picked ones (first, last; -1 none).
  int firstRowInView() const;
  std::pair<int, int> picked() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  int lineHeight() const;
  int rowsInView() const;
  int rowAt(int y) const;
  void updateBars();
  // Makes `row` the current line (and the picked range from the anchor, or
  // from itself without `extend`), scrolled into view.
  void pick(int row, bool extend);
  void copyPicked() const;

  Source source_;
  int rows_ = 0;
  int anchor_ = -1, current_ = -1;
  int widest_ = 0;  // pixels of the widest line drawn so far
};
