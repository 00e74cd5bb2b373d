#include "platform/controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <cmath>

namespace twips {

namespace {
// Exact twips values are kept in dynamic properties; the pixel geometry is
// the rounded value. A property that no longer matches the pixels (the user
// moved or resized the window) is ignored.
double get(const QWidget* w, const char* prop, int px) {
  const QVariant v = w->property(prop);
  if (v.isValid()) {
    const double t = v.toDouble();
    if (std::lround(t / kPerPixel) == px) return t;
  }
  return px * kPerPixel;
}
int toPx(double t) { return static_cast<int>(std::lround(t / kPerPixel)); }
}  // namespace

double left(const QWidget* w) { return get(w, "twLeft", w->x()); }
double top(const QWidget* w) { return get(w, "twTop", w->y()); }
double width(const QWidget* w) { return get(w, "twWidth", w->width()); }
double height(const QWidget* w) { return get(w, "twHeight", w->height()); }

void setLeft(QWidget* w, double v) {
  w->setProperty("twLeft", v);
  w->move(toPx(v), w->y());
}
void setTop(QWidget* w, double v) {
  w->setProperty("twTop", v);
  w->move(w->x(), toPx(v));
}
void setWidth(QWidget* w, double v) {
  if (v < 0) v = 0;
  w->setProperty("twWidth", v);
  w->resize(toPx(v), w->height());
}
void setHeight(QWidget* w, double v) {
  if (v < 0) v = 0;
  w->setProperty("twHeight", v);
  w->resize(w->width(), toPx(v));
}
void move(QWidget* w, double l, double t, double wd, double h) {
  setLeft(w, l);
  setTop(w, t);
  setWidth(w, wd);
  setHeight(w, h);
}

double fontSize(const QWidget* w) { return w->font().pointSizeF(); }

void setFontSize(QWidget* w, double points) {
  if (points <= 0) points = 1;  // a font cannot shrink to nothing
  QFont f = w->font();
  f.setPointSizeF(points);
  w->setFont(f);
}

}  // namespace twips

namespace colors {

QColor toQColor(uint32_t bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

uint32_t foreColor(const QWidget* w) {
  const QVariant v = w->property("ForeColor");
  return v.isValid() ? v.toUInt() : 0;
}

void setForeColor(QWidget* w, uint32_t bgr) {
  w->setProperty("ForeColor", bgr);
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, toQColor(bgr));
  p.setColor(QPalette::Text, toQColor(bgr));
  p.setColor(QPalette::ButtonText, toQColor(bgr));
  w->setPalette(p);
}

uint32_t backColor(const QWidget* w) {
  const QVariant v = w->property("BackColor");
  return v.isValid() ? v.toUInt() : 0xFFFFFF;
}

void setBackColor(QWidget* w, uint32_t bgr) {
  w->setProperty("BackColor", bgr);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, toQColor(bgr));
  p.setColor(QPalette::Base, toQColor(bgr));
  p.setColor(QPalette::Button, toQColor(bgr));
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

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(colors::toQColor(BorderColor));
  if (filled) p.setBrush(colors::toQColor(FillColor));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

Line::Line(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  if (parent) resize(parent->size());
}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(colors::toQColor(BorderColor));
  p.drawLine(QPointF(X1 / twips::kPerPixel, Y1 / twips::kPerPixel),
             QPointF(X2 / twips::kPerPixel, Y2 / twips::kPerPixel));
}

namespace events {

namespace {
// A user's choice emits "current changed" (when the entry is another one)
// and then "activated"/"clicked" in the same turn of the event loop. The
// handler runs once for it: the second signal is skipped when the first one
// just ran for the same entry.
struct ClickGuard {
  int justRan = -1;
};
void ranFor(const std::shared_ptr<ClickGuard>& g, int index) {
  g->justRan = index;
  QTimer::singleShot(0, [g] { g->justRan = -1; });
}
}  // namespace

void onComboClick(QComboBox* box, std::function<void()> handler) {
  auto guard = std::make_shared<ClickGuard>();
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [guard, handler](int i) {
    ranFor(guard, i);
    handler();
  });
  QObject::connect(box, &QComboBox::activated, box, [guard, handler](int i) {
    if (guard->justRan == i) {
      guard->justRan = -1;
      return;
    }
    handler();
  });
}

namespace {
// A list reports a click's change of row when the button goes down and the
// click itself when it comes up, in separate turns of the event loop: the
// guard is cleared at each press instead of after the turn, so it still
// holds the row at the release.
class PressClearsGuard : public QObject {
 public:
  PressClearsGuard(QObject* parent, std::shared_ptr<ClickGuard> g) : QObject(parent), guard(std::move(g)) {}
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::MouseButtonPress) guard->justRan = -1;
    return false;
  }

 private:
  std::shared_ptr<ClickGuard> guard;
};
}  // namespace

void onListClick(QListWidget* list, std::function<void()> handler) {
  auto guard = std::make_shared<ClickGuard>();
  list->viewport()->installEventFilter(new PressClearsGuard(list, guard));
  QObject::connect(list, &QListWidget::currentRowChanged, list, [guard, handler](int r) {
    guard->justRan = r;
    handler();
  });
  QObject::connect(list, &QListWidget::itemClicked, list, [guard, handler, list](QListWidgetItem* item) {
    const int r = list->row(item);
    if (guard->justRan == r) {
      guard->justRan = -1;
      return;
    }
    handler();
  });
}

namespace {
class KeyFilter : public QObject {
 public:
  KeyFilter(QObject* parent, std::function<void(int&)> h) : QObject(parent), handler(std::move(h)) {}

  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (ev->type() != QEvent::KeyPress || resending) return false;
    auto* ke = static_cast<QKeyEvent*>(ev);
    const int original = keyCode(ke);
    if (original < 0) return false;
    int code = original;
    handler(code);
    if (code == 0) return true;  // dropped
    if (code == original) return false;
    // Changed: type the new character instead of the original one.
    QKeyEvent changed(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(code)));
    resending = true;
    QApplication::sendEvent(obj, &changed);
    resending = false;
    return true;
  }

 private:
  // Character code of a key press, -1 for keys that type nothing. Tab
  // moves the focus and Delete deletes: neither is a typed character, even
  // where the keyboard gives them one ("\t", DEL), so a filter that drops
  // what it does not know must not see them.
  static int keyCode(const QKeyEvent* ke) {
    switch (ke->key()) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Delete: return -1;
      case Qt::Key_Backspace: return 8;
      case Qt::Key_Return:
      case Qt::Key_Enter: return 13;
      case Qt::Key_Escape: return 27;
      default: break;
    }
    const QString t = ke->text();
    if (t.size() != 1) return -1;
    const int c = t[0].unicode();
    return (c > 255 || c == 127) ? -1 : c;
  }

  std::function<void(int&)> handler;
  bool resending = false;
};
}  // namespace

void onKeyPress(QWidget* w, std::function<void(int& keyAscii)> handler) {
  w->installEventFilter(new KeyFilter(w, std::move(handler)));
}

void addItem(QComboBox* box, const QString& text, qlonglong itemData) {
  const QSignalBlocker quiet(box);
  const int current = box->currentIndex();
  box->addItem(text, itemData);
  if (box->currentIndex() != current) box->setCurrentIndex(current);
}

void clearItems(QComboBox* box) {
  const QSignalBlocker quiet(box);
  box->clear();
}

qlonglong itemData(const QComboBox* box, int i) { return box->itemData(i).toLongLong(); }

void addItem(QListWidget* list, const QString& text, qlonglong itemData) {
  auto* item = new QListWidgetItem(text, list);
  item->setData(Qt::UserRole, itemData);
}

qlonglong itemData(const QListWidget* list, int i) {
  const QListWidgetItem* item = list->item(i);
  return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

}  // namespace events

QList<QWidget*> controlsOf(QWidget* window) {
  QList<QWidget*> out;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->property("isControl").toBool()) out << w;
  return out;
}
