#include <gtest/gtest.h>

#include "platform/values.h"

using namespace values;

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

TEST(Values, RoundingRules) {
  EXPECT_EQ(roundHalfEven(0.5), 0);
  EXPECT_EQ(roundHalfEven(1.5), 2);
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(2.6), 3);
  EXPECT_EQ(roundDown(-0.5), -1);
  EXPECT_EQ(roundDown(1.99), 1);
}
