// The room the program's style gives above a caption for the accents of
// its capitals is given only to a caption with an accented capital: any
// other is drawn where the platform's own style draws it. Moved down with
// the others, the two-line captions of the service window's tight menu
// buttons ("ANALISI    CENTRALINA") lose the bottom of their second line.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QProxyStyle>
#include <QStyleFactory>
#include <algorithm>
#include <memory>

#include "kit/control_looks.h"
#include "service/service_fixture.h"

namespace {

using service_fixture::Service;

// `w` as it is painted with `style` (the application's when null).
QImage painted(QWidget* w, QStyle* style) {
  w->setStyle(style);
  const QImage image = w->grab().toImage();
  w->setStyle(nullptr);
  return image;
}

// A new one of the platform's own style, which the program's style draws
// with: not the program's style's own, which hands every caption back to it.
std::unique_ptr<QStyle> platformStyle() {
  auto* programs = qobject_cast<QProxyStyle*>(QApplication::style());
  if (!programs) return nullptr;
  return std::unique_ptr<QStyle>(QStyleFactory::create(programs->baseStyle()->name()));
}

bool hasAccentedCapital(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isUpper() && c.unicode() > 127; });
}

QString caption(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return {};
}

TEST_F(Service, CaptionsWithoutAnAccentedCapitalAreDrawnWhereThePlatformDrawsThem) {
  const std::unique_ptr<QStyle> platform = platformStyle();
  ASSERT_NE(platform, nullptr);
  SERVICE& w = open();
  QPushButton* twoLines = w.Command1;
  ASSERT_EQ(twoLines->text(), "ANALISI    CENTRALINA");
  // The fonts of the test leave room for the accents above the capitals:
  // a caption moved down for them would show here.
  ASSERT_GT(control_looks::accentRoom(twoLines->font()), 0);

  ASSERT_TRUE(twoLines->isVisible());
  for (QWidget* control : w.findChildren<QWidget*>()) {
    const QString text = caption(control);
    if (text.isEmpty() || hasAccentedCapital(text) || !control->isVisible()) continue;
    SCOPED_TRACE(control->objectName().toStdString() + " \"" + text.toStdString() + "\"");
    EXPECT_TRUE(painted(control, nullptr) == painted(control, platform.get()))
        << "drawn elsewhere than the platform's own style draws it";
  }

  // A caption with an accented capital is given the room: drawn lower. (A
  // button whose letters, accents included, would reach its border draws
  // them by its letters, whatever the style: a label at the top of its
  // control shows the style's room.)
  QLabel* label = nullptr;
  for (QLabel* l : w.findChildren<QLabel*>())
    if (!label && l->isVisible() && l->pixmap().isNull() && !l->text().isEmpty() && (l->alignment() & Qt::AlignTop))
      label = l;
  ASSERT_NE(label, nullptr);
  label->setText(QStringLiteral("ÉLECTRIQUE"));
  EXPECT_FALSE(painted(label, nullptr) == painted(label, platform.get()));
}

}  // namespace
