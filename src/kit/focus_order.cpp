// The keyboard's way through a window: reading order, the first box, the
// control Tab goes on from, and the forward step.
#include "kit/focus_order.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "kit/paste_guard.h"

namespace focus_order {

namespace {

constexpr const char* kForwardStep = "korvo.forwardStep";
constexpr const char* kReadFirst = "korvo.readFirst";

bool isControl(const QWidget* w) { return w->property("isControl").toBool(); }

bool takesTab(const QWidget* w) {
  return isControl(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && seen(w);
}

// The control a focused widget is part of (the box inside a list that
// takes typing), or the widget itself.
QWidget* controlOf(QWidget* w) {
  for (QWidget* c = w; c && !c->isWindow(); c = c->parentWidget())
    if (isControl(c)) return c;
  return w;
}

// Widgets of one container in reading order: a widget whose top lies less
// than half the lower of the two heights from the top of a line's first
// widget stands on that line (a label a few twips lower than the box
// beside it); lines from the top, each from the left.
QList<QWidget*> inReadingOrder(QList<QWidget*> widgets) {
  std::stable_sort(widgets.begin(), widgets.end(),
                   [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
  QList<QWidget*> out;
  for (qsizetype first = 0; first < widgets.size();) {
    const QWidget* head = widgets[first];
    qsizetype end = first + 1;
    while (end < widgets.size() &&
           std::abs(widgets[end]->y() - head->y()) * 2 < std::min(widgets[end]->height(), head->height()))
      ++end;
    QList<QWidget*> line = widgets.mid(first, end - first);
    std::stable_sort(line.begin(), line.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    out += line;
    first = end;
  }
  return out;
}

// The controls under `container` that Tab reaches, in reading order, and
// `also` where it stands (a control that cannot take the Tab itself). Only
// what holds such controls is placed: a background or a picture beside a
// row of boxes makes no line of its own.
QList<QWidget*> collect(QWidget* container, const QWidget* also) {
  QHash<QWidget*, QList<QWidget*>> reachedIn;
  QList<QWidget*> holders;
  for (QObject* o : container->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || w->isHidden()) continue;
    QList<QWidget*> mine;
    if (w == also || takesTab(w)) mine << w;
    mine += collect(w, also);
    if (mine.isEmpty()) continue;
    holders << w;
    reachedIn.insert(w, mine);
  }
  QList<QWidget*> ordered = inReadingOrder(holders);
  std::stable_partition(ordered.begin(), ordered.end(),
                        [](const QWidget* w) { return w->property(kReadFirst).toBool(); });
  QList<QWidget*> out;
  for (QWidget* w : ordered) out += reachedIn.value(w);
  return out;
}

// The first box of `controls` (in reading order): a one-line box that takes
// typing.
QWidget* firstBoxOf(const QList<QWidget*>& controls) {
  for (QWidget* w : controls)
    if (auto* box = qobject_cast<QLineEdit*>(w); box && !box->isReadOnly()) return box;
  return nullptr;
}

// Where the focus goes in a window that shows `controls` (in reading
// order) and has not put it anywhere: its first box; else the first
// control that presses nothing (a list, a grid); else nowhere (nullptr):
// the window keeps it.
QWidget* firstFocusOf(const QList<QWidget*>& controls) {
  if (QWidget* box = firstBoxOf(controls)) return box;
  for (QWidget* w : controls)
    if (!qobject_cast<QAbstractButton*>(w)) return w;
  return nullptr;
}

// The focus where it goes first in `window` (firstFocusOf).
void focusFirst(QWidget* window) {
  if (QWidget* to = firstFocusOf(reached(window)))
    to->setFocus(Qt::OtherFocusReason);
  else
    window->setFocus(Qt::OtherFocusReason);
}

// The control of each window that had the focus last where the installer
// sees it, noted as the focus comes to it (before a handler of its own
// hands the focus on).
QHash<const QWidget*, QPointer<QWidget>>& lastSeen() {
  static QHash<const QWidget*, QPointer<QWidget>> seenLast;
  return seenLast;
}

class FocusWatch : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::FocusIn || !o->isWidgetType()) return false;
    QWidget* control = controlOf(static_cast<QWidget*>(o));
    QWidget* window = control->window();
    if (control == window || !seen(control)) return false;
    if (!lastSeen().contains(window))
      QObject::connect(window, &QObject::destroyed, [window] { lastSeen().remove(window); });
    lastSeen()[window] = control;
    return false;
  }
};

// The window's forward step there is now, or nullptr.
QAbstractButton* forwardStepOf(QWidget* window) {
  for (auto* b : window->findChildren<QAbstractButton*>())
    if (b->property(kForwardStep).toBool() && b->isVisible() && b->isEnabled()) return b;
  return nullptr;
}

}  // namespace

bool seen(const QWidget* control) { return !paste_guard::seenPart(control).isEmpty(); }

QList<QWidget*> reached(QWidget* window) { return collect(window, nullptr); }

QWidget* firstBox(QWidget* window) { return firstBoxOf(reached(window)); }

void forwardStep(QWidget* button) { button->setProperty(kForwardStep, true); }

void readFirst(QWidget* control) { control->setProperty(kReadFirst, true); }

void watch() {
  static bool watching = false;
  if (watching || !qApp) return;
  watching = true;
  qApp->installEventFilter(new FocusWatch(qApp));
}

bool tab(QWidget* window, bool next) {
  QWidget* focus = window->focusWidget();
  // Gone from under the focus: the window's first box, as at its opening,
  // once the window has shown what comes in its place (its next phase);
  // meanwhile the focus is nowhere, not on the control that stood next.
  if (focus && !focus->isVisible()) {
    focus->clearFocus();
    QTimer::singleShot(0, window, [window] {
      if (!window->focusWidget()) focusFirst(window);
    });
    return true;
  }
  QWidget* from = focus ? controlOf(focus) : nullptr;
  if (!from || !seen(from)) {
    const QPointer<QWidget> last = lastSeen().value(window);
    if (last && last->window() == window) from = last;
  }
  const QList<QWidget*> order = collect(window, from);
  const qsizetype n = order.size();
  const qsizetype at = order.indexOf(from);
  for (qsizetype i = 1; i <= n; ++i) {
    const qsizetype k = at < 0 ? (next ? i - 1 : n - i) : ((at + (next ? i : -i)) % n + n) % n;
    QWidget* w = order[k];
    if (w == from || !takesTab(w)) continue;
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (window->focusWidget() != focus) return true;
  }
  return false;
}

void opening(QWidget* window) {
  if (!window->focusWidget()) focusFirst(window);
}

bool enter(QWidget* window) {
  QWidget* focus = window->focusWidget();
  auto* button = focus ? qobject_cast<QPushButton*>(controlOf(focus)) : nullptr;
  QAbstractButton* press = button && button->isEnabled() ? button : forwardStepOf(window);
  if (!press) return false;
  press->click();
  return true;
}

}  // namespace focus_order
