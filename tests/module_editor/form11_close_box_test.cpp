// The message-module editor's close box with edits a save would store, for
// every kind of module it edits: it asks "Vuoi veramente uscire senza
// salvare ?" first; No keeps the window with the edits and the project as
// it was, and the save stores them; Sì closes and stores nothing. Untouched,
// or only looked through, the window closes without a question.
#include <functional>

#include "module_editor/form11_fixture.h"
#include "shared/variabili.h"

using namespace VARIABILI;
using fixtures::messages;
using form11_fixture::MessageEditor;

namespace {

struct Case {
  const char* what;
  QString code;
  form11_fixture::Points points;
  std::function<void(Form11&)> edit;
  // What the window shows of the edit while it is still up.
  std::function<bool(Form11&)> onScreen;
};

void typeAtTheEnd(QTextEdit* box, const QString& text) {
  box->moveCursor(QTextCursor::End);
  QTest::keyClicks(box, text);
}

// The module's name and every point's name and text as the project holds them.
QString held(const QString& code) {
  return fixtures::scalar("SELECT ifnull(nome, '') FROM attive WHERE codice = '" + code + "'") + " | " +
         fixtures::scalar("SELECT group_concat(campo || '=' || ifnull(nick, '') || '/' || ifnull(testo, ''), ';') "
                          "FROM nick WHERE codice = '" + code + "'");
}

const QString kSms = QString("+390123456") + QChar(26) + "CIAO";

}  // namespace

TEST_F(MessageEditor, TheCloseBoxAsksBeforeItThrowsAwayEditsOfEveryKind) {
  const std::vector<Case> cases{
      {"panel message typed", "00301E", {{1, {"Uno", "03B\\bUNO UNO"}}},
       [](Form11& w) { typeAtTheEnd(w.RichTextBox1, " NON SALVATO"); },
       [](Form11& w) { return w.RichTextBox1->toPlainText() == "\\bUNO UNO NON SALVATO"; }},
      {"panel message typed, then another shown", "00301E",
       {{1, {"Uno", "03B\\bUNO UNO"}}, {2, {"Due", "03B\\bDUE DUE"}}},
       [](Form11& w) {
         choose(w, 1);
         typeAtTheEnd(w.RichTextBox1, " NON SALVATO");
         choose(w, 0);  // committed to the module record, no longer on screen
       },
       [](Form11&) { return PUNTI_TESTO[2] == "05B\\bDUE DUE NON SALVATO"; }},
      {"SMS module renamed and its message typed", "00303E", {{1, {"Uno", kSms}}},
       [](Form11& w) {
         QTest::keyClicks(w.Text4, " NUOVO");
         typeAtTheEnd(w.RichTextBox1, " NON SALVATO");
       },
       [](Form11& w) {
         return w.Text4->text() == "Pannello NUOVO" && w.RichTextBox1->toPlainText() == "CIAO NON SALVATO";
       }},
      {"Modbus string made from a preset", "00307C", {{1, {"Accendi", "01050000FF008C3A"}}},
       [](Form11& w) {
         fixtures::click(w.Command4[3]);  // SPEGNI
         fixtures::click(w.Command3);     // "CREA STRINGA"
       },
       [](Form11& w) { return w.RichTextBox1->toPlainText() == "010500000000CDCA"; }},
      {"DMX channel named", "003004", {},
       [](Form11& w) {
         w.Combo2->setCurrentIndex(4);
         w.Text2->clear();
         QTest::keyClicks(w.Text2, "Faro palco");
         fixtures::click(w.Command1);  // into the module record; the list shows again
       },
       [](Form11& w) { return w.Combo2->itemText(4) == "5   Faro palco"; }},
  };
  for (const Case& c : cases) {
    for (const int answer : {dialogs::vbNo, dialogs::vbYes}) {
      SCOPED_TRACE(std::string(c.what) + (answer == dialogs::vbYes ? ", Sì" : ", No"));
      store(c.code, c.points);
      const QString before = held(c.code);
      Form11& w = open(c.code);
      c.edit(w);
      ASSERT_TRUE(c.onScreen(w));
      dialogs::clearShown();
      dialogs::answer(answer);
      w.Unload(Form::vbFormControlMenu);
      EXPECT_EQ(messages(), QStringList{MSG[63] + " |  "});
      EXPECT_EQ(held(c.code), before);
      if (answer == dialogs::vbYes) {
        EXPECT_FALSE(Forms::isLoaded<Form11>());
        continue;
      }
      ASSERT_TRUE(Forms::isLoaded<Form11>());
      EXPECT_TRUE(w.isVisible());
      EXPECT_TRUE(c.onScreen(w));
      // The save stores what was kept on screen, and closes.
      dialogs::clearShown();
      save(w);
      EXPECT_TRUE(messages().isEmpty());
      EXPECT_FALSE(Forms::isLoaded<Form11>());
      EXPECT_NE(held(c.code), before);
    }
  }
}

TEST_F(MessageEditor, TheCloseBoxClosesAtOnceWhenNothingWasEdited) {
  const std::vector<std::pair<const char*, std::function<void(Form11&)>>> looks{
      {"opened only", [](Form11&) {}},
      {"messages looked through",
       [](Form11& w) {
         choose(w, -1);
         choose(w, 1);
         choose(w, 0);
       }},
      {"a name typed and taken back", [](Form11& w) {
         QTest::keyClicks(w.Text4, "X");
         QTest::keyClick(w.Text4, Qt::Key_Backspace);
       }},
  };
  for (const QString& code : {QString("00301E"), QString("00303E"), QString("00307C")}) {
    for (const auto& [what, look] : looks) {
      SCOPED_TRACE(code.toStdString() + ", " + what);
      store(code, {{1, {"Uno", code.endsWith("3E") ? kSms : code.endsWith("7C") ? "01050000FF008C3A" : "03B\\bUNO"}},
                   {2, {"Due", code.endsWith("3E") ? kSms : code.endsWith("7C") ? "01050007000349CB" : "03B\\bDUE"}}});
      Form11& w = open(code);
      look(w);
      dialogs::clearShown();
      EXPECT_TRUE(w.Unload(Form::vbFormControlMenu));
      EXPECT_TRUE(messages().isEmpty());
    }
  }
  // A new module, and a DMX channel opened and left as it was.
  Form11& fresh = open("00501E");
  EXPECT_TRUE(fresh.Unload(Form::vbFormControlMenu));
  Form11& dmx = open("003004");
  dmx.Combo2->setCurrentIndex(4);
  fixtures::click(dmx.Command1);
  EXPECT_TRUE(dmx.Unload(Form::vbFormControlMenu));
  EXPECT_TRUE(messages().isEmpty());
}
