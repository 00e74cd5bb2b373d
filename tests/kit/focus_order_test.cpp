// Tab in reading order: a window whose table makes its boxes in another
// order (the bottom line first, a line from its right, a frame's boxes from
// the right) is gone through line by line from the top, each line from the
// left, a frame's boxes where the frame stands; Shift+Tab the other way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "kit/controls.h"
#include "kit/focus_order.h"
#include "kit/form.h"
#include "kit/layout.h"

namespace {

class OutOfOrder : public Form {
 public:
  OutOfOrder() : Form("OutOfOrder") {
    setWidth(9000);
    setHeight(6000);
    using namespace layout;
    build(this, {
        textBox(Bottom, "Bottom", 300, 4200, 3000, 360),
        textBox(TopRight, "TopRight", 4500, 300, 3000, 360),
        // A few twips lower than the box beside it: the same line.
        textBox(TopLeft, "TopLeft", 300, 380, 3000, 360),
        frame(Panel, "Panel", 200, 1500, 8400, 1800, "Pannello"),
        textBox(InRight, "InRight", 4300, 600, 3000, 360).in("Panel"),
        textBox(InLeft, "InLeft", 100, 600, 3000, 360).in("Panel"),
    });
  }
  QLineEdit* Bottom = nullptr;
  QLineEdit* TopRight = nullptr;
  QLineEdit* TopLeft = nullptr;
  ::Frame* Panel = nullptr;
  QLineEdit* InRight = nullptr;
  QLineEdit* InLeft = nullptr;
};

QStringList names(const QList<QWidget*>& widgets) {
  QStringList out;
  for (const QWidget* w : widgets) out << w->objectName();
  return out;
}

// The boxes the focus goes to from the first, `key` pressed once for each.
QStringList tabbed(OutOfOrder& w, Qt::KeyboardModifiers modifiers) {
  QStringList out;
  w.TopLeft->setFocus();
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    out << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("nothing"));
  }
  return out;
}

}  // namespace

TEST(FocusOrder, TabGoesInReadingOrderWhateverOrderTheTableMadeTheBoxesIn) {
  OutOfOrder& w = Forms::get<OutOfOrder>();
  w.Show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  const QStringList reading{"TopLeft", "TopRight", "InLeft", "InRight", "Bottom"};
  EXPECT_EQ(names(focus_order::reached(&w)), reading);
  EXPECT_EQ(tabbed(w, Qt::NoModifier), (QStringList{"TopRight", "InLeft", "InRight", "Bottom", "TopLeft"}));
  EXPECT_EQ(tabbed(w, Qt::ShiftModifier), (QStringList{"Bottom", "InRight", "InLeft", "TopRight", "TopLeft"}));
  w.Unload();
}
