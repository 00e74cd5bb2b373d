// The links of a PID channel read into the climate window's tables: what the
// channel drives and what drives it, with the names of the points at the
// other end.
#include <gtest/gtest.h>

#include "fixtures/link_fixture.h"
#include "fixtures/point_list_fixture.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::insertLink;
using fixtures::Punto;
using fixtures::punto;

namespace {

MDIForm1& main() { return fixtures::mainWindow(); }

// A table as the climate window prepares it before each call.
void prepara(TextArray<2>& t) { t.ReDim({12, 30}); }

}  // namespace

// The table starts with 12 rows, so the thirteenth link forces it to grow while it is being
// filled. Row 1 is checked after the whole read, so growing must also keep the rows already
// written.
TEST(ClimateLinks, CommandSideKeepsEveryLinkButThoseIntoPidPointsAndGrowsPastTwelve) {
  fixtures::newProject();
  for (int k = 1; k <= 13; ++k) {
    // Output k of the module is stored as field k + 8: receiver 000A01/1 finds its name, "Uscita
    // 1", at field 9.
    punto({"000A01", QString::number(k + 8), QString::number(k), "RELE", "", "Uscita " + QString::number(k),
           "R" + QString::number(k)});
    insertLink(k, "000A01/" + QString::number(k), "000E05/160", "000100001",
               {{"on_", "on" + QString::number(k)}, {"tempo_on1", "7"}, {"ora", "12"}, {"notee", "nota"}});
  }
  // Of the receivers 34, 36 and 43 the reader drops 36 alone, so the range of PID points must not
  // be widened to take in its neighbours.
  insertLink(14, "000A01/36", "000E05/160");  // a PID channel point: left out
  insertLink(15, "000A01/34", "000E05/160");
  insertLink(16, "000A01/43", "000E05/160");
  insertLink(17, "000A01/2", "000E05/161");   // another channel

  prepara(COLLEGAMENTI_PID);
  main().LEGGI_COLLEGAMENTI_PID("000E05/160");
  const TextArray<2>& t = COLLEGAMENTI_PID;
  EXPECT_EQ(ESITO_LETTURA_LINK, "ESISTE_GIA");
  // The row count is kept as text in cell (0, 0): 13 relays plus receivers 34 and 43 make 15.
  // Links 14 and 17 are not counted.
  ASSERT_EQ(t(0, 0), "15");
  const QString idUscita1 = fixtures::scalar("SELECT ID FROM nick WHERE nick = 'Uscita 1'");
  EXPECT_EQ(t(1, 1), idUscita1);
  EXPECT_EQ(t(1, 2), "Uscita 1");
  EXPECT_EQ(t(1, 3), "000A01/1");
  EXPECT_EQ(t(1, 4), "1");
  EXPECT_EQ(t(1, 5), "on1");
  EXPECT_EQ(t(1, 7), "000100001");
  EXPECT_EQ(t(1, 9), "");
  EXPECT_EQ(t(1, 10), "7");
  EXPECT_EQ(t(1, 20), "R1");
  EXPECT_EQ(t(1, 21), "12");
  // Columns 22 to 25 are filled by the receiver-side readers. Here they stay empty even though the
  // link has a note in notee.
  for (int f = 22; f <= 25; ++f) EXPECT_EQ(t(1, f), "") << "field " << f;
  EXPECT_EQ(t(13, 2), "Uscita 13");
  EXPECT_EQ(t(13, 20), "R13");
  // Receivers 34 and 43 have rows; their points have no name.
  EXPECT_EQ(t(14, 3), "000A01/34");
  EXPECT_EQ(t(14, 2), "");
  EXPECT_EQ(t(15, 3), "000A01/43");
}

TEST(ClimateLinks, NoLinkLeavesTheTableAsItWas) {
  fixtures::newProject();
  insertLink(1, "000A01/36", "000E05/160");
  prepara(COLLEGAMENTI_PID);
  // A mark in an otherwise empty table; it disappears if the reader clears or resizes the table
  // before it knows that there are links.
  COLLEGAMENTI_PID.set("segno", 3, 3);
  // The quote in the identifier must be treated as data: the search finds nothing and raises no
  // error.
  main().LEGGI_COLLEGAMENTI_PID("000E'05/160");
  EXPECT_EQ(ESITO_LETTURA_LINK, "NUOVO");
  // Empty, not "0": the count cell is not written when no link is found, unlike the case below
  // where links are found and all are dropped.
  EXPECT_EQ(COLLEGAMENTI_PID(0, 0), "");
  EXPECT_EQ(COLLEGAMENTI_PID(3, 3), "segno");

  // Links found but all into PID points: a count of 0.
  main().LEGGI_COLLEGAMENTI_PID("000E05/160");
  EXPECT_EQ(ESITO_LETTURA_LINK, "ESISTE_GIA");
  EXPECT_EQ(COLLEGAMENTI_PID(0, 0), "0");

  prepara(COLLEGAMENTI_PID2);
  main().LEGGI_COLLEGAMENTI_PID2("000E05/20");
  EXPECT_EQ(ESITO_LETTURA_LINK, "NUOVO");
  EXPECT_EQ(COLLEGAMENTI_PID2(0, 0), "");
}

TEST(ClimateLinks, ReceiverSideNamesTheCommandPointWithItsMarks) {
  fixtures::newProject();
  LINGUE::ITALIANO();
  punto({"000A01", "4", "4", "INPUT", "P", "Pulsante 4", "R4"});
  punto({"000A01", "12", "4", "RELE", "", "Uscita 12"});
  punto({"000A01", "3", "3", "INPUT", "P", "Ingresso 3"});
  punto({"000A01", "9", "1", "RELE", "", "Uscita 9"});
  // With option T, command number 12 stands for input 12 - 8 = 4, so the name is "Pulsante 4" and
  // not that of the relay at field 12. The 1 in sixth place of the mode adds the inverted mark.
  insertLink(1, "000E05/20", "000A01/12", "000001000", {{"opzione", "T"}, {"notee", "n1"}, {"NOME_VOCALE", "v1"}});
  // With option E, number 20 stands for the point at field 20 - 8 = 12, whose name gets the prefix
  // MSG[123].
  insertLink(2, "000E05/20", "000A01/20", "000100001", {{"opzione", "E"}});
  insertLink(3, "000E05/20", "000A01/3", "000100001", {{"opzione", "P"}});
  // A small t is not the T of the first link: nothing is subtracted and number 9 names the point
  // at field 9.
  insertLink(4, "000E05/20", "000A01/9", "000100001", {{"opzione", "t"}});
  insertLink(5, "000E05/21", "000A01/3");
  const QStringList nomi = {"Pulsante 4  (INVERTITO)   " + MSG[76], MSG[123] + "Uscita 12", "Ingresso 3", "Uscita 9"};

  prepara(COLLEGAMENTI_PID2);
  main().LEGGI_COLLEGAMENTI_PID2("000E05/20");
  prepara(COLLEGAMENTI_PID3);
  main().LEGGI_COLLEGAMENTI_PID3("000E05/20");
  EXPECT_EQ(ESITO_LETTURA_LINK, "ESISTE_GIA");
  // The two readers fill separate tables with the same names and link fields; they differ in
  // column 20, checked after the loop.
  for (const TextArray<2>* t : {&COLLEGAMENTI_PID2, &COLLEGAMENTI_PID3}) {
    ASSERT_EQ((*t)(0, 0), "4");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ((*t)(k, 2), nomi[k - 1]) << "row " << k;
    EXPECT_EQ((*t)(1, 1), fixtures::scalar("SELECT ID FROM nick WHERE nick = 'Pulsante 4'"));
    EXPECT_EQ((*t)(1, 3), "000E05/20");
    // On this side column 3 keeps the receiver and column 22 the command point as stored in the
    // link, before the 8 is subtracted for the name.
    EXPECT_EQ((*t)(1, 22), "000A01/12");
    EXPECT_EQ((*t)(1, 23), "T");
    EXPECT_EQ((*t)(1, 24), "n1");
    EXPECT_EQ((*t)(1, 25), "v1");
  }
  // The first reader writes the constant "N" here, while the other one copies the text given as
  // last value of the point, "R4", or leaves the cell empty if there is none.
  EXPECT_EQ(COLLEGAMENTI_PID2(1, 20), "N");
  EXPECT_EQ(COLLEGAMENTI_PID2(3, 20), "N");
  EXPECT_EQ(COLLEGAMENTI_PID3(1, 20), "R4");
  EXPECT_EQ(COLLEGAMENTI_PID3(3, 20), "");
}

TEST(ClimateLinks, ReceiverSideGrowsPastTwelveLinks) {
  fixtures::newProject();
  // No points are stored for these commands: the links must get their rows even when no name is
  // found.
  for (int k = 1; k <= 20; ++k) insertLink(k, "000E05/24", "000A01/" + QString::number(k), "000100001", {{"opzione", "P"}});
  prepara(COLLEGAMENTI_PID3);
  main().LEGGI_COLLEGAMENTI_PID3("000E05/24");
  ASSERT_EQ(COLLEGAMENTI_PID3(0, 0), "20");
  EXPECT_EQ(COLLEGAMENTI_PID3(20, 22), "000A01/20");
  // Row 13 is the first one past the prepared size.
  EXPECT_EQ(COLLEGAMENTI_PID3(13, 22), "000A01/13");
}
