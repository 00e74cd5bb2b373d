#pragma once
// The bars of the learner window's pulse graphs, worked out from their
// sources: the capture list, a read-back burst and a stored code expanded
// to microseconds. Every row starts at x = 100 twips and its bars follow
// each other from left to right; the window loads one shape per bar.
//
// The read-back and stored-code rows also list their content as bytes: a
// pause above 900 is a 1 bit, a shorter one a 0 bit, eight bits make a byte
// with the first bit as its lowest; the pauses of the leader give no bits.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace ir_graphs {

struct Bar {
  int element = 0;        // index of the bar's shape in its row
  bool emission = false;  // an emission bar, else a pause bar
  double left = 0;        // twips
  double width = 0;       // twips, never negative
};

struct Row {
  std::vector<Bar> bars;
  QString listing;  // lines of a label, a byte as two hexadecimal digits, CR LF
};

// The capture list up to its first empty entry: bar i for entry i, as wide
// as the length times 4.
std::vector<Bar> captureBars(const std::array<QString, 1001>& entries);

// A read-back burst ("0A,FF,00,"): its first two bytes are passed over;
// after a zero byte the next byte is an emission, the third byte after it
// a pause; other bytes are not drawn. Bar p is the byte at text position p,
// as wide as (byte + correction) times 5 (a negative width draws its
// magnitude and moves the next bar back). `previous` and `afterZero` are
// the parser state, kept from one burst to the next.
Row readBackBars(const QString& burst, int correction, int32_t& previous, int32_t& afterZero);

// A stored code: 5-digit values at every 6-character step, alternately an
// emission and a pause, each as wide as its microseconds / 10; bar p is the
// value at text position p.
Row storedCodeBars(const QString& code);

// The label of line n of a byte listing: the read-back's (`storedCode`
// false) or a stored code's.
QString listingLabel(int line, bool storedCode);

}  // namespace ir_graphs
