// Hand-made frames and the Modbus tester: the exact bytes the programmer
// receives for the direct command, the frame builder, the free line and
// the Modbus requests and presets; the refusal of addresses that would
// shift the frame; and the Modbus answer table.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "fixtures/fit.h"
#include "service/service_panels_fixture.h"

using namespace VARIABILI;
using service_fixture::frame;

namespace {

// The messages as fixtures::messages() lists them, with their title.
const QString kBadAddress = "Il codice della centralina deve essere di quattro cifre esadecimali. | ATTENZIONE";
const QString kBadGateway =
    "Il codice della centralina Modbus deve essere di quattro cifre esadecimali. | ATTENZIONE";

class DirectFrames : public service_fixture::Service {
 protected:
  static void type(QLineEdit* box, const QString& text) {
    box->selectAll();
    if (text.isEmpty()) box->del();
    else QTest::keyClicks(box, text);
  }
  // Clicks and returns the bytes that reached the programmer for it.
  QByteArray sentBy(QWidget* button) {
    const qsizetype before = fake.ptyReceived().size();
    fixtures::click(button);
    waits::serveEventsFor(150);
    return fake.ptyReceived().mid(before);
  }
};

}  // namespace

// The direct command panel's captions show whole over their boxes: the
// module code's "COD CENTRALINA", wider than its room in the platform's
// font, keeps both its words on its line, none cut off or under the box.
TEST_F(DirectFrames, EachCaptionShowsWholeOverItsBox) {
  SERVICE& w = open();
  fixtures::click(w.Command3);
  for (auto [i, caption] : w.Label_COMANDO) {
    SCOPED_TRACE(caption->text().toStdString());
    EXPECT_EQ(fit::missing(caption), 0);
    EXPECT_FALSE(fit::overlap(caption, w.Text10[i]));
  }
}

TEST_F(DirectFrames, TheDirectCommandFrame) {
  SERVICE& w = open();
  fixtures::click(w.Command3);
  EXPECT_TRUE(w.Frame5->isVisible());
  EXPECT_EQ(sentBy(w.Command10), QByteArray("00(155000001010000000000000000]\0", 32));

  type(w.Text10[0], "2b2a");
  type(w.Text10[1], "3");
  type(w.Text10[2], "100");
  type(w.Text10[5], "5");
  type(w.Text10[6], "10");
  type(w.Text10[7], "20");
  w.Check9[0]->setChecked(true);
  w.Check9[1]->setChecked(true);
  EXPECT_EQ(sentBy(w.Command10), QByteArray("00(6C52B2A0364000005000A001428]\0", 32));

  for (int i = 0; i < 4; ++i) w.Check9[i]->setChecked(true);
  type(w.Text10[2], "300");  // a byte: the third digit is not taken
  EXPECT_EQ(w.Text10[2]->text(), "30");
  type(w.Text10[1], "");     // empty: 00
  QTest::keyClicks(w.Text10[3], "x");  // digits only
  EXPECT_EQ(w.Text10[3]->text(), "0");
  EXPECT_EQ(service_fixture::bare(sentBy(w.Command10)), "(52B2A001E000005000A00143C]");
  // An address set in lower case goes out upper case and shows so.
  w.Text10[0]->setText("2b2a");
  EXPECT_EQ(service_fixture::bare(sentBy(w.Command10)), "(52B2A001E000005000A00143C]");
  EXPECT_EQ(w.Text10[0]->text(), "2B2A");

  // An address of another length: a message, nothing sent.
  type(w.Text10[0], "2B2");
  EXPECT_EQ(sentBy(w.Command10), QByteArray());
  EXPECT_EQ(fixtures::messages(), QStringList{kBadAddress});
}

// Each box of the direct command holds what one byte of the frame carries
// (the address four hex digits), typed or pasted: a pasted sign, letter or
// number past a byte is refused whole and the box keeps what it showed,
// so the frame carries what the boxes show.
TEST_F(DirectFrames, PastedValuesTheFrameCannotCarryAreRefused) {
  SERVICE& w = open();
  fixtures::click(w.Command3);
  const auto paste = [](QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->selectAll();
    QTest::keySequence(box, QKeySequence::Paste);
  };
  type(w.Text10[0], "2b2a");
  type(w.Text10[1], "3");
  type(w.Text10[2], "200");
  type(w.Text10[6], "10");
  type(w.Text10[7], "20");
  struct Pasted {
    int box;
    const char* text;
    const char* kept;
  };
  const Pasted refused[] = {{1, "-5", "3"},     {2, "999", "200"}, {2, "256", "200"}, {6, "-5", "10"},
                            {7, "abc", "20"},   {0, "2B 2A", "2B2A"}, {0, "2B-A", "2B2A"},
                            {3, "1\t2", "0"}};
  for (const Pasted& p : refused) {
    SCOPED_TRACE(std::string(p.text) + " into box " + std::to_string(p.box));
    paste(w.Text10[p.box], QString::fromLatin1(p.text));
    EXPECT_EQ(w.Text10[p.box]->text(), p.kept);
  }
  type(w.Text10[2], "999");
  EXPECT_EQ(w.Text10[2]->text(), "99") << "typed, a third 9 is not taken either";
  paste(w.Text10[2], "255");
  EXPECT_EQ(w.Text10[2]->text(), "255") << "the largest byte is";
  paste(w.Text10[5], "0a");
  EXPECT_EQ(w.Text10[5]->text(), "0");
  EXPECT_EQ(service_fixture::bare(sentBy(w.Command10)), "(52B2A03FF000000000A001400]");
}

TEST_F(DirectFrames, TheFrameBuilderAndTheFreeLine) {
  SERVICE& w = open();
  fixtures::click(w.Command5);
  EXPECT_EQ(sentBy(w.Command40), QByteArray("00(29800B10000]\0", 16));
  type(w.Text22[1], "B");
  EXPECT_EQ(w.Text22[4]->text(), "");
  EXPECT_FALSE(w.Text22[4]->isEnabled());
  EXPECT_EQ(sentBy(w.Command40), QByteArray("00(D3B00B100]\0", 14));
  type(w.Text22[1], "8");
  EXPECT_TRUE(w.Text22[4]->isEnabled());

  w.Check6->setChecked(true);
  EXPECT_EQ(sentBy(w.Command30), QByteArray("00T01\0", 6));
  w.Check6->setChecked(false);
  EXPECT_EQ(sentBy(w.Command30), QByteArray("T"));
  type(w.Text11, "");
  EXPECT_EQ(sentBy(w.Command30), QByteArray());
  w.Check6->setChecked(true);
  EXPECT_EQ(sentBy(w.Command30), QByteArray());
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST_F(DirectFrames, TheFreeLineReachesTheLanProgrammerInLanMode) {
  const quint16 port = fake.listenTcp();
  INDIRIZZO_LAN = "127.0.0.1";
  PORTA_LAN = QString::number(port);
  fixtures::mainWindow().COLLEGA_WEB();
  ASSERT_EQ(MODO_LAN, "SI");
  SERVICE& w = open();
  fixtures::click(w.Command5);
  fixtures::click(w.Command30);
  w.Check6->setChecked(true);
  fixtures::click(w.Command30);
  ASSERT_TRUE(fake.waitTcpBytes(7));
  EXPECT_EQ(fake.tcpReceived(), QByteArray("T00T01\0", 7));
}

TEST_F(DirectFrames, ModbusRequestsAndPresets) {
  SERVICE& w = open();
  fixtures::click(w.Command5);
  EXPECT_EQ(w.Label36[1]->text(), "LEGGI REGISTRO DI MEMORIA");
  EXPECT_EQ(sentBy(w.Command27), QByteArray("00(8B58765010300000001EFAA)\0", 28));
  EXPECT_EQ(w.FUNZIONE_MODBUS_ATTESA, 3);

  QTest::keyClicks(w.Text17, "4");  // a second digit empties the field
  EXPECT_EQ(w.Text17->text(), "");
  EXPECT_EQ(w.Label36[1]->text(), "NON SUPPORTATO");
  QTest::keyClicks(w.Text17, "5");
  EXPECT_EQ(w.Label36[3]->text(), "VALORE FF00 o 0000");

  struct Case {
    QString zone;
    int preset;
    QString sent;  // "" nothing
  };
  const std::vector<Case> cases = {
      {"8", 1, "(58765010404670001EFAA)"},
      {"3", 5, "(5876501050130FF00EFAA)"},
      {"1", 0, "(58765010300000001EFAA)"},
      {"2", 0, "(587650103009C0001EFAA)"},
      {"0", 0, ""},
      {"9", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.zone + " " + QString::number(c.preset)).toStdString());
    type(w.Text21, c.zone);
    const QByteArray sent = sentBy(w.Command28[c.preset]);
    EXPECT_EQ(sent.isEmpty() ? QString() : service_fixture::bare(sent), c.sent);
  }
  type(w.Text21, "3");
  EXPECT_EQ(w.Label36[5]->text(), " SOGGIORNO 3 ");

  // A gateway address of another length: a message, nothing sent.
  type(w.Text20, "876");
  EXPECT_EQ(sentBy(w.Command27), QByteArray());
  EXPECT_EQ(sentBy(w.Command28[0]), QByteArray());
  EXPECT_EQ(fixtures::messages(), (QStringList{kBadGateway, kBadGateway}));
  w.Text20->setText("ab12");  // pasted
  EXPECT_EQ(service_fixture::bare(sentBy(w.Command27)).mid(0, 6), "(5AB12");
  EXPECT_EQ(w.Text20->text(), "AB12");
}

TEST_F(DirectFrames, ModbusAnswers) {
  SERVICE& w = open();
  fixtures::click(w.Command5);
  fixtures::click(w.Command27);
  receive(w, frame("901030202A7"));
  EXPECT_EQ(w.Label37[0]->text(), QString::fromLatin1(frame("901030202A7")));
  EXPECT_EQ(w.Label37[1]->text(), "03");
  EXPECT_EQ(w.Label38[1]->text(), "ECO DEL COMANDO");
  EXPECT_EQ(w.Label37[2]->text(), "02");
  EXPECT_EQ(w.Label38[2]->text(), "N° BYTE IN RISPOSTA");
  EXPECT_EQ(w.Label37[3]->text(), "02A7");
  EXPECT_EQ(w.Label40[3]->text(), "679");
  EXPECT_EQ(w.Label39[3]->text(), "00000010  10100111");
  EXPECT_TRUE(w.Label39[3]->isVisible());
  EXPECT_EQ(w.Label38[3]->text(), "DATI (EXE , DEC , BIN)");
  EXPECT_EQ(w.Label38[4]->text(), "--");
  EXPECT_EQ(w.Label38[5]->text(), "--");
  EXPECT_EQ(w.FUNZIONE_MODBUS_ATTESA, 0);

  // Unexpected answers: 05 green, 06 red, 83 red with every row "--".
  receive(w, frame("901050130FF00"));
  EXPECT_EQ(colors::foreColor(w.Label37[0]), 0x00C000u);
  EXPECT_EQ(w.Label38[1]->text(), "COMANDO");
  EXPECT_EQ(w.Label38[3]->text(), "INDIRIZZO (EXE , DEC )");
  EXPECT_EQ(w.Label40[3]->text(), "304");
  EXPECT_EQ(w.Label38[4]->text(), "VALORE (EXE , DEC )");
  receive(w, frame("901060130FF00"));
  EXPECT_EQ(colors::foreColor(w.Label37[0]), 0x0000FFu);
  receive(w, frame("9018302"));
  EXPECT_EQ(colors::foreColor(w.Label37[0]), 0x0000FFu);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(w.Label38[k]->text(), "--") << k;
    EXPECT_EQ(w.Label37[k]->text(), "") << k;
  }

  // A word FFFF.
  fixtures::click(w.Command27);
  EXPECT_EQ(colors::foreColor(w.Label37[0]), 0u);
  receive(w, frame("9010302FFFF"));
  EXPECT_EQ(w.Label40[3]->text(), "-1");
  EXPECT_EQ(w.Label39[3]->text(), "11111111  11111111");
}
