// The size a control's text is drawn at: the next whole pixel of the
// windows up from the size at 100 %, or the nearest where that would not
// keep the text's margins (font_rule.h).
#include "platform/font_rule.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace font_rule {

namespace {

// The size asked for and the size drawn, on the control.
constexpr const char* kAskedPoints = "korvo.askedPoints";

bool atOneToOne(const QWidget* w) { return std::abs(w->devicePixelRatioF() - 1.0) < 1e-6; }

double perPoint(const QWidget* w) { return w->logicalDpiY() / 72.0; }

// The screen's pixels the desktop at 100 % draws a font of `points` of the
// windows at: each of the windows' pixels is devicePixelRatio of them.
double pixelsAt100(const QWidget* w, double points) {
  return std::round(points * w->devicePixelRatioF() * perPoint(w));
}

// The first whole pixel of the windows at or above that size, in points.
double raised(const QWidget* w, double points) {
  if (atOneToOne(w) || points <= 0) return points;
  return std::max(1.0, std::ceil(pixelsAt100(w, points) / w->devicePixelRatioF() - 1e-6)) / perPoint(w);
}

// The whole pixel of the windows nearest to it, in points.
double nearest(const QWidget* w, double points) {
  if (atOneToOne(w) || points <= 0) return points;
  return std::max(1.0, std::round(pixelsAt100(w, points) / w->devicePixelRatioF())) / perPoint(w);
}

// The most room beside a text that counts as its margins, both sides
// together: half its line's height on each. More is space the text may
// grow into.
double marginAtMost(const QFontMetricsF& metrics) { return metrics.height(); }

double widestLine(const QFontMetricsF& metrics, const QString& text) {
  double widest = 0;
  for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// `font` (drawn at `points` raised) or the same font as at 100 %, for
// `text` within `room` of the control `w`.
QFont ruled(const QWidget* w, const QFont& font, double points, const QRect& room, int flags, const QString& text) {
  if (atOneToOne(w) || text.isEmpty() || room.isEmpty() || points <= 0) return font;
  const double up = raised(w, points), near = nearest(w, points);
  if (std::abs(up - near) < 1e-6 || std::abs(font.pointSizeF() - up) > 1e-6) return font;
  // The text as the desktop at 100 % draws it, in the windows' pixels.
  const double ratio = w->devicePixelRatioF();
  QFont exact = font;
  exact.setPixelSize(int(pixelsAt100(w, points)));
  const QFontMetricsF at100(exact);
  const double width100 = widestLine(at100, text) / ratio;
  // A caption wrapped onto more lines keeps to them as the style draws it.
  if ((flags & Qt::TextWordWrap) && width100 > room.width()) return font;
  const double room100 = room.width() - width100;
  const double roomNow = room.width() - widestLine(QFontMetricsF(font, const_cast<QWidget*>(w)), text);
  if (roomNow >= std::min(room100, marginAtMost(at100) / ratio) - 1e-6) return font;
  QFont asAt100 = font;
  asAt100.setPointSizeF(near);
  return asAt100;
}

// Where a one-line box draws its text: inside its frame and the margin the
// box keeps beside its text.
QRect textRoom(const QLineEdit* box) {
  const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
  const QMargins margins = box->textMargins();
  constexpr int kBesideText = 2;  // the box's own margin on each side
  return box->rect().adjusted(frame + kBesideText + margins.left(), 0, -(frame + kBesideText + margins.right()), 0);
}

}  // namespace

// They are the points of the screen: on a desktop that draws the text at
// 125 % (each of the windows' points 1.25 of the screen's) the window
// calibrated to the same size on the screen has a factor 1.25 times
// smaller, and whole points of the windows, a quarter coarser, rounded its
// texts smaller than the desktop at 100 % does (9 points at 0.72 to 6, where
// 9 at 0.90 gives 8: 10 pixels of the screen where 10.7). In the screen's
// points the font is the one the desktop at 100 % gives the window of that
// size.
double calibrated(int64_t points, const values::DecimalFactor& kx, double textScale) {
  if (std::abs(textScale - 1.0) < 1e-6) return double(kx.timesRounded(points));
  return double(values::roundHalfEven(kx.times(double(points)) * textScale)) / textScale;
}

// A one-line box shows its text as it is set (a prompt laid out in it, "Escludi
// (nome)"): one that would run past the box at the larger size scrolls and
// loses its first letters, so its font is chosen for that text once, here.
void setPoints(QWidget* w, QFont& font, double points) {
  font.setPointSizeF(raised(w, points));
  if (auto* box = qobject_cast<QLineEdit*>(w); box && !box->text().isEmpty())
    font = ruled(w, font, points, textRoom(box), 0, box->text());
  w->setProperty(kAskedPoints, QPointF(points, font.pointSizeF()));
}

double asked(const QWidget* w) {
  const double drawn = w->font().pointSizeF();
  const QPointF noted = w->property(kAskedPoints).toPointF();
  return std::abs(noted.y() - drawn) < 1e-9 && noted.x() > 0 ? noted.x() : drawn;
}

QFont forText(const QWidget* w, const QFont& font, const QRect& room, int flags, const QString& text) {
  // The captions drawn in their control's room: a label's, a button's (a
  // frame's title or a check box's caption is drawn in a room as wide as
  // its text).
  if (!qobject_cast<const QLabel*>(w) && !qobject_cast<const QPushButton*>(w)) return font;
  return ruled(w, font, asked(w), room, flags, text);
}

}  // namespace font_rule
