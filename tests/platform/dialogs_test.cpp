// The message and input boxes as the program shows them (not scripted):
// each is wide enough for the window manager to show its title whole, however
// short its prompt.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fit.h"
#include "fixtures/open_box.h"
#include "platform/dialogs.h"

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
    EXPECT_TRUE(fixtures::whileBoxOpen(c.open, [&c](QWidget* box) {
      EXPECT_EQ(box->windowTitle(), c.title);
      EXPECT_EQ(fit::missingTitle(box), 0) << box->width();
    }));
  }
}
