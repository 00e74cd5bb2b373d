#pragma once
// The signed offsets the module editor shows as a magnitude with the sign
// behind it ("5-", "12+", "0"). Typed values may carry the sign in front
// instead ("-5", "+12"); both forms read the same, so a value the step
// buttons wrote is read back with its sign.

#include <QString>

namespace signed_offset {

// The largest magnitude an offset takes: the module reads a byte above 128
// as a negative offset, so a larger positive one would turn negative.
constexpr int kLargest = 120;

// The value of a text with an optional leading or trailing sign; 0 for a
// text without digits.
int parse(const QString& text);
// The shown form: magnitude and "+" or "-", "0" for zero.
QString format(int value);
// A stored module setting made negative: its value plus 128, the command
// code after it kept; an empty setting (the default 0) becomes "0".
QString storedNegative(const QString& setting);

}  // namespace signed_offset
