// The bars and byte listings of the pulse graphs.
#include "infrared/ir_graphs.h"

#include <cmath>

#include "buslink/funzioni_calcolo.h"
#include "infrared/ir_capture.h"
#include "system/values.h"

namespace ir_graphs {

namespace {

// Turns three pulse sources into rows of bars laid out by a running x: each bar takes the current
// x as its left edge, then x moves on by the signed width. The read-back and stored-code rows also
// pass their pauses to a Bits collector, whose listing is copied into the row once the loop ends.
// Only the read-back row carries parser state from one call to the next, in variables the caller
// owns.
constexpr double kStart = 100;
// The pauses of the leader (the first values of a row) give no bits.
constexpr int kFirstBitPosition = 18;
// Compared strictly: a pause of exactly 900 is a 0 bit.
constexpr int kBitThreshold = 900;

// Collects the bits of a row's pauses and writes a listing line for every
// eight of them.
class Bits {
 public:
  explicit Bits(bool storedCode) : storedCode_(storedCode) {}
  void add(double pause) {
    bits_ += pause > kBitThreshold ? '1' : '0';
    // Bits left over at the end of a row, fewer than eight, give no listing line.
    if (bits_.size() < 8) return;
    ++line_;
    listing += listingLabel(line_, storedCode_) + FUNZIONI_CALCOLO::BIN_A_HEX_INVERTITO(bits_) + "\r\n";
    bits_.clear();
  }
  QString listing;

 private:
  bool storedCode_;
  QString bits_;
  int line_ = 0;
};

}  // namespace

std::vector<Bar> captureBars(const std::array<QString, 1001>& entries) {
  std::vector<Bar> bars;
  double x = kStart;
  for (int i = 1; i < static_cast<int>(entries.size()); ++i) {
    const QString& e = entries[static_cast<size_t>(i)];
    if (e.isEmpty()) break;
    const double w = static_cast<double>(ir_capture::length(e)) * 4;
    bars.push_back({i, ir_capture::kind(e) == 'E', x, std::fabs(w)});
    x += w;
  }
  return bars;
}

Row readBackBars(const QString& burst, int correction, int32_t& previous, int32_t& afterZero) {
  Row row;
  Bits bits(false);
  double x = kStart;
  int count = 0;
  for (int p = 1; p <= burst.size(); p += 3) {
    // The two leading bytes are skipped before the parser state is touched, so a group begun in
    // the previous burst can go on after them.
    if (++count <= 2) continue;
    const int h = static_cast<int>(values::Val("&H" + values::Mid(burst, p, 2))) & 0xFF;
    ++afterZero;
    bool emission = false;
    if (h == 0) {
      previous = 0;
      afterZero = 0;
      continue;
    }
    // Storing the non-zero byte in previous ends the wait for an emission; until the next zero
    // byte, only the byte that brings afterZero to 3 is drawn.
    if (previous == 0) {
      emission = true;
      previous = h;
    } else if (afterZero != 3) {
      continue;
    }
    const int v = h + correction;
    // Bytes stand at positions 1, 4, 7 and so on. After two leading bytes, a first group has its
    // zero at 7, emission at 10 and pause at 16, which gives no bit; the next group's pause, at
    // 28, does.
    if (!emission && p > kFirstBitPosition) bits.add(v);
    const double w = v * 5.0;
    row.bars.push_back({p, emission, x, std::fabs(w)});
    x += w;
  }
  row.listing = bits.listing;
  return row;
}

Row storedCodeBars(const QString& code) {
  Row row;
  Bits bits(true);
  double x = kStart;
  bool emission = false;
  // Five digits and a comma make the step of 6. The pauses fall at 7, 19, 31 and so on, so only
  // the one at 7 is kept out of the bits.
  for (int p = 1; p <= code.size(); p += 6) {
    emission = !emission;
    const double v = values::Val(values::Mid(code, p, 5));
    if (!emission && p > kFirstBitPosition) bits.add(v);
    // A value of 00568 gives a bar 56 wide, and the next bar starts at 156 if this was the first.
    const double w = std::floor(v / 10);
    row.bars.push_back({p, emission, x, std::fabs(w)});
    x += w;
  }
  row.listing = bits.listing;
  return row;
}

QString listingLabel(int line, bool storedCode) {
  switch (line) {
    case 11: return storedCode ? QStringLiteral("______") : QStringLiteral("11     ");
    case 12: return storedCode ? QStringLiteral("______") : QStringLiteral("12        ");
    case 13: return storedCode ? QStringLiteral("______") : QStringLiteral("13        ");
    case 14: return storedCode ? QStringLiteral("______") : QStringLiteral("14        ");
    case 15: return QStringLiteral("Modo");
    case 18: return QStringLiteral("Temp ");
    case 19: return QStringLiteral("Vent   ");
    default: return QStringLiteral("______");
  }
}

}  // namespace ir_graphs
