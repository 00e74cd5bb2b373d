// The size a control's text is drawn at, and the room a caption gets for
// it (font_rule.h).
#include "kit/font_rule.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/controls.h"

namespace font_rule {

namespace {

// The size asked for and the size drawn, on the control.
constexpr const char* kAskedPoints = "korvo.askedPoints";
// The place a caption was laid out at and the one giveRoom gave it.
constexpr const char* kLaidOut = "korvo.laidOut";
constexpr const char* kGiven = "korvo.roomGiven";
// Qt's room beside the text of a one-line box, in pixels of the windows.
constexpr int kBesideText = 2;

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
    constexpr int kCursor = 1;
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

// Whether `r` lies on the row of `caption`: beside it, up or down by less
// than their heights.
bool onItsRow(const QRect& r, const QRect& caption) { return r.top() <= caption.bottom() && r.bottom() >= caption.top(); }

// The box a caption against the left edge names: the one-line box on its
// row that the caption's room `grown` reaches (it may start on the
// caption's last pixel, the two rounded from twips).
QWidget* namedBox(QWidget* container, const QRect& was, const QRect& grown) {
  QWidget* box = nullptr;
  for (QObject* o : container->children()) {
    auto* line = qobject_cast<QLineEdit*>(o);
    if (!line || line->isHidden()) continue;
    const QRect r = line->geometry();
    if (r.left() >= was.right() && r.left() <= grown.right() && onItsRow(r, was) && (!box || r.left() < box->x()))
      box = line;
  }
  return box;
}

// Whether every control of `moves` lies at its new place within the
// container, on room no other control takes: one that lies under the whole
// of it (a strip, a panel) is its background.
bool roomIsFree(QWidget* container, const std::vector<std::pair<QWidget*, QRect>>& moves) {
  for (const auto& [w, to] : moves)
    if (!container->rect().contains(to)) return false;
  for (QObject* o : container->children()) {
    auto* other = qobject_cast<QWidget*>(o);
    if (!other || other->isHidden() || other->isWindow() ||
        std::any_of(moves.begin(), moves.end(), [other](const auto& m) { return m.first == other; }))
      continue;
    const QRect r = other->geometry();
    for (const auto& [w, to] : moves)
      if (r.intersects(to) && !r.contains(to)) return false;
  }
  return true;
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
    // The box the caption names, beside it on its row, moves aside whole:
    // what is typed into it keeps its room.
    if (QWidget* box = namedBox(container, was, grown))
      moves.emplace_back(box, box->geometry().translated(grown.right() - was.right(), 0));
  }
  moves.emplace_back(c, grown);
  if (!roomIsFree(container, moves)) return;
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

namespace {

// Letters, digits and signs of the program's texts, whose width stands for
// that of any text in a font.
const QString& sample() {
  static const QString text =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 .,:;()-_/%°");
  return text;
}

// The stretch at which `font` (drawn at the first whole pixel of the
// windows of `w` above its size at 100 %) draws its texts as wide as the
// desktop at 100 % draws them at `points`, or a hair wider; 100 where it
// is drawn at that size.
int widthAt100(const QWidget* w, QFont font, double points) {
  if (atOneToOne(w) || points <= 0) return 100;
  const double ratio = w->devicePixelRatioF();
  const int pixels100 = int(std::lround(points * ratio * perPoint(w)));
  static QHash<QString, int> known;
  font.setStretch(100);
  const QString key = QStringLiteral("%1|%2|%3").arg(font.key()).arg(pixels100).arg(ratio);
  if (const auto it = known.constFind(key); it != known.constEnd()) return *it;
  // At 100 % on a device of one pixel to the screen's: the desktop's own.
  QFont at100 = font;
  at100.setPixelSize(std::max(1, pixels100));
  QImage plain(1, 1, QImage::Format_RGB32);
  // A whisker more than at 100 %: a text's width varies a little from the
  // sample's with its letters.
  const double wanted = QFontMetricsF(at100, &plain).horizontalAdvance(sample()) * 1.005;
  const auto wide = [&](int stretch) {
    font.setStretch(stretch);
    return QFontMetricsF(font, const_cast<QWidget*>(w)).horizontalAdvance(sample()) * ratio;
  };
  int stretch = 100;
  while (stretch > 50 && wide(stretch - 1) >= wanted) --stretch;
  known.insert(key, stretch);
  return stretch;
}

}  // namespace

// The whole pixel makes a text taller and wider than at 100 %: it keeps the
// height, and is drawn as wide as at 100 %, so that a caption needs no more
// room than it had and a box shows as much of a text as it did. A box's
// room beside its text is of pixels of the windows, each more of the
// screen's than at 100 %: it gives a pixel of each side back to the text
// (what it takes more, up to 200 %).
void setPoints(QWidget* w, QFont& font, double points) {
  font.setPointSizeF(drawn(w, points));
  font.setStretch(widthAt100(w, font, points));
  w->setProperty(kAskedPoints, QPointF(points, font.pointSizeF()));
  if (auto* box = qobject_cast<QLineEdit*>(w)) {
    const int back = atOneToOne(w) ? 0 : 1;
    const QMargins m = box->textMargins();
    box->setTextMargins(-back, m.top(), -back, m.bottom());
  }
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
