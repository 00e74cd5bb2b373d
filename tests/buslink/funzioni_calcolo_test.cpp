// Frame envelope, checksums, check characters, converters, coded times and
// the millisecond wait.
#include <gtest/gtest.h>

#include <vector>

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include "buslink/frame_fields.h"
#include "buslink/funzioni_calcolo.h"
#include "fixtures/print_qt.h"
#include "fixtures/wait_ends.h"
#include "kit/waits.h"
#include "shared/variabili_bus.h"

using namespace FUNZIONI_CALCOLO;
using namespace VARIABILI;

namespace {
QString nul() { return QString(QChar(0)); }
}  // namespace

TEST(FrameEnvelope, CompletesFramesWithChecksumAddressAndNul) {
  struct Case {
    const char* bare;
    const char* completed;
    const char* address;
  } cases[] = {
      {"(600000055]", "00(1E600000055]", "0000"},
      {"(6000000AA]", "00(366000000AA]", "0000"},
      {"[A01050000]", "00[25A01050000]", "0105"},
      // The end character counts: ")" instead of "]" changes the checksum.
      {"(6000000AA)", "00(026000000AA)", "0000"},
  };
  for (const auto& c : cases) {
    STRINGA_DA_INVIARE = c.bare;
    CONFERMA_PROGRAMMATORE = "OK";
    CALCOLA_CHECKSUM();
    EXPECT_EQ(STRINGA_DA_INVIARE, QString(c.completed) + nul()) << c.bare;
    EXPECT_EQ(INDIRIZZO_INVIATO, c.address) << c.bare;
    EXPECT_EQ(CONFERMA_PROGRAMMATORE, "NO") << c.bare;
  }
}

TEST(FrameEnvelope, ChecksumIsTwoDigitsModulo256) {
  // Sum 1 + 255 wraps to "00"; sum 1 + 13 is written with a leading zero.
  STRINGA_DA_INVIARE = QString("(") + QChar(255);
  CALCOLA_CHECKSUM();
  EXPECT_EQ(STRINGA_DA_INVIARE.mid(3, 2), "00");
  STRINGA_DA_INVIARE = QString("(") + QChar(13);
  CALCOLA_CHECKSUM();
  EXPECT_EQ(STRINGA_DA_INVIARE.mid(3, 2), "0E");
}

TEST(FrameEnvelope, VerifiesReceivedChecksums) {
  struct Case {
    const char* frame;
    const char* result;
  } cases[] = {
      {"(1E600000055]", ""},
      {"(0E80000FF00)", ""},
      {"(1F600000055]", "ERRATA"},
      {"(1e600000055]", "ERRATA"},  // case-sensitive
      {"(1E600000056]", "ERRATA"},
      // Only the ten characters after the checksum count.
      {"(1E600000055]77", ""},
      {"", "ERRATA"},
  };
  for (const auto& c : cases) EXPECT_EQ(VERIFICA_CHECKSUM(c.frame), c.result) << c.frame;
}

TEST(FrameEnvelope, CheckCharactersOfModuleCodes) {
  EXPECT_EQ(CODICE_CONTROLLO_MODULO("01200B"), "34");
  EXPECT_EQ(CODICE_CONTROLLO_MODULO("005511"), "78");
  EXPECT_EQ(CODICE_CONTROLLO_MODULO("01200B99"), "34");
}

TEST(Conversions, TextConvertersTable) {
  struct Case {
    QString got;
    const char* expected;
  } cases[] = {
      {DEC_A_HEX2("10"), "0A"},        {DEC_A_HEX2("255"), "FF"},       {DEC_A_HEX2("256"), "00"},
      {DEC_A_HEX2("-1"), "00"},        {DEC_A_HEX2(""), "00"},          {DEC_A_HEX2("2.5"), "02"},
      {DEC_A_HEX4("4660"), "1234"},    {DEC_A_HEX4("65536"), "0000"},   {DEC_A_HEX6("65536"), "010000"},
      {DEC_A_HEX6("16777216"), "000000"},
      {SOMMA_HEX(1, "FF"), "100"},     {SOMMA_HEX(300, "10"), "10"},    {SOMMA_HEX(5, "0"), "05"},
      {BIN_A_DEC("00000101"), "5"},    {BIN_A_DEC("00000000"), "00"},   {BIN_A_DEC("11111111"), "255"},
      {DEC_A_BIN("5"), "00000101"},    {DEC_A_BIN("255"), "11111111"},  {DEC_A_BIN("256"), "11111110"},
      {DEC_A_BIN("300"), "11111110"},  {DEC_A_BIN("511"), "11111110"},  {DEC_A_BIN("-3"), "00000000"},
      {BIN_A_HEX("10000001"), "81"},   {BIN_A_HEX("1"), "80"},          {BIN_A_HEX(""), "00"},
      {BIN_A_HEX_INVERTITO("10000001"), "81"}, {BIN_A_HEX_INVERTITO("11000000"), "03"},
      {BIN_A_HEX_INVERTITO("12000000"), "00"},
      {HEX4_A_BIN16("1234"), "00010010  00110100"}, {HEX4_A_BIN16("FFFF"), "11111111  11111111"},
      {NUMERO_A_CIFRA36("9"), "9"},    {NUMERO_A_CIFRA36("10"), "A"},   {NUMERO_A_CIFRA36("35"), "Z"},
      {NUMERO_A_CIFRA36("36"), "0"},   {NUMERO_A_CIFRA36("-1"), "0"},   {NUMERO_A_CIFRA36("3.5"), ""},
      {VALORE_CON_SEGNO("130"), "-2"}, {VALORE_CON_SEGNO("  5"), "+5"}, {VALORE_CON_SEGNO("128"), "+128"},
      {VALORE_CON_SEGNO("255"), "-127"}, {VALORE_CON_SEGNO(" "), ""},
      {TRE_CIFRE_A_HEX2("  478"), "04"}, {TRE_CIFRE_A_HEX2("300"), "00"}, {TRE_CIFRE_A_HEX2(""), ""},
      {BYTE_DA_CAMPO("  478"), "78"},  {BYTE_DA_CAMPO("01000000E8"), "E8"}, {BYTE_DA_CAMPO("1234"), ""},
      {TESTO_CON_UNITA("5", 3), "  5"}, {TESTO_CON_UNITA("1234", 1), "1234"}, {TESTO_CON_UNITA(" ", 1), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(FrameEnvelope, BytesOfReceivedFramesAreTwoHexDigitsOrNothing) {
  const QString frame = "(4A805D2FF0a]";
  EXPECT_EQ(hexByteAt(frame, 9), 255);
  EXPECT_EQ(hexByteAt(frame, 11), 10);
  EXPECT_EQ(hexByteAt(frame, 2), 0x4A);
  // Not two hex digits: a blank, a sign, an end character, past the end.
  for (const auto& [text, start] : std::vector<std::pair<QString, int>>{
           {"(8 F]", 3}, {"(8+F]", 3}, {"(8F]", 3}, {"(8F", 3}, {"(8F", 0}, {"(8\u00E9F]", 3}})
    EXPECT_FALSE(hexByteAt(text, start)) << text.toStdString() << " " << start;
}

TEST(Conversions, HexValuesAndBits) {
  EXPECT_EQ(HEX_A_DEC("FF"), 255);
  EXPECT_EQ(HEX_A_DEC("FFFF"), -1);
  EXPECT_EQ(HEX_A_DEC("7FFF"), 32767);
  EXPECT_EQ(VALORE_TRE_CIFRE("  478"), 4.0);
  EXPECT_FALSE(VALORE_TRE_CIFRE("").has_value());
  EXPECT_FALSE(VALORE_TRE_CIFRE(" ").has_value());
  // Bit 1 is the least significant, bit 8 the most; other numbers give "".
  QString bits;
  for (int n = 8; n >= 1; --n) bits += BIT_DA_HEX("A5", n);
  EXPECT_EQ(bits, "10100101");
  EXPECT_EQ(BIT_DA_HEX("FF", 0), "");
  EXPECT_EQ(BIT_DA_HEX("FF", 9), "");
}

TEST(CodedTimes, SplitsByBase) {
  struct Case {
    long t;
    int ext[4];
    int norm[3];
  } cases[] = {
      {0, {0, 0, 0, 0}, {0, 0, 0}},           {100, {0, 0, 10, 0}, {0, 1, 40}},
      {255, {0, 0, 25, 5}, {0, 4, 15}},       {256, {0, 0, 26, 5}, {0, 4, 16}},
      {300, {0, 1, 10, 5}, {0, 5, 0}},        {32767, {9, 2, 17, 5}, {9, 6, 7}},
      {32768, {9, 3, 17, 5}, {9, 6, 8}},      {65535, {555, 10, 17, 5}, {18, 12, 15}},
  };
  for (const auto& c : cases) {
    BASE_TEMPI = "ESTESO";
    SCOMPONI_TEMPO_CODIFICATO(c.t);
    EXPECT_EQ((std::array<int, 4>{TEMPO_ORE, TEMPO_MINUTI, TEMPO_SECONDI, TEMPO_DECIMI}),
              (std::array<int, 4>{c.ext[0], c.ext[1], c.ext[2], c.ext[3]}))
        << c.t;
    BASE_TEMPI = "NORMALE";
    SCOMPONI_TEMPO_CODIFICATO(c.t);
    EXPECT_EQ((std::array<int, 4>{TEMPO_ORE, TEMPO_MINUTI, TEMPO_SECONDI, TEMPO_DECIMI}),
              (std::array<int, 4>{c.norm[0], c.norm[1], c.norm[2], 0}))
        << c.t;
  }
  // An unknown base leaves all four parts at 0.
  BASE_TEMPI = "";
  SCOMPONI_TEMPO_CODIFICATO(65535);
  EXPECT_EQ(TEMPO_ORE + TEMPO_MINUTI + TEMPO_SECONDI + TEMPO_DECIMI, 0);
}

TEST(CodedTimes, ComposesByBaseWithTheRoundingSteps) {
  struct Case {
    int64_t h, m, s, d;
    const char* base;
    int64_t code;
  } cases[] = {
      {0, 0, 12, 5, "ESTESO", 125},
      // The last tenths value and the first second: 25.6 s and 26.0 s both
      // round up to 256 (26.5 s), 26.5 s itself takes the one after.
      {0, 0, 25, 5, "ESTESO", 255},
      {0, 0, 25, 6, "ESTESO", 256},
      {0, 0, 26, 0, "ESTESO", 256},
      {0, 0, 26, 5, "ESTESO", 257},
      {0, 0, 30, 0, "ESTESO", 260},
      {0, 5, 0, 0, "ESTESO", 530},
      // The last second and the first minute: 42 s or more of a started
      // minute count as the whole minute.
      {9, 2, 58, 0, "ESTESO", 32767},
      {9, 2, 59, 0, "ESTESO", 32768},
      {10, 0, 0, 0, "ESTESO", 32825},
      {500, 59, 59, 9, "ESTESO", 62285},
      {1, 2, 3, 9, "NORMALE", 3723},
      {17, 59, 59, 0, "NORMALE", 64799},
      {1, 2, 3, 4, "", 0},
  };
  for (const auto& c : cases) {
    const int64_t code = COMPONI_TEMPO_CODIFICATO(c.h, c.m, c.s, c.d, c.base);
    EXPECT_EQ(code, c.code) << c.h << ":" << c.m << ":" << c.s << "." << c.d << " " << c.base;
  }
  // A decoded time encodes back to itself, except in the seconds steps of
  // "ESTESO", where a whole decoded second (n.5 s) takes the next step.
  const std::pair<long, long> extended[] = {{0, 0},         {1, 1},         {255, 255},
                                            {256, 257},     {25500, 25501}, {32766, 32767},
                                            {32767, 32767}, {32768, 32768}, {62285, 62285}};
  for (const auto& [t, back] : extended) {
    BASE_TEMPI = "ESTESO";
    SCOMPONI_TEMPO_CODIFICATO(t);
    EXPECT_EQ(COMPONI_TEMPO_CODIFICATO(TEMPO_ORE, TEMPO_MINUTI, TEMPO_SECONDI, TEMPO_DECIMI, "ESTESO"), back) << t;
    BASE_TEMPI = "NORMALE";
    SCOMPONI_TEMPO_CODIFICATO(t);
    EXPECT_EQ(COMPONI_TEMPO_CODIFICATO(TEMPO_ORE, TEMPO_MINUTI, TEMPO_SECONDI, TEMPO_DECIMI, "NORMALE"), t) << t;
  }
}

TEST(Waits, NestedWaitDoesNotMoveTheOuterDeadline) {
  // A long wait started by an event inside a short one must not stretch the
  // short one beyond the nested wait itself, nor cut it short.
  int handled = 0;
  QTimer::singleShot(10, [&] {
    ATTENDI_MILLISECONDI(300);
    ++handled;
  });
  fixtures::WaitEnds ends;
  QElapsedTimer clock;
  clock.start();
  ATTENDI_MILLISECONDI(100);
  const qint64 elapsed = clock.elapsed();
  EXPECT_EQ(handled, 1);
  // The nested wait holds the outer one until it ends (~310 ms), and the
  // outer one, whose own deadline has passed, ends right after it, its own
  // length unchanged.
  EXPECT_GE(elapsed, 300);
  EXPECT_EQ(ends.lengths(waits::End::RanOut), (std::vector<double>{300, 100}));

  // A short nested wait does not cut the outer wait short.
  QTimer::singleShot(10, [] { ATTENDI_MILLISECONDI(5); });
  clock.restart();
  ATTENDI_MILLISECONDI(150);
  EXPECT_GE(clock.elapsed(), 150);
}

// The program's socket and a peer on 127.0.0.1, connected; what reaches
// the program is collected in `read`.
struct Loopback {
  QTcpServer server;
  QTcpSocket program;
  QTcpSocket* peer = nullptr;
  QByteArray read;
  bool connect() {
    if (!server.listen(QHostAddress::LocalHost)) return false;
    program.connectToHost(QHostAddress::LocalHost, server.serverPort());
    if (!program.waitForConnected(3000) || !server.waitForNewConnection(3000)) return false;
    peer = server.nextPendingConnection();
    QObject::connect(&program, &QTcpSocket::readyRead, [this] { read += program.readAll(); });
    return true;
  }
};

// Bytes that a peer sends while the wait's last handler runs past the
// deadline are read before the wait ends, not left for whatever is sent
// next (a late acknowledgment would be taken as that frame's).
TEST(Waits, WhatArrivesDuringTheLastHandlerIsReadBeforeTheWaitEnds) {
  Loopback link;
  ASSERT_TRUE(link.connect());
  QTcpSocket* peer = link.peer;

  QTimer::singleShot(0, [&] {
    peer->write("OK");
    peer->flush();
    QThread::msleep(150);  // a slow repaint, past the 100 ms of the wait
  });
  ATTENDI_MILLISECONDI(100);
  EXPECT_EQ(link.read, "OK");
}

TEST(Waits, ZeroWaitServesEventsOnce) {
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  ATTENDI_MILLISECONDI(0);
  EXPECT_TRUE(ran);
}

// A wait sleeps between the events it serves: a run of several hundred
// frames spends nearly all its time in waits, and a wait that polls without
// sleeping takes a whole processor from the builds and programs beside it
// (and is set aside by the system for it, which makes it end late). The
// event dispatcher wakes once for each thing it serves when the wait
// sleeps; a polling wait turns it over thousands of times. (The processor
// time a wait takes is a figure of bench/reception_bench.)
TEST(Waits, AWaitSleepsBetweenTheEventsItServes) {
  int ticks = 0;
  QTimer ticking;
  QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
  ticking.start(50);
  int turns = 0;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  ASSERT_NE(dispatcher, nullptr);
  const QMetaObject::Connection counting =
      QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { ++turns; });
  QElapsedTimer clock;
  clock.start();
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(400);
  QObject::disconnect(counting);
  EXPECT_GE(clock.elapsed(), 400) << "the wait lasts its whole length";
  EXPECT_GE(ticks, 1) << "the timer's ticks are served during the wait";
  // Eight ticks of the timer and the wait's own wake-ups, with room for a
  // few more events; a polling wait is in the thousands.
  EXPECT_LT(turns, 200) << "turns of the event loop in a wait of 400 ms with a timer of 50 ms";
}

// A wait for a reply ends with the reply: each of a run of acknowledged
// frames is read by the wait that waits for it, none left for the next.
// (How soon after the reply it ends is a figure of bench/reception_bench:
// well under the millisecond of a wait that ticks in whole milliseconds.)
TEST(Waits, AWaitForAReplyEndsWhenTheReplyArrives) {
  Loopback link;
  ASSERT_TRUE(link.connect());
  QTcpSocket* peer = link.peer;
  // The peer answers each frame as it comes, as the programmer does.
  QObject::connect(peer, &QTcpSocket::readyRead, [peer] {
    peer->write(QByteArray(peer->readAll().size(), '!'));
    peer->flush();
  });

  constexpr int kFrames = 400;
  for (int i = 1; i <= kFrames; ++i) {
    link.program.write("?");
    link.program.flush();
    ASSERT_TRUE(waits::serveEventsUntil([&] { return link.read.size() >= i; }, 10000)) << "frame " << i;
    ASSERT_EQ(link.read.size(), i) << "frame " << i << ": one answer for each frame, read by its own wait";
  }
}
