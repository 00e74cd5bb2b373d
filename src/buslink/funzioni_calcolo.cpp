#include "buslink/funzioni_calcolo.h"

#include <QTime>
#include <algorithm>
#include <array>

#include "kit/waits.h"
#include "shared/variabili_bus.h"
#include "system/code_page.h"
#include "system/values.h"

using values::Mid;
using values::Val;

namespace FUNZIONI_CALCOLO {

namespace {

// Sum of the bytes a text goes out as.
int codeSum(const QString& s) {
  int sum = 0;
  for (const char b : code_page::bytes(s)) sum += static_cast<uint8_t>(b);
  return sum;
}


// Hex of a number (rounded, halves to even), at least `width` digits.
QString hexOf(double v, int width) {
  return values::Hex(values::roundHalfEven(v)).rightJustified(width, '0');
}

// Value of a hexadecimal text as "&H" & text reads it: up to four digits
// form a signed 16-bit number ("FFFF" is -1), up to eight a signed 32-bit one.
int64_t hexValue(const QString& hex) {
  int digits = 0;
  while (digits < hex.size() && digits < 16) {
    const QChar c = hex[digits].toUpper();
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) break;
    ++digits;
  }
  const auto v = static_cast<uint64_t>(Val("&H" + hex));
  if (digits <= 4) return static_cast<int16_t>(static_cast<uint16_t>(v));
  if (digits <= 8) return static_cast<int32_t>(static_cast<uint32_t>(v));
  return static_cast<int64_t>(v);
}

// A text of a value-and-code field that holds no value.
bool noValue(const QString& field) { return field.isEmpty() || field == " "; }

// Bit string of a whole number, most significant first. Each weight is
// subtracted at most once, so numbers above 255 saturate at "11111110".
QString bitString(int64_t v) {
  QString s = "00000000";
  if (v >= 128) { s[0] = '1'; v -= 128; }
  if (v >= 64) { s[1] = '1'; v -= 64; }
  if (v >= 32) { s[2] = '1'; v -= 32; }
  if (v > 15) { s[3] = '1'; v -= 16; }
  if (v > 7) { s[4] = '1'; v -= 8; }
  if (v > 3) { s[5] = '1'; v -= 4; }
  if (v >= 2) {
    s[6] = '1';
    if (v == 3) s[7] = '1';
  } else if (v == 1) {
    s[7] = '1';
  }
  return s;
}

// Hex of a number when it lies in 0..max, else `width` zeros.
QString hexInRange(double v, double max, int width) {
  if (v < 0 || v > max) return QString(width, '0');
  return hexOf(v, width);
}

}  // namespace

// ---- frames ----

void CALCOLA_CHECKSUM() {
  using namespace VARIABILI;
  const QString bare = STRINGA_DA_INVIARE;
  const QString rest = bare.mid(1);  // type, address, data and end character
  INDIRIZZO_INVIATO = Mid(rest, 2, 4);
  const int sum = 1 + codeSum(rest);
  STRINGA_DA_INVIARE = "00" + bare.left(1) + values::HexByte(sum % 256) + rest + QChar(0);
  CONFERMA_PROGRAMMATORE = "NO";
}

QString VERIFICA_CHECKSUM(const QString& frame) {
  const QString received = Mid(frame, 2, 2);
  const int sum = 1 + codeSum(Mid(frame, 4, 10));
  return received == values::HexByte(sum % 256) ? QString() : QStringLiteral("ERRATA");
}

QString CODICE_CONTROLLO_MODULO(const QString& moduleCode) {
  int sum = 0;
  const QString code = moduleCode.left(6);
  for (int i = 0; i < code.size(); ++i) sum += code[i].unicode() << (i + 1);
  return values::HexByte(sum % 256);
}

// ---- conversions ----

QString BIT_DA_HEX(const QString& hex, int n) {
  if (n < 1 || n > 8) return QString();
  return Mid(bitString(hexValue(hex)), 9 - n, 1);
}

QString BIN_A_DEC(const QString& bits) {
  double sum = 0;
  for (int i = 1; i <= 8; ++i) sum += Val(Mid(bits, i, 1)) * (1 << (8 - i));
  const int64_t whole = values::roundHalfEven(sum);
  return whole == 0 ? QStringLiteral("00") : QString::number(whole);
}

QString DEC_A_BIN(const QString& dec) { return bitString(values::roundHalfEven(Val(dec))); }

QString HEX4_A_BIN16(const QString& hex4) {
  const int64_t v = hexValue(Mid(hex4, 1, 2)) * 256 + hexValue(Mid(hex4, 3, 2));
  const QString bits = QString::number(static_cast<uint16_t>(v), 2).rightJustified(16, '0');
  return bits.left(8) + "  " + bits.mid(8);
}

QString SOMMA_HEX(int n, const QString& hex) {
  if (n < 0 || n > 255) n = 0;
  return values::Hex(n + hexValue(hex)).rightJustified(2, '0');
}

QString BIN_A_HEX(const QString& bits) {
  double sum = 0;
  for (int i = 1; i <= 8; ++i) sum += Val(Mid(bits, i, 1)) * (1 << (8 - i));
  return hexOf(sum, 2);
}

QString BIN_A_HEX_INVERTITO(const QString& bits) {
  double sum = 0;
  for (int j = 1; j <= 8; ++j) {
    const double v = Val(Mid(bits, j, 1));
    if (v > 1) return QStringLiteral("00");
    sum += v * (1 << (j - 1));
  }
  return hexOf(sum, 2);
}

QString DEC_A_HEX2(const QString& dec) { return hexInRange(Val(dec), 255, 2); }

int HEX_A_DEC(const QString& hex) { return static_cast<int>(hexValue(hex)); }

QString DEC_A_HEX4(const QString& dec) { return hexInRange(Val(dec), 65535, 4); }

QString DEC_A_HEX6(const QString& dec) { return hexInRange(Val(dec), 16777215, 6); }

QString NUMERO_A_CIFRA36(const QString& dec) {
  const double v = Val(dec);
  if (v < 0 || v > 35) return QStringLiteral("0");
  if (v != static_cast<int>(v)) return QString();
  const int d = static_cast<int>(v);
  return QString(QChar(d < 10 ? '0' + d : 'A' + d - 10));
}

std::optional<double> VALORE_TRE_CIFRE(const QString& field) {
  if (noValue(field)) return std::nullopt;
  return Val(field.left(3));
}

QString VALORE_CON_SEGNO(const QString& field) {
  if (noValue(field)) return QString();
  const double v = Val(field.left(3));
  if (v > 128) return QString::number(128 - v);
  return "+" + QString::number(v);
}

QString TRE_CIFRE_A_HEX2(const QString& field) {
  if (noValue(field)) return QString();
  return hexInRange(Val(field.left(3)), 255, 2);
}

QString BYTE_DA_CAMPO(const QString& field) {
  if (field.size() == 5) return field.mid(3, 2);
  if (field.size() == 10) return field.mid(8, 2);
  return QString();
}

QString TESTO_CON_UNITA(const QString& s, int suffix) {
  // Unit suffixes by number; the program has never filled them, so a
  // setting is stored as its padded value alone.
  static const std::array<QString, 7> kSuffixes{};
  if (noValue(s)) return QString();
  const QString unit = suffix >= 1 && suffix <= 6 ? kSuffixes[static_cast<size_t>(suffix)] : QString();
  return s.rightJustified(3, ' ') + unit;
}

// ---- coded times and waits ----

int64_t COMPONI_TEMPO_CODIFICATO(int64_t hours, int64_t minutes, int64_t seconds, int64_t tenths,
                                 const QString& base) {
  if (base == "NORMALE") return 3600 * hours + 60 * minutes + seconds;
  if (base != "ESTESO") return 0;
  int64_t t = 36000 * hours + 600 * minutes + 10 * seconds + tenths;
  // Past 25.5 s one unit is a second, past 32767 units a minute; the
  // rounding steps up to the next representable time (a remainder of 42
  // seconds or more counts as a whole minute).
  if (t > 255) t = 255 + (t - 255 + 10) / 10;
  if (t > 32767) t = 32767 + (t - 32767 + 18) / 60;
  return t;
}

void SCOMPONI_TEMPO_CODIFICATO(long codedTime) {
  using namespace VARIABILI;
  TEMPO_ORE = TEMPO_MINUTI = TEMPO_SECONDI = TEMPO_DECIMI = 0;
  const int64_t t = codedTime;
  int64_t tenths = 0;
  if (BASE_TEMPI == "ESTESO") {
    // Counted from the top down: units above 32767 are minutes, 256 to
    // 32767 seconds, 1 to 255 tenths of a second.
    const int64_t minutes = std::max<int64_t>(t - 32767, 0);
    const int64_t seconds = std::max<int64_t>(std::min<int64_t>(t, 32767) - 255, 0);
    tenths = std::min<int64_t>(t, 255) + 10 * seconds + 600 * minutes;
  } else if (BASE_TEMPI == "NORMALE") {
    tenths = 10 * t;
  } else {
    return;
  }
  TEMPO_DECIMI = static_cast<int>(tenths % 10);
  const int64_t totalSeconds = tenths / 10;
  TEMPO_SECONDI = static_cast<int>(totalSeconds % 60);
  TEMPO_MINUTI = static_cast<int>(totalSeconds / 60 % 60);
  TEMPO_ORE = static_cast<int>(totalSeconds / 3600);
}

void ATTENDI_MILLISECONDI(int milliseconds) {
  // The deadline is still published as a time of day, but the wait measures
  // its own on a monotonic clock: a wait across midnight ends on time and a
  // wait run inside this one cannot move it.
  VARIABILI::FINE_ATTESA = QTime::currentTime().msecsSinceStartOfDay() + static_cast<double>(milliseconds);
  waits::serveEventsFor(milliseconds);
}

}  // namespace FUNZIONI_CALCOLO
