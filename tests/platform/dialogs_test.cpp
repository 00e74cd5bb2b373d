// The message and input boxes as the program shows them (not scripted):
// each is wide enough for the window manager to show its title whole, however
// short its prompt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "fixtures/fit.h"
#include "platform/dialogs.h"

namespace {

// Runs `open`, which shows a modal box through src/platform/dialogs; once
// the box is on the screen, `measure` reads it, and the box is closed.
void whileShown(const std::function<void()>& open, const std::function<void(QWidget*)>& measure) {
  bool found = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !box->isVisible()) return;
    poll.stop();
    found = true;
    measure(box);
    box->close();
  });
  poll.start(10);
  QTimer::singleShot(5000, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  dialogs::useScript(false);
  open();
  dialogs::useScript(true);
  EXPECT_TRUE(found);
}

}  // namespace

TEST(Dialogs, EveryBoxShowsItsTitleWhole) {
  struct Case {
    const char* what;
    std::function<void()> open;
    QString title;
  };
  const QString longTitle = QStringLiteral("Il file dei codici IR non è utilizzabile");
  const std::vector<Case> cases = {
      {"a short message, the program's title", [] { dialogs::MsgBox("Need Data File ", dialogs::vbOKOnly); },
       dialogs::defaultTitle()},
      {"a short message, a long title", [&] { dialogs::MsgBox("OK?", dialogs::vbOKOnly, longTitle); }, longTitle},
      {"a short question", [] { dialogs::MsgBox("?", dialogs::vbYesNo + dialogs::vbQuestion); },
       dialogs::defaultTitle()},
      {"an input box with a long title", [&] { dialogs::InputBox("Nome", longTitle); }, longTitle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    whileShown(c.open, [&c](QWidget* box) {
      EXPECT_EQ(box->windowTitle(), c.title);
      EXPECT_EQ(fit::missingTitle(box), 0) << box->width();
    });
  }
}
