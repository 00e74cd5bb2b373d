// Typing into a closed list: the entry that begins with all that was typed,
// chosen once the typing pauses (controls.h, ComboBox).
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStylePainter>
#include <QTimer>

#include "platform/controls.h"

namespace {

// Whether `e` types a character (no command keys held).
bool typesText(const QKeyEvent* e) {
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString t = e->text();
  return t.size() == 1 && t[0].isPrint();
}

// Whether `typed` is one character typed again and again.
bool oneLetterAgain(const QString& typed) { return typed.size() > 1 && typed.count(typed[0]) == typed.size(); }

}  // namespace

void ComboBox::keyPressEvent(QKeyEvent* e) {
  if (typing(e)) return e->accept();
  if (e->key() == Qt::Key_Escape && !typed_.isEmpty()) {
    // What was typed is dropped; the choice stays.
    typed_.clear();
    found_ = -1;
    pause_->stop();
    update();
    return e->accept();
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
// first that begins with all that was typed; for one letter typed again,
// the next entry after the one shown that begins with it.
int ComboBox::entryTyped() const {
  const int n = count();
  auto beginsWith = [this](int i, const QString& text) { return itemText(i).startsWith(text, Qt::CaseInsensitive); };
  for (int i = 1; i <= n; ++i) {
    const int row = (typedFrom_ + i) % n;
    if (beginsWith(row, typed_)) return row;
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
  emit activated(chosen);
  emit textActivated(itemText(chosen));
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
