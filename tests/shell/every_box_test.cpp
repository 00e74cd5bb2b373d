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
#include <string>
#include <tuple>

#include "climate_lighting/lighting_fixture.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "kit/form.h"
#include "kit/line_box.h"
#include "kit/text_limit.h"
#include "module_editor/form11.h"
#include "module_editor/moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/code_page.h"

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
  // show or enable them later) given each copied text by each road, or the
  // texts of one share of `shares` (every shares-th from the share's).
  void sweep(QWidget* window, const QString& name, int share = 0, int shares = 1) {
    QStringList texts;
    for (int i = share; i < copied().size(); i += shares) texts << copied()[i];
    for (QPointer<QLineEdit> box : window->findChildren<QLineEdit*>()) {
      if (box->isReadOnly()) continue;
      const QString where = name + "." + box->objectName();
      const bool enabled = box->isEnabled();
      box->setEnabled(true);
      for (const QString& text : texts) {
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

// Each window with a third of the copied texts is a case of its own, to
// keep each well within its time.
constexpr int kWindowShares = 3;
class EveryWindowBox : public EveryBox, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(EveryWindowBox, TakesByPasteAndDropOnlyWhatTypingCould) {
  const QString name = std::get<0>(GetParam());
  Form* w = Forms::byName(name);
  ASSERT_NE(w, nullptr);
  w->Show();
  sweep(w, name, std::get<1>(GetParam()), kWindowShares);
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  // Every kind of box is reached: the windows that hold one of each.
  for (const char* box : {"Zone.Text1", "HELP.Text3_0", "SERVICE.Text10_2", "SCENARI.Text3", "VOCALE.Text1"})
    if (QString(box).startsWith(name + ".")) EXPECT_TRUE(swept.contains(box)) << box;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EveryWindowBox,
    ::testing::Combine(::testing::Values("Form1", "CENTRAGGIO", "Form3", "SERIALE", "HELP", "Form9", "AVANZATE", "ASSOCIA",
                                         "SCENARI", "PLCSCENARI", "TAPP", "CLONA", "Zone", "Z_CLIMA", "AVANZATE2", "DALI",
                                         "DMX", "Form_IR", "Form_sniffa", "SERVICE", "GRAFICO", "Form4", "Form18", "Form22",
                                         "MERGE", "VOCALE", "MDIForm1"),
                       ::testing::Range(0, kWindowShares)),
    [](const ::testing::TestParamInfo<std::tuple<const char*, int>>& info) {
      return std::string(std::get<0>(info.param)) + "_Texts" + std::to_string(std::get<1>(info.param) + 1);
    });

// The module editor on each kind of page: the names and the per-input
// settings of a relay module, the codes of a keypad, the options of a
// dimmer; the message-module editor on a panel, an SMS module and a Modbus
// interface. Each editor with each copied text is a case of its own, to
// keep each well within its time (a text of 10,000 characters in every box
// of a module editor takes most of it).
struct Editor {
  const char* code;
  int points;
  const char* reached;  // a box of the page the module shows
};
constexpr int kEditorShares = 9;  // the copied texts, one a case

class EveryEditorBox : public EveryBox, public ::testing::WithParamInterface<std::tuple<Editor, int>> {};

TEST_P(EveryEditorBox, TakesByPasteAndDropOnlyWhatTypingCould) {
  const auto& [e, share] = GetParam();
  record_builder::newModule(e.code, e.points);
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(e.code, "");
  CODICE_MODULO = e.code;
  TIPO_MODULO = QString(e.code).mid(4, 2);
  const bool messages = TIPO_MODULO == "1E" || TIPO_MODULO == "3E" || TIPO_MODULO == "7C";
  Form& editor = messages ? static_cast<Form&>(Forms::get<Form11>()) : static_cast<Form&>(Forms::get<MODULI>());
  editor.Show();
  sweep(&editor, editor.objectName(), share, kEditorShares);
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  EXPECT_TRUE(swept.contains(editor.objectName() + "." + e.reached)) << e.reached;
}

INSTANTIATE_TEST_SUITE_P(
    Modules, EveryEditorBox,
    ::testing::Combine(::testing::Values(Editor{"003011", 16, "Text10_1"}, Editor{"00400C", 16, "Text9_1"},
                                         Editor{"0A207B", 16, "Text4_2"}, Editor{"00501E", 99, "Text5"},
                                         Editor{"00403E", 255, "Text7"}, Editor{"00527C", 255, "Text9_1"}),
                       ::testing::Range(0, kEditorShares)),
    [](const ::testing::TestParamInfo<std::tuple<Editor, int>>& info) {
      return std::string("Module") + std::get<0>(info.param).code + "_Texts" + std::to_string(std::get<1>(info.param) + 1);
    });
