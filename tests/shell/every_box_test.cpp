// Every text box of every window takes by paste and by drop only what typing
// could have put there, within its length: each window the program has is
// opened on a project (the module editor on a module of each kind of page,
// the message-module editor on a panel, a Modbus interface and an SMS
// module), and each of its boxes is given, by the clipboard and by a drop,
// texts copied from elsewhere: digits with control characters between them,
// a sign, a letter in front, a number past a byte, 10,000 characters.
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <functional>

#include "climate_lighting/lighting_fixture.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "module_editor/form11.h"
#include "module_editor/moduli.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/line_box.h"
#include "platform/text_limit.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

// What an installer copies from elsewhere and pastes or drops into a box.
QStringList copied() {
  return {QString("12") + QChar(0) + "3\t4\r\n5" + QChar(27) + "6" + QChar(127) + "7" + QChar(7) + "89",
          "-5", "x7", "999", "4 5", QString(10000, 'A'), QString(10000, '1'),
          // Characters of the Windows code page past Latin-1, and one it leaves undefined.
          QString::fromUtf8("\u20AC5\u2019"), QString("8") + QChar(0x81) + "9"};
}

// The characters a box takes when typed: the printable ones of the code
// page (a key types no control character).
bool typeable(QChar c) { return code_page::printable(c); }

// Through the clipboard and the paste key, over the box's whole text.
void paste(QLineEdit* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  box->selectAll();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(box, &press);
}

// Dragged from another program and dropped at the end of the box's text.
void drop(QLineEdit* box, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPointF at(box->width() - 2, box->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  if (!enter.isAccepted()) return;
  QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &dropped);
}

// What is wrong with what `box` holds after `text` came in over `before`:
// "" when the box holds what typing could have left there.
QString fault(QLineEdit* box, const QString& before) {
  const QString now = box->text();
  if (now == before) return {};
  if (now.size() > std::min(box->maxLength(), text_limit::kLongestText))
    return QStringLiteral("longer than the box takes");
  for (const QChar c : now)
    if (!typeable(c) && !text_limit::hasOwnForm(box))
      return QStringLiteral("holds character %1").arg(c.unicode());
  // Each character as the box's typing filter takes it.
  auto* kit = qobject_cast<LineBox*>(box);
  if (!kit) return QStringLiteral("is not the kit's box");
  if (kit->typing() && !text_limit::hasOwnForm(box) && kit->taken(now, 0, int(now.size())) != now)
    return QStringLiteral("holds what its typing refuses");
  if (const QValidator* form = box->validator()) {
    QString text = now;
    int pos = 0;
    if (form->validate(text, pos) == QValidator::Invalid) return QStringLiteral("outside its form");
  }
  return {};
}

class EveryBox : public ::testing::Test {
 protected:
  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
    NOME_PROGETTO = "Prova";
    // Questions a garbled value raises take their default answer.
    dialogs::onUnanswered([](const dialogs::Shown&) {});
    record_builder::newModule("003011", 16);
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("003011", "");
    fixtures::mainWindow().ELENCO_MODULI();
    // The service window opens only with a programmer on the line.
    fixtures::connectLanProgrammer(fake);
  }

  // Each box of `window` (its hidden and disabled ones too: the window may
  // show or enable them later) given each copied text by each road.
  void sweep(QWidget* window, const QString& name) {
    for (QPointer<QLineEdit> box : window->findChildren<QLineEdit*>()) {
      if (box->isReadOnly()) continue;
      const QString where = name + "." + box->objectName();
      const bool enabled = box->isEnabled();
      box->setEnabled(true);
      for (const QString& text : copied()) {
        for (const bool byDrop : {false, true}) {
          if (!box) break;
          const QString before = box->text();
          if (byDrop)
            drop(box, text);
          else
            paste(box, text);
          if (!box) break;
          const QString wrong = fault(box, before);
          if (!wrong.isEmpty())
            faults << where + (byDrop ? " (drop) " : " (paste) ") + text.left(12).toHtmlEscaped() + ": " + wrong +
                          " [" + box->text().left(20) + "]";
          box->setText(before);
        }
      }
      if (box) box->setEnabled(enabled);
      swept << where;
    }
  }

  FakeProgrammer fake;
  QStringList faults;
  QStringList swept;
};

}  // namespace

// Each window is a case of its own, to keep each well within its time.
class EveryWindowBox : public EveryBox, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryWindowBox, TakesByPasteAndDropOnlyWhatTypingCould) {
  const QString name = GetParam();
  Form* w = Forms::byName(name);
  ASSERT_NE(w, nullptr);
  w->Show();
  sweep(w, name);
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  // Every kind of box is reached: the windows that hold one of each.
  for (const char* box : {"Zone.Text1", "HELP.Text3_0", "SERVICE.Text10_2", "SCENARI.Text3", "VOCALE.Text1"})
    if (QString(box).startsWith(name + ".")) EXPECT_TRUE(swept.contains(box)) << box;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowBox,
                         ::testing::Values("Form1", "CENTRAGGIO", "Form3", "SERIALE", "HELP", "Form9", "AVANZATE",
                                           "ASSOCIA", "SCENARI", "PLCSCENARI", "TAPP", "CLONA", "Zone", "Z_CLIMA",
                                           "AVANZATE2", "DALI", "DMX", "Form_IR", "Form_sniffa", "SERVICE", "GRAFICO",
                                           "Form4", "Form18", "Form22", "MERGE", "VOCALE", "MDIForm1"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The module editor on each kind of page: the names and the per-input
// settings of a relay module, the codes of a keypad, the options of a
// dimmer; the message-module editor on a panel, an SMS module and a Modbus
// interface. Each editor is a case of its own, to keep each well within its
// time.
struct Editor {
  const char* code;
  int points;
  const char* reached;  // a box of the page the module shows
};

class EveryEditorBox : public EveryBox, public ::testing::WithParamInterface<Editor> {};

TEST_P(EveryEditorBox, TakesByPasteAndDropOnlyWhatTypingCould) {
  const Editor& e = GetParam();
  record_builder::newModule(e.code, e.points);
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(e.code, "");
  CODICE_MODULO = e.code;
  TIPO_MODULO = QString(e.code).mid(4, 2);
  const bool messages = TIPO_MODULO == "1E" || TIPO_MODULO == "3E" || TIPO_MODULO == "7C";
  Form& editor = messages ? static_cast<Form&>(Forms::get<Form11>()) : static_cast<Form&>(Forms::get<MODULI>());
  editor.Show();
  sweep(&editor, editor.objectName());
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  EXPECT_TRUE(swept.contains(editor.objectName() + "." + e.reached)) << e.reached;
}

INSTANTIATE_TEST_SUITE_P(Modules, EveryEditorBox,
                         ::testing::Values(Editor{"003011", 16, "Text10_1"}, Editor{"00400C", 16, "Text9_1"},
                                           Editor{"0A207B", 16, "Text4_2"}, Editor{"00501E", 99, "Text5"},
                                           Editor{"00403E", 255, "Text7"}, Editor{"00527C", 255, "Text9_1"}),
                         [](const ::testing::TestParamInfo<Editor>& info) { return std::string("Module") + info.param.code; });
