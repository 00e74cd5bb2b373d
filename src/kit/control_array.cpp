#include "kit/control_array.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "kit/control_looks.h"
#include "kit/controls.h"
#include "kit/handlers.h"

namespace control_array_detail {

namespace {

void copyWidget(const QWidget* from, QWidget* to) {
  // Dynamic properties first: the exact twips geometry, the colours as
  // numbers, Tag, the control mark. The geometry below then matches them.
  for (const QByteArray& name : from->dynamicPropertyNames()) to->setProperty(name, from->property(name));
  to->setGeometry(from->geometry());
  to->setFont(from->font());
  to->setPalette(from->palette());
  to->setAutoFillBackground(from->autoFillBackground());
  to->setStyleSheet(from->styleSheet());
  to->setEnabled(from->isEnabled());
  to->setCursor(from->cursor());
  to->setMouseTracking(from->hasMouseTracking());
  to->setAttribute(Qt::WA_TransparentForMouseEvents, from->testAttribute(Qt::WA_TransparentForMouseEvents));
  to->setToolTip(from->toolTip());

  if (auto* f = qobject_cast<const QCheckBox*>(from); f && control_looks::wrapsCaption(f))
    control_looks::wrapCaption(static_cast<QCheckBox*>(to));
  if (auto* f = qobject_cast<const QLabel*>(from)) {
    auto* t = static_cast<QLabel*>(to);
    t->setText(f->text());
    t->setAlignment(f->alignment());
    t->setWordWrap(f->wordWrap());
    t->setScaledContents(f->hasScaledContents());
    t->setFrameShape(f->frameShape());
    const QPixmap pm = f->pixmap();
    if (!pm.isNull()) t->setPixmap(pm);
  } else if (auto* f = qobject_cast<const QAbstractButton*>(from)) {
    auto* t = static_cast<QAbstractButton*>(to);
    t->setText(f->text());
    t->setIcon(f->icon());
    t->setIconSize(f->iconSize());
    t->setCheckable(f->isCheckable());
  } else if (auto* f = qobject_cast<const QLineEdit*>(from)) {
    auto* t = static_cast<QLineEdit*>(to);
    t->setText(f->text());
    t->setAlignment(f->alignment());
    t->setReadOnly(f->isReadOnly());
    t->setMaxLength(f->maxLength());
    // The template's form: a copy takes, typed, pasted or dropped, what
    // the template takes.
    t->setValidator(f->validator());
  } else if (auto* f = qobject_cast<const QTextEdit*>(from)) {
    static_cast<QTextEdit*>(to)->setHtml(f->toHtml());
  } else if (auto* f = qobject_cast<const QPlainTextEdit*>(from)) {
    static_cast<QPlainTextEdit*>(to)->setPlainText(f->toPlainText());
  } else if (auto* f = qobject_cast<const QGroupBox*>(from)) {
    auto* t = static_cast<QGroupBox*>(to);
    t->setTitle(f->title());
    t->setFlat(f->isFlat());
  } else if (auto* f = qobject_cast<const QAbstractSlider*>(from)) {
    auto* t = static_cast<QAbstractSlider*>(to);
    t->setOrientation(f->orientation());
    t->setRange(f->minimum(), f->maximum());
    t->setSingleStep(f->singleStep());
    t->setPageStep(f->pageStep());
    t->setValue(f->value());
  } else if (auto* f = qobject_cast<const Shape*>(from)) {
    auto* t = static_cast<Shape*>(to);
    t->FillColor = f->FillColor;
    t->BorderColor = f->BorderColor;
    t->BorderWidth = f->BorderWidth;
    t->filled = f->filled;
  } else if (auto* f = qobject_cast<const Line*>(from)) {
    auto* t = static_cast<Line*>(to);
    t->X1 = f->X1;
    t->Y1 = f->Y1;
    t->X2 = f->X2;
    t->Y2 = f->Y2;
    t->BorderColor = f->BorderColor;
    t->BorderWidth = f->BorderWidth;
  }
}

}  // namespace

void copyControl(const QObject* from, QObject* to) {
  if (from->isWidgetType()) {
    copyWidget(static_cast<const QWidget*>(from), static_cast<QWidget*>(to));
    return;
  }
  for (const QByteArray& name : from->dynamicPropertyNames()) to->setProperty(name, from->property(name));
  if (auto* f = qobject_cast<const Timer*>(from)) {
    auto* t = static_cast<Timer*>(to);
    t->setInterval(f->Interval());
    t->setEnabled(f->Enabled());
  }
}

namespace {
// A control leaving its window must not stay the window's focus widget: a
// window that is not active keeps its focus widget through a hide, and once
// the control is detached and deleted the window would still name it (the
// window system asks for it at the next activation). The focus goes to the
// next control of the window that stays and can take it, or else nowhere.
void handFocusOn(QWidget* leaving) {
  QWidget* window = leaving->window();
  QWidget* focused = window->focusWidget();
  if (!focused || (focused != leaving && !leaving->isAncestorOf(focused))) return;
  for (QWidget* w = leaving->nextInFocusChain(); w && w != leaving; w = w->nextInFocusChain()) {
    if (w == window || w->window() != window || leaving->isAncestorOf(w)) continue;
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    w->setFocus(Qt::OtherFocusReason);
    if (window->focusWidget() == w) return;
  }
  focused->clearFocus();
}
}  // namespace

void discard(QObject* element) {
  if (auto* t = qobject_cast<Timer*>(element)) t->setEnabled(false);
  if (element->isWidgetType()) handFocusOn(static_cast<QWidget*>(element));
  if (element->isWidgetType()) static_cast<QWidget*>(element)->hide();
  element->setProperty("isControl", false);
  element->setParent(nullptr);
  // Not under a handler of its own that is still running (one waiting in a
  // question while the bus reception rebuilds the array): the event that
  // started that handler is still being delivered to the element.
  handlers::deleteElementWhenIdle(element);
}

void fail(const QString& arrayName, const QString& what) {
  throw std::out_of_range(QStringLiteral("control array %1 %2").arg(arrayName, what).toStdString());
}

void markAsControl(QObject* o, const QString& name) {
  o->setObjectName(name);
  o->setProperty("isControl", true);
}

}  // namespace control_array_detail
