#include "kit/unsaved_edits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QVariantMap>
#include <algorithm>

#include "kit/dialogs.h"
#include "kit/waits.h"
#include "shared/lingue.h"

namespace unsaved_edits {

namespace {

constexpr const char* kKept = "korvo.keptEdits";
constexpr const char* kNotKept = "korvo.notKept";
constexpr const char* kId = "korvo.keptId";
constexpr const char* kEditedBy = "korvo.editedBy";
constexpr const char* kKnownAs = "korvo.knownAs";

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

// The key under which a control's kept value is held: a number given the
// first time the control is kept, so that a control made later (even at a
// deleted one's address) is never compared with another's value. The key
// names its control's address too: an array element copies its template's
// properties, and with them a key that is not its own.
QString keyOf(QWidget* w, bool give) {
  static qulonglong next = 0;
  const QString own = "@" + QString::number(reinterpret_cast<quintptr>(w), 16);
  const QString key = w->property(kId).toString();
  if (key.endsWith(own)) return key;
  if (!give) return {};
  w->setProperty(kId, QString::number(++next) + own);
  return w->property(kId).toString();
}

// The editing controls of a window with what each shows, under their keys;
// `give` gives a key to those that have none yet, else they are left out.
QVariantMap snapshot(const QWidget* window, bool give) {
  QVariantMap values;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->property(kNotKept).toBool()) continue;
    // The line edit inside a combo box or spin box is the box's own.
    if (qobject_cast<const QComboBox*>(w->parentWidget()) || qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
      continue;
    const QString value = shown(w);
    if (value.isNull()) continue;
    const QString key = keyOf(w, give);
    if (!key.isNull()) values.insert(key, value);
  }
  return values;
}

}  // namespace

void kept(QWidget* window) { window->setProperty(kKept, snapshot(window, true)); }

void keptNew(QWidget* window) {
  const QVariantMap before = window->property(kKept).toMap();
  QVariantMap values = snapshot(window, true);
  for (auto it = values.begin(); it != values.end(); ++it)
    if (const auto was = before.find(it.key()); was != before.cend()) it.value() = was.value();
  window->setProperty(kKept, values);
}

void keptBy(QWidget* window, std::function<bool()> edited) {
  window->setProperty(kEditedBy, QVariant::fromValue(std::move(edited)));
}

void forget(QWidget* window) {
  window->setProperty(kKept, QVariant());
  window->setProperty(kEditedBy, QVariant());
}

void notKept(QWidget* control) { control->setProperty(kNotKept, true); }

bool changed(const QWidget* window) {
  const QVariant edited = window->property(kEditedBy);
  if (edited.isValid() && edited.value<std::function<bool()>>()()) return true;
  const QVariant keptValue = window->property(kKept);
  if (!keptValue.isValid()) return false;
  const QVariantMap before = keptValue.toMap();
  const QVariantMap now = snapshot(window, false);
  for (auto it = now.cbegin(); it != now.cend(); ++it) {
    const auto was = before.find(it.key());
    if (was != before.cend() && was.value().toString() != it.value().toString()) return true;
  }
  return false;
}

namespace {

// The windows whose question an AskedFirst has had answered "Sì".
std::vector<QPointer<QWidget>>& answeredYes() {
  static std::vector<QPointer<QWidget>> windows;
  return windows;
}

bool answered(const QWidget* window) {
  for (const QPointer<QWidget>& w : answeredYes())
    if (w == window) return true;
  return false;
}

// Whether another window shows `caption` (simplified) in its title bar: one
// on the screen, or one asked about with `window`.
bool captionShared(const QWidget* window, const QString& caption, const std::vector<QPointer<QWidget>>& asked) {
  const auto same = [&](const QWidget* other) {
    return other && other != window && other->windowTitle().simplified() == caption;
  };
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (other->isVisible() && same(other)) return true;
  return std::any_of(asked.begin(), asked.end(), [&](const QPointer<QWidget>& other) { return same(other); });
}

// The title of the question about `window`: its caption, or, where that
// does not tell the window apart, the name it is known by.
QString titleOf(const QWidget* window, const std::vector<QPointer<QWidget>>& asked) {
  const QString caption = window->windowTitle().simplified();
  const QString name = window->property(kKnownAs).toString();
  if (!name.isEmpty() && (caption.isEmpty() || captionShared(window, caption, asked))) return name;
  return caption.isEmpty() ? QStringLiteral(" ") : window->windowTitle();
}

bool askLeaving(const QString& title) {
  return dialogs::MsgBox(LINGUE::text(63), dialogs::vbYesNo, title) == dialogs::vbYes;
}

// The window asked about comes in front of the others, so the box shows over
// it and not over whichever window was active. The question waits for the
// window manager to put it there (a window manager may take a moment, and
// never does for a window it keeps back), but not for long.
void toFront(QWidget* window) {
  if (!window->isVisible()) return;
  if (window->isMinimized()) window->showNormal();
  window->raise();
  window->activateWindow();
  const QPointer<QWidget> w(window);
  waits::serveEventsUntil([w] { return !w || w->isActiveWindow(); }, 1000);
}

}  // namespace

bool mayClose(QWidget* window) {
  if (answered(window) || !changed(window)) return true;
  return leaveWithoutSaving();
}

bool leaveWithoutSaving() { return askLeaving(" "); }

void knownAs(QWidget* window, const QString& name) { window->setProperty(kKnownAs, name.simplified()); }

QString nameOf(const QWidget* window) {
  const QString name = window->property(kKnownAs).toString();
  return name.isEmpty() ? window->windowTitle().simplified() : name;
}

AskedFirst::AskedFirst(const std::vector<QWidget*>& windows) {
  std::vector<QPointer<QWidget>> asked(windows.begin(), windows.end());
  for (const QPointer<QWidget>& w : asked) {
    // A window that went while an earlier question was on the screen has
    // nothing more to ask.
    if (!w || answered(w) || !changed(w)) continue;
    toFront(w);
    if (!w) continue;
    if (!askLeaving(titleOf(w, asked))) {
      agreed_ = false;
      break;
    }
    answered_.push_back(w);
  }
  // Only a leave agreed to lets the windows go unasked.
  if (!agreed_) {
    answered_.clear();
    return;
  }
  for (const QPointer<QWidget>& w : answered_) answeredYes().push_back(w);
}

AskedFirst::~AskedFirst() {
  std::erase_if(answeredYes(), [this](const QPointer<QWidget>& w) {
    if (!w) return true;
    for (const QPointer<QWidget>& mine : answered_)
      if (mine == w) return true;
    return false;
  });
}

}  // namespace unsaved_edits
