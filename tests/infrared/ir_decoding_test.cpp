// The infrared learner's byte decoder, the class averaging, the record's
// symbols and header strings, and the bars and byte listings of the
// read-back and stored-code graphs, fed directly with the cases an
// installer's remote controls give.
#include <gtest/gtest.h>

#include <QStringList>
#include <initializer_list>
#include <vector>

#include "infrared/ir_analysis.h"
#include "infrared/ir_capture.h"
#include "infrared/ir_graphs.h"
#include "infrared/ir_record.h"
#include "infrared/variabili_infrarossi.h"

using namespace VARIABILI;

namespace {

// A new capture, as START leaves the state.
void nuovaCattura() {
  CONTA_BYTE_IR = 0;
  NUMERO_IMPULSI = 0;
  BYTE_PRECEDENTE_IR = 0;
  for (QString& e : ELENCO_IMPULSI) e.clear();
}

struct Decoded {
  QStringList entries;       // entries 1 to NUMERO_IMPULSI
  std::vector<int> errors;   // positions (from 0) of the bytes that gave a read error
};

Decoded decode(const std::vector<int>& bytes) {
  nuovaCattura();
  Decoded d;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (ir_capture::decodeLearnerByte(bytes[i]) == ir_capture::Byte::ReadError) d.errors.push_back(static_cast<int>(i));
  for (int i = 1; i <= NUMERO_IMPULSI; ++i) d.entries << ELENCO_IMPULSI[static_cast<size_t>(i)];
  return d;
}

std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<int> repeat(const std::vector<int>& group, int times) {
  std::vector<int> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), group.begin(), group.end());
  return out;
}

}  // namespace

TEST(LearnerDecoder, GroupsBecomeEmissionAndPauseEntries) {
  struct Case {
    const char* name;
    std::vector<int> bytes;
    QStringList entries;
    std::vector<int> errors;
  };
  const std::vector<Case> cases = {
      {"emission and a short pause", {210, 7, 0, 60, 5, 200}, {"E60", "B200"}, {}},
      {"continuation and a long pause", {210, 7, 0, 255, 0, 45, 130, 16}, {"E300", "B528"}, {}},
      {"shortest emission and pause", {210, 7, 0, 2, 1, 2}, {"E2", "B2"}, {}},
      {"longest pause", {210, 7, 0, 23, 139, 184}, {"E23", "B3000"}, {}},
      {"pause of 3001", {210, 7, 0, 23, 139, 185}, {"E23", ""}, {5}},
      {"pause of 3016", {210, 7, 0, 23, 139, 200}, {"E23", ""}, {5}},
      {"pause of 1", {210, 7, 0, 23, 128, 1}, {"E23", ""}, {5}},
      {"emission of 1 after a zero byte", {210, 7, 0, 1}, {""}, {3}},
      {"two zero bytes in a row", {210, 7, 0, 0}, {""}, {3}},
      // After an emission error the previous byte stays 0: the zero byte
      // that opens the next group is an emission of 0.
      {"group after an emission error", {210, 7, 0, 1, 0, 23, 5, 60}, {"", "", "E23", "B60"}, {3, 4}},
      {"group after a pause error", {210, 7, 0, 23, 139, 200, 0, 23, 5, 60}, {"E23", "", "E23", "B60"}, {5}},
      // A first byte of 0 is no carrier but a group's zero byte, read as
      // an emission of 0 at the start of a capture.
      {"no carrier byte", {0, 7, 0, 23, 5, 60}, {"", "E23", "B60"}, {0}},
      // A pause low byte of 0 ends the group without a pause; the next
      // zero byte is then an emission of 0.
      {"pause low byte 0 ends the group", {210, 7, 0, 23, 5, 0, 0, 23}, {"E23", "", "E23"}, {6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Decoded d = decode(c.bytes);
    EXPECT_EQ(d.entries, c.entries);
    EXPECT_EQ(d.errors, c.errors);
  }
}

TEST(LearnerDecoder, CarrierByteGivesTheConstantsAndTheFrequency) {
  decode({210, 7});
  EXPECT_EQ(COSTANTE_PORTANTE_1, "55");
  EXPECT_EQ(COSTANTE_PORTANTE_2, "84");
  EXPECT_EQ(ir_capture::carrierFrequency(210), "38095 Hz");
  decode({226});
  EXPECT_EQ(COSTANTE_PORTANTE_1, "60");
  EXPECT_EQ(COSTANTE_PORTANTE_2, "90");
  // 0 first: the constants stay.
  decode({0, 7});
  EXPECT_EQ(COSTANTE_PORTANTE_1, "60");
}

TEST(LearnerDecoder, ALongCaptureKeepsItsFirstThousandEntriesAndLongEmissions) {
  const Decoded full = decode(concat({{210, 7}, repeat({0, 23, 5, 60}, 550)}));
  EXPECT_EQ(NUMERO_IMPULSI, 1000);
  EXPECT_EQ(full.entries.size(), 1000);
  EXPECT_EQ(full.entries.back(), "B60");
  EXPECT_TRUE(full.errors.empty());

  // Two hundred continuation bytes: 51045 periods, beyond 16 bits.
  const Decoded longEmission = decode(concat({{210, 7}, repeat({0, 255}, 200), {0, 45, 5, 60}}));
  EXPECT_EQ(longEmission.entries, (QStringList{"E51045", "B60"}));
  EXPECT_EQ(ir_capture::length("E51045"), 51045);
}

TEST(LearnerDecoder, ReadBackBytesAndListings) {
  EXPECT_EQ(ir_capture::readBackText(10) + ir_capture::readBackText(255) + ir_capture::readBackText(0), "0A,FF,00,");
  std::array<QString, 1001> entries;
  entries[1] = "E51";
  entries[2] = "B5";
  entries[4] = "E7";  // after an empty entry: not listed
  EXPECT_EQ(ir_capture::listing(entries), "\r\nDATI      51\r\nBUCO                 5");
}

TEST(ClassAveraging, RewritesTheEntriesNearTheAverage) {
  struct Case {
    const char* name;
    QStringList entries;
    QChar kind;
    int reference;
    int average;
    QStringList after;
  };
  const std::vector<Case> cases = {
      {"mean of four", {"E98", "E99", "E100", "E103"}, 'E', 100, 100, {"E100", "E100", "E100", "E100"}},
      {"21.5 rounds to 22", {"E21", "E22"}, 'E', 22, 22, {"E22", "E22"}},
      {"22.5 rounds to 22", {"E22", "E23"}, 'E', 22, 22, {"E22", "E22"}},
      {"pauses only", {"E21", "B21", "B22"}, 'B', 22, 22, {"E21", "B22", "B22"}},
      // 97 is counted but lies 5 from the average 102; 105 was not counted
      // but lies 3 from it.
      {"counted and rewritten differ", {"E97", "E103", "E103", "E103", "E105"}, 'E', 100, 102,
       {"E97", "E102", "E102", "E102", "E102"}},
      {"nothing near the reference", {"E50", "B10"}, 'E', 10, 10, {"E50", "B10"}},
      {"an empty entry stays empty", {"E20", "", "E21"}, 'E', 20, 20, {"E20", "", "E20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<QString, 1001> entries;
    for (int i = 0; i < c.entries.size(); ++i) entries[static_cast<size_t>(i + 1)] = c.entries[i];
    int examined = 0;
    EXPECT_EQ(ir_analysis::averageClass(entries, c.kind, c.reference, [&](int) { ++examined; }), c.average);
    QStringList after;
    for (int i = 0; i < c.entries.size(); ++i) after << entries[static_cast<size_t>(i + 1)];
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(examined, 1000);
  }
}

TEST(CodeRecord, SymbolsOfTheEntries) {
  const ir_record::Classes classes{{"23", "60", "23", "00"}, {"22", "60", "00", "00", "00", "300"}};
  const std::vector<std::pair<QString, QString>> cases = {
      {"", "0"},        {"E60", "9"},  {"E23", "A"},  // equal class texts: the higher class
      {"B22", "0"},     {"B60", "1"},  {"B300", "5"}, {"E61", ""}, {"B23", ""}, {"X22", ""}, {"e23", ""},
  };
  for (const auto& [entry, symbol] : cases) EXPECT_EQ(ir_record::symbol(entry, classes), symbol) << entry.toStdString();
}

TEST(CodeRecord, HeaderStrings) {
  const auto seq = ir_record::headers("55", "84", {{"23", "60", "00", "00"}, {"00", "00", "00", "00", "00", "00"}});
  EXPECT_EQ(seq[0], "00003754" "0017" "003C");
  EXPECT_EQ(seq[1], "0000000000000000");
  EXPECT_EQ(seq[2], "0000000000000000");
  EXPECT_EQ(seq[3], "000000000000    ");
  // Every class in its place; an emission beyond 65535 is written as zeros.
  const auto all = ir_record::headers("60", "90", {{"1", "2", "3", "70000"}, {"4", "5", "6", "7", "8", "3000"}});
  EXPECT_EQ(all[0], "00003C5A00010002");
  EXPECT_EQ(all[1], "0003000000000000");
  EXPECT_EQ(all[2], "0004000500060007");
  EXPECT_EQ(all[3], "00080BB80000    ");
}

TEST(PulseGraphs, ReadBackBarsFollowTheParser) {
  int32_t previous = 0, afterZero = 0;
  // After the first two bytes: an emission 10, a byte passed over, a pause
  // 20, a zero byte.
  auto row = ir_graphs::readBackBars("00,00,0A,05,14,00,", 0, previous, afterZero);
  ASSERT_EQ(row.bars.size(), 2u);
  EXPECT_EQ(row.bars[0].element, 7);
  EXPECT_TRUE(row.bars[0].emission);
  EXPECT_EQ(row.bars[0].left, 100);
  EXPECT_EQ(row.bars[0].width, 50);
  EXPECT_EQ(row.bars[1].element, 13);
  EXPECT_FALSE(row.bars[1].emission);
  EXPECT_EQ(row.bars[1].left, 150);
  EXPECT_EQ(row.bars[1].width, 100);
  EXPECT_EQ(previous, 0);
  EXPECT_EQ(afterZero, 0);
  EXPECT_EQ(row.listing, "");

  // A correction of -40: the emission 30 draws 50 wide and moves back by 50.
  row = ir_graphs::readBackBars("00,00,1E,05,14,", -40, previous, afterZero);
  ASSERT_EQ(row.bars.size(), 2u);
  EXPECT_EQ(row.bars[0].width, 50);
  EXPECT_EQ(row.bars[1].left, 50);
  EXPECT_EQ(row.bars[1].width, 100);

  // The state goes on into the next burst: its first byte after the two
  // passed over is not an emission while the previous byte is not 0.
  previous = 30;
  afterZero = 1;
  row = ir_graphs::readBackBars("00,00,09,14,", 0, previous, afterZero);
  ASSERT_EQ(row.bars.size(), 1u);
  EXPECT_FALSE(row.bars[0].emission);
  EXPECT_EQ(row.bars[0].element, 10);
}

TEST(PulseGraphs, ByteListingsOfReadBackAndStoredCodes) {
  // Nine groups: the pauses after the leader give eight bits, all 0 (a
  // read-back byte never passes 900).
  QString burst = "00,00,";
  for (int g = 0; g < 9; ++g) burst += "00,0A,05,FF,";
  int32_t previous = 0, afterZero = 0;
  EXPECT_EQ(ir_graphs::readBackBars(burst, 40, previous, afterZero).listing, "______00\r\n");

  // A stored code: the fourth value is the first bit; 1 above 900.
  QString code = "00500,04000,00560,";
  for (int b = 0; b < 8; ++b) code += QString(b == 0 ? "00950," : "00900,") + "00560,";
  const auto stored = ir_graphs::storedCodeBars(code);
  EXPECT_EQ(stored.listing, "______01\r\n");
  ASSERT_GE(stored.bars.size(), 3u);
  EXPECT_TRUE(stored.bars[0].emission);
  EXPECT_EQ(stored.bars[0].width, 50);
  EXPECT_EQ(stored.bars[1].left, 150);
  EXPECT_EQ(stored.bars[1].width, 400);
  EXPECT_EQ(stored.bars[2].element, 13);
  // Fewer than four values: no line.
  EXPECT_EQ(ir_graphs::storedCodeBars("00500,04000,00560,").listing, "");

  EXPECT_EQ(ir_graphs::listingLabel(11, false), "11     ");
  EXPECT_EQ(ir_graphs::listingLabel(14, false), "14        ");
  EXPECT_EQ(ir_graphs::listingLabel(11, true), "______");
  EXPECT_EQ(ir_graphs::listingLabel(15, true), "Modo");
  EXPECT_EQ(ir_graphs::listingLabel(18, false), "Temp ");
  EXPECT_EQ(ir_graphs::listingLabel(19, true), "Vent   ");
  EXPECT_EQ(ir_graphs::listingLabel(16, false), "______");
}
