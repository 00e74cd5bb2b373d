// File send, project request and list uploads against a fake gateway on
// 127.0.0.1, with a real project file; the serial file send over a
// pseudo-terminal.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <vector>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "buslink/port_table.h"
#include "exchange/gateway_transfer.h"
#include "fixtures/fake_gateway.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/print_qt.h"
#include "fixtures/project_fixture.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;
using bus_hooks::Installed;

namespace {

const QString kProjects = QStringLiteral("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\");

QByteArray bytesOf(int n) {
  QByteArray b;
  for (int i = 0; i < n; ++i) b += static_cast<char>(i % 256);
  return b;
}

QStringList messagesShown() {
  QStringList out;
  for (const auto& s : dialogs::shown()) out << s.prompt;
  return out;
}

class GatewayTransfer : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::newProject("Casa");
    ASSERT_NE(gateway.listen(), 0);
    gateway.useAsGateway();
  }
  void addPoint(const QString& codice, int nIns, int campo, const QString& nick = {}) {
    fixtures::insertRow("nick", {{"ID", QString::number(++lastId)},
                                 {"n_ins", QString::number(nIns)},
                                 {"codice", codice},
                                 {"campo", QString::number(campo)},
                                 {"nick", nick}});
  }
  void writeFileToSend(const QByteArray& bytes) {
    fixtures::writeFile(paths::local(kProjects + "MIOFILE.TXT"), bytes);
  }
  // A file of `size` bytes that takes no room on disk.
  bool writeSparseFileToSend(qint64 size) {
    QFile file(paths::local(kProjects + "MIOFILE.TXT"));
    return file.open(QIODevice::WriteOnly) && file.resize(size);
  }
  QByteArrayList messagesAfter(int count, int ms = 3000) {
    waits::serveEventsUntil([&] { return gateway.messages().size() >= count; }, ms);
    return gateway.messages();
  }

  MDIForm1& main = fixtures::mainWindow();
  FakeGateway gateway;
  int lastId = 0;
};

TEST_F(GatewayTransfer, FileSendIsTheHeaderThenTheBytesOneSecondLater) {
  const QByteArray file = bytesOf(300);
  writeFileToSend(file);
  QElapsedTimer t;
  t.start();
  ASSERT_TRUE(main.INVIA_DB());
  EXPECT_GE(t.elapsed(), 1000);
  EXPECT_EQ(messagesAfter(2), (QByteArrayList{"[0101X00012C00012C00", file}));
  EXPECT_EQ(gateway.received(), "[0101X00012C00012C00" + file);
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST_F(GatewayTransfer, FileTooLongForTheHeaderIsRefusedAndNothingIsSent) {
  // 16,777,216 bytes: one more than six hexadecimal digits can announce (a
  // sparse file, nothing is written to disk).
  ASSERT_TRUE(writeSparseFileToSend(16777216));
  EXPECT_FALSE(main.INVIA_DB());
  waits::serveEventsFor(200);
  EXPECT_EQ(gateway.connections(), 0);
  EXPECT_TRUE(gateway.received().isEmpty());
  EXPECT_EQ(messagesShown(),
            QStringList{"Il file C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\MIOFILE.TXT è troppo grande "
                        "(16777216 byte, al massimo 16777215): non è stato inviato."});
}

TEST_F(GatewayTransfer, FileOfTheLargestLengthIsAnnounced) {
  ASSERT_TRUE(writeSparseFileToSend(16777215));
  ASSERT_TRUE(main.INVIA_DB());
  ASSERT_FALSE(messagesAfter(1).isEmpty());
  EXPECT_EQ(gateway.messages().first(), "[0101XFFFFFFFFFFFF00");
}

TEST_F(GatewayTransfer, MissingFileOrSilentPortSendsNothingAndSaysWhy) {
  EXPECT_FALSE(main.INVIA_DB());
  EXPECT_EQ(messagesShown(), QStringList{"File non trovato: C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\MIOFILE.TXT"});
  dialogs::clearShown();
  // Nothing listens on the port any more: the connect times out.
  writeFileToSend("abc");
  gateway_transfer::PORTA_QWG = 1;
  EXPECT_FALSE(main.INVIA_DB());
  EXPECT_EQ(messagesShown(), QStringList{"Il gateway 127.0.0.1 non è connesso: nessun dato inviato."});
  EXPECT_TRUE(gateway.received().isEmpty());
}

TEST_F(GatewayTransfer, ProjectRequestStoresEveryArrivalUntilTheFileIsClosed) {
  ASSERT_TRUE(main.RICEVI_DB());
  EXPECT_EQ(messagesAfter(1), QByteArrayList{"[0202KIRTELM00000000"});
  const QByteArray part1("SQLite\0\x01\xFF", 9);
  gateway.send(part1);
  ASSERT_TRUE(waits::serveEventsUntil([] { return CONTATORE_RICEZIONE == 1; }, 2000));
  gateway.send("rest");
  ASSERT_TRUE(waits::serveEventsUntil([] { return CONTATORE_RICEZIONE == 2; }, 2000));
  EXPECT_EQ(main.RISPOSTA_QWG, "rest");
  main.CHIUDI_FILE_RICEVUTO();
  EXPECT_EQ(fixtures::fileBytes(paths::local(kProjects + "progetto_ricevuto.ZTP")), part1 + "rest");
}

TEST_F(GatewayTransfer, SecondProjectRequestStartsAFreshFile) {
  ASSERT_TRUE(main.RICEVI_DB());
  gateway.send("OLD");
  ASSERT_TRUE(waits::serveEventsUntil([] { return CONTATORE_RICEZIONE == 1; }, 2000));
  ASSERT_TRUE(main.RICEVI_DB());
  EXPECT_EQ(CONTATORE_RICEZIONE, 0);
  EXPECT_EQ(messagesAfter(2), (QByteArrayList{"[0202KIRTELM00000000", "[0202KIRTELM00000000"}));
  gateway.send("NEW");
  ASSERT_TRUE(waits::serveEventsUntil([] { return CONTATORE_RICEZIONE == 1; }, 2000));
  main.CHIUDI_FILE_RICEVUTO();
  EXPECT_EQ(fixtures::fileBytes(paths::local(kProjects + "progetto_ricevuto.ZTP")), "NEW");
}

TEST_F(GatewayTransfer, ModuleListUploadSendsModulesThenNamedProbePoints) {
  addPoint("0A1401", 12, 1, "Luce");
  addPoint("0A1401", 12, 2);
  addPoint("0B00FF", 13, 1);  // deleted module: not listed
  addPoint("FFFEFF", 14, 1);  // gateway channel: always listed
  addPoint("000352", 3, 1, "Sonda dell'ingresso");
  addPoint("000352", 3, 2);
  addPoint("000352", 3, 10, "Mandata");
  addPoint("000452", 300, 1);
  addPoint("000452", 300, 3, "Ritorno");
  ASSERT_TRUE(main.ELENCO_PER_QWG_HD_2());
  EXPECT_EQ(gateway.messages(), (QByteArrayList{
                                    "[0404RESETINDICE0404",
                                    "[0303INDICE0A14000C-",
                                    "[0303INDICEFFFE000E-",
                                    "[0303INDICE00030003-",
                                    "[0303INDICE0004012C-",
                                    "[0505RESETINERES0505",
                                    "[0606INTERE00030101-",
                                    "[0606INTERE00030A02-",
                                    "[0606INTERE012C0303-",
                                }));
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST_F(GatewayTransfer, SilentGatewayEndsTheUploadNamingTheUnansweredMessage) {
  addPoint("0A1401", 12, 1);
  addPoint("0A1501", 13, 1);
  gateway.setSilent();
  // The unanswered index reset does not stop the upload; the first
  // unanswered entry does.
  EXPECT_FALSE(main.ELENCO_PER_QWG_HD_2());
  EXPECT_EQ(gateway.messages(), (QByteArrayList{"[0404RESETINDICE0404", "[0303INDICE0A14000C-"}));
  EXPECT_EQ(messagesShown(), QStringList{"Il gateway non ha risposto al messaggio [0303INDICE0A14000C-: "
                                         "invio della lista interrotto."});
}

TEST_F(GatewayTransfer, LateOrSplitAnswerCountsAsATimeOut) {
  addPoint("0A1401", 12, 1);
  addPoint("0A1501", 13, 1);
  gateway.setAnswer([this](const QByteArray& m) -> QByteArray {
    if (m.startsWith("[0303")) {
      gateway.send("(");
      return ")";
    }
    return "()";
  });
  gateway.setAnswerDelay(100);
  EXPECT_FALSE(main.ELENCO_PER_QWG_HD_2());
  EXPECT_EQ(gateway.messages().size(), 2);
  EXPECT_EQ(messagesShown().size(), 1);
}

// Whether the gateway answers the list clear at once, not at all, or so
// late that its answer arrives with the first block's, that answer is not
// taken for the first block's, nor does it spoil it.
TEST_F(GatewayTransfer, OlderUploadSendsFullBlocksPaddedWithFillers) {
  for (int i = 1; i <= 65; ++i) addPoint(QString("%1").arg(i, 4, 16, QChar('0')).toUpper() + "01", i, 1);
  enum class Clear { Answered, Unanswered, AnsweredWithTheFirstBlock };
  for (const Clear clear : {Clear::Answered, Clear::Unanswered, Clear::AnsweredWithTheFirstBlock}) {
    SCOPED_TRACE(int(clear));
    gateway.setAnswer([clear](const QByteArray& m) {
      if (m.startsWith("[0404CANCELLA") && clear != Clear::Answered) return QByteArray();
      if (m.startsWith("0001001_") && clear == Clear::AnsweredWithTheFirstBlock) return QByteArray("()()");
      return FakeGateway::defaultAnswer(m);
    });
    QStringList counts;
    Installed label31(gateway_transfer::Form3_Label31_Caption, [&](const QString& t) { counts << t; });
    const qsizetype from = gateway.messages().size();
    ASSERT_TRUE(main.ELENCO_PER_QWG_HD());
    const QByteArrayList m = gateway.messages().mid(from);
    ASSERT_EQ(m.size(), 5);
    EXPECT_EQ(m[0], "[0404CANCELLA0404040");
    EXPECT_EQ(m[1], "[0303X00000000020000");
    EXPECT_EQ(m[2].size(), 513);
    EXPECT_TRUE(m[2].startsWith("0001001_0002002_"));
    EXPECT_TRUE(m[2].endsWith("0040040_)"));
    EXPECT_EQ(m[3], "[0303X00000100020000");
    EXPECT_EQ(m[4], "0041041_" + QByteArray("FFFFFFFF").repeated(63) + ")");
    EXPECT_EQ(counts, (QStringList{"1", "2"}));
    EXPECT_TRUE(dialogs::shown().empty());
  }
}

// A block goes out with its header, not after the gateway has acknowledged
// the header: a gateway that delays its acknowledgments (as the loopback
// here does, by some 40 ms) would otherwise hold every block up. The
// gateway, served only when the program waits for its answer, then reads
// the header alone and the block in a later read; sent at once, the block
// is there with its header.
TEST_F(GatewayTransfer, EachBlockFollowsItsHeaderAtOnce) {
  for (int i = 1; i <= 4 * 64; ++i) addPoint(QString("%1").arg(i, 4, 16, QChar('0')).toUpper() + "01", i, 1);
  std::vector<std::pair<QByteArray, int>> arrivals;  // a message and the read that brought it
  gateway.setAnswer([&](const QByteArray& m) {
    arrivals.emplace_back(m.left(6), gateway.reads());
    return FakeGateway::defaultAnswer(m);
  });
  ASSERT_TRUE(main.ELENCO_PER_QWG_HD());
  std::vector<int> readsBetween;
  for (size_t i = 1; i < arrivals.size(); ++i)
    if (arrivals[i - 1].first == "[0303X") readsBetween.push_back(arrivals[i].second - arrivals[i - 1].second);
  ASSERT_EQ(readsBetween.size(), 5u);
  // Most, not each one: a busy system now and then hands the second write
  // over late and splits a pair; the fault splits every one.
  const auto together = std::count(readsBetween.begin(), readsBetween.end(), 0);
  EXPECT_GE(together, 3) << ::testing::PrintToString(readsBetween) << " reads between header and block";
}

// A block left unanswered ends the upload, also when the gateway answered
// the list clear: that answer is not the block's.
TEST_F(GatewayTransfer, OlderUploadWithoutAnswerSaysWhichBlockWasLost) {
  addPoint("0A1401", 12, 1);
  for (const bool answersTheClear : {false, true}) {
    SCOPED_TRACE(answersTheClear ? "the clear answered" : "the gateway silent");
    gateway.setAnswer([answersTheClear](const QByteArray& m) {
      return m.startsWith("[0404CANCELLA") && answersTheClear ? FakeGateway::defaultAnswer(m) : QByteArray();
    });
    dialogs::clearShown();
    const qsizetype from = gateway.messages().size();
    EXPECT_FALSE(main.ELENCO_PER_QWG_HD());
    EXPECT_EQ(gateway.messages().mid(from).size(), 3);
    EXPECT_EQ(messagesShown(), QStringList{"Il gateway non ha risposto al messaggio [0303X00000000020000: "
                                           "invio della lista interrotto."});
  }
}

TEST_F(GatewayTransfer, ConnectionTestShowsTheStateOnTheMainPage) {
  QDir::setCurrent(paths::local(kProjects));
  writeFileToSend("x");
  std::vector<std::pair<QString, uint32_t>> shown;
  Installed label8(gateway_transfer::Form3_Label8_ForeColour,
                   [&](const QString& t, uint32_t c) { shown.emplace_back(t, c); });
  EXPECT_TRUE(main.ESPORTA_PROGETTO2());
  main.Winsock1->abort();
  gateway_transfer::PORTA_QWG = 1;
  EXPECT_FALSE(main.ESPORTA_PROGETTO2());
  EXPECT_EQ(shown, (std::vector<std::pair<QString, uint32_t>>{{"connesso", 0x8000u}, {"Non risponde", 0xFFu}}));
  EXPECT_TRUE(gateway.received().isEmpty());
}

TEST(GatewaySerialSend, HeaderAndBytesGoToTheFastPort) {
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  FakeProgrammer line;
  const QString pty = line.openPty();
  ASSERT_FALSE(pty.isEmpty());
  gateway_transfer::PORTA_SERIALE_VELOCE = port_table::addPort(pty);
  MDIForm1& main = fixtures::mainWindow();
  const QByteArray file = bytesOf(300);
  fixtures::writeFile(dir.filePath("MIOFILE.TXT"), file);
  ASSERT_TRUE(main.ESPORTA_PROGETTO());
  EXPECT_FALSE(main.MSComm5()->isOpen());
  ASSERT_TRUE(line.waitPtyBytes(320));
  EXPECT_EQ(line.ptyReceived(), "[0101X00012C00012C00" + file);
}

}  // namespace
