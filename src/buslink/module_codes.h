#pragma once
// Typed module codes: the address of a code (its first four characters,
// hexadecimal) decides what the code needs. Below 20 the address is
// reserved; from 20 to 80 the six characters of address and type are the
// whole code; from 81 on two check characters follow. Every box that takes
// a module code asks here.

#include <QString>

namespace module_codes {

enum class AddressRange { Reserved, Plain, Checked };
AddressRange addressRange(const QString& code);
// Characters typed before the code can be judged: 6, or 8 with check
// characters.
int completeLength(const QString& code);

}  // namespace module_codes
