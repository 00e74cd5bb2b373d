#pragma once
// The link programming strings: the one or two strings of upper-case
// hexadecimal fields that program a link into its receiving module, built
// from the current link record into LINK_PROG1 and LINK_PROG2. Field
// positions are fixed: renumbering a module rewrites the addresses in place.

#include <QString>

namespace FUNZIONI_CALCOLO {
// First standard string in the layout of the receiver's type (message
// module "1E", message/SMS/DMX "2E" "3E" "04", Modbus "7C", or standard).
// Sets TIPO_MODULO to the receiver's type; LINK_PROG2 is not touched.
void COMPONI_PROG1();
}  // namespace FUNZIONI_CALCOLO

namespace STRINGHE_PROG {
// Second standard string, only for dimmer-like receivers ("05", "16", "17",
// "24", "53"); empty for every other type. Sets TIPO_MODULO to the
// receiver's type, and LINK_MODO_COL to "00000000" when it is shorter than 8.
void COMPONI_PROG2();
// Both strings in the extended form ("_" and 39 characters) with the
// 24-output condition masks.
void COMPONI_PROG_MASCHERA();

// Whether links into a receiver of this type are programmed in the extended
// form.
bool usesExtendedForm(const QString& receiverType);
}  // namespace STRINGHE_PROG
