// Default points of new modules, type by type.
#include <gtest/gtest.h>

#include <QStringList>

#include "fixtures/print_qt.h"
#include "module_editor/punti_default.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"

using namespace VARIABILI;

namespace {

// The record's points 1 to `last` as runs of equal kind and input letter,
// "1-8 INPUT P|9-12 RELE|..." ("-" for an empty kind).
QString layout(int last) {
  QStringList runs;
  int start = 1;
  auto label = [](int i) {
    const QString kind = PUNTI_TIPOLOGIA[i].isEmpty() ? "-" : PUNTI_TIPOLOGIA[i];
    return PUNTI_ING[i].isEmpty() ? kind : kind + " " + PUNTI_ING[i];
  };
  for (int i = 1; i <= last; ++i) {
    if (i == last || label(i + 1) != label(i)) {
      runs << (start == i ? QString::number(i) : QString("%1-%2").arg(start).arg(i)) + " " + label(i);
      start = i + 1;
    }
  }
  return runs.join('|');
}

// A new module of `type` given its points as the editor's per-type dispatch
// does: eight inputs then the outputs, or the sixty-four-point layout.
void newModule(const QString& type, QString kind, QString letter = "P") {
  FUNZIONI_COMUNI::DIMENSIONA_PUNTI(255);
  CODICE_MODULO = "0A20" + type;
  TIPO_MODULO = type;
  MODULO_NUO.clear();
  MODULO_MODO1 = "old";
  if (kind == "DALI" || kind == "DIMMER_N" || letter.isEmpty()) {
    FUNZIONI_COMUNI::PUNTI_NUOVI_64(kind);
    return;
  }
  QString input = "INPUT";
  FUNZIONI_COMUNI::PUNTI_BASE_8(input, letter);
  FUNZIONI_COMUNI::PUNTI_ESTESI_16_32(kind);
}

}  // namespace

TEST(DefaultPoints, LayoutsByModuleType) {
  struct Case {
    QString type, kind, letter;
    int points;
    QString layout, modo1;
  };
  const Case cases[] = {
      {"15", "RELE", "P", 32, "1-8 INPUT P|9-12 RELE|13-16 RELEV|17-32 RELEF", ""},
      {"11", "RELE", "P", 32, "1-8 INPUT P|9-10 RELE|11-16 RELEV|17-32 RELEF", ""},
      {"49", "RELE", "PK", 16, "1-8 INPUT P|9-10 RELE|11-16 RELEV", ""},
      {"05", "DIMMER", "P", 16, "1-8 INPUT P|9-12 DIMMER|13-16 RELEV", ""},
      {"19", "REGOLATORE", "K", 16, "1-8 INPUT K|9-16 REGOLATORE", ""},
      {"1A", "RELE", "P", 16, "1-8 INPUT P|9 RELE|10-16 RELEV", "G"},
      {"F4", "RELE", "P", 16, "1-8 INPUT P|9-16 RELEV", ""},
      {"7B", "RELE", "", 64,
       "1-8 INPUT P|9-16 SPIA|17-32 RELEFn|33-40 I_VIRT|41-42 -|43-50 CALCOLO|51-64 -", ""},
      {"73", "RELE", "", 64,
       "1-8 INPUT P|9-10 RELE|11-16 RELEV|17-32 RELEFn|33-40 I_VIRT|41-42 -|43-50 CALCOLO|51-64 -", ""},
      {"2B", "RELE", "", 64,
       "1-7 INPUT P|8 INPUT J|9 INDICATORE|10 INDICATORE_RISERVATO|11-12 LIMITE|13-16 RELEV|17-32 RELEFn|"
       "33-40 I_VIRT|41-42 -|43-50 CALCOLO|51-64 -",
       ""},
      {"6A", "DIMMER_N", "", 64,
       "1-8 INPUT P|9-16 DIMMER_N|17-32 RELEFn|33-40 I_VIRT|41-42 -|43-50 CALCOLO|51-64 -", ""},
      {"0C", "RELE", "", 64,
       "1-8 INPUT P|9-12 RELE|13-16 RELEV|17-32 RELEFn|33-40 I_VIRT|41-42 -|43-50 CALCOLO|51-64 -", "I"},
      {"4E", "DALI", "", 64, "1-64 DALI", "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type.toStdString());
    newModule(c.type, c.kind, c.letter);
    EXPECT_EQ(NUM_PUNTI_MODULO, c.points);
    EXPECT_EQ(layout(c.points), c.layout);
    EXPECT_EQ(MODULO_MODO1, c.modo1);
    EXPECT_EQ(MODULO_NUO, c.points == 64 ? "NUO" : "");
    // Point numbers, wire numbers and the module code on every row.
    const int wireOffset = c.kind == "DALI" ? 0 : 8;
    for (int i = 1; i <= c.points; ++i) {
      ASSERT_EQ(PUNTI_CAMPO[i], QString::number(i));
      ASSERT_EQ(PUNTI_NUMERO_FILO[i], QString::number(i <= 8 ? i : i - wireOffset)) << i;
      ASSERT_EQ(PUNTI_CODICE[i], CODICE_MODULO);
      ASSERT_EQ(PUNTI_RIS[i], c.points == 64 ? "N" : "") << i;
      ASSERT_EQ(PUNTI_ID[i], "");
    }
    const bool settings64 = c.points == 64 && c.kind != "DALI";
    EXPECT_EQ(PUNTI_S1[1] + PUNTI_S2[1] + PUNTI_S3[1] + PUNTI_S4[1] + PUNTI_S5[1] + PUNTI_S6[1],
              settings64 ? "353000" : "");
    EXPECT_EQ(PUNTI_S1[9], "");
  }
}

TEST(DefaultPoints, ReciprocalOutputsAndShortModules) {
  newModule("11", "RELE");
  EXPECT_EQ(PUNTI_RECIPROCI[9] + " " + PUNTI_RECIPROCI[10], "01000000E8 10000000E9");
  newModule("15", "RELE");
  EXPECT_EQ(PUNTI_RECIPROCI[9] + PUNTI_RECIPROCI[10], "");

  // Type "28" keeps 16 points although the kinds of rows 17 to 32 are set.
  newModule("28", "RELE");
  EXPECT_EQ(NUM_PUNTI_MODULO, 16);
  EXPECT_EQ(layout(32), "1-8 INPUT P|9-12 RELE|13-16 RELEV|17-32 RELEF");
  EXPECT_EQ(PUNTI_CAMPO[17], "");

  // The letter is shortened in the caller's variable too.
  QString kind = "INPUT", letter = "PK";
  FUNZIONI_COMUNI::PUNTI_BASE_8(kind, letter);
  EXPECT_EQ(letter, "P");

  // A record sized below 64 points grows instead of overflowing.
  FUNZIONI_COMUNI::DIMENSIONA_PUNTI(10);
  TIPO_MODULO = "75";
  kind = "RELE";
  FUNZIONI_COMUNI::PUNTI_NUOVI_64(kind);
  EXPECT_EQ(PUNTI_TIPOLOGIA[64], "");
  EXPECT_EQ(PUNTI_CAMPO[64], "64");
}
