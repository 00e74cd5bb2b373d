// The size a control's text is drawn at, and the room a caption gets for
// it (font_rule.h).
#include "platform/font_rule.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/controls.h"

namespace font_rule {

namespace {

// The size asked for and the size drawn, on the control.
constexpr const char* kAskedPoints = "korvo.askedPoints";
// The place a caption was laid out at and the one giveRoom gave it.
constexpr const char* kLaidOut = "korvo.laidOut";
constexpr const char* kGiven = "korvo.roomGiven";

bool atOneToOne(const QWidget* w) { return std::abs(w->devicePixelRatioF() - 1.0) < 1e-6; }

double perPoint(const QWidget* w) { return w->logicalDpiY() / 72.0; }

}  // namespace

// The first whole pixel of the windows at or above the size the desktop at
// 100 % draws a font of `points` at (in the screen's pixels, each of the
// windows' devicePixelRatio of them), in points.
double drawn(const QWidget* w, double points) {
  if (atOneToOne(w) || points <= 0) return points;
  const double ratio = w->devicePixelRatioF();
  const double at100 = std::round(points * ratio * perPoint(w));
  return std::max(1.0, std::ceil(at100 / ratio - 1e-6)) / perPoint(w);
}

namespace {

// A caption: where its text lies in its control, against which edge, and
// the room it keeps to the edges beside the control's own.
struct Caption {
  QString text;
  QRect room;
  Qt::Alignment align;
  double pad = 0;
};

// A picture: a clickable image, or a label that shows a pixmap.
bool isPicture(const QWidget* w) {
  auto* label = qobject_cast<const QLabel*>(w);
  return label && (qobject_cast<const Image*>(label) || !label->pixmap().isNull());
}

// A label that shows one line of plain text, or a one-line box: their
// captions (a box's text as it is laid out: a prompt, a field's name). None for any other control.
bool captionOf(const QWidget* c, Caption& out) {
  if (auto* label = qobject_cast<const QLabel*>(c)) {
    // A caption that wraps is one line where its label holds no second.
    const bool oneLine =
        !label->wordWrap() || QFontMetricsF(label->font(), label).lineSpacing() * 2 > label->contentsRect().height();
    if (isPicture(label) || label->hasScaledContents() || !oneLine ||
        label->text().contains('\n') || (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text())))
      return false;
    out = {label->text(), label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0),
           label->alignment() & Qt::AlignHorizontal_Mask, 0};
    // A centred caption (a button's) keeps a quarter of its line's height
    // to its control's edges, as the program's buttons do at 100 %.
    if (out.align & Qt::AlignHCenter) out.pad = QFontMetricsF(label->font(), label).height() / 4;
    return !out.text.trimmed().isEmpty();
  }
  if (auto* box = qobject_cast<const QLineEdit*>(c); box && !box->text().isEmpty()) {
    // A box draws its text inside its frame and a margin of its own, and
    // keeps a pixel for its cursor: a text wider scrolls, its first letters
    // out of sight.
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    constexpr int kBesideText = 2, kCursor = 1;
    const QMargins m = box->textMargins();
    out = {box->text(),
           box->rect().adjusted(frame + kBesideText + m.left(), 0, -(frame + kBesideText + m.right() + kCursor), 0),
           box->alignment() & Qt::AlignHorizontal_Mask, 0};
    return true;
  }
  return false;
}

// How many of the windows' pixels `caption` of `c` lacks.
int lacking(const QWidget* c, const Caption& caption) {
  const double wide = QFontMetricsF(c->font(), c).horizontalAdvance(caption.text) + 2 * caption.pad;
  return std::max(0, int(std::ceil(wide - caption.room.width() - 1e-6)));
}

void place(QWidget* w, const QRect& to) {
  if (to == w->geometry()) return;
  if (!w->property(kGiven).isValid() || w->property(kGiven).toRect() != w->geometry())
    w->setProperty(kLaidOut, w->geometry());
  w->setProperty(kGiven, to);
  w->setGeometry(to);
}

// Gives `c` the room its caption lacks, where that room is free.
void grow(QWidget* c, const Caption& caption, int lack) {
  QWidget* container = c->parentWidget();
  if (!container) return;
  const QRect was = c->geometry();
  std::vector<std::pair<QWidget*, QRect>> moves;
  QRect grown;
  if (caption.align & Qt::AlignHCenter) {
    const int side = (lack + 1) / 2;
    grown = was.adjusted(-side, 0, side, 0);
    // The pictures it lies on (a button's face, and the one that takes its
    // clicks) grow with it.
    for (QObject* o : container->children()) {
      auto* face = qobject_cast<QWidget*>(o);
      if (face && !face->isHidden() && isPicture(face) && face->geometry().contains(was.center()))
        moves.emplace_back(face, face->geometry().adjusted(-side, 0, side, 0));
    }
  } else if (caption.align & Qt::AlignRight) {
    grown = was.adjusted(-lack, 0, 0, 0);
  } else {
    grown = was.adjusted(0, 0, lack, 0);
  }
  moves.emplace_back(c, grown);
  QRect all;
  for (const auto& [w, to] : moves) all |= to;
  if (!container->rect().contains(all)) return;
  // Another control in the room taken: one that lies under the whole
  // caption (a strip, a panel) is its background; the box the caption
  // names, beside it on its row, gives the room up.
  for (QObject* o : container->children()) {
    auto* other = qobject_cast<QWidget*>(o);
    if (!other || other->isHidden() || other->isWindow() ||
        std::any_of(moves.begin(), moves.end(), [other](const auto& m) { return m.first == other; }))
      continue;
    const QRect r = other->geometry();
    if (!r.intersects(all) || r.contains(all)) continue;
    const bool named = qobject_cast<QLineEdit*>(other) && !(caption.align & (Qt::AlignHCenter | Qt::AlignRight)) &&
                       r.left() >= was.right() && r.top() == was.top();
    const int gap = r.left() - was.right() - 1;
    const QRect rest = r.adjusted(grown.right() + 1 + gap - r.left(), 0, 0, 0);
    if (!named || rest.width() < r.height() * 2) return;
    moves.emplace_back(other, rest);
  }
  for (const auto& [w, to] : moves) place(w, to);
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

void setPoints(QWidget* w, QFont& font, double points) {
  font.setPointSizeF(drawn(w, points));
  w->setProperty(kAskedPoints, QPointF(points, font.pointSizeF()));
}

double asked(const QWidget* w) {
  const double drawn = w->font().pointSizeF();
  const QPointF noted = w->property(kAskedPoints).toPointF();
  return std::abs(noted.y() - drawn) < 1e-9 && noted.x() > 0 ? noted.x() : drawn;
}

void giveRoom(QWidget* window) {
  for (QWidget* c : window->findChildren<QWidget*>()) {
    Caption caption;
    if (c->isHidden() || !c->property("isControl").toBool() || !captionOf(c, caption)) continue;
    // One that lacks more was not laid out to show whole (cut on purpose,
    // or sized by the program as it runs): the font's pixel costs less.
    if (const int lack = lacking(c, caption); lack > 0 && lack <= caption.room.width() / 4) grow(c, caption, lack);
  }
}

QRect laidOut(const QWidget* w) {
  const QVariant given = w->property(kGiven);
  if (given.isValid() && given.toRect() == w->geometry()) return w->property(kLaidOut).toRect();
  // A window's place is its frame's (x, y), as Qt reads it.
  return QRect(w->pos(), w->size());
}

void forgetRoom(QWidget* w) {
  w->setProperty(kGiven, QVariant());
  w->setProperty(kLaidOut, QVariant());
}

}  // namespace font_rule
