// Marks and captions on a window drawn smaller (a small screen, more so
// with the text at 150 %), read from their pixels as the installer sees
// them: the mark of a check box or option button at the window's scale
// where its control has room for it, the platform's own where the window is
// drawn as laid out; every line of a caption that its button draws by its
// letters (the service window's menu, whose captions wrap onto two lines).
#include <gtest/gtest.h>

#include <QTest>

#include "fixtures/drawn_pixels.h"
#include "kit/layout.h"
#include "service/service_fixture.h"

namespace {

// Check boxes and option buttons as tall as a row of the windows (300
// twips), as a tall row (400) and as a roomy one (600).
struct Marks : QWidget {
  ControlArray<QCheckBox> Check1{"Check1"};
  ControlArray<QRadioButton> Option1{"Option1"};
  static constexpr double kHeights[] = {300, 400, 600};

  Marks() {
    std::vector<layout::Row> rows;
    for (int i = 0; i < int(std::size(kHeights)); ++i) {
      const double top = 120 + 700 * i;
      rows.push_back(layout::checkBox(Check1, i, 120, top, 2400, kHeights[i], "Ignora"));
      rows.push_back(layout::option(Option1, i, 2700, top, 2400, kHeights[i], "Canali singoli"));
    }
    layout::build(this, rows);
    Check1[1]->setChecked(true);
    Option1[2]->setChecked(true);
    twips::setWidth(this, 5400);
    twips::setHeight(this, 2400);
  }
};

}  // namespace

TEST(DrawnAtScale, AMarkIsDrawnAtItsWindowsScaleWhereItsControlHasRoom) {
  for (const double scale : {1.0, 0.8, 0.55}) {
    SCOPED_TRACE(scale);
    Marks w;
    w.show();
    twips::setScale(&w, scale);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    std::vector<QAbstractButton*> boxes;
    for (auto [i, box] : w.Check1) boxes.push_back(box);
    for (auto [i, box] : w.Option1) boxes.push_back(box);
    int roomy = 0;
    for (QAbstractButton* box : boxes) {
      SCOPED_TRACE(box->objectName().toStdString());
      const int side = drawn_pixels::markSideAtScale(box);
      const QSize drawn = drawn_pixels::drawnMark(box);
      const double ratio = box->devicePixelRatioF();
      if (side > std::min(box->width(), box->height() - 2)) {
        // No room: the mark is kept within its control, a pixel spare.
        EXPECT_LE(drawn.height(), std::ceil((box->height() - 2) * ratio));
        continue;
      }
      ++roomy;
      const QSize wanted = drawn_pixels::platformMark(box, side);
      EXPECT_NEAR(drawn.width(), wanted.width(), 1) << "a mark of " << side << " pixels at this scale";
      EXPECT_NEAR(drawn.height(), wanted.height(), 1) << "a mark of " << side << " pixels at this scale";
    }
    EXPECT_GE(roomy, 2) << "the roomy row has room for its marks";
  }
}

// Drawn at 80 % (a laptop's screen), the menu buttons' two-line captions
// would bring the top and bottom of their letters onto the button's border
// at the platform's pitch: they are drawn by their letters, within the
// border, and both lines show ("MONITOR DI" over "LINEA BUS").
TEST(DrawnAtScale, EveryLineOfACaptionDrawnByItsLettersShows) {
  service_fixture::Bench bench;
  bench.prepare();
  SERVICE& w = bench.open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  twips::setScale(&w, 0.8);
  for (QPushButton* button : {w.Command8, w.Command1, w.Command3}) {
    SCOPED_TRACE(button->text().toStdString());
    QStyleOptionButton opt;
    opt.initFrom(button);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    const QSize letters = drawn_pixels::captionLetters(button);
    const QFontMetrics metrics(button->font(), button);
    ASSERT_GT(letters.height(), metrics.capHeight() * 3 / 2) << "two lines of letters";
    ASSERT_GT(metrics.boundingRect(contents, Qt::AlignCenter | Qt::TextWordWrap, button->text()).height(),
              button->height() - 4)
        << "lines at the platform's pitch would reach the border: drawn by their letters";
    const QRect drawn = drawn_pixels::drawnCaption(button);
    EXPECT_GE(drawn.height(), letters.height() - 1);
    EXPECT_GE(drawn.width(), letters.width() - 2);
    EXPECT_TRUE(button->rect().adjusted(2, 2, -2, -2).contains(drawn)) << "within the border, a pixel clear of it";
  }
}
