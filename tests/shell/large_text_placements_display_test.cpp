// Small placements on a laptop of 1280 x 800 whose desktop draws the text
// at 150 %, read from the screen as the installer sees it: the module
// editor's INGRESSI and USCITE frames draw their top line between their
// title and the caption of their first row ("Ingresso 1", "Relè 1"), not
// through its letters; a message naming a file whose path has no blank and
// is wider than the screen lies on the screen with its frame, its text
// broken where it must and whole. Run on another display, they fail.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <cmath>

#include "fixtures/drawn_pixels.h"
#include "fixtures/open_box.h"
#include "kit/long_name_message.h"
#include "shell/every_window.h"

using namespace every_window;

namespace {

// Whether the display is the laptop's: 1280 x 800 of its own pixels, the
// text at 150 %.
::testing::AssertionResult theLaptopsScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double ratio = screen->devicePixelRatio();
  const QSize pixels(int(std::lround(screen->geometry().width() * ratio)),
                     int(std::lround(screen->geometry().height() * ratio)));
  if (pixels == QSize(1280, 800) && std::abs(ratio - 1.5) < 0.01) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "runs on a screen of 1280 x 800 at 150 % (KORVO_TEST_SCREEN=1280x800@144), "
                                       << "this one is " << pixels.width() << " x " << pixels.height() << " at "
                                       << ratio * 100 << " %";
}

}  // namespace

TEST(SmallScreenLargeText, TheModuleEditorsFrameLinesLieAboveTheirFirstRows) {
  ASSERT_TRUE(real_display::active());
  ASSERT_TRUE(theLaptopsScreen());
  code("003011")(pageUp());
  ASSERT_TRUE(fixtures::waitFor([] { return way_back::up(loaded<MODULI>()); }, 20000)) << "no module editor";
  MODULI& m = Forms::get<MODULI>();
  for (const auto& [frame, row] : {std::pair<Frame*, Frame*>{m.Frame1, m.Frame_ingressi[1]},
                                    std::pair<Frame*, Frame*>{m.Frame2, m.Frame_out[1]}}) {
    SCOPED_TRACE(frame->title().toStdString() + " over \"" + row->title().toStdString() + "\"");
    const double ratio = frame->devicePixelRatioF();
    const int line = drawn_pixels::frameTopLine(frame);
    ASSERT_GE(line, 0) << "no top line";
    const auto title = drawn_pixels::letterRows(frame, QRect(0, 0, frame->width(), row->y()));
    const auto caption = drawn_pixels::letterRows(row);
    ASSERT_GE(title.second, 0) << "no title";
    ASSERT_GE(caption.first, 0) << "no caption";
    EXPECT_GT(line, title.second) << "below the title's letters";
    EXPECT_LT(line, int(row->y() * ratio) + caption.first - 1) << "above the first row's caption, a pixel clear";
  }
  dialogs::answer(dialogs::vbYes);
  m.Unload();
}

TEST(SmallScreenLargeText, AMessageNamingAFileWiderThanTheScreenShowsItWholeOnTheScreen) {
  ASSERT_TRUE(real_display::active());
  ASSERT_TRUE(theLaptopsScreen());
  pageUp();
  const QString prompt = long_name_message::prompt();
  EXPECT_TRUE(fixtures::whileBoxOpen([&] { dialogs::MsgBox(prompt, dialogs::vbExclamation); }, [&](QWidget* box) {
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_TRUE(label);
    ASSERT_TRUE(real_display::framedByTheWindowManager(box)) << "the window manager framed the box";
    const QRect frame = real_display::answeredFrame(box);
    EXPECT_TRUE(QRect(QPoint(0, 0), real_display::screenPixels()).contains(frame))
        << "the box with its frame on the screen: " << frame.x() << ", " << frame.y() << " " << frame.width()
        << " x " << frame.height();
    EXPECT_TRUE(box->rect().contains(label->geometry())) << "its text inside it";
    EXPECT_EQ(long_name_message::shown(*label), prompt) << "nothing lost, nothing added";
    EXPECT_EQ(long_name_message::linesPastTheEdge(*label), QStringList()) << "every line within the box";
    EXPECT_EQ(long_name_message::inkAtTheEdge(*label), 0) << "no letter cut at the text's right edge";
  }));
}
