/*
 * Checks number parsing, string functions with positions counted from 1, rounding and number
 * display against fixed results, each test standing alone.
 */
#include <gtest/gtest.h>

#include "system/values.h"

using namespace values;

// Leading blanks are skipped and reading stops at the first character that cannot continue the
// number; no number gives 0. "D" works as an exponent like "E", one without digits is dropped
// ("2e" is 2), and "&h1a" is 16 + 10 = 26.
TEST(Values, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"", 0},          {"abc", 0},      {"  42", 42},   {"-7.5x", -7.5}, {"+3", 3},
      {"1.2.3", 1.2},   {"1E3", 1000},   {"2e", 2},      {"&HFF", 255},   {"&h1a", 26},
      {"  5D3", 5},     {" 10EE", 10},   {"12 34", 12},  {".5", 0.5},     {"-", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Lengths past the end are cut short, and a search starting past the end gives 0. Hex shows -1 as
// 32 bits; Str puts a blank where the minus would stand.
TEST(Values, OneBasedStringFunctions) {
  EXPECT_EQ(Mid("ABCDEF", 2, 3), "BCD");
  EXPECT_EQ(Mid("ABC", 5), "");
  EXPECT_EQ(Mid("ABC", 2), "BC");
  EXPECT_EQ(Left("ABC", 5), "ABC");
  EXPECT_EQ(Right("ABC", 2), "BC");
  EXPECT_EQ(InStr("FFFEFF/12", "/"), 7);
  EXPECT_EQ(InStr(8, "A/B/C", "/"), 0);
  EXPECT_EQ(Hex(255), "FF");
  EXPECT_EQ(Hex(-1), "FFFFFFFF");
  EXPECT_EQ(Str(5), " 5");
  EXPECT_EQ(Str(-5), "-5");
}

// Halves go to the even neighbour, while roundDown goes towards minus infinity, so -0.5 becomes
// -1.
TEST(Values, RoundingRules) {
  EXPECT_EQ(roundHalfEven(0.5), 0);
  EXPECT_EQ(roundHalfEven(1.5), 2);
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(2.6), 3);
  EXPECT_EQ(roundDown(-0.5), -1);
  EXPECT_EQ(roundDown(1.99), 1);
}

TEST(Values, DisplayNumberKeepsTheSignificantDigitsAndDropsTrailingZeros) {
  const struct {
    double value;
    int digits;
    const char* shown;
  } cases[] = {
      {0, 7, "0"},
      {-0.0, 7, "0"},
      {21.5, 7, "21.5"},
      {20.0, 7, "20"},
      {-3.25, 15, "-3.25"},
      {double(0.1f), 7, "0.1"},           // a single-precision value shows as typed
      {double(0.1f), 15, "0.100000001490116"},
      {1234567.0, 7, "1234567"},          // the last whole number in seven digits
      {12.3456789, 7, "12.34568"},
      {1.0 / 3.0, 15, "0.333333333333333"},
  };
  for (const auto& c : cases) EXPECT_EQ(values::displayNumber(c.value, c.digits), c.shown) << c.value;
}
