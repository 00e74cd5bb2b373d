// The hexadecimal fields of the service window's panels.
#include "service/hex_fields.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace hex_fields {

// The pattern also matches an empty text, so `minimum` alone decides whether an empty field is
// accepted.
std::optional<QString> digits(const QString& text, int minimum, int maximum) {
  static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
  if (text.size() < minimum || text.size() > maximum || !hex.match(text).hasMatch()) return std::nullopt;
  return text.toUpper();
}

void showSent(QLineEdit* field, const QString& taken) {
  if (field->text() == taken) return;
  // setText moves the cursor to the end. Upper-casing hexadecimal digits keeps the length, so the
  // old position still fits.
  const int cursor = field->cursorPosition();
  field->setText(taken);
  field->setCursorPosition(cursor);
}

}  // namespace hex_fields
