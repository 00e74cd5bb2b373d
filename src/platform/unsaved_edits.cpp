#include "platform/unsaved_edits.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QVariantMap>
#include <utility>

#include "platform/dialogs.h"
#include "shared/variabili.h"

namespace unsaved_edits {

namespace {

constexpr const char* kKept = "korvo.keptEdits";
constexpr const char* kNotKept = "korvo.notKept";
constexpr const char* kUnsavedWhen = "korvo.unsavedWhen";

// The window's own test of edits its controls do not show; a child of the
// window, so that it goes with it.
class UnsavedWhen : public QObject {
 public:
  UnsavedWhen(QWidget* window, std::function<bool()> test) : QObject(window), test_(std::move(test)) {
    setObjectName(kUnsavedWhen);
  }
  bool holds() const { return test_ && test_(); }

 private:
  std::function<bool()> test_;
};

const UnsavedWhen* unsavedTest(const QWidget* window) {
  return dynamic_cast<const UnsavedWhen*>(window->findChild<QObject*>(kUnsavedWhen, Qt::FindDirectChildrenOnly));
}

// What an editing control shows, or a null string for a control that
// edits nothing (a label-like read-only box, a push button).
QString shown(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly() ? QString() : "L" + e->text();
  if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->isReadOnly() ? QString() : "T" + e->toPlainText();
  if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->isReadOnly() ? QString() : "P" + e->toPlainText();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->isCheckable() ? (b->isChecked() ? "B1" : "B0") : QString();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return "C" + QString::number(c->currentIndex()) + ":" + c->currentText();
  if (auto* s = qobject_cast<const QAbstractSlider*>(w)) return "S" + QString::number(s->value());
  if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return "N" + s->text();
  return {};
}

// The editing controls of a window, each under a key that stays the same
// for the control's life (its address; a control deleted and another made
// at the same address is compared as the same control, which at worst asks
// once too often).
QVariantMap snapshot(const QWidget* window) {
  QVariantMap values;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (w->property(kNotKept).toBool()) continue;
    // The line edit inside a combo box or spin box is the box's own.
    if (qobject_cast<const QComboBox*>(w->parentWidget()) || qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
      continue;
    const QString value = shown(w);
    if (value.isNull()) continue;
    values.insert(QString::number(reinterpret_cast<quintptr>(w), 16), value);
  }
  return values;
}

}  // namespace

void kept(QWidget* window) { window->setProperty(kKept, snapshot(window)); }

void forget(QWidget* window) {
  window->setProperty(kKept, QVariant());
  delete unsavedTest(window);
}

void unsavedWhen(QWidget* window, std::function<bool()> unsaved) {
  delete unsavedTest(window);
  new UnsavedWhen(window, std::move(unsaved));
}

void notKept(QWidget* control) { control->setProperty(kNotKept, true); }

bool changed(const QWidget* window) {
  if (const UnsavedWhen* test = unsavedTest(window); test && test->holds()) return true;
  const QVariant keptValue = window->property(kKept);
  if (!keptValue.isValid()) return false;
  const QVariantMap before = keptValue.toMap();
  const QVariantMap now = snapshot(window);
  for (auto it = now.cbegin(); it != now.cend(); ++it) {
    const auto was = before.find(it.key());
    if (was != before.cend() && was.value().toString() != it.value().toString()) return true;
  }
  return false;
}

bool mayClose(QWidget* window) {
  if (!changed(window)) return true;
  return dialogs::MsgBox(VARIABILI::MSG[63], dialogs::vbYesNo, " ") == dialogs::vbYes;
}

}  // namespace unsaved_edits
