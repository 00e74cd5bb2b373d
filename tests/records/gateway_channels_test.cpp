// The gateway-channel rows that every opened project gets.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "shell/mdiform1.h"

using namespace fixtures;

// Runs the check for gateway channels on a fresh project and inspects the resulting nick rows with
// SQL. The first test calls it twice over two ordinary rows, so it covers both where the new rows
// go and that a repeat adds nothing. The second starts from a single channel row and shows that
// its presence alone stops the filling.
TEST(GatewayChannels, AddedOnceAfterTheHighestRow) {
  newProject();
  // The highest n_ins (4) and the highest ID (30) sit in different rows, so each maximum must be
  // looked up by itself: the channels get n_ins 5 and IDs 31 to 285.
  insertRow("nick", {{"ID", "7"}, {"n_ins", "4"}, {"codice", "000A01"}, {"campo", "1"}, {"nick", "Luce"}});
  insertRow("nick", {{"ID", "30"}, {"n_ins", "2"}, {"codice", "000B01"}, {"campo", "1"}});

  mainWindow().CONTROLLA_PRESENZA_QWG();
  mainWindow().CONTROLLA_PRESENZA_QWG();

  EXPECT_EQ(scalar("SELECT count(*) || ' ' || min(ID) || ' ' || max(ID) || ' ' || count(DISTINCT n_ins) || ' ' || "
                   "max(n_ins) FROM nick WHERE codice = 'FFFEFF'"),
            "255 31 285 1 5");
  // A NULL would make these comparisons NULL and slip through uncounted; the typeof check further
  // down closes that gap.
  EXPECT_EQ(scalar("SELECT count(*) FROM nick WHERE codice = 'FFFEFF' AND (campo <> ID - 30 OR "
                   "numero_filo <> campo OR nick <> 'QWG  ' || campo)"),
            "0");
  // Joining with || gives NULL as soon as one operand is NULL, so this text also proves that the
  // unset columns hold empty text.
  EXPECT_EQ(scalar("SELECT ID || '|' || campo || '|' || numero_filo || '|' || tipologia || '|' || Ing || '|' || "
                   "Usc || Spec || Proj || Ris || _and || reciproci || S1 || S2 || S3 || S4 || S5 || S6 || testo "
                   "|| '|' || nick FROM nick WHERE codice = 'FFFEFF' AND campo = '255'"),
            "285|255|255|QWG|C||QWG  255");
  EXPECT_EQ(scalar("SELECT count(*) FROM nick WHERE codice = 'FFFEFF' AND OUT_UNIVOCO IS NOT NULL"), "0");
  // Stored as every row the program writes is stored: the numbers as the
  // columns' types make them, the empty columns empty text, never NULL.
  EXPECT_EQ(scalar("SELECT group_concat(tipi, ' / ') FROM (SELECT DISTINCT typeof(ID) || ' ' || typeof(n_ins) || ' ' || "
                   "typeof(codice) || ' ' || typeof(campo) || ' ' || typeof(numero_filo) || ' ' || typeof(tipologia) "
                   "|| ' ' || typeof(Ing) || ' ' || typeof(Usc) || ' ' || typeof(S6) || ' ' || typeof(testo) || ' ' "
                   "|| typeof(nick) AS tipi FROM nick WHERE codice = 'FFFEFF')"),
            "integer integer text text text text text text text text text");
}

TEST(GatewayChannels, SomeChannelRowsAreKeptAsTheyAre) {
  newProject();
  insertRow("nick", {{"ID", "1"}, {"n_ins", "1"}, {"codice", "FFFEFF"}, {"campo", "3"}, {"nick", "Cancello"}});
  mainWindow().CONTROLLA_PRESENZA_QWG();
  EXPECT_EQ(count("nick"), 1);
  EXPECT_EQ(scalar("SELECT nick FROM nick"), "Cancello");
}
