// Typing into a closed list: the entry whose text, as the list shows it,
// begins with all that was typed (capitals and accented letters as the
// letters they are, case-blind; a run of blanks as one blank, as the eye
// reads it), or failing that one of whose columns (the parts of an entry
// set apart by two blanks or more: a code and a name) begins with it;
// chosen once the typing pauses as long as a desktop list's search waits
// (QApplication::keyboardInputInterval) (controls.h, ComboBox). Shift and
// the other keys that only change the next letter go on with the search;
// Backspace takes its last letter back. The choice moves no focus: what the
// choice's Click does to the focus is undone, and what is typed after the
// pause begins a new search of the same list; only Tab or a click leaves
// it. No typed letter lands in another box.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "kit/controls.h"

namespace {

// Whether `e` types characters (no command keys held): letters with or
// without Shift, accented ones, AltGr's signs.
bool typesText(const QKeyEvent* e) {
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString t = e->text();
  if (t.isEmpty()) return false;
  return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isPrint(); });
}

// Whether `e` only changes what the next key types (Shift for a capital,
// AltGr, Caps Lock, a dead accent), or means nothing (a key the keyboard's
// map does not know, which types nothing): a key in the middle of a word.
bool changesTheNextKey(const QKeyEvent* e) {
  const int k = e->key();
  switch (k) {
    case 0:
    case Qt::Key_unknown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Mode_switch:
    case Qt::Key_Multi_key:
      return true;
    default:
      return k >= Qt::Key_Dead_Grave && k <= Qt::Key_Dead_Longsolidusoverlay;
  }
}

// The text as the eye reads it: every run of blanks one blank.
QString asRead(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    const bool blank = c.isSpace();
    if (blank && out.endsWith(' ')) continue;
    out += blank ? QChar(' ') : c;
  }
  return out;
}

// Whether the entry's text begins with `typed`, read as the eye reads both.
bool begins(const QString& entry, const QString& typed) {
  return asRead(entry).startsWith(asRead(typed), Qt::CaseInsensitive);
}

// Whether a column after the entry's first begins with `typed`: a column
// begins after two blanks or more.
bool columnBegins(const QString& entry, const QString& typed) {
  for (qsizetype i = entry.indexOf(QLatin1String("  ")); i >= 0; i = entry.indexOf(QLatin1String("  "), i)) {
    while (i < entry.size() && entry[i].isSpace()) ++i;
    if (i < entry.size() && begins(entry.mid(i), typed)) return true;
  }
  return false;
}

// Whether `typed` is one character typed again and again.
bool oneLetterAgain(const QString& typed) { return typed.size() > 1 && typed.count(typed[0]) == typed.size(); }

constexpr const char* kTypingKeeper = "korvo.typingKeeper";

// Watches the box that holds the focus after a list's choice although the
// list asked for it back (a handler of the list's own focus sent it on, to
// a box out of sight): a key that types there goes to the list instead,
// with the focus, as a new search; the watch ends when the box loses the
// focus.
class TypingKeeper : public QObject {
 public:
  TypingKeeper(ComboBox* list, QWidget* box) : QObject(list), list_(list), box_(box) {
    setObjectName(kTypingKeeper);
    box->installEventFilter(this);
  }
  ~TypingKeeper() override {
    if (box_) box_->removeEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != box_) return false;
    if (e->type() == QEvent::FocusOut) {
      deleteLater();
    } else if (e->type() == QEvent::KeyPress && typesText(static_cast<QKeyEvent*>(e)) && list_->isVisible() &&
               list_->isEnabled()) {
      list_->setFocus(Qt::OtherFocusReason);
      const std::unique_ptr<QEvent> key(e->clone());
      QCoreApplication::sendEvent(list_, key.get());
      return true;
    }
    return false;
  }

 private:
  ComboBox* list_;
  QPointer<QWidget> box_;
};

// The choice's Click may have handed the focus to another box of the
// window (one it shows or hides as the choice asks, a box it wants filled
// next): the focus comes back to the list, so that what is typed next is a
// new search there, not letters in a box the installer did not choose.
// Where the list's own focus handler sends it on again, what is typed
// there still comes back. Another window the Click opened keeps the focus.
void keepTheFocus(ComboBox* list) {
  if (!list->isVisible() || !list->isEnabled()) return;
  QWidget* to = QApplication::focusWidget();
  if (to && to->window() != list->window()) return;
  if (to != list) list->setFocus(Qt::OtherFocusReason);
  to = QApplication::focusWidget();
  if (!to || to == list || to->window() != list->window()) return;
  for (QObject* keeper : list->findChildren<QObject*>(kTypingKeeper, Qt::FindDirectChildrenOnly)) delete keeper;
  new TypingKeeper(list, to);
}

}  // namespace

void ComboBox::keyPressEvent(QKeyEvent* e) {
  if (typing(e)) return e->accept();
  if (!typed_.isEmpty()) {
    // Shift for a capital, a dead accent: the search goes on.
    if (changesTheNextKey(e)) return e->accept();
    const bool back = e->key() == Qt::Key_Backspace && e->modifiers() == Qt::NoModifier;
    if (back) typed_.chop(1);
    if (back && !typed_.isEmpty()) {
      found_ = -1;
      found_ = entryTyped();
      pause_->start(QApplication::keyboardInputInterval());
      update();
      return e->accept();
    }
    // All taken back, or Escape: what was typed is dropped; the choice
    // stays.
    if (back || e->key() == Qt::Key_Escape) {
      typed_.clear();
      found_ = -1;
      pause_->stop();
      update();
      return e->accept();
    }
  }
  endTyping();
  QComboBox::keyPressEvent(e);
}

// A key of the search: the typed text grows and the entry it begins shows;
// the pause starts again.
bool ComboBox::typing(QKeyEvent* e) {
  // A blank opens the list, unless it is part of a name being typed.
  const bool blank = e->key() == Qt::Key_Space && typed_.isEmpty();
  if (isEditable() || view()->isVisible() || !typesText(e) || blank) return false;
  if (!pause_) {
    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    connect(pause_, &QTimer::timeout, this, [this] {
      // Keys the window system holds already belong to this typing: they
      // are taken first (a busy machine serves them late).
      const QPointer<ComboBox> self(this);
      QCoreApplication::processEvents();
      if (self && !pause_->isActive()) endTyping();
    });
  }
  if (typed_.isEmpty()) typedFrom_ = currentIndex();
  typed_ += e->text();
  found_ = entryTyped();
  pause_->start(QApplication::keyboardInputInterval());
  update();
  return true;
}

// The entries after the choice first, round to the choice itself: the
// first that begins with all that was typed, else the first with a column
// that does; for one letter typed again, the next entry after the one
// shown that begins with it.
int ComboBox::entryTyped() const {
  const int n = count();
  auto beginsWith = [this](int i, const QString& text) { return begins(itemText(i), text); };
  for (int i = 1; i <= n; ++i) {
    const int row = (typedFrom_ + i) % n;
    if (beginsWith(row, typed_)) return row;
  }
  for (int i = 1; i <= n; ++i) {
    const int row = (typedFrom_ + i) % n;
    if (columnBegins(itemText(row), typed_)) return row;
  }
  if (!oneLetterAgain(typed_)) return -1;
  const int after = found_ >= 0 ? found_ : typedFrom_;
  for (int i = 1; i <= n; ++i) {
    const int row = ((after + i) % n + n) % n;
    if (beginsWith(row, typed_.left(1))) return row;
  }
  return -1;
}

// The search ends: the entry found becomes the choice, as a choice of the
// user's (its Click runs once).
void ComboBox::endTyping() {
  if (typed_.isEmpty()) return;
  if (pause_) pause_->stop();
  const int chosen = found_;
  typed_.clear();
  found_ = -1;
  update();
  if (chosen < 0 || chosen == currentIndex()) return;
  setCurrentIndex(chosen);
  const QPointer<ComboBox> self(this);
  emit activated(chosen);
  if (!self) return;
  emit textActivated(itemText(chosen));
  if (self) keepTheFocus(this);
}

// Leaving the list ends the search once the focus has gone where it goes:
// the choice's Click may move the focus itself.
void ComboBox::focusOutEvent(QFocusEvent* e) {
  if (!typed_.isEmpty()) QTimer::singleShot(0, this, [this] { endTyping(); });
  QComboBox::focusOutEvent(e);
}

// While typing, the list shows the entry found.
void ComboBox::paintEvent(QPaintEvent* e) {
  if (typed_.isEmpty() || found_ < 0) return QComboBox::paintEvent(e);
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText = itemText(found_);
  option.currentIcon = itemIcon(found_);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
