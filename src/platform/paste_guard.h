#pragma once
// Pasting into a multi-line or rich text box (QTextEdit, QPlainTextEdit and
// their kinds, read-only ones included) only when there is text to paste,
// for every box of the program. Qt's paste into these boxes reads the
// clipboard's first format without asking whether there is one: on X, a
// clipboard that nobody owns (nothing copied since the display started)
// hands over data with no formats at all, and the paste ends the program.
// A paste with nothing on the clipboard it reads, or with no text in it (a
// picture), does nothing: Ctrl+V, Shift+Insert, Ctrl+Shift+Insert (the
// selection) and the middle button's paste of the selection. The context
// menu's Paste is offered by the box only when the clipboard holds text.

class QEvent;
class QObject;

namespace paste_guard {

// Whether `event`, on its way to `receiver`, is a paste into a multi-line
// box with no text on the clipboard it reads: the application drops it
// before any window or box sees it (Application::notify).
bool refuses(QObject* receiver, const QEvent* event);

}  // namespace paste_guard
