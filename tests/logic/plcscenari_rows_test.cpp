// What each element of a diagram row shows of its link: thresholds and
// mode with their branch lines, the command's colours, the condition, the
// two timers and their time texts, and malformed link lines. Each case is
// one row of a link table written as the link editor leaves it.
#include <gtest/gtest.h>

#include "logic/plcscenari_fixture.h"

using namespace VARIABILI;
using namespace diagramma;

namespace {

// A project with a relay module of the first generation (012011) and one
// of the new generation (012175).
void progetto() {
  fixtures::newProject("Righe");
  modulo("012011", "Ingresso", "Luce");
  modulo("012175", "Ingresso", "Luce nuova", true);
}

// The diagram of output 1 of `code` (a dimmer: only its own rows) with
// these link lines, one row each.
PLCSCENARI& disegna(const std::vector<Riga>& righe, const QString& code = "012011") {
  if (Forms::isLoaded<PLCSCENARI>()) Forms::get<PLCSCENARI>().Unload();
  LINK_NOME_VOCALE = "Luce 1";
  CODICE_RX = code;
  LINK_OUT_RX = "1";
  TIPO_UTILIZZATORE = "DIMMER";
  tabella(righe);
  return mostra();
}

bool mostrato(const QWidget* w) { return !w->isHidden(); }

}  // namespace

TEST(OutputDiagramRows, ThresholdsAndModeDecideTheBranches) {
  progetto();
  struct Caso {
    const char* modo;
    const char* on;
    const char* off;
    const char* a7;
    const char* b7;
    bool line5, line6, line7, line8;
  };
  const Caso casi[] = {
      {"000000000", "255", "100", "", "Reset", false, true, false, true},
      {"000000000", "251", "100", "Set", "Reset", true, true, true, true},
      {"000000000", "100", "0", "Set", "", true, false, true, false},
      {"000000000", "100", "9", "Set", "Reset", true, true, true, true},
      {"000000010", "255", "0", "", "", false, false, true, true},    // push-push shows both again
      {"000001000", "180", "3", "", "Reset", true, false, true, false},
      {"000001010", "120", "60", "P.P.", "P.P.", true, true, true, false},
      {"000001000", "255", "0", "", "", false, false, true, false},  // inverted: Line7 whatever on_ is
      {"000002000", "100", "100", "ON/OFF", "ON/OFF", true, true, true, true},
      {"000002000", "255", "0", "ON/OFF", "ON/OFF", false, false, false, false},
      {"0000", "100", "100", "ON/OFF", "ON/OFF", true, true, true, true},    // too short for a mode
      {"00000x010", "100", "100", "ON/OFF", "ON/OFF", true, true, true, true},  // not a digit
  };
  std::vector<Riga> righe;
  for (const Caso& c : casi) righe.push_back({{3, c.on}, {4, c.off}, {8, c.modo}});
  PLCSCENARI& w = disegna(righe);
  ASSERT_EQ(w.NUMERO_RIGA, int(std::size(casi)));
  for (int p = 1; p <= w.NUMERO_RIGA; ++p) {
    const Caso& c = casi[p - 1];
    SCOPED_TRACE(QString("%1 on %2 off %3").arg(c.modo, c.on, c.off).toStdString());
    EXPECT_EQ(w.LabelA7[p]->text(), c.a7);
    EXPECT_EQ(w.LabelB7[p]->text(), c.b7);
    EXPECT_EQ(mostrato(w.Line5[p]), c.line5);
    EXPECT_EQ(mostrato(w.Line6[p]), c.line6);
    EXPECT_EQ(mostrato(w.Line7[p]), c.line7);
    EXPECT_EQ(mostrato(w.Line8[p]), c.line8);
    EXPECT_EQ(w.LabelB5[p]->text(), QString("Set ") + c.on);
    EXPECT_EQ(w.LabelB6[p]->text(), QString("Set ") + c.off);
    EXPECT_EQ(w.SOPRA7[p]->text(), "MODO");
    EXPECT_EQ(PLCSCENARI::figura(w.Image7[p]), "MODO");
    EXPECT_EQ(PLCSCENARI::figura(w.Image5[p]), "CONTATTO");
    EXPECT_EQ(w.SOPRA3[p]->text(), "Cange");
  }
}

TEST(OutputDiagramRows, CommandColoursAndConditions) {
  progetto();
  struct Caso {
    const char* trasmettitore;
    const char* soloSe;
    enum { Modello, TestoCiano, Fondo } colore;
    uint32_t fondo;
    bool condizione;
  };
  const Caso casi[] = {
      {"000101/1", "000000000000000000000000", Caso::TestoCiano, 0, false},
      {"000101/8", "000000000000000000000002", Caso::TestoCiano, 0, true},
      {"000101/9", "100000000000000000000000", Caso::Modello, 0, true},
      {"000101/25", "", Caso::Modello, 0, false},
      {"000101/34", "abc", Caso::Modello, 0, false},
      {"012011/26", "", Caso::Fondo, 0xFFFF00, false},   // group 1: cyan
      {"012011/28", "", Caso::Fondo, 0x0080FF, false},   // group 2: orange
      {"012011/30", "", Caso::Fondo, 0x00FFFF, false},   // group 3: yellow
      {"012011/32", "", Caso::Fondo, 0x00FF00, false},   // group 4: green
      {"012011/33", "", Caso::Fondo, 0x00FF00, false},
      {"", "", Caso::Modello, 0, false},
  };
  std::vector<Riga> righe;
  for (const Caso& c : casi)
    righe.push_back({{0, "Comando"}, {2, "P"}, {11, c.trasmettitore}, {16, "Ingresso "}, {18, c.soloSe}});
  PLCSCENARI& w = disegna(righe);
  const QLabel* modello = w.SOTTO1[0];
  for (int p = 1; p <= int(std::size(casi)); ++p) {
    const Caso& c = casi[p - 1];
    SCOPED_TRACE(c.trasmettitore);
    const QLabel* tipo = w.SOTTO1[p];
    EXPECT_EQ(tipo->text(), "Ingresso ");
    EXPECT_EQ(w.SOPRA1[p]->text(), "Comando");
    EXPECT_EQ(w.LabelA1[p]->text(), "P");
    EXPECT_EQ(w.LabelB1[p]->text(), c.trasmettitore);
    EXPECT_EQ(PLCSCENARI::figura(w.Image1[p]), "CONTATTO");
    EXPECT_TRUE(tipo->autoFillBackground());
    switch (c.colore) {
      case Caso::TestoCiano:
        EXPECT_EQ(colors::foreColor(tipo), 0xFFFF00u);
        EXPECT_EQ(colors::backColor(tipo), colors::backColor(modello));
        break;
      case Caso::Fondo:
        EXPECT_EQ(colors::backColor(tipo), c.fondo);
        EXPECT_EQ(colors::foreColor(tipo), colors::foreColor(modello));
        break;
      case Caso::Modello:
        EXPECT_EQ(colors::foreColor(tipo), colors::foreColor(modello));
        EXPECT_EQ(colors::backColor(tipo), colors::backColor(modello));
        break;
    }
    EXPECT_EQ(PLCSCENARI::figura(w.Image8[p]), c.condizione ? "CONDIZIONI" : "");
    EXPECT_EQ(w.Image8[p]->pixmap().isNull(), !c.condizione);
    EXPECT_EQ(w.SOPRA8[p]->text(), c.condizione ? "Solo SE" : "");
    EXPECT_EQ(w.LabelA8[p]->text(), "");
    // The reading and the edges are the same in every row.
    EXPECT_EQ(PLCSCENARI::figura(w.Image2[p]), "VALORI");
    EXPECT_EQ(w.SOPRA2[p]->text(), "Lettura");
    EXPECT_EQ(w.LabelA2[p]->text() + " " + w.LabelB2[p]->text(), "Quando varia");
    EXPECT_EQ(w.LabelB3[p]->text() + "/" + w.LabelB4[p]->text(), "L to H/H to L");
    EXPECT_EQ(w.LabelA3[p]->text() + "/" + w.LabelA4[p]->text(), "Pos/Neg");
  }
}

TEST(OutputDiagramRows, TimersAndTheirTimes) {
  progetto();
  struct Caso {
    int off, on, asp;
    const char* figura9;
    const char* sotto9;
    const char* a9;
    const char* b9;
    const char* a10;
  };
  const Caso casi[] = {
      {0, 0, 0, "", "", "", "", ""},
      {90, 0, 0, "TIMER_1", "Accensione ritardata", "1' 30,0''", "", ""},
      {0, 3725, 0, "TIMER_4", "Rimane accesa per", "1h  2' 5''", "", ""},
      {3600, 90, 0, "TIMER_3", "Accensione ritardata e  Rimane accesa per", "1h  0' 0''", "1' 30,0''", ""},
      {0, 0, 90, "", "", "", "", "1' 30,0''"},
  };
  std::vector<Riga> righe;
  for (const Caso& c : casi)
    righe.push_back({{5, QString::number(c.off)}, {6, QString::number(c.on)}, {7, QString::number(c.asp)}});
  PLCSCENARI& w = disegna(righe);
  for (int p = 1; p <= int(std::size(casi)); ++p) {
    const Caso& c = casi[p - 1];
    SCOPED_TRACE(p);
    EXPECT_EQ(PLCSCENARI::figura(w.Image9[p]), c.figura9);
    EXPECT_EQ(w.SOPRA9[p]->text(), *c.figura9 ? "TIMER" : "");
    EXPECT_EQ(w.SOTTO9[p]->text(), c.sotto9);
    EXPECT_EQ(w.LabelA9[p]->text(), c.a9);
    EXPECT_EQ(w.LabelB9[p]->text(), c.b9);
    const bool spegne = c.asp != 0;
    EXPECT_EQ(PLCSCENARI::figura(w.Image10[p]), spegne ? "TIMER_4" : "");
    EXPECT_EQ(w.SOPRA10[p]->text(), spegne ? "TIMER" : "");
    EXPECT_EQ(w.SOTTO10[p]->text(), spegne ? "Spegne dopo" : "");
    EXPECT_EQ(w.LabelA10[p]->text(), c.a10);
    EXPECT_EQ(w.LabelB10[p]->text(), "");
  }
}

// The time text by the base of the user point's module: seconds for the
// first generation, tenths, seconds and minutes for the new one.
TEST(OutputDiagramRows, TimeTexts) {
  progetto();
  struct Caso {
    const char* modulo;
    const char* tempo;
    const char* testo;
  };
  const Caso casi[] = {
      {"012011", "3725", "1h  2' 5''"}, {"012011", "90", "1' 30,0''"},  {"012011", "3600", "1h  0' 0''"},
      {"012011", "59", "59,0''"},       {"012175", "15", "1,5''"},      {"012175", "300", "1' 10,5''"},
      {"012175", "5", ""},             {"012175", "255", "25,5''"},    {"012175", "32768", "9h  3' 17''"},
      {"012011", "abc", ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(QString("%1 %2").arg(c.modulo, c.tempo).toStdString());
    PLCSCENARI& w = disegna({{{5, c.tempo}}}, c.modulo);
    EXPECT_EQ(w.LabelA9[1]->text(), c.testo);
  }
  // Both times of the new generation: the short second one is no text.
  PLCSCENARI& w = disegna({{{5, "100"}, {6, "5"}}}, "012175");
  EXPECT_EQ(PLCSCENARI::figura(w.Image9[1]), "TIMER_3");
  EXPECT_EQ(w.LabelA9[1]->text(), "10,0''");
  EXPECT_EQ(w.LabelB9[1]->text(), "");
}

// Empty or malformed columns read as 0; a count larger than the table
// draws the lines there are; a table never filled draws no rows.
TEST(OutputDiagramRows, MalformedLinkLinesDrawWithoutFailing) {
  progetto();
  PLCSCENARI& w = disegna({Riga{}, {{3, "abc"}, {4, "-5"}, {5, "x"}, {8, "1"}, {11, "/"}}});
  ASSERT_EQ(w.NUMERO_RIGA, 2);
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(mostrato(w.Line5[p]));
    EXPECT_TRUE(mostrato(w.Line7[p]));
    EXPECT_FALSE(mostrato(w.Line6[p]));
    EXPECT_FALSE(mostrato(w.Line8[p]));
    EXPECT_EQ(w.LabelA7[p]->text(), "ON/OFF");
    EXPECT_EQ(PLCSCENARI::figura(w.Image9[p]), "");
    EXPECT_EQ(PLCSCENARI::figura(w.Image8[p]), "");
    EXPECT_EQ(colors::foreColor(w.SOTTO1[p]), colors::foreColor(w.SOTTO1[0]));
  }
  EXPECT_EQ(w.LabelB5[1]->text(), "Set ");

  ASSOCIATI_A_UTILIZZATORE[0][0] = "7";  // says 7, holds 2
  w.Unload();
  PLCSCENARI& troppi = mostra();
  EXPECT_EQ(troppi.NUMERO_RIGA, 2);

  ASSOCIATI_A_UTILIZZATORE.clear();
  troppi.Unload();
  TIPO_UTILIZZATORE = "RELE";
  PLCSCENARI& nessuno = mostra();
  EXPECT_EQ(nessuno.NUMERO_RIGA, 0);
  EXPECT_EQ(nessuno.Line2.count(), 1);
}
