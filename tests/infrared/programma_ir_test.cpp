// Programming an infrared emitter over the fake programmer: the erase frame
// and its wait, the enter broadcast before each message, the record frames
// of the sub-code table with their record numbers, the name in hexadecimal,
// and the emitters that did not take their codes.
#include "fixtures/wait_ends.h"
#include "infrared/browser_fixture.h"
#include "infrared/ir_programming.h"
#include "kit/waits.h"
#include "programming/programming_fixture.h"
#include "shared/variabili_bus.h"

using namespace VARIABILI;
using namespace programming_fixture;

namespace {

// A message of emitter 012307 as the browser adds the round trip's record.
void salotto(int64_t id, const QStringList& seq = library_fixture::seqEsempio(), const QString& name = "SALOTTO") {
  fixtures::Values v{{"ID", QString::number(id)}, {"RIF_DB", "1"}, {"CODICE", "012307"}, {"NAME1", name},
                     {"FILTRO", "1"}};
  for (int k = 0; k < 24; ++k) v.push_back({QStringLiteral("SEQ%1").arg(k + 1), seq.value(k)});
  v[8].second = "0000000000000189";  // SEQ4 with the filter and the value code
  fixtures::insertRow("MESSAGGI_IR", v);
}

// Sub-code and record number of each record frame.
QStringList records(const QList<QByteArray>& frames) {
  QStringList out;
  for (const QByteArray& f : frames)
    if (f.mid(5, 1) == "H") out << QString::fromLatin1(f.mid(10, 2) + "/" + f.mid(12, 2));
  return out;
}

class Emettitore : public Programmazione {
 protected:
  void SetUp() override {
    Programmazione::SetUp();
    browser_fixture::modulo("012307", "CLIMA SALA");
  }
  void shortWaits() { infrared::attese() = {20, 5, infrared::kAttesaConfermaMs}; }
};

const QByteArray kSalottoFrames[] = {
    "00(48H0123010000003754001700000000000000000000]",
    "00(5DH012302000016003C000000000000000000000189]",
};

}  // namespace

TEST_F(Emettitore, TheRoundTripOnTheSerialPortWithTheRealEraseWait) {
  salotto(1);
  connectSerial();
  const size_t prima = fake.frames().size();
  EXPECT_TRUE(fixtures::mainWindow().PROGRAMMA_IR("012307"));
  EXPECT_EQ(NUMERO_RECORD_IR, "1");
  EXPECT_EQ(CODICE_MODULO, "0123");
  const auto& f = fake.frames();
  ASSERT_EQ(f.size() - prima, 10u);
  EXPECT_EQ(f[prima].text, "00[6B30123FFCE]");
  EXPECT_EQ(f[prima + 1].text, kEnter);
  // The whole erase wait, between the times the program sent the two
  // frames (a late read by the fake cannot shorten it).
  EXPECT_GE(f[prima + 1].ms - f[prima].ms, 10000);
  EXPECT_EQ(f[prima + 2].text, kSalottoFrames[0]);
  EXPECT_EQ(f[prima + 3].text, kSalottoFrames[1]);
  EXPECT_EQ(f[prima + 4].text, framed("(H01230300" + QByteArray("53414C4F54544F") + QByteArray("20").repeated(9) + "]"));
  EXPECT_EQ(f[prima + 5].text, framed("(H01230400" + QByteArray("20").repeated(16) + "]"));
  EXPECT_EQ(f[prima + 6].text, "00(61H0123110081808180818000000000000000000000]");
  EXPECT_EQ(records(fake.frameTexts().mid(static_cast<int>(prima))),
            (QStringList{"01/00", "02/00", "03/00", "04/00", "11/00", "12/00", "13/00", "14/00"}));
  // The bytes on the wire: each frame ends with its NUL, the broadcast with "_".
  EXPECT_TRUE(fake.ptyReceived().contains(QByteArray("00[6B30123FFCE]\0", 16) + QByteArray("00(1E600000055]\0_", 17)));
}

TEST_F(Emettitore, TheSameBytesGoOverTheLanLink) {
  shortWaits();
  salotto(1);
  fixtures::connectLanProgrammer(fake);
  MODO_LAN = "SI";
  EXPECT_TRUE(fixtures::mainWindow().PROGRAMMA_IR("012307"));
  const QList<QByteArray> f = fake.frameTexts();
  ASSERT_EQ(f.size(), 10);
  EXPECT_EQ(f[0], "00[6B30123FFCE]");
  EXPECT_EQ(f[1], kEnter);
  EXPECT_EQ(f[2], kSalottoFrames[0]);
  EXPECT_EQ(f[3], kSalottoFrames[1]);
}

// The name goes out as the hexadecimal bytes of the Windows code page: the
// typographic apostrophe 92, the euro sign 80, blanks after it.
TEST_F(Emettitore, TheNameGoesOutInTheBytesOfTheCodePage) {
  shortWaits();
  salotto(1, library_fixture::seqEsempio(), QString::fromUtf8("L\xE2\x80\x99ingresso \xE2\x82\xAC"));
  fixtures::connectLanProgrammer(fake);
  MODO_LAN = "SI";
  EXPECT_TRUE(fixtures::mainWindow().PROGRAMMA_IR("012307"));
  QStringList names;
  for (const QByteArray& f : fake.frameTexts())
    if (f.mid(5, 1) == "H" && (f.mid(10, 2) == "03" || f.mid(10, 2) == "04")) names << QString::fromLatin1(f.mid(14, 32));
  EXPECT_EQ(names, (QStringList{"4C92696E67726573736F208020202020", QString("20").repeated(16)}));
}

TEST_F(Emettitore, GroupsAndRecordNumbers) {
  shortWaits();
  QStringList lunga = library_fixture::seqEsempio();
  for (int k = 9; k <= 20; ++k) lunga[k - 1] = QString(32, '1');
  salotto(1, lunga);
  salotto(2);
  QStringList vuota = library_fixture::seqEsempio();
  vuota[8] = "   ";
  vuota[12] = QString(32, '1');
  salotto(3, vuota);
  connectSerial();
  const size_t prima = fake.frames().size();
  EXPECT_TRUE(fixtures::mainWindow().PROGRAMMA_IR("012307"));
  QStringList attesi;
  for (const char* s : {"01", "02", "03", "04", "11", "12", "13", "14", "21", "22", "23", "24", "31", "32", "33", "34"})
    attesi << QString(s) + "/00";
  for (const char* s : {"41", "42", "43", "44"}) attesi << QString(s) + "/01";
  for (const char* s : {"01", "02", "03", "04", "11", "12", "13", "14"}) attesi << QString(s) + "/02";
  for (const char* s : {"01", "02", "03", "04", "11", "12", "13", "14"}) attesi << QString(s) + "/03";
  EXPECT_EQ(records(fake.frameTexts().mid(static_cast<int>(prima))), attesi);
  EXPECT_EQ(NUMERO_RECORD_IR, "4");
}

TEST_F(Emettitore, AProgrammerThatDoesNotAnswerIsReported) {
  shortWaits();
  salotto(1);
  salotto(2);
  connectSerial();
  fake.setAutoAck(false);
  const size_t prima = fake.frames().size();
  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(fixtures::mainWindow().PROGRAMMA_IR("012307"));
  EXPECT_GE(t.elapsed(), 16 * 100);
  std::vector<qint64> tempi;
  for (size_t i = prima; i < fake.frames().size(); ++i)
    if (fake.frames()[i].text.mid(5, 1) == "H") tempi.push_back(fake.frames()[i].ms);
  ASSERT_EQ(tempi.size(), 16u);
  // Each unanswered frame is given up after its 100 ms, not before (the
  // times at which the program sent them).
  for (size_t i = 1; i < tempi.size(); ++i) EXPECT_GE(tempi[i] - tempi[i - 1], 100) << i;
}

TEST_F(Emettitore, NothingIsSentWithoutMessagesOrWithoutALink) {
  shortWaits();
  MDIForm1& main = fixtures::mainWindow();
  // No messages: nothing, and nothing is wrong.
  connectSerial();
  const size_t prima = fake.frames().size();
  EXPECT_TRUE(main.PROGRAMMA_IR("012307"));
  EXPECT_EQ(fake.frames().size(), prima);
  // A project without the table: the same.
  fixtures::connection().Execute("DROP TABLE MESSAGGI_IR");
  EXPECT_TRUE(main.PROGRAMMA_IR("012307"));
  main.ensureMessaggiIr();
  // No link: nothing written, false at once.
  salotto(1);
  main.MSComm1->close();
  fixtures::WaitEnds ends;
  EXPECT_FALSE(main.PROGRAMMA_IR("012307"));
  // At once: none of the 100 ms waits a sent message would make.
  EXPECT_EQ(ends.count(waits::End::RanOut), 0);
  waits::serveEventsFor(50);
  EXPECT_EQ(fake.frames().size(), prima);
}

// Record numbers are two hexadecimal digits: the 257th message would need
// 256, which the emitter would take as record 0.
TEST_F(Emettitore, NoRecordNumberPast255) {
  infrared::attese() = {5, 0, infrared::kAttesaConfermaMs};
  {
    db::Transaction t(fixtures::connection());
    for (int i = 1; i <= 257; ++i) salotto(i);
    t.commit();
  }
  connectSerial();
  EXPECT_FALSE(fixtures::mainWindow().PROGRAMMA_IR("012307"));
  const QStringList r = records(fake.frameTexts());
  ASSERT_EQ(r.size(), 256 * 8);
  EXPECT_EQ(r.last(), "14/FF");
  EXPECT_EQ(r[8], "01/01");
  EXPECT_EQ(fake.frameTexts().count(kEnter), 256);
}
