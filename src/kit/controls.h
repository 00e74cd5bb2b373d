#pragma once
// Controls that the windows share: geometry in twips and font sizes in
// points, colours as 0x00BBGGRR numbers, clickable labels and images,
// frames, buttons that wrap their caption, combo boxes that report their
// drop-down, shapes, lines and timers. Their events are bound with the
// events:: binders (kit/events.h, included here); a window lays its
// controls out with a table (kit/layout.h).
//
// It includes the Qt class of every kind of control, so a window's header
// and behaviour files need nothing more to use their members.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QTextEdit>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "kit/line_box.h"     // the one-line box
#include "kit/paste_guard.h"  // the multi-line boxes

class QPainter;
class QTableView;

namespace twips {

constexpr double kPerPixel = 15.0;

// Geometry in twips. The exact value last set is kept, so a value written
// and read back is the same number even when it is not a whole pixel.
// A window shrunk to fit a screen smaller than its layout (setScale) keeps
// its controls' twips: they are drawn at its scale, a twip being a smaller
// part of a pixel, and read back as they were given. The window's own
// place on the screen is never scaled, only its size.
double left(const QWidget* w);
double top(const QWidget* w);
double width(const QWidget* w);
double height(const QWidget* w);
void setLeft(QWidget* w, double v);
void setTop(QWidget* w, double v);
void setWidth(QWidget* w, double v);
void setHeight(QWidget* w, double v);
// Both at once: a shown window asks the window manager for one size.
void setSize(QWidget* w, double width, double height);
void move(QWidget* w, double left, double top, double width, double height);

// Font sizes in points, at the scale of the control's window as geometry.
// A control's font is its own: a container's new size leaves the controls
// lying in it as they are.
double fontSize(const QWidget* w);
void setFontSize(QWidget* w, double points);

// The size in points the layout gave a control's font (its own, or its
// container's it took), noted when the control is made and kept by the
// copies a control array loads; 0 for a control the layout did not make.
// With the factor the calibration sized the window's fonts by (1 until it
// does), the size a text is drawn at: laid out x calibrated x the window's
// scale.
void noteLaidOutFont(QWidget* w);
double laidOutFont(const QWidget* w);
double calibratedFonts(const QWidget* window);
void calibrateFonts(QWidget* window, double factor);

// The scale of the window `w` lies in (or is): 1 but for a window shrunk to
// fit its screen.
double scale(const QWidget* w);
// Twips per pixel in the window `w` lies in: kPerPixel at scale 1. For
// what a window measures in pixels (a text's width) and sizes in twips.
double perPixel(const QWidget* w);
// Draws `window` and everything in it at `scale` (up to 1) of its layout:
// its size, every control's place and size and every font follow, and so
// does what the window's code places or sizes in twips later.
void setScale(QWidget* window, double scale);
// A grid's columns and rows, sized in pixels of their own, drawn at `ratio`
// of their size (setScale does it for the grids of the window).
void scaleCells(QTableView* grid, double ratio);

}  // namespace twips

namespace colors {
// Colours are kept as 0x00BBGGRR numbers in control state. They are the
// control's own: a window's or a frame's colours do not pass to the text
// boxes, lists and buttons inside it, and a check box's fore colour is its
// caption's (its check mark keeps the box's own colour).
uint32_t foreColor(const QWidget* w);
void setForeColor(QWidget* w, uint32_t bgr);
uint32_t backColor(const QWidget* w);
void setBackColor(QWidget* w, uint32_t bgr);
QColor toQColor(uint32_t bgr);
}  // namespace colors

// A label that reports clicks.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();
  void mouseDown();
 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// A picture: a clickable label without text font.
class Image : public ClickLabel {
  Q_OBJECT
 public:
  using ClickLabel::ClickLabel;
};

// A frame (captioned container) that reports mouse presses on its background.
class Frame : public QGroupBox {
  Q_OBJECT
 public:
  using QGroupBox::QGroupBox;
 signals:
  void mouseDown();
 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

// A painted rectangle (background strips, indicator lamps). Like the
// original's shapes it has no events: a press on it belongs to the control
// below it (its container, as a rule).
class Shape : public QWidget {
  Q_OBJECT
 public:
  explicit Shape(QWidget* parent = nullptr);
  // FillColor := colour, shown at once (a lamp that changes with the bus).
  void setFill(uint32_t colour);
  uint32_t FillColor = 0xFFFFFF;
  uint32_t BorderColor = 0;
  int BorderWidth = 1;  // pixels, drawn inside the shape
  bool filled = true;
 protected:
  void paintEvent(QPaintEvent* e) override;
};

// A straight line from (X1, Y1) to (X2, Y2), in twips of its container. It
// covers its container, also after the container is resized (a line on a
// canvas made taller at run time is drawn along all of it), and only
// paints; it has no size of its own.
// A painted control that covers its whole container and follows its size,
// so that what it draws in the container's twips lands where it should; it
// takes no clicks. The base of Line and Lines.
class ContainerCover : public QWidget {
 public:
  explicit ContainerCover(QWidget* parent);
 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  // A line between two points given in twips of the container.
  void drawTwipsLine(QPainter& p, double x1, double y1, double x2, double y2);
};

class Line : public ContainerCover {
  Q_OBJECT
 public:
  explicit Line(QWidget* parent);
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  // Moves both ends and repaints.
  void place(double x1, double y1, double x2, double y2);
  uint32_t BorderColor = 0;
  int BorderWidth = 1;  // pixels
 protected:
  void paintEvent(QPaintEvent* e) override;
};

// Many straight lines of one container painted by one control, in index
// order, as a row of Line controls each loaded over the one before would
// paint them: a curve of hundreds of segments costs one widget instead of
// hundreds. Each line has its ends in twips of the container, its colour
// and whether it is shown; a line not placed yet lies at (0, 0)-(0, 0) in
// the control's BorderColor, hidden. Like Line, it covers its container,
// only paints and takes no clicks.
class Lines : public ContainerCover {
  Q_OBJECT
 public:
  struct Segment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    uint32_t BorderColor = 0;
    bool visible = false;
  };
  explicit Lines(QWidget* parent);
  // Lines 0 to count - 1, each reset as not placed yet.
  void setCount(int count);
  int count() const { return int(segments_.size()); }
  // Line i; a line outside 0 to count - 1 throws.
  const Segment& at(int i) const;
  // Moves both ends of line i.
  void place(int i, double x1, double y1, double x2, double y2);
  void setLineColor(int i, uint32_t bgr);
  void setLineVisible(int i, bool on);
  // Gives the colour to every line, and to those of a later setCount.
  void setBorderColor(uint32_t bgr);
  uint32_t borderColor() const { return borderColor_; }
  int BorderWidth = 1;  // pixels, for every line
 protected:
  void paintEvent(QPaintEvent* e) override;
 private:
  Segment& segment(int i);
  std::vector<Segment> segments_;
  uint32_t borderColor_ = 0;
};


// A command button whose caption wraps onto more lines when it does not fit
// its width, as the original's buttons did (a QPushButton keeps one line and
// cuts it). The layout's buttons are these.
class Button : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
  // How the caption is drawn: in `font`, wrapped within `rect`; on close
  // lines over the button's height within its border, or centred in the
  // contents as the platform draws it.
  struct CaptionLook {
    QFont font;
    QRect rect;
    bool closeLines = false;
  };
  CaptionLook captionLook() const;
 protected:
  void paintEvent(QPaintEvent* e) override;
 private:
  bool lettersCut(const QFontMetrics& metrics, const QRect& contents, int flags, const QString& caption,
                  const QRect& inside) const;
  bool closeLinesFit(const QFont& font, const QRect& rect, const QString& caption) const;
};

// A check box and an option button that take a click anywhere on them, as
// the original's did (a Qt one only on its mark and caption). The layout's
// check boxes and option buttons are these.
class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  using QCheckBox::QCheckBox;
 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  using QRadioButton::QRadioButton;
 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A combo box that reports when the user opens its list (events::onDropDown),
// before the list opens. The layout's combo boxes are these. A DropDown
// handler that refuses the list calls hidePopup(): the list then stays shut.
// Its entries keep their text and item data and nothing more: a point
// picker holds thousands of entries, and the item a plain combo box makes
// for each costs several times their size.
//
// Typing into the closed list (one the user does not type into) finds the
// entry that begins with all that was typed (letter case aside, blanks read
// as one), else one with a column (after 2 blanks) that does: it shows at
// once, and becomes the list's choice (its Click runs, once; the focus stays
// in the list) when the typing pauses for the keyboard's input interval, at
// the next key that is not typing (Tab, Enter, an arrow), or when the list
// opens or loses the focus. What no entry begins with leaves the choice as
// it was. One letter typed again and again steps through the entries that
// begin with it; Escape drops what was typed (combo_search.cpp).
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);
  void showPopup() override;
  void hidePopup() override;
 signals:
  void dropDown();
 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
 private:
  // Typing (combo_search.cpp).
  bool typing(QKeyEvent* e);
  void endTyping();
  int entryTyped() const;
  bool droppingDown_ = false;
  bool refused_ = false;
  QString typed_;      // what was typed since the search began
  int typedFrom_ = -1;  // the choice when it began
  int found_ = -1;      // the entry found, -1 none
  QTimer* pause_ = nullptr;
};

// A timer control: it ticks every Interval milliseconds while Enabled.
// An Interval of 0 or Enabled false stops it; enabling a stopped timer
// starts a full interval; setting Interval while it runs starts the
// interval again. A new timer is disabled with Interval 0. Its handler is
// bound with events::onTimer.
class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr);
  int Interval() const { return interval_; }
  void setInterval(int ms);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Whether it ticks: enabled, with an interval above 0.
  bool isActive() const { return timer_.isActive(); }
 signals:
  void timeout();
 private:
  void apply();
  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = false;
};

// Creates a control of a window: a child widget with its given name, marked
// as one of the window's controls (window scaling walks these, not the inner
// widgets Qt composes a control of).
template <class T, class... Args>
T* makeControl(QWidget* parent, const QString& name, Args&&... args) {
  T* c = new T(std::forward<Args>(args)..., parent);
  c->setObjectName(name);
  c->setProperty("isControl", true);
  return c;
}

// The controls of a window in the order of its control collection: creation
// order, controls inside frames and picture boxes included.
QList<QWidget*> controlsOf(QWidget* window);

#include "kit/events.h"
