/*
 * Turns text into numbers and back, cuts and searches strings by positions that count from 1, and
 * rounds. Bad input gives a plain result (0 or an empty string) instead of an error. The decimal
 * factor at the end multiplies in whole numbers, so that ties are decided on the decimal digits
 * and not on a double's binary error.
 */
#include "system/values.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "system/code_page.h"

namespace values {

namespace {

// Stops at the first other character or after 16 digits, which just fill the 64 bits; "&HFFzz"
// gives 255, and "&H" alone 0.
double readHex(const QString& s, int pos) {
  uint64_t v = 0;
  int digits = 0;
  while (pos < s.size() && digits < 16) {
    const QChar c = s[pos].toUpper();
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) break;
    v = v * 16 + static_cast<uint64_t>(c <= '9' ? c.unicode() - '0' : c.unicode() - 'A' + 10);
    ++pos;
    ++digits;
  }
  return static_cast<double>(v);
}

}  // namespace

double Val(const QString& text) {
  int i = 0;
  const int n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  // The prefix is looked for before a sign is read, so "-&H10" is no hex number and gives 0.
  if (i + 1 < n && text[i] == '&' && (text[i + 1] == 'H' || text[i + 1] == 'h'))
    return readHex(text, i + 2);

  std::string num;
  if (i < n && (text[i] == '+' || text[i] == '-')) num += char(text[i++].unicode());
  bool digits = false, point = false;
  while (i < n) {
    const QChar c = text[i];
    // isDigit() also accepts digits of other scripts, which would not survive the cast to char.
    if (c.isDigit() && c.unicode() < 128) {
      num += char(c.unicode());
      digits = true;
    } else if (c == '.' && !point) {
      num += '.';
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (!digits) return 0;
  // Exponent: only taken when at least one digit follows it.
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    int j = i + 1;
    std::string exp = "e";
    if (j < n && (text[j] == '+' || text[j] == '-')) exp += char(text[j++].unicode());
    bool expDigits = false;
    while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
      exp += char(text[j++].unicode());
      expDigits = true;
    }
    if (expDigits) num += exp;
  }
  return std::strtod(num.c_str(), nullptr);
}

int64_t ValInt(const QString& text) {
  const double v = Val(text);
  // Text such as "1e999" reads as infinity, which has no integer value to cast to.
  if (!std::isfinite(v)) return 0;
  return static_cast<int64_t>(std::trunc(v));
}

QString Mid(const QString& s, int start, int length) {
  if (start < 1) start = 1;
  if (start > s.size()) return QString();
  if (length < 0) return s.mid(start - 1);
  return s.mid(start - 1, length);
}

QString Left(const QString& s, int length) { return length <= 0 ? QString() : s.left(length); }

QString Right(const QString& s, int length) { return length <= 0 ? QString() : s.right(length); }

int InStr(int start, const QString& s, const QString& find) {
  if (start < 1) start = 1;
  // One past the end is still a valid start: an empty `find` in "abc" from 4 gives 4, from 5 gives
  // 0.
  if (start > s.size() + 1) return 0;
  if (find.isEmpty()) return start;
  const int p = s.indexOf(find, start - 1, Qt::CaseSensitive);
  return p < 0 ? 0 : p + 1;
}

QString Hex(int64_t n) {
  // Negative numbers show as 32 bits: -1 gives "FFFFFFFF", not sixteen digits.
  if (n < 0) n = static_cast<int64_t>(static_cast<uint32_t>(static_cast<int32_t>(n)));
  return QString::number(static_cast<qulonglong>(n), 16).toUpper();
}

QString HexByte(int n) { return QString::number(n & 0xFF, 16).toUpper().rightJustified(2, '0'); }

QString Str(double n) {
  QString t = QString::number(n, 'g', 15);
  // The space stands where a minus sign would.
  return n >= 0 ? " " + t : t;
}

QString displayNumber(double value, int significantDigits) {
  if (value == 0 || !std::isfinite(value)) return value == 0 ? QStringLiteral("0") : QString::number(value);
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'g', significantDigits);
}

// Codes and characters of the code page the bus speaks; a character the
// page lacks has the code of "?".
QString Chr(int code) { return QString(code_page::ofKeyCode(code)); }

int Asc(const QString& s) { return s.isEmpty() ? 0 : code_page::byte(s[0]).value_or('?'); }

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int64_t roundHalfEven(double x) { return static_cast<int64_t>(std::nearbyint(x)); }

int64_t roundDown(double x) { return static_cast<int64_t>(std::floor(x)); }

DecimalFactor::DecimalFactor(double value) {
  // d.dddddddddddddde+XX: 15 significant digits and a power of ten.
  const QString text = QString::number(value, 'e', 14);
  const int e = text.indexOf('e');
  QString digits = text.left(e);
  digits.remove('.');
  mantissa = digits.toLongLong();
  const int exponent = text.mid(e + 1).toInt() - 14;
  // At most one of the loops runs: 0.1 has mantissa 10^14 and exponent -15, so only the divisor
  // grows, by 10^15.
  for (int i = 0; i < exponent; ++i) mantissa *= 10;
  for (int i = 0; i < -exponent; ++i) divisor *= 10;
}

int64_t DecimalFactor::timesRounded(int64_t n) const {
  // The product of two 64-bit numbers needs 128 bits.
  const __int128 p = __int128(n) * mantissa;
  __int128 q = p / divisor;
  __int128 r = p % divisor;
  if (r < 0) {  // floor division
    r += divisor;
    --q;
  }
  const __int128 twice = 2 * r;
  // A tie goes to the even neighbour: with 0.1, 25 gives 2, 35 gives 4, and -25, floored to -3,
  // gives -2.
  if (twice > divisor || (twice == divisor && (q % 2 != 0))) ++q;
  return static_cast<int64_t>(q);
}

}  // namespace values
