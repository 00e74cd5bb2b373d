#pragma once
// Control events as the window code relies on them. Window files connect to
// control signals only through these binders; each kind of event keeps its
// rules here, once:
//
//   events::onClick(Command1, [this] { Command1_Click(); });
//   events::onClick(Label1, [this](int i) { Label1_Click(i); });   // a ControlArray
//   events::onMouseDown(Label10, [this](int i, int button, int shift, double x, double y) {
//     Label10_MouseDown(i, button, shift, x, y);
//   });
//
// Every binder takes a single control or a ControlArray; for an array the
// handler gets the element's index first, and serves the elements present
// and every element added or loaded later. A control may have several
// binders (Click and DblClick, say); each runs its own handler.
//
// Mouse positions are in twips of the control (its top-left corner is 0, 0).
// A control sees only its own mouse events: a press on a label inside a
// frame is the label's, not the frame's; and once a control has the press,
// the moves and the release until the button comes up are its own too, even
// outside it.

#include <QString>
#include <QtGlobal>
#include <functional>

#include "kit/control_array.h"

class QComboBox;
class QListWidget;
class QWidget;
class Timer;

namespace events {

// Mouse buttons (each alone in MouseDown and MouseUp, combined in MouseMove).
enum : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
// Shift state, combined.
enum : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

using Handler = std::function<void()>;
using IndexHandler = std::function<void(int index)>;
using MouseHandler = std::function<void(int button, int shift, double x, double y)>;
using IndexMouseHandler = std::function<void(int index, int button, int shift, double x, double y)>;
using KeyHandler = std::function<void(int& keyAscii)>;
using IndexKeyHandler = std::function<void(int index, int& keyAscii)>;
using ItemHandler = std::function<void(int item)>;
using IndexItemHandler = std::function<void(int index, int item)>;
using DropHandler = std::function<void(QWidget* source, double x, double y)>;
using IndexDropHandler = std::function<void(int index, QWidget* source, double x, double y)>;

// ---- Click ----
// By kind of control:
// - button: a user click (mouse, or Space on the focused button) and
//   click() from code;
// - check box: every change of its value, from code or by the user (a user
//   click always changes it); setting the value it already has runs nothing;
// - option button: only the button that becomes selected (never the one
//   switched off), from code or by the user; a user click on the button
//   already selected runs it again;
// - combo box: a selection set from code when it changes to another entry,
//   and every user choice, also of the entry already chosen (once);
// - list box: the same as a combo box, for rows; in a list whose rows are
//   ticked by selecting them (below, ItemCheck) the Click of a press runs
//   after the press has ticked or unticked the row;
// - any other control (label, picture, frame, text box, shape, the window
//   itself): the mouse button pressed and released over it. A double-click
//   gives Click, then DblClick (not a second Click).
void onClick(QWidget* control, Handler handler);
// The mouse button pressed the second time in a double-click (after Click).
void onDblClick(QWidget* control, Handler handler);

// ---- Change ----
// - text box (QLineEdit), multi-line or rich text box (QTextEdit,
//   QPlainTextEdit), editable combo box: the text changed, set from code or
//   typed by the user;
// - slider and scroll bar (QAbstractSlider): the value changed by code, by
//   a click on the track or an arrow, by the keyboard or the wheel, and once
//   when the user releases the dragged thumb at another value.
// Other controls have no Change: binding one throws std::invalid_argument.
void onChange(QWidget* control, Handler handler);
// Slider and scroll bar: the value changes while the user drags the thumb
// (the value is already the new one when the handler runs); a slider also
// when the user moves it with the keyboard (arrows, Page Up/Down, Home,
// End), which runs its Change too. A scroll bar moved with the keyboard
// runs only its Change.
// List box: its rows scroll, by the user (scroll bar, wheel, keys) or from
// code.
void onScroll(QWidget* slider, Handler handler);

// ---- mouse ----
// MouseDown: a button goes down over the control (not the second press of a
// double-click, which is DblClick). MouseUp: it comes up, wherever the
// pointer is. MouseMove: the pointer moves over the control, or anywhere
// while a button pressed on the control is held; `button` holds the buttons
// held (0 when none). x and y: the pointer in twips of the control, where
// the program has put it (a window moved by the program counts as there at
// once, however late the window manager moves it).
void onMouseDown(QWidget* control, MouseHandler handler);
void onMouseMove(QWidget* control, MouseHandler handler);
void onMouseUp(QWidget* control, MouseHandler handler);

// ---- focus ----
// The control receives or loses the focus within its window: moving to
// another window of the program or another program and back runs neither,
// nor does a combo box's list dropping down.
void onGotFocus(QWidget* control, Handler handler);
void onLostFocus(QWidget* control, Handler handler);

// ---- keys ----
// Sees each typed character as its code in the code page (0-255, the euro
// sign 128: system/code_page.h); it may change the code (the character of
// the new code is typed) or set it to 0 (the key is dropped). Keys without
// a character of the page (arrows, Delete, Tab) are not seen, nor a paste.
void onKeyPress(QWidget* control, KeyHandler handler);

// ---- combo box: DropDown ----
// The user opens the list; the handler runs before it opens, so it may
// refill the list. The combo box must be a ComboBox (the layout's combo
// boxes are); another one throws std::invalid_argument.
void onDropDown(QComboBox* box, Handler handler);

// ---- list with check marks: ItemCheck ----
// A row's check mark changes, by the user or from code; the handler gets
// the row. Adding a row runs nothing. In a list that chooses several rows
// at a time (MultiSelection, set before binding) a row's selection is its
// check mark: selecting or deselecting a row, by a click, Space or code
// (setSelected, clearSelection), runs the handler for that row; a row made
// current from code without selecting it (setCurrentRow(row,
// QItemSelectionModel::NoUpdate)) is no tick.
void onItemCheck(QListWidget* list, ItemHandler handler);

// ---- drag and drop ----
// A drag begins at a left press on a draggable control (or from code with
// beginDrag, in a MouseDown handler) and ends where the mouse button is
// released: the control under the pointer then runs its DragDrop handler,
// with the dragged control and the drop point in twips of the target. A
// drop on a control without a DragDrop handler does nothing (it does not
// pass to the control's container).
void onDragDrop(QWidget* target, DropHandler handler);
// Every left press on `source` begins a drag; the control still sees the
// press and the release itself.
void makeDraggable(QWidget* source);
// Begins a drag of `source` now (the mouse button is down).
void beginDrag(QWidget* source);

// ---- timer ----
void onTimer(Timer* timer, Handler handler);

// ---- the same for control arrays: the handler gets the index first ----
template <class T>
void onClick(ControlArray<T>& a, IndexHandler h) {
  a.bindEach([h](int i, T* c) { onClick(c, [h, i] { h(i); }); });
}
template <class T>
void onDblClick(ControlArray<T>& a, IndexHandler h) {
  a.bindEach([h](int i, T* c) { onDblClick(c, [h, i] { h(i); }); });
}
template <class T>
void onChange(ControlArray<T>& a, IndexHandler h) {
  a.bindEach([h](int i, T* c) { onChange(c, [h, i] { h(i); }); });
}
template <class T>
void onScroll(ControlArray<T>& a, IndexHandler h) {
  a.bindEach([h](int i, T* c) { onScroll(c, [h, i] { h(i); }); });
}
template <class T>
void onMouseDown(ControlArray<T>& a, IndexMouseHandler h) {
  a.bindEach([h](int i, T* c) { onMouseDown(c, [h, i](int b, int s, double x, double y) { h(i, b, s, x, y); }); });
}
template <class T>
void onMouseMove(ControlArray<T>& a, IndexMouseHandler h) {
  a.bindEach([h](int i, T* c) { onMouseMove(c, [h, i](int b, int s, double x, double y) { h(i, b, s, x, y); }); });
}
template <class T>
void onMouseUp(ControlArray<T>& a, IndexMouseHandler h) {
  a.bindEach([h](int i, T* c) { onMouseUp(c, [h, i](int b, int s, double x, double y) { h(i, b, s, x, y); }); });
}
template <class T>
void onGotFocus(ControlArray<T>& a, IndexHandler h) {
  a.bindEach([h](int i, T* c) { onGotFocus(c, [h, i] { h(i); }); });
}
template <class T>
void onLostFocus(ControlArray<T>& a, IndexHandler h) {
  a.bindEach([h](int i, T* c) { onLostFocus(c, [h, i] { h(i); }); });
}
template <class T>
void onKeyPress(ControlArray<T>& a, IndexKeyHandler h) {
  a.bindEach([h](int i, T* c) { onKeyPress(c, [h, i](int& k) { h(i, k); }); });
}
template <class T>
void onDropDown(ControlArray<T>& a, IndexHandler h) {
  a.bindEach([h](int i, T* c) { onDropDown(c, [h, i] { h(i); }); });
}
template <class T>
void onItemCheck(ControlArray<T>& a, IndexItemHandler h) {
  a.bindEach([h](int i, T* c) { onItemCheck(c, [h, i](int item) { h(i, item); }); });
}
template <class T>
void onDragDrop(ControlArray<T>& a, IndexDropHandler h) {
  a.bindEach([h](int i, T* c) { onDragDrop(c, [h, i](QWidget* s, double x, double y) { h(i, s, x, y); }); });
}
template <class T>
void makeDraggable(ControlArray<T>& a) {
  a.bindEach([](int, T* c) { makeDraggable(c); });
}
template <class T>
void onTimer(ControlArray<T>& a, IndexHandler h) {
  a.bindEach([h](int i, T* c) { onTimer(c, [h, i] { h(i); }); });
}

// ---- earlier names, kept for the windows that use them ----
// The Click of a combo box and of a list box (see onClick).
void onComboClick(QComboBox* box, Handler handler);
void onListClick(QListWidget* list, Handler handler);

// ---- filling lists ----
// Filling a combo box from code as the original's lists were filled: adding
// an item never selects it and clearing never runs the click handler (a Qt
// combo box would select its first item and report a change). The item's
// data is kept as its ItemData (Qt::UserRole).
void addItem(QComboBox* box, const QString& text, qlonglong itemData = 0);
void clearItems(QComboBox* box);
// ItemData of item i (0 when the item has none).
qlonglong itemData(const QComboBox* box, int i);
// The same for a list box: the item keeps its ItemData in Qt::UserRole. In
// a list with check marks (the layout's checkList) the item gets an empty
// check mark.
void addItem(QListWidget* list, const QString& text, qlonglong itemData = 0);
qlonglong itemData(const QListWidget* list, int i);

}  // namespace events
