#pragma once
// The hexadecimal fields that the technician types or pastes into the
// service window's panels: module addresses, memory cells and values. Typed
// digits are upper case already (the key filters make them so); pasted ones
// do not pass the filters and may be lower case, so every panel takes a
// field through here and puts it into its frame upper-cased; the field then
// shows what went out.

#include <QString>
#include <optional>

class QLineEdit;

namespace hex_fields {

// `text` upper-cased when it holds from `minimum` to `maximum` hexadecimal
// digits of either case; none otherwise.
std::optional<QString> digits(const QString& text, int minimum, int maximum);

// A module address: four hexadecimal digits.
inline std::optional<QString> moduleAddress(const QString& text) { return digits(text, 4, 4); }

// Shows in `field` the digits taken from it (`digits` of its text) as they
// went into the frame, upper case, its cursor kept: what the technician
// sees is what was sent.
void showSent(QLineEdit* field, const QString& taken);

}  // namespace hex_fields
