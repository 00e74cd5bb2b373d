// A message naming a file whose name is wider than the screen and has no
// blank or separator to break at (a project named in one word, 300
// characters of path): the box stays on the screen and its text is broken
// where it must, every character of it shown inside the box, none cut at
// the box's edge.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTextLayout>

#include "fixtures/open_box.h"
#include "kit/dialogs.h"
#include "kit/long_name_message.h"

TEST(LongNameMessage, TheNameIsBrokenWhereItMustAndShowsWholeInTheBox) {
  ASSERT_GT(QFontMetrics(QApplication::font()).horizontalAdvance(long_name_message::kName),
            QGuiApplication::primaryScreen()->availableGeometry().width())
      << "a name wider than the screen";
  // A path wider than the screen, and a file's name alone in quotes.
  for (const QString& prompt : {long_name_message::prompt(), long_name_message::quotedPrompt()}) {
    SCOPED_TRACE(prompt.left(40).toStdString());
    EXPECT_TRUE(fixtures::whileBoxOpen([&] { dialogs::MsgBox(prompt, dialogs::vbExclamation); }, [&](QWidget* box) {
      auto* label = box->findChild<QLabel*>("qt_msgbox_label");
      ASSERT_TRUE(label);
      EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry())) << "the box on the screen";
      EXPECT_TRUE(box->rect().contains(label->geometry())) << "its text inside it";
      EXPECT_EQ(long_name_message::shown(*label), prompt) << "nothing lost, nothing added";
      EXPECT_EQ(long_name_message::linesPastTheEdge(*label), QStringList()) << "every line within the box";
      EXPECT_EQ(long_name_message::inkAtTheEdge(*label), 0) << "no letter cut at the text's right edge";
    }));
    // The script records the prompt as given.
    dialogs::MsgBox(prompt);
    EXPECT_EQ(dialogs::shown().back().prompt, prompt);
  }
}
