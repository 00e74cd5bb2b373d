#pragma once
// A control array: a family of like controls under one name, reached by
// index, served by one event handler that receives the index.
//
//   ControlArray<ClickLabel> Label10{"Label10"};   // a member of the window
//   Label10[3]->setText("...");                     // throws when there is no element 3
//   for (auto [i, label] : Label10) label->hide();  // in index order
//
// Elements come from the window's layout table at any index (an array may
// start at 1 or have holes). Further elements are made at run time from the
// lowest existing element, the hidden template (element 0 as a rule):
//
//   Label10.unloadAbove(0);              // before a rebuild, highest first
//   for (int i = 1; i <= n; ++i) {
//     ClickLabel* l = Label10.Load(i);   // a copy of element 0, hidden
//     twips::setTop(l, 500 + 285 * i);
//     l->show();
//   }
//
// Handlers bound to the array with the events:: binders serve the elements
// present and every element added or loaded later.
//
// A missing index is a programming error: it throws std::out_of_range naming
// the array and the index (the application's event guard shows it), never a
// null pointer.

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "kit/line_box.h"  // what the kit makes for a QLineEdit

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class Button;
class CheckBox;
class ComboBox;
class MultiLineBox;
class OptionButton;
class PlainMultiLineBox;

namespace control_array_detail {
// The class the kit makes for a control declared as T: its own control
// where T is the plain Qt class (kit/controls.h, kit/paste_guard.h),
// for the layout's rows and for the elements loaded at run time alike.
template <class T> struct Made { using type = T; };
template <> struct Made<QPushButton> { using type = Button; };
template <> struct Made<QComboBox> { using type = ComboBox; };
template <> struct Made<QCheckBox> { using type = CheckBox; };
template <> struct Made<QRadioButton> { using type = OptionButton; };
template <> struct Made<QTextEdit> { using type = MultiLineBox; };
template <> struct Made<QPlainTextEdit> { using type = PlainMultiLineBox; };
template <> struct Made<QLineEdit> { using type = LineBox; };

// Copies what a loaded element takes from its template: geometry in twips,
// font, colours, caption or text, alignment, picture, shape and line
// properties, a timer's interval and enabled state, and the dynamic
// properties (Tag and the like).
void copyControl(const QObject* from, QObject* to);
// Takes an unloaded element off its window at once (it no longer counts
// among the window's controls, and what still reaches it runs no handler)
// and deletes it when control returns to the event loop once no handler of
// its own runs (see handlers.h): it may be unloaded from one of its own
// handlers, or while one of them waits.
void discard(QObject* element);
[[noreturn]] void fail(const QString& arrayName, const QString& what);
// Marks an object as one of a window's controls (see makeControl).
void markAsControl(QObject* o, const QString& name);
}  // namespace control_array_detail

template <class T>
class ControlArray {
  static_assert(std::is_base_of_v<QObject, T>, "a control array holds controls");

 public:
  explicit ControlArray(QString name) : name_(std::move(name)) {}
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  const QString& name() const { return name_; }
  // Object name of element i: the array's name, "_" and the index
  // ("Label1_0"), as tests and window code find it.
  QString elementName(int index) const { return name_ + "_" + QString::number(index); }

  // Element `index`; std::out_of_range when there is none.
  T* operator[](int index) const { return at(index); }
  T* at(int index) const {
    auto it = elements_.find(index);
    if (it == elements_.end())
      control_array_detail::fail(name_, QStringLiteral("has no element %1").arg(index));
    return it->second;
  }
  bool exists(int index) const { return elements_.count(index) != 0; }

  // Lowest and highest index; std::out_of_range for an array without elements.
  int LBound() const {
    if (elements_.empty()) control_array_detail::fail(name_, QStringLiteral("has no elements"));
    return elements_.begin()->first;
  }
  int UBound() const {
    if (elements_.empty()) control_array_detail::fail(name_, QStringLiteral("has no elements"));
    return elements_.rbegin()->first;
  }
  int count() const { return int(elements_.size()); }
  bool empty() const { return elements_.empty(); }
  std::vector<int> indexes() const {
    std::vector<int> out;
    for (const auto& e : elements_) out.push_back(e.first);
    return out;
  }
  // Index of an element (a drag source, say), -1 when it is not one.
  int indexOf(const QObject* control) const {
    for (const auto& [i, c] : elements_)
      if (c == control) return i;
    return -1;
  }

  // In index order: for (auto [i, control] : array).
  auto begin() const { return elements_.cbegin(); }
  auto end() const { return elements_.cend(); }

  // Puts a design-time element at `index` (the layout builder does this);
  // the handlers already bound to the array are bound to it.
  void add(int index, T* control) {
    if (!control) control_array_detail::fail(name_, QStringLiteral("element %1 is null").arg(index));
    if (exists(index)) control_array_detail::fail(name_, QStringLiteral("already has element %1").arg(index));
    elements_[index] = control;
    for (const auto& bind : binders_) bind(index, control);
  }

  // Makes element `index` at run time from the lowest existing element (the
  // template): of the class the layout makes, same parent, position, size,
  // font, colours and caption; it starts hidden. Handlers bound to the array
  // serve it.
  T* Load(int index) {
    if (exists(index)) control_array_detail::fail(name_, QStringLiteral("element %1 is already loaded").arg(index));
    const T* tmpl = at(LBound());
    using C = typename control_array_detail::Made<T>::type;
    T* c = nullptr;
    if constexpr (std::is_base_of_v<QWidget, T>) {
      c = new C(tmpl->parentWidget());
    } else {
      c = new C(tmpl->parent());
    }
    control_array_detail::markAsControl(c, elementName(index));
    control_array_detail::copyControl(tmpl, c);
    if constexpr (std::is_base_of_v<QWidget, T>) c->hide();
    loaded_.insert(index);
    add(index, c);
    return c;
  }

  // Removes an element made by Load. Elements of the layout cannot be
  // unloaded (a programming error, like a missing index).
  void Unload(int index) {
    T* c = at(index);
    if (!loaded_.count(index))
      control_array_detail::fail(name_, QStringLiteral("element %1 belongs to the layout and cannot be unloaded").arg(index));
    elements_.erase(index);
    loaded_.erase(index);
    control_array_detail::discard(c);
  }

  // Unloads every element above `index` (the template, as a rule), from the
  // highest index down. Checks first that all of them were loaded at run
  // time, so a failure leaves the array as it was.
  void unloadAbove(int index = 0) {
    std::vector<int> doomed;
    for (auto it = elements_.rbegin(); it != elements_.rend() && it->first > index; ++it) {
      if (!loaded_.count(it->first))
        control_array_detail::fail(name_, QStringLiteral("element %1 belongs to the layout and cannot be unloaded").arg(it->first));
      doomed.push_back(it->first);
    }
    for (int i : doomed) Unload(i);
  }

  // Runs `bind` for every element now and for every element added or
  // loaded later (the events:: binders of arrays use this).
  void bindEach(std::function<void(int index, T* control)> bind) {
    for (const auto& [i, c] : elements_) bind(i, c);
    binders_.push_back(std::move(bind));
  }

 private:
  QString name_;
  std::map<int, T*> elements_;
  std::set<int> loaded_;  // indexes made by Load
  std::vector<std::function<void(int, T*)>> binders_;
};
