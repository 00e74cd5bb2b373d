// The link editor's hand-off to the module editors: a click on the
// identifier of a picked point opens the editor of its module with the
// point's field focused, waits while the user works there and comes back
// with the same points picked.
#include <gtest/gtest.h>

#include <QTimer>

#include "editor_driver.h"
#include "fixtures/print_qt.h"
#include "kit/controls.h"
#include "kit/waits.h"
#include "link_editor/variabili_link_editor.h"
#include "link_editor_fixture.h"
#include "module_editor/editor_lifecycle.h"
#include "module_editor/form11.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;
using fixtures::click;
using villa::openEditor;

namespace {

// The name field that has the focus in the module editor, "" none.
QString focusedField(MODULI& m) {
  for (auto [i, field] : m.Text2)
    if (m.focusWidget() == field) return QString("input %1").arg(i);
  for (auto [i, field] : m.Text1)
    if (m.focusWidget() == field) return QString("output %1").arg(i);
  return QString();
}

// Leaves the module editor without saving.
void leave(MODULI& m) {
  dialogs::answer(dialogs::vbYes);
  click(m.Image1[9]);
}

}  // namespace

TEST(Form9Handoffs, TheIdentifierGivesTheModuleAndTheWholePointNumber) {
  villa::project();
  Form9& f = openEditor();
  struct Case {
    int label;
    const char* caption;
    const char* field;  // the field the editor focuses
  };
  // Output n is point n + 8: a user point "/12" is point 20, which this
  // module has no field for; a command point "/12" is point 12, output 4.
  for (const Case& c : {Case{1, "0A2015/12", ""}, Case{0, "0A2015/12", "output 4"}, Case{1, "0A2015/3", "output 3"},
                        Case{0, "0A2015/3", "input 3"}, Case{0, "Codice  0A2015/3", "input 3"}}) {
    SCOPED_TRACE(c.caption);
    f.Label26[c.label]->setText(c.caption);
    QString code, field = "not opened";
    editor_driver::whenShown<MODULI>([&](MODULI& m) {
      code = CODICE_MODULO;
      field = focusedField(m);
      leave(m);
    });
    click(f.Label26[c.label]);
    EXPECT_EQ(code, "0A2015");
    EXPECT_EQ(field, c.field);
    EXPECT_FALSE(Forms::isLoaded<MODULI>());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(ATTESA_EDITOR_MODULO, "NO");
  }
}

TEST(Form9Handoffs, AUserPointOpensItsModuleAndLeavingComesBackWithThePointsPicked) {
  villa::project();
  PORTA_PROGRAMMATORE = 3;
  Form9& f = openEditor();
  villa::pickPair(f, "Tasto ingresso", "Luce cucina ");
  ASSERT_EQ(f.Label26[1]->text(), "012011/2");
  click(f.Check3);
  ASSERT_TRUE(f.Check3->isChecked());

  bool hidden = false;
  QWidget* focused = nullptr;
  MODULI* editor = nullptr;
  editor_driver::whenShown<MODULI>([&](MODULI& m) {
    hidden = !f.isVisible();
    editor = &m;
    focused = m.focusWidget();
    EXPECT_EQ(CODICE_MODULO, "012011");
    EXPECT_EQ(focused, m.Text1[2]);
    EXPECT_EQ(ATTESA_EDITOR_MODULO, "SI");
    leave(m);
  });
  click(f.Label26[1]);
  EXPECT_TRUE(hidden) << "the link editor steps aside for the module editor";
  EXPECT_NE(editor, nullptr);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.Combo_COMANDI->currentText(), "Tasto ingresso");
  EXPECT_EQ(f.Combo_UTILIZZATORI->currentText(), "Luce cucina ");
  EXPECT_EQ(LINK_IDENTIFICATIVO_TX, "000101/1");
  EXPECT_EQ(LINK_IDENTIFICATIVO_RX, "012011/2");
  EXPECT_FALSE(f.Check3->isChecked());
  EXPECT_EQ(AUTOSELEZIONE_ATTIVA, "N0");

  // An empty identifier opens nothing.
  f.Label26[0]->setText(QString());
  click(f.Label26[0]);
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
}

TEST(Form9Handoffs, AMessageModuleOpensBesideTheLinkEditor) {
  villa::project();
  Form9& f = openEditor();
  villa::pick(f.Combo_COMANDI, "Tasto ingresso");
  villa::pickContaining(f.Combo_UTILIZZATORI, "00051E");
  ASSERT_EQ(f.Label26[1]->text(), "00051E/0");
  bool beside = false;
  editor_driver::whenShown<Form11>([&](Form11& w) {
    beside = f.isVisible();
    EXPECT_EQ(CODICE_MODULO, "00051E");
    // The other label opens no second editor: the open one keeps its module.
    click(f.Label26[0]);
    EXPECT_FALSE(Forms::isLoaded<MODULI>());
    EXPECT_EQ(CODICE_MODULO, "00051E");
    EXPECT_TRUE(f.isVisible());
    dialogs::answer(dialogs::vbYes);
    click(w.Image1[2]);  // leave
  });
  click(f.Label26[1]);
  EXPECT_TRUE(beside);
  EXPECT_FALSE(Forms::isLoaded<Form11>());
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(ATTESA_EDITOR_MODULO, "NO");
}

// Each type gets the editor the main page gives it: the message editor for
// the modules of stored items (DMX and Modbus included) and the DALI window
// beside this window, the module editor in its place.
TEST(Form9Handoffs, EachModuleTypeOpensTheEditorTheMainPageGivesIt) {
  villa::project();
  Form9& f = openEditor();
  struct Case {
    const char* caption;
    const char* editor;
    bool beside;
  };
  for (const Case& c : {Case{"0A2004/3", "Form11", true}, Case{"0A207C/3", "Form11", true},
                        Case{"0A204E/1", "DALI", true}, Case{"0A2015/3", "MODULI", false}}) {
    SCOPED_TRACE(c.caption);
    f.Label26[1]->setText(c.caption);
    QString opened;
    bool beside = false;
    QTimer::singleShot(10, [&] {
      waits::serveEventsUntil([&] {
        for (const char* name : {"MODULI", "Form11", "DALI"})
          if (Form* w = Forms::find(name); w && w->isVisible()) opened = name;
        return !opened.isEmpty();
      }, 10000);
      beside = f.isVisible();
      if (Form* w = Forms::find(opened)) w->Unload();
    });
    click(f.Label26[1]);
    waits::serveEventsUntil([&] { return !opened.isEmpty() && !Forms::find(opened); }, 10000);
    EXPECT_EQ(opened, c.editor);
    EXPECT_EQ(beside, c.beside);
    EXPECT_EQ(CODICE_MODULO, QString(c.caption).left(6));
    EXPECT_TRUE(f.isVisible());
  }
}

TEST(Form9Handoffs, TheWaitEndsWhenNoModuleEditorIsOpenOrTheAwaitedOneGoesAway) {
  villa::project();
  // Nothing was opened (a declined type, a window that is no module
  // editor): the wait ends at once.
  ATTESA_EDITOR_MODULO = "SI";
  EDITOR_MODULO_APERTO = 0;
  editor_lifecycle::waitForEditor();
  EXPECT_EQ(ATTESA_EDITOR_MODULO, "SI");

  // The editor waited for goes away by a path that does not release the
  // opener: the wait ends with it.
  CODICE_MODULO = "0A2015";
  TIPO_MODULO = "15";
  MODULI& m = Forms::get<MODULI>();
  ASSERT_EQ(EDITOR_MODULO_APERTO, -1);
  QTimer::singleShot(50, [] { delete &Forms::get<MODULI>(); });
  editor_lifecycle::waitForEditor(&m);
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(ATTESA_EDITOR_MODULO, "SI");
}
