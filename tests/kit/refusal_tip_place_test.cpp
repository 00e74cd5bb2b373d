// Where the tip of a refused paste lies when the box is cut by its frame at
// its left or top (a box laid out past its frame's edge, more so on a
// window drawn smaller): under the part of the box the installer sees, its
// left edge at that part's, not under the box's hidden corner, and nothing
// of it over that part. (On a real display the tip's pixels are read from
// the screen: refusal_tip_place_display_test.cpp.)
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "kit/cut_box.h"
#include "kit/line_box.h"
#include "shared/lingue.h"

TEST(RefusalTip, LiesUnderThePartOfABoxItsFrameLetsShow) {
  LINGUE::ITALIANO();
  struct Case {
    const char* cut;
    double left, top;  // the box's place in its frame, twips
  };
  const Case cases[] = {
      {"at its left", -900, 900}, {"at its top", 600, -150}, {"at its left and top", -900, -150}};
  for (const double scale : {1.0, 0.6}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.cut) + " at a scale of " + std::to_string(scale));
      cut_box::Window w(c.left, c.top);
      w.move(40, 30);
      w.show();
      twips::setScale(&w, scale);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
      const QRect seen = cut_box::seenPart(w);
      ASSERT_FALSE(seen.isEmpty());
      ASSERT_NE(seen, cut_box::onScreen(w.Text1)) << "the frame cuts the box";

      w.Text1->setFocus();
      QGuiApplication::clipboard()->setText("Sala");
      QTest::keySequence(w.Text1, QKeySequence::Paste);
      QLabel* tip = LineBox::shownTip();
      ASSERT_NE(tip, nullptr) << "the paste is refused";
      ASSERT_TRUE(QTest::qWaitForWindowExposed(tip));
      const QRect at = tip->frameGeometry();
      EXPECT_EQ(at.left(), seen.left()) << "its left edge at the seen part's";
      EXPECT_EQ(at.top(), seen.bottom() + 1) << "just under the box";
      EXPECT_FALSE(at.intersects(seen)) << "nothing of the box it speaks of under it";

      LineBox::hideTip();
    }
  }
  QGuiApplication::clipboard()->clear();
}
