#include "kit/line_list.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>

namespace {

constexpr int kMargin = 3;  // pixels between the frame and the text

}  // namespace

LineList::LineList(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setBackgroundRole(QPalette::Base);
  viewport()->setBackgroundRole(QPalette::Base);
  verticalScrollBar()->setSingleStep(1);
  updateBars();
}

void LineList::setSource(Source source) {
  source_ = std::move(source);
  viewport()->update();
}

void LineList::setRows(int rows, int dropped) {
  dropped = std::clamp(dropped, 0, rows_);
  const int top = verticalScrollBar()->value();
  const int before = rows_;
  const bool wasPicked = current_ >= 0;
  auto shift = [&](int& row) { row = row - dropped < 0 || row - dropped >= rows ? -1 : row - dropped; };
  shift(anchor_);
  shift(current_);
  if (anchor_ < 0 || current_ < 0) anchor_ = current_ = -1;
  rows_ = std::max(rows, 0);
  if (rows_ == 0) widest_ = 0;
  updateBars();
  verticalScrollBar()->setValue(std::max(0, top - dropped));
  // Lines added at the end redraw from the last one before (it may have
  // grown); what is already drawn stays, and a scroll moves it.
  if (dropped > 0 || wasPicked) return viewport()->update();
  const int from = kMargin + (std::max(0, before - 1) - verticalScrollBar()->value()) * lineHeight();
  if (from < viewport()->height()) viewport()->update(0, std::max(0, from), viewport()->width(), viewport()->height());
}

LineList::Line LineList::line(int row) const {
  if (!source_ || row < 0 || row >= rows_) return {};
  return source_(row);
}

void LineList::scrollToEnd() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

int LineList::firstRowInView() const { return verticalScrollBar()->value(); }

std::pair<int, int> LineList::picked() const {
  if (current_ < 0) return {-1, -1};
  return {std::min(anchor_, current_), std::max(anchor_, current_)};
}

int LineList::lineHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

// Whole lines that fit the viewport (one at least, so a page moves).
int LineList::rowsInView() const { return std::max(1, (viewport()->height() - kMargin) / lineHeight()); }

int LineList::rowAt(int y) const { return verticalScrollBar()->value() + (y - kMargin) / lineHeight(); }

// The vertical bar counts lines, the horizontal one pixels of the widest
// line drawn so far (the store is not read whole to find the widest).
void LineList::updateBars() {
  const int page = rowsInView();
  verticalScrollBar()->setPageStep(page);
  verticalScrollBar()->setRange(0, std::max(0, rows_ - page));
  const int room = viewport()->width() - 2 * kMargin;
  horizontalScrollBar()->setPageStep(std::max(1, room));
  horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
  horizontalScrollBar()->setRange(0, std::max(0, widest_ - room));
}

// A vertical step is a line: what stays in view is moved, not drawn again.
// The margin above the first line stays where it is, blank: moved with the
// lines, it would carry the descenders of a line scrolled away into it, or
// its blank across a line's descenders.
void LineList::scrollContentsBy(int dx, int dy) {
  const QRect lines(0, kMargin, viewport()->width(), viewport()->height() - kMargin);
  viewport()->scroll(dx, dy * lineHeight(), lines);
}

void LineList::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  const QPalette& pal = palette();
  const QFontMetrics metrics = fontMetrics();
  const int height = lineHeight();
  const int top = verticalScrollBar()->value();
  const int first = top + std::max(0, (event->rect().top() - kMargin) / height);
  const int last = std::min(rows_ - 1, top + (event->rect().bottom() - kMargin) / height);
  const int left = kMargin - horizontalScrollBar()->value();
  const auto [pickedFirst, pickedLast] = picked();
  const int widest = widest_;
  for (int row = first; row <= last; ++row) {
    const Line l = line(row);
    const int y = kMargin + (row - top) * height;
    const bool isPicked = row >= pickedFirst && row <= pickedLast && pickedFirst >= 0;
    if (isPicked) p.fillRect(0, y, viewport()->width(), height, pal.color(QPalette::Highlight));
    const QColor text = pal.color(isPicked ? QPalette::HighlightedText : QPalette::Text);
    // The line in pieces: plain text between the runs, each run in its colour.
    int x = left, at = 0;
    auto draw = [&](int from, int to, const QColor& colour) {
      if (to <= from) return;
      const QString piece = l.text.mid(from, to - from);
      p.setPen(colour);
      p.drawText(x, y + metrics.ascent(), piece);
      x += metrics.horizontalAdvance(piece);
    };
    for (const Run& run : l.runs) {
      const int start = std::clamp(run.start, at, static_cast<int>(l.text.size()));
      const int end = std::clamp(run.start + run.length, start, static_cast<int>(l.text.size()));
      draw(at, start, text);
      draw(start, end, run.colour);
      at = end;
    }
    draw(at, static_cast<int>(l.text.size()), text);
    widest_ = std::max(widest_, x - left);
  }
  if (widest_ != widest) updateBars();
}

void LineList::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateBars();
}

void LineList::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    widest_ = 0;
    updateBars();
  }
}

void LineList::pick(int row, bool extend) {
  if (rows_ == 0) return;
  current_ = std::clamp(row, 0, rows_ - 1);
  if (!extend || anchor_ < 0) anchor_ = current_;
  QScrollBar* bar = verticalScrollBar();
  if (current_ < bar->value()) bar->setValue(current_);
  if (current_ >= bar->value() + rowsInView()) bar->setValue(current_ - rowsInView() + 1);
  viewport()->update();
}

void LineList::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  const int row = rowAt(static_cast<int>(event->position().y()));
  if (row < rows_) pick(row, event->modifiers() & Qt::ShiftModifier);
}

void LineList::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || current_ < 0) return QAbstractScrollArea::mouseMoveEvent(event);
  pick(rowAt(static_cast<int>(event->position().y())), true);
}

void LineList::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) return copyPicked();
  if (event->matches(QKeySequence::SelectAll)) {
    if (rows_ == 0) return;
    anchor_ = 0;
    current_ = rows_ - 1;
    viewport()->update();
    return;
  }
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const int from = current_ < 0 ? verticalScrollBar()->value() : current_;
  switch (event->key()) {
    case Qt::Key_Up: return pick(from - 1, extend);
    case Qt::Key_Down: return pick(current_ < 0 ? from : from + 1, extend);
    case Qt::Key_PageUp: return pick(from - rowsInView(), extend);
    case Qt::Key_PageDown: return pick(from + rowsInView(), extend);
    case Qt::Key_Home: return pick(0, extend);
    case Qt::Key_End: return pick(rows_ - 1, extend);
    default: QAbstractScrollArea::keyPressEvent(event);
  }
}

void LineList::copyPicked() const {
  const auto [first, last] = picked();
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (first < 0 || !clipboard) return;
  QStringList lines;
  for (int row = first; row <= last; ++row) lines << line(row).text;
  clipboard->setText(lines.join('\n'));
}
