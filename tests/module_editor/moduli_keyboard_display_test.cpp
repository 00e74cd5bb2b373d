// The module editor from the keyboard, on a real display: the start window,
// a new project with the modules stored, the page, the module's code typed
// in the page's entry box; then keys only. Tab goes through every box of
// the editor in reading order (the name, the clone name, the inputs' names
// row by row, the outputs' names) and back to the name, Shift+Tab the same
// way backwards; an input-mode list still hands the focus to the editor's
// unseen box, and Tab goes on from there to the rest of its row. A word
// typed while an output's function list has the focus changes nothing; the
// list changes by what its entries begin with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "kit/dialogs.h"
#include "kit/focus_order.h"
#include "module_editor/moduli.h"
#include "shell/mdiform1.h"
#include "shell/way_in_display.h"

namespace {

std::string nameOf(const QWidget* w) { return w ? w->objectName().toStdString() : "nothing"; }

// The key pressed, and the control the focus goes to (the focus handed on
// at once by that control's own handler included); nullptr when it stays.
QWidget* press(MODULI& editor, const QString& key) {
  QWidget* before = QApplication::focusWidget();
  real_display::key(key);
  if (!real_display::waitOn(&editor, [before](MODULI&) { return QApplication::focusWidget() != before; }, 10000))
    return nullptr;
  return QApplication::focusWidget();
}

// The editor's boxes of names the installer sees, in reading order: the
// module's name, the clone name where it shows, the inputs' names, the
// outputs' names.
QList<QWidget*> nameBoxes(MODULI& e) {
  QList<QWidget*> boxes{e.Text24};
  if (e.Text25->isVisible()) boxes << e.Text25;
  for (int k = 1; k <= 8; ++k)
    if (e.Text2[k]->isVisible()) boxes << e.Text2[k];
  for (int k = 1; k <= 8; ++k)
    if (e.Text1[k]->isVisible()) boxes << e.Text1[k];
  return boxes;
}

// The controls that take the focus while keys are pressed, in order (a
// control that hands the focus on at once among them, before the one it
// hands it to).
class FocusTrail : public QObject {
 public:
  FocusTrail() { qApp->installEventFilter(this); }
  QList<QPointer<QWidget>> trail;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusIn && o->isWidgetType() && !o->objectName().isEmpty())
      trail << static_cast<QWidget*>(o);
    return false;
  }
};

// The name boxes the focus goes through, in order, from the module's name
// round to it again by `key` pressed again and again; the controls it went
// through besides, in `others`.
QList<QWidget*> roundOf(MODULI& e, const QString& key, QList<QWidget*>& others) {
  const QList<QWidget*> boxes = nameBoxes(e);
  FocusTrail focus;
  const auto back = [&focus, &e] {
    for (const QPointer<QWidget>& w : focus.trail)
      if (w == e.Text24) return true;
    return false;
  };
  // Five at a time, each taking the focus somewhere, until the name has it
  // again.
  for (int presses = 0; presses < 200 && !back(); presses += 5) {
    const qsizetype before = focus.trail.size();
    real_display::key(key, 5);
    real_display::waitOn(&e, [&](MODULI&) { return back() || focus.trail.size() >= before + 5; }, 10000);
  }
  QList<QWidget*> round;
  for (const QPointer<QWidget>& w : focus.trail) {
    if (!w || w == e.Text24) break;
    if (boxes.contains(w)) round << w;
    else others << w;
  }
  // The keys pressed past it, taken back one at a time.
  const QString undo = key == "Tab" ? "shift+Tab" : "Tab";
  for (int i = 0; i < 20 && back() && QApplication::focusWidget() != e.Text24; ++i) press(e, undo);
  return round;
}

QStringList names(const QList<QWidget*>& widgets) {
  QStringList out;
  for (const QWidget* w : widgets) out << w->objectName();
  return out;
}

}  // namespace

TEST(RealDisplay, TheModuleEditorIsWorkedFromTheKeyboard) {
  ASSERT_TRUE(real_display::active());
  ASSERT_NE(way_in::newProjectsPage(), nullptr);
  for (const char* code : {"003011", "004015"}) {
    record_builder::newModule(code, 16, "Punto");
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
  }
  fixtures::mainWindow().ELENCO_MODULI();

  for (const char* code : {"003011", "004015"}) {
    SCOPED_TRACE(code);
    // The editor replaces the page, and the page comes back anew after it.
    Form3& page = Forms::get<Form3>();
    ASSERT_TRUE(real_display::waitActive(&page));
    const QPointer<MODULI> editor = way_in::openedByCode<MODULI>(page, code);
    ASSERT_TRUE(editor) << "no editor; on the screen: " << real_display::visibleWindows().join(", ").toStdString();
    ASSERT_TRUE(real_display::waitOn(editor, [](MODULI& e) { return e.Text24->hasFocus(); }, 10000))
        << "the editor opened with the focus in " << nameOf(QApplication::focusWidget());
    const QList<QWidget*> boxes = nameBoxes(*editor);
    ASSERT_GT(boxes.size(), 10);

    QList<QWidget*> passed;
    const QList<QWidget*> forward = roundOf(*editor, "Tab", passed);
    EXPECT_EQ(names(forward), names(boxes.mid(1))) << "Tab went through " << names(passed).join(" ").toStdString();
    // The input-mode lists hand the focus to the unseen box; the output
    // function lists keep it.
    EXPECT_TRUE(passed.contains(editor->Text5));
    for (int k = 1; k <= 8; ++k)
      if (editor->Combo1[k]->isVisible()) EXPECT_TRUE(passed.contains(editor->Combo1[k])) << k;
    for (int k = 1; k <= 8; ++k)
      if (editor->Combo2[k]->isVisible()) EXPECT_TRUE(passed.contains(editor->Combo2[k])) << k;

    QList<QWidget*> back;
    QList<QWidget*> reversed = boxes.mid(1);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(names(roundOf(*editor, "shift+Tab", back)), names(reversed))
        << "Shift+Tab went through " << names(back).join(" ").toStdString();
    if (HasFailure()) return;

    // The function list of the first output that may work as a dimmer,
    // reached by Tab: a name typed there changes nothing; the first letters
    // of its dimmer entry choose it.
    int k = 1;
    while (k <= 8 && editor->Combo2[k]->findText(VARIABILI::MSG[65]) < 0) ++k;
    ASSERT_LE(k, 8) << "no output offers " << VARIABILI::MSG[65].toStdString();
    QComboBox* list = editor->Combo2[k];
    const QList<QWidget*> order = focus_order::reached(editor);
    ASSERT_EQ(QApplication::focusWidget(), editor->Text24);
    real_display::key("Tab", int((order.indexOf(list) - order.indexOf(editor->Text24) + order.size()) % order.size()));
    ASSERT_TRUE(real_display::waitOn(editor, [list](MODULI&) { return QApplication::focusWidget() == list; }, 10000))
        << "the Tabs went to " << nameOf(QApplication::focusWidget());
    const QString function = list->currentText(), input = editor->Text2[k]->text();
    real_display::type("Ventola");
    ASSERT_NE(press(*editor, "Tab"), nullptr);
    EXPECT_EQ(list->currentText(), function) << "a name typed into output " << k << "'s function list chose";
    EXPECT_EQ(editor->Text2[k]->text(), input);
    press(*editor, "shift+Tab");
    ASSERT_EQ(QApplication::focusWidget(), list);
    real_display::type("var");
    press(*editor, "Tab");
    EXPECT_EQ(list->currentText(), VARIABILI::MSG[65]);
    EXPECT_EQ(editor->Text2[k]->text(), "Variatore_" + editor->Text1[k]->text());

    // Out by the editor's own way, the changes left unsaved.
    dialogs::answer(dialogs::vbYes);
    real_display::click(editor->Image1[9]);
    ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible(); }, 20000));
  }
}
