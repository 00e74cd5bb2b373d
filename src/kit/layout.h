#pragma once
// A window's controls declared as a table that reads like its layout, and
// the one builder that makes them. Each row names the window member (or the
// control array element) the control goes to, its name, its place and size
// in twips, and its caption; setters add font, colours, alignment,
// visibility and the container:
//
//   void Form3::buildLayout() {
//     using namespace layout;
//     build(this, {
//         frame(Frame21, "Frame21", 0, 0, 22820, 12000).back(0x402010),
//         label(Label23, "Label23", 72, 8352, 2268, 240).fore(0x00FF00).center(),
//         frame(Frame2, "Frame2", 4464, 408, 9600, 1400).back(0xF0E8E0).hidden(),
//         label(Label12, "Label12", 240, 240, 8400, 300).in("Frame2"),
//         textBox(Text3, "Text3", 240, 700, 3000, 420).font(12).in("Frame2"),
//         button(Command2, 0, 240, 7400, 1800, 500, "ESCI").in("Frame5"),   // Command2(0)
//         timer(Timer2, "Timer2", 100),
//     });
//   }
//
// The first two arguments of a row are the target and its key: a member
// pointer and the control's name (`Label23, "Label23"`), or a ControlArray
// and the element's index (`Command2, 0`; the element is named
// "Command2_0"). The member's type says which class is made: the builder
// makes the kit's own control where the member is the plain Qt class
// (QPushButton: a Button that wraps its caption; QComboBox: a ComboBox that
// reports its drop-down; QCheckBox, QRadioButton: a CheckBox, an
// OptionButton that take a click anywhere on them; QLineEdit: a LineBox that
// takes by paste or drop only what typing takes; QTextEdit, QPlainTextEdit:
// a MultiLineBox, a PlainMultiLineBox that paste only text).
//
// The builder makes each control with makeControl (so window scaling sees
// it), sets its twips geometry (inside a frame, relative to the frame),
// assigns the member or adds the array element, applies the shared style of
// its kind, then the row's own settings. A row lies above the rows before
// it: declare backgrounds first. The table holds no behaviour: bind the
// events after the build (kit/events.h).
//
// Shared styles, by maker:
//   label     caption at the top left, wrapped onto more lines at word
//             boundaries when it is longer than the width; no background
//             of its own (give one with .back)
//   title     a label in bold (a heading or a caption over a group)
//   frame     a captioned container (Frame); .flat() without border
//   textBox   a value box: QLineEdit, or QTextEdit / QPlainTextEdit for a
//             multi-line or rich text box (the member's type decides); the
//             caption is its text
//   button    a command button whose caption wraps (Button); .forwardStep()
//             the one Enter presses (AVANTI)
//   picture   a picture (Image): .picture(pixmap), .stretch() scales it to
//             the control, .center() centres it (top left otherwise)
//   checkBox, option   a check box, an option button (option buttons in
//             the same container are one group)
//   list      a list box; checkList: a list with a check mark on every row
//             added with events::addItem (ItemCheck)
//   combo     a drop-down list (ComboBox); .editable() for one the user
//             types into (its text is a LineBox)
//   shape     a rectangle: an outline in .border colour (black) unless
//             .fill(colour) fills it
//   line      a line from (x1, y1) to (x2, y2) in twips of its container
//   lines     many lines of one container painted by one control (Lines),
//             none shown until placed; .border gives their colour
//   timer     a Timer with its interval, disabled unless .enabled()
//   slider, hScroll, vScroll, progress: .range(min, max)
//   control   any other widget class, made as declared, without a style
//
// A mistake in a table (an unknown container, an element index used twice)
// throws when the window is made, naming the row.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QString>
#include <QTextEdit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/flex_grid.h"

namespace layout {

enum class Kind {
  Label, Title, Frame, TextBox, Button, Picture, CheckBox, Option, List, CheckList, Combo,
  Shape, Line, Lines, Timer, Slider, HScroll, VScroll, Progress, Control
};

// One control of the table. Made by the row makers below; the setters
// return the row, so they chain.
class Row {
 public:
  // Makes the control in `parent`, assigns the target and returns it.
  using Make = std::function<QObject*(QWidget* parent)>;
  Row(Kind kind, QString name, Make make, double left, double top, double width, double height,
      QString caption = QString());

  // Font size in points, bold.
  Row& font(double points);
  Row& bold(bool on = true);
  // Colours as 0x00BBGGRR numbers.
  Row& fore(uint32_t bgr);
  Row& back(uint32_t bgr);
  // Caption alignment (left is the default).
  Row& center();
  Row& right();
  // Visible = False, Enabled = False.
  Row& hidden();
  Row& disabled();
  // The container (a frame or picture made earlier, by its name); rows
  // without one go to the container given to build().
  Row& in(const QString& containerName);
  // The container by pointer: it must exist when the row is written (made
  // by an earlier build), otherwise use its name.
  Row& in(QWidget* container);
  // Mouse pointer over the control.
  Row& cursor(Qt::CursorShape shape);
  // Kind-specific settings (ignored by the other kinds).
  Row& picture(const QPixmap& pm);  // picture
  Row& stretch();                   // picture: scaled to the control
  Row& flat();                      // frame: no border
  Row& editable();                  // combo: the user may type
  Row& fill(uint32_t bgr);          // shape: filled
  Row& border(uint32_t bgr);        // shape, line, lines: border colour
  Row& count(int lines);            // lines: how many (0 to lines - 1)
  Row& interval(int ms);            // timer: Interval
  Row& enabled();                   // timer: ticks from the start
  Row& range(int minimum, int maximum);  // slider, scroll bar, progress
  // button: the window's forward step, which Enter takes
  // (kit/focus_order.h)
  Row& forwardStep();

 private:
  friend struct Builder;
  Kind kind_;
  QString name_;
  Make make_;
  double left_, top_, width_, height_;
  QString caption_;
  double font_ = 0;
  bool bold_ = false;
  std::optional<uint32_t> fore_, back_, fill_, border_;
  Qt::Alignment align_ = Qt::AlignLeft;
  bool visible_ = true;
  bool enabled_ = true;
  QString inName_;
  QWidget* inWidget_ = nullptr;
  bool inGiven_ = false;
  std::optional<Qt::CursorShape> cursor_;
  QPixmap picture_;
  bool stretch_ = false;
  bool flat_ = false;
  bool editable_ = false;
  int interval_ = 0;
  int count_ = 0;
  bool timerEnabled_ = false;
  std::optional<std::pair<int, int>> range_;
  bool forwardStep_ = false;
};

// Makes the controls of the rows, in order, in `container` (the window, or
// a frame made by an earlier build).
void build(QWidget* container, std::initializer_list<Row> rows);
// The same for rows made in a loop (the rows of an array laid out on a grid):
//   std::vector<layout::Row> rows;
//   for (int i = 0; i < 15; ++i)
//     rows.push_back(layout::textBox(Text3, i, 2688, 768 + 384 * i, 2868, 300).in("Frame4"));
//   layout::build(this, rows);
void build(QWidget* container, const std::vector<Row>& rows);

namespace detail {

// The class made for a member of type T.
using control_array_detail::Made;

template <class C>
C* create(QWidget* parent, const QString& name) {
  if constexpr (std::is_base_of_v<QWidget, C>) {
    return makeControl<C>(parent, name);
  } else {
    auto* c = new C(parent);
    control_array_detail::markAsControl(c, name);
    return c;
  }
}

// A row's target: a member with its name, or an array element by index.
template <class Base, class T>
std::pair<QString, Row::Make> into(T*& member, const char* name) {
  static_assert(std::is_base_of_v<Base, T>, "this row maker does not make this kind of control");
  using C = typename Made<T>::type;
  T** target = &member;
  const QString n = QString::fromUtf8(name);
  return {n, [target, n](QWidget* parent) -> QObject* {
            C* c = create<C>(parent, n);
            *target = c;
            return c;
          }};
}

template <class Base, class T>
std::pair<QString, Row::Make> into(ControlArray<T>& array, int index) {
  static_assert(std::is_base_of_v<Base, T>, "this row maker does not make this kind of control");
  using C = typename Made<T>::type;
  ControlArray<T>* a = &array;
  return {array.elementName(index), [a, index](QWidget* parent) -> QObject* {
            if (a->exists(index)) control_array_detail::fail(a->name(), QStringLiteral("already has element %1").arg(index));
            C* c = create<C>(parent, a->elementName(index));
            a->add(index, c);
            return c;
          }};
}

// The control type of a target.
template <class T> T* elementOf(T*& member);
template <class T> T* elementOf(ControlArray<T>& array);

template <class Base, class Target, class Key>
Row row(Kind kind, Target& target, Key key, double l, double t, double w, double h, const QString& caption) {
  auto [name, make] = into<Base>(target, key);
  return Row(kind, name, std::move(make), l, t, w, h, caption);
}

}  // namespace detail

// ---- row makers: (target, name or index, left, top, width, height[, caption]) ----

template <class Target, class Key>
Row label(Target& target, Key key, double l, double t, double w, double h, const QString& caption = {}) {
  return detail::row<QLabel>(Kind::Label, target, key, l, t, w, h, caption);
}
template <class Target, class Key>
Row title(Target& target, Key key, double l, double t, double w, double h, const QString& caption = {}) {
  return detail::row<QLabel>(Kind::Title, target, key, l, t, w, h, caption);
}
template <class Target, class Key>
Row frame(Target& target, Key key, double l, double t, double w, double h, const QString& caption = {}) {
  return detail::row<::Frame>(Kind::Frame, target, key, l, t, w, h, caption);
}
template <class Target, class Key>
Row textBox(Target& target, Key key, double l, double t, double w, double h, const QString& text = {}) {
  using T = std::remove_pointer_t<std::remove_reference_t<decltype(detail::elementOf(target))>>;
  static_assert(std::is_base_of_v<QLineEdit, T> || std::is_base_of_v<QTextEdit, T> ||
                    std::is_base_of_v<QPlainTextEdit, T>,
                "a text box is a QLineEdit, QTextEdit or QPlainTextEdit");
  return detail::row<QWidget>(Kind::TextBox, target, key, l, t, w, h, text);
}
template <class Target, class Key>
Row button(Target& target, Key key, double l, double t, double w, double h, const QString& caption = {}) {
  return detail::row<QPushButton>(Kind::Button, target, key, l, t, w, h, caption);
}
template <class Target, class Key>
Row picture(Target& target, Key key, double l, double t, double w, double h) {
  return detail::row<QLabel>(Kind::Picture, target, key, l, t, w, h, QString());
}
template <class Target, class Key>
Row checkBox(Target& target, Key key, double l, double t, double w, double h, const QString& caption = {}) {
  return detail::row<QCheckBox>(Kind::CheckBox, target, key, l, t, w, h, caption);
}
template <class Target, class Key>
Row option(Target& target, Key key, double l, double t, double w, double h, const QString& caption = {}) {
  return detail::row<QRadioButton>(Kind::Option, target, key, l, t, w, h, caption);
}
template <class Target, class Key>
Row list(Target& target, Key key, double l, double t, double w, double h) {
  return detail::row<QListWidget>(Kind::List, target, key, l, t, w, h, QString());
}
template <class Target, class Key>
Row checkList(Target& target, Key key, double l, double t, double w, double h) {
  return detail::row<QListWidget>(Kind::CheckList, target, key, l, t, w, h, QString());
}
template <class Target, class Key>
Row combo(Target& target, Key key, double l, double t, double w, double h) {
  return detail::row<QComboBox>(Kind::Combo, target, key, l, t, w, h, QString());
}
template <class Target, class Key>
Row shape(Target& target, Key key, double l, double t, double w, double h) {
  return detail::row<::Shape>(Kind::Shape, target, key, l, t, w, h, QString());
}
// A line from (x1, y1) to (x2, y2), in twips of its container.
template <class Target, class Key>
Row line(Target& target, Key key, double x1, double y1, double x2, double y2) {
  return detail::row<::Line>(Kind::Line, target, key, x1, y1, x2, y2, QString());
}
// Lines 0 to count - 1 of one container, painted by one control.
template <class Target, class Key>
Row lines(Target& target, Key key, int count) {
  return detail::row<::Lines>(Kind::Lines, target, key, 0, 0, 0, 0, QString()).count(count);
}
// A timer with its interval in milliseconds (disabled unless .enabled()).
template <class Target, class Key>
Row timer(Target& target, Key key, int interval) {
  return detail::row<::Timer>(Kind::Timer, target, key, 0, 0, 0, 0, QString()).interval(interval);
}
template <class Target, class Key>
Row slider(Target& target, Key key, double l, double t, double w, double h) {
  return detail::row<QSlider>(Kind::Slider, target, key, l, t, w, h, QString());
}
template <class Target, class Key>
Row hScroll(Target& target, Key key, double l, double t, double w, double h) {
  return detail::row<QScrollBar>(Kind::HScroll, target, key, l, t, w, h, QString());
}
template <class Target, class Key>
Row vScroll(Target& target, Key key, double l, double t, double w, double h) {
  return detail::row<QScrollBar>(Kind::VScroll, target, key, l, t, w, h, QString());
}
template <class Target, class Key>
Row progress(Target& target, Key key, double l, double t, double w, double h) {
  return detail::row<QProgressBar>(Kind::Progress, target, key, l, t, w, h, QString());
}
// A grid (MSFlexGrid), made as declared.
template <class Target, class Key>
Row flexGrid(Target& target, Key key, double l, double t, double w, double h) {
  return detail::row<::MSFlexGrid>(Kind::Control, target, key, l, t, w, h, QString());
}
// Any other widget, made as declared, with no style.
template <class Target, class Key>
Row control(Target& target, Key key, double l, double t, double w, double h) {
  return detail::row<QWidget>(Kind::Control, target, key, l, t, w, h, QString());
}

}  // namespace layout
