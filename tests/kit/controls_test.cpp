// Control events as the windows rely on them: key handlers and list clicks,
// driven with real key presses and mouse clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include "kit/controls.h"
#include "shell/funzioni_comuni.h"

namespace {

// A window with two text boxes; the first passes typed keys through a filter.
struct TwoBoxes {
  QWidget window;
  QLineEdit* filtered = new QLineEdit(&window);
  QLineEdit* next = new QLineEdit(&window);
  TwoBoxes() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(filtered);
    layout->addWidget(next);
    events::onKeyPress(filtered, [](int& k) { FUNZIONI_COMUNI::FILTRO_NUMERI(k); });
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    filtered->setFocus();
  }
};

}  // namespace

TEST(KeyHandler, EditingAndFocusKeysAreNotTypedCharacters) {
  // Tab moves on to the next box and Delete deletes: neither types a
  // character, so a filter never sees (and never drops) them.
  TwoBoxes w;
  QTest::keyClicks(w.filtered, "123x");
  EXPECT_EQ(w.filtered->text(), "123");
  w.filtered->setCursorPosition(0);
  QTest::keyClick(w.filtered, Qt::Key_Delete);
  EXPECT_EQ(w.filtered->text(), "23");
  // A Delete key whose text is the DEL character, as some keyboards give it.
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
  QApplication::sendEvent(w.filtered, &del);
  EXPECT_EQ(w.filtered->text(), "3");
  QTest::keyClick(w.filtered, Qt::Key_Tab);
  EXPECT_TRUE(w.next->hasFocus());
  QTest::keyClick(w.next, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(w.filtered->hasFocus());
}

TEST(ListClick, OneUserClickRunsTheHandlerOnce) {
  QListWidget list;
  list.addItems({"uno", "due", "tre"});
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  int runs = 0;
  events::onListClick(&list, [&] { ++runs; });

  // The button goes down and comes up in separate turns of the event loop,
  // as a real click does.
  auto clickRow = [&](int row) {
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, at);
    QTest::qWait(30);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
    QTest::qWait(30);
  };
  clickRow(1);
  EXPECT_EQ(runs, 1) << "a new row";
  clickRow(1);
  EXPECT_EQ(runs, 2) << "the row already chosen";

  // Set from code: runs once, and only when the row changes.
  list.setCurrentRow(2);
  list.setCurrentRow(2);
  EXPECT_EQ(runs, 3);
  // A user's click on the row code chose still runs it.
  clickRow(2);
  EXPECT_EQ(runs, 4);
}
