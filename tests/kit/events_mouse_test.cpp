// Mouse events of the controls: Click and DblClick of labels, pictures,
// frames, text boxes and lists; MouseDown, MouseMove and MouseUp with the
// button, the shift state and twips; each control sees only its own
// presses; drag and drop between controls.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "fixtures/ui.h"
#include "kit/controls.h"
#include "shown_window.h"

namespace {

// A double-click as Qt delivers it: press, release, double-click press,
// release (QTest::mouseDClick alone sends only the third).
void doubleClick(QWidget* target, QPoint p) {
  QTest::mousePress(target, Qt::LeftButton, {}, p);
  QTest::mouseRelease(target, Qt::LeftButton, {}, p);
  QTest::mouseDClick(target, Qt::LeftButton, {}, p);
  // This release closes the second press and must not count as another click: callers expect one
  // "C" from the first pair and one "D" from the double-click.
  QTest::mouseRelease(target, Qt::LeftButton, {}, p);
}

// Binds Click and DblClick of a control to a log of "C" and "D".
void logClicks(QWidget* c, QStringList& log) {
  // Both handlers keep a reference to the log, so the list passed in must stay at the same address
  // for as long as clicks arrive.
  events::onClick(c, [&log] { log << "C"; });
  events::onDblClick(c, [&log] { log << "D"; });
}

}  // namespace

// One table drives every kind of control through the same two gestures, and each control writes to
// its own log, so a failure names the kind that broke.
TEST(MouseClick, ClickAndDoubleClickOfEachKindOfControl) {
  ShownWindow w;
  auto* label = makeControl<ClickLabel>(&w.window, "Label1");
  auto* plainLabel = makeControl<QLabel>(&w.window, "Label2");
  auto* picture = makeControl<Image>(&w.window, "Image1");
  auto* frame = makeControl<Frame>(&w.window, "Frame1");
  auto* text = makeControl<QLineEdit>(&w.window, "Text1");
  auto* list = makeControl<QListWidget>(&w.window, "List1");
  list->addItems({"uno", "due"});
  const struct {
    const char* kind;
    QWidget* control;
    QRect at;
  } controls[] = {
      {"label", label, {10, 10, 100, 20}},      {"plain label", plainLabel, {10, 40, 100, 20}},
      {"picture", picture, {10, 70, 40, 40}},   {"frame", frame, {200, 10, 150, 100}},
      {"text box", text, {10, 130, 120, 24}},   {"list", list, {200, 130, 150, 100}},
  };
  // A std::map keeps its elements in place when others are inserted, so the references handed to
  // logClicks stay valid while the loop below adds more entries.
  std::map<QWidget*, QStringList> log;
  for (const auto& c : controls) {
    c.control->setGeometry(c.at);
    logClicks(c.control, log[c.control]);
  }
  w.show();

  for (const auto& c : controls) {
    // A list receives mouse input through its viewport, so the events are sent there, while the
    // handler and the log stay tied to the list itself. The point is the centre of row 0, which is
    // why the list needs its items first.
    QWidget* target = c.control == list ? list->viewport() : c.control;
    const QPoint p = c.control == list ? list->visualItemRect(list->item(0)).center() : target->rect().center();
    QTest::mouseClick(target, Qt::LeftButton, {}, p);
    EXPECT_EQ(log[c.control], QStringList{"C"}) << c.kind << ": a click";
    log[c.control].clear();
    doubleClick(target, p);
    // The exact comparison also fixes the order, Click before DblClick, and fails if the last
    // release adds a second "C".
    EXPECT_EQ(log[c.control], (QStringList{"C", "D"})) << c.kind << ": a double-click";
  }

  // A press that ends outside the control is no click.
  log[label].clear();
  // The press at (5, 5) lies inside the 100 by 20 label and the release at (300, 300) well outside
  // it; both are sent to the label, so only the position of the release can rule out the click.
  QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(300, 300));
  EXPECT_EQ(log[label], QStringList{});
}

// The frame logs both its press and its click, so each case shows by the whole log whether a press
// reached the frame, the label, or both.
TEST(MouseClick, APressOnAControlInsideAFrameIsNotTheFrames) {
  ShownWindow w;
  auto* frame = makeControl<Frame>(&w.window, "Frame1");
  frame->setGeometry(10, 10, 300, 200);
  auto* inner = makeControl<ClickLabel>(frame, "Label1");
  inner->setGeometry(20, 30, 100, 20);
  auto* off = makeControl<ClickLabel>(frame, "Label2");
  off->setGeometry(20, 80, 100, 20);
  off->setEnabled(false);
  auto* shape = makeControl<Shape>(frame, "Shape1");
  shape->setGeometry(150, 30, 100, 40);
  QStringList log;
  events::onClick(frame, [&] { log << "Frame1"; });
  events::onClick(inner, [&] { log << "Label1"; });
  events::onMouseDown(frame, [&](int, int, double, double) { log << "Frame1 down"; });
  w.show();

  fixtures::click(inner);
  EXPECT_EQ(log, QStringList{"Label1"});
  log.clear();
  // The point (200, 150) is bare frame: the labels end at x 120 and the shape at y 70.
  QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(200, 150));
  EXPECT_EQ(log, (QStringList{"Frame1 down", "Frame1"}));
  // A disabled control lets the press through to its container.
  log.clear();
  fixtures::click(off);
  EXPECT_EQ(log, (QStringList{"Frame1 down", "Frame1"}));
  // A shape has no events: a press where it lies is its container's.
  log.clear();
  // The press goes to the window rather than to the shape, so that Qt itself has to find the
  // widget under the point. The shape's centre (50, 20) becomes (210, 60) in the window: 10 + 150
  // + 50 across and 10 + 30 + 20 down.
  QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, shape->mapTo(&w.window, QPoint(50, 20)));
  EXPECT_EQ(log, (QStringList{"Frame1 down", "Frame1"}));
}

// Expected positions are pixels times 15, so (10, 4) is logged as 150 60. The button is 1 for
// left, 2 for right and 4 for middle; Shift with Ctrl gives 3 and Alt gives 4.
TEST(MouseEvents, ButtonShiftAndTwipsOfTheControl) {
  ShownWindow w;
  auto* picture = makeControl<Image>(&w.window, "Picture1");
  picture->setGeometry(100, 50, 200, 100);
  auto* list = makeControl<QListWidget>(&w.window, "List3");
  list->setGeometry(350, 50, 200, 200);
  QStringList log;
  auto logger = [&log](const char* what) {
    // The returned handler copies the pointer to the label text but refers to the shared log, so
    // it outlives the call to logger; the text itself must live on, as a string literal does.
    return [&log, what](int button, int shift, double x, double y) {
      log << QString("%1 %2 %3 %4 %5").arg(what).arg(button).arg(shift).arg(x).arg(y);
    };
  };
  events::onMouseDown(picture, logger("down"));
  events::onMouseMove(picture, logger("move"));
  events::onMouseUp(picture, logger("up"));
  events::onMouseDown(list, logger("list down"));
  w.show();

  // The steps run in order and depend on each other: a press leaves its button down until the
  // release that follows, and the move outside counts as a drag only because the left button is
  // still held. The shift state belongs to each event, so the first release logs 0 although its
  // press logged 3.
  const struct {
    const char* what;
    std::function<void()> act;
    QStringList log;
  } steps[] = {
      {"right button with Shift and Ctrl",
       [&] { QTest::mousePress(picture, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, {10, 4}); },
       {"down 2 3 150 60"}},
      {"release", [&] { QTest::mouseRelease(picture, Qt::RightButton, {}, {10, 4}); }, {"up 2 0 150 60"}},
      {"a move with no button", [&] { QTest::mouseMove(picture, {20, 8}); }, {"move 0 0 300 120"}},
      {"middle button with Alt", [&] { QTest::mousePress(picture, Qt::MiddleButton, Qt::AltModifier, {2, 3}); },
       {"down 4 4 30 45"}},
      {"released", [&] { QTest::mouseRelease(picture, Qt::MiddleButton, {}, {2, 3}); }, {"up 4 0 30 45"}},
      {"left pressed", [&] { QTest::mousePress(picture, Qt::LeftButton, {}, {1, 1}); }, {"down 1 0 15 15"}},
      {"dragged outside the control: still its own",
       [&] { QTest::mouseMove(picture, {-50, 300}); }, {"move 1 0 -750 4500"}},
      {"released outside", [&] { QTest::mouseRelease(picture, Qt::LeftButton, {}, {-50, 300}); },
       {"up 1 0 -750 4500"}},
  };
  for (const auto& s : steps) {
    log.clear();
    s.act();
    EXPECT_EQ(log, s.log) << s.what;
  }

  // A list's events come from its inner viewport; the position is the list's.
  log.clear();
  const QPoint inViewport(10, 10);
  // The offset of the viewport inside the list depends on the style's frame, so the expected twips
  // are computed from the mapped point instead of being written as constants.
  const QPoint inList = list->viewport()->mapTo(list, inViewport);
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, inViewport);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, inViewport);
  EXPECT_EQ(log, QStringList{QString("list down 1 0 %1 %2").arg(inList.x() * 15).arg(inList.y() * 15)});
}

// Only the image has a drop handler, so the log stays empty whenever the release falls on another
// control, even on one lying inside the image.
TEST(DragDrop, TheTargetUnderTheReleaseGetsTheSourceAndTwips) {
  ShownWindow w;
  auto* source = makeControl<ClickLabel>(&w.window, "Label5");
  source->setGeometry(10, 10, 100, 20);
  source->setText("Luce");
  auto* target = makeControl<Image>(&w.window, "Image6");
  target->setGeometry(200, 10, 300, 300);
  auto* cover = makeControl<ClickLabel>(target, "Label7");  // inside the target, no handler
  cover->setGeometry(0, 200, 300, 50);
  auto* elsewhere = makeControl<ClickLabel>(&w.window, "Label8");
  elsewhere->setGeometry(10, 200, 100, 20);
  QStringList log;
  events::makeDraggable(source);
  events::onDragDrop(target, [&](QWidget* s, double x, double y) {
    log << QString("%1 on Image6 at %2 %3").arg(s->objectName()).arg(x).arg(y);
  });
  w.show();

  auto dragTo = [&](QWidget* over, QPoint at) {
    QTest::mousePress(source, Qt::LeftButton, {}, {5, 5});
    // The source gets the whole gesture, so the point must be expressed in its coordinates, by way
    // of the window. For (20, 30) on the image that is (220, 40) in the window and (210, 30) in
    // the source.
    const QPoint inSource = source->mapFrom(&w.window, over->mapTo(&w.window, at));
    QTest::mouseMove(source, inSource);
    QTest::mouseRelease(source, Qt::LeftButton, {}, inSource);
  };
  dragTo(target, {20, 30});
  EXPECT_EQ(log, QStringList{"Label5 on Image6 at 300 450"});
  log.clear();
  // This point is (10, 210) in the image, within its bounds, yet the label covering it is the
  // control under the release and the drop is not passed up to the image.
  dragTo(cover, {10, 10});
  EXPECT_EQ(log, QStringList{}) << "a control inside the target without a handler";
  dragTo(elsewhere, {5, 5});
  EXPECT_EQ(log, QStringList{});
  // Without a drag the release is an ordinary one.
  QTest::mousePress(elsewhere, Qt::LeftButton, {}, {5, 5});
  // The release is over the same spot of the image as in the first drag, but this label was never
  // made draggable.
  QTest::mouseRelease(elsewhere, Qt::LeftButton, {}, elsewhere->mapFrom(&w.window, target->mapTo(&w.window, QPoint(20, 30))));
  EXPECT_EQ(log, QStringList{});
}

// Here the drag starts from code inside the press handler, and the drop handler finds the array
// index again from the source pointer it receives.
TEST(DragDrop, ADragBegunInAMouseDownOfAnArray) {
  ShownWindow w;
  ControlArray<ClickLabel> Label10{"Label10"};
  auto* tmpl = makeControl<ClickLabel>(&w.window, "Label10_0");
  tmpl->setGeometry(10, 10, 100, 20);
  tmpl->hide();
  Label10.add(0, tmpl);
  auto* Image6 = makeControl<Image>(&w.window, "Image6");
  Image6->setGeometry(150, 0, 400, 400);
  QStringList log;
  // The handler is bound while the array holds only element 0; the elements loaded further down
  // must run it too, with their own index.
  events::onMouseDown(Label10, [&](int index, int button, int, double, double y) {
    log << QString("down %1 at %2").arg(index).arg(y);
    if (button == events::vbLeftButton) events::beginDrag(Label10[index]);
  });
  events::onDragDrop(Image6, [&](QWidget* s, double, double y) {
    log << QString("drop %1 at %2").arg(Label10.indexOf(s)).arg(y);
  });
  for (int i = 1; i <= 3; ++i) {
    ClickLabel* l = Label10.Load(i);
    // At 15 twips to the pixel, 300 twips put the elements 20 pixels apart, so element 2 has its
    // top at 40.
    twips::setTop(l, 300.0 * i);
    l->show();
  }
  w.show();

  ClickLabel* two = Label10[2];
  QTest::mousePress(two, Qt::LeftButton, {}, {4, 6});
  const QPoint over = two->mapFrom(&w.window, Image6->mapTo(&w.window, QPoint(10, 100)));
  QTest::mouseMove(two, over);
  QTest::mouseRelease(two, Qt::LeftButton, {}, over);
  // The press at y 6 gives 90 in the label's twips, and the drop at y 100 gives 1500 in the
  // image's: each handler gets the position relative to its own control.
  EXPECT_EQ(log, (QStringList{"down 2 at 90", "drop 2 at 1500"}));
}
