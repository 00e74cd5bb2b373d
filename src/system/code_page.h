#pragma once
// The one place where text meets bytes: the Windows code page 1252 (Western
// European), in which the modules, the programmer and the gateway read and
// write every character as one byte. Bytes 0 to 127 and 160 to 255 are the
// characters of the same number; 128 to 159 hold the euro sign, the
// typographic quotes and dashes and a few letters (€ ’ “ ” – — Š Œ Ÿ ...),
// and leave five codes undefined (129, 141, 143, 144, 157).
//
// Frames out and in, the characters a box of text takes and the code a key
// filter sees all go through here. Stored projects are not: the project file
// keeps its text as Unicode.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

namespace code_page {

// The character that byte `b` stands for. An undefined code reads as the
// control character of the same number (U+0081 ...), so every byte read
// goes back out as the same byte.
QChar character(uint8_t b);
// The byte of `c`; none when the code page has no such character.
std::optional<uint8_t> byte(QChar c);

// Text as bytes, one a character; a character the code page lacks goes out
// as "?".
QByteArray bytes(const QString& text);
// Bytes as text, one character a byte.
QString text(const char* data, qsizetype size);
inline QString text(const QByteArray& data) { return text(data.constData(), data.size()); }

// Whether `c` is a printable character of the code page, what a key can
// type into a box of text: the blank and everything above it, less delete,
// the five undefined codes and whatever the page lacks.
bool printable(QChar c);

// The code a key filter sees for a typed character (0 to 255): its byte;
// -1 for a character the code page lacks.
int keyCode(QChar c);
// The character a key filter's code types: the code page's character for
// 0 to 255, the Unicode character of that number past it.
QChar ofKeyCode(int code);

}  // namespace code_page
