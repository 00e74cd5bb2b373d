/*
 * Converts between signed numbers and texts with the sign behind the magnitude; a number written
 * by format is read back unchanged by parse.
 */
#include "module_editor/signed_offset.h"

#include "system/values.h"

namespace signed_offset {

int parse(const QString& text) {
  QString t = text.trimmed();
  bool negative = false;
  if (t.endsWith('-') || t.endsWith('+')) {
    negative = t.endsWith('-');
    t.chop(1);
  } else if (t.startsWith('-') || t.startsWith('+')) {
    negative = t.startsWith('-');
    t.remove(0, 1);
  }
  const int magnitude = int(values::ValInt(t.trimmed()));
  return negative ? -magnitude : magnitude;
}

QString format(int value) {
  if (value == 0) return QStringLiteral("0");
  return QString::number(std::abs(value)) + (value > 0 ? "+" : "-");
}

QString storedNegative(const QString& setting) {
  if (setting.isEmpty()) return QStringLiteral("0");
  // The first three characters are the value: "005" and a code after it give 133 and that code.
  return QString::number(values::ValInt(setting.left(3)) + 128) + setting.mid(3);
}

}  // namespace signed_offset
