// Reception of characters by the main window: acknowledgment, probe echo,
// frame assembly, hand-over to the listeners in their fixed order, the scan
// collector, the receive log and the history lists.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QElapsedTimer>

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "buslink/bus_hooks.h"
#include "buslink/funzioni_calcolo.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/print_qt.h"
#include "fixtures/ui.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;

namespace {

void feed(const QString& text) {
  MDIForm1& main = Forms::get<MDIForm1>();
  for (QChar c : text) main.DATI_RICEVUTI(static_cast<uint8_t>(c.unicode()));
}

// Completed frame as the programmer sends it back: start character,
// checksum, the rest (no "00", no NUL).
QString answer(const QString& bare) {
  STRINGA_DA_INVIARE = bare;
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  return STRINGA_DA_INVIARE.mid(2, STRINGA_DA_INVIARE.size() - 3);
}

// Records what one listener is handed, while it lives.
struct Recorder {
  QStringList frames;
  QStringList messages;
  bus_hooks::Installed<bus_hooks::Listener> listening{bus_hooks::DALI_RIC, [this] { record(); }};
  Recorder() { DALI_IN_ATTESA = "SI"; }
  void record() {
    frames << STRINGA_RICEVUTA;
    messages << MESSAGGIO_RICEVUTO;
  }
};

}  // namespace

TEST(Reception, AcknowledgmentAndProbeEchoOnTheirLastCharacter) {
  CONFERMA_PROGRAMMATORE = "NO";
  feed("xxO");
  EXPECT_EQ(CONFERMA_PROGRAMMATORE, "NO");
  feed("K");
  EXPECT_EQ(CONFERMA_PROGRAMMATORE, "OK");

  // Also while programming runs, and inside other text.
  PROGRAMMAZIONE_IN_CORSO = "IN CORSO";
  CONFERMA_PROGRAMMATORE = "NO";
  feed("(1E6OK");
  EXPECT_EQ(CONFERMA_PROGRAMMATORE, "OK");

  EXPECT_EQ(ECO_PROGRAMMATORE, 0);
  feed("ABC");
  EXPECT_EQ(ECO_PROGRAMMATORE, 0);
  feed("D");
  EXPECT_EQ(ECO_PROGRAMMATORE, -1);
}

TEST(Reception, FrameAssembly) {
  const QString longest = "(" + QString(97, 'A') + "]";  // 99 characters
  const QString tooLong = "(" + QString(98, 'A') + "]";  // 100 characters
  struct Case {
    QString stream;
    QStringList frames;
  } cases[] = {
      {"(1E600000055]", {"(1E600000055]"}},
      {"(1E600000055](366000000AA]", {"(1E600000055]", "(366000000AA]"}},
      {"(1e600000055]", {"(1600000055]"}},        // lower case skipped
      {"(1E6G0*0000055]", {"(1E600000055]"}},     // non-hex skipped
      {"((1E600000055]", {"(1E600000055]"}},      // a second start restarts
      {"[25A01050000)", {"[25A01050000)"}},
      {"]", {}},
      {"xx)(", {}},
      {longest, {longest}},
      {tooLong, {}},
  };
  for (const auto& c : cases) {
    FINESTRA_RICEZIONE.fill(0);
    Recorder r;
    feed(c.stream);
    EXPECT_EQ(r.frames, c.frames) << c.stream.toStdString();
  }
}

TEST(Reception, ShortMessageAndClearingAfterTheNextCharacter) {
  Recorder r;
  feed("(12$");
  ASSERT_EQ(r.frames, QStringList{"(12$"});
  EXPECT_EQ(r.messages, QStringList{"(12$"});
  EXPECT_EQ(STRINGA_RICEVUTA, "(12$");
  feed("(1E600000055]");
  EXPECT_EQ(r.messages.last(), "");  // a ")" / "]" frame is no short message
  feed("0");
  EXPECT_EQ(STRINGA_RICEVUTA, "");
  EXPECT_EQ(MESSAGGIO_RICEVUTO, "");
}

TEST(Reception, ListenersInTheFixedOrder) {
  QStringList calls;
  auto record = [&](const char* name) { return [&calls, name] { calls << QString(name) + ":" + STRINGA_RICEVUTA; }; };
  using bus_hooks::Installed;
  Installed clima(bus_hooks::Z_CLIMA_CONTROLLI, record("clima"));
  Installed service(bus_hooks::SERVICE_STRINGAperSERVICE, record("service"));
  Installed autoselezione(bus_hooks::AUTOSELEZIONE_RICEVUTO, [&] {
    calls << "autoselezione:" + STRINGA_RICEVUTA;
    ATTESA_TIPO_MODULO = "SI";  // a listener switching a later flag
  });
  Installed tipo(bus_hooks::AUTOSELEZIONE_TIPO_MODULO, record("tipo"));
  Installed avanzate2(bus_hooks::AVANZATE2_GRAFICA_PER_AVANZATE2, record("avanzate2"));
  Installed servisDue(bus_hooks::SERVICE_SERVIS_DUE, record("servis_due"));
  Installed dali(bus_hooks::DALI_RIC, record("dali"));
  Installed scan(bus_hooks::Form3_List1_AddItem, [&](const QString& code) { calls << "scan:" + code; });
  CLIMA_APERTO = SERVICE_APERTO = SCANSIONE_IN_CORSO = AUTOSELEZIONE_ATTIVA = DALI_IN_ATTESA = "SI";
  AVANZATE2_APERTO = -1;

  const QString typeAnswer = answer("(80105FF0B]");
  feed(typeAnswer);
  const QString f = ":" + typeAnswer;
  EXPECT_EQ(calls, (QStringList{"clima" + f, "service" + f, "scan:01050B", "autoselezione" + f, "tipo" + f,
                                "avanzate2" + f, "servis_due" + f, "dali" + f}));

  // Two frames in one stream: each handed over on its own end character.
  calls.clear();
  CLIMA_APERTO = SERVICE_APERTO = SCANSIONE_IN_CORSO = AUTOSELEZIONE_ATTIVA = ATTESA_TIPO_MODULO = "";
  AVANZATE2_APERTO = 0;
  feed("(1E600000055](3");
  EXPECT_EQ(calls, QStringList{"dali:(1E600000055]"});
  feed("66000000AA]");
  EXPECT_EQ(calls, (QStringList{"dali:(1E600000055]", "dali:(366000000AA]"}));
}

TEST(Reception, NothingIsRoutedWhileProgrammingRuns) {
  Recorder r;
  PROGRAMMAZIONE_IN_CORSO = "IN CORSO";
  feed("(1E600000055]");
  EXPECT_TRUE(r.frames.isEmpty());
  // The frame was consumed: it is not routed once programming has ended.
  PROGRAMMAZIONE_IN_CORSO = "";
  feed("0");
  EXPECT_TRUE(r.frames.isEmpty());
  feed("(366000000AA]");
  EXPECT_EQ(r.frames, QStringList{"(366000000AA]"});
}

TEST(Reception, NestedCharactersDoNotRouteTheSameFrameAgain) {
  // A listener that waits serves events, so more characters are received
  // inside its call.
  QStringList frames;
  bool nested = false;
  DALI_IN_ATTESA = "SI";
  bus_hooks::Installed dali(bus_hooks::DALI_RIC, [&] {
    frames << STRINGA_RICEVUTA;
    if (!nested) {
      nested = true;
      feed("OK(366000000AA]");
    }
  });
  feed("(1E600000055]");
  feed("x");
  EXPECT_EQ(frames, (QStringList{"(1E600000055]", "(366000000AA]"}));
}

TEST(Reception, ScanCollectorAndCodeSearch) {
  QStringList items, counts, label32;
  using bus_hooks::Installed;
  Installed list1(bus_hooks::Form3_List1_AddItem, [&](const QString& s) { items << s; });
  Installed label2(bus_hooks::Form3_Label2_Caption, [&](const QString& s) { counts << s; });
  Installed label32Hook(bus_hooks::Form3_Label32_Caption, [&](const QString& s) { label32 << s; });
  const QString a = answer("(80105FF0B]");
  const QString b = answer("(80200FF15]");

  // The code search takes the first valid type answer, also while a scan runs.
  SCANSIONE_IN_CORSO = RICERCA_CODICE_IN_CORSO = "SI";
  feed(a);
  EXPECT_EQ(label32, QStringList{a});
  EXPECT_EQ(RICERCA_CODICE_IN_CORSO, "");
  EXPECT_TRUE(items.isEmpty());
  EXPECT_EQ(ELENCO_SCANSIONE, "");

  // Then the scan lists every answer and counts each module once.
  feed(a + b + a);
  EXPECT_EQ(ELENCO_SCANSIONE, "01050B\r\n020015\r\n01050B\r\n");
  EXPECT_EQ(items, (QStringList{"01050B", "020015"}));
  EXPECT_EQ(counts, (QStringList{"1", "2"}));
  EXPECT_EQ(CONTA_SCANSIONE, 2);

  // Wrong checksum, other answer codes and other lengths are ignored.
  QString wrong = answer("(80300FF22]");
  wrong[1] = wrong[1] == '0' ? '1' : '0';
  feed(wrong + answer("(80400FE22]") + answer("(80500FF2201]"));
  EXPECT_EQ(CONTA_SCANSIONE, 2);
}

TEST(Reception, EchoOnTheMainPage) {
  QString label33;
  bus_hooks::Installed echo(bus_hooks::Form3_Label33_Append, [&](const QString& c) { label33 += c; });
  feed("ab");
  ECO_RICEZIONE = "SI";
  feed("(12]");
  EXPECT_EQ(label33, "(12]");
  // Bytes of the Windows code page show as its characters (0x92 the
  // closing quote, 0x80 the euro sign, 0x9F Y with diaeresis), an undefined
  // code as the control of its number.
  label33.clear();
  for (const uint8_t b : {0x92, 0x80, 0x81, 0x9F}) Forms::get<MDIForm1>().DATI_RICEVUTI(b);
  EXPECT_EQ(label33, QString::fromUtf8("\xE2\x80\x99\xE2\x82\xAC") + QChar(0x81) + QString::fromUtf8("\xC5\xB8"));
}

namespace {
QString logPath() { return paths::local("C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati\\REP_LOG_T.TXT"); }
QStringList logLines() {
  QFile f(logPath());
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
}
}  // namespace

TEST(ReceiveLog, OneLinePerThousandCharacters) {
  ASSERT_TRUE(paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati"));
  REGISTRA_LOG = "SI";
  SUFFISSO_LOG = "_T";
  QString stream;
  for (int i = 0; i < 999; ++i) stream += QChar("(1E6OK]\x01"[i % 8]);
  feed(stream + QChar(0) + QChar(0));  // NULs do not count
  EXPECT_FALSE(QFile::exists(logPath()));
  feed("Z");
  const QStringList lines = logLines();
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0].left(1000), stream + "Z");
  EXPECT_TRUE(QRegularExpression("^---\\d\\d:\\d\\d:\\d\\d$").match(lines[0].mid(1000)).hasMatch())
      << lines[0].mid(1000).toStdString();
  EXPECT_EQ(BUFFER_LOG, "");
}

TEST(ReceiveLog, UnwritableFileDropsTheLineAndReceptionGoesOn) {
  // No data folder: the file cannot be opened.
  REGISTRA_LOG = "SI";
  SUFFISSO_LOG = "_T";
  CONFERMA_PROGRAMMATORE = "NO";
  feed(QString(998, 'x') + "OK");
  EXPECT_EQ(CONFERMA_PROGRAMMATORE, "OK");
  EXPECT_EQ(BUFFER_LOG, "");
  ASSERT_TRUE(paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati"));
  feed(QString(1000, 'y'));
  EXPECT_EQ(logLines().size(), 1);
  EXPECT_EQ(logLines().value(0).left(1000), QString(1000, 'y'));
}

TEST(History, FramesFiledByClassAndAnomalies) {
  REGISTRA_STORICO = "SI";
  const QString event = answer("(80105010A]");
  const QString read = answer("(80105FE0A]");
  const QString broadcast = "(1E600000055]";  // class "6": not filed
  feed("2" + event + read + broadcast + "(3E30105"  "0101]");
  EXPECT_EQ(STORICO_MESSAGGI_NORMALI.count, 1);
  EXPECT_TRUE(STORICO_MESSAGGI_NORMALI.at(1).startsWith(event + "  "));
  EXPECT_TRUE(STORICO_MESSAGGI_NORMALI.at(1).endsWith("\r\n"));
  EXPECT_EQ(STORICO_MESSAGGI_NORMALI.at(0), "1");
  EXPECT_EQ(STORICO_RISPOSTA_LETTURA_EPROM.count, 1);
  // The stray "2" before the first frame is no anomaly; the unfiled class
  // "6" frame is one, reported with the frame before and after it.
  ASSERT_EQ(STORICO_ERRORI.count, 2);
  EXPECT_EQ(STORICO_ERRORI.at(1), read + broadcast + "-");
  EXPECT_TRUE(STORICO_ERRORI.at(2).startsWith("(3E301050101]--"));
  EXPECT_EQ(STORICO_SCRITTURA_EPROM.count, 1);

  feed("(12$");
  EXPECT_TRUE(STORICO_MESSAGGI_BREVI.at(1).startsWith("(12$  "));

  // Emptying the lists keeps the counts going.
  clearHistoryLists();
  feed(event);
  EXPECT_EQ(STORICO_MESSAGGI_NORMALI.count, 2);
  EXPECT_EQ(STORICO_MESSAGGI_NORMALI.at(1), "");
  EXPECT_TRUE(STORICO_MESSAGGI_NORMALI.at(2).startsWith(event));
}

namespace {

// Resident memory of the process in kB, after freed memory went back to the
// system.
int64_t residentKb() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace

TEST(History, AMillionFramesKeepTheNewestLinesAndClearGivesTheMemoryBack) {
  REGISTRA_STORICO = "SI";
  const QString event = answer("(80105010A]");
  feed(event);
  const int64_t before = residentKb();
  const QString thousand = event.repeated(1000);
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < 1000; ++i) feed(thousand);
  qInfo("a million frames filed in %lld ms", static_cast<long long>(clock.elapsed()));

  HistoryList& list = STORICO_MESSAGGI_NORMALI;
  const int64_t n = 1000001;
  ASSERT_EQ(list.count, n);
  EXPECT_EQ(list.at(0), QString::number(n));
  EXPECT_TRUE(list.at(n).startsWith(event + "  "));
  // The newest 500,000 lines at most; the older ones read as empty.
  EXPECT_EQ(list.at(n - HistoryList::kMaxLines), "");
  EXPECT_EQ(list.at(1), "");
  EXPECT_TRUE(list.at(n - 490000).startsWith(event + "  "));
  const size_t lineBytes = static_cast<size_t>(list.at(n).toUtf8().size());
  EXPECT_LT(list.memoryBytes(), static_cast<size_t>(HistoryList::kMaxLines) * (lineBytes + 8));
  EXPECT_LT(residentKb() - before, 64 * 1024);

  clearHistoryLists();
  EXPECT_EQ(list.memoryBytes(), 0u);
  EXPECT_EQ(list.at(0), "");
  EXPECT_LT(residentKb() - before, 4 * 1024);

  // The count goes on after the clear.
  feed(event);
  EXPECT_EQ(list.count, n + 1);
  EXPECT_EQ(list.at(0), QString::number(n + 1));
  EXPECT_EQ(list.at(n), "");
  EXPECT_TRUE(list.at(n + 1).startsWith(event + "  "));
  EXPECT_LT(list.memoryBytes(), 1024u * 1024u);
}

// A LAN peer that sends megabytes without a start character: the text kept
// between frames stays small, and the next frame is still handed over.
TEST(History, TenMegabytesWithoutAStartCharacterKeepTheMemoryBounded) {
  REGISTRA_STORICO = "SI";
  FakeProgrammer fake;
  fixtures::connectLanProgrammer(fake);
  Recorder recorder;
  const QString event = answer("(80105010A]");
  const int64_t before = residentKb();

  fake.sendTcp(QByteArray(10 * 1024 * 1024, 'x'));
  fake.sendTcp(event.toLatin1());
  ASSERT_TRUE(fixtures::waitFor([&] { return !recorder.frames.isEmpty(); }, 60000));

  EXPECT_EQ(recorder.frames, QStringList{event});
  EXPECT_LT(residentKb() - before, 4 * 1024);
  // The anomaly filed before the frame is the end of what came before it;
  // the frame follows it.
  ASSERT_EQ(STORICO_ERRORI.count, 2);
  EXPECT_TRUE(STORICO_ERRORI.at(1).endsWith(QString(4096, 'x') + "-"));
  EXPECT_LE(STORICO_ERRORI.at(1).size(), 2 * 4096 + 1);
  EXPECT_TRUE(STORICO_ERRORI.at(2).startsWith(event + "--"));
  EXPECT_EQ(STORICO_MESSAGGI_NORMALI.count, 1);
}
