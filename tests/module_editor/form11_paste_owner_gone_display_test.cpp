// The message box of a display panel's message editor on a real X display:
// a text copied in another program, the box's context menu opened while it
// is there, the other program ended, then "Incolla" chosen. The editor goes
// on with the message as it was, and its save stores it.
#include <QMenu>

#include "fixtures/real_display.h"
#include "kit/paste_helpers.h"
#include "module_editor/form11_fixture.h"

using form11_fixture::MessageEditor;

TEST_F(MessageEditor, IncollaChosenAfterTheProgramThatCopiedEndedLeavesTheMessageAsItWas) {
  ASSERT_TRUE(real_display::active());
  store("00901E", {{1, {"Saluto", "03B\\bCIAO"}}});
  Form11& w = open("00901E");
  ASSERT_TRUE(real_display::waitActive(&w));
  ASSERT_EQ(w.RichTextBox1->toPlainText(), "\\bCIAO");

  paste_test::OtherProgram other(" A TUTTI");
  ASSERT_TRUE(other.owns());
  ASSERT_TRUE(real_display::click(w.RichTextBox1));
  real_display::key("ctrl+End");
  QMenu* menu = paste_test::openContextMenu();
  ASSERT_TRUE(menu);
  QAction* paste = menu->findChild<QAction*>("edit-paste");
  ASSERT_TRUE(paste && paste->isEnabled());
  ASSERT_TRUE(other.end());
  paste_test::choose(menu, paste);

  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "\\bCIAO");
  choose(w, -1);
  save(w);
  EXPECT_EQ(stored("00901E", 1, "testo"), "03B\\bCIAO");
}
