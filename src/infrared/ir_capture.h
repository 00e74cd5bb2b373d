#pragma once
// The infrared learner's byte stream decoded into the capture list, the
// read-back receiver's bytes as text, and the readings of capture entries
// that the analysis, the record and the graphs share.
//
// The learner sends two header bytes (the carrier period in ticks of an
// 8 MHz clock, then a byte that carries nothing used), then one group per
// emission and pause: a zero byte, the emission byte (255 continues the
// emission into the next group), the pause high byte and the pause low
// byte. The decoder works on the capture state of VARIABILI
// (variabili_infrarossi.h).

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace ir_capture {

// What one learner byte did.
enum class Byte {
  Decoded,    // taken into the capture state (an entry, or a step of a group)
  Carrier,    // the carrier byte: COSTANTE_PORTANTE_1 and _2 are new
  ReadError,  // an emission below 2 or a pause outside 2 to 3000
};

// Decodes one byte of the learner into the capture (the caller checks that
// a capture is open). Entries past 1000 are not stored: the counters and
// the parser go on, NUMERO_IMPULSI stays at 1000.
Byte decodeLearnerByte(int v);

// The carrier frequency shown for carrier byte v (1 to 255): "38095 Hz".
QString carrierFrequency(int v);

// A read-back byte as LETTURA_IR takes it: two upper-case hexadecimal
// digits and ",".
QString readBackText(uint8_t b);

// An entry's kind letter ("E", "B", or anything else) and its length: the
// whole number its text gives from the second character on.
QChar kind(const QString& entry);
int32_t length(const QString& entry);

// The capture as a listing: for every entry up to the first empty one, a
// line break, "BUCO" and 17 blanks for a pause or "DATI" and 6 blanks for
// anything else, and the entry's length text.
QString listing(const std::array<QString, 1001>& entries);

}  // namespace ir_capture
