// Boxes whose text is stored take only what is kept and used, whatever way
// it comes in: per box the last text typed that is taken, one more key that
// is not, a paste outside the box's form refused whole, then the window's
// save, what the project holds and what the window shows when it is
// opened again. And what a paste of what an installer means leaves in each
// kind of box, or the tip at the box when it is refused.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <functional>

#include "fixtures/fake_programmer.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/line_box.h"
#include "link_editor/form9.h"
#include "module_editor/form11_fixture.h"
#include "service/service.h"
#include "shared/variabili.h"
#include "shared/variabili_preferenze.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "voice/vocale.h"
#include "wizards/scenari.h"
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

// The tip shown at a refusal: its text, or nothing.
QString tip() {
  const QLabel* shown = LineBox::shownTip();
  return shown ? shown->text() : QString();
}

// The tip of a refusal that says `takes`; none where `takes` is empty.
QString refusal(const QString& takes) { return takes.isEmpty() ? QString() : "Testo non accettato.\n" + takes; }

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
      {"SMS number", [] { return open("00403E").Text7; }, "+393331234567890", "1", "39+3331234567",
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

// A paste of what an installer means: an address or a code copied from a
// mail or a terminal with its line end or blanks, a phone number written
// with separators, a text longer than the box. Each box takes what typing
// the same keys would leave, or refuses the paste whole, keeps what it
// showed and says at the box what it takes.
TEST_F(BoxForms, APasteTakesWhatTheInstallerMeant) {
  FakeProgrammer fake;
  fixtures::connectLanProgrammer(fake);
  MODO_SERVICE = "SI";  // the service window shows its LAN panel
  fixtures::insertRow("nick", {{"ID", "900"}, {"codice", "00E111"}, {"campo", "9"}, {"tipologia", "RELE"},
                               {"nick", "Luce sala"}});
  store("00403E", {});
  const auto serviceLan = [] {
    SERVICE& w = Forms::get<SERVICE>();
    w.Show();
    return w.Text7;
  };
  const auto linkFilter = [] {
    Form9& w = Forms::get<Form9>();
    w.Show();
    return w.Text17;
  };
  const auto scenarioName = [] {
    SCENARI& w = Forms::get<SCENARI>();
    w.Show();
    return w.Text3;
  };
  const auto voiceEntry = [] {
    VOCALE& w = voiceEditor();
    clickCell(w.MSFlexGrid1, 1, 2);
    return w.Text1;
  };
  const auto smsNumber = [] { return open("00403E").Text7; };
  const auto address = [] { return preferences().Text3[HELP::kRigaIndirizzo]; };
  const auto port = [] { return preferences().Text3[HELP::kRigaPorta]; };
  const auto cloneName = [] { return preferences().Text3[HELP::kRigaNomeClonati]; };
  const auto zoneNumber = [] { return zoneEditor(0).Text2; };

  const QString anAddress = "Qui si inserisce solo un indirizzo IPv4: quattro numeri da 0 a 255 separati da punti.";
  const QString aPort = "Qui si inserisce solo una porta: un numero da 1 a 65535.";
  const QString aCode = "Qui si inserisce solo un codice esadecimale: cifre 0-9 e lettere A-F.";
  const QString aPhone = "Qui si inserisce solo un numero di telefono: al massimo 15 cifre, con il + solo all'inizio.";
  const QString digits = "Qui si inseriscono solo cifre (0-9).";
  const QString oneLine = "Qui si inserisce solo testo su una riga: lettere (anche accentate), cifre, spazi e segni "
                          "comuni, senza a capo, tabulazioni o simboli speciali.";
  const QString nameCharacters =
      QString::fromUtf8("Qui si inseriscono solo lettere senza accento, cifre, spazi e i segni: , - . / _ \u00B0");
  struct Paste {
    const char* box;
    std::function<QLineEdit*()> open;
    QString before;  // set from code
    QString pasted;  // over it
    QString shown;   // after: `before` when refused
    QString tip;     // shown at a refusal
  };
  const std::vector<Paste> pastes = {
      {"service LAN address", serviceLan, "10.0.0.1", "192.168.1.30\n", "192.168.1.30", ""},
      {"service LAN address", serviceLan, "10.0.0.1", "192.168.1.30\r\n", "192.168.1.30", ""},
      {"service LAN address", serviceLan, "10.0.0.1", " 192.168.1.30 ", "192.168.1.30", ""},
      {"service LAN address", serviceLan, "10.0.0.1", "\t192.168.1.30\r\n\t", "192.168.1.30", ""},
      {"service LAN address", serviceLan, "10.0.0.1", "192.168.1. 30", "10.0.0.1", anAddress},
      {"service LAN address", serviceLan, "10.0.0.1", "192.168.1.30\n192.168.1.31", "10.0.0.1", anAddress},
      {"preferences address", address, "10.0.0.1", "192.168.1.30\r\n", "192.168.1.30", ""},
      {"preferences address", address, "10.0.0.1", "  192.168.1.30\n", "192.168.1.30", ""},
      {"preferences address", address, "10.0.0.1", "192.168.1.1x", "10.0.0.1", anAddress},
      {"preferences port", port, "5000", " 502\n", "502", ""},
      {"preferences port", port, "5000", "50 2", "5000", aPort},
      {"preferences port", port, "5000", "70000", "5000", aPort},
      {"clone name", cloneName, "Zona", "Ingresso\r\n", "Ingresso", ""},
      {"clone name", cloneName, "Zona", "Camera dell'ospite", "Zona", nameCharacters},
      {"link editor filter", linkFilter, "", "00501e\n", "00501E", ""},
      {"link editor filter", linkFilter, "", " 00501E\r\n", "00501E", ""},
      {"link editor filter", linkFilter, "", "005 01E", "", aCode},
      {"SMS number", smsNumber, "+39", "+39 333 1234567", "+393331234567", ""},
      {"SMS number", smsNumber, "+39", "+39 333-123 4567", "+393331234567", ""},
      {"SMS number", smsNumber, "+39", "(+39) 333/123.45.67\n", "+393331234567", ""},
      {"SMS number", smsNumber, "+39", "1234567890123456", "123456789012345", ""},
      {"SMS number", smsNumber, "+39", "+39 333 12x4567", "+39", aPhone},
      {"SMS number", smsNumber, "+39", "39+333", "+39", aPhone},
      {"zone number", zoneNumber, "7", " 45\n", "45", ""},
      {"zone number", zoneNumber, "7", "4 5", "7", digits},
      {"voice entry", voiceEntry, "", QString(10000, 'a'), QString(255, 'a'), ""},
      {"scenario name", scenarioName, "", QString(40, 'S'), QString(30, 'S'), ""},
      {"scenario name", scenarioName, "", "Cena\n", "Cena", ""},
      {"scenario name", scenarioName, "", "Cena\nsera", "", oneLine},
  };
  for (const Paste& p : pastes) {
    SCOPED_TRACE(std::string(p.box) + ": " + p.pasted.left(40).toStdString());
    QLineEdit* box = p.open();
    box->setText(p.before);
    LineBox::hideTip();
    pasteOver(box, p.pasted);
    EXPECT_EQ(box->text(), p.shown);
    EXPECT_EQ(tip(), refusal(p.tip));
  }
}

// A paste into part of a box, at the cursor or over a part selected, is
// judged with the text around it: a piece that alone is in the box's form
// may make the whole a text outside it. Refused, the box keeps its text and
// says what it takes; the last whole text taken comes in.
TEST_F(BoxForms, APasteIntoPartOfABoxIsJudgedWithTheWholeText) {
  FakeProgrammer fake;
  fixtures::connectLanProgrammer(fake);
  MODO_SERVICE = "SI";
  const auto service = [] {
    SERVICE& w = Forms::get<SERVICE>();
    w.Show();
    return &w;
  };
  // A byte of the direct command panel, opened as the installer opens it.
  const auto byteBox = [&] {
    fixtures::click(service()->Command3);
    return service()->Text10[1];
  };
  const auto lanPort = [&] { return service()->Text8; };
  const auto lanAddress = [&] { return service()->Text7; };
  const QString aByte = "Qui si inserisce solo un numero da 0 a 255.";
  const QString aPort = "Qui si inserisce solo una porta: un numero da 1 a 65535.";
  const QString anAddress = "Qui si inserisce solo un indirizzo IPv4: quattro numeri da 0 a 255 separati da punti.";
  struct Paste {
    const char* box;
    std::function<QLineEdit*()> open;
    QString before;
    int from, selected;  // the cursor, and the characters selected after it
    QString pasted;
    QString shown;  // after: `before` when refused
    QString tip;
  };
  const std::vector<Paste> pastes = {
      {"byte", byteBox, "25", 2, 0, "6", "25", aByte},
      {"byte", byteBox, "25", 2, 0, "5", "255", ""},
      {"byte", byteBox, "25", 0, 0, "3", "25", aByte},
      {"byte", byteBox, "25", 0, 0, "0", "025", ""},
      {"byte", byteBox, "25", 1, 1, "9", "29", ""},
      {"byte", byteBox, "55", 1, 1, "60", "55", aByte},
      {"LAN port", lanPort, "6553", 4, 0, "6", "6553", aPort},
      {"LAN port", lanPort, "6553", 4, 0, "5", "65535", ""},
      {"LAN port", lanPort, "5000", 0, 0, "0", "5000", aPort},
      {"LAN port", lanPort, "5000", 0, 1, "8", "8000", ""},
      {"LAN address", lanAddress, "192.168.1.2", 11, 0, "56", "192.168.1.2", anAddress},
      {"LAN address", lanAddress, "192.168.1.2", 11, 0, "55", "192.168.1.255", ""},
      {"LAN address", lanAddress, "192.168.1.20", 10, 0, ".", "192.168.1.20", anAddress},
      {"LAN address", lanAddress, "192.168.1.20", 8, 1, "3", "192.168.3.20", ""},
  };
  for (const Paste& p : pastes) {
    SCOPED_TRACE(std::string(p.box) + " " + p.before.toStdString() + " + " + p.pasted.toStdString() + " at " +
                 std::to_string(p.from));
    QLineEdit* box = p.open();
    box->setText(p.before);
    fixtures::click(box);
    box->setSelection(p.from, p.selected);
    if (p.selected == 0) box->setCursorPosition(p.from);
    LineBox::hideTip();
    QGuiApplication::clipboard()->setText(p.pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), p.shown);
    EXPECT_EQ(tip(), refusal(p.tip));
  }
}

// A paste or a drop of which a box keeps nothing, because it is full, says
// so as a refusal does: the box as it was and the tip. One of which the box
// keeps a beginning is taken as typing on would take it; over a part
// selected, the paste comes in.
TEST_F(BoxForms, APasteIntoAFullBoxSaysSo) {
  FakeProgrammer fake;
  fixtures::connectLanProgrammer(fake);
  MODO_SERVICE = "SI";
  store("00403E", {});
  const auto lanPort = [] {
    SERVICE& w = Forms::get<SERVICE>();
    w.Show();
    return w.Text8;
  };
  const auto scenarioName = [] {
    SCENARI& w = Forms::get<SCENARI>();
    w.Show();
    return w.Text3;
  };
  const auto smsNumber = [] { return open("00403E").Text7; };
  const QString full = "La casella \u00E8 gi\u00E0 piena.";
  const QString aPort = "Qui si inserisce solo una porta: un numero da 1 a 65535.";
  // Pasted with the paste key at the cursor, or over the characters
  // selected; or dropped at the end of the box's text.
  const auto paste = [](QLineEdit* box, const QString& text, int selected) {
    fixtures::click(box);
    box->setSelection(int(box->text().size()), -selected);
    if (selected == 0) box->end(false);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  };
  const auto drop = [](QLineEdit* box, const QString& text, int) {
    QMimeData data;
    data.setText(text);
    const QPointF at(box->width() - 2, box->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &dropped);
  };
  using Road = std::function<void(QLineEdit*, const QString&, int)>;
  struct Case {
    const char* box;
    std::function<QLineEdit*()> open;
    Road road;
    QString before;
    QString pasted;
    int selected;   // characters selected at the end of the box's text
    QString shown;  // after: `before` when refused
    QString tip;
  };
  const QString s30(30, 'S'), s29(29, 'S');
  const std::vector<Case> cases = {
      {"LAN port", lanPort, paste, "58180", "0", 0, "58180", full},
      {"LAN port", lanPort, paste, "58180", "01", 0, "58180", full},
      {"LAN port", lanPort, paste, "58180", "x", 0, "58180", aPort},
      {"LAN port", lanPort, paste, "58180", "0", 5, "58180", aPort},  // "0" alone is no port
      {"LAN port", lanPort, paste, "58180", "1", 1, "58181", ""},
      {"LAN port", lanPort, paste, "5818", "01", 0, "58180", ""},
      {"LAN port", lanPort, drop, "58180", "0", 0, "58180", full},
      {"LAN port", lanPort, drop, "5818", "0", 0, "58180", ""},
      {"scenario name", scenarioName, paste, s30, "Cena", 0, s30, full},
      {"scenario name", scenarioName, paste, s29, "Cena", 0, s29 + "C", ""},
      {"scenario name", scenarioName, paste, s30, "Cena", 4, QString(26, 'S') + "Cena", ""},
      {"scenario name", scenarioName, drop, s30, "Cena", 0, s30, full},
      {"SMS number", smsNumber, paste, "+393331234567890", "1", 0, "+393331234567890", full},
      {"SMS number", smsNumber, paste, "+39333123456789", "01", 0, "+393331234567890", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.before.toStdString() + " + " + c.pasted.toStdString());
    QLineEdit* box = c.open();
    box->setText(c.before);
    LineBox::hideTip();
    c.road(box, c.pasted, c.selected);
    EXPECT_EQ(box->text(), c.shown);
    EXPECT_EQ(tip(), refusal(c.tip));
  }
}
