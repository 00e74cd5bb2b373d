// The learner's byte decoder, the read-back byte text and the readings of
// capture entries.
#include "infrared/ir_capture.h"

#include <cmath>
#include <cstdint>

#include "infrared/variabili_infrarossi.h"
#include "system/values.h"

using namespace VARIABILI;

namespace ir_capture {

namespace {

// The capture list takes entries up to 1000: later ones only advance the
// parser, so a long capture is kept whole up to there and nothing is
// written past the list.
bool nextEntry() {
  if (NUMERO_IMPULSI >= kUltimoImpulso) return false;
  ++NUMERO_IMPULSI;
  return true;
}

void store(bool room, const QString& entry) {
  if (room) ELENCO_IMPULSI[static_cast<size_t>(NUMERO_IMPULSI)] = entry;
}

// The carrier byte v is the carrier period in ticks of 8 MHz; the record
// keeps it as two constants whose sum times 1.51 gives the period again.
void carrier(int v) {
  const int64_t b = values::roundHalfEven(v / 1.51);
  const int64_t first = static_cast<int64_t>(std::floor(b / 2.5));
  COSTANTE_PORTANTE_1 = QString::number(first);
  COSTANTE_PORTANTE_2 = QString::number(b - first);
}

}  // namespace

Byte decodeLearnerByte(int v) {
  ++CONTA_BYTE_IR;
  if (CONTA_BYTE_IR == 1 && v != 0) {
    carrier(v);
    BYTE_PRECEDENTE_IR = v;
    return Byte::Carrier;
  }
  if (CONTA_BYTE_IR == 2) {
    BYTE_PRECEDENTE_IR = v;
    return Byte::Decoded;
  }
  ++BYTE_DOPO_ZERO;
  if (v == 0) BYTE_DOPO_ZERO = 0;
  int32_t value = v;
  if (BYTE_PRECEDENTE_IR == 0) {
    // The byte after a zero byte: an emission, or its continuation.
    if (v == 255) {
      // An endless run of continuation bytes stops growing the sum rather
      // than wrap it.
      if (SOMMA_CONTINUAZIONE <= INT32_MAX - 2 * 255) SOMMA_CONTINUAZIONE += 255;
      BYTE_PRECEDENTE_IR = 255;
      return Byte::Decoded;
    }
    const int32_t e = v + SOMMA_CONTINUAZIONE;
    SOMMA_CONTINUAZIONE = 0;
    const bool room = nextEntry();
    if (e < 2) return Byte::ReadError;
    store(room, "E" + QString::number(e));
    value = e;
  }
  if (BYTE_DOPO_ZERO != 3) {
    BYTE_PRECEDENTE_IR = value;
    return Byte::Decoded;
  }
  // The third byte after a zero byte: the low byte of a pause whose high
  // byte came before it.
  const bool room = nextEntry();
  const int32_t h = BYTE_PRECEDENTE_IR;
  const int32_t p = h >= 128 ? (h - 128) * 256 + v : v;
  if (p < 2 || p > 3000) return Byte::ReadError;
  store(room, "B" + QString::number(p));
  BYTE_PRECEDENTE_IR = v;
  return Byte::Decoded;
}

QString carrierFrequency(int v) {
  return QString::number(static_cast<int64_t>(std::floor(8000000.0 / v))) + " Hz";
}

QString readBackText(uint8_t b) { return values::HexByte(b) + ","; }

QChar kind(const QString& entry) { return entry.isEmpty() ? QChar() : entry.at(0); }

int32_t length(const QString& entry) {
  return static_cast<int32_t>(values::ValInt(values::Mid(entry, 2)));
}

QString listing(const std::array<QString, 1001>& entries) {
  QString out;
  for (int i = 1; i <= kUltimoImpulso; ++i) {
    const QString& e = entries[static_cast<size_t>(i)];
    if (e.isEmpty()) break;
    out += QStringLiteral("\r\n");
    out += kind(e) == 'B' ? QStringLiteral("BUCO                 ") : QStringLiteral("DATI      ");
    out += values::Mid(e, 2);
  }
  return out;
}

}  // namespace ir_capture
