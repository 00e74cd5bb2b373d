// Pasting into the multi-line boxes of the window kit on a real X display,
// where the clipboard belongs to whichever program copied last and, on a
// display where nothing was copied yet, to nobody. Every kind of box (rich
// and plain text, editable and read-only) with the clipboard empty, with a
// picture on it and with text, through every way in: Ctrl+V, Shift+Insert,
// the middle button (the selection) and the context menu's Paste.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextEdit>

#include "fixtures/real_display.h"
#include "platform/form.h"
#include "platform/layout.h"
#include "platform/paste_helpers.h"
#include "platform/waits.h"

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
        paste_test::xdotool({"click", "2"});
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
