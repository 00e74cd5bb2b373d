// A message naming a project in a folder whose long name has no blank, on
// a screen of 1600 x 900 at 100 %: the name is narrower than the screen
// but wider than the box Qt makes there (at most 1000 pixels), and every
// character of it shows inside the box, its lines within the box's text.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <cmath>

#include "fixtures/open_box.h"
#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "kit/long_name_message.h"

TEST(LongNameMessageOnTheScreen, AFolderNameWithoutABlankShowsWholeInTheBox) {
  ASSERT_TRUE(real_display::active());
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_EQ(real_display::screenPixels(), QSize(1600, 900)) << "runs on the tier's screen of 1600 x 900";
  ASSERT_NEAR(screen->devicePixelRatio(), 1.0, 0.01);
  const int nameWidth = QFontMetrics(QApplication::font()).horizontalAdvance(long_name_message::kFolder);
  ASSERT_GT(nameWidth, 1000) << "a name wider than the box Qt makes";
  ASSERT_LT(nameWidth, screen->availableGeometry().width() - 150) << "a name narrower than the screen";
  const QString prompt = long_name_message::folderPrompt();
  EXPECT_TRUE(fixtures::whileBoxOpen([&] { dialogs::MsgBox(prompt, dialogs::vbExclamation); }, [&](QWidget* box) {
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_TRUE(label);
    // The frame is asked of the X server: the frame Qt holds for a window
    // is read once and kept, and may be the empty one read before the
    // window manager told its edges.
    ASSERT_TRUE(real_display::framedByTheWindowManager(box)) << "the window manager framed the box";
    const QRect frame = real_display::answeredFrame(box);
    EXPECT_TRUE(screen->availableGeometry().contains(frame))
        << "the box on the screen: " << frame.x() << ", " << frame.y() << " " << frame.width() << " x "
        << frame.height();
    EXPECT_TRUE(box->rect().contains(label->geometry()))
        << "its text inside it: the box " << box->width() << " wide, its text " << label->x() << " to "
        << label->geometry().right();
    EXPECT_EQ(long_name_message::shown(*label), prompt) << "nothing lost, nothing added";
    EXPECT_EQ(long_name_message::linesPastTheEdge(*label), QStringList()) << "every line within the text's width";
    EXPECT_EQ(long_name_message::inkAtTheEdge(*label), 0) << "no letter cut at the text's right edge";
  }));
}
