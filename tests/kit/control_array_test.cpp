// Control arrays: elements by index with holes, the loud failure of a
// missing index, elements loaded from the template and unloaded highest
// first, and handlers that serve the elements loaded later.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "fixtures/ui.h"
#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/dialogs.h"
#include "kit/text_limit.h"

namespace {

// Expects `f` to throw std::out_of_range whose message names `what`.
template <class F>
void expectOutOfRange(F f, const std::string& what) {
  // Three outcomes: no throw is a failure, an out_of_range has its message searched, and an
  // exception of another type leaves this function for the test framework to report. The message
  // is searched, not compared whole, so `what` may be a fragment of it.
  try {
    f();
    ADD_FAILURE() << "no exception, expected one naming " << what;
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
  }
}

struct Window {
  QWidget window;
  ControlArray<ClickLabel> Label1{"Label1"};
  Window() {
    window.resize(600, 400);
    // Design-time elements 0, 2 and 5: no element 1, as on the main page.
    for (int i : {5, 0, 2}) {
      // Added as 5, 0, 2 so that the ascending order seen when iterating can't come from the order
      // of adding.
      auto* l = makeControl<ClickLabel>(&window, Label1.elementName(i));
      // Steps of 1000 twips under a width of 900 leave a gap of 100 between neighbouring indexes:
      // element 2 spans 2100 to 3000, element 5 spans 5100 to 6000.
      twips::move(l, 100 + 1000 * i, 200, 900, 300);
      Label1.add(i, l);
    }
  }
};

}  // namespace

TEST(ControlArray, IndexesWithHolesAndTheLoudFailureOfAMissingOne) {
  Window w;
  EXPECT_EQ(w.Label1.LBound(), 0);
  // The upper bound is the highest index, not the count: 5 here with three elements.
  EXPECT_EQ(w.Label1.UBound(), 5);
  EXPECT_EQ(w.Label1.count(), 3);
  EXPECT_TRUE(w.Label1.exists(2));
  EXPECT_FALSE(w.Label1.exists(1));
  std::vector<int> seen;
  for (auto [i, label] : w.Label1) {
    seen.push_back(i);
    EXPECT_EQ(label->objectName(), QString("Label1_%1").arg(i));
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 5}));
  EXPECT_EQ(w.Label1.indexOf(w.Label1[5]), 5);
  // Searching for a widget that isn't an element answers -1, where asking for a missing index
  // throws.
  EXPECT_EQ(w.Label1.indexOf(&w.window), -1);

  expectOutOfRange([&] { w.Label1[1]->setText("x"); }, "Label1 has no element 1");
  expectOutOfRange([&] { w.Label1.at(-1); }, "Label1 has no element -1");
  EXPECT_FALSE(w.Label1.exists(1)) << "asking never inserts an element";
  // The label is built before add() refuses it; its parent window still deletes it.
  expectOutOfRange([&] { w.Label1.add(2, new ClickLabel(&w.window)); }, "already has element 2");

  ControlArray<QLineEdit> none{"Text9"};
  expectOutOfRange([&] { none.UBound(); }, "Text9 has no elements");
  // Loading copies an existing element, so an empty array has nothing to copy and fails with the
  // same message as its bounds.
  expectOutOfRange([&] { none.Load(1); }, "Text9 has no elements");
}

TEST(ControlArray, ALoadedElementIsAHiddenCopyOfTheTemplate) {
  QWidget window;
  Frame frame(&window);
  ControlArray<ClickLabel> Label10{"Label10"};
  // The template sits in the frame, not directly in the window, so the parent check below tells
  // the two apart.
  auto* tmpl = makeControl<ClickLabel>(&frame, "Label10_0");
  twips::move(tmpl, 3360.5, 500, 2400, 285);  // not a whole pixel: kept exactly
  twips::setFontSize(tmpl, 11);
  // Colours hold red in the low byte: 0x0000FF is red, and 0xC0FFFF is a light yellow (red FF,
  // green FF, blue C0).
  colors::setForeColor(tmpl, 0x0000FF);
  colors::setBackColor(tmpl, 0xC0FFFF);
  tmpl->setText("Nome");
  tmpl->setWordWrap(true);
  tmpl->setProperty("Tag", "0A01");
  tmpl->hide();
  Label10.add(0, tmpl);
  frame.show();

  ClickLabel* l = Label10.Load(3);
  EXPECT_EQ(Label10[3], l);
  EXPECT_EQ(l->objectName(), "Label10_3");
  EXPECT_EQ(l->parentWidget(), &frame);
  EXPECT_EQ(twips::left(l), 3360.5);
  EXPECT_EQ(twips::top(l), 500);
  EXPECT_EQ(twips::width(l), 2400);
  EXPECT_EQ(twips::height(l), 285);
  EXPECT_EQ(twips::fontSize(l), 11);
  EXPECT_EQ(colors::foreColor(l), 0x0000FFu);
  EXPECT_EQ(colors::backColor(l), 0xC0FFFFu);
  EXPECT_EQ(l->text(), "Nome");
  EXPECT_TRUE(l->wordWrap());
  EXPECT_EQ(l->property("Tag").toString(), "0A01");
  // isHidden() rather than !isVisible(): the window isn't shown yet, so the latter would hold for
  // a copy that wasn't hidden too.
  EXPECT_TRUE(l->isHidden());
  EXPECT_TRUE(controlsOf(&window).contains(l)) << "window scaling sees it";
  expectOutOfRange([&] { Label10.Load(3); }, "element 3 is already loaded");

  // Other kinds take what makes them: a timer its interval, a shape its colours.
  ControlArray<Timer> Timer5{"Timer5"};
  auto* t = new Timer(&window);
  t->setInterval(250);
  Timer5.add(0, t);
  EXPECT_EQ(Timer5.Load(1)->Interval(), 250);
  ControlArray<Shape> Shape2{"Shape2"};
  auto* s = makeControl<Shape>(&window, "Shape2_0");
  s->FillColor = 0x00FF00;
  s->filled = false;
  Shape2.add(0, s);
  // Loaded indexes need not follow on: 4 comes straight after 0.
  EXPECT_EQ(Shape2.Load(4)->FillColor, 0x00FF00u);
  EXPECT_FALSE(Shape2[4]->filled);

  // A text box its form: a copy refuses, whole, a paste its template refuses.
  ControlArray<QLineEdit> Text22{"Text22"};
  auto* box = makeControl<QLineEdit>(&window, "Text22_0");
  text_limit::setForm(box, text_limit::Form::Digits);
  Text22.add(0, box);
  window.show();
  QLineEdit* copy = Text22.Load(1);
  copy->show();
  copy->setText("15");
  // Both texts hold a digit, so a box that merely dropped the wrong characters would end with "5"
  // or "1" instead of keeping "15".
  for (const char* refused : {"-5", "1a"}) {
    fixtures::pasteOver(copy, refused);
    EXPECT_EQ(copy->text(), "15") << refused;
  }
  // An accepted paste shows that the refusals above weren't just pastes that failed to arrive.
  fixtures::pasteOver(copy, "42");
  EXPECT_EQ(copy->text(), "42");
}

TEST(ControlArray, UnloadingGoesFromTheHighestIndexDownAndSparesTheLayout) {
  Window w;
  ControlArray<ClickLabel> Label10{"Label10"};
  Label10.add(0, makeControl<ClickLabel>(&w.window, "Label10_0"));
  std::vector<int> destroyedOrder;
  for (int i = 1; i <= 4; ++i) {
    // `i` is captured by value because the signal comes after the loop has ended.
    QObject::connect(Label10.Load(i), &QObject::destroyed, [&destroyedOrder, i] { destroyedOrder.push_back(i); });
  }

  Label10.unloadAbove(0);
  EXPECT_EQ(Label10.count(), 1);
  EXPECT_EQ(w.window.findChild<QWidget*>("Label10_3"), nullptr) << "off the window at once";
  // Deletion is deferred and no event loop runs here, so the test delivers it itself. Posted
  // events arrive in the order posted, which makes the order of destruction the order of
  // unloading.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(destroyedOrder, (std::vector<int>{4, 3, 2, 1}));

  // A layout element cannot be unloaded; a failed unloadAbove changes nothing.
  Label10.Load(1);
  expectOutOfRange([&] { w.Label1.Unload(2); }, "element 2 belongs to the layout");
  // Elements 2 and 5 both lie above 0; the message names 5, the highest, and the count of 3 below
  // shows that nothing went before the refusal.
  expectOutOfRange([&] { w.Label1.unloadAbove(0); }, "element 5 belongs to the layout");
  EXPECT_EQ(w.Label1.count(), 3);
  expectOutOfRange([&] { Label10.Unload(7); }, "Label10 has no element 7");
  Label10.Unload(1);
  EXPECT_FALSE(Label10.exists(1));
}

TEST(ControlArray, HandlersBoundToTheArrayServeElementsLoadedLater) {
  Window w;
  ControlArray<ClickLabel> Label10{"Label10"};
  Label10.add(0, makeControl<ClickLabel>(&w.window, "Label10_0"));
  twips::move(Label10[0], 0, 0, 1500, 300);
  std::vector<int> clicked;
  events::onClick(Label10, [&](int i) { clicked.push_back(i); });
  // The offset of 100 tells the arrays apart in one list: 105 is element 5 of Label1.
  events::onClick(w.Label1, [&](int i) { clicked.push_back(100 + i); });
  w.window.show();

  ClickLabel* two = Label10.Load(2);
  // A copy starts at its template's place. At 600 it clears both the template (0 to 300) and the
  // row of Label1 (200 to 500).
  twips::setTop(two, 600);
  two->show();
  fixtures::click(two);
  fixtures::click(w.Label1[5]);
  EXPECT_EQ(clicked, (std::vector<int>{2, 105}));

  // Unloaded and loaded again: one handler, not two.
  Label10.Unload(2);
  Label10.Load(2)->show();
  clicked.clear();
  fixtures::click(Label10[2]);
  // A handler left over from the first element 2 would give {2, 2}.
  EXPECT_EQ(clicked, (std::vector<int>{2}));
}

TEST(ControlArray, AMissingIndexInAHandlerIsShownToTheUser) {
  Window w;
  events::onClick(w.Label1, [&](int) { w.Label1[1]->setText("?"); });
  w.window.show();
  // The handler's exception must be caught before it gets back through Qt's event delivery, so
  // this call returns normally and the error becomes a message box.
  fixtures::click(w.Label1[2]);
  // ASSERT, since the next line reads the first entry.
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, "Operazione non riuscita:\r\ncontrol array Label1 has no element 1");
}
