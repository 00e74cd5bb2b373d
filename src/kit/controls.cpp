#include "kit/controls.h"

#include "kit/control_looks.h"
#include "kit/flex_grid.h"
#include "kit/font_rule.h"
#include "kit/handlers.h"
#include "kit/screen_room.h"

#include <QApplication>
#include <algorithm>
#include <deque>
#include <QRectF>
#include <limits>
#include <QPalette>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QHeaderView>
#include <QTableView>
#include <QTextLayout>
#include <QAbstractListModel>
#include <QMap>
#include <cmath>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

namespace twips {

namespace {
// The exact twips of a control are kept in one dynamic property, a
// rectangle of left, top, width and height (NaN for a value never given);
// the pixel geometry is the rounded value. A value that no longer matches
// the pixels (the user moved or resized the window) is ignored.
constexpr const char* kTwips = "twips";
// The scale of a window shrunk to fit its screen, on the window.
constexpr const char* kScale = "korvo.twipsScale";
// Whether any window was ever scaled: until one is, no control looks for
// its window's scale.
bool anyScaled = false;

QRectF stored(const QWidget* w) {
  const QVariant v = w->property(kTwips);
  const double none = std::numeric_limits<double>::quiet_NaN();
  return v.isValid() ? v.toRectF() : QRectF(none, none, none, none);
}
void store(QWidget* w, const QRectF& t) { w->setProperty(kTwips, t); }

// The scale of a place: a window's own place is on the screen.
double placeScale(const QWidget* w) { return w->isWindow() ? 1.0 : scale(w); }

double get(double t, int px, double s) {
  if (!std::isnan(t) && std::lround(t / kPerPixel * s) == px) return t;
  return px * kPerPixel / s;
}
int toPx(double t, double s) { return static_cast<int>(std::lround(t / kPerPixel * s)); }
}  // namespace

double scale(const QWidget* w) {
  if (!anyScaled) return 1.0;
  const QVariant v = w->window()->property(kScale);
  return v.isValid() ? v.toDouble() : 1.0;
}

double perPixel(const QWidget* w) { return kPerPixel / scale(w); }

// A caption given room for its text reads back as it was laid out.
double left(const QWidget* w) { return get(stored(w).x(), font_rule::laidOut(w).x(), placeScale(w)); }
double top(const QWidget* w) { return get(stored(w).y(), font_rule::laidOut(w).y(), placeScale(w)); }
double width(const QWidget* w) { return get(stored(w).width(), font_rule::laidOut(w).width(), scale(w)); }
double height(const QWidget* w) { return get(stored(w).height(), font_rule::laidOut(w).height(), scale(w)); }

// A window the window system holds maximized (the clone window maximizes
// itself, then the calibration sizes it) keeps the place and size it was
// given there: a move or a size set on it is not taken, as the window
// system refuses it; taken, it would leave the maximized state with a
// frame as large as the screen's area, or larger. A size set on it is kept
// as its layout's size and gives its scale, as for any window.
void setLeft(QWidget* w, double v) {
  if (screen_room::heldByTheWindowSystem(*w)) return;
  const QRectF t = stored(w);
  store(w, QRectF(v, t.y(), t.width(), t.height()));
  w->move(toPx(v, placeScale(w)), w->y());
}
void setTop(QWidget* w, double v) {
  if (screen_room::heldByTheWindowSystem(*w)) return;
  const QRectF t = stored(w);
  store(w, QRectF(t.x(), v, t.width(), t.height()));
  w->move(w->x(), toPx(v, placeScale(w)));
}
static void rescale(QWidget* window, double to, QSizeF size);

// A shown window whose size the program sets (the calibration's fit of the
// work windows) takes the scale its new size fits the screen at, and the
// window manager is asked for one size: drawn first at the scale of its old
// size, the window would ask for a smaller size on the way, and a late
// answer to that request can outlast the right one.
void setSize(QWidget* w, double wide, double high) {
  wide = std::max(wide, 0.0);
  high = std::max(high, 0.0);
  const QRectF t = stored(w);
  store(w, QRectF(t.x(), t.y(), wide, high));
  if (w->isWindow() && w->isVisible()) {
    const double to = screen_room::scaleFor(*w, QSizeF(wide, high));
    if (std::abs(to - scale(w)) >= 1e-6) return rescale(w, to, QSizeF(wide, high));
  }
  if (!screen_room::heldByTheWindowSystem(*w)) w->resize(toPx(wide, scale(w)), toPx(high, scale(w)));
}
void setWidth(QWidget* w, double v) { setSize(w, v, height(w)); }
void setHeight(QWidget* w, double v) { setSize(w, width(w), v); }
// Every control of a layout is placed so: one property and one move and
// resize, not four of each.
void move(QWidget* w, double l, double t, double wd, double h) {
  wd = std::max(wd, 0.0);
  h = std::max(h, 0.0);
  store(w, QRectF(l, t, wd, h));
  font_rule::forgetRoom(w);
  const double at = placeScale(w), s = scale(w);
  w->move(toPx(l, at), toPx(t, at));
  w->resize(toPx(wd, s), toPx(h, s));
}

// The size a font is drawn at on a desktop that draws the text larger is
// the kit's one rule (font_rule.h); read back, a font gives the size it was
// asked for.
double fontSize(const QWidget* w) { return font_rule::asked(w) / scale(w); }

namespace {
// The controls lying in `container` keep the size of their font as it is.
// A control's font is its own: a frame's or picture's new size leaves the
// controls in it as they were, as the original's controls kept theirs. A
// Qt widget follows its container's font, and the calibration, which sizes
// each control's font by itself, would size a control in a frame twice and
// one in a frame within a frame three times (texts at a third of their
// size on a small screen whose desktop draws the text at 150 %). Only the
// controls are kept so: the parts of a control (a combo box's text line, a
// list's viewport) follow the control.
void keepControlsFonts(QWidget* container) {
  for (QWidget* c : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (c->isWindow() || !c->property("isControl").toBool()) continue;
    QFont f = c->font();
    if (f.pointSizeF() > 0)
      f.setPointSizeF(f.pointSizeF());
    else
      f.setPixelSize(f.pixelSize());
    c->setFont(f);
  }
}
}  // namespace

void setFontSize(QWidget* w, double points) {
  if (points <= 0) points = 1;  // a font cannot shrink to nothing
  keepControlsFonts(w);
  QFont f = w->font();
  font_rule::setPoints(w, f, points * scale(w));
  w->setFont(f);
}

namespace {
constexpr const char* kLaidOutFont = "korvo.laidOutFont";
constexpr const char* kCalibratedFonts = "korvo.calibratedFonts";
}  // namespace

void noteLaidOutFont(QWidget* w) { w->setProperty(kLaidOutFont, fontSize(w)); }
double laidOutFont(const QWidget* w) { return w->property(kLaidOutFont).toDouble(); }

double calibratedFonts(const QWidget* window) {
  const QVariant v = window->property(kCalibratedFonts);
  return v.isValid() ? v.toDouble() : 1.0;
}
void calibrateFonts(QWidget* window, double factor) { window->setProperty(kCalibratedFonts, calibratedFonts(window) * factor); }

namespace {

// A widget's font drawn at `ratio` of its size. A font the widget takes
// from its container has followed the container's already (parents are
// scaled first); one of its own is set.
void scaleFont(QWidget* w, const QFont& before, double asked, double ratio) {
  QFont f = w->font();
  if (before.pointSizeF() > 0) {
    const double wanted = asked * ratio;
    if (std::abs(font_rule::asked(w) - wanted) < 0.001 && std::abs(f.pointSizeF() - font_rule::drawn(w, wanted)) < 0.001)
      return;
    font_rule::setPoints(w, f, wanted);
  } else {
    const int wanted = std::max(1, int(std::lround(before.pixelSize() * ratio)));
    if (f.pixelSize() == wanted) return;
    f.setPixelSize(wanted);
  }
  w->setFont(f);
}

// A grid's columns and rows are sized in pixels of their own: the sizes
// given to some, and the one the others (and those added later) take.
// (A new default size is given to every section: the others' sizes are
// read first.)
void scaleSections(QHeaderView* header, double ratio) {
  const auto scaled = [ratio](int px) { return std::max(1, int(std::lround(px * ratio))); };
  const int usual = header->defaultSectionSize();
  std::vector<std::pair<int, int>> own;
  for (int i = 0; i < header->count(); ++i)
    if (const int px = header->sectionSize(i); px != usual && !header->isSectionHidden(i)) own.emplace_back(i, px);
  header->setMinimumSectionSize(std::min(header->minimumSectionSize(), scaled(usual)));
  header->setDefaultSectionSize(scaled(usual));
  for (const auto& [i, px] : own) header->resizeSection(i, scaled(px));
}

}  // namespace

void scaleCells(QTableView* grid, double ratio) {
  scaleSections(grid->horizontalHeader(), ratio);
  scaleSections(grid->verticalHeader(), ratio);
}

void setScale(QWidget* window, double to) {
  if (std::abs(to - scale(window)) < 1e-6) return;
  rescale(window, to, QSizeF(width(window), height(window)));
}

// `window` drawn at scale `to`, its layout's size `size`.
static void rescale(QWidget* window, double to, QSizeF size) {
  const double from = scale(window);
  // Everything read at the scale the window has, then drawn at the new one.
  struct Placed {
    QWidget* w;
    QRectF t;
  };
  std::vector<Placed> placed;
  struct Font {
    QWidget* w;
    QFont font;
    double asked;
  };
  std::vector<Font> fonts{{window, window->font(), font_rule::asked(window)}};
  std::vector<std::pair<QAbstractButton*, QSize>> icons;
  // Parents come before what lies in them.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    fonts.push_back({w, w->font(), font_rule::asked(w)});
    // A button's picture (the monitor's loudspeakers) is drawn at the
    // window's scale, as its caption: kept at its own size, it would crowd
    // out the caption and be drawn shrunk to a dot.
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull()) icons.emplace_back(b, b->iconSize());
    // A line covers its container and follows its size.
    if (dynamic_cast<ContainerCover*>(w)) continue;
    if (w->property("isControl").toBool() || w->property(kTwips).isValid())
      placed.push_back({w, QRectF(left(w), top(w), width(w), height(w))});
  }
  anyScaled = true;
  window->setProperty(kScale, to);
  const double ratio = to / from;
  for (const Font& f : fonts) scaleFont(f.w, f.font, f.asked, ratio);
  for (const auto& [b, size] : icons)
    b->setIconSize(QSize(std::max(1, int(std::lround(size.width() * ratio))),
                         std::max(1, int(std::lround(size.height() * ratio)))));
  for (const Placed& p : placed) move(p.w, p.t.x(), p.t.y(), p.t.width(), p.t.height());
  font_rule::giveRoom(window);
  for (QTableView* grid : window->findChildren<QTableView*>()) {
    if (auto* flex = qobject_cast<MSFlexGrid*>(grid))
      flex->followScale(ratio);
    else
      scaleCells(grid, ratio);
  }
  store(window, QRectF(stored(window).topLeft(), size));
  if (!screen_room::heldByTheWindowSystem(*window)) window->resize(toPx(size.width(), to), toPx(size.height(), to));
}

}  // namespace twips

namespace colors {

QColor toQColor(uint32_t bgr) {
  // Values from &H80000000 up name system colours (&H8000000F the button face).
  if (bgr & 0x80000000u) {
    switch (bgr & 0xFF) {
      case 0x05: return QApplication::palette().color(QPalette::Base);
      case 0x08: return QApplication::palette().color(QPalette::WindowText);
      case 0x12: return QApplication::palette().color(QPalette::ButtonText);
      default: return QApplication::palette().color(QPalette::Button);
    }
  }
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

uint32_t foreColor(const QWidget* w) {
  const QVariant v = w->property("ForeColor");
  return v.isValid() ? v.toUInt() : 0;
}

namespace {
// Whether a control paints its value on the Base role with the Text role
// (a text box, a list, a combo box), rather than on its container.
bool isBox(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}
}  // namespace

// The colours are the control's own, as in the original: those of a window
// or a frame do not pass to the boxes, lists and buttons inside it (Qt hands
// a container's palette roles down to its children, so only the roles the
// control itself paints with are set), and a check box's fore colour is its
// caption's, not its check mark's.
void setForeColor(QWidget* w, uint32_t bgr) {
  w->setProperty("ForeColor", bgr);
  const QColor c = toQColor(bgr);
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  if (isBox(w)) p.setColor(QPalette::Text, c);
  if (qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w)) p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

uint32_t backColor(const QWidget* w) {
  const QVariant v = w->property("BackColor");
  return v.isValid() ? v.toUInt() : 0xFFFFFF;
}

void setBackColor(QWidget* w, uint32_t bgr) {
  w->setProperty("BackColor", bgr);
  const QColor c = toQColor(bgr);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  if (isBox(w)) p.setColor(QPalette::Base, c);
  if (qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w)) p.setColor(QPalette::Button, c);
  // The role the widget fills its background with: check boxes and option
  // buttons fill with Button, not Window.
  p.setColor(w->backgroundRole(), c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace colors

void ClickLabel::mousePressEvent(QMouseEvent* e) {
  emit mouseDown();
  QLabel::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (rect().contains(e->position().toPoint())) emit clicked();
}

void Frame::mousePressEvent(QMouseEvent* e) {
  emit mouseDown();
  QGroupBox::mousePressEvent(e);
}

Shape::Shape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Shape::setFill(uint32_t colour) {
  FillColor = colour;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pen(colors::toQColor(BorderColor));
  pen.setWidth(BorderWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  if (filled) p.setBrush(colors::toQColor(FillColor));
  // A wide border stays inside the shape, and so does a thin one where each
  // of the windows' pixels is a fraction more of the screen's (the text at
  // 150 %): drawn along the shape's edge, half of it would fall outside and
  // the top and left lines would be lost.
  const int inset = BorderWidth / 2;
  if (!control_looks::isRound(this)) {
    const double half = BorderWidth / 2.0;
    return p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
  }
  // A circle in the middle, as wide as the shorter side.
  p.setRenderHint(QPainter::Antialiasing);
  const int side = std::min(width(), height()) - 2 * inset - 1;
  QRect circle(0, 0, side, side);
  circle.moveCenter(rect().center());
  p.drawEllipse(circle);
}

ContainerCover::ContainerCover(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  if (parent) {
    resize(parent->size());
    parent->installEventFilter(this);
  }
}

bool ContainerCover::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Resize && watched == parentWidget()) resize(parentWidget()->size());
  return QWidget::eventFilter(watched, e);
}

void ContainerCover::drawTwipsLine(QPainter& p, double x1, double y1, double x2, double y2) {
  const double k = twips::perPixel(this);
  p.drawLine(QPointF(x1 / k, y1 / k), QPointF(x2 / k, y2 / k));
}

Line::Line(QWidget* parent) : ContainerCover(parent) {}

void Line::place(double x1, double y1, double x2, double y2) {
  X1 = x1;
  Y1 = y1;
  X2 = x2;
  Y2 = y2;
  update();
}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pen(colors::toQColor(BorderColor));
  pen.setWidth(BorderWidth);
  p.setPen(pen);
  drawTwipsLine(p, X1, Y1, X2, Y2);
}

Lines::Lines(QWidget* parent) : ContainerCover(parent) {}

void Lines::setCount(int count) {
  Segment unplaced;
  unplaced.BorderColor = borderColor_;
  segments_.assign(size_t(std::max(count, 0)), unplaced);
  update();
}

const Lines::Segment& Lines::at(int i) const {
  if (i < 0 || i >= count())
    throw std::out_of_range(QStringLiteral("%1: no line %2").arg(objectName()).arg(i).toStdString());
  return segments_[size_t(i)];
}

Lines::Segment& Lines::segment(int i) { return const_cast<Segment&>(std::as_const(*this).at(i)); }

void Lines::place(int i, double x1, double y1, double x2, double y2) {
  Segment& s = segment(i);
  s.X1 = x1;
  s.Y1 = y1;
  s.X2 = x2;
  s.Y2 = y2;
  if (s.visible) update();
}

void Lines::setLineColor(int i, uint32_t bgr) {
  Segment& s = segment(i);
  s.BorderColor = bgr;
  if (s.visible) update();
}

void Lines::setLineVisible(int i, bool on) {
  Segment& s = segment(i);
  if (s.visible == on) return;
  s.visible = on;
  update();
}

void Lines::setBorderColor(uint32_t bgr) {
  borderColor_ = bgr;
  for (Segment& s : segments_) s.BorderColor = bgr;
  update();
}

// Each line with the pen a Line of its colour paints with, one after the
// other: where two lines cross, the later one is on top.
void Lines::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pen;
  pen.setWidth(BorderWidth);
  for (const Segment& s : segments_) {
    if (!s.visible) continue;
    pen.setColor(colors::toQColor(s.BorderColor));
    p.setPen(pen);
    drawTwipsLine(p, s.X1, s.Y1, s.X2, s.Y2);
  }
}

// Whether the letters of `caption`, drawn within `contents` as the
// platform draws it (its lines centred there, each a line's height apart),
// would reach out of `inside` (the button within its border).
bool Button::lettersCut(const QFontMetrics& metrics, const QRect& contents, int flags, const QString& caption,
                        const QRect& inside) const {
  // The platform's contents reach the border's inner side: lines that fit
  // them may still bring their letters onto the border.
  const QRect lines = metrics.boundingRect(contents, flags, caption);
  const QRect letters = metrics.tightBoundingRect(caption);  // about the base line
  const int firstBase = lines.top() + metrics.ascent();
  const int lastBase = lines.bottom() + 1 - metrics.descent();
  return firstBase + letters.top() < inside.top() || lastBase + letters.bottom() > inside.bottom();
}

// Whether `caption` in `font`, wrapped at its blanks within the width of
// `rect`, shows whole there drawn on close lines: each line within the
// width, the letters of all lines, a pixel apart, within the height.
bool Button::closeLinesFit(const QFont& font, const QRect& rect, const QString& caption) const {
  const QFontMetricsF metrics(font, this);
  QTextLayout layout(caption, font, const_cast<Button*>(this));
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  double tall = -1;
  bool wide = false;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(rect.width());
    const QString text = caption.mid(line.textStart(), line.textLength()).trimmed();
    wide = wide || metrics.horizontalAdvance(text) > rect.width();
    tall += metrics.tightBoundingRect(text).height() + 1;
  }
  layout.endLayout();
  return !wide && tall <= rect.height();
}

Button::CaptionLook Button::captionLook() const {
  QStyleOptionButton opt;
  initStyleOption(&opt);
  const QString caption = opt.text;
  opt.text.clear();
  const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
  const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
  // The platform's margins keep their size on a window drawn smaller (a
  // small screen, more so where the desktop draws the text at 150 %), where
  // a caption of two lines lost the top and bottom of both: one whose
  // letters would be cut, or would come onto the border the style draws
  // around the face (two lines of the service window's tight menu buttons
  // at any size), even condensed as the style condenses a caption, is drawn
  // on the button's height within that border, a pixel clear of it, its
  // lines as close as their letters allow.
  const QFont condensed = control_looks::captionFont(font(), contents, flags, caption);
  const int border = (isFlat() ? 0 : style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this)) + 1;
  const QRect inside(contents.left(), border, contents.width(), std::max(1, height() - 2 * border));
  // Letters at their size on close lines rather than condensed, where they
  // fit so: a caption condensed onto fewer lines is narrower than the same
  // caption on a desktop at 100 %, where its smaller letters fit its lines.
  if (condensed != font() && closeLinesFit(font(), inside, caption)) return {font(), inside, true};
  if (lettersCut(QFontMetrics(condensed, this), contents, flags, caption, inside)) return {condensed, inside, true};
  return {condensed, contents, false};
}

void Button::paintEvent(QPaintEvent* e) {
  if (!icon().isNull()) return QPushButton::paintEvent(e);  // a picture button
  // The bevel without text, then the caption wrapped within the contents.
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  const QString caption = opt.text;
  opt.text.clear();
  p.drawControl(QStyle::CE_PushButton, opt);
  const CaptionLook look = captionLook();
  if (look.closeLines) {
    p.setFont(look.font);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    control_looks::drawCloseLines(p, look.rect, caption);
    return;
  }
  p.drawItemText(look.rect, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(), caption,
                 QPalette::ButtonText);
}

namespace {

// The entries of a ComboBox: text (shown and edited alike) and item data in
// one row each; any other role an entry is given (an icon, a colour) is
// kept beside it.
class ComboEntries : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : int(entries_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const Entry* e = entry(index);
    if (e == nullptr) return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole) return e->text;
    if (role == Qt::UserRole) return e->data;
    if (e->other == nullptr) return QVariant();
    return e->other->value(role);
  }

  QMap<int, QVariant> itemData(const QModelIndex& index) const override {
    QMap<int, QVariant> roles;
    const Entry* e = entry(index);
    if (e == nullptr) return roles;
    if (!e->text.isNull()) {
      roles.insert(Qt::DisplayRole, e->text);
      roles.insert(Qt::EditRole, e->text);
    }
    if (e->data.isValid()) roles.insert(Qt::UserRole, e->data);
    if (e->other != nullptr) roles.insert(*e->other);
    return roles;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    Entry* e = const_cast<Entry*>(entry(index));
    if (e == nullptr) return false;
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
      e->text = value.toString();
    } else if (role == Qt::UserRole) {
      e->data = value;
    } else {
      if (e->other == nullptr) e->other = std::make_unique<QMap<int, QVariant>>();
      if (value.isValid()) e->other->insert(role, value);
      else e->other->remove(role);
    }
    emit dataChanged(index, index, {role});
    return true;
  }

  bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override {
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1) return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    std::vector<Entry> fresh(static_cast<size_t>(count));
    entries_.insert(entries_.begin() + row, std::make_move_iterator(fresh.begin()),
                    std::make_move_iterator(fresh.end()));
    endInsertRows();
    return true;
  }

  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override {
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount()) return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    entries_.erase(entries_.begin() + row, entries_.begin() + row + count);
    if (entries_.empty()) std::deque<Entry>().swap(entries_);  // an emptied list gives its room back
    endRemoveRows();
    return true;
  }

 private:
  struct Entry {
    QString text;
    QVariant data;
    std::unique_ptr<QMap<int, QVariant>> other;
  };
  const Entry* entry(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= int(entries_.size())) return nullptr;
    return &entries_[size_t(index.row())];
  }
  // Lists of thousands of entries are filled one entry at a time: a deque
  // grows by small blocks where a vector would double its room.
  std::deque<Entry> entries_;
};

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) { setModel(new ComboEntries(this)); }

void ComboBox::showPopup() {
  endTyping();
  droppingDown_ = true;
  refused_ = false;
  emit dropDown();
  droppingDown_ = false;
  if (refused_) return;
  QComboBox::showPopup();
}

void ComboBox::hidePopup() {
  if (droppingDown_) refused_ = true;
  QComboBox::hidePopup();
}

Timer::Timer(QObject* parent) : QObject(parent) {
  // A notice or a pause stays its full time: no coarse timer slack.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Timer::timeout);
}

void Timer::setInterval(int ms) {
  interval_ = ms < 0 ? 0 : ms;
  apply();
}

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  apply();
}

void Timer::apply() {
  // A timer of a window that is closing ticks no more, whatever its
  // handlers still set (the window is deleted once they return).
  if (enabled_ && interval_ > 0 && !handlers::closing(this))
    timer_.start(interval_);  // starts the interval again
  else
    timer_.stop();
}


QList<QWidget*> controlsOf(QWidget* window) {
  QList<QWidget*> out;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->property("isControl").toBool()) out << w;
  return out;
}
