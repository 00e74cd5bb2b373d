/*
 * Turns rows of layout data into the controls of a window. A Row only records values, through
 * setters that return the row so that calls chain; nothing is made until build() hands the rows,
 * in order, to a Builder. For each row the Builder finds the parent, runs the row's own maker,
 * then gives the control its place, the style of its kind and last the row's settings. Order
 * matters, since a container named by a later row has to exist by then. A row that cannot be
 * placed in its container ends the build with std::invalid_argument.
 */
#include "kit/layout.h"

#include <QCheckBox>
#include <stdexcept>

#include "kit/control_looks.h"
#include "kit/focus_order.h"

namespace layout {

Row::Row(Kind kind, QString name, Make make, double left, double top, double width, double height, QString caption)
    : kind_(kind),
      name_(std::move(name)),
      make_(std::move(make)),
      left_(left),
      top_(top),
      width_(width),
      height_(height),
      caption_(std::move(caption)) {}

Row& Row::font(double points) {
  font_ = points;
  return *this;
}
Row& Row::bold(bool on) {
  bold_ = on;
  return *this;
}
Row& Row::fore(uint32_t bgr) {
  fore_ = bgr;
  return *this;
}
Row& Row::back(uint32_t bgr) {
  back_ = bgr;
  return *this;
}
Row& Row::center() {
  align_ = Qt::AlignHCenter;
  return *this;
}
Row& Row::right() {
  align_ = Qt::AlignRight;
  return *this;
}
Row& Row::hidden() {
  visible_ = false;
  return *this;
}
Row& Row::disabled() {
  enabled_ = false;
  return *this;
}
// A container can be given by name or by pointer. Each overload clears what the other stored, so
// the last call wins.
Row& Row::in(const QString& containerName) {
  inName_ = containerName;
  inWidget_ = nullptr;
  inGiven_ = true;
  return *this;
}
// The pointer is read when the row is written, before build() makes anything, so a container made
// by the same list is still null here and has to be given by name.
Row& Row::in(QWidget* container) {
  inName_.clear();
  inWidget_ = container;
  inGiven_ = true;
  return *this;
}
Row& Row::cursor(Qt::CursorShape shape) {
  cursor_ = shape;
  return *this;
}
Row& Row::picture(const QPixmap& pm) {
  picture_ = pm;
  return *this;
}
Row& Row::forwardStep() {
  forwardStep_ = true;
  return *this;
}
Row& Row::stretch() {
  stretch_ = true;
  return *this;
}
Row& Row::flat() {
  flat_ = true;
  return *this;
}
Row& Row::editable() {
  editable_ = true;
  return *this;
}
Row& Row::fill(uint32_t bgr) {
  fill_ = bgr;
  return *this;
}
Row& Row::border(uint32_t bgr) {
  border_ = bgr;
  return *this;
}
Row& Row::count(int lines) {
  count_ = lines;
  return *this;
}
Row& Row::interval(int ms) {
  interval_ = ms;
  return *this;
}
// Applies to timers only and sets a flag apart from the one disabled() clears, so it does not undo
// disabled() on a control.
Row& Row::enabled() {
  timerEnabled_ = true;
  return *this;
}
Row& Row::range(int minimum, int maximum) {
  range_ = {minimum, maximum};
  return *this;
}

// Makes the control of one row and gives it its style and settings.
struct Builder {
  QWidget* container;

  [[noreturn]] static void fail(const Row& r, const QString& what) {
    throw std::invalid_argument(QStringLiteral("layout row %1: %2").arg(r.name_, what).toStdString());
  }

  QWidget* parentOf(const Row& r) const {
    // The flag tells a row that gave no container, which goes into the default one, from a row
    // that gave a null pointer, which fails below.
    if (!r.inGiven_) return container;
    if (!r.inName_.isEmpty()) {
      QWidget* window = container->window();
      // findChild searches only the descendants, so the window's own name is compared first.
      if (window->objectName() == r.inName_) return window;
      auto* found = window->findChild<QWidget*>(r.inName_);
      if (!found) fail(r, "no container named " + r.inName_ + " (it must come before the row)");
      return found;
    }
    if (!r.inWidget_) fail(r, "the container is not made yet (give it by name)");
    return r.inWidget_;
  }

  void make(const Row& r) const {
    QObject* o = r.make_(parentOf(r));
    // A timer takes only its interval and enabled flag. The interval is set first, so that an
    // enabled timer starts with it.
    if (auto* t = qobject_cast<Timer*>(o)) {
      t->setInterval(r.interval_);
      t->setEnabled(r.timerEnabled_);
      return;
    }
    // Whatever a maker returns besides a Timer must be a QWidget, and of the class its kind stands
    // for: style() casts by kind mostly without checking.
    auto* w = static_cast<QWidget*>(o);
    place(r, w);
    style(r, w);
    settings(r, w);
    twips::noteLaidOutFont(w);
  }

  static void place(const Row& r, QWidget* w) {
    if (auto* line = qobject_cast<::Line*>(w)) {  // covers its container
      line->X1 = r.left_;
      line->Y1 = r.top_;
      // For a line the last two numbers are the end point, not a size: 100, 200, 900, 200 runs
      // level from x 100 to x 900, a length of 800.
      line->X2 = r.width_;
      line->Y2 = r.height_;
      return;
    }
    if (qobject_cast<::Lines*>(w)) return;  // covers its container
    twips::move(w, r.left_, r.top_, r.width_, r.height_);
  }

  // The shared style of each kind, with the row's caption and alignment.
  static void style(const Row& r, QWidget* w) {
    switch (r.kind_) {
      case Kind::Title:
      case Kind::Label: {
        auto* l = static_cast<QLabel*>(w);
        l->setWordWrap(true);
        l->setAlignment(r.align_ | Qt::AlignTop);
        l->setText(r.caption_);
        if (r.kind_ == Kind::Title) setBold(w, true);
        break;
      }
      case Kind::Frame: {
        auto* f = static_cast<::Frame*>(w);
        f->setTitle(r.caption_);
        f->setFlat(r.flat_);
        break;
      }
      case Kind::TextBox:
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
          line->setAlignment(r.align_ | Qt::AlignVCenter);
          line->setText(r.caption_);
        } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
          text->setPlainText(r.caption_);
          text->setAlignment(r.align_);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
          plain->setPlainText(r.caption_);
        }
        break;
      case Kind::Button:
      case Kind::CheckBox:
      case Kind::Option:
        static_cast<QAbstractButton*>(w)->setText(r.caption_);
        if (auto* box = qobject_cast<QCheckBox*>(w)) control_looks::wrapCaption(box);
        break;
      case Kind::Picture: {
        auto* p = static_cast<QLabel*>(w);
        // A centred picture is centred both ways; with the other alignments it stays at the top.
        p->setAlignment(r.align_ == Qt::AlignHCenter ? Qt::AlignCenter : (r.align_ | Qt::AlignTop));
        p->setScaledContents(r.stretch_);
        if (!r.picture_.isNull()) p->setPixmap(r.picture_);
        break;
      }
      case Kind::CheckList:
        w->setProperty("checkList", true);
        break;
      case Kind::Combo: {
        auto* c = static_cast<QComboBox*>(w);
        // The text typed into the list is the kit's one-line box.
        if (r.editable_) {
          c->setLineEdit(new LineBox(c));  // makes the list editable
          // Needs the line edit set just above: QComboBox ignores edit text while it is not
          // editable, which is why a plain list drops its caption.
          c->setEditText(r.caption_);
        }
        break;
      }
      case Kind::Shape: {
        auto* s = static_cast<::Shape*>(w);
        // Without fill() the shape is left unfilled. A fill of 0 still counts as given, because
        // presence is tested and not the value.
        s->filled = r.fill_.has_value();
        s->FillColor = r.fill_.value_or(0xFFFFFF);
        s->BorderColor = r.border_.value_or(0);
        break;
      }
      case Kind::Line:
        static_cast<::Line*>(w)->BorderColor = r.border_.value_or(0);
        break;
      case Kind::Lines: {
        auto* l = static_cast<::Lines*>(w);
        l->setBorderColor(r.border_.value_or(0));
        l->setCount(r.count_);
        break;
      }
      case Kind::Slider:
        static_cast<QSlider*>(w)->setOrientation(Qt::Horizontal);
        break;
      case Kind::HScroll:
      case Kind::VScroll:
        static_cast<QScrollBar*>(w)->setOrientation(r.kind_ == Kind::HScroll ? Qt::Horizontal : Qt::Vertical);
        break;
      case Kind::Progress:
        static_cast<QProgressBar*>(w)->setTextVisible(false);
        break;
      case Kind::List:
      case Kind::Timer:
      case Kind::Control:
        break;
    }
    // Only sliders, scroll bars and progress bars take the range; on other kinds it is ignored.
    if (r.range_) {
      if (auto* s = qobject_cast<QAbstractSlider*>(w)) s->setRange(r.range_->first, r.range_->second);
      if (auto* p = qobject_cast<QProgressBar*>(w)) p->setRange(r.range_->first, r.range_->second);
    }
  }

  static void setBold(QWidget* w, bool on) {
    // Changes a copy of the current font, so the size and family already set are kept.
    QFont f = w->font();
    f.setBold(on);
    w->setFont(f);
  }

  // What every kind may have: font, colours, pointer, visibility.
  static void settings(const Row& r, QWidget* w) {
    if (r.font_ > 0) twips::setFontSize(w, r.font_);
    // Bold is only ever added here, so bold(false) does not take it off a Title, which style() has
    // already made bold.
    if (r.bold_) setBold(w, true);
    if (r.fore_) colors::setForeColor(w, *r.fore_);
    if (r.back_) colors::setBackColor(w, *r.back_);
    if (r.cursor_) w->setCursor(*r.cursor_);
    if (r.forwardStep_) focus_order::forwardStep(w);
    if (!r.enabled_) w->setEnabled(false);
    // An explicit hide() keeps the control hidden when its window is shown later.
    if (!r.visible_) w->hide();
  }
};

void build(QWidget* container, std::initializer_list<Row> rows) { build(container, std::vector<Row>(rows)); }

void build(QWidget* container, const std::vector<Row>& rows) {
  // When a row fails, the controls of the rows before it have already been made.
  const Builder b{container};
  for (const Row& r : rows) b.make(r);
}

}  // namespace layout
