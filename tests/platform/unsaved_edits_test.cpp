// The close box asks before it throws away what a save would keep.
#include "platform/unsaved_edits.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

#include "platform/dialogs.h"
#include "platform/form.h"
#include "shared/lingue.h"
#include "shared/variabili.h"

namespace {

// A window with one control of each kind the cases edit. The text boxes start empty, the check box
// unticked, and `search` is marked as not kept, so an edit to it alone must raise no question.
class Editor : public Form {
 public:
  Editor() : Form("Editor") {
    name = new QLineEdit(this);
    text = new QTextEdit(this);
    check = new QCheckBox(this);
    combo = new QComboBox(this);
    // The first entry added becomes the current one, so a case that selects index 1 really changes
    // the value from 0.
    combo->addItems({"a", "b"});
    search = new QLineEdit(this);
    unsaved_edits::notKept(search);
  }
  QLineEdit* name;
  QTextEdit* text;
  QCheckBox* check;
  QComboBox* combo;
  QLineEdit* search;
};

// `edit` runs between the call that records the kept values and the close; `asks` tells whether
// that close must show the question.
struct Case {
  const char* what;
  std::function<void(Editor&)> edit;
  bool asks;
};

}  // namespace

TEST(UnsavedEdits, TheCloseBoxAsksOnlyWhenAKeptValueChangedAndNoKeepsTheWindow) {
  LINGUE::ITALIANO();
  dialogs::useScript(true);
  const std::vector<Case> cases{
      {"nothing changed", [](Editor&) {}, false},
      {"a name typed", [](Editor& e) { e.name->setText("Luce dell'ingresso"); }, true},
      {"a message typed", [](Editor& e) { e.text->setPlainText("NON SALVATO"); }, true},
      {"a box ticked", [](Editor& e) { e.check->setChecked(true); }, true},
      {"another entry chosen", [](Editor& e) { e.combo->setCurrentIndex(1); }, true},
      {"changed and changed back", [](Editor& e) { e.name->setText("x"); e.name->setText(""); }, false},
      {"only a box that keeps nothing", [](Editor& e) { e.search->setText("abc"); }, false},
  };
  for (const Case& c : cases) {
    // Each case runs once per answer on a new window, so no edit carries over from one run to the
    // next.
    for (const int answer : {dialogs::vbNo, dialogs::vbYes}) {
      SCOPED_TRACE(std::string(c.what) + (answer == dialogs::vbYes ? ", Sì" : ", No"));
      auto* editor = new Editor;
      editor->Load();
      // The values held at this moment are what the close compares with. A name going from "" to
      // "x" and back to "" therefore counts as unchanged.
      unsaved_edits::kept(editor);
      c.edit(*editor);
      dialogs::clearShown();
      // The answer is scripted before the close, because the question is put and answered inside
      // Unload.
      dialogs::answer(answer);
      const bool gone = editor->Unload(Form::vbFormControlMenu);
      if (!c.asks) {
        EXPECT_TRUE(gone);
        EXPECT_TRUE(dialogs::shown().empty());
        dialogs::clearShown();
        continue;
      }
      // Stops the test here on a wrong count, since the next checks read the first entry.
      ASSERT_EQ(dialogs::shown().size(), 1u);
      EXPECT_EQ(dialogs::shown()[0].prompt, VARIABILI::MSG[63]);
      EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbYesNo);
      EXPECT_EQ(gone, answer == dialogs::vbYes);
      if (!gone) {
        EXPECT_TRUE(editor->isLoaded());
        // The edits are still there, and a save makes the close box quiet.
        unsaved_edits::kept(editor);
        // Drops the question answered with No above, so that the empty list checked below speaks
        // for the second close alone.
        dialogs::clearShown();
        EXPECT_TRUE(editor->Unload(Form::vbFormControlMenu));
        EXPECT_TRUE(dialogs::shown().empty());
      }
    }
  }
}

TEST(UnsavedEdits, OnlyTheCloseBoxAsksAndAWindowThatWatchesNothingNeverDoes) {
  LINGUE::ITALIANO();
  dialogs::useScript(true);
  auto* watched = new Editor;
  watched->Load();
  unsaved_edits::kept(watched);
  watched->name->setText("changed");
  EXPECT_TRUE(watched->Unload(Form::vbFormCode));  // the window's own way out decides for itself

  // Without a call to kept there are no recorded values to compare with, so the changed name
  // raises nothing.
  auto* unwatched = new Editor;
  unwatched->Load();
  unwatched->name->setText("changed");
  EXPECT_TRUE(unwatched->Unload(Form::vbFormControlMenu));

  auto* forgotten = new Editor;
  forgotten->Load();
  unsaved_edits::kept(forgotten);
  forgotten->name->setText("changed");
  unsaved_edits::forget(forgotten);
  EXPECT_TRUE(forgotten->Unload(Form::vbFormControlMenu));
  // One check covers all three closes, as nothing clears the list between them.
  EXPECT_TRUE(dialogs::shown().empty());
}

// An edit the controls no longer show (committed to the window's working
// copy) asks as one they show, until the window says it holds none.
TEST(UnsavedEdits, AnEditTheControlsNoLongerShowAsksWhileTheWindowHoldsIt) {
  LINGUE::ITALIANO();
  dialogs::useScript(true);
  bool held = true;
  auto* editor = new Editor;
  editor->Load();
  unsaved_edits::kept(editor);
  // No control was edited since kept, so this condition alone makes the close ask. It captures
  // `held` by reference and sees the later change to false without being set again.
  unsaved_edits::unsavedWhen(editor, [&held] { return held; });
  dialogs::clearShown();
  dialogs::answer(dialogs::vbNo);
  EXPECT_FALSE(editor->Unload(Form::vbFormControlMenu));
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, VARIABILI::MSG[63]);

  held = false;  // saved
  dialogs::clearShown();
  EXPECT_TRUE(editor->Unload(Form::vbFormControlMenu));
  EXPECT_TRUE(dialogs::shown().empty());

  auto* forgotten = new Editor;
  forgotten->Load();
  // The condition stays true throughout, so the quiet close below shows that forget drops the
  // condition as well as recorded values.
  unsaved_edits::unsavedWhen(forgotten, [] { return true; });
  unsaved_edits::forget(forgotten);
  EXPECT_TRUE(forgotten->Unload(Form::vbFormControlMenu));
  EXPECT_TRUE(dialogs::shown().empty());
}
