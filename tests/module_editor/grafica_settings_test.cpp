// The module settings record as the editor prepares it: input-class and
// safety masks, and the number a stored setting holds.
#include <gtest/gtest.h>

#include "fixtures/print_qt.h"
#include "module_editor/grafica.h"

namespace {

QStringList letters(const QString& eight) {
  QStringList out;
  for (QChar c : eight) out << QString(c);
  return out;
}

}  // namespace

TEST(ModuleSettingsRecord, InputClassAndSafetyMasks) {
  struct Case {
    const char* kinds;  // inputs 1 to 8
    const char* modo2;
    const char* sic;
  };
  const Case cases[] = {
      {"PPVVVVVV", "03FC00000000", ""},
      {"PPPPPPPT", "7F0000000080", ""},
      {"PPVVTNFA", "030C80402010", ""},
      {"PPPPPPPP", "", ""},              // every input in class 1
      {"nnnnnnnn", "", ""},              // no input in any class
      {"PiPPpPPP", "", "12"},            // the safety inputs are in class 1
      {"PiPPpPPV", "7F8000000000", "12"},
      {"QDnbBUAS", "0000F8000000", ""},  // case matters: "b" and "B" are both analogue, "n" nothing
      {"JgXWhGIF", "430420800810", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kinds);
    EXPECT_EQ(GRAFICA::inputClassMasks(letters(c.kinds)), c.modo2);
    EXPECT_EQ(GRAFICA::safetyMask(letters(c.kinds)), c.sic);
  }
  // A letter of more than one character, or none, is in no class.
  EXPECT_EQ(GRAFICA::inputClass("PP"), 0);
  EXPECT_EQ(GRAFICA::inputClass(""), 0);
}

// A setting is its value, padded to three characters, and the two hex
// characters of its bus code: only the value part is a number.
TEST(ModuleSettingsRecord, TheNumberOfAStoredSettingIsItsValuePartOnly) {
  const std::pair<const char*, int> cases[] = {
      {"  5D3", 5},   {" 20EE", 20},  {"133D4", 133}, {"012D4", 12}, {"12345", 123},
      {"5E8", 5},     // an unpadded value: "E8" is the code, not an exponent
      {"1E5", 1},     {" 1E", 1},     {"  7", 7},     {"", 0},       {" ", 0},
      {"abcD3", 0},   // not a number
      {"-5", 0},      {"+5", 0},      {"&HF", 0},     {"0x1", 0},
  };
  for (const auto& [stored, number] : cases) EXPECT_EQ(GRAFICA::settingNumber(stored), number) << stored;
}
