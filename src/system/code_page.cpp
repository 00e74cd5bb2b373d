/*
 * One 32-entry table serves both directions: character() indexes it by byte and byte() searches
 * it. The text, printing and key functions all build on these two, and no state is kept between
 * calls.
 */
#include "system/code_page.h"

#include <array>

namespace code_page {

namespace {

// Bytes 128 to 159; the undefined codes keep their own number.
constexpr std::array<char16_t, 32> kUpperControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

bool undefined(uint8_t b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

}  // namespace

QChar character(uint8_t b) { return b >= 0x80 && b < 0xA0 ? QChar(kUpperControls[b - 0x80]) : QChar(b); }

std::optional<uint8_t> byte(QChar c) {
  const char16_t u = c.unicode();
  // U+0080 to U+009F must not pass here: only the five codes that the table maps to themselves
  // have a byte.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return uint8_t(u);
  // U+2019 sits at i = 18, giving 0x92; U+0080 is in no entry and gets none.
  for (size_t i = 0; i < kUpperControls.size(); ++i)
    if (kUpperControls[i] == u) return uint8_t(0x80 + i);
  return std::nullopt;
}

QByteArray bytes(const QString& text) {
  QByteArray out(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) out[i] = char(byte(text[i]).value_or('?'));
  return out;
}

QString text(const char* data, qsizetype size) {
  QString out(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) out[i] = character(uint8_t(data[i]));
  return out;
}

bool printable(QChar c) {
  const std::optional<uint8_t> b = byte(c);
  // byte() accepts U+0081 as 0x81, hence the separate test for undefined codes.
  return b && *b >= 32 && *b != 127 && !undefined(*b);
}

int keyCode(QChar c) {
  const std::optional<uint8_t> b = byte(c);
  return b ? int(*b) : -1;
}

QChar ofKeyCode(int code) { return code >= 0 && code <= 255 ? character(uint8_t(code)) : QChar(code); }

}  // namespace code_page
