// The link editor's closed command list from the keyboard, on a real
// display: the start window, a new project whose push-button module has
// "Pulsante due" and "Pulsante uno", the page, its link picture; then keys
// only. "Pulsante uno" typed into the closed list chooses "Pulsante uno",
// the entry that begins with all that was typed, and only then does the
// choice hand the focus to the editor's unseen box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "fixtures/point_list_fixture.h"
#include "link_editor/form9.h"
#include "platform/focus_order.h"
#include "link_editor/variabili_link_editor.h"
#include "shell/way_in_display.h"

TEST(RealDisplay, TypingIntoTheClosedCommandListFindsAllThatWasTyped) {
  ASSERT_TRUE(real_display::active());
  Form3* page = way_in::newProjectsPage();
  ASSERT_NE(page, nullptr);
  fixtures::modulo("000101", "Pulsantiera");
  fixtures::punto({"000101", "1", "1", "INPUT", "P", "Pulsante due"});
  fixtures::punto({"000101", "2", "2", "INPUT", "P", "Pulsante uno"});
  fixtures::modulo("012011", "Rele");
  fixtures::punto({"012011", "9", "1", "RELE", "", "Luce sala"});

  ASSERT_TRUE(real_display::click(page->Image7));
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form9>(); }, 20000));
  const QPointer<Form9> editor = &Forms::get<Form9>();
  ASSERT_TRUE(real_display::waitActive(editor));
  QComboBox* list = editor->Combo_COMANDI;
  ASSERT_TRUE(real_display::waitOn(editor, [list](Form9&) { return list->findText("Pulsante uno") >= 0; }, 10000));

  // Tab to the list from where the focus is.
  const QList<QWidget*> order = focus_order::reached(editor);
  const qsizetype from = std::max<qsizetype>(order.indexOf(QApplication::focusWidget()), 0);
  real_display::key("Tab", int((order.indexOf(list) - from + order.size()) % order.size()));
  ASSERT_TRUE(real_display::waitOn(editor, [list](Form9&) { return QApplication::focusWidget() == list; }, 10000))
      << "the Tabs went to "
      << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "nothing");

  real_display::type("Pulsante uno");
  ASSERT_TRUE(real_display::waitOn(editor, [](Form9& e) { return e.Text7->hasFocus(); }, 10000))
      << "no choice handed the focus on";
  EXPECT_EQ(list->currentText(), "Pulsante uno");
  EXPECT_EQ(VARIABILI::TESTO_COMANDO_SCELTO, "Pulsante uno");
  EXPECT_EQ(editor->Label26[0]->text(), "000101/2");
  EXPECT_EQ(editor->Text7->text(), "") << "the rest of the typing went to the unseen box";
}
