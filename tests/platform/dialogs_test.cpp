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

// A title bar has one line: a title's line break shows as one blank, in
// every kind of box, while the script's record keeps the title as given.
TEST(Dialogs, ATitlesLineBreakShowsAsOneBlank) {
  struct Case {
    const char* what;
    QString title;
    QString shown;
  };
  const std::vector<Case> cases = {
      {"CR LF", "Esiste già\r\nAggiornare?", "Esiste già Aggiornare?"},
      {"LF", "Esiste già\nAggiornare?", "Esiste già Aggiornare?"},
      {"CR", "Esiste già\rAggiornare?", "Esiste già Aggiornare?"},
      {"two in a row", "Uno\r\n\r\nDue", "Uno  Due"},
      {"none", "Esiste già", "Esiste già"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::pair<const char*, std::function<void()>>> boxes = {
        {"message", [&c] { dialogs::MsgBox("OK?", dialogs::vbYesNo, c.title); }},
        {"input", [&c] { dialogs::InputBox("Nome", c.title); }},
        {"open file", [&c] { dialogs::openFile(c.title, QString(), "Progetti (*.ZTP)"); }},
    };
    for (const auto& [kind, open] : boxes) {
      SCOPED_TRACE(kind);
      EXPECT_TRUE(fixtures::whileBoxOpen(open, [&c](QWidget* box) { EXPECT_EQ(box->windowTitle(), c.shown); }));
    }
  }
  dialogs::MsgBox("OK?", dialogs::vbOKOnly, "Uno\r\nDue");
  ASSERT_FALSE(dialogs::shown().empty());
  EXPECT_EQ(dialogs::shown().back().title, "Uno\r\nDue");
}
