// The close box asks before it throws away what a save would keep.
#include "kit/unsaved_edits.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

#include "kit/control_array.h"
#include "kit/dialogs.h"
#include "kit/form.h"
#include "kit/project_bound.h"
#include "shared/lingue.h"
#include "shared/variabili.h"

namespace {

class Editor : public Form {
 public:
  Editor() : Form("Editor") {
    name = new QLineEdit(this);
    text = new QTextEdit(this);
    check = new QCheckBox(this);
    combo = new QComboBox(this);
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
    for (const int answer : {dialogs::vbNo, dialogs::vbYes}) {
      SCOPED_TRACE(std::string(c.what) + (answer == dialogs::vbYes ? ", Sì" : ", No"));
      auto* editor = new Editor;
      editor->Load();
      unsaved_edits::kept(editor);
      c.edit(*editor);
      dialogs::clearShown();
      dialogs::answer(answer);
      const bool gone = editor->Unload(Form::vbFormControlMenu);
      if (!c.asks) {
        EXPECT_TRUE(gone);
        EXPECT_TRUE(dialogs::shown().empty());
        dialogs::clearShown();
        continue;
      }
      ASSERT_EQ(dialogs::shown().size(), 1u);
      EXPECT_EQ(dialogs::shown()[0].prompt, VARIABILI::MSG[63]);
      EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbYesNo);
      EXPECT_EQ(gone, answer == dialogs::vbYes);
      if (!gone) {
        EXPECT_TRUE(editor->isLoaded());
        // The edits are still there, and a save makes the close box quiet.
        unsaved_edits::kept(editor);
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
  EXPECT_TRUE(dialogs::shown().empty());
}

// A wizard's rows are made after its name was kept, and made again when it
// reads them anew; a window with pages keeps what a page showed elsewhere.
TEST(UnsavedEdits, RowsMadeLaterCountFromKeptNewAndAWindowMayTellItsOwnEdits) {
  LINGUE::ITALIANO();
  dialogs::useScript(true);
  const auto asks = [](Editor* e) {
    dialogs::clearShown();
    dialogs::answer(dialogs::vbNo);
    const bool gone = e->Unload(Form::vbFormControlMenu);
    const bool asked = dialogs::shown().size() == 1 && dialogs::shown()[0].prompt == VARIABILI::MSG[63];
    EXPECT_EQ(gone, !asked);
    return asked;
  };

  // The name typed before the rows still counts once the rows are kept,
  // and so does a row ticked after.
  auto* wizard = new Editor;
  wizard->Load();
  unsaved_edits::kept(wizard);
  wizard->name->setText("Sera");
  auto* row = new QCheckBox(wizard);
  unsaved_edits::keptNew(wizard);
  EXPECT_TRUE(asks(wizard));
  wizard->name->clear();
  EXPECT_FALSE(unsaved_edits::changed(wizard));
  row->setChecked(true);
  EXPECT_TRUE(unsaved_edits::changed(wizard));
  // A row made anew from the data (maybe where the old one lay) is not the
  // old row; an array element is not its template.
  delete row;
  auto* again = new QCheckBox(wizard);
  again->setChecked(true);
  EXPECT_FALSE(unsaved_edits::changed(wizard));
  unsaved_edits::keptNew(wizard);
  again->setChecked(false);
  EXPECT_TRUE(unsaved_edits::changed(wizard));
  again->setChecked(true);
  ControlArray<QLineEdit> values{"values"};
  values.add(0, new QLineEdit(wizard));
  unsaved_edits::keptNew(wizard);
  QLineEdit* element = values.Load(1);
  element->setText("5");
  EXPECT_FALSE(unsaved_edits::changed(wizard));
  wizard->Unload();

  // A window that tells its own edits is asked, whatever its controls show.
  auto* pages = new Editor;
  pages->Load();
  bool edited = false;
  unsaved_edits::keptBy(pages, [&edited] { return edited; });
  pages->name->setText("another page on show");
  EXPECT_FALSE(asks(pages));
  pages = new Editor;
  pages->Load();
  unsaved_edits::keptBy(pages, [&edited] { return edited; });
  edited = true;
  EXPECT_TRUE(asks(pages));
  unsaved_edits::forget(pages);
  EXPECT_FALSE(asks(pages));
}

// A window that tells its own edits and also keeps its controls: either
// one asks.
TEST(UnsavedEdits, AWindowsOwnEditsAndItsKeptControlsBothAsk) {
  LINGUE::ITALIANO();
  dialogs::useScript(true);
  bool committed = false;
  auto* editor = new Editor;
  editor->Load();
  unsaved_edits::kept(editor);
  unsaved_edits::keptBy(editor, [&committed] { return committed; });
  EXPECT_FALSE(unsaved_edits::changed(editor));
  editor->name->setText("typed");
  EXPECT_TRUE(unsaved_edits::changed(editor));
  unsaved_edits::kept(editor);  // shown afresh, the typed name committed
  EXPECT_FALSE(unsaved_edits::changed(editor));
  committed = true;
  dialogs::clearShown();
  dialogs::answer(dialogs::vbNo);
  EXPECT_FALSE(editor->Unload(Form::vbFormControlMenu));
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, VARIABILI::MSG[63]);
  committed = false;  // saved
  dialogs::clearShown();
  EXPECT_TRUE(editor->Unload(Form::vbFormControlMenu));
  EXPECT_TRUE(dialogs::shown().empty());
}

// Windows that go together (the project left, or every window closed as by
// its close box): every window holding edits is asked, last loaded first,
// under its caption, before any window goes; one "No" keeps them all, and
// the next leave asks all of them again.
TEST(UnsavedEdits, WindowsGoingTogetherAreAllAskedBeforeAnyGoes) {
  LINGUE::ITALIANO();
  dialogs::useScript(true);
  const std::vector<std::pair<const char*, std::function<void()>>> roads{
      {"the project left", [] { Forms::closeProjectWindows(); }},
      {"every window closed", [] { Forms::unloadAll(Form::vbFormControlMenu); }},
  };
  for (const auto& [road, leave] : roads) {
    SCOPED_TRACE(road);
    // Edits in the first and the last; none in the one between, nor in
    // the uncaptioned one that watches its edits too.
    std::vector<QPointer<Editor>> w;
    for (const char* caption : {"Primo", "Secondo", "  ", "Terzo"}) {
      auto* e = new Editor;
      e->setCaption(caption);
      e->Load();
      e->show();
      unsaved_edits::kept(e);
      w.emplace_back(e);
    }
    w[0]->name->setText("uno");
    w[3]->check->setChecked(true);
    const QStringList bothAsked{VARIABILI::MSG[63] + " | Terzo", VARIABILI::MSG[63] + " | Primo"};
    const auto messages = [] {
      QStringList out;
      for (const auto& m : dialogs::shown()) out << m.prompt + " | " + m.title;
      return out;
    };
    const auto allUp = [&w] {
      for (const auto& e : w)
        if (!e || !e->isLoaded() || !e->isVisible()) return false;
      return true;
    };

    for (const std::vector<int>& answers : {std::vector<int>{dialogs::vbNo}, {dialogs::vbYes, dialogs::vbNo}}) {
      dialogs::clearShown();
      for (int a : answers) dialogs::answer(a);
      leave();
      EXPECT_EQ(messages(), bothAsked.mid(0, qsizetype(answers.size())));
      EXPECT_TRUE(allUp());
      EXPECT_EQ(w[0]->name->text(), "uno");
      EXPECT_TRUE(w[3]->check->isChecked());
    }
    // A blank caption is no title: the box keeps the one it always had.
    w[2]->text->setPlainText("due");
    dialogs::clearShown();
    dialogs::answer(dialogs::vbYes);
    dialogs::answer(dialogs::vbNo);
    leave();
    EXPECT_EQ(messages(), (QStringList{bothAsked[0], VARIABILI::MSG[63] + " |  "}));
    EXPECT_TRUE(allUp());

    // Every "Sì": each asked once, and all gone.
    dialogs::clearShown();
    for (int i = 0; i < 3; ++i) dialogs::answer(dialogs::vbYes);
    leave();
    EXPECT_EQ(messages(), (QStringList{bothAsked[0], VARIABILI::MSG[63] + " |  ", bothAsked[1]}));
    for (const auto& e : w) EXPECT_FALSE(e && e->isLoaded());
  }
}
