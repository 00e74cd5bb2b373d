// Boxes whose text is stored take only what is kept and used, whatever way
// it comes in: per box the last text typed that is taken, one more key that
// is not, a paste outside the box's form refused whole, then the window's
// save, what the project holds and what the window shows when it is
// opened again.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <functional>

#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "module_editor/form11_fixture.h"
#include "shared/variabili.h"
#include "shared/variabili_preferenze.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "voice/vocale.h"
#include "wizards/zone.h"

using namespace VARIABILI;

namespace {

struct Box {
  const char* name;
  std::function<QLineEdit*()> open;  // opens the box's window, ready to type in the box
  QString last;                      // typed: the last text taken
  QString more;                      // typed after it: not taken
  QString pasted;                    // pasted over it: refused whole
  std::function<void()> save;
  QString column;  // SQL of the stored value
  QString stored;
  std::function<QString()> reopened;  // what the box shows in the window opened again
};

using fixtures::pasteOver;

void clickRow(QListWidget* list, int r) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(r)).center());
}

void clickCell(MSFlexGrid* grid, int row, int column) {
  const QModelIndex cell = grid->model()->index(row, column);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

Zone& zoneEditor(int row) {
  if (Forms::isLoaded<Zone>()) Forms::get<Zone>().Unload();
  Zone& w = Forms::get<Zone>();
  w.Show();
  clickRow(w.List1, row);
  return w;
}

HELP& preferences() {
  if (Forms::isLoaded<HELP>()) Forms::get<HELP>().Unload();
  HELP_MODALITA = "MODALITA_PREFERENZE";
  HELP& h = Forms::get<HELP>();
  h.Show();
  return h;
}

VOCALE& voiceEditor() {
  if (Forms::isLoaded<VOCALE>()) Forms::get<VOCALE>().Unload();
  VOCALE& w = Forms::get<VOCALE>();
  w.Show();
  return w;
}

class BoxForms : public form11_fixture::MessageEditor {
 protected:
  void SetUp() override {
    MessageEditor::SetUp();
    fixtures::mainWindow().SISTEMA_TABELLA_PREFERENZE();
    fixtures::mainWindow().LEGGI_PREFERENZE();
  }
};

}  // namespace

TEST_F(BoxForms, EachBoxTakesWhatIsKeptAndUsed) {
  fixtures::insertRow("nick", {{"ID", "900"}, {"codice", "00E111"}, {"campo", "9"}, {"tipologia", "RELE"},
                               {"nick", "Luce sala"}});
  store("00403E", {});
  const QString sms = "SELECT testo FROM nick WHERE codice = '00403E' AND campo = '1'";
  const std::vector<Box> boxes = {
      {"zone name", [] { return zoneEditor(0).Text1; }, "Camera ospiti al piano primo 1", "2", "Camera dell'ospite",
       [] { fixtures::click(Forms::get<Zone>().Command3); }, "SELECT nome FROM zone WHERE ID = 1",
       "Camera ospiti al piano primo 1", [] { return zoneEditor(1).Text1->text(); }},
      {"zone number",
       [] {
         Zone& w = zoneEditor(0);
         QTest::keyClicks(w.Text1, "Cucina");
         return w.Text2;
       },
       "9999", "9", "12-4", [] { fixtures::click(Forms::get<Zone>().Command3); },
       "SELECT num FROM zone WHERE ID = 2", "9999", [] { return zoneEditor(2).Text2->text(); }},
      {"programmer address", [] { return preferences().Text3[2]; }, "255.255.255.255", "0", "999.999.999.999.999",
       [] { fixtures::click(Forms::get<HELP>().Image2); }, "SELECT parametro FROM preferenze WHERE ID = 3",
       "255.255.255.255", [] { return preferences().Text3[2]->text(); }},
      {"programmer port", [] { return preferences().Text3[3]; }, "65535", "0", "65536",
       [] { fixtures::click(Forms::get<HELP>().Image2); }, "SELECT parametro FROM preferenze WHERE ID = 4", "65535",
       [] { return preferences().Text3[3]->text(); }},
      {"voice T max",
       [] {
         VOCALE& w = voiceEditor();
         clickCell(w.MSFlexGrid1, 1, 5);
         return w.Text1;
       },
       "65535", "0", "abc999999999", [] { fixtures::click(Forms::get<VOCALE>().Command1); },
       "SELECT tempi FROM nick WHERE ID = 900", "65535",
       [] { return voiceEditor().MSFlexGrid1->TextMatrix(1, 5); }},
      {"SMS number", [] { return open("00403E").Text7; }, "+393331234567890", "1", "+39 333-1234567",
       [] {
         Form11& w = Forms::get<Form11>();
         QTest::keyClicks(w.RichTextBox1, "CIAO");
         save(w);
       },
       sms, "+393331234567890" + QString(QChar(26)) + "CIAO", [] { return open("00403E").Text7->text(); }},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    QLineEdit* box = b.open();
    box->clear();
    QTest::keyClicks(box, b.last);
    EXPECT_EQ(box->text(), b.last) << "the last text is taken";
    QTest::keyClicks(box, b.more);
    EXPECT_EQ(box->text(), b.last) << "one more key is not";
    pasteOver(box, b.pasted);
    EXPECT_EQ(box->text(), b.last) << "a paste outside the form is refused whole";
    b.save();
    EXPECT_EQ(fixtures::scalar(b.column), b.stored);
    EXPECT_EQ(b.reopened(), b.last);
  }
}

// The address box takes a beginning of an address while it is typed; the
// save keeps none: it says so and leaves the project and the editor as
// they were. A beginning of three numbers has no dot at its end to tell
// it from a whole address: the fourth number alone does.
TEST_F(BoxForms, TheBeginningOfAnAddressIsNotSaved) {
  HELP& h = preferences();
  const QString before = fixtures::scalar("SELECT parametro FROM preferenze WHERE ID = 3");
  for (const char* beginning : {"192.168.", "192.168.1", "10.0.0", "10"}) {
    SCOPED_TRACE(beginning);
    dialogs::clearShown();
    h.Text3[2]->selectAll();
    QTest::keyClicks(h.Text3[2], beginning);
    ASSERT_EQ(h.Text3[2]->text(), beginning);
    fixtures::click(h.Image2);
    EXPECT_EQ(fixtures::messages(),
              QStringList{QString::fromUtf8("L'indirizzo IP non è completo: quattro numeri da 0 a 255 separati da "
                                            "punti. | A T T E N Z I O N E")});
    ASSERT_TRUE(Forms::isLoaded<HELP>());
    EXPECT_EQ(h.Text3[2]->text(), beginning);
    EXPECT_EQ(fixtures::scalar("SELECT parametro FROM preferenze WHERE ID = 3"), before);
  }

  h.Text3[2]->selectAll();
  QTest::keyClicks(h.Text3[2], "192.168.1.20");
  fixtures::click(h.Image2);
  EXPECT_FALSE(Forms::isLoaded<HELP>());
  EXPECT_EQ(fixtures::scalar("SELECT parametro FROM preferenze WHERE ID = 3"), "192.168.1.20");
}

// The name the preferences propose for a new zone ("Nome dei clonati")
// goes into the zone editor's name box: it takes, typed and pasted, each
// character as that box takes it, and refuses what that box refuses (an
// apostrophe, a "%").
TEST_F(BoxForms, TheCloneNameTakesWhatTheZoneNameTakes) {
  QLineEdit* zone = zoneEditor(0).Text1;
  QLineEdit* clone = preferences().Text3[0];
  ASSERT_EQ(Forms::get<HELP>().Label10[0]->text(), "Nome dei clonati");
  // Whatever the zone's box holds after `text` came in by `road`, and the
  // clone name's box.
  const auto both = [&](const std::function<void(QLineEdit*)>& road) {
    QStringList held;
    for (QLineEdit* box : {zone, clone}) {
      box->setText("Sala");
      box->end(false);
      road(box);
      held << box->text();
    }
    return held;
  };
  // Each character as a keyboard types it, one of no Latin-1 key too.
  const auto typed = [&](const QString& text) {
    return both([&](QLineEdit* b) {
      for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(b, &press);
      }
    });
  };
  const auto pasted = [&](const QString& text) { return both([&](QLineEdit* b) { pasteOver(b, text); }); };

  // What the zone's name refuses, refused by both.
  for (const QString& refused : {QStringLiteral("'"), QStringLiteral("%")}) {
    SCOPED_TRACE(refused.toStdString());
    EXPECT_EQ(typed(refused), (QStringList{"Sala", "Sala"}));
    EXPECT_EQ(pasted("Sala " + refused + "1"), (QStringList{"Sala", "Sala"}));
  }
  // Every character of the code pages, one at a time.
  QString characters;
  for (ushort u = 32; u <= 255; ++u) characters += QChar(u);
  characters += QString::fromUtf8("\xE2\x82\xAC");  // the euro sign
  for (const QChar c : characters) {
    SCOPED_TRACE(QString(c).toStdString() + " (" + std::to_string(c.unicode()) + ")");
    const QStringList byKey = typed(c);
    EXPECT_EQ(byKey[1], byKey[0]) << "typed";
    const QStringList byPaste = pasted(QString("Sala ") + c + "1");
    EXPECT_EQ(byPaste[1], byPaste[0]) << "pasted";
  }
}
