// The kit's one-line box takes by every road that is not typing (the paste
// keys, the context menu's Paste, a drop) only what typing takes: the
// characters its typing filter lets through, as the filter changes them,
// or, without a filter, the printable characters of the code page; a text
// with one character refused is refused whole. A box with a form of its
// own is judged by the form, whatever its filter does with what the box
// holds.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/text_limit.h"

namespace {

using Road = std::function<void(LineBox&, const QString&)>;

void byKeys(LineBox& box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  box.selectAll();
  QTest::keySequence(&box, QKeySequence::Paste);
}

// The context menu opened on the box, its Paste chosen.
void byMenu(LineBox& box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  box.selectAll();
  QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&box, &open);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // The entry that pastes: "Paste" with the paste key beside it.
  const QString key = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  QAction* paste = nullptr;
  for (QAction* entry : menu->actions())
    if (entry->text().endsWith("\t" + key)) paste = entry;
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  menu->close();
}

// Dropped into the box (dragged from another program).
void byDrop(LineBox& box, const QString& text) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &enter);
  if (!enter.isAccepted()) return;
  QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &drop);
}

const std::pair<const char*, Road> kRoads[] = {{"keys", byKeys}, {"menu", byMenu}, {"drop", byDrop}};

}  // namespace

TEST(LineBox, EveryRoadTakesWhatTheTypingFilterTakesOrNothing) {
  struct Case {
    QString pasted;
    QString held;  // what the box holds after: the text before when refused
  };
  const Case cases[] = {
      {"bab", "bAb"},                             // changed as typing changes it
      {"bxb", ""},                                // one character dropped: refused whole
      {QString("a") + QChar(0) + "b", ""},        // control characters never
      {"a\tb", ""},
      {"a\r\nb", ""},
      {QString::fromUtf8("\xE2\x86\x92"), ""},    // past the code page
      {QString::fromUtf8("Caff\xC3\xA8"), QString::fromUtf8("CAff\xC3\xA8")},
  };
  for (const auto& [road, paste] : kRoads) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(road) + " " + c.pasted.toStdString());
      LineBox box;
      events::onKeyPress(&box, [](int& k) {
        if (k == 'x') k = 0;
        if (k == 'a') k = 'A';
      });
      paste(box, c.pasted);
      EXPECT_EQ(box.text(), c.held);
    }
  }
}

// Without a filter: the printable characters of the code page; the longest
// text holds as for typing.
TEST(LineBox, WithoutAFilterTheCodePageAndTheLength) {
  for (const auto& [road, paste] : kRoads) {
    SCOPED_TRACE(road);
    LineBox box;
    box.setMaxLength(5);
    paste(box, QString::fromUtf8("Caff\xC3\xA8 latte"));
    EXPECT_EQ(box.text(), QString::fromUtf8("Caff\xC3\xA8"));
    box.clear();
    paste(box, QString("1") + QChar(27) + "2");
    EXPECT_EQ(box.text(), "");
  }
}

// A filter that looks at what the box holds (a full code takes no more
// keys, a prompt cleared at the first key) meets a whole pasted code: the
// box's form judges it, the filter is not asked.
TEST(LineBox, AFormOfItsOwnJudgesInPlaceOfTheFilter) {
  LineBox box;
  box.setMaxLength(6);
  int asked = 0;
  events::onKeyPress(&box, [&box, &asked](int& k) {
    ++asked;
    if (box.text().size() >= 6) k = 0;
  });
  text_limit::setForm(&box, text_limit::Form::Hex);
  box.setText("00501E");
  byKeys(box, "0a207b");
  EXPECT_EQ(box.text(), "0A207B");
  byKeys(box, "0a-07b");
  EXPECT_EQ(box.text(), "0A207B");
  EXPECT_EQ(asked, 0);
}

// Elements loaded at run time take the rules of their own filter.
TEST(LineBox, LoadedElementsTakeTheirOwnFilter) {
  QWidget window;
  ControlArray<QLineEdit> boxes{"Text1"};
  boxes.add(0, makeControl<LineBox>(&window, "Text1_0"));
  events::onKeyPress(boxes, [](int i, int& k) {
    if (i == 1 && (k < '0' || k > '9')) k = 0;
  });
  boxes.Load(1);
  auto* loaded = qobject_cast<LineBox*>(boxes[1]);
  ASSERT_NE(loaded, nullptr);
  byKeys(*loaded, "12");
  EXPECT_EQ(loaded->text(), "12");
  byKeys(*loaded, "1a");
  EXPECT_EQ(loaded->text(), "12");
}
