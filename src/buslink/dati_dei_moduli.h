#pragma once
// Bus codes of module settings. A setting or point stimulus is stored as its
// value followed by the two hexadecimal digits of the register under which
// the module receives it ("  478": value 4, code 78); these procedures build
// such fields from the tables of codes by setting, point, module type and
// generation. They read TIPO_MODULO and MODULO_NUO (the module being edited)
// and leave the code in PREFISSO_COMANDO; a combination no table lists gives
// the empty code.

#include <QString>

namespace DATI_DEI_MODULI {

// The value-and-code field of a value. A value of exactly eight characters is
// a mask of output p, kind "And", "Rec" or "Rec/nuo", kept whole. Otherwise
// the value is right-aligned in three characters and kind "M" names module
// setting n (SETn), "I" and "O" stimulus n (Sn) of input or output point p.
// An empty or one-blank value gives "".
QString CODICE_MESSAGGIO(const QString& valore, int n, int p, const QString& tipo);

// Output table: items "AND", "RECIP", "RECIP/n", "S1" to "S5", point p.
void PREFISSO_USCITA(const QString& voce, int p);
// Input table: items "S1" to "S3", point p.
void PREFISSO_INGRESSO(const QString& voce, int p);
// Module settings "SET1" to "SET8" of old- and new-generation modules.
void PREFISSO_SET(const QString& voce);
void PREFISSO_SET_NUOVI(const QString& voce);
// The code of module setting n (SETn) of the module being edited, by its
// generation: the one CODICE_MESSAGGIO stores a setting with (kind "M").
QString codiceImpostazione(int n);

}  // namespace DATI_DEI_MODULI
