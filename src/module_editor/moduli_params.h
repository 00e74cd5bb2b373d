#pragma once
// What the files of the module editor's per-input parameter page share:
// the colours of a value box, the number a box or a stored parameter holds,
// the captions of a row and the steps both generations take when they fill
// the page.

#include <QString>
#include <cstdint>
#include <optional>

class MODULI;

namespace parametri_ingresso {

// Back colours of a value box: at its default, and set away from it.
constexpr uint32_t kAtDefault = 0xC0FFFF;
constexpr uint32_t kChanged = 0xFFFF80;

// The whole number at the start of a text (leading blanks, an optional
// sign, digits; a fraction is cut off); nothing when the text does not
// start with a number. Saturates instead of overflowing, so a pasted
// string of digits still reads as "too large". (moduli_values.cpp)
std::optional<int> leadingNumber(const QString& text);
// The same, 0 for a text without a number: the value of a box.
int boxValue(const QString& text);

// The largest value of a per-input row: a byte.
constexpr int kByteLimit = 255;

// Setting k (1 to 6) of point row r: PUNTI_S1(r) to PUNTI_S6(r).
QString& setting(int k, int r);

// ---- captions (moduli_params.cpp) ----
// A description followed by its dotted leader.
QString withLeader(const QString& description);
// A unit label: the unit string, the default, " )".
QString unitCaption(const char* unit, int byDefault);

// A design height in twips at the display's height scale: rounded to the
// nearest integer (a half to the even one), then divided by 100 in integer
// arithmetic.
int scaledHeight(int design);

// ---- steps both generations take ----
// Empties the six boxes with their change handler held off, gives them the
// default colour, sets PARAMETRI_DEFAULT 1 to 6 to 0, the rows' limits to a
// byte and marks no row as filled.
void clearRows(MODULI& m);
// Row n shows `value`, or its default when `value` is empty, and counts as
// filled: the confirm will store it. The change handler colours the box.
void fillRow(MODULI& m, int n, const QString& value);
// Whether `letters` names the one-letter input mode `mode` (exact case).
bool namesMode(const char* letters, const QString& mode);

}  // namespace parametri_ingresso
