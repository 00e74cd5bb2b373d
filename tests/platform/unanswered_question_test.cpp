// A question a test scripted no answer for ends the test at once, failed,
// with the question's text. The case below meets one as a fault would
// plant it: a modal window closed with an edit not saved asks MSG(63)
// before it drops it; taken as "No", the window stays up and its caller
// waits inside it until ctest gives up on the test minutes later.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "platform/form.h"
#include "platform/layout.h"
#include "platform/unsaved_edits.h"
#include "shared/lingue.h"
#include "shared/variabili.h"

namespace {

// A window whose one text box holds what a save keeps.
class Edited : public Form {
 public:
  Edited() : Form("Edited") {
    setWidth(6000);
    setHeight(3000);
    layout::build(this, {layout::textBox(Text1, "Text1", 600, 600, 3000, 400)});
  }
  QLineEdit* Text1 = nullptr;

 protected:
  void Form_Load() override { unsaved_edits::kept(this); }
};

}  // namespace

// Run by the test below in a process of its own (it ends that process).
TEST(UnansweredQuestion, DISABLED_AModalWindowClosedWithAnEditNotSaved) {
  LINGUE::ITALIANO();
  Edited& w = *new Edited;
  QTimer::singleShot(0, [&w] {
    QTest::keyClicks(w.Text1, "Sala");
    w.close();
  });
  w.Show(Form::vbModal);
}

TEST(UnansweredQuestion, FailsTheTestAtOnceWithTheQuestion) {
  QProcess test;
  test.setProcessChannelMode(QProcess::MergedChannels);
  test.start(QCoreApplication::applicationFilePath(),
             {"--gtest_also_run_disabled_tests", "--gtest_filter=UnansweredQuestion.DISABLED_*"});
  // "At once" against "never": the margin is a busy machine's.
  const bool ended = test.waitForFinished(30000);
  if (!ended) test.kill();
  test.waitForFinished();
  const QString output = QString::fromUtf8(test.readAll());
  ASSERT_TRUE(ended) << "the test still waited in the window after 30 s:\n" << output.toStdString();
  EXPECT_EQ(test.exitStatus(), QProcess::NormalExit);
  EXPECT_NE(test.exitCode(), 0);
  LINGUE::ITALIANO();
  EXPECT_TRUE(output.contains("A question no answer was scripted for (dialogs::answer) was shown in a modal window's wait: \"" +
                              VARIABILI::MSG[63] + "\""))
      << output.toStdString();
}
