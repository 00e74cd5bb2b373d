/*
 * Decodes two hex digits at a 1-based position, or reports none.
 */
#include "buslink/frame_fields.h"

#include <cctype>

namespace FUNZIONI_CALCOLO {

std::optional<int> hexByteAt(const QString& frame, int start) {
  if (start < 1 || start + 1 > frame.size()) return std::nullopt;
  int value = 0;
  for (int i = start - 1; i <= start; ++i) {
    const char16_t c = frame[i].unicode();
    // Testing for ASCII first keeps the cast from folding a wider character, such as U+0141, onto
    // a digit.
    if (c > 127 || !std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 16 + QString(frame[i]).toInt(nullptr, 16);
  }
  return value;
}

}  // namespace FUNZIONI_CALCOLO
