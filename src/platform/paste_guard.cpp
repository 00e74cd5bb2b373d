// A paste into a multi-line box only with text to paste.
#include "platform/paste_guard.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace paste_guard {

namespace {

bool isTextBox(const QObject* o) { return qobject_cast<const QTextEdit*>(o) || qobject_cast<const QPlainTextEdit*>(o); }

// A key event reaches the box itself, a mouse event the box's viewport.
bool isTextBoxViewport(const QObject* o) {
  const auto* box = qobject_cast<const QAbstractScrollArea*>(o ? o->parent() : nullptr);
  return box && box->viewport() == o && isTextBox(box);
}

// Whether the clipboard (or the selection) holds text. Data without a
// single format is nothing, whatever the platform says.
bool holdsText(QClipboard::Mode mode) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  const QMimeData* data = clipboard->mimeData(mode);
  return data && !data->formats().isEmpty() && data->hasText();
}

// The clipboard a paste key reads: Ctrl+Shift+Insert pastes the selection
// where there is one, as the boxes themselves decide.
QClipboard::Mode modeOfKey(const QKeyEvent* key) {
  const bool selection = key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
  return selection && QGuiApplication::clipboard()->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
}

}  // namespace

bool refuses(QObject* receiver, const QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<const QKeyEvent*>(event);
      return key->matches(QKeySequence::Paste) && (isTextBox(receiver) || isTextBoxViewport(receiver)) &&
             !holdsText(modeOfKey(key));
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<const QMouseEvent*>(event);
      return mouse->button() == Qt::MiddleButton && isTextBoxViewport(receiver) &&
             QGuiApplication::clipboard()->supportsSelection() && !holdsText(QClipboard::Selection);
    }
    default:
      return false;
  }
}

}  // namespace paste_guard
