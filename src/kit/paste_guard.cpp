// A paste into a multi-line box only with text to paste.
#include "kit/paste_guard.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegion>
#include <QScreen>
#include <QTextEdit>

namespace paste_guard {

namespace {

bool isTextBox(const QObject* o) { return qobject_cast<const QTextEdit*>(o) || qobject_cast<const QPlainTextEdit*>(o); }

// A key event reaches the box itself, a mouse event the box's viewport.
bool isTextBoxViewport(const QObject* o) {
  const auto* box = qobject_cast<const QAbstractScrollArea*>(o ? o->parent() : nullptr);
  return box && box->viewport() == o && isTextBox(box);
}

// The multi-line box a key event on its way to `o` is for, if it is for one.
const QWidget* textBoxOf(QObject* o) {
  if (isTextBox(o)) return static_cast<const QWidget*>(o);
  if (isTextBoxViewport(o)) return static_cast<const QWidget*>(o->parent());
  return nullptr;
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

QRect seenPart(const QWidget* box) {
  if (!box || !box->isVisible() || box->window()->isMinimized()) return {};
  // What its containers leave of it, less the controls drawn over it; of a
  // scrolled box, of the area that shows its text (the box's own region
  // leaves out that area, a child that paints itself whole).
  const auto* area = qobject_cast<const QAbstractScrollArea*>(box);
  const QWidget* shows = area ? area->viewport() : box;
  const QRect shown = shows->visibleRegion().boundingRect();
  if (shown.isEmpty()) return {};
  const QRect onScreen(shows->mapToGlobal(shown.topLeft()), shown.size());
  const QScreen* screen = box->screen();
  return screen ? onScreen & screen->geometry() : onScreen;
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
      if (!key->matches(QKeySequence::Paste)) return false;
      const QWidget* box = textBoxOf(receiver);
      return box && (seenPart(box).isEmpty() || !holdsText(clipboardOfKey(key)));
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
