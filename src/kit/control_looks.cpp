// Round shapes, wrapped check box captions, grid columns that fit their
// headings or all their texts, room for the accents of capitals, and flat
// frames without a border.
#include "kit/control_looks.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComplex>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QStylePainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "kit/controls.h"
#include "kit/flex_grid.h"

namespace control_looks {

namespace {

// The kind and the mark are dynamic properties, which control arrays copy
// to the elements they load.
const char* const kRound = "roundShape";
const char* const kWrapped = "wrappedCaption";

QStyleOptionButton checkBoxOption(const QCheckBox* box) {
  QStyleOptionButton opt;
  opt.initFrom(box);
  opt.text = box->text();
  opt.icon = box->icon();
  opt.iconSize = box->iconSize();
  if (box->isDown()) opt.state |= QStyle::State_Sunken;
  if (box->testAttribute(Qt::WA_UnderMouse)) opt.state |= QStyle::State_MouseOver;
  switch (box->checkState()) {
    case Qt::Checked: opt.state |= QStyle::State_On; break;
    case Qt::PartiallyChecked: opt.state |= QStyle::State_NoChange; break;
    case Qt::Unchecked: opt.state |= QStyle::State_Off; break;
  }
  return opt;
}

// Paints a check box: its mark without text, then the caption wrapped
// beside it.
class WrappedCaption : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QCheckBox*>(watched);
    if (event->type() != QEvent::Paint || !box) return false;
    QStylePainter p(box);
    QStyleOptionButton opt = checkBoxOption(box);
    opt.text.clear();
    p.drawControl(QStyle::CE_CheckBox, opt);
    p.drawItemText(captionRect(box), kCaptionFlags, box->palette(), box->isEnabled(), box->text(),
                   box->foregroundRole());
    return true;
  }
};

}  // namespace

void setRound(Shape* shape) {
  shape->setProperty(kRound, true);
  shape->update();
}

bool isRound(const QWidget* shape) { return shape->property(kRound).toBool(); }

void wrapCaption(QCheckBox* box) {
  box->setProperty(kWrapped, true);
  box->installEventFilter(new WrappedCaption(box));
}

bool wrapsCaption(const QCheckBox* box) { return box->property(kWrapped).toBool(); }

QRect captionRect(const QCheckBox* box) {
  const QStyleOptionButton opt = checkBoxOption(box);
  return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box);
}

namespace {
const QString& accentedCapitals();
bool needsAccentRoom(const QString& text);
// `text` with its accented letters as their plain ones.
QString withoutAccents(const QString& text) {
  QString plain;
  for (const QChar c : text.normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing) plain += c;
  return plain;
}
}  // namespace

void drawCloseLines(QPainter& painter, const QRect& rect, const QString& text) {
  const QFontMetricsF metrics(painter.font(), painter.device());
  QTextLayout layout(text, painter.font(), painter.device());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(rect.width());
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  if (lines.isEmpty()) return;
  // The letters of each line above and below its base line, without their
  // accents: a caption is placed by its letters, the same with accents or
  // without, and its accents stand above them.
  // (The outlines of the letters, not the font's rounded boxes of them,
  // which take up to a pixel more above and below.)
  std::vector<QRectF> ink;
  for (const QString& line : lines) {
    QPainterPath outline;
    outline.addText(0, 0, painter.font(), withoutAccents(line));
    ink.push_back(outline.boundingRect());
  }
  // The letters' outlines keep half a pixel from the rect's edges: their
  // antialiased edges spill a part of a pixel past them.
  const QRectF area = QRectF(rect).adjusted(0, 0.5, 0, -0.5);
  // The pitch of the lines: the font's, or less where the rect is short,
  // never so little that the letters of two lines meet.
  double pitch = metrics.height();
  const double letters = ink.back().bottom() - ink.front().top();
  if (lines.size() > 1) {
    double least = 0;
    for (size_t i = 0; i + 1 < ink.size(); ++i) least = std::max(least, ink[i].bottom() - ink[i + 1].top() + 1);
    const double fits = (area.height() - letters) / double(lines.size() - 1);
    pitch = std::max(least, std::min(pitch, fits));
  }
  const double tall = letters + pitch * double(lines.size() - 1);
  // The first line's top with the room the accents of its capitals take,
  // where it has any.
  double firstTop = ink.front().top();
  if (needsAccentRoom(text)) {
    QPainterPath capitals;
    capitals.addText(0, 0, painter.font(), accentedCapitals());
    firstTop = std::min(firstTop, capitals.boundingRect().top());
  }
  double base = area.top() + (area.height() - tall) / 2 - ink.front().top();
  if (tall > area.height()) {
    // Letters that cannot all show: the first line shows whole, accents
    // included, and the last lose their bottom rows.
    base = area.top() - firstTop;
  } else {
    // Accents above the rect come down into it, as far as the room below
    // the last line allows.
    const double above = area.top() - (base + firstTop);
    const double below = area.bottom() - (base + pitch * double(lines.size() - 1) + ink.back().bottom());
    if (above > 0 && below > 0) base += std::min(above, below);
  }
  for (const QString& line : lines) {
    const double left = rect.left() + (rect.width() - metrics.horizontalAdvance(line)) / 2;
    painter.drawText(QPointF(left, base), line);
    base += pitch;
  }
}

namespace {
// Widens each column whose text in rows [0, rows) is wider than the column.
void widenToRows(MSFlexGrid* grid, int rows) {
  const QFontMetrics metrics(grid->font());
  // The cell's text margin on each side, the grid line and a little air.
  const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1 + 4;
  for (int c = 0; c < grid->Cols(); ++c) {
    int needed = 0;
    for (int r = 0; r < rows && r < grid->Rows(); ++r)
      needed = std::max(needed, metrics.horizontalAdvance(grid->TextMatrix(r, c)) + margins);
    if (needed > grid->columnWidth(c)) grid->setColumnWidth(c, needed);
  }
}
}  // namespace

void widenToHeadings(MSFlexGrid* grid) { widenToRows(grid, grid->FixedRows()); }

void widenToTexts(MSFlexGrid* grid) { widenToRows(grid, grid->Rows()); }

namespace {
// The accented capitals of the program's four languages.
const QString& accentedCapitals() {
  static const QString capitals = QStringLiteral("ÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜ");
  return capitals;
}

// Only a caption with an accented capital needs the room above its first
// line: any other keeps the place the platform gives it (a two-line caption
// centred in a tight button keeps both its lines).
bool needsAccentRoom(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return accentedCapitals().contains(c); });
}
}  // namespace

int accentRoom(const QFont& font) {
  // Measured once per font, as captions are painted often.
  const QString& capitals = accentedCapitals();
  static QHash<QString, int> known;
  const QString key = font.key();
  if (auto it = known.constFind(key); it != known.constEnd()) return *it;
  const QFontMetrics metrics(font);
  const int room = std::max(0, -metrics.tightBoundingRect(capitals).top() - metrics.ascent());
  known.insert(key, room);
  return room;
}

QFont captionFont(const QFont& font, const QRect& rect, int flags, const QString& text) {
  const auto over = [&](const QFont& f) {
    return QFontMetrics(f).boundingRect(rect, flags, text).height() - rect.height();
  };
  if (!(flags & Qt::TextWordWrap) || text.isEmpty() || rect.isEmpty()) return font;
  // A caption that loses less than half a line (a tight two-line button,
  // whose last line's leading reaches past it) shows its lines as it is.
  if (over(font) <= QFontMetrics(font).height() / 2) return font;
  // Condensed from the width the font is drawn at (which keeps a larger
  // desktop's text as wide as at 100 %), not from the font's own.
  QFont condensed = font;
  const int own = font.stretch() > 0 ? font.stretch() : 100;
  for (int percent = 95; percent >= 75; percent -= 5) {
    condensed.setStretch(std::max(1, own * percent / 100));
    if (over(condensed) <= 0) return condensed;
  }
  return font;
}

namespace {

class CaptionRoom : public QProxyStyle {
 public:
  // Every caption (labels, buttons, check boxes and option buttons, frame
  // titles, the text of a combo box) is drawn here. A caption with an
  // accented capital whose first line starts less than the accent room below the top of its rect (at
  // the top of a label, centred in a tight control) is drawn that much
  // lower; one too tall for its rect keeps its first line whole and loses
  // its last rows, where it lost its accents before.
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole role) const override {
    if (const QFont kept = captionFont(painter->font(), rect, flags, text); kept != painter->font()) {
      painter->save();
      painter->setFont(kept);
      drawItemText(painter, rect, flags, palette, enabled, text, role);
      painter->restore();
      return;
    }
    const int room = needsAccentRoom(text) ? accentRoom(painter->font()) : 0;
    const QRect placed = painter->fontMetrics().boundingRect(rect, flags, text);
    if (room == 0 || text.isEmpty() || placed.top() >= rect.top() + room)
      return QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
    const QRect lower = rect.adjusted(0, room, 0, 0);
    if (placed.height() <= lower.height())
      return QProxyStyle::drawItemText(painter, lower, flags, palette, enabled, text, role);
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    const int fromTop = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop | Qt::TextDontClip;
    QProxyStyle::drawItemText(painter, lower, fromTop, palette, enabled, text, role);
    painter->restore();
  }

  // A picture larger than the room it is drawn in (a picture control of a
  // window scaled down by the screen calibration) is drawn shrunk into it,
  // its proportions kept, placed by its alignment: a menu tile shows its
  // whole symbol, where drawn at its own size its middle only would show.
  void drawItemPixmap(QPainter* painter, const QRect& rect, int alignment, const QPixmap& pixmap) const override {
    const QSize size = pixmap.deviceIndependentSize().toSize();
    if (size.width() <= rect.width() && size.height() <= rect.height())
      return QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
    const QSize shrunk = size.scaled(rect.size(), Qt::KeepAspectRatio);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QStyle::alignedRect(QGuiApplication::layoutDirection(), Qt::Alignment(alignment), shrunk, rect), pixmap);
    painter->restore();
  }

  // A flat frame has no border: the platform style draws one anyway, by
  // stretching its border picture over the whole frame, which greys the
  // frame's own colour a little and, for the window-sized frame most
  // windows are built on, is a window-sized scaled drawing that Qt splits
  // over its thread pool at every painting. A frame with a border keeps it.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == PE_FrameGroupBox && frame && (frame->features & QStyleOptionFrame::Flat)) return;
    if (element == PE_FrameGroupBox && frame) {
      QStyleOptionFrame drawn(*frame);
      drawn.rect.setTop(drawn.rect.top() - raisedBy(*frame, qobject_cast<const QGroupBox*>(widget)));
      if (onPaper(painter)) return drawFrameOnPaper(drawn, painter, widget);
      return QProxyStyle::drawPrimitive(element, &drawn, painter, widget);
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  // A print job is a PDF document (the printer's, or the file's).
  static bool onPaper(const QPainter* painter) {
    return painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Pdf;
  }

  // The platform draws a frame's border as a picture cut in pieces, and a
  // PDF holds every piece drawn as an image of its own: nine images a frame,
  // made, compressed and written anew for every frame of every page (a long
  // report printed took minutes and a file of 90 MB). On paper a frame is
  // drawn once into a picture of its size and look, kept, and that picture
  // drawn: the document holds it once for all the frames like it.
  void drawFrameOnPaper(const QStyleOptionFrame& frame, QPainter* painter, const QWidget* widget) const {
    const QString key = paperFrameKey(frame, widget);
    auto it = paperFrames_.constFind(key);
    if (it == paperFrames_.constEnd()) {
      QPixmap picture(frame.rect.size());
      picture.fill(Qt::transparent);
      QStyleOptionFrame at(frame);
      at.rect.moveTopLeft(QPoint());
      {
        QPainter p(&picture);
        baseStyle()->drawPrimitive(PE_FrameGroupBox, &at, &p, widget);
      }
      // Frames of a few sizes fill a report; a cache grown past them starts
      // again, so that what it holds stays small beside a page's drawing.
      const qint64 bytes = qint64(picture.width()) * picture.height() * 4;
      if (paperBytes_ + bytes > kPaperBytes) {
        paperFrames_.clear();
        paperBytes_ = 0;
      }
      paperBytes_ += bytes;
      it = paperFrames_.insert(key, picture);
    }
    painter->drawPixmap(frame.rect.topLeft(), *it);
  }

  // What the platform's frame is drawn by: its size and state, its colours,
  // its title's height, and whether it has a title or a mark.
  static QString paperFrameKey(const QStyleOptionFrame& frame, const QWidget* widget) {
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    QString key = QString::asprintf("%d %d %d %d %d %d %d %d %d %d", frame.rect.width(), frame.rect.height(),
                                    int(frame.state), int(frame.features), frame.lineWidth, frame.midLineWidth,
                                    frame.fontMetrics.height(), int(frame.direction),
                                    box && !box->title().isEmpty(), box && box->isCheckable());
    for (int role = 0; role < QPalette::NColorRoles; ++role)
      key += ' ' + QString::number(frame.palette.color(QPalette::ColorRole(role)).rgba(), 16);
    return key;
  }

  static constexpr qint64 kPaperBytes = 8 << 20;
  mutable QHash<QString, QPixmap> paperFrames_;
  mutable qint64 paperBytes_ = 0;

  // How many pixels above the platform's place a titled frame's top line is
  // drawn. The platform puts it below the title's whole height, and below
  // the mark of a checkable frame at its full size, whatever the window's
  // scale: where the title's text is larger (150 %) or the window drawn
  // smaller, that is lower than the controls laid out under the title, and
  // the line ran through their captions ("Ingresso 1"). It comes up to lie
  // above the highest control in the frame, a pixel clear, but never into
  // the title's letters; where it lies above the controls it stays.
  int raisedBy(const QStyleOptionFrame& frame, const QGroupBox* box) const {
    if (!box || box->title().isEmpty() || box->isCheckable()) return 0;
    int contents = std::numeric_limits<int>::max();
    for (const QWidget* c : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!c->isHidden() && c->geometry().intersects(box->rect())) contents = std::min(contents, c->y());
    const int line = frame.rect.top() + platformTopLine(frame, box);
    const int wanted = contents - 2;
    if (contents == std::numeric_limits<int>::max() || line <= wanted) return 0;
    return std::max(0, line - std::max(wanted, titleLetters(box) + 1));
  }

  // The row a titled frame's top line is drawn on by the platform, below the
  // top of the frame: measured once for each height of the title's font, on
  // a frame drawn for the purpose.
  int platformTopLine(const QStyleOptionFrame& frame, const QWidget* box) const {
    const int key = frame.fontMetrics.height();
    if (const auto it = topLines_.constFind(key); it != topLines_.constEnd()) return *it;
    QImage probe(40, 4 * key + 40, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    QStyleOptionFrame drawn(frame);
    drawn.rect = probe.rect();
    {
      QPainter p(&probe);
      baseStyle()->drawPrimitive(PE_FrameGroupBox, &drawn, &p, box);
    }
    int line = 0;
    while (line < probe.height() - 1 && qAlpha(probe.pixel(probe.width() / 2, line)) < 16) ++line;
    topLines_.insert(key, line);
    return line;
  }

  // The last pixel row of the title's letters (its base line, or its
  // descenders'), where the frame draws it.
  int titleLetters(const QGroupBox* box) const {
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.textAlignment = box->alignment();
    opt.subControls = SC_GroupBoxFrame | SC_GroupBoxLabel;
    const QRect label = subControlRect(CC_GroupBox, &opt, SC_GroupBoxLabel, box);
    const QFontMetrics metrics(box->font());
    const int accents = needsAccentRoom(box->title()) ? accentRoom(box->font()) : 0;
    return label.top() + accents + metrics.ascent() + std::max(0, metrics.tightBoundingRect(box->title()).bottom());
  }

  mutable QHash<int, int> topLines_;

  // The mark of a check box or an option button is drawn at the scale of
  // its window, as its caption is, and no larger than its control leaves
  // room for, a pixel to spare above and below: a window drawn smaller (on
  // a small screen, more so where the desktop draws the text at 150 %)
  // makes its controls smaller than the platform's mark, which then lost
  // its borders at the control's edges, touched the mark of the row below
  // and left no room for the picture beside it. A control as large as laid
  // out keeps the platform's mark.
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: {
        if (!widget || widget->size().isEmpty()) return size;
        const int scaled = int(std::lround(size * twips::scale(widget)));
        return std::max(1, std::min({scaled, widget->width(), widget->height() - 2}));
      }
      default:
        return size;
    }
  }

  // The text of a cell of a list or grid (a grid's headings among them),
  // by the same rule: its line starts at least the accent room below the
  // top of the cell's text rect.
  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
    QRect r = QProxyStyle::subElementRect(element, option, widget);
    const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (element != SE_ItemViewItemText || !cell || (cell->displayAlignment & Qt::AlignBottom)) return r;
    if (!needsAccentRoom(cell->text)) return r;
    const int room = accentRoom(cell->font);
    const int line = QFontMetrics(cell->font).height();
    const bool top = cell->displayAlignment & Qt::AlignTop;
    const int above = top ? 0 : (r.height() - line) / 2;  // where the line starts now
    if (above >= room) return r;
    if (!top && line + room > r.height()) return QRect(r.left(), r.top() + room, r.width(), line);
    r.setTop(r.top() + room);
    return r;
  }
};

}  // namespace

QStyle* makeStyle() { return new CaptionRoom; }

QPalette programPalette() {
  const QColor face(239, 239, 239);
  const QColor dark = face.darker(150);
  const QColor shadow = dark.darker(135);
  QPalette p(Qt::black, face, face.lighter(150), dark, face.darker(130), Qt::black, Qt::white);
  p.setColor(QPalette::Midlight, face.darker(130).lighter(110));
  p.setColor(QPalette::Button, face);
  p.setColor(QPalette::Shadow, shadow);
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Highlight, QColor(48, 140, 198));
  p.setColor(QPalette::Link, QColor(0, 0, 255));
  p.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
  p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
  p.setColor(QPalette::ToolTipText, Qt::black);
  p.setColor(QPalette::BrightText, Qt::white);
  p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
  QColor placeholder(Qt::black);
  placeholder.setAlpha(128);
  p.setColor(QPalette::PlaceholderText, placeholder);
  const QColor grey(190, 190, 190);
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, grey);
  p.setColor(QPalette::Disabled, QPalette::Base, face);
  p.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
  p.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
  return p;
}

}  // namespace control_looks
