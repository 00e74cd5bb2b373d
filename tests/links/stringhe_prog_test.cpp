// Link programming strings built from the current link record.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "fixtures/print_qt.h"
#include "links/stringhe_prog.h"
#include "shared/variabili_links.h"

using namespace VARIABILI;

namespace {

// A standard link: receiver 0123, transmitter 0456, event 2 into output 3.
void standardLink(const QString& receiver = "012315/3") {
  // The type is read from characters 5-6 of the receiver, so passing another receiver is enough to
  // test another layout with the same values.
  LINK_IDENTIFICATIVO_RX = receiver;
  LINK_IDENTIFICATIVO_TX = "045614/2";
  LINK_IN_TX = "2";
  LINK_OUT_RX = "3";
  LINK_TEMPO_ON1 = "0";
  LINK_TEMPO_ON2 = "10";
  LINK_TEMPO_OFF1 = "0";
  LINK_TEMPO_OFF2 = "0";
  LINK_MODO = "000100001";
  LINK_SOLO_SE = "100000000000000000000000";
  LINK_ON = "251";
  LINK_OFF = "9";
  LINK_TEMPO_ASP1 = "0";
  LINK_TEMPO_ASP2 = "5";
  LINK_SETTIMANA = "00000000";
}

}  // namespace

TEST(LinkStrings, StandardFirstString) {
  standardLink();
  LINK_PROG2 = "untouched";
  FUNZIONI_CALCOLO::COMPONI_PROG1();
  // By position: receiver 1-4, event "02" at 5-6, output at 7, transmitter 8-11, then the four
  // times as bytes, where ON2 = 10 gives "0A" at 14-15. ON 251 is "FB" at 24-25 and OFF "09"
  // follows. The wait time puts ASP2 ("05") before ASP1 ("00"), then the flag "80".
  EXPECT_EQ(LINK_PROG1, "01230230456000A00001001FB0905008000");
  EXPECT_EQ(LINK_PROG2, "untouched");
  EXPECT_EQ(TIPO_MODULO, "15");

  // A "2" among the first eight conditions gives "00" at 22-23.
  LINK_SOLO_SE = "10200000";
  FUNZIONI_CALCOLO::COMPONI_PROG1();
  // The first condition is still "1", which alone gave "01" above; the "2" in third place turns
  // the whole byte to "00".
  EXPECT_EQ(LINK_PROG1.mid(21, 2), "00");
  // Wait time: first byte "1" gives "0001" and the flag "80".
  LINK_TEMPO_ASP1 = "1";
  LINK_TEMPO_ASP2 = "0";
  FUNZIONI_CALCOLO::COMPONI_PROG1();
  EXPECT_EQ(LINK_PROG1.mid(27, 6), "000180");
  LINK_TEMPO_ASP1 = "0";
  FUNZIONI_CALCOLO::COMPONI_PROG1();
  // With both wait bytes at zero the flag goes too: "80" appears only when there is a wait time.
  EXPECT_EQ(LINK_PROG1.mid(27, 6), "000000");
}

TEST(LinkStrings, DimmerSecondString) {
  LINK_IDENTIFICATIVO_RX = "0A2005/1";
  LINK_IDENTIFICATIVO_TX = "045614/2";
  LINK_IN_TX = "2";
  LINK_OUT_RX = "1";
  LINK_STGIU = "10";
  LINK_STSU = "5";
  LINK_TGIU = "1";
  LINK_TSU = "1";
  LINK_MODO_COL = "";
  LINK_VACC = LINK_VSPE = LINK_VPART = "0";
  STRINGHE_PROG::COMPONI_PROG2();
  // The event is stored plus 128: 2 gives 130, hex 82, at 5-6. STGIU 10 and STSU 5 follow the
  // transmitter as "0A" and "05", and the two values of 1 come after them.
  EXPECT_EQ(LINK_PROG2, "0A2082904560A0501010000000000000000");
  // Composing also writes the default back into the global, not only into the string.
  EXPECT_EQ(LINK_MODO_COL, "00000000");

  // A level written as a number is replaced; the event number + 128 must
  // stay a byte.
  LINK_MODO_COL = "251";
  LINK_IN_TX = "130";
  STRINGHE_PROG::COMPONI_PROG2();
  EXPECT_EQ(LINK_MODO_COL, "00000000");
  EXPECT_EQ(LINK_PROG2.mid(19, 2), "00");
  // 130 + 128 is 258, more than the 255 a byte can hold, so the event field becomes "00".
  EXPECT_EQ(LINK_PROG2.mid(4, 2), "00");
}

TEST(LinkStrings, ExtendedStrings) {
  LINK_IDENTIFICATIVO_RX = "0B3075/2";
  LINK_IDENTIFICATIVO_TX = "045614/1";
  LINK_IN_TX = "1";
  LINK_OUT_RX = "2";
  LINK_MODO = "000000001";
  LINK_SETTIMANA = "00000000";
  LINK_GIORNO = "000";
  // Character n stands for output n: here output 1 must be on and output 24 off. In the string,
  // three bytes of "on" bits come before three of "off" bits, lowest output in the lowest bit,
  // which gives "010000" and "000080" at 18-29.
  LINK_SOLO_SE = "100000000000000000000002";
  LINK_ON = "251";
  LINK_OFF = "9";
  LINK_ORA = "";
  // The extended strings are tested with the PROG_TEMPO_ globals, not the LINK_TEMPO_ ones of
  // standardLink. ON2 = 10 appears as "0A" at 8-9 of the second string.
  PROG_TEMPO_ON1 = PROG_TEMPO_OFF1 = PROG_TEMPO_OFF2 = PROG_TEMPO_ASP1 = PROG_TEMPO_ASP2 = "0";
  PROG_TEMPO_ON2 = "10";
  TIPO_MODULO = "kept";
  STRINGHE_PROG::COMPONI_PROG_MASCHERA();
  EXPECT_EQ(LINK_PROG1, "_0B30045601000000010000000080FB09020001");
  EXPECT_EQ(LINK_PROG2, "_0B30000A000000000000000000000000000001");
  EXPECT_EQ(TIPO_MODULO, "kept");

  // Condition masks: output 9 on, output 16 off, output 17 on; a short
  // condition string sets only the outputs it has.
  LINK_SOLO_SE = "000000001000000210000000";
  STRINGHE_PROG::COMPONI_PROG_MASCHERA();
  // Outputs 9 and 17 are the lowest bits of the second and third "on" bytes, hence "000101".
  // Output 16 is the highest bit of the second "off" byte, hence "008000".
  EXPECT_EQ(LINK_PROG1.mid(17, 12), "000101008000");
  LINK_SOLO_SE = "11";
  STRINGHE_PROG::COMPONI_PROG_MASCHERA();
  // Outputs 1 and 2 are bits 1 and 2 of the first byte, so "03"; the missing conditions count as
  // not set.
  EXPECT_EQ(LINK_PROG1.mid(17, 12), "030000000000");
  // The colour mode is encoded by its value in the extended form.
  LINK_MODO_COL = "251";
  STRINGHE_PROG::COMPONI_PROG_MASCHERA();
  EXPECT_EQ(LINK_PROG2.mid(25, 2), "FB");
}

TEST(LinkStrings, MessageAndModbusLayouts) {
  standardLink("0300" "2E/1");
  LINK_DATO13 = "0123456789ABCDEFGHIJKLMNOPQRSTUV";  // 32 characters
  FUNZIONI_CALCOLO::COMPONI_PROG1();
  // Here the 32 data characters go in whole between the transmitter and the closing "10": 4 + 2 +
  // 1 + 4 + 32 + 2 = 45 characters.
  EXPECT_EQ(LINK_PROG1, "0300" "02" "0" "0456" + LINK_DATO13 + "10");

  standardLink("03007C/1");
  LINK_DATO13 = "0102";
  FUNZIONI_CALCOLO::COMPONI_PROG1();
  // This type writes the output with two digits, "03", and does not pad short data. With 32
  // characters of data the length is 46.
  EXPECT_EQ(LINK_PROG1, "0300" "02" "03" "0456" "0102" "10");

  // Message module: the data reversed, its reversed characters 1-9 unsent.
  standardLink("03001E/1");
  LINK_DATO13 = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
  FUNZIONI_CALCOLO::COMPONI_PROG1();
  // Reversed: "VUTSRQPONMLKJIHGFEDCBA9876543210".
  EXPECT_EQ(LINK_PROG1, "0300" "02" "M" "0456" "LKJIHGFE" "10" "DCBA9876543210");
  EXPECT_EQ(LINK_PROG1.size(), 35);
}

TEST(LinkStrings, ReceiverTypesTable) {
  struct Case {
    const char* type;
    bool extended;
    int prog1Length;
    int prog2Length;
  } cases[] = {
      {"15", false, 35, 0},  {"05", false, 35, 35}, {"16", false, 35, 35}, {"17", false, 35, 35},
      {"24", false, 35, 35}, {"53", false, 35, 35}, {"2E", false, 45, 0},  {"3E", false, 45, 0},
      {"04", false, 45, 0},  {"7C", false, 46, 0},  {"1E", false, 35, 0},  {"AB", false, 35, 0},
      {"75", true, 39, 39},  {"71", true, 39, 39},  {"72", true, 39, 39},  {"7B", true, 39, 39},
      {"0C", true, 39, 39},  {"99", true, 39, 39},  {"65", true, 39, 39},  {"73", true, 39, 39},
      {"2B", true, 39, 39},  {"67", true, 39, 39},  {"68", true, 39, 39},  {"3A", true, 39, 39},
      {"69", true, 39, 39},  {"6A", true, 39, 39},  {"6B", true, 39, 39},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    standardLink(QString("0123") + c.type + "/1");
    // The message and Modbus lengths in the table hold for data of exactly 32 characters.
    LINK_DATO13 = QString(32, '7');
    EXPECT_EQ(STRINGHE_PROG::usesExtendedForm(c.type), c.extended);
    if (c.extended) {
      STRINGHE_PROG::COMPONI_PROG_MASCHERA();
      EXPECT_TRUE(LINK_PROG1.startsWith("_0123") && LINK_PROG2.startsWith("_0123"));
    } else {
      FUNZIONI_CALCOLO::COMPONI_PROG1();
      // Must also empty the second string where the type has none: "53" leaves 35 characters in
      // the global and the next case, "2E", expects 0.
      STRINGHE_PROG::COMPONI_PROG2();
      EXPECT_EQ(TIPO_MODULO, c.type);
      EXPECT_TRUE(LINK_PROG1.startsWith("0123"));
    }
    EXPECT_EQ(LINK_PROG1.size(), c.prog1Length);
    EXPECT_EQ(LINK_PROG2.size(), c.prog2Length);
    // Every field is upper-case hexadecimal (the extended form's "_" aside).
    for (const QString& s : {LINK_PROG1, LINK_PROG2})
      EXPECT_TRUE(QRegularExpression("^_?[0-9A-Z]*$").match(s).hasMatch()) << s.toStdString();
  }
}
