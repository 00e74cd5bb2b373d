// Pasting into the kit's multi-line boxes on a real X display when the text
// on the clipboard belongs to another program: the context menu offers its
// Paste while that program holds the text, and the program may end before
// the Paste is chosen. And Ctrl+Shift+Insert, which pastes the selection,
// when nothing is selected on the display, in the kit's boxes and in boxes
// as Qt itself makes them (its dialogs have such boxes).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTextEdit>

#include "fixtures/real_display.h"
#include "kit/form.h"
#include "kit/layout.h"
#include "kit/paste_helpers.h"
#include "kit/waits.h"

namespace {

class Boxes : public Form {
 public:
  Boxes() : Form("Incolla") {
    setWidth(9000);
    setHeight(5600);
    using namespace layout;
    build(this, {
                    textBox(Rich, "Rich", 120, 120, 4200, 1500),
                    textBox(Plain, "Plain", 4560, 120, 4200, 1500),
                    textBox(RichRows, 0, 120, 1920, 4200, 1500),
                    textBox(PlainRows, 0, 4560, 1920, 4200, 1500),
                });
    // Copies made at run time, as a window loads further rows.
    for (QWidget* row : {static_cast<QWidget*>(RichRows.Load(1)), static_cast<QWidget*>(PlainRows.Load(1))}) {
      twips::setTop(row, 3720);
      row->show();
    }
  }
  QTextEdit* Rich = nullptr;
  QPlainTextEdit* Plain = nullptr;
  ControlArray<QTextEdit> RichRows{"RichRows"};
  ControlArray<QPlainTextEdit> PlainRows{"PlainRows"};
};

}  // namespace

TEST(RealDisplay, TheMenusPasteChosenAfterTheOwnerOfTheTextEndedLeavesTheBoxAsItWas) {
  ASSERT_TRUE(real_display::active());
  ASSERT_FALSE(QStandardPaths::findExecutable("xclip").isEmpty()) << "xclip is missing (scripts/setup)";
  Boxes w;
  w.Show();
  ASSERT_TRUE(real_display::waitActive(&w));

  const std::vector<std::pair<const char*, QWidget*>> boxes = {{"rich text", w.Rich},
                                                               {"plain text", w.Plain},
                                                               {"rich text, loaded row", w.RichRows[1]},
                                                               {"plain text, loaded row", w.PlainRows[1]}};
  for (const auto& [what, box] : boxes) {
    SCOPED_TRACE(what);
    for (const bool ownerEnds : {false, true}) {
      SCOPED_TRACE(ownerEnds ? "the owner ends before the choice" : "the owner stays");
      paste_test::setText(box, "prima");
      paste_test::OtherProgram other("incollato");
      ASSERT_TRUE(other.owns());
      ASSERT_TRUE(real_display::click(box));
      real_display::key("ctrl+End");
      QMenu* menu = paste_test::openContextMenu();
      ASSERT_TRUE(menu);
      QAction* paste = menu->findChild<QAction*>("edit-paste");
      ASSERT_TRUE(paste && paste->isEnabled()) << "the menu offers no Paste while the text is there";
      if (ownerEnds) ASSERT_TRUE(other.end());
      paste_test::choose(menu, paste);
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(paste_test::textOf(box), ownerEnds ? "prima" : "primaincollato");
    }
  }
}

TEST(RealDisplay, CtrlShiftInsertWithNothingSelectedPastesNothing) {
  ASSERT_TRUE(real_display::active());
  Boxes w;
  // Boxes as Qt makes them, not the kit's: only the application's guard
  // stands between them and the paste.
  auto* qtRich = new QTextEdit(&w);
  auto* qtPlain = new QPlainTextEdit(&w);
  qtRich->setGeometry(20, 260, 280, 80);
  qtPlain->setGeometry(310, 260, 280, 80);
  w.Show();
  ASSERT_TRUE(real_display::waitActive(&w));

  // A text on the clipboard, nothing selected anywhere on the display.
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText("appunti", QClipboard::Clipboard);
  clipboard->clear(QClipboard::Selection);
  waits::serveEventsFor(100);

  const std::vector<std::pair<const char*, QWidget*>> boxes = {
      {"kit, rich text", w.Rich}, {"kit, plain text", w.Plain}, {"Qt's rich text", qtRich}, {"Qt's plain text", qtPlain}};
  for (const auto& [what, box] : boxes) {
    SCOPED_TRACE(what);
    paste_test::setText(box, "prima");
    ASSERT_TRUE(real_display::click(box));
    real_display::key("ctrl+End");
    real_display::key("ctrl+shift+Insert");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(paste_test::textOf(box), "prima");
  }

  // Once a text is selected, the same key pastes the selection, not the
  // clipboard.
  clipboard->setText("scelto", QClipboard::Selection);
  waits::serveEventsFor(100);
  for (const auto& [what, box] : boxes) {
    SCOPED_TRACE(what);
    paste_test::setText(box, "prima");
    ASSERT_TRUE(real_display::click(box));
    real_display::key("ctrl+End");
    real_display::key("ctrl+shift+Insert");
    EXPECT_EQ(paste_test::textOf(box), "primascelto");
  }
  clipboard->clear(QClipboard::Clipboard);
  clipboard->clear(QClipboard::Selection);
}
