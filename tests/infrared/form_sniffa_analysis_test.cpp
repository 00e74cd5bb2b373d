// The learner window's timing analysis and code record over capture lists
// put in place as the learner leaves them: the minima, the distinct
// lengths, the classes in their fields, the averaged listing, the header
// strings and the symbol pieces.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QStringList>
#include <vector>

#include "fixtures/project_fixture.h"
#include "infrared/form_sniffa.h"
#include "infrared/variabili_infrarossi.h"
#include "kit/dialogs.h"

using namespace VARIABILI;

namespace {

class Analysis : public ::testing::Test {
 protected:
  Form_sniffa& w = Forms::get<Form_sniffa>();

  // A capture as the learner leaves it, after the reset of START.
  void capture(const QStringList& entries) {
    w.AZZERA();
    for (int i = 0; i < entries.size(); ++i) ELENCO_IMPULSI[static_cast<size_t>(i + 1)] = entries[i];
    NUMERO_IMPULSI = static_cast<int32_t>(entries.size());
  }
  static QStringList texts(const ControlArray<QLineEdit>& fields) {
    QStringList out;
    for (auto [i, f] : fields) out << f->text();
    return out;
  }
  static QStringList entries(int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i) out << ELENCO_IMPULSI[static_cast<size_t>(i)];
    return out;
  }
  // A capture of n entries E23, B60, E23, B60 ... whose classes are in
  // place ("23" and "60"), built into pieces.
  void build(int n, const QString& extra = QString()) {
    QStringList e;
    for (int i = 1; i <= n; ++i) e << (i % 2 ? "E23" : "B60");
    if (!extra.isEmpty()) e[0] = extra;
    capture(e);
    w.Text9[0]->setText("23");
    w.Text10[0]->setText("60");
    COSTANTE_PORTANTE_1 = "55";
    COSTANTE_PORTANTE_2 = "84";
    w.COSTANTI();
    w.NOME_APPARATO();
    w.PREPARA2();
  }
  static int pieces() {
    int n = 0;
    while (n < kPostiPezzi && !PEZZI_CODICE[static_cast<size_t>(n + 1)].isEmpty()) ++n;
    return n;
  }
};

}  // namespace

TEST_F(Analysis, DistinctLengthsAndClasses) {
  struct Case {
    const char* name;
    QStringList capture;
    QStringList paket, pause;           // Text6(1..5), Text7(1..7)
    QStringList emissions, pauses;      // Text9(0..3), Text10(0..5)
    QStringList after;                  // the capture after the averaging
  };
  const QStringList e5 = {"", "", "", "", ""}, p7 = {"", "", "", "", "", "", ""};
  const QStringList none4 = {"", "", "", ""}, none6 = {"", "", "", "", "", ""};
  const std::vector<Case> cases = {
      {"two emissions far apart", {"E10", "E14"}, {"14", "10", "", "", ""}, p7, {"14", "10", "", ""}, none6,
       {"E10", "E14"}},
      {"three near emissions", {"E50", "E52", "E51"}, {"51", "52", "50", "", ""}, p7, {"51", "", "", ""}, none6,
       {"E51", "E51", "E51"}},
      {"pauses come back", {"B5", "B15", "B5"}, e5, {"15", "5", "", "", "", "", ""}, none4,
       {"15", "5", "", "", "", ""}, {"B5", "B15", "B5"}},
      {"20.5 rounds to 20", {"E20", "E21"}, {"21", "20", "", "", ""}, p7, {"20", "", "", ""}, none6, {"E20", "E20"}},
      {"21.5 rounds to 22", {"E21", "E22"}, {"22", "21", "", "", ""}, p7, {"22", "", "", ""}, none6, {"E22", "E22"}},
      // 10 is pushed out of the five fields; the fifth gives no class.
      {"six emissions far apart", {"E10", "E20", "E30", "E40", "E50", "E60"}, {"60", "50", "40", "30", "20"}, p7,
       {"60", "50", "40", "30"}, none6, {"E10", "E20", "E30", "E40", "E50", "E60"}},
      // Seven pause lengths: the six class fields take the first six; the
      // seventh has no field.
      {"seven pauses far apart", {"B10", "B20", "B30", "B40", "B50", "B60", "B70"}, e5,
       {"70", "60", "50", "40", "30", "20", "10"}, none4, {"70", "60", "50", "40", "30", "20"},
       {"B10", "B20", "B30", "B40", "B50", "B60", "B70"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    capture(c.capture);
    w.ANALIZZA_TEMPI();
    EXPECT_EQ(texts(w.Text6), c.paket);
    EXPECT_EQ(texts(w.Text7), c.pause);
    EXPECT_EQ(texts(w.Text9), c.emissions);
    EXPECT_EQ(texts(w.Text10), c.pauses);
    EXPECT_EQ(entries(static_cast<int>(c.capture.size())), c.after);
  }
}

TEST_F(Analysis, MinimaAndListing) {
  capture({"E300", "E255", "B40", "B31", "", "E20", "B3"});
  w.ANALIZZA_TEMPI();
  // The minima and the lists take the entries after an empty one too; the
  // listing ends at it.
  EXPECT_EQ(w.Text4->text(), "20");
  EXPECT_EQ(w.Text5->text(), "3");
  EXPECT_EQ(Form_sniffa::elenco(w.Text8),
            "\r\nDATI      300\r\nDATI      255\r\nBUCO                 40\r\nBUCO                 31");

  capture({"E300", "E256"});
  w.ANALIZZA_TEMPI();
  EXPECT_EQ(w.Text4->text(), "255");
  EXPECT_EQ(w.Text5->text(), "25500");

  capture({"E51", "B5"});
  w.ANALIZZA_TEMPI();
  EXPECT_EQ(Form_sniffa::elenco(w.Text8), "\r\nDATI      51\r\nBUCO                 5");
}

TEST_F(Analysis, ClassAveragingShowsItsProgress) {
  capture({"E98", "E99", "E100", "E103", "B99"});
  CONTATORE_AVANZAMENTO = 0;
  RIFERIMENTO_CLASSE = 100;
  w.MEDIA_CLASSE("E");
  EXPECT_EQ(MEDIA_CALCOLATA, 100);
  EXPECT_EQ(entries(5), (QStringList{"E100", "E100", "E100", "E100", "B99"}));
  EXPECT_EQ(w.Label14->text(), "1000");
  EXPECT_EQ(w.Label13->text(), "");  // the last entry examined, 1000, is empty
}

TEST_F(Analysis, HeaderStringsFromTheClassFields) {
  capture({"E23", "B60"});
  w.Text9[0]->setText("23");
  w.Text9[1]->setText("60");
  COSTANTE_PORTANTE_1 = "55";
  COSTANTE_PORTANTE_2 = "84";
  w.COSTANTI();
  EXPECT_EQ(INTESTAZIONE_SEQ1, "00003754" "0017" "003C");
  EXPECT_EQ(INTESTAZIONE_SEQ2, "0000000000000000");
  EXPECT_EQ(INTESTAZIONE_SEQ3, "0000000000000000");
  EXPECT_EQ(INTESTAZIONE_SEQ4, "000000000000    ");
  EXPECT_EQ(CLASSE_E3, "00");
  EXPECT_EQ(CLASSE_B6, "00");

  // Without a carrier the constants become "00".
  COSTANTE_PORTANTE_1.clear();
  COSTANTE_PORTANTE_2.clear();
  w.COSTANTI();
  EXPECT_EQ(COSTANTE_PORTANTE_1, "00");
  EXPECT_EQ(INTESTAZIONE_SEQ1.left(8), "00000000");
}

TEST_F(Analysis, SymbolPiecesInGroupsOfFour) {
  const QString full(32, '0');
  struct Case {
    const char* name;
    int entries;
    int pieces;
    int records;  // added to NUMERO_RECORD_IR
  };
  const std::vector<Case> cases = {
      {"128 entries", 128, 4, 1},
      {"entry 129 filled", 129, 8, 1},
      {"entry 512 the last", 512, 16, 1},
      {"entry 513 filled", 513, 20, 2},
      // All of them: the build ends without reading past entry 1000; the
      // record keeps its first 20 pieces.
      {"1000 entries", 1000, 32, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NUMERO_RECORD_IR = "7";
    build(c.entries);
    EXPECT_EQ(pieces(), c.pieces);
    EXPECT_EQ(NUMERO_RECORD_IR, QString::number(7 + c.records));
    for (int k = 1; k <= c.pieces; ++k) EXPECT_EQ(PEZZI_CODICE[static_cast<size_t>(k)].size(), 32) << k;
  }

  // 128 matched entries: the pieces are their symbols.
  build(128);
  EXPECT_EQ(PEZZI_CODICE[1], QString("80").repeated(16));
  // After the capture, up to the end of its group, "0".
  build(12);
  EXPECT_EQ(PEZZI_CODICE[1], QString("80").repeated(6) + QString(20, '0'));
  EXPECT_EQ(PEZZI_CODICE[4], full);
  EXPECT_EQ(PEZZI_CODICE[5], "");
  // An emission that matches no class gives no symbol.
  build(128, "E24");
  EXPECT_EQ(PEZZI_CODICE[1].size(), 31);
  EXPECT_EQ(PEZZI_CODICE[1].left(3), "080");
  // An empty entry 129 in a longer capture ends the build there.
  build(300);
  ELENCO_IMPULSI[129].clear();
  w.NOME_APPARATO();
  w.PREPARA2();
  EXPECT_EQ(pieces(), 4);
}
