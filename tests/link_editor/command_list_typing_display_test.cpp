// The link editor's closed command list from the keyboard, on a real
// display: the start window, a new project whose push-button module has
// "Pulsante due" and "Pulsante uno", the page, its link picture; then keys
// only. "Pulsante uno" typed into the closed list chooses "Pulsante uno",
// the entry that begins with all that was typed, and the choice leaves the
// focus in the list (its Click hands it to the editor's unseen box, which
// gives it back). Capitals (Shift held for each) and accented letters are
// letters of the search, case-blind; Backspace takes the last letter back;
// after a pause, which ends a search with its choice, what is typed is a
// new search of the list, never text in the unseen box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <functional>

#include "fixtures/point_list_fixture.h"
#include "kit/focus_order.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "shell/way_in_display.h"

namespace {

// The link editor of a new project whose push-button module has the points
// `names`, up, with the focus Tabbed to its closed command list; nullptr,
// the failure told, where it does not come so.
Form9* editorAtTheCommandList(const QStringList& names) {
  Form3* page = way_in::newProjectsPage();
  if (!page) return nullptr;
  fixtures::modulo("000101", "Pulsantiera");
  for (int k = 0; k < names.size(); ++k)
    fixtures::punto({"000101", QString::number(k + 1), QString::number(k + 1), "INPUT", "P", names[k]});
  fixtures::modulo("012011", "Rele");
  fixtures::punto({"012011", "9", "1", "RELE", "", "Luce sala"});

  if (!real_display::click(page->Image7) || !fixtures::waitFor([] { return Forms::isLoaded<Form9>(); }, 20000)) {
    ADD_FAILURE() << "no link editor";
    return nullptr;
  }
  const QPointer<Form9> editor = &Forms::get<Form9>();
  if (!real_display::waitActive(editor)) return nullptr;
  QComboBox* list = editor->Combo_COMANDI;
  if (!real_display::waitOn(editor, [list, &names](Form9&) { return list->findText(names.last()) >= 0; }, 10000))
    return nullptr;

  // Tab to the list from where the focus is.
  const QList<QWidget*> order = focus_order::reached(editor);
  const qsizetype from = std::max<qsizetype>(order.indexOf(QApplication::focusWidget()), 0);
  real_display::key("Tab", int((order.indexOf(list) - from + order.size()) % order.size()));
  if (!real_display::waitOn(editor, [list](Form9&) { return QApplication::focusWidget() == list; }, 10000)) {
    ADD_FAILURE() << "the Tabs went to "
                  << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "nothing");
    return nullptr;
  }
  return editor;
}

// The accented letters on a key of their own while it lives, as on an
// Italian keyboard: xdotool would otherwise lend them a key only for the
// moment of the press, gone again before the program reads the key. A key
// the display's map leaves empty, given back empty.
class AccentedKeys {
 public:
  AccentedKeys() {
    QProcess map;
    map.start("xmodmap", {"-pke"});
    map.waitForFinished(10000);
    for (const QString& line : QString::fromLocal8Bit(map.readAllStandardOutput()).split('\n'))
      if (const QStringList parts = line.simplified().split(' '); parts.size() == 3 && parts[0] == "keycode")
        keycode_ = parts[1];
    if (!keycode_.isEmpty()) QProcess::execute("xmodmap", {"-e", "keycode " + keycode_ + " = agrave Agrave"});
  }
  ~AccentedKeys() {
    if (!keycode_.isEmpty()) QProcess::execute("xmodmap", {"-e", "keycode " + keycode_ + " ="});
  }
  bool ready() const { return !keycode_.isEmpty(); }

 private:
  QString keycode_;
};

}  // namespace

TEST(RealDisplay, TypingIntoTheClosedCommandListFindsAllThatWasTyped) {
  ASSERT_TRUE(real_display::active());
  const QPointer<Form9> editor = editorAtTheCommandList({"Pulsante due", "Pulsante uno"});
  ASSERT_TRUE(editor);
  QComboBox* list = editor->Combo_COMANDI;

  real_display::type("Pulsante uno");
  ASSERT_TRUE(real_display::waitOn(editor, [](Form9&) { return VARIABILI::TESTO_COMANDO_SCELTO == "Pulsante uno"; },
                                   10000))
      << "no choice was made";
  EXPECT_TRUE(list->hasFocus());
  EXPECT_EQ(list->currentText(), "Pulsante uno");
  EXPECT_EQ(VARIABILI::TESTO_COMANDO_SCELTO, "Pulsante uno");
  EXPECT_EQ(editor->Label26[0]->text(), "000101/2");
  EXPECT_EQ(editor->Text7->text(), "") << "the rest of the typing went to the unseen box";
}

// Each search typed whole, its pause waited for as the program ends it (the
// choice made, the focus in the list), in turn from the choice the one
// before made.
TEST(RealDisplay, TypedSearchTakesCapitalsAccentsBackspaceAndStartsAnewAfterAPause) {
  ASSERT_TRUE(real_display::active());
  const AccentedKeys accents;
  ASSERT_TRUE(accents.ready()) << "no free key for the accented letters";
  // "cittadella" before "città": a search that lost its "À" chooses it.
  const QPointer<Form9> editor = editorAtTheCommandList(
      {"Pulsante due", "Pulsante sala", "Pulsante uno", "Pulsante cittadella", QString::fromUtf8("Pulsante città")});
  ASSERT_TRUE(editor);
  QComboBox* list = editor->Combo_COMANDI;
  struct Search {
    const char* what;
    std::function<void()> keys;
    QString chosen;
  };
  const auto typed = [](const char* text) { return [text] { real_display::type(QString::fromUtf8(text)); }; };
  const Search searches[] = {
      {"capitals after the first letter", typed("pulsante UNO"), "Pulsante uno"},
      {"accented capitals", typed("PULSANTE CITTÀ"), QString::fromUtf8("Pulsante città")},
      {"a letter taken back",
       [] {
         real_display::keys({"p", "u", "l", "s", "a", "n", "t", "e", "space", "d", "BackSpace", "u", "n", "o"});
       },
       "Pulsante uno"},
      {"typed after the last pause", typed("Pulsante s"), "Pulsante sala"},
  };
  for (const Search& s : searches) {
    SCOPED_TRACE(s.what);
    s.keys();
    // The pause ends the search: the choice is made, the list keeps the
    // focus.
    EXPECT_TRUE(real_display::waitOn(
        editor, [list, &s](Form9&) { return VARIABILI::TESTO_COMANDO_SCELTO == s.chosen && list->hasFocus(); },
        10000))
        << "the list chose \"" << list->currentText().toStdString() << "\"";
    EXPECT_EQ(VARIABILI::TESTO_COMANDO_SCELTO, s.chosen);
    EXPECT_EQ(editor->Text7->text(), "") << "typing went to the unseen box";
    if (HasFailure()) return;
  }
}
