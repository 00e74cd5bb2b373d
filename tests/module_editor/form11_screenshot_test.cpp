// Pictures of the message-module editor: a display-panel module showing a
// coloured message, and a Modbus interface, saved under screenshots/ in the
// build folder.
#include <QDir>
#include <QImage>

#include "module_editor/form11_fixture.h"

using form11_fixture::MessageEditor;

namespace {

void savePicture(Form11& w, const QString& name) {
  QTest::qWait(50);
  const QString dir = QDir::currentPath() + "/screenshots";
  QDir().mkpath(dir);
  const QString file = dir + "/" + name;
  ASSERT_TRUE(w.grab().save(file));
  const QImage picture(file);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), w.width());
}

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
  savePicture(w, "message_editor_1E.png");
}

TEST(Screenshots, MessageEditorOfAModbusInterface) {
  newProject();
  Editor::store("00307C", {{1, {"VENTOLA  VELOCITA LOW CAMERA 4", "01060007000579C8"}}}, "Clima");
  Form11& w = Editor::open("00307C");
  fixtures::click(w.Command4[1]);
  savePicture(w, "message_editor_7C.png");
}
