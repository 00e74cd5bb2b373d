// The symbols and the header strings of the infrared code record.
#include "infrared/ir_record.h"

#include "buslink/funzioni_calcolo.h"
#include "infrared/ir_capture.h"
#include "system/values.h"

using FUNZIONI_CALCOLO::DEC_A_HEX2;
using FUNZIONI_CALCOLO::DEC_A_HEX4;

namespace ir_record {

// Encodes a capture into the record: symbol turns one entry into its class character, and headers
// writes the class lengths those characters refer to. Both must be given the same Classes, or the
// symbols would point to the wrong lengths.
QString symbol(const QString& entry, const Classes& classes) {
  if (entry.isEmpty()) return QStringLiteral("0");
  const QString len = values::Mid(entry, 2);
  QString found;
  const QChar k = ir_capture::kind(entry);
  if (k == 'E') {
    // The comparison is on text, so "E020" does not match class "20". The loop runs on after a
    // match, which lets the higher of two equal classes win.
    for (int c = 0; c < kEmissionClasses; ++c)
      if (len == classes.emission[static_cast<size_t>(c)]) found = kEmissionSymbols.at(c);
  } else if (k == 'B') {
    for (int c = 0; c < kPauseClasses; ++c)
      if (len == classes.pause[static_cast<size_t>(c)]) found = kPauseSymbols.at(c);
  }
  return found;
}

std::array<QString, kHeaders> headers(const QString& carrier1, const QString& carrier2,
                                      const Classes& classes) {
  const auto& e = classes.emission;
  const auto& b = classes.pause;
  // The field positions must agree with the table in ir_stored_code.cpp: emission class 1, for
  // instance, starts at character 9 of SEQ1, after four zeros and two carrier pairs.
  return {
      "0000" + DEC_A_HEX2(carrier1) + DEC_A_HEX2(carrier2) + DEC_A_HEX4(e[0]) + DEC_A_HEX4(e[1]),
      DEC_A_HEX4(e[2]) + DEC_A_HEX4(e[3]) + "0000" + "00" + "00",
      DEC_A_HEX4(b[0]) + DEC_A_HEX4(b[1]) + DEC_A_HEX4(b[2]) + DEC_A_HEX4(b[3]),
      DEC_A_HEX4(b[4]) + DEC_A_HEX4(b[5]) + "00" + "00" + "  " + "  ",
  };
}

}  // namespace ir_record
