// The message-module editor as the installer meets it on a real display:
// opened from the main page by a panel module's code, a message typed, and
// the window manager's close box pressed. It asks first; No keeps the
// editor with the text typed and the project as it was; the save stores
// it; opened again untouched, the close box closes at once; Sì closes and
// stores nothing.
#include "module_editor/form11_fixture.h"
#include "shared/variabili.h"
#include "shell/form3.h"
#include "shell/way_back_display.h"
#include "shell/way_in_display.h"

using namespace VARIABILI;
using fixtures::messages;
using form11_fixture::MessageEditor;

namespace {

class MessageEditorDisplay : public MessageEditor {
 protected:
  // The page, its code box, the code typed: the editor replaces the page.
  static Form11& openFromThePage(const QString& code) {
    Form3& page = Forms::get<Form3>();
    page.Show();
    EXPECT_TRUE(real_display::waitActive(&page));
    way_in::typeCode(page, code);
    EXPECT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form11>() && Forms::get<Form11>().isVisible(); }, 8000))
        << "on the screen: " << real_display::visibleWindows().join(", ").toStdString();
    Form11& w = Forms::get<Form11>();
    EXPECT_TRUE(real_display::waitActive(&w));
    return w;
  }

  // A click in the message box, the caret to the end, the text typed.
  static void typeAtTheEnd(Form11& w, const QString& text) {
    EXPECT_TRUE(real_display::click(w.RichTextBox1));
    real_display::key("ctrl+End");
    real_display::type(text);
  }
};

}  // namespace

TEST_F(MessageEditorDisplay, ThePanelEditorsCloseBoxAsksBeforeItThrowsAwayATypedMessage) {
  ASSERT_TRUE(real_display::active());
  dialogs::useScript(true);
  store("00501E", {{1, {"Uno", "03B\\bUNO UNO"}}});
  fixtures::mainWindow().ELENCO_MODULI();
  const QString typed = "\\bUNO UNO NON SALVATO";

  // No: the editor stays with the text typed; nothing is stored.
  Form11& w = openFromThePage("00501E");
  typeAtTheEnd(w, " NON SALVATO");
  ASSERT_EQ(w.RichTextBox1->toPlainText(), typed);
  dialogs::clearShown();
  dialogs::answer(dialogs::vbNo);
  EXPECT_FALSE(real_display::closeBox(&w, 1500));
  EXPECT_EQ(messages(), QStringList{MSG[63] + " |  "});
  ASSERT_TRUE(Forms::isLoaded<Form11>());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.RichTextBox1->toPlainText(), typed);
  EXPECT_EQ(stored("00501E", 1, "testo"), "03B\\bUNO UNO");

  // The save stores it and closes.
  dialogs::clearShown();
  EXPECT_TRUE(real_display::click(w.Image1[0]));
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<Form11>(); }));
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(stored("00501E", 1, "testo"), "05B" + typed);

  // Opened again and left untouched: the close box closes at once.
  Form11& again = openFromThePage("00501E");
  EXPECT_TRUE(real_display::closeBox(&again));
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<Form11>(); }));
  EXPECT_TRUE(messages().isEmpty());

  // Sì: the editor goes, the page comes back, nothing is stored.
  Form11& third = openFromThePage("00501E");
  typeAtTheEnd(third, " ANCORA");
  ASSERT_EQ(third.RichTextBox1->toPlainText(), typed + " ANCORA");
  dialogs::answer(dialogs::vbYes);
  EXPECT_TRUE(real_display::closeBox(&third));
  EXPECT_EQ(messages(), QStringList{MSG[63] + " |  "});
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<Form11>(); }));
  EXPECT_EQ(stored("00501E", 1, "testo"), "05B" + typed);
  EXPECT_TRUE(way_back::pageTakesAClick());
}
