#pragma once
// Reading the fields of a received frame.

#include <QString>
#include <optional>

namespace FUNZIONI_CALCOLO {

// The byte written as two hexadecimal digits at 1-based position `start`
// of a received frame; none when the two characters are not both
// hexadecimal digits (or the frame ends before them).
std::optional<int> hexByteAt(const QString& frame, int start);

}  // namespace FUNZIONI_CALCOLO
