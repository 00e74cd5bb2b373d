#include "links/stringhe_prog.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "buslink/funzioni_calcolo.h"
#include "shared/variabili_links.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

// Encoders of the string fields.
QString H(const QString& decimal) { return FUNZIONI_CALCOLO::DEC_A_HEX2(decimal); }
QString C(const QString& decimal) { return FUNZIONI_CALCOLO::NUMERO_A_CIFRA36(decimal); }
QString B(const QString& bits) { return FUNZIONI_CALCOLO::BIN_A_HEX(bits); }
QString L(const QString& bits) { return FUNZIONI_CALCOLO::BIN_A_HEX_INVERTITO(bits); }

QString receiverAddress() { return Mid(LINK_IDENTIFICATIVO_RX, 1, 4); }
QString transmitterAddress() { return Mid(LINK_IDENTIFICATIVO_TX, 1, 4); }
QString receiverType() { return Mid(LINK_IDENTIFICATIVO_RX, 5, 2); }

// The sum of a decimal text and a number, as decimal text.
QString plus(const QString& decimal, int n) { return QString::number(values::Val(decimal) + n, 'g', 15); }

// Layout of the standard first string.
QString standardProg1() {
  const bool waits = values::Val(LINK_TEMPO_ASP1) != 0 || values::Val(LINK_TEMPO_ASP2) != 0;
  return receiverAddress() + H(LINK_IN_TX) + C(LINK_OUT_RX) + transmitterAddress() + H(LINK_TEMPO_ON1) +
         H(LINK_TEMPO_ON2) + H(LINK_TEMPO_OFF1) + H(LINK_TEMPO_OFF2) + B(LINK_MODO) + L(LINK_SOLO_SE.left(8)) +
         H(LINK_ON) + H(LINK_OFF) +
         // The wait time goes second byte first.
         H(LINK_TEMPO_ASP2) + H(LINK_TEMPO_ASP1) + (waits ? "80" : "00") + B(LINK_SETTIMANA);
}

// Message, SMS and DMX outputs: the message data travels whole.
QString messageProg1() {
  return receiverAddress() + H(LINK_IN_TX) + "0" + transmitterAddress() + LINK_DATO13 + B(LINK_MODO);
}

// Modbus output: the output number takes two characters.
QString modbusProg1() {
  return receiverAddress() + H(LINK_IN_TX) + H(LINK_OUT_RX) + transmitterAddress() + LINK_DATO13 + B(LINK_MODO);
}

// Message module: the first 32 characters of the data reversed, spread over
// the string; the reversed characters 1 to 9 are not sent.
QString messageModuleProg1() {
  QString r = LINK_DATO13.left(32);
  std::reverse(r.begin(), r.end());
  return receiverAddress() + H(LINK_IN_TX) + Mid(r, 10, 1) + transmitterAddress() + Mid(r, 11, 8) + B(LINK_MODO) +
         Mid(r, 19, 14);
}

QString dimmerProg2() {
  return receiverAddress() + H(plus(LINK_IN_TX, 128)) + C(plus(LINK_OUT_RX, 8)) + transmitterAddress() +
         H(LINK_STGIU) + H(LINK_STSU) + H(LINK_TGIU) + H(LINK_TSU) + B(LINK_MODO_COL) + "00" + H(LINK_VACC) +
         H(LINK_VSPE) + H(LINK_VPART) + "000000";
}

// The six condition masks of the extended form: for outputs 1-8, 9-16 and
// 17-24, the ones that must be on ("1") and the ones that must be off
// ("2"); output k of a group is bit k - 1 of its byte.
struct Masks {
  std::array<int, 3> on{};
  std::array<int, 3> off{};
};

Masks conditionMasks(const QString& soloSe) {
  Masks m;
  for (int n = 1; n <= 24 && n <= soloSe.size(); ++n) {
    const int group = (n - 1) / 8;
    const int bit = 1 << ((n - 1) % 8);
    if (soloSe[n - 1] == '1') m.on[static_cast<size_t>(group)] |= bit;
    if (soloSe[n - 1] == '2') m.off[static_cast<size_t>(group)] |= bit;
  }
  return m;
}


}  // namespace

namespace FUNZIONI_CALCOLO {

void COMPONI_PROG1() {
  const QString type = receiverType();
  TIPO_MODULO = type;
  if (type == "1E")
    LINK_PROG1 = messageModuleProg1();
  else if (type == "2E" || type == "3E" || type == "04")
    LINK_PROG1 = messageProg1();
  else if (type == "7C")
    LINK_PROG1 = modbusProg1();
  else
    LINK_PROG1 = standardProg1();
}

}  // namespace FUNZIONI_CALCOLO

namespace STRINGHE_PROG {

void COMPONI_PROG2() {
  const QString type = receiverType();
  TIPO_MODULO = type;
  LINK_PROG2.clear();
  static const QStringList kDimmerTypes{"05", "16", "17", "24", "53"};
  if (!kDimmerTypes.contains(type)) return;
  // The stored link keeps the value written here.
  if (LINK_MODO_COL.size() < 8) LINK_MODO_COL = "00000000";
  LINK_PROG2 = dimmerProg2();
}

void COMPONI_PROG_MASCHERA() {
  const Masks m = conditionMasks(LINK_SOLO_SE);
  QString masks;
  for (int v : m.on) masks += values::HexByte(v);
  for (int v : m.off) masks += values::HexByte(v);
  LINK_PROG1 = "_" + receiverAddress() + transmitterAddress() + H(LINK_IN_TX) + B(LINK_MODO) + B(LINK_SETTIMANA) +
               H(LINK_GIORNO) + masks + H(LINK_ON) + H(LINK_OFF) + H(LINK_OUT_RX) + H(LINK_ORA) + "01";
  // The extended second string carries no transmitter address; its times
  // come from the PROG_ copies, the wait time first byte first.
  LINK_PROG2 = "_" + receiverAddress() + H(PROG_TEMPO_ON1) + H(PROG_TEMPO_ON2) + H(PROG_TEMPO_OFF1) +
               H(PROG_TEMPO_OFF2) + H(PROG_TEMPO_ASP1) + H(PROG_TEMPO_ASP2) + H(LINK_STGIU) + H(LINK_STSU) +
               H(LINK_TGIU) + H(LINK_TSU) + H(LINK_MODO_COL) + H(LINK_VACC) + H(LINK_VSPE) + H(LINK_VPART) +
               H(LINK_SPEC_9) + H(LINK_SPEC_10) + "01";
}

bool usesExtendedForm(const QString& receiverType) {
  static const QStringList kExtendedTypes{"75", "71", "72", "7B", "0C", "99", "65", "73",
                                          "2B", "67", "68", "3A", "69", "6A", "6B"};
  return kExtendedTypes.contains(receiverType);
}

}  // namespace STRINGHE_PROG
