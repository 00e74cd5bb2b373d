// A shape's border is drawn whole, each of its four lines within the shape,
// on a screen of the windows' own pixels and on desktops that draw each of
// them as a fraction more of the screen's (the text at 125 % and 150 %).
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "kit/controls.h"

TEST(ShapeBorder, EachLineIsDrawnInsideTheShapeAtEveryTextScale) {
  for (const double ratio : {1.0, 1.25, 1.5}) {
    SCOPED_TRACE(ratio);
    Shape shape;
    shape.filled = false;
    shape.BorderColor = 0xFFFFFF;
    shape.resize(49, 22);
    // Drawn a pixel of the window in from the picture's corner, where a
    // fraction of the screen's pixel begins at 150 %, as in a window.
    QImage picture(int(51 * ratio), int(24 * ratio), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::black);
    shape.render(&picture, QPoint(1, 1), QRegion(), QWidget::RenderFlags());
    // The shape's outermost pixels in the picture's, those at least half
    // covered; a line shows as a white pixel among the two on the shape's
    // side of its edge.
    const auto px = [ratio](int windows) { return int(std::lround(windows * ratio)); };
    const int left = px(1), top = px(1), right = px(50) - 1, bottom = px(23) - 1;
    const auto shows = [&picture](int x0, int y0, int dx, int dy) {
      return picture.pixelColor(x0, y0) == Qt::white || picture.pixelColor(x0 + dx, y0 + dy) == Qt::white;
    };
    const int midX = picture.width() / 2, midY = picture.height() / 2;
    EXPECT_TRUE(shows(midX, top, 0, 1)) << "top";
    EXPECT_TRUE(shows(midX, bottom, 0, -1)) << "bottom";
    EXPECT_TRUE(shows(left, midY, 1, 0)) << "left";
    EXPECT_TRUE(shows(right, midY, -1, 0)) << "right";
    EXPECT_EQ(picture.pixelColor(midX, midY), QColor(Qt::black));
  }
}
