#pragma once
// Controls and control behaviour that the windows share: geometry in twips
// and font sizes in points, colours as 0x00BBGGRR numbers, clickable labels
// and images, shapes and lines, and the event semantics the window code relies
// on (click handlers of lists run on code changes and on every user choice,
// key handlers see each typed character and may change or drop it).

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace twips {

constexpr double kPerPixel = 15.0;

// Geometry in twips. The exact value last set is kept, so a value written
// and read back is the same number even when it is not a whole pixel.
double left(const QWidget* w);
double top(const QWidget* w);
double width(const QWidget* w);
double height(const QWidget* w);
void setLeft(QWidget* w, double v);
void setTop(QWidget* w, double v);
void setWidth(QWidget* w, double v);
void setHeight(QWidget* w, double v);
void move(QWidget* w, double left, double top, double width, double height);

double fontSize(const QWidget* w);
void setFontSize(QWidget* w, double points);

}  // namespace twips

namespace colors {
// Colours are kept as 0x00BBGGRR numbers in control state.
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

// A painted rectangle (background strips, indicator lamps).
class Shape : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  uint32_t FillColor = 0xFFFFFF;
  uint32_t BorderColor = 0;
  bool filled = true;
 protected:
  void paintEvent(QPaintEvent* e) override;
};

// A straight line from (X1, Y1) to (X2, Y2), in twips of its container. It
// covers its container and only paints; it has no size of its own.
class Line : public QWidget {
  Q_OBJECT
 public:
  explicit Line(QWidget* parent);
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  uint32_t BorderColor = 0;
 protected:
  void paintEvent(QPaintEvent* e) override;
};

namespace events {

// Click handler of a combo box: runs when code changes the selection to
// another entry, and on every user choice, also of the entry already chosen.
void onComboClick(QComboBox* box, std::function<void()> handler);
// The same for a list box.
void onListClick(QListWidget* list, std::function<void()> handler);

// Key handler: sees each typed character as a code (0-255); it may change the
// code (the changed character is typed instead) or set it to 0 (the key is
// dropped). Keys without a character (arrows, Delete) are not seen. Pasted
// text does not pass the handler.
void onKeyPress(QWidget* w, std::function<void(int& keyAscii)> handler);

// Filling a combo box from code as the original's lists were filled: adding
// an item never selects it and clearing never runs the click handler (a Qt
// combo box would select its first item and report a change). The item's
// data is kept as its ItemData (Qt::UserRole).
void addItem(QComboBox* box, const QString& text, qlonglong itemData = 0);
void clearItems(QComboBox* box);
// ItemData of item i (0 when the item has none).
qlonglong itemData(const QComboBox* box, int i);
// The same for a list box: the item keeps its ItemData in Qt::UserRole.
void addItem(QListWidget* list, const QString& text, qlonglong itemData = 0);
qlonglong itemData(const QListWidget* list, int i);

}  // namespace events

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
