// A question a test scripted no answer for ends the test at once, failed,
// with the question's text, whatever the buttons it offers: OK and Cancel,
// Yes and No, Yes, No and Cancel, with or without an icon. A plain message
// (only OK) asks nothing and lets the test go on. The first case below
// meets a question as a fault would plant it: a modal window closed with
// an edit not saved asks MSG(63) before it drops it; taken as "No", the
// window stays up and its caller waits inside it until ctest gives up on
// the test minutes later.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "kit/dialogs.h"
#include "kit/form.h"
#include "kit/layout.h"
#include "kit/unsaved_edits.h"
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

// The cases below run alone, each in a process of its own (a question
// ends that process): how it ended and what it printed.
struct Ended {
  bool ended = false;  // within the margin
  QProcess::ExitStatus status = QProcess::NormalExit;
  int code = 0;
  QString output;
};

Ended runAlone(const QString& filter) {
  QProcess test;
  test.setProcessChannelMode(QProcess::MergedChannels);
  test.start(QCoreApplication::applicationFilePath(), {"--gtest_also_run_disabled_tests", "--gtest_filter=" + filter});
  Ended e;
  // "At once" against "never": the margin is a busy machine's.
  e.ended = test.waitForFinished(30000);
  if (!e.ended) test.kill();
  test.waitForFinished();
  e.status = test.exitStatus();
  e.code = test.exitCode();
  e.output = QString::fromUtf8(test.readAll());
  return e;
}

QString failure(const QString& prompt) {
  return "A question no answer was scripted for (dialogs::answer) was shown in a modal window's wait: \"" + prompt +
         "\"";
}

// The buttons (and icon) of a message box asked in a modal window's wait.
struct Kind {
  const char* name;
  int buttons;
  bool asks;  // a choice to make, against a message to read
};

const Kind kKinds[] = {
    {"OKCancel", dialogs::vbOKCancel, true},
    {"OKCancelExclamation", dialogs::vbOKCancel + dialogs::vbExclamation, true},
    {"YesNoCancel", dialogs::vbYesNoCancel, true},
    {"YesNoCancelQuestion", dialogs::vbYesNoCancel + dialogs::vbQuestion, true},
    {"YesNo", dialogs::vbYesNo, true},
    {"YesNoCritical", dialogs::vbYesNo + dialogs::vbCritical, true},
    {"OKOnly", dialogs::vbOKOnly, false},
    {"OKOnlyInformation", dialogs::vbOKOnly + dialogs::vbInformation, false},
};

class AskedInAModalWait : public ::testing::TestWithParam<Kind> {};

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
  const Ended e = runAlone("UnansweredQuestion.DISABLED_*");
  ASSERT_TRUE(e.ended) << "the test still waited in the window after 30 s:\n" << e.output.toStdString();
  EXPECT_EQ(e.status, QProcess::NormalExit);
  EXPECT_NE(e.code, 0);
  LINGUE::ITALIANO();
  EXPECT_TRUE(e.output.contains(failure(VARIABILI::MSG[63]))) << e.output.toStdString();
}

// Run by the test below in a process of its own: a message box of the kind
// asked while a modal window waits, the window closed after it.
TEST_P(AskedInAModalWait, DISABLED_ThenTheWindowCloses) {
  Edited& w = *new Edited;
  QTimer::singleShot(0, [&w] {
    dialogs::MsgBox("Proseguire con la scansione ?", GetParam().buttons, "Domanda");
    w.close();
  });
  w.Show(Form::vbModal);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AskedInAModalWait, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

TEST(UnansweredQuestion, EveryKindOfQuestionFailsTheTestAndAMessageDoesNot) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    const Ended e = runAlone(QString("Kinds/AskedInAModalWait.DISABLED_ThenTheWindowCloses/") + k.name);
    ASSERT_TRUE(e.ended) << "the test still waited in the window after 30 s:\n" << e.output.toStdString();
    EXPECT_EQ(e.status, QProcess::NormalExit);
    const bool failed = e.output.contains(failure("Proseguire con la scansione ?") + " (title \"Domanda\")");
    EXPECT_EQ(failed, k.asks) << e.output.toStdString();
    EXPECT_EQ(e.code != 0, k.asks) << e.output.toStdString();
    // The case ran, to its end when nothing was asked.
    EXPECT_TRUE(e.output.contains(k.asks ? "[ RUN      ]" : "[  PASSED  ] 1 test")) << e.output.toStdString();
  }
}
