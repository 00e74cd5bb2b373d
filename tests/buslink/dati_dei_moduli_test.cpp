// Value-and-code fields of module settings and point stimuli.
#include <gtest/gtest.h>

#include "buslink/dati_dei_moduli.h"
#include "fixtures/print_qt.h"
#include "shared/variabili_codici.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;

TEST(SettingCodes, FieldsByKindTypeAndGeneration) {
  struct Case {
    QString type, nuo, value;
    int n, p;
    QString kind, field;
  };
  const Case cases[] = {
      {"15", "", "4", 2, 1, "I", "  478"},
      {"15", "", "7", 3, 8, "I", "  7D7"},
      {"15", "", "01000000", 0, 1, "Rec", "01000000E8"},
      {"15", "", "10000000", 0, 2, "Rec", "10000000E9"},
      {"15", "", "11110000", 0, 3, "And", "11110000F2"},
      {"15", "", "9", 5, 8, "O", "  90F"},
      {"0B", "", "5", 1, 0, "M", "  5EC"},
      {"0B", "", "5", 4, 0, "M", "  500"},
      {"24", "", "5", 1, 0, "M", "  510"},
      {"1A", "", "5", 2, 0, "M", "  5"},
      {"52", "", "5", 3, 0, "M", "  501"},
      {"19", "", "5", 5, 0, "M", "  5DC"},
      {"11", "", "1234", 1, 0, "M", "1234EC"},
      {"67", "NUO", "12", 2, 0, "M", " 12"},
      {"2B", "NUO", "1", 4, 0, "M", "  150"},
      {"65", "NUO", "1", 5, 0, "M", "  17C"},
      {"65", "NUO", "01000000", 0, 2, "Rec/nuo", "0100000011"},
      {"15", "", "", 1, 1, "I", ""},
      {"15", "", " ", 1, 1, "M", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.type + " " + c.kind + " " + c.value).toStdString());
    TIPO_MODULO = c.type;
    MODULO_NUO = c.nuo;
    EXPECT_EQ(DATI_DEI_MODULI::CODICE_MESSAGGIO(c.value, c.n, c.p, c.kind), c.field);
  }
}

TEST(SettingCodes, UnlistedCombinationsGiveNoCode) {
  // Each call follows one that left a code behind: none may carry it over.
  TIPO_MODULO = "15";
  MODULO_NUO = "";
  struct Case {
    QString nuo, value;
    int n, p;
    QString kind;
  };
  const Case cases[] = {
      {"", "3", 6, 1, "O"},         // no S6 row
      {"", "3", 7, 0, "M"},         // SET7
      {"", "3", 1, 9, "I"},         // point outside the table
      {"", "01000000", 0, 5, "Rec"},  // RECIP has four points
      {"NUO", "3", 1, 1, "O"},      // new generation: only RECIP/n
      {"", "01000000", 0, 1, "Rec/nuo"},  // RECIP/n is for the new generation
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.kind + " " + QString::number(c.n) + " " + QString::number(c.p)).toStdString());
    MODULO_NUO = "";
    ASSERT_EQ(DATI_DEI_MODULI::CODICE_MESSAGGIO("4", 2, 1, "I"), "  478");
    MODULO_NUO = c.nuo;
    EXPECT_EQ(DATI_DEI_MODULI::CODICE_MESSAGGIO(c.value, c.n, c.p, c.kind), c.value.rightJustified(3, ' '));
    EXPECT_EQ(PREFISSO_COMANDO, "");
  }

  // The table procedures called directly start from the empty code as well.
  MODULO_NUO = "";
  DATI_DEI_MODULI::PREFISSO_USCITA("S1", 1);
  DATI_DEI_MODULI::PREFISSO_USCITA("S6", 1);
  EXPECT_EQ(PREFISSO_COMANDO, "");
  DATI_DEI_MODULI::PREFISSO_INGRESSO("S1", 1);
  DATI_DEI_MODULI::PREFISSO_INGRESSO("S4", 1);
  EXPECT_EQ(PREFISSO_COMANDO, "");
  DATI_DEI_MODULI::PREFISSO_SET("SET1");
  DATI_DEI_MODULI::PREFISSO_SET("SET8");
  EXPECT_EQ(PREFISSO_COMANDO, "");
}
