// Mouse events of the controls (MouseDown, MouseMove, MouseUp, Click and
// DblClick of controls that are not buttons or lists) and drag and drop.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include "kit/controls.h"
#include "kit/events.h"
#include "kit/handlers.h"
#include "system/start_state.h"

namespace events {

namespace {

// The widget that receives a control's mouse events: the viewport of a
// scrolled control (list, multi-line text), the control itself otherwise.
QWidget* mouseTarget(QWidget* control) {
  auto* area = qobject_cast<QAbstractScrollArea*>(control);
  return area ? area->viewport() : control;
}

int buttonCode(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? vbLeftButton : 0) | (b & Qt::RightButton ? vbRightButton : 0) |
         (b & Qt::MiddleButton ? vbMiddleButton : 0);
}

int shiftCode(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
         (m & Qt::AltModifier ? vbAltMask : 0);
}

// Watches one control's mouse events for one handler. Qt passes a press
// that a child control leaves unhandled (a label's) on to its container; the
// original gave each control only its own events. So a press counts for the
// control only when no enabled child lies under the pointer (a disabled
// control lets the press through to its container), and the moves and the
// release that follow an own press are the control's wherever they happen.
class MouseWatch : public QObject {
 public:
  enum Kind { Down, Move, Up, Click, DblClick };

  MouseWatch(QWidget* control, Kind kind, MouseHandler h)
      : QObject(control), control_(control), kind_(kind), handler_(std::move(h)) {
    QWidget* target = mouseTarget(control);
    target->installEventFilter(this);
    if (kind == Move) target->setMouseTracking(true);  // moves with no button held too
  }

  bool eventFilter(QObject* obj, QEvent* ev) override {
    switch (ev->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        handle(static_cast<QWidget*>(obj), static_cast<QMouseEvent*>(ev));
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void handle(QWidget* target, QMouseEvent* e) {
    // Where the pointer is in the control, reckoned from where the program
    // has put its window. The window system tells the place in the window
    // where it shows it, which a window manager that answers late has not
    // moved yet: a window that moves itself by the pointer's way from where
    // it was grabbed (dragged by its background) would take the whole way
    // again at each move and run off the screen.
    const QPointF at = control_->mapFromGlobal(e->globalPosition());
    const QWidget* child = target->childAt(e->position().toPoint());
    const bool overChild = child && child->isEnabled();
    const bool firstButton = e->buttons() == e->button();
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        if (firstButton) {
          own_ = !overChild;
          secondOfDouble_ = false;
        }
        if (own_ && kind_ == Down) run(buttonCode(e->button()), e, at);
        break;
      case QEvent::MouseButtonDblClick:
        if (firstButton) {
          own_ = !overChild;
          secondOfDouble_ = true;
        }
        if (own_ && kind_ == DblClick) run(buttonCode(e->button()), e, at);
        break;
      case QEvent::MouseButtonRelease:
        if (own_ && kind_ == Up) run(buttonCode(e->button()), e, at);
        if (own_ && kind_ == Click && !secondOfDouble_ && QRectF(control_->rect()).contains(at))
          run(buttonCode(e->button()), e, at);
        if (e->buttons() == Qt::NoButton) own_ = false;
        break;
      case QEvent::MouseMove:
        if (kind_ == Move && (e->buttons() != Qt::NoButton ? own_ : !overChild))
          run(buttonCode(e->buttons()), e, at);
        break;
      default:
        break;
    }
  }

  void run(int button, const QMouseEvent* e, QPointF at) {
    const double k = twips::perPixel(control_);
    handler_(button, shiftCode(e->modifiers()), at.x() * k, at.y() * k);
  }

  QWidget* control_;
  Kind kind_;
  MouseHandler handler_;
  bool own_ = false;             // the button went down on this control
  bool secondOfDouble_ = false;  // ... and it is the second press of a double-click
};

// ---- drag and drop ----

const char* const kDropTargetName = "events_drop_target";

// A control's DragDrop handler, kept as a child object of the control.
class DropTarget : public QObject {
 public:
  DropTarget(QWidget* control, DropHandler h) : QObject(control), handler(std::move(h)) {
    setObjectName(kDropTargetName);
  }
  DropHandler handler;
};

// The control under a point of the screen: the window's control there (or
// the window itself), not an inner widget Qt composes a control of.
QWidget* controlAt(QWidget* source, QPoint global) {
  QWidget* window = source->window();
  QWidget* under = nullptr;
  const QPoint local = window->mapFromGlobal(global);
  if (window->isVisible() && window->rect().contains(local)) {
    under = window->childAt(local);
    if (!under) under = window;
  } else {
    under = QApplication::widgetAt(global);
  }
  while (under && !under->isWindow() && !under->property("isControl").toBool()) under = under->parentWidget();
  return under;
}

// The drag in progress: it ends at the next release of a mouse button,
// wherever it happens (the pressed control has the mouse until then).
class Drag : public QObject {
 public:
  void begin(QWidget* source) {
    source_ = source;
    if (active_) return;
    active_ = true;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::DragMoveCursor);
  }

  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::MouseButtonRelease) drop(static_cast<QMouseEvent*>(ev)->globalPosition().toPoint());
    return false;
  }

  // Ends a drag that no release ended, dropping nothing.
  void cancel() {
    if (active_) end();
    source_ = nullptr;
  }

 private:
  void end() {
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    active_ = false;
  }

  void drop(QPoint global) {
    end();
    QPointer<QWidget> source = source_;
    source_ = nullptr;
    if (!source) return;
    QWidget* target = controlAt(source, global);
    if (!target) return;
    auto* dt = static_cast<DropTarget*>(target->findChild<QObject*>(kDropTargetName, Qt::FindDirectChildrenOnly));
    if (!dt) return;
    const QPointF at = QPointF(target->mapFromGlobal(global)) * twips::perPixel(target);
    dt->handler(source, at.x(), at.y());
  }

  QPointer<QWidget> source_;
  bool active_ = false;
};

Drag& drag() {
  static Drag* d = new Drag;  // lives as long as the program
  return *d;
}
const bool kDragAtStart = start_state::add([] { drag().cancel(); });

}  // namespace

void bindMouseClick(QWidget* control, Handler handler) {
  new MouseWatch(control, MouseWatch::Click, [handler](int, int, double, double) { handler(); });
}

void onDblClick(QWidget* control, Handler handler) {
  handler = handlers::asRunning(control, std::move(handler));
  new MouseWatch(control, MouseWatch::DblClick, [handler](int, int, double, double) { handler(); });
}

void onMouseDown(QWidget* control, MouseHandler handler) {
  new MouseWatch(control, MouseWatch::Down, handlers::asRunning(control, std::move(handler)));
}

void onMouseMove(QWidget* control, MouseHandler handler) {
  new MouseWatch(control, MouseWatch::Move, handlers::asRunning(control, std::move(handler)));
}

void onMouseUp(QWidget* control, MouseHandler handler) {
  new MouseWatch(control, MouseWatch::Up, handlers::asRunning(control, std::move(handler)));
}

void onDragDrop(QWidget* target, DropHandler handler) {
  new DropTarget(target, handlers::asRunning(target, std::move(handler)));
}

void makeDraggable(QWidget* source) {
  onMouseDown(source, [source](int button, int, double, double) {
    if (button == vbLeftButton) beginDrag(source);
  });
}

void beginDrag(QWidget* source) { drag().begin(source); }

}  // namespace events
