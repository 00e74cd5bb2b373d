#pragma once
// A stored infrared code record expanded back into pulse lengths, as the
// learner's test mode compares them with what a read-back receiver sees.
// The record's texts come from the library file, so any text is taken:
// what is not a class symbol counts as a length of 0.

#include <QString>
#include <QStringList>

namespace ir_stored_code {

// Values per record: 32 symbol positions in each of the 20 pieces.
inline constexpr int kValori = 640;

// The carrier period in microseconds of header SEQ1: (C1 + C2) x 1.51 / 8,
// C1 and C2 the hexadecimal pairs at its characters 5-6 and 7-8; each step's
// result is carried as decimal text (15 significant digits).
double carrierPeriod(const QString& seq1);

// `seq` holds the record's SEQ1 to SEQ24 in order (missing ones count as
// empty). The result: for each piece SEQ5 .. SEQ24 and each of its 32
// positions, the class length of the symbol there times the carrier period,
// rounded down, filled on the left with "0" to 5 characters and followed by
// "," (640 values).
QString expand(const QStringList& seq);

}  // namespace ir_stored_code
