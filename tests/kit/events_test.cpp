// Control events as the window code relies on them, for each kind of
// control: a value set from code and a user's click or keys, and whether,
// how often and with what the handler ran.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include "fixtures/ui.h"
#include "kit/controls.h"
#include "shown_window.h"

TEST(CheckBoxClick, RunsOnEveryChangeOfValueFromCodeOrByTheUser) {
  ShownWindow w;
  auto* box = makeControl<CheckBox>(&w.window, "Check1");
  box->setGeometry(10, 10, 120, 24);
  int runs = 0;
  events::onClick(box, [&] { ++runs; });
  w.show();

  const struct {
    const char* action;
    std::function<void()> act;
    int runs;
    bool checked;
  } steps[] = {
      {"set from code", [&] { box->setChecked(true); }, 1, true},
      {"set to the value it has", [&] { box->setChecked(true); }, 0, true},
      {"user click", [&] { fixtures::click(box); }, 1, false},
      {"Space on the focused box", [&] { box->setFocus(); QTest::keyClick(box, Qt::Key_Space); }, 1, true},
      {"grey from code", [&] { box->setCheckState(Qt::PartiallyChecked); }, 1, true},
  };
  for (const auto& s : steps) {
    runs = 0;
    s.act();
    EXPECT_EQ(runs, s.runs) << s.action;
    EXPECT_EQ(box->checkState() != Qt::Unchecked, s.checked) << s.action;
  }
}

TEST(CheckBoxClick, AHandlerThatClearsItsOwnBoxRunsForThatTooAndTheNextClickRunsIt) {
  ShownWindow w;
  auto* box = makeControl<CheckBox>(&w.window, "Check3");
  box->setGeometry(10, 10, 120, 24);
  QList<bool> seen;
  // As a box that may not stay ticked: the handler clears it at once.
  events::onClick(box, [&] {
    seen << box->isChecked();
    if (box->isChecked()) box->setChecked(false);
  });
  w.show();
  for (int click = 1; click <= 2; ++click) {
    seen.clear();
    fixtures::click(box);
    EXPECT_EQ(seen, (QList<bool>{true, false})) << "click " << click;
    EXPECT_FALSE(box->isChecked());
  }
}

TEST(OptionButtonClick, OnlyTheButtonThatBecomesSelectedRuns) {
  ShownWindow w;
  ControlArray<QRadioButton> Option1{"Option1"};
  for (int i = 0; i < 3; ++i) {
    auto* o = makeControl<OptionButton>(&w.window, Option1.elementName(i));
    o->setGeometry(10, 10 + 30 * i, 120, 24);
    Option1.add(i, o);
  }
  std::vector<int> ran;
  events::onClick(Option1, [&](int i) { ran.push_back(i); });
  w.show();

  const struct {
    const char* action;
    std::function<void()> act;
    std::vector<int> ran;
  } steps[] = {
      {"user selects 1", [&] { fixtures::click(Option1[1]); }, {1}},
      {"user clicks 1 again", [&] { fixtures::click(Option1[1]); }, {1}},
      {"code selects 2 (1 goes off)", [&] { Option1[2]->setChecked(true); }, {2}},
      {"code selects 2 again", [&] { Option1[2]->setChecked(true); }, {}},
      {"user clicks 0", [&] { fixtures::click(Option1[0]); }, {0}},
      {"Space on the selected 0", [&] { Option1[0]->setFocus(); QTest::keyClick(Option1[0], Qt::Key_Space); }, {0}},
  };
  for (const auto& s : steps) {
    ran.clear();
    s.act();
    EXPECT_EQ(ran, s.ran) << s.action;
  }
}

TEST(ButtonClick, UserClickSpaceAndClickFromCode) {
  ShownWindow w;
  auto* b = makeControl<Button>(&w.window, "Command1");
  b->setGeometry(10, 10, 100, 30);
  int runs = 0;
  events::onClick(b, [&] { ++runs; });
  w.show();
  fixtures::click(b);
  EXPECT_EQ(runs, 1);
  b->click();
  EXPECT_EQ(runs, 2);
  b->setFocus();
  QTest::keyClick(b, Qt::Key_Space);
  EXPECT_EQ(runs, 3);
  b->setEnabled(false);
  fixtures::click(b);
  EXPECT_EQ(runs, 3) << "a disabled button";
}

TEST(ComboClick, CodeChangesAndEveryUserChoiceOnce) {
  ShownWindow w;
  auto* box = makeControl<ComboBox>(&w.window, "Combo1");
  box->setGeometry(10, 10, 150, 26);
  for (const char* t : {"uno", "due", "tre"}) events::addItem(box, t);
  int runs = 0;
  events::onClick(box, [&] { ++runs; });
  w.show();
  EXPECT_EQ(box->currentIndex(), -1) << "adding items selects none";
  box->setCurrentIndex(1);
  box->setCurrentIndex(1);
  EXPECT_EQ(runs, 1);
  // The user moves to the next entry with the keyboard: once.
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(box->currentIndex(), 2);
  // The user picks the entry already chosen from the open list: once more.
  box->showPopup();
  ASSERT_TRUE(fixtures::waitFor([&] { return box->view()->isVisible(); }));
  const QPoint entry = box->view()->visualRect(box->model()->index(2, 0)).center();
  QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {}, entry);
  EXPECT_EQ(runs, 3);
  QTest::qWait(10);
  EXPECT_EQ(runs, 3);
}

// A handler that waits while serving events (a modal prompt) and changes the
// choice itself still runs once for the user's choice (and once for its own
// change from code).
TEST(ComboClick, AHandlerThatServesEventsRunsOncePerChoice) {
  ShownWindow w;
  auto* box = makeControl<ComboBox>(&w.window, "Combo1");
  box->setGeometry(10, 10, 150, 26);
  for (const char* t : {"uno", "due", "tre"}) events::addItem(box, t);
  int runs = 0;
  events::onClick(box, [&] {
    ++runs;
    QTest::qWait(30);
    if (box->currentIndex() == 1) box->setCurrentIndex(2);  // a handler's own change runs it once more
  });
  w.show();
  box->showPopup();
  ASSERT_TRUE(fixtures::waitFor([&] { return box->view()->isVisible(); }));
  const QPoint entry = box->view()->visualRect(box->model()->index(1, 0)).center();
  QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {}, entry);
  QTest::qWait(10);
  EXPECT_EQ(runs, 2);
}

// Typing into a closed list: the entry that begins with all that was typed
// (a run of blanks in it read as one blank), else the one with a column
// that does (a point's name after its code), is chosen, once, when the
// typing ends (here by Enter); what no entry begins with, and what Escape
// drops, leave the choice and run nothing. The same letter again steps
// through the entries that begin with it.
TEST(ComboClick, TypingFindsTheEntryThatBeginsWithAllThatWasTyped) {
  struct Case {
    const char* typed;
    bool escape;
    const char* chosen;
    int runs;
  };
  const Case cases[] = {{"pulsante u", false, "Pulsante uno", 1}, {"Ventola", false, "Nessuna", 0},
                        {"var", true, "Nessuna", 0},            {"pp", false, "Pulsante uno", 1},
                        {"v", false, "VARIATORE", 1},           {"005111/2 qu", false, "005111/2   quadro DUE", 1},
                        {"quadro d", false, "005111/2   quadro DUE", 1},
                        {"005111/3 pu", false, "005111/3   pulsante uno", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ShownWindow w;
    auto* box = makeControl<ComboBox>(&w.window, "Combo2");
    box->setGeometry(10, 10, 150, 26);
    for (const char* t : {"Nessuna", "Pulsante due", "Pulsante uno", "VARIATORE", "005111/2   quadro DUE",
                          "005111/3   pulsante uno"})
      events::addItem(box, t);
    box->setCurrentIndex(0);
    int runs = 0;
    events::onClick(box, [&] { ++runs; });
    w.show();
    box->setFocus();
    QTest::keyClicks(box, c.typed);
    EXPECT_EQ(runs, 0) << "chosen while typing";
    QTest::keyClick(box, c.escape ? Qt::Key_Escape : Qt::Key_Return);
    EXPECT_EQ(box->currentText(), c.chosen);
    EXPECT_EQ(runs, c.runs);
  }
}

// A choice made by typing keeps the focus in the list, whatever its Click
// does to it (here: the focus handed to the name box, as a window that
// wants that box filled next does): the letters typed next are a new
// search of the list, and none lands in the name.
TEST(ComboClick, AChoiceByTypingKeepsTheFocusAndTheNextLettersSearchAgain) {
  ShownWindow w;
  auto* box = makeControl<ComboBox>(&w.window, "Combo1");
  box->setGeometry(10, 10, 150, 26);
  auto* name = makeControl<QLineEdit>(&w.window, "Text24");
  name->setGeometry(10, 50, 150, 26);
  for (const char* t : {"Nessuna", "Pulsante", "Riferimento 0-10V", "VARIATORE"}) events::addItem(box, t);
  box->setCurrentIndex(0);
  QStringList chosen;
  events::onClick(box, [&] {
    chosen << box->currentText();
    name->setFocus();
  });
  w.show();
  box->setFocus();
  const auto typeWhereTheFocusIs = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); };
  typeWhereTheFocusIs("rif");
  ASSERT_TRUE(fixtures::waitFor([&] { return !chosen.isEmpty(); })) << "the pause chose nothing";
  EXPECT_EQ(QApplication::focusWidget(), box);
  typeWhereTheFocusIs("var");
  ASSERT_TRUE(fixtures::waitFor([&] { return chosen.size() == 2; })) << "the second search chose nothing";
  EXPECT_EQ(chosen, (QStringList{"Riferimento 0-10V", "VARIATORE"}));
  EXPECT_EQ(name->text(), "") << "letters typed after the choice went into the name";
  EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST(TextChange, RunsWhenTheTextChangesFromCodeOrByTyping) {
  ShownWindow w;
  auto* line = makeControl<QLineEdit>(&w.window, "Text1");
  auto* rich = makeControl<QTextEdit>(&w.window, "RichTextBox1");
  auto* plain = makeControl<QPlainTextEdit>(&w.window, "Text2");
  auto* combo = makeControl<ComboBox>(&w.window, "Combo3");
  combo->setEditable(true);
  auto* layout = new QVBoxLayout(&w.window);
  for (QWidget* c : std::initializer_list<QWidget*>{line, rich, plain, combo}) layout->addWidget(c);
  int runs = 0;
  for (QWidget* c : std::initializer_list<QWidget*>{line, rich, plain, combo}) events::onChange(c, [&] { ++runs; });
  w.show();

  const struct {
    const char* what;
    QWidget* control;
    std::function<void()> setFromCode;
    std::function<void()> setSame;
  } boxes[] = {
      {"text box", line, [&] { line->setText("12"); }, [&] { line->setText("12"); }},
      {"rich text box", rich, [&] { rich->setPlainText("12"); }, nullptr},
      {"multi-line box", plain, [&] { plain->setPlainText("12"); }, nullptr},
      {"editable combo box", combo, [&] { combo->setEditText("12"); }, [&] { combo->setEditText("12"); }},
  };
  for (const auto& b : boxes) {
    runs = 0;
    b.setFromCode();
    EXPECT_EQ(runs, 1) << b.what << ": set from code";
    if (b.setSame) {
      runs = 0;
      b.setSame();
      EXPECT_EQ(runs, 0) << b.what << ": the same text again";
    }
    runs = 0;
    b.control->setFocus();
    QTest::keyClicks(b.control, "ab");
    EXPECT_EQ(runs, 2) << b.what << ": two characters typed";
  }

  // A control without Change fails loudly when bound.
  auto* label = makeControl<QLabel>(&w.window, "Label1");
  EXPECT_THROW(events::onChange(label, [] {}), std::invalid_argument);
  EXPECT_THROW(events::onScroll(line, [] {}), std::invalid_argument);
}

TEST(KeyPress, ArrayHandlersGetTheIndexAndMayChangeTheKey) {
  ShownWindow w;
  ControlArray<QLineEdit> Text1{"Text1"};
  auto* layout = new QVBoxLayout(&w.window);
  for (int i : {1, 2}) {
    Text1.add(i, makeControl<QLineEdit>(&w.window, Text1.elementName(i)));
    layout->addWidget(Text1[i]);
  }
  std::vector<int> seenBy;
  events::onKeyPress(Text1, [&](int index, int& key) {
    seenBy.push_back(index);
    if (index == 2 && key >= 'a' && key <= 'z') key -= 32;  // upper case in box 2
  });
  w.show();
  Text1[1]->setFocus();
  QTest::keyClicks(Text1[1], "ab");
  Text1[2]->setFocus();
  QTest::keyClicks(Text1[2], "ab");
  EXPECT_EQ(Text1[1]->text(), "ab");
  EXPECT_EQ(Text1[2]->text(), "AB");
  EXPECT_EQ(seenBy, (std::vector<int>{1, 1, 2, 2}));
}

TEST(Focus, GotAndLostWithinTheWindowOnly) {
  ShownWindow w;
  auto* text1 = makeControl<QLineEdit>(&w.window, "Text1");
  auto* combo = makeControl<ComboBox>(&w.window, "Combo1");
  auto* layout = new QVBoxLayout(&w.window);
  layout->addWidget(text1);
  layout->addWidget(combo);
  for (const char* t : {"uno", "due"}) events::addItem(combo, t);
  QStringList log;
  events::onGotFocus(text1, [&] { log << "Text1 got"; });
  events::onLostFocus(text1, [&] { log << "Text1 lost"; });
  events::onGotFocus(combo, [&] { log << "Combo1 got"; });
  events::onLostFocus(combo, [&] { log << "Combo1 lost"; });
  text1->setFocus();
  w.show();
  EXPECT_EQ(log, QStringList{"Text1 got"}) << "the first focus of a window just shown";

  log.clear();
  QTest::keyClick(text1, Qt::Key_Tab);
  EXPECT_EQ(log, (QStringList{"Text1 lost", "Combo1 got"}));

  // Another window comes to the front and goes again: no event.
  log.clear();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  EXPECT_EQ(log, QStringList{});
  EXPECT_TRUE(combo->hasFocus());

  // The list of the combo box drops down and closes: no event either.
  combo->showPopup();
  QTest::qWait(20);
  combo->hidePopup();
  QTest::qWait(20);
  EXPECT_EQ(log, QStringList{});

  text1->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(log, (QStringList{"Combo1 lost", "Text1 got"}));

  // A control hidden while it has the focus loses it.
  log.clear();
  text1->hide();
  EXPECT_EQ(log, (QStringList{"Text1 lost", "Combo1 got"}));
}

// A list that takes the focus from the keyboard chooses no row, in a list of
// one choice and in one whose rows are ticked: its Click does not run and no
// row becomes current, as Qt would make the first one. The keys still choose
// from the top, and a row chosen before keeps its place when the focus
// comes back.
TEST(ListClick, TakingTheFocusChoosesNoRow) {
  for (auto mode : {QAbstractItemView::SingleSelection, QAbstractItemView::MultiSelection}) {
    SCOPED_TRACE(int(mode));
    ShownWindow w;
    auto* text1 = makeControl<QLineEdit>(&w.window, "Text1");
    auto* list = makeControl<QListWidget>(&w.window, "List1");
    list->setSelectionMode(mode);
    auto* layout = new QVBoxLayout(&w.window);
    layout->addWidget(text1);
    layout->addWidget(list);
    QStringList log;
    events::onClick(list, [&] { log << QString("click %1").arg(list->currentRow()); });
    for (const char* t : {"uno", "due"}) events::addItem(list, t);
    text1->setFocus();
    w.show();

    QTest::keyClick(text1, Qt::Key_Tab);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(log, QStringList{});

    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(log, QStringList{"click 0"});
    log.clear();
    text1->setFocus(Qt::TabFocusReason);
    list->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(log, QStringList{});
  }
}

TEST(ComboDropDown, RunsBeforeTheListOpensSoItMayFillIt) {
  ShownWindow w;
  auto* box = makeControl<ComboBox>(&w.window, "Combo_PID");
  box->setGeometry(10, 10, 150, 26);
  int runs = 0;
  int shownRowsAtOpen = -1;
  events::onDropDown(box, [&] {
    ++runs;
    events::clearItems(box);
    for (const char* t : {"PID 1", "PID 2", "PID 3"}) events::addItem(box, t);
  });
  w.show();

  fixtures::click(box);
  ASSERT_TRUE(fixtures::waitFor([&] { return box->view()->isVisible(); }));
  shownRowsAtOpen = box->view()->model()->rowCount();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(shownRowsAtOpen, 3);
  box->hidePopup();

  QTest::keyClick(box, Qt::Key_F4);  // the keyboard opens it too
  EXPECT_EQ(runs, 2);
  box->hidePopup();
  box->setCurrentIndex(1);
  EXPECT_EQ(runs, 2) << "a choice from code is no drop-down";

  QComboBox plain;
  EXPECT_THROW(events::onDropDown(&plain, [] {}), std::invalid_argument);
}

TEST(ListItemCheck, RunsWithTheRowWhenItsCheckMarkChanges) {
  ShownWindow w;
  auto* list = makeControl<QListWidget>(&w.window, "List1");
  list->setProperty("checkList", true);
  list->setGeometry(10, 10, 200, 200);
  std::vector<int> ran;
  events::onItemCheck(list, [&](int item) { ran.push_back(item); });
  for (const char* t : {"uno", "due", "tre"}) events::addItem(list, t);
  w.show();
  EXPECT_EQ(ran, std::vector<int>{}) << "adding rows";
  ASSERT_EQ(list->item(1)->checkState(), Qt::Unchecked);

  // The user ticks row 1 on its check mark.
  QStyleOptionViewItem opt;
  opt.initFrom(list->viewport());
  opt.rect = list->visualItemRect(list->item(1));
  opt.features |= QStyleOptionViewItem::HasCheckIndicator;
  const QPoint mark = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, list).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, mark);
  EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(ran, std::vector<int>{1});

  ran.clear();
  list->item(2)->setCheckState(Qt::Checked);  // from code
  list->item(2)->setCheckState(Qt::Checked);  // no change
  list->item(2)->setText("tre!");             // not a check mark
  list->item(1)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(ran, (std::vector<int>{2, 1}));

  // A row added already ticked is no change.
  ran.clear();
  auto* ticked = new QListWidgetItem("quattro");
  ticked->setFlags(ticked->flags() | Qt::ItemIsUserCheckable);
  ticked->setCheckState(Qt::Checked);
  list->addItem(ticked);
  EXPECT_EQ(ran, std::vector<int>{});
}

// A list that chooses several rows at a time ticks a row by selecting it:
// ItemCheck reports each selection change, and a press's Click comes after
// the press's tick, so a Click handler sees the row as the user left it.
TEST(ListItemCheck, InAMultiSelectionListTheSelectionIsTheTick) {
  ShownWindow w;
  auto* list = makeControl<QListWidget>(&w.window, "List1");
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  list->setGeometry(10, 10, 200, 100);
  QStringList log;
  events::onItemCheck(list, [&](int r) {
    log << QString("check %1 %2").arg(r).arg(list->item(r)->isSelected() ? "on" : "off");
  });
  events::onClick(list, [&] {
    const int r = list->currentRow();
    log << QString("click %1 %2").arg(r).arg(r >= 0 && list->item(r)->isSelected() ? "on" : "off");
  });
  events::onScroll(list, [&] { log << "scroll"; });
  for (int i = 0; i < 12; ++i) events::addItem(list, QString("riga %1").arg(i));
  w.show();
  auto press = [&](int r) { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(r)).center()); };

  const struct {
    const char* action;
    std::function<void()> act;
    QStringList log;
  } steps[] = {
      {"user ticks row 1", [&] { press(1); }, {"check 1 on", "click 1 on"}},
      {"user unticks it again", [&] { press(1); }, {"check 1 off", "click 1 off"}},
      {"user ticks row 2", [&] { press(2); }, {"check 2 on", "click 2 on"}},
      {"ticked from code", [&] { list->item(0)->setSelected(true); }, {"check 0 on"}},
      {"ticked again: no change", [&] { list->item(0)->setSelected(true); }, {}},
      {"made current, not ticked", [&] { list->setCurrentRow(3, QItemSelectionModel::NoUpdate); }, {"click 3 off"}},
      {"Space ticks the current row", [&] { list->setFocus(); QTest::keyClick(list, Qt::Key_Space); }, {"check 3 on"}},
      {"all unticked from code", [&] { list->clearSelection(); }, {"check 0 off", "check 2 off", "check 3 off"}},
      {"the rows scroll", [&] { list->scrollToItem(list->item(11)); }, {"scroll"}},
  };
  for (const auto& s : steps) {
    log.clear();
    s.act();
    EXPECT_EQ(log, s.log) << s.action;
  }

  // A handler that unticks the row at once (a limit) leaves it unticked,
  // and the Click that follows sees it so.
  QListWidget limited(&w.window);
  limited.setSelectionMode(QAbstractItemView::MultiSelection);
  limited.setGeometry(220, 10, 200, 100);
  QStringList seen;
  events::onItemCheck(&limited, [&](int r) {
    if (limited.item(r)->isSelected()) limited.item(r)->setSelected(false);
  });
  events::onClick(&limited, [&] { seen << (limited.currentItem()->isSelected() ? "on" : "off"); });
  events::addItem(&limited, "uno");
  limited.show();
  QTest::mouseClick(limited.viewport(), Qt::LeftButton, {}, limited.visualItemRect(limited.item(0)).center());
  EXPECT_FALSE(limited.item(0)->isSelected());
  EXPECT_EQ(seen, QStringList{"off"});
}

namespace {

// Where a slider's or scroll bar's parts are, as its style draws them.
template <class S>
struct Measured : S {
  using S::S;
  QRect part(QStyle::SubControl sc) {
    QStyleOptionSlider opt;
    this->initStyleOption(&opt);
    const auto cc = std::is_base_of_v<QScrollBar, S> ? QStyle::CC_ScrollBar : QStyle::CC_Slider;
    return this->style()->subControlRect(cc, &opt, sc, this);
  }
};

}  // namespace

TEST(SliderAndScrollBar, ChangeAndScrollAsTheUserMovesThem) {
  ShownWindow w(500, 200);
  auto* slider = new Measured<QSlider>(Qt::Horizontal, &w.window);
  slider->setObjectName("Slider1");
  slider->setGeometry(10, 10, 400, 30);
  slider->setRange(0, 100);
  slider->setPageStep(10);
  auto* bar = new Measured<QScrollBar>(Qt::Horizontal, &w.window);
  bar->setObjectName("HScroll1");
  bar->setGeometry(10, 80, 400, 20);
  bar->setRange(0, 1000);
  QStringList log;
  for (QAbstractSlider* s : std::initializer_list<QAbstractSlider*>{slider, bar}) {
    events::onChange(s, [&log, s] { log << QString("%1 Change %2").arg(s->objectName()).arg(s->value()); });
    events::onScroll(s, [&log, s] { log << QString("%1 Scroll %2").arg(s->objectName()).arg(s->value()); });
  }
  w.show();

  slider->setValue(10);
  slider->setValue(10);
  EXPECT_EQ(log, QStringList{"Slider1 Change 10"}) << "from code, once";

  log.clear();
  const QRect handle = slider->part(QStyle::SC_SliderHandle);
  QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(390, handle.center().y()));  // on the track
  EXPECT_EQ(log, QStringList{"Slider1 Change 20"});
  log.clear();
  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_Right);
  EXPECT_EQ(log, (QStringList{"Slider1 Scroll 21", "Slider1 Change 21"})) << "Scroll first, as a drag";

  // Dragging the thumb: Scroll on the way, one Change at the release.
  log.clear();
  const QPoint grab = slider->part(QStyle::SC_SliderHandle).center();
  QTest::mousePress(slider, Qt::LeftButton, {}, grab);
  QTest::mouseMove(slider, grab + QPoint(60, 0));
  QTest::mouseMove(slider, grab + QPoint(120, 0));
  QTest::mouseRelease(slider, Qt::LeftButton, {}, grab + QPoint(120, 0));
  ASSERT_EQ(log.size(), 3) << log.join(", ").toStdString();
  EXPECT_TRUE(log[0].startsWith("Slider1 Scroll "));
  EXPECT_TRUE(log[1].startsWith("Slider1 Scroll "));
  EXPECT_EQ(log[2], QString("Slider1 Change %1").arg(slider->value()));
  EXPECT_GT(slider->value(), 21);

  // Dragged away and back to where it was: Scroll only.
  log.clear();
  const QPoint again = slider->part(QStyle::SC_SliderHandle).center();
  QTest::mousePress(slider, Qt::LeftButton, {}, again);
  QTest::mouseMove(slider, again + QPoint(50, 0));
  QTest::mouseMove(slider, again);
  QTest::mouseRelease(slider, Qt::LeftButton, {}, again);
  EXPECT_EQ(log.filter("Change"), QStringList{});
  EXPECT_EQ(log.filter("Scroll").size(), 2);

  // The scroll bar's arrow.
  log.clear();
  bar->setSingleStep(5);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->part(QStyle::SC_ScrollBarAddLine).center());
  EXPECT_EQ(log, QStringList{"HScroll1 Change 5"});
}

TEST(SliderAndScrollBar, KeyboardMovesRaiseWhatADragRaises) {
  // A slider moved with the keyboard raises Scroll and Change, as its drag
  // does; a scroll bar only Change (its Scroll stays its thumb's drag).
  struct Kind {
    const char* name;
    std::function<QAbstractSlider*(QWidget*)> make;
    bool scrolls;
  };
  const std::vector<Kind> kinds = {
      {"Slider", [](QWidget* p) { return new QSlider(Qt::Horizontal, p); }, true},
      {"VSlider", [](QWidget* p) { return new QSlider(Qt::Vertical, p); }, true},
      {"HScroll", [](QWidget* p) { return new QScrollBar(Qt::Horizontal, p); }, false},
      {"VScroll", [](QWidget* p) { return new QScrollBar(Qt::Vertical, p); }, false},
  };
  // Each moves the value away from 50 (a vertical scroll bar counts its
  // arrows the other way round).
  const std::vector<Qt::Key> moves = {Qt::Key_Right,  Qt::Key_Left,     Qt::Key_Up,   Qt::Key_Down,
                                      Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
  for (const Kind& kind : kinds) {
    ShownWindow w(300, 300);
    QAbstractSlider* s = kind.make(&w.window);
    s->setObjectName(kind.name);
    s->setGeometry(10, 10, 200, 200);
    s->setRange(0, 100);
    s->setPageStep(10);
    s->setValue(50);
    QStringList log;
    events::onChange(s, [&log, s] { log << QString("Change %1").arg(s->value()); });
    events::onScroll(s, [&log, s] { log << QString("Scroll %1").arg(s->value()); });
    w.show();
    s->setFocus();
    for (Qt::Key key : moves) {
      SCOPED_TRACE(QString("%1, key %2").arg(kind.name).arg(key, 0, 16).toStdString());
      s->setValue(50);
      log.clear();
      QTest::keyClick(s, key);
      ASSERT_NE(s->value(), 50);
      QStringList expected;
      if (kind.scrolls) expected << QString("Scroll %1").arg(s->value());
      expected << QString("Change %1").arg(s->value());
      EXPECT_EQ(log, expected);
    }
    SCOPED_TRACE(kind.name);
    // A key at the end of the range moves nothing and raises nothing; a
    // change from code after it is a Change only.
    s->setValue(0);
    log.clear();
    QTest::keyClick(s, Qt::Key_Home);
    s->setValue(7);
    EXPECT_EQ(log, QStringList{"Change 7"});
  }
}

TEST(TimerControl, IntervalAndEnabledStartAndStopIt) {
  ShownWindow w;
  ControlArray<Timer> Timer1{"Timer1"};
  Timer1.add(1, new Timer(&w.window));
  Timer1.add(2, new Timer(&w.window));
  std::vector<int> ticks;
  events::onTimer(Timer1, [&](int i) { ticks.push_back(i); });
  Timer* t = Timer1[1];
  EXPECT_FALSE(t->Enabled());

  t->setInterval(30);
  EXPECT_FALSE(t->isActive()) << "not enabled";
  t->setEnabled(true);
  EXPECT_TRUE(t->isActive());
  ASSERT_TRUE(fixtures::waitFor([&] { return ticks.size() >= 2; }));
  EXPECT_EQ(ticks[0], 1);
  t->setInterval(0);
  EXPECT_FALSE(t->isActive()) << "Interval 0 stops it";
  EXPECT_TRUE(t->Enabled());
  t->setInterval(30);
  EXPECT_TRUE(t->isActive());
  t->setEnabled(false);
  EXPECT_FALSE(t->isActive());
  ticks.clear();
  QTest::qWait(80);
  EXPECT_EQ(ticks, std::vector<int>{});

  // Enabling, or setting the interval while running, starts a full interval.
  Timer* slow = Timer1[2];
  slow->setInterval(200);
  slow->setEnabled(true);
  QTest::qWait(120);
  QElapsedTimer since;
  since.start();
  slow->setInterval(200);
  ASSERT_TRUE(fixtures::waitFor([&] { return !ticks.empty(); }));
  EXPECT_GE(since.elapsed(), 190);
  slow->setEnabled(false);
  QTest::qWait(120);
  ticks.clear();
  since.restart();
  slow->setEnabled(true);
  ASSERT_TRUE(fixtures::waitFor([&] { return !ticks.empty(); }));
  EXPECT_GE(since.elapsed(), 190);
  EXPECT_EQ(ticks[0], 2);
}
