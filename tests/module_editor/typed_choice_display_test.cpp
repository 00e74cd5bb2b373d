// Choosing by typing on a real display, as an installer meets it: the
// start window in French, a new project with a relay module, its editor
// opened by its code from the page. The pointer opens an input's mode list
// and Escape shuts it again until the list keeps the focus; the first letters
// of a mode are typed, and after the pause that makes the choice, the
// first letters of another. The choice moves no focus: the second letters
// are a new search of the same list, and none lands in the module's name
// ("Nom").
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "module_editor/moduli.h"
#include "shell/mdiform1.h"
#include "shell/way_in_display.h"

namespace {

std::string nameOf(const QWidget* w) { return w ? w->objectName().toStdString() : "nothing"; }

// The first letters of an entry, as typed: enough to find it alone.
QString beginning(const QString& entry) { return entry.left(3).toLower(); }

}  // namespace

TEST(RealDisplay, AModeChosenByTypingKeepsTheFocusAndTheNextLettersChooseAgain) {
  ASSERT_TRUE(real_display::active());
  Form3* page = way_in::newProjectsPage(way_in::startWindow(false, LINGUE::FRANCESE));
  ASSERT_TRUE(page) << "no page; on the screen: " << real_display::visibleWindows().join(", ").toStdString();
  record_builder::newModule("003011", 16, "Punto");
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("003011", "");
  fixtures::mainWindow().ELENCO_MODULI();
  const QPointer<MODULI> editor = way_in::openedByCode<MODULI>(*page, "003011");
  ASSERT_TRUE(editor) << "no editor; on the screen: " << real_display::visibleWindows().join(", ").toStdString();
  QComboBox* list = editor->Combo1[1];
  ASSERT_TRUE(list->isVisible());
  const QString name = editor->Text24->text();

  // Two modes of the list other than the one it shows, whose first letters
  // begin no other entry.
  QStringList modes;
  for (int i = 0; i < list->count() && modes.size() < 2; ++i) {
    const QString entry = list->itemText(i);
    if (i == list->currentIndex() || entry.trimmed().size() < 3) continue;
    bool alone = true;
    for (int j = 0; j < list->count(); ++j)
      alone = alone && (j == i || !list->itemText(j).startsWith(beginning(entry), Qt::CaseInsensitive));
    if (alone && (modes.isEmpty() || beginning(modes[0])[0] != beginning(entry)[0])) modes << entry;
  }
  ASSERT_EQ(modes.size(), 2) << "the list has no two modes to type";

  // The pointer opens the list, Escape shuts it, until the list has the
  // focus (the first time the editor hands it to its unseen box).
  for (int attempt = 0; attempt < 2 && QApplication::focusWidget() != list; ++attempt) {
    ASSERT_TRUE(real_display::click(list));
    ASSERT_TRUE(real_display::waitOn(editor, [list](MODULI&) { return list->view()->isVisible(); }, 10000));
    real_display::key("Escape");
    ASSERT_TRUE(real_display::waitOn(editor, [list](MODULI&) { return !list->view()->isVisible(); }, 10000));
  }
  ASSERT_EQ(QApplication::focusWidget(), list) << "the focus is in " << nameOf(QApplication::focusWidget());

  for (const QString& mode : modes) {
    SCOPED_TRACE(mode.toStdString());
    real_display::type(beginning(mode));
    // The pause chooses it; the list keeps the focus.
    EXPECT_TRUE(real_display::waitOn(editor, [list, &mode](MODULI&) { return list->currentText() == mode; }, 10000))
        << "the list shows \"" << list->currentText().toStdString() << "\"";
    EXPECT_TRUE(real_display::waitOn(editor, [list](MODULI&) { return QApplication::focusWidget() == list; }, 2000))
        << "the choice moved the focus to " << nameOf(QApplication::focusWidget());
    EXPECT_EQ(editor->Text24->text(), name) << "letters typed went into the module's name";
  }
}
