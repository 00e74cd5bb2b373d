#pragma once
// Frame envelope and checksum, the check characters of typed module codes,
// the converters between numbers, hexadecimal bytes and bit strings from
// which frames and link programming strings are built, the coded-time
// encoder and decoder and the millisecond wait.

#include <QString>
#include <optional>

namespace FUNZIONI_CALCOLO {

// ---- frames ----
// Completes STRINGA_DA_INVIARE in place: "00", the start character, the
// two-digit checksum, the rest of the frame and a NUL. Sets INDIRIZZO_INVIATO
// to the four address characters and CONFERMA_PROGRAMMATORE to "NO".
void CALCOLA_CHECKSUM();
// "" when the checksum of a received frame (characters 2-3, over the ten
// characters from the fourth on) is right, "ERRATA" when it is not.
QString VERIFICA_CHECKSUM(const QString& frame);
// The two check characters of a module code (its first six characters).
QString CODICE_CONTROLLO_MODULO(const QString& moduleCode);

// ---- conversions ----
// Bit n (1 = least significant ... 8 = most significant) of a hexadecimal
// byte, "0" or "1"; any other n gives "".
QString BIT_DA_HEX(const QString& hex, int n);
QString BIN_A_DEC(const QString& bits);   // "00000101" -> "5"; a zero result is "00"
QString DEC_A_BIN(const QString& dec);    // most significant first; saturates at "11111110" above 255
QString HEX4_A_BIN16(const QString& hex4);  // "1234" -> "00010010  00110100"
QString SOMMA_HEX(int n, const QString& hex);  // not wrapped: 1 + "FF" -> "100"
QString BIN_A_HEX(const QString& bits);   // first character most significant
QString BIN_A_HEX_INVERTITO(const QString& bits);  // first character is bit 0
QString DEC_A_HEX2(const QString& dec);   // outside 0..255 -> "00"
int HEX_A_DEC(const QString& hex);        // up to four digits read as signed 16-bit
QString DEC_A_HEX4(const QString& dec);   // outside 0..65535 -> "0000"
QString DEC_A_HEX6(const QString& dec);   // outside 0..16777215 -> "000000"
QString NUMERO_A_CIFRA36(const QString& dec);  // 0-9, A-Z

// Readers of a value-and-code field ("  478": value 4, bus code "78").
std::optional<double> VALORE_TRE_CIFRE(const QString& field);  // none for "" and " "
QString VALORE_CON_SEGNO(const QString& field);  // "130" -> "-2", "  5" -> "+5"
QString TRE_CIFRE_A_HEX2(const QString& field);  // "" for "" and " "; outside 0..255 -> "00"
QString BYTE_DA_CAMPO(const QString& field);     // the bus code of a 5- or 10-character field
QString TESTO_CON_UNITA(const QString& s, int suffix);  // s padded to three characters

// ---- coded times and waits ----
// The coded time (0 to 65535) of hours, minutes, seconds and tenths in a
// base: "NORMALE" counts seconds (tenths ignored); "ESTESO" counts tenths up
// to 255, then seconds up to 32767, then minutes, each step rounding up to
// the next time it can hold; any other base gives 0. The two stored bytes
// are the value div 256 and mod 256.
int64_t COMPONI_TEMPO_CODIFICATO(int64_t hours, int64_t minutes, int64_t seconds, int64_t tenths,
                                 const QString& base);
// Splits a coded time (0 to 65535) into TEMPO_ORE, TEMPO_MINUTI,
// TEMPO_SECONDI and TEMPO_DECIMI by BASE_TEMPI ("NORMALE" or "ESTESO").
void SCOMPONI_TEMPO_CODIFICATO(long codedTime);
// Waits while serving events (at least once, also for 0 ms).
void ATTENDI_MILLISECONDI(int milliseconds);

}  // namespace FUNZIONI_CALCOLO
