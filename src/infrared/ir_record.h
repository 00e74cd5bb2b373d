#pragma once
// The infrared code record: four header strings of 16 characters (carrier
// constants and class lengths) and twenty symbol pieces of up to 32
// characters, one symbol per capture entry. The library, the project's
// infrared messages and the emitter programming carry it as SEQ1 to SEQ24.
//
// Symbols: "8", "9", "A", "B" are emission classes 1 to 4; "0" to "5" are
// pause classes 1 to 6 (an empty entry also gives "0"). Read as a
// hexadecimal digit d, a symbol of 8 or more is emission class d - 7 and one
// below 8 pause class d + 1.

#include <QString>
#include <array>

namespace ir_record {

inline constexpr int kEmissionClasses = 4;
inline constexpr int kPauseClasses = 6;
// The symbols of the classes, in class order.
inline const QString kEmissionSymbols = QStringLiteral("89AB");
inline const QString kPauseSymbols = QStringLiteral("012345");
// Header strings, and symbol pieces of the record.
inline constexpr int kHeaders = 4;
inline constexpr int kPieces = 20;
inline constexpr int kEntriesPerPiece = 32;

// The class lengths as the record compares them: decimal texts, "00" for a
// class not in use.
struct Classes {
  std::array<QString, kEmissionClasses> emission;
  std::array<QString, kPauseClasses> pause;
};

// The symbol of a capture entry: "0" for an empty entry; for "E" or "B"
// followed by the exact text of a class of its kind, that class's symbol
// (with equal class texts the higher class); "" when it matches no class or
// has another first letter.
QString symbol(const QString& entry, const Classes& classes);

// SEQ1 to SEQ4 from the carrier constants and the classes (decimal texts;
// values out of range are written as zeros).
std::array<QString, kHeaders> headers(const QString& carrier1, const QString& carrier2,
                                      const Classes& classes);

}  // namespace ir_record
