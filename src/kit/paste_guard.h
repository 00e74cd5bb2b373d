#pragma once
// Pasting into a multi-line or rich text box (QTextEdit, QPlainTextEdit and
// their kinds, read-only ones included) only when there is text to paste.
// Qt's paste into these boxes reads the clipboard's first format without
// asking whether there is one: on X, a clipboard that nobody owns (nothing
// copied since the display started, or the program that copied has ended
// since) hands over data with no formats at all, and the paste ends the
// program. A paste with nothing on the clipboard it reads, or with no text
// in it (a picture), does nothing.
//
// A paste into a box the installer cannot see (a box a window keeps out of
// sight to hold the focus, placed outside its window) does nothing and shows
// nothing, whatever the clipboard holds: the kit's one-line boxes check it
// where they paste, the multi-line ones here, at the paste keys (seenPart).
//
// Two guards, one rule (hasTextToPaste):
// - the kit's multi-line boxes (MultiLineBox, PlainMultiLineBox: what the
//   layout and ControlArray::Load make for a QTextEdit or QPlainTextEdit)
//   check the data where the box reads it, whatever the road to it: Ctrl+V,
//   Shift+Insert, Ctrl+Shift+Insert, the middle button, the context menu's
//   Paste chosen any time after the menu opened, a drop. They paste a copy
//   of the text taken at that moment, never the other program's live data;
// - every other box of the program (those Qt makes inside its own dialogs)
//   is guarded at the paste keys and the middle button as they arrive
//   (refuses, in Application::notify).

#include <QClipboard>
#include <QPlainTextEdit>
#include <QRect>
#include <QTextEdit>
#include <memory>

class QEvent;
class QWidget;
class QKeyEvent;
class QMimeData;
class QObject;

namespace paste_guard {

// Whether `data` holds text to paste: data with at least one format, text
// among them. Data without a single format is nothing, whatever the
// platform says.
bool hasTextToPaste(const QMimeData* data);

// The part of `box` the installer sees, in the screen's coordinates: what
// its window shows of it (not cut off by its containers, not under a control
// drawn over it), on its screen. Empty for a hidden box and for one placed
// out of its window's sight.
QRect seenPart(const QWidget* box);

// The text of `source` as it is at this moment (plain, HTML and Qt's rich
// text, where present) in data of our own; null when there is no text to
// paste.
std::unique_ptr<QMimeData> textToPaste(const QMimeData* source);

// The clipboard a paste key reads: Ctrl+Shift+Insert pastes the selection
// where there is one, as the boxes themselves decide.
QClipboard::Mode clipboardOfKey(const QKeyEvent* key);

// Whether `event`, on its way to `receiver`, is a paste into a multi-line
// box with no text on the clipboard it reads, or into one the installer
// cannot see: the application drops it before any window or box sees it
// (Application::notify).
bool refuses(QObject* receiver, const QEvent* event);

}  // namespace paste_guard

// The kit's rich text box: a QTextEdit that pastes and takes drops only of
// text (see above).
class MultiLineBox : public QTextEdit {
  Q_OBJECT
 public:
  using QTextEdit::QTextEdit;
 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

// The kit's plain text box, the same for a QPlainTextEdit.
class PlainMultiLineBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  using QPlainTextEdit::QPlainTextEdit;
 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};
