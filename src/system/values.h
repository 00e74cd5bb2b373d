#pragma once
// Value helpers shared by every window: the numeric value of a text as the
// project has always read it, the 1-based string functions the procedures are
// written with, and the rounding rules. One place for each rule.

#include <QString>
#include <cstdint>

namespace values {

// Numeric value of a text: leading blanks are skipped, then an optional sign,
// digits, one decimal point and an exponent are read as far as they form a
// number; "&H" reads hexadecimal digits. A text that does not begin with a
// number gives 0.
double Val(const QString& text);

// Whole number of a text (Val, then truncated toward zero, 64-bit).
int64_t ValInt(const QString& text);

// 1-based substring functions; positions out of range give the empty text or
// the text's end, never an error.
QString Mid(const QString& s, int start, int length = -1);
QString Left(const QString& s, int length);
QString Right(const QString& s, int length);
// 1-based position of `find` in `s` from `start`, 0 when absent.
int InStr(int start, const QString& s, const QString& find);
inline int InStr(const QString& s, const QString& find) { return InStr(1, s, find); }

// Upper-case hexadecimal without leading zeros ("0" for 0); negative numbers
// are written as their 32-bit two's complement.
QString Hex(int64_t n);
// Two upper-case hexadecimal digits of the low byte of n ("0A", "FF").
QString HexByte(int n);
// Number as text with a leading blank for non-negative numbers.
QString Str(double n);
// A number as the windows show it: at most `significantDigits` significant
// digits (7 for single-precision values, 15 for the rest), no trailing
// zeros, the locale's decimal separator, no thousands separators.
QString displayNumber(double value, int significantDigits);
QString Chr(int code);
int Asc(const QString& s);

// Rounding rules.
// Nearest whole number, a half to the even neighbour (scaled sizes, CInt).
int64_t roundHalfEven(double x);
// Largest whole number not above x (unit displays).
int64_t roundDown(double x);

// A decimal factor (the screen calibration's), taken with 15 significant
// digits so that its products are exact: 5 x 0.3 is 1.5 (and rounds to 2),
// not 1.4999.... Kept as mantissa / 10^scale.
struct DecimalFactor {
  __int128 mantissa = 1;
  __int128 divisor = 1;

  explicit DecimalFactor(double value);
  // n x factor, to the nearest whole number, a half to the even neighbour.
  int64_t timesRounded(int64_t n) const;
  double times(double x) const { return x * double(mantissa) / double(divisor); }
};

}  // namespace values
