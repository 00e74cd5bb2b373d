// The tip of a paste refused at a box its frame cuts at its left and top,
// on a real display, as the installer sees the screen: the tip's pixels lie
// under the part of the box that shows, from its left edge; left of it,
// where the box's hidden corner lies, the frame's colour shows as before.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "kit/cut_box.h"
#include "kit/line_box.h"
#include "shared/lingue.h"

namespace {

// The screen's pixel at `p` (in the windows' pixels).
QColor onTheScreen(const QImage& screen, QPoint p) {
  const double ratio = screen.devicePixelRatio();
  return screen.pixelColor(int(p.x() * ratio), int(p.y() * ratio));
}

}  // namespace

TEST(RealDisplay, ARefusalTipShowsUnderThePartOfACutBoxThatShows) {
  ASSERT_TRUE(real_display::active());
  LINGUE::ITALIANO();
  cut_box::Window w(-900, -150);
  w.move(60, 60);
  w.show();
  ASSERT_TRUE(real_display::waitActive(&w));
  const QRect seen = cut_box::seenPart(w);
  ASSERT_LT(seen.width(), w.Text1->width()) << "the frame cuts the box at its left";
  ASSERT_LT(seen.height(), w.Text1->height()) << "and at its top";

  ASSERT_TRUE(real_display::click(w.Text1, w.Text1->mapFromGlobal(seen.center())));
  QGuiApplication::clipboard()->setText("Sala");
  real_display::key("ctrl+v");
  QLabel* tip = nullptr;
  ASSERT_TRUE(fixtures::waitFor([&tip] { return (tip = LineBox::shownTip()) != nullptr; })) << "no tip";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tip));
  const QColor tipColour = tip->palette().color(QPalette::ToolTipBase);
  const QRect at = tip->frameGeometry();
  const QPoint under(seen.left() + 3, at.center().y());
  const QPoint hiddenCorner(cut_box::onScreen(w.Text1).left() + 3, at.center().y());
  QImage screen;
  const bool shown = fixtures::waitFor([&] {
    screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return onTheScreen(screen, under) == tipColour;
  });
  EXPECT_TRUE(shown) << "the tip under the part that shows, at " << under.x() << ", " << under.y() << ": "
                     << onTheScreen(screen, under).name().toStdString();
  EXPECT_NE(onTheScreen(screen, hiddenCorner).name(), tipColour.name()) << "nothing of it under the hidden corner";
  EXPECT_NE(onTheScreen(screen, QPoint(seen.center().x(), seen.bottom() - 1)).name(), tipColour.name())
      << "nothing of it over the box";
  EXPECT_EQ(at.top(), seen.bottom() + 1);
  LineBox::hideTip();
  QGuiApplication::clipboard()->clear();
}
