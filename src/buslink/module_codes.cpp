// The address ranges of typed module codes.
#include "buslink/module_codes.h"

namespace module_codes {

// Empty or non-hexadecimal text parses to 0 and so falls in Reserved; the limits are decimal, so
// "0050" (80) is Plain and "0051" (81) Checked.
AddressRange addressRange(const QString& code) {
  constexpr int kFirstFreeAddress = 20;
  constexpr int kFirstCheckedAddress = 81;
  const int address = code.left(4).toInt(nullptr, 16);
  if (address < kFirstFreeAddress) return AddressRange::Reserved;
  return address < kFirstCheckedAddress ? AddressRange::Plain : AddressRange::Checked;
}

// Reserved codes, unparsable ones included, also give 6.
int completeLength(const QString& code) { return addressRange(code) == AddressRange::Checked ? 8 : 6; }

}  // namespace module_codes
