// Pasting into the boxes of the window kit on a real X display, where the
// clipboard belongs to whichever program copied last and, on a display
// where nothing was copied yet, to nobody. Every kind of multi-line box
// (rich and plain text, editable and read-only) with the clipboard empty,
// with a picture on it and with text, through every way in: Ctrl+V,
// Shift+Insert, the middle button (the selection) and the context menu's
// Paste. And the middle button over a one-line box with a typing filter,
// pasting what another program selected.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTextEdit>

#include "fixtures/real_display.h"
#include "kit/events.h"
#include "kit/form.h"
#include "kit/layout.h"
#include "kit/paste_helpers.h"
#include "kit/waits.h"

namespace {

class Boxes : public Form {
 public:
  Boxes() : Form("Incolla") {
    setWidth(9000);
    setHeight(4000);
    using namespace layout;
    build(this, {
                    textBox(Rich, "Rich", 120, 120, 4200, 1500),
                    textBox(Plain, "Plain", 4560, 120, 4200, 1500),
                    textBox(RichReadOnly, "RichReadOnly", 120, 1920, 4200, 1500),
                    textBox(PlainReadOnly, "PlainReadOnly", 4560, 1920, 4200, 1500),
                });
    RichReadOnly->setReadOnly(true);
    PlainReadOnly->setReadOnly(true);
  }
  QTextEdit* Rich = nullptr;
  QPlainTextEdit* Plain = nullptr;
  QTextEdit* RichReadOnly = nullptr;
  QPlainTextEdit* PlainReadOnly = nullptr;
};

// A name box whose typing refuses "/", as the project's name boxes do.
class NameBox : public Form {
 public:
  NameBox() : Form("Nome") {
    setWidth(5000);
    setHeight(1600);
    layout::build(this, {layout::textBox(Name, "Name", 120, 120, 4200, 360)});
    events::onKeyPress(Name, [](int& key) {
      if (key == '/') key = 0;
    });
  }
  QLineEdit* Name = nullptr;
};

enum class Clip { Empty, Picture, Text };
constexpr const char* kPasted = "incollato";

// The clipboard and the selection as another program leaves them: nobody
// owns them (nothing copied), or they hold a picture, or a text.
void put(Clip clip) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
    if (clip == Clip::Empty) {
      clipboard->clear(mode);
      continue;
    }
    auto* data = new QMimeData;
    if (clip == Clip::Text) {
      data->setText(kPasted);
    } else {
      QImage picture(8, 8, QImage::Format_RGB32);
      picture.fill(Qt::red);
      data->setImageData(picture);
    }
    clipboard->setMimeData(data, mode);
  }
  waits::serveEventsFor(50);
}

// The context menu of the box under the pointer: its Paste entry is chosen
// with the pointer when the box offers it enabled, the menu is closed
// otherwise. Whether the menu offered an enabled Paste.
bool pasteFromMenu() {
  QMenu* menu = paste_test::openContextMenu();
  if (!menu) return false;
  QAction* paste = menu->findChild<QAction*>("edit-paste");
  const bool offered = paste && paste->isEnabled();
  paste_test::choose(menu, offered ? paste : nullptr);
  return offered;
}

}  // namespace

TEST(RealDisplay, APasteIntoAMultiLineBoxTakesOnlyText) {
  ASSERT_TRUE(real_display::active());
  // Nobody owns the clipboard of a display where nothing was copied yet:
  // it reads as data without a single format.
  const QMimeData* nothing = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(nothing == nullptr || nothing->formats().isEmpty()) << nothing->formats().join(' ').toStdString();

  Boxes w;
  w.Show();
  ASSERT_TRUE(real_display::waitActive(&w));

  struct Box {
    const char* what;
    QWidget* box;
    bool editable;
  };
  const std::vector<Box> boxes = {{"rich text", w.Rich, true},
                                  {"plain text", w.Plain, true},
                                  {"rich text, read-only", w.RichReadOnly, false},
                                  {"plain text, read-only", w.PlainReadOnly, false}};
  for (Clip clip : {Clip::Empty, Clip::Picture, Clip::Text}) {
    SCOPED_TRACE(clip == Clip::Empty ? "empty clipboard" : clip == Clip::Picture ? "a picture" : "a text");
    put(clip);
    const QString expected = clip == Clip::Text ? kPasted : "";
    for (const Box& b : boxes) {
      SCOPED_TRACE(b.what);
      for (const char* keys : {"ctrl+v", "shift+Insert"}) {
        SCOPED_TRACE(keys);
        paste_test::setText(b.box, "");
        ASSERT_TRUE(real_display::click(b.box));
        real_display::key(keys);
        EXPECT_EQ(paste_test::textOf(b.box), b.editable ? expected : "");
      }
      {
        SCOPED_TRACE("middle button");
        paste_test::setText(b.box, "");
        ASSERT_TRUE(real_display::click(b.box));
        ASSERT_TRUE(real_display::clickHere(2));
        EXPECT_EQ(paste_test::textOf(b.box), b.editable ? expected : "");
      }
      {
        SCOPED_TRACE("context menu");
        paste_test::setText(b.box, "");
        ASSERT_TRUE(real_display::click(b.box));
        EXPECT_EQ(pasteFromMenu(), b.editable && clip == Clip::Text);
        EXPECT_EQ(paste_test::textOf(b.box), b.editable ? expected : "");
      }
    }
  }
  QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
  QGuiApplication::clipboard()->clear(QClipboard::Selection);
}

// The selection only exists on a real display: a text selected in another
// program and pasted with the middle button into a one-line box is taken as
// typing would take it, or refused whole.
TEST(RealDisplay, TheMiddleButtonPastesIntoAOneLineBoxOnlyWhatItsTypingTakes) {
  ASSERT_TRUE(real_display::active());
  ASSERT_FALSE(QStandardPaths::findExecutable("xclip").isEmpty()) << "xclip is missing (scripts/setup)";
  NameBox w;
  w.Show();
  ASSERT_TRUE(real_display::waitActive(&w));
  // One click puts the pointer over the box; a second one on the same place
  // would make a double click, which selects a word of the program's own.
  ASSERT_TRUE(real_display::click(w.Name));

  struct Case {
    const char* selected;
    const char* held;  // what the box holds after the middle button
  };
  for (const Case& c : {Case{"Tetto/Sud", ""}, Case{"Tetto Sud", "Tetto Sud"}}) {
    SCOPED_TRACE(c.selected);
    w.Name->clear();
    paste_test::OtherProgram other(c.selected, QClipboard::Selection);
    ASSERT_TRUE(other.owns());
    ASSERT_TRUE(real_display::clickHere(2));
    EXPECT_EQ(w.Name->text(), c.held);
    EXPECT_TRUE(other.owns()) << "the selection stays the other program's";
  }
}
