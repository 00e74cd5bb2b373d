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

// Whether the clipboard (or the selection) holds text.
bool holdsText(QClipboard::Mode mode) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard && hasTextToPaste(clipboard->mimeData(mode));
}

}  // namespace

QClipboard::Mode clipboardOfKey(const QKeyEvent* key) {
  const bool selection = key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
  return selection && QGuiApplication::clipboard()->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
}

bool hasTextToPaste(const QMimeData* data) { return data && !data->formats().isEmpty() && data->hasText(); }

std::unique_ptr<QMimeData> textToPaste(const QMimeData* source) {
  if (!hasTextToPaste(source)) return nullptr;
  // The formats a box's paste reads; the other program may end while they
  // are read, so what was read is checked again.
  auto copy = std::make_unique<QMimeData>();
  for (const char* format : {"text/plain", "text/html", "application/x-qrichtext"}) {
    const QString f = QString::fromLatin1(format);
    if (!source->hasFormat(f)) continue;
    const QByteArray bytes = source->data(f);
    if (!bytes.isEmpty()) copy->setData(f, bytes);
  }
  if (!hasTextToPaste(copy.get())) return nullptr;
  return copy;
}

bool refuses(QObject* receiver, const QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<const QKeyEvent*>(event);
      return key->matches(QKeySequence::Paste) && (isTextBox(receiver) || isTextBoxViewport(receiver)) &&
             !holdsText(clipboardOfKey(key));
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

// The kit's boxes read the data only through the copy.

bool MultiLineBox::canInsertFromMimeData(const QMimeData* source) const {
  const auto text = paste_guard::textToPaste(source);
  return text && QTextEdit::canInsertFromMimeData(text.get());
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
  if (const auto text = paste_guard::textToPaste(source)) QTextEdit::insertFromMimeData(text.get());
}

bool PlainMultiLineBox::canInsertFromMimeData(const QMimeData* source) const {
  const auto text = paste_guard::textToPaste(source);
  return text && QPlainTextEdit::canInsertFromMimeData(text.get());
}

void PlainMultiLineBox::insertFromMimeData(const QMimeData* source) {
  if (const auto text = paste_guard::textToPaste(source)) QPlainTextEdit::insertFromMimeData(text.get());
}
