// The library browser on a real display, opened modally by the main page:
// a function added to an emitter goes through the module editor, which the
// browser opens in its own place; the page takes the pointer's click while
// the browser is back up, and again however the browser is left afterwards.
#include <QWindow>

#include "infrared/browser_fixture.h"
#include "infrared/learner_fixture.h"
#include "module_editor/moduli.h"
#include "shell/way_back_display.h"

using namespace browser_fixture;
using way_back::up;
using way_back::when;

namespace {

Form_IR* browser() { return Forms::isLoaded<Form_IR>() ? &Forms::get<Form_IR>() : nullptr; }
MODULI* editor() { return Forms::isLoaded<MODULI>() ? &Forms::get<MODULI>() : nullptr; }

}  // namespace

TEST_F(Browser, FromTheLibraryThroughTheModuleEditorBackToThePage) {
  ASSERT_TRUE(real_display::active());
  // How the browser is left once the function was added to an emitter (a
  // function of its own each time): its own way back to the page, or the
  // close box.
  struct Exit {
    const char* name;
    int emitter;  // its row in the browser's list
    QString code;
    std::function<bool(Form_IR&)> leave;
  };
  const std::vector<Exit> exits = {
      {"back picture", 0, "012307", [](Form_IR& f) { return real_display::click(f.Image7); }},
      {"close box", 1, "013007", [](Form_IR& f) { return real_display::closeBox(&f); }},
  };
  for (const Exit& exit : exits) {
    SCOPED_TRACE(exit.name);
    Form3& page = Forms::get<Form3>();
    page.Show();
    ASSERT_TRUE(real_display::waitActive(&page));
    bool saved = false;
    // In the browser's wait: the emitter, brand, model and function, then
    // "Si aggiungi", which opens the module editor on the emitter.
    when([] { return up(browser()); },
         [&exit] {
           Form_IR& f = *browser();
           f.List_EMETTITORI->setCurrentRow(exit.emitter);
           fixtures::click(f.Command4);
           learner_fixture::choose(f.Combo_MARCA, 0);
           learner_fixture::choose(f.Combo_MODELLO, 0);
           learner_fixture::choose(f.Combo_TIPO, 0);
           real_display::click(f.Command2);
         });
    // In the editor: "Salva" stores the emitter and gives the browser back.
    when([] { return up(editor()); }, [&saved] { saved = real_display::click(editor()->Image1[1]); });
    ASSERT_TRUE(real_display::click(page.ImageA2));
    ASSERT_TRUE(fixtures::waitFor([&] { return saved && !editor() && up(browser()); }, 20000));
    EXPECT_EQ(colonna(exit.code, "NAME1"), QStringList{"SALOTTO"});
    // The browser is back, shown modeless this time: moved aside by its
    // title bar, it leaves the page's pictures in sight, and the page takes
    // the pointer's click while the browser is up. A click on the browser
    // brings it to the front again.
    Form_IR& back = *browser();
    // Moved by the window system, as the installer's drag of the title bar
    // is (a move of the program's own is kept whole on the screen).
    back.windowHandle()->setFramePosition(QPoint(page.frameGeometry().left() + 600, page.frameGeometry().top()));
    ASSERT_TRUE(real_display::waitOn(&back, [&page](Form_IR& b) { return !b.frameGeometry().contains(page.Image6->mapToGlobal(QPoint())); }));
    EXPECT_TRUE(way_back::pageTakesAClick());
    ASSERT_TRUE(browser() && browser()->isVisible());
    const QPoint beside(page.frameGeometry().right() + 20, back.frameGeometry().top() + 300);
    EXPECT_TRUE(real_display::click(&back, back.mapFromGlobal(beside)));
    ASSERT_TRUE(real_display::waitActive(&back));
    EXPECT_TRUE(exit.leave(*browser()));
    EXPECT_TRUE(fixtures::waitFor([] { return browser() == nullptr; }));
    EXPECT_TRUE(way_back::pageTakesAClick());
  }
}
