// The payload rows the loaders lay out, the partial-run test, and the link
// phase's sequence values and copies for the message modules named SLAVE.
#include "programming/programming_fixture.h"
#include "programming/variabili_programmazione.h"
#include "shared/variabili.h"

using namespace VARIABILI;
using namespace programming_fixture;

namespace {

class Payload : public Programmazione {
 protected:
  void point(int id, const QString& code, const QString& field, const fixtures::Values& more = {}) {
    fixtures::Values v = {{"ID", QString::number(id)}, {"n_ins", QString::number(id)}, {"codice", code}, {"campo", field}};
    v.insert(v.end(), more.begin(), more.end());
    fixtures::insertRow("nick", v);
  }
  static QString cell(int column, int row) { return ARRAY_PROGRAMMAZIONE(column, row); }
};

}  // namespace

TEST_F(Payload, ModuleAndCloneLayoutsLeaveAddressesBelow81Out) {
  module(1, "001411", "Basso", "Pg");
  module(2, "008111", "Alto");
  fixtures::connection().Execute("UPDATE attive SET SET2 = '  5D3', ID_clone = '7' WHERE ID = 2");
  Form4& w = open();
  w.CARICA_ARRAY_attive();
  EXPECT_EQ(NUM_RIGHE_ARRAY, 2);
  EXPECT_EQ(cell(0, 1), "0014");
  EXPECT_EQ(cell(16, 1), "Pg");
  EXPECT_EQ(cell(18, 1), "Basso");
  EXPECT_EQ(cell(4, 2), "  5D3");
  w.CARICA_ARRAY_attive_bis();
  EXPECT_EQ(NUM_RIGHE_ARRAY, 2);
  EXPECT_EQ(cell(0, 1), "");
  EXPECT_EQ(cell(2, 2), "008111");
  EXPECT_EQ(cell(19, 2), "7");
}

TEST_F(Payload, PointAndPointTextLayouts) {
  point(1, "00511A", "3", {{"Ris", "N"}, {"testo", "12345A"}, {"S3", "-5-"}});
  point(2, "00520C", "1", {{"Ris", "N"}, {"testo", "1234"}});
  point(3, "00532E", "1", {{"testo", "Ciao"}});
  point(4, "0054FF", "1", {{"testo", "via"}});
  point(5, "005511", "2", {{"Ris", "N"}, {"S1", "  5D3"}});
  Form4& w = open();
  w.CARICA_ARRAY_nick();
  EXPECT_EQ(NUM_RIGHE_ARRAY, 4);  // the deleted module's point is left out
  EXPECT_EQ(cell(17, 1), "12345A");  // a badge reader carries its cards, not "NUO"
  EXPECT_EQ(cell(13, 1), "5");
  EXPECT_EQ(cell(19, 2), "1234");
  EXPECT_EQ(cell(17, 2), "NUO");
  EXPECT_EQ(cell(18, 3), "Ciao");
  EXPECT_EQ(cell(2, 4), "005511");
  EXPECT_EQ(cell(11, 4), "  5D3");
  w.CARICA_ARRAY_testi();
  EXPECT_EQ(NUM_RIGHE_ARRAY, 5);
  EXPECT_EQ(cell(2, 4), "0054FF");
  EXPECT_EQ(cell(18, 4), "");
  EXPECT_EQ(cell(17, 2), "");  // no "NUO" in this layout
}

TEST_F(Payload, LinkLayoutAndThePartialTest) {
  link(1, "0050AA/9", prog1("0050"));
  link(2, "0051AA/9", "_" + QString("0051").leftJustified(38, '1'), "Pg");
  module(1, "0081FF", "Vecchio");
  module(2, "008105", "Nuovo", "Pg");
  Form4& w = open();
  w.CARICA_ARRAY_associazioni();
  EXPECT_EQ(NUM_RIGHE_ARRAY, 2);
  for (int c = 0; c <= 10; ++c) EXPECT_EQ(cell(c, 1), "") << c;
  EXPECT_EQ(cell(2, 2), "");
  EXPECT_EQ(cell(4, 2), QString("0051").leftJustified(38, '1') + "00");
  EXPECT_EQ(cell(3, 2), "");
  EXPECT_EQ(cell(5, 2), "");
  EXPECT_EQ(w.Label1->text(), " Collegamenti ");

  NUM_MODULI_PG = 0;
  w.VERIFICA_SE_DA_PROGRAMMARE("0081");
  EXPECT_EQ(MODULO_DA_PROGRAMMARE, "NO");
  w.CARICA_ELENCO_MODULI_PG();
  for (const QString& arg : {"0081", "008105", "0081/3"}) {
    w.VERIFICA_SE_DA_PROGRAMMARE(arg);
    EXPECT_EQ(MODULO_DA_PROGRAMMARE, "SI") << arg.toStdString();
  }
  w.VERIFICA_SE_DA_PROGRAMMARE("0051");
  EXPECT_EQ(MODULO_DA_PROGRAMMARE, "NO");
}

// Past its F the low digit starts again at 9 and the high byte grows.
TEST_F(Payload, LinksToTypes16And05CarryOneSequenceValueEach) {
  module(1, "00C116", "Tapparelle");
  module(2, "00C205", "Luci");
  const QString zeros(28, '0');
  const auto second = [&zeros](const char* address) { return QString(address) + "8A3" + zeros; };
  for (int id = 1; id <= 8; ++id) {
    const char* address = id % 3 == 2 ? "00C2" : "00C1";
    link(id, QString(address) + (id % 3 == 2 ? "05/" : "16/") + QString::number(8 + id), prog1(address), "",
         second(address));
  }
  connectSerial();
  Form4& w = open();
  fixtures::click(w.Image1);

  // The second strings as they went out: address, sequence value, zeros.
  QStringList sent;
  for (const QByteArray& f : frames())
    if (f.mid(5, 1) == "1" && f.size() == 42 && f.mid(13, 28) == zeros.toLatin1())
      sent << QString::fromLatin1(f.mid(6, 7));
  EXPECT_EQ(sent, (QStringList{"00C1AAA", "00C2AAB", "00C1AAC", "00C1AAD", "00C2AAE", "00C1AAF", "00C1AB9",
                               "00C2ABA"}));
  // The table keeps its strings.
  EXPECT_EQ(fixtures::scalar("SELECT PROG2 FROM associazioni WHERE ID = 3"), second("00C1"));
}

TEST_F(Payload, EveryMessageModuleNamedSlaveGetsTheLinksOfTheMessageModules) {
  // Eleven message modules named SLAVE, one named in lower case (no slave)
  // and the master, programmed alone.
  for (int i = 0; i < 11; ++i)
    module(i + 1, QString::number(0x90 + i, 16).toUpper().rightJustified(4, '0') + "2E", "SLAVE");
  module(12, "00B02E", "slave");
  module(13, "00C02E", "Master");
  const QString master = QString("00C0") + QString("7777").leftJustified(31, '0');
  link(1, "00C02E/9", master);
  MODO_SERVICE = "SI";
  connectSerial();
  Form4& w = open();
  QTest::keyClicks(w.Text4, "00C0");
  fixtures::click(w.Command3);

  // To the master and to each of the eleven slaves, each time with the
  // destination's address.
  int copies = 0;
  for (const QByteArray& frame : frames())
    if (frame.mid(10).startsWith(master.mid(4).toLatin1())) ++copies;
  EXPECT_EQ(copies, 12);
  EXPECT_TRUE(frames().contains(framed(("(1" + QString("009A") + master.mid(4) + "]").toLatin1())));
  EXPECT_FALSE(frames().contains(framed(("(1" + QString("00B0") + master.mid(4) + "]").toLatin1())));
}
