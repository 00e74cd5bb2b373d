// Pictures of the message-module editor: a display-panel module showing a
// coloured message and one typed full, and a Modbus interface, saved under screenshots/ in the
// build folder.
#include "fixtures/screenshots.h"
#include "module_editor/form11_fixture.h"

using form11_fixture::MessageEditor;

namespace {

// The fixture's helpers, for tests of the shared Screenshots suite.
struct Editor : MessageEditor {
  using MessageEditor::open;
  using MessageEditor::store;
  void TestBody() override {}
};

void newProject() {
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
}

}  // namespace

TEST(Screenshots, MessageEditorOfADisplayPanel) {
  newProject();
  Editor::store("00301E", {{1, {"Benvenuto", "05B\\bBENVENUTI \\hIN \\dCASA \\fROSSI"}}, {2, {"Allarme", "03V\\bALLARME"}}},
        "Pannello ingresso");
  Form11& w = Editor::open("00301E");
  fixtures::savePicture(w, "message_editor_1E.png");
}

// A panel message typed up to the last character the module keeps.
TEST(Screenshots, MessageEditorWithAFullMessage) {
  newProject();
  Form11& w = Editor::open("00301E");
  w.RichTextBox1->moveCursor(QTextCursor::End);
  QTest::keyClicks(w.RichTextBox1, "BENVENUTI NELLA CASA DELLA FAMIGLIA ROSSI, BUONA SERATA A TUTTI VOI");
  fixtures::savePicture(w, "message_editor_1E_full.png");
}

TEST(Screenshots, MessageEditorOfAModbusInterface) {
  newProject();
  Editor::store("00307C", {{1, {"VENTOLA  VELOCITA LOW CAMERA 4", "01060007000579C8"}}}, "Clima");
  Form11& w = Editor::open("00307C");
  fixtures::click(w.Command4[1]);
  fixtures::savePicture(w, "message_editor_7C.png");
}
