// The kit's one-line box: pasted and dropped text taken as typing would
// take it.
#include "platform/line_box.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>

#include "platform/code_page.h"
#include "platform/paste_guard.h"
#include "platform/text_limit.h"

namespace {

// The text a drag or the clipboard offers, read once (the program that
// offers it may end meanwhile); null when it holds no text.
QString textOf(const QMimeData* data) {
  const auto copy = paste_guard::textToPaste(data);
  return copy ? copy->text() : QString();
}

}  // namespace

LineBox::LineBox(QWidget* parent) : QLineEdit(parent) { text_limit::giveDefaultForm(this); }

void LineBox::setTyping(Typing typing) { typing_ = std::move(typing); }

// Each character as the typing filter takes it typed; the form of the box
// judges the whole text as it lands.
std::optional<QString> LineBox::typed(const QString& text) const {
  if (!typing_ || text_limit::hasOwnForm(this)) return text;
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    // The code the filter sees typed; no key types a control character or
    // one the code page lacks (-1).
    int key = code_page::keyCode(c);
    if (key < 32) return std::nullopt;
    typing_(key);
    if (key < 32) return std::nullopt;  // dropped, or made an editing key
    out += code_page::ofKeyCode(key);
  }
  return out;
}

std::optional<QString> LineBox::taken(const QString& text, int from, int replaced) const {
  std::optional<QString> piece = typed(text);
  if (!piece) return std::nullopt;
  // The box keeps the beginning that fits, as it does of a text typed on.
  const qsizetype room = maxLength() - (this->text().size() - replaced);
  piece = piece->left(std::max<qsizetype>(room, 0));
  // Judged whole, also over a text set from code that is outside the form
  // (a prompt), which the box itself would let any edit change.
  if (const QValidator* form = validator()) {
    QString whole = this->text();
    whole.replace(from, replaced, *piece);
    int pos = from + int(piece->size());
    if (form->validate(whole, pos) == QValidator::Invalid) return std::nullopt;
  }
  return piece;
}

std::optional<QString> LineBox::taken(const QString& text) const {
  if (hasSelectedText()) return taken(text, selectionStart(), int(selectedText().size()));
  return taken(text, cursorPosition(), 0);
}

std::optional<QString> LineBox::dropped(const QDropEvent* e) const {
  const QString text = textOf(e->mimeData());
  if (text.isEmpty() || isReadOnly()) return std::nullopt;
  // Dropped where the pointer is, the selection left in place.
  return taken(text, const_cast<LineBox*>(this)->cursorPositionAt(e->position().toPoint()), 0);
}

void LineBox::pasteFrom(int clipboardMode) {
  if (isReadOnly()) return;
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QString text = clipboard ? textOf(clipboard->mimeData(QClipboard::Mode(clipboardMode))) : QString();
  if (text.isEmpty()) return;
  if (const std::optional<QString> t = taken(text)) insert(*t);
}

void LineBox::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Paste)) {
    pasteFrom(paste_guard::clipboardOfKey(e));
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void LineBox::mouseReleaseEvent(QMouseEvent* e) {
  // The middle button pastes the selection where the platform has one.
  if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    pasteFrom(QClipboard::Selection);
    e->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

void LineBox::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's Paste (in any language, the entry with the paste key beside
  // it) takes the same road as the paste keys.
  const QString pasteKey = "\t" + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* entry : menu->actions()) {
    if (!entry->text().endsWith(pasteKey)) continue;
    QObject::disconnect(entry, nullptr, this, nullptr);
    connect(entry, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
  }
  menu->popup(e->globalPos());
}

void LineBox::dragEnterEvent(QDragEnterEvent* e) {
  if (!dropped(e)) {
    e->ignore();
    return;
  }
  QLineEdit::dragEnterEvent(e);
}

void LineBox::dragMoveEvent(QDragMoveEvent* e) {
  if (!dropped(e)) {
    e->ignore();
    return;
  }
  QLineEdit::dragMoveEvent(e);
}

void LineBox::dropEvent(QDropEvent* e) {
  const std::optional<QString> t = dropped(e);
  if (!t) {
    e->ignore();
    return;
  }
  // The box drops what the event carries: the text as typing takes it.
  QMimeData data;
  data.setText(*t);
  QDropEvent as(e->position(), e->possibleActions(), &data, e->buttons(), e->modifiers(), e->type());
  as.setDropAction(e->dropAction());
  QLineEdit::dropEvent(&as);
  e->setDropAction(as.dropAction());
  e->setAccepted(as.isAccepted());
}
