// The page's module finder ("Cerca modulo") by typing, on a real display:
// the start window, a new project whose module has named points, the page,
// its finder. The list "Per Nick" shows each named point as its code and
// its name ("003011/12   quadro 12"); a point's name typed into the closed
// list, or its code and the first letters of its name with one blank
// between them, finds it as the eye reads the entry, and the choice opens
// the module's editor.
#include <gtest/gtest.h>

#include <QPointer>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "kit/dialogs.h"
#include "module_editor/moduli.h"
#include "shared/variabili.h"
#include "shell/mdiform1.h"
#include "shell/way_in_display.h"

TEST(RealDisplay, TheFinderByPointNameFindsWhatTheEntryShows) {
  ASSERT_TRUE(real_display::active());
  Form3* first = way_in::newProjectsPage();
  ASSERT_TRUE(first);
  record_builder::newModule("003011", 16, "quadro");
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("003011", "");
  fixtures::mainWindow().ELENCO_MODULI();
  ASSERT_GE(first->Combo2->findText("003011/12   quadro 12"), 0);

  for (const char* typed : {"quadro 12", "003011/12 qu"}) {
    SCOPED_TRACE(typed);
    // The page, anew after the editor that replaced it.
    ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form3>(); }, 20000));
    const QPointer<Form3> page = &Forms::get<Form3>();
    ASSERT_TRUE(real_display::waitActive(page));
    ASSERT_TRUE(real_display::click(page->Image6));  // "Cerca modulo"
    ASSERT_TRUE(fixtures::waitFor([page] { return page->Combo2->isVisible(); }, 10000));
    // The pointer opens the list, Escape shuts it: the list has the focus.
    ASSERT_TRUE(real_display::click(page->Combo2));
    ASSERT_TRUE(fixtures::waitFor([page] { return page->Combo2->view()->isVisible(); }, 10000));
    real_display::key("Escape");
    ASSERT_TRUE(fixtures::waitFor([page] { return page->Combo2->hasFocus() && !page->Combo2->view()->isVisible(); },
                                  10000));
    QString chosen;
    way_back::when([page] { return !page || page->Combo2->currentIndex() >= 0; },
                   [page, &chosen] {
                     if (page) chosen = page->Combo2->currentText();
                   });
    real_display::type(typed);

    // The pause chooses the point, and its module's editor opens in place
    // of the page.
    ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<MODULI>(); }, 20000))
        << "nothing was found; the list shows \"" << (page ? page->Combo2->currentText().toStdString() : "") << "\"";
    EXPECT_EQ(chosen, "003011/12   quadro 12");
    EXPECT_EQ(VARIABILI::CODICE_MODULO, "003011");
    const QPointer<MODULI> editor = &Forms::get<MODULI>();
    ASSERT_TRUE(real_display::waitActive(editor));
    dialogs::answer(dialogs::vbYes);  // should "ESCI" ask before it leaves
    real_display::click(editor->Image1[9]);  // back to the page
    ASSERT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<MODULI>(); }, 20000));
  }
}
