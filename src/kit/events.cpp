// Click, Change, focus, key, drop-down, check-mark and timer events of the
// controls. Mouse events and drag and drop are in events_mouse.cpp.
#include "kit/events.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <set>
#include <stdexcept>

#include "kit/controls.h"
#include "kit/handlers.h"
#include "system/code_page.h"

namespace events {

namespace {

[[noreturn]] void noSuchEvent(const QWidget* control, const char* event) {
  throw std::invalid_argument(
      QStringLiteral("%1 (%2) has no %3 event").arg(control->objectName(), control->metaObject()->className(), event)
          .toStdString());
}

// ---- lists ----

// A user's choice emits "current changed" (when the entry is another one)
// and then "activated"/"clicked" in the same turn of the event loop. The
// handler runs once for it: the second signal is skipped when the first one
// just ran for the same entry.
struct ClickGuard {
  int justRan = -1;
  // A list whose rows are ticked by selecting them (MultiSelection): while
  // a press is handled, the Click of the row it made current waits in
  // `pending` until the press has ticked or unticked the row.
  bool pressing = false;
  int pending = -1;
};
void ranFor(const std::shared_ptr<ClickGuard>& g, int index) {
  g->justRan = index;
  QTimer::singleShot(0, [g] { g->justRan = -1; });
}

// A list reports a click's change of row when the button goes down and the
// click itself when it comes up, in separate turns of the event loop: the
// guard is cleared at each press instead of after the turn, so it still
// holds the row at the release.
class PressClearsGuard : public QObject {
 public:
  PressClearsGuard(QObject* parent, std::shared_ptr<ClickGuard> g, Handler runPending)
      : QObject(parent), guard(std::move(g)), runPending(std::move(runPending)) {}
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonDblClick) {
      guard->justRan = -1;
      guard->pressing = true;
    } else if (ev->type() == QEvent::MouseButtonRelease) {
      guard->pressing = false;
      runPending();  // a press that did not report itself as done
    }
    return false;
  }

 private:
  std::shared_ptr<ClickGuard> guard;
  Handler runPending;
};

// A list that takes the focus while no row of it is current keeps none:
// a Qt list makes its first row current then (without selecting it), which
// its Click would report as the user's choice and which a handler reading
// the current row would take for one, as if the window had chosen for the
// user. A row is chosen by a click, the keys or the program. Setting "no
// current row" through the view just before the focus arrives counts as a
// current row set, which the view then leaves alone. Only in a list that
// selects one row does this also clear a selection, so a list of that kind
// with a selected row keeps it.
class FocusChoosesNothing : public QObject {
 public:
  explicit FocusChoosesNothing(QListWidget* list) : QObject(list), list_(list) { list->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::FocusIn && list_->currentRow() < 0 &&
        (list_->selectionMode() == QAbstractItemView::MultiSelection || list_->selectedItems().isEmpty()))
      list_->setCurrentIndex(QModelIndex());
    return false;
  }

 private:
  QListWidget* list_;
};

// A list whose rows are ticked by selecting them.
bool ticksBySelection(const QListWidget* list) {
  return list->selectionMode() == QAbstractItemView::MultiSelection && !list->property("checkList").toBool();
}

// ---- buttons ----

// An option button runs its Click when it becomes selected (toggled on, by
// the user or from code), and when the user clicks it while it is selected
// already (pressed and clicked without a toggle in between).
void bindOptionClick(QRadioButton* option, const Handler& handler) {
  auto toggledInThisClick = std::make_shared<bool>(false);
  QObject::connect(option, &QAbstractButton::pressed, option, [toggledInThisClick] { *toggledInThisClick = false; });
  QObject::connect(option, &QAbstractButton::toggled, option, [toggledInThisClick, handler](bool on) {
    if (!on) return;
    *toggledInThisClick = true;
    handler();
  });
  QObject::connect(option, &QAbstractButton::clicked, option, [toggledInThisClick, handler] {
    if (*toggledInThisClick) {
      *toggledInThisClick = false;
      return;
    }
    handler();
  });
}

// ---- sliders ----

// A slider moved with the keyboard (arrows, Page Up/Down, Home, End) is
// moved by the user as a drag moves it: `moving` holds while it handles the
// key, and its Change handlers wait until the key is handled, so they run
// after its Scroll, as a drag's do. One watch per slider, whatever binds to
// it; scroll bars have none.
class KeyMoveWatch : public QObject {
 public:
  static KeyMoveWatch* of(QAbstractSlider* slider) {
    if (qobject_cast<QScrollBar*>(slider)) return nullptr;
    if (auto* w = slider->property("keyMoveWatch").value<QObject*>()) return static_cast<KeyMoveWatch*>(w);
    auto* w = new KeyMoveWatch(slider);
    slider->setProperty("keyMoveWatch", QVariant::fromValue<QObject*>(w));
    slider->installEventFilter(w);
    return w;
  }
  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (ev->type() != QEvent::KeyPress || moving) return false;
    moving = true;
    // The slider handles the key now, inside the mark; an ignored key still
    // goes on to the slider's container.
    obj->event(ev);
    moving = false;
    const std::vector<Handler> changes = std::move(pendingChanges);
    pendingChanges.clear();
    for (const Handler& h : changes) h();
    return true;
  }
  bool moving = false;
  std::vector<Handler> pendingChanges;

 private:
  using QObject::QObject;
};

// Change: the value changed while the thumb is not held, and once at the
// release of a dragged thumb that ended elsewhere than it started.
void bindSliderChange(QAbstractSlider* slider, const Handler& handler) {
  auto valueAtPress = std::make_shared<int>(0);
  KeyMoveWatch* keys = KeyMoveWatch::of(slider);
  QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [slider, handler, keys] {
    if (slider->isSliderDown()) return;
    if (keys && keys->moving)
      keys->pendingChanges.push_back(handler);
    else
      handler();
  });
  QObject::connect(slider, &QAbstractSlider::sliderPressed, slider,
                   [slider, valueAtPress] { *valueAtPress = slider->value(); });
  QObject::connect(slider, &QAbstractSlider::sliderReleased, slider, [slider, valueAtPress, handler] {
    if (slider->value() != *valueAtPress) handler();
  });
}

// ---- focus ----

// Got and lost focus within the window. Qt also takes the focus away and
// gives it back when the window loses and regains activation or a popup
// (a combo box's list) opens and closes: then the window's focus stays on
// the control, and nothing runs, except the first focus of a window just
// shown.
class FocusWatch : public QObject {
 public:
  FocusWatch(QWidget* control, bool got, Handler h)
      : QObject(control), control_(control), got_(got), handler_(std::move(h)) {
    control->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(ev)->reason();
      const bool back = inside_ && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
      inside_ = true;
      if (got_ && !back) handler_();
    } else if (ev->type() == QEvent::FocusOut && !holdsWindowFocus()) {
      inside_ = false;
      if (!got_) handler_();
    }
    return false;
  }

 private:
  bool holdsWindowFocus() const {
    const QWidget* f = control_->window()->focusWidget();
    return f && (f == control_ || control_->isAncestorOf(f));
  }
  QWidget* control_;
  bool got_;
  Handler handler_;
  bool inside_ = false;  // the control holds the focus of its window
};

// ---- keys ----

class KeyFilter : public QObject {
 public:
  KeyFilter(QObject* parent, KeyHandler h) : QObject(parent), handler(std::move(h)) {}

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
    QKeyEvent changed(QEvent::KeyPress, 0, Qt::NoModifier, QString(code_page::ofKeyCode(code)));
    resending = true;
    QApplication::sendEvent(obj, &changed);
    resending = false;
    return true;
  }

 private:
  // Character code of a key press, -1 for keys that type nothing. Tab
  // moves the focus and Delete deletes: neither is a typed character, even
  // where the keyboard gives them one ("\t", DEL), so a filter that drops
  // what it does not know must not see them. Nor are the editing shortcuts
  // (select all, copy, cut, paste, undo, redo), which come with a control
  // character: a box that takes only digits still selects and pastes (what
  // is pasted does not pass the key handler).
  static int keyCode(const QKeyEvent* ke) {
    for (const QKeySequence::StandardKey editing : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                                    QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo})
      if (ke->matches(editing)) return -1;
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
    // The code of the character in the code page the modules read: a
    // character the page lacks is not seen (the box's form refuses it).
    const QString t = ke->text();
    if (t.size() != 1) return -1;
    const int c = code_page::keyCode(t[0]);
    return c == 127 ? -1 : c;
  }

  KeyHandler handler;
  bool resending = false;
};

// The check mark of a row as last reported to the ItemCheck handler.
constexpr int kCheckSeenRole = Qt::UserRole + 1200;

}  // namespace

// Mouse clicks of controls that are not buttons or lists (events_mouse.cpp).
void bindMouseClick(QWidget* control, Handler handler);

void onClick(QWidget* control, Handler handler) {
  handler = handlers::asRunning(control, std::move(handler));
  if (auto* check = qobject_cast<QCheckBox*>(control)) {
    // Each new value is reported once. A handler may change its own box:
    // Qt then leaves out the box's stateChanged for the inner change (and
    // may leave it out for the user's next click too), but toggled comes
    // for every change between ticked and clear, and stateChanged for the
    // grey state.
    auto seen = std::make_shared<int>(check->checkState());
    auto report = [check, seen, handler] {
      const int now = check->checkState();
      if (now == *seen) return;
      *seen = now;
      handler();
    };
    QObject::connect(check, &QCheckBox::stateChanged, check, report);
    QObject::connect(check, &QAbstractButton::toggled, check, report);
  } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
    bindOptionClick(option, handler);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    QObject::connect(button, &QAbstractButton::clicked, button, [handler] { handler(); });
  } else if (auto* box = qobject_cast<QComboBox*>(control)) {
    onComboClick(box, std::move(handler));
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    onListClick(list, std::move(handler));
  } else if (auto* grid = qobject_cast<QTableWidget*>(control)) {
    // A press on a cell makes it the current one first.
    QObject::connect(grid, &QTableWidget::cellClicked, grid, [handler] { handler(); });
  } else {
    bindMouseClick(control, std::move(handler));
  }
}

void onChange(QWidget* control, Handler handler) {
  handler = handlers::asRunning(control, std::move(handler));
  auto run = [handler] { handler(); };
  if (auto* line = qobject_cast<QLineEdit*>(control))
    QObject::connect(line, &QLineEdit::textChanged, line, run);
  else if (auto* text = qobject_cast<QTextEdit*>(control))
    QObject::connect(text, &QTextEdit::textChanged, text, run);
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
    QObject::connect(plain, &QPlainTextEdit::textChanged, plain, run);
  else if (auto* box = qobject_cast<QComboBox*>(control))
    QObject::connect(box, &QComboBox::editTextChanged, box, run);
  else if (auto* slider = qobject_cast<QAbstractSlider*>(control))
    bindSliderChange(slider, handler);
  else
    noSuchEvent(control, "Change");
}

void onScroll(QWidget* control, Handler handler) {
  handler = handlers::asRunning(control, std::move(handler));
  if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
    QObject::connect(view->verticalScrollBar(), &QAbstractSlider::valueChanged, view, [handler] { handler(); });
    return;
  }
  auto* slider = qobject_cast<QAbstractSlider*>(control);
  if (!slider) noSuchEvent(control, "Scroll");
  // A slider raises Scroll for a keyboard move as well; a scroll bar only
  // for the drag of its thumb (a keyboard move is its Change).
  KeyMoveWatch* keys = KeyMoveWatch::of(slider);
  QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [slider, handler, keys] {
    if (slider->isSliderDown() || (keys && keys->moving)) handler();
  });
}

void onGotFocus(QWidget* control, Handler handler) {
  new FocusWatch(control, true, handlers::asRunning(control, std::move(handler)));
}

void onLostFocus(QWidget* control, Handler handler) {
  new FocusWatch(control, false, handlers::asRunning(control, std::move(handler)));
}

void onKeyPress(QWidget* control, KeyHandler handler) {
  handler = handlers::asRunning(control, std::move(handler));
  // A one-line box takes by paste or drop only what its typing takes.
  if (auto* box = qobject_cast<LineBox*>(control)) box->setTyping(handler);
  control->installEventFilter(new KeyFilter(control, std::move(handler)));
}

void onDropDown(QComboBox* box, Handler handler) {
  handler = handlers::asRunning(box, std::move(handler));
  auto* combo = qobject_cast<ComboBox*>(box);
  if (!combo) noSuchEvent(box, "DropDown (make it a ComboBox)");
  QObject::connect(combo, &ComboBox::dropDown, combo, [handler] { handler(); });
}

void onItemCheck(QListWidget* list, ItemHandler handler) {
  handler = handlers::asRunning(list, std::move(handler));
  if (ticksBySelection(list)) {
    // The rows whose selection changed, each once, in row order.
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                     [list, handler](const QItemSelection& on, const QItemSelection& off) {
                       std::set<int> rows;
                       for (const QModelIndex& i : on.indexes()) rows.insert(i.row());
                       for (const QModelIndex& i : off.indexes()) rows.insert(i.row());
                       for (int r : rows)
                         if (r >= 0 && r < list->count()) handler(r);
                     });
    return;
  }
  auto remember = [list](int first, int last) {
    for (int r = first; r <= last; ++r)
      if (QListWidgetItem* item = list->item(r)) item->setData(kCheckSeenRole, int(item->checkState()));
  };
  remember(0, list->count() - 1);
  QAbstractItemModel* model = list->model();
  QObject::connect(model, &QAbstractItemModel::rowsInserted, list,
                   [remember](const QModelIndex&, int first, int last) { remember(first, last); });
  QObject::connect(model, &QAbstractItemModel::dataChanged, list,
                   [list, handler](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                     if (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)) return;
                     for (int r = from.row(); r <= to.row(); ++r) {
                       QListWidgetItem* item = list->item(r);
                       if (!item) continue;
                       const QVariant seen = item->data(kCheckSeenRole);
                       const int now = int(item->checkState());
                       if (now == (seen.isValid() ? seen.toInt() : int(Qt::Unchecked))) continue;
                       item->setData(kCheckSeenRole, now);
                       handler(r);
                     }
                   });
}

void onTimer(Timer* timer, Handler handler) {
  handler = handlers::asRunning(timer, std::move(handler));
  QObject::connect(timer, &Timer::timeout, timer, [handler] { handler(); });
}

void onComboClick(QComboBox* box, Handler handler) {
  handler = handlers::asRunning(box, std::move(handler));
  auto guard = std::make_shared<ClickGuard>();
  // The guard is set again once the handler has returned: a handler that
  // serves events (a modal prompt) would otherwise let it clear before the
  // user's choice reports its activation, and the choice would run twice.
  // The activation names the entry current by then, which the handler may
  // have changed: any change just handled stands for it.
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [guard, handler](int i) {
    ranFor(guard, i);
    handler();
    ranFor(guard, i);
  });
  QObject::connect(box, &QComboBox::activated, box, [guard, handler](int) {
    if (guard->justRan != -1) {
      guard->justRan = -1;
      return;
    }
    handler();
  });
}

void onListClick(QListWidget* list, Handler handler) {
  handler = handlers::asRunning(list, std::move(handler));
  auto guard = std::make_shared<ClickGuard>();
  auto runPending = [guard, handler] {
    if (guard->pending < 0) return;
    guard->justRan = guard->pending;
    guard->pending = -1;
    handler();
  };
  list->viewport()->installEventFilter(new PressClearsGuard(list, guard, runPending));
  new FocusChoosesNothing(list);
  const bool ticks = ticksBySelection(list);
  QObject::connect(list, &QListWidget::currentRowChanged, list, [guard, handler, ticks](int r) {
    if (ticks && guard->pressing) {
      guard->pending = r;  // runs once the press has ticked the row
      return;
    }
    guard->justRan = r;
    handler();
  });
  // Emitted at the end of a press, after its change of selection.
  if (ticks)
    QObject::connect(list, &QAbstractItemView::pressed, list, [guard, runPending] {
      guard->pressing = false;
      runPending();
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
  auto* item = new QListWidgetItem(text);
  item->setData(Qt::UserRole, itemData);
  if (list->property("checkList").toBool()) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  list->addItem(item);
}

qlonglong itemData(const QListWidget* list, int i) {
  const QListWidgetItem* item = list->item(i);
  return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

}  // namespace events
