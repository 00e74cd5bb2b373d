// The module settings record as the editor prepares it: the input-class
// masks (MODO2), the safety mask (SIC) and the number a stored setting
// holds.

#include "buslink/funzioni_calcolo.h"
#include "module_editor/grafica.h"

namespace {

// Kind letters of each input class, class 1 first. A letter in no class
// ("n", "Q", "D" ...) sets no bit.
const char* const kClassLetters[] = {
    "IPipJg",  // 1: switches and push buttons
    "VX",      // 2: dimmer push buttons
    "AGUSBb",  // 3: analogue inputs
    "F",       // 4: limit switches
    "NW",      // 5: pulse counters
    "Th",      // 6: held push buttons
};
constexpr int kInputs = 8;

// Two hex digits of a byte value.
QString hexByte(int value) { return FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(value)); }

}  // namespace

namespace GRAFICA {

int inputClass(const QString& letter) {
  if (letter.size() != 1) return 0;
  for (int k = 0; k < 6; ++k)
    if (QString::fromLatin1(kClassLetters[k]).contains(letter.at(0))) return k + 1;
  return 0;
}

QString inputClassMasks(const QStringList& letters) {
  int masks[7] = {};
  for (int f = 1; f <= kInputs && f <= letters.size(); ++f) masks[inputClass(letters[f - 1])] |= 1 << (f - 1);
  QString modo2;
  for (int k = 1; k <= 6; ++k) modo2 += hexByte(masks[k]);
  // Every input a switch or push button is what a module does by itself.
  if (modo2 == "FF0000000000" || modo2 == "000000000000") return QString();
  return modo2;
}

QString safetyMask(const QStringList& letters) {
  int mask = 0;
  for (int f = 1; f <= kInputs && f <= letters.size(); ++f)
    if (letters[f - 1] == "i" || letters[f - 1] == "p") mask |= 1 << (f - 1);
  return mask == 0 ? QString() : hexByte(mask);
}

int settingNumber(const QString& stored) {
  const QString value = stored.left(3);
  int i = 0;
  while (i < value.size() && value.at(i) == ' ') ++i;
  int number = 0;
  for (; i < value.size() && value.at(i).isDigit() && value.at(i).unicode() < 128; ++i)
    number = number * 10 + value.at(i).digitValue();
  return number;
}

}  // namespace GRAFICA
