// The message box of a display panel's message editor on a real X display:
// Ctrl+V before anything was copied on the display, as an installer met it,
// then with a text copied.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "fixtures/real_display.h"
#include "module_editor/form11_fixture.h"

using form11_fixture::MessageEditor;

TEST_F(MessageEditor, CtrlVWithNothingCopiedLeavesTheMessageAsItWas) {
  ASSERT_TRUE(real_display::active());
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* nothing = clipboard->mimeData();
  ASSERT_TRUE(nothing == nullptr || nothing->formats().isEmpty()) << "something was copied on this display";

  store("00901E", {{1, {"Saluto", "03B\\bCIAO"}}});
  Form11& w = open("00901E");
  ASSERT_TRUE(real_display::waitActive(&w));
  ASSERT_EQ(w.RichTextBox1->toPlainText(), "\\bCIAO");

  ASSERT_TRUE(real_display::click(w.RichTextBox1));
  real_display::key("ctrl+v");
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "\\bCIAO");

  // A text copied meanwhile is pasted where the cursor is, as typed text is
  // (the cursor goes to the end by the keyboard: a second click on the same
  // place soon after the first is a double click, which selects a word).
  clipboard->setText(" A TUTTI");
  real_display::key("ctrl+End");
  real_display::key("ctrl+v");
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "\\bCIAO A TUTTI");
  clipboard->clear();
}
