// The link store on a real project file: reading, finding and adding links,
// the "Pg" marks, deletions and presence tests, checked with SQL.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "fixtures/link_fixture.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::count;
using fixtures::scalar;
using fixtures::addModule;
using fixtures::insertLink;

namespace {

MDIForm1& main() { return fixtures::mainWindow(); }

// Clears first, because azzera_per_link would empty the receiver and the mode if it ran after they
// are set. The output is what follows the slash: mid(7) of "012315/3" is "3". The event stays "2"
// whatever transmitter is passed.
void standardRecord(const QString& receiver, const QString& transmitter = "045614/2") {
  main().azzera_per_link();
  LINK_IDENTIFICATIVO_RX = receiver;
  LINK_IDENTIFICATIVO_TX = transmitter;
  LINK_OUT_RX = receiver.mid(7);
  LINK_IN_TX = "2";
  LINK_MODO = "000100001";
  LINK_ON = "251";
  LINK_OFF = "9";
  LINK_TEMPO_ON2 = "10";
}

// AGGIUNGI_LINK empties the two variables it is given, so each call hands it fresh local copies.
void add(const QString& wiz = "0", const QString& action = "0") {
  QString w = wiz, a = action;
  main().AGGIUNGI_LINK(w, a);
}

// The column text goes into the SELECT as it stands, so callers can also pass an expression such
// as "length(PROG1)".
QString column(int64_t id, const QString& col) {
  return scalar("SELECT " + col + " FROM associazioni WHERE ID = " + QString::number(id));
}

}  // namespace

// An empty table starts at 1. With 3, 9 and 4 stored the next ID is 10: neither the gap at 5 nor
// one more than the last inserted row.
TEST(LinkStore, NewLinkTakesHighestIdPlusOne) {
  fixtures::newProject();
  standardRecord("012315/3");
  add();
  EXPECT_EQ(scalar("SELECT group_concat(ID) FROM associazioni"), "1");

  // The record survives an add, so the later calls store the same link again without filling it
  // anew.
  fixtures::connection().Execute("DELETE FROM associazioni");
  for (int id : {3, 9, 4}) insertLink(id, "0A0011/1", "0B0011/1");
  add();
  EXPECT_EQ(scalar("SELECT max(ID) FROM associazioni"), "10");
  EXPECT_EQ(count("associazioni"), 4);

  // IDs past the 16-bit range go on counting.
  insertLink(40000, "0A0011/1", "0B0011/2");
  add();
  EXPECT_EQ(scalar("SELECT max(ID) FROM associazioni"), "40001");
}

TEST(LinkStore, NewLinkStoresTheRecordAndItsProgrammingStrings) {
  fixtures::newProject();
  struct Case {
    QString receiver;
    int prog1Length;
    QString prog1Start;
    int prog2Length;
    QString prog2Start;
  };
  // One receiver for each outcome: type 75 gets two extended strings of 39 characters, type 15
  // only a first string of 35, and type 05 two of 35.
  const Case cases[] = {
      {"0B3075/2", 39, "_0B30", 39, "_0B30"},
      {"012315/3", 35, "0123", 0, ""},
      {"0A2005/1", 35, "0A20", 35, "0A20"},
  };
  // A new project numbers its links from 1, so counting the passes gives the ID of the row just
  // added.
  int64_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.receiver.toStdString());
    standardRecord(c.receiver);
    // Set again in each pass, because adding a link empties the selection and the voice mark.
    LINK_SELEZIONE = "SEL";
    LINK_VOC = "V";
    LINK_NOME_VOCALE = "Luce dell'ingresso";
    add();
    ++id;
    EXPECT_EQ(column(id, "length(PROG1)"), QString::number(c.prog1Length));
    EXPECT_TRUE(column(id, "PROG1").startsWith(c.prog1Start));
    // coalesce makes a NULL second string count as length 0, like an empty one.
    EXPECT_EQ(column(id, "length(coalesce(PROG2,''))"), QString::number(c.prog2Length));
    EXPECT_TRUE(column(id, "PROG2").startsWith(c.prog2Start));
    // The global still holds the string built during the add, so the stored text can be compared
    // with it whole.
    EXPECT_EQ(column(id, "PROG1"), LINK_PROG1);
    EXPECT_EQ(column(id, "identificativoRX"), c.receiver);
    EXPECT_EQ(column(id, "identificativoTX"), "045614/2");
    EXPECT_EQ(column(id, "PROG"), "Pg");
    EXPECT_EQ(column(id, "NOME_VOCALE"), "Luce dell'ingresso");
    EXPECT_EQ(column(id, "selezione"), "SEL");
    EXPECT_EQ(column(id, "VOC"), "V");
    EXPECT_EQ(column(id, "Solo_se"), "00000000");
    // The record is kept but for the selection and the voice mark.
    EXPECT_EQ(LINK_SELEZIONE, "");
    EXPECT_EQ(LINK_VOC, "");
    EXPECT_EQ(LINK_IDENTIFICATIVO_RX, c.receiver);
  }
}

TEST(LinkStore, WizardNumberIsStoredOnlyForAWizard) {
  fixtures::newProject();
  standardRecord("012315/3");
  QString w = "0", a = "0";
  main().AGGIUNGI_LINK(w, a);
  EXPECT_EQ(w, "");  // the caller's variables are emptied
  EXPECT_EQ(a, "");
  add("4", "2");
  // The first link was added with wizard "0", which leaves both columns empty. The "|" keeps the
  // two values apart, so a number stored in the wrong column would show.
  EXPECT_EQ(column(1, "num_wizard") + "|" + column(1, "opzione_wizard"), "|");
  EXPECT_EQ(column(2, "num_wizard") + "|" + column(2, "opzione_wizard"), "4|2");
}

TEST(LinkStore, FindAnswersNewExistingOrValueSetting) {
  fixtures::newProject();
  insertLink(5, "012315/3", "045614/2", "000100001");
  insertLink(7, "012315/3", "045614/4", "01000000R");  // paired row only
  insertLink(40000, "012315/4", "045614/2", "000100001");

  struct Case {
    QString rx, tx, answer;
    int64_t id;
  };
  // The mode of the row found decides between the two positive answers: "000100001" gives
  // ESISTE_GIA, while "01000000R" gives IMPOSTA. The fourth case asks for "045614/20", which
  // begins with the stored "045614/2", so a prefix match would wrongly answer with ID 5.
  const Case cases[] = {
      {"012315/3", "045614/2", "ESISTE_GIA", 5},
      {"012315/3", "045614/4", "IMPOSTA", 7},
      {"012315/4", "045614/2", "ESISTE_GIA", 40000},
      {"012315/3", "045614/20", "NUOVO", 0},  // identifiers compare whole
      {"012315/3", "0456'4/2", "NUOVO", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.rx + " " + c.tx).toStdString());
    // A value no row has: on NUOVO the search must write 0 itself and not leave the ID of an
    // earlier search.
    ID_LINK_TROVATO = 99;
    LINK_IDENTIFICATIVO_RX = c.rx;
    LINK_IDENTIFICATIVO_TX = c.tx;
    main().CERCA_LINK_E();
    EXPECT_EQ(ESITO_RICERCA_LINK, c.answer);
    EXPECT_EQ(ID_LINK_TROVATO, c.id);
  }

  // The transmitter is still "0456'4/2" from the last case and matches no row, yet the link is
  // found: this search goes by the receiver. Rows 5 and 7 both have it, and 5 is the answer.
  LINK_IDENTIFICATIVO_RX = "012315/3";
  main().CERCA_LINK_SPEC();
  EXPECT_EQ(ESITO_RICERCA_LINK, "ESISTE_GIA");
  EXPECT_EQ(ID_LINK_TROVATO, 5);
  LINK_IDENTIFICATIVO_RX = "012315/9";
  main().CERCA_LINK_SPEC();
  EXPECT_EQ(ESITO_RICERCA_LINK, "NUOVO");
  EXPECT_EQ(ID_LINK_TROVATO, 0);
}

TEST(LinkStore, QuotesInValuesStayValues) {
  fixtures::newProject();
  insertLink(1, "012315/3", "045614/2");
  // The quote replaces one character, so the type is still "15" and the output still starts at
  // index 7.
  standardRecord("01'315/3", "04' OR '1'='1");
  add();
  EXPECT_EQ(count("associazioni"), 2);
  EXPECT_EQ(column(2, "identificativoTX"), "04' OR '1'='1");
  main().CERCA_LINK_E();
  EXPECT_EQ(ESITO_RICERCA_LINK, "ESISTE_GIA");
  EXPECT_EQ(ID_LINK_TROVATO, 2);
  main().LEGGI_ASSOCIAZIONE();
  EXPECT_EQ(ID_LINK_TROVATO, 2);
  // Pasted unescaped into the SQL, this text would make the condition true for every row and
  // delete link 1 too. Only link 2, whose transmitter really is this text, may go.
  main().CANCELLA_CHI_USA_MAT("04' OR '1'='1");
  EXPECT_EQ(scalar("SELECT group_concat(ID) FROM associazioni"), "1");
}

TEST(LinkStore, ModeByIdAndUnknownIds) {
  fixtures::newProject();
  insertLink(3, "012315/3", "045614/2", "01000000R");
  // 33000 is above 32767, so the ID would not fit a signed 16-bit integer.
  insertLink(33000, "012315/3", "045614/3", "000100001");
  main().DATI_DEL_LINK(3);
  EXPECT_EQ(MODO_DEL_LINK, "01000000R");
  main().DATI_DEL_LINK(33000);
  EXPECT_EQ(MODO_DEL_LINK, "000100001");
  // The mode read just before must not remain: an unknown ID empties it.
  main().DATI_DEL_LINK(4);
  EXPECT_EQ(MODO_DEL_LINK, "");
}

TEST(LinkStore, ReadFillsTheRecordWithNormalisedTimes) {
  fixtures::newProject();
  insertLink(4, "012315/2", "045614/2", "000100001",
             {{"opzione", "T"}, {"on_", "251"}, {"off_", "9"}, {"tempo_on1", " 5"}, {"tempo_on2", ""},
              {"tempo_off1", "1.5"}, {"notee", "N1"}, {"num_wizard", "7"}, {"vpart", "10"}, {"tsu", "11"},
              {"stsu", "12"}, {"vacc", "13"}, {"tgiu", "14"}, {"stgiu", "15"}, {"vspe", "16"},
              {"modo_col", "00000001"}, {"SPEC_9", "9"}});
  insertLink(9, "012315/2", "045614/2", "000000001");  // a later duplicate
  // Markers that show which channel arrays the read writes. Output 2 must replace those of channel
  // 2 and leave the others at "old".
  PARAMETRI_CANALE1.fill("old");
  PARAMETRI_CANALE3.fill("old");
  LINK_IDENTIFICATIVO_RX = "012315/2";
  LINK_IDENTIFICATIVO_TX = "045614/2";
  main().LEGGI_ASSOCIAZIONE();
  EXPECT_EQ(ESITO_LETTURA_LINK, "ESISTE_GIA");
  // Rows 4 and 9 join the same points; the lower ID wins, which the mode checked below confirms.
  EXPECT_EQ(ID_LINK_TROVATO, 4);
  EXPECT_EQ(LINK_OPZIONE, "T");
  EXPECT_EQ(LINK_MODO, "000100001");
  // Each level goes into two globals, so the joined text is 251, 251, 9, 9.
  EXPECT_EQ(LINK_ON + LINK_ON_LETTO + LINK_OFF + LINK_OFF_LETTO, "25125199");
  // Times are trimmed and an empty one becomes "0": " 5" gives "5" and "" gives "0", while "1.5"
  // passes unchanged. The PROG_ globals get the same normalised values.
  EXPECT_EQ(QStringList({LINK_TEMPO_ON1, LINK_TEMPO_ON2, LINK_TEMPO_OFF1, PROG_TEMPO_ON1, PROG_TEMPO_ON2}),
            QStringList({"5", "0", "1.5", "5", "0"}));
  EXPECT_EQ(LINK_NOTEE_SCELTA, "N1");
  EXPECT_EQ(NUMERO_WIZARD, "7");
  EXPECT_EQ(LINK_SPEC_9, "9");
  // Indexes 0-6 follow the order vpart, tsu, stsu, vacc, tgiu, stgiu, vspe; index 8 is the link's
  // mode and 9 its modo_col.
  const std::array<QString, 11> channel2{"10", "11", "12", "13", "14", "15", "16", "", "000100001", "00000001", ""};
  EXPECT_EQ(PARAMETRI_CANALE2, channel2);  // output 2 fills channel 2 only
  EXPECT_EQ(PARAMETRI_CANALE1[0], "old");
  EXPECT_EQ(PARAMETRI_CANALE3[0], "old");

  // Only the first digit of the output counts: output 12 is channel 1.
  insertLink(11, "012315/12", "045614/2", "000100001", {{"vpart", "77"}, {"opzione", "P"}});
  LINK_IDENTIFICATIVO_RX = "012315/12";
  main().LEGGI_ASSOCIAZIONE();
  EXPECT_EQ(PARAMETRI_CANALE1[0], "77");

  // A missing link changes only the results.
  LINK_IDENTIFICATIVO_TX = "045614/5";
  main().LEGGI_ASSOCIAZIONE();
  EXPECT_EQ(ESITO_LETTURA_LINK, "NUOVO");
  EXPECT_EQ(ID_LINK_TROVATO, 0);
  EXPECT_EQ(NUMERO_WIZARD, "0");
  // "P" comes from row 11, read just before. A failed read resets the wizard number but not the
  // fields of the record.
  EXPECT_EQ(LINK_OPZIONE, "P");
}

TEST(LinkStore, RgbReadTakesOnlyTheRowsOfTheSameLink) {
  fixtures::newProject();
  // With this user type the read goes on to the next two IDs for channels 2 and 3. Each must have
  // the same transmitter and the same receiver module to count.
  TIPO_UTILIZZATORE = "RGB";
  LINK_IDENTIFICATIVO_TX = "045614/2";

  // A complete triple: channels 2 and 3 from IDs 11 and 12.
  insertLink(10, "0B3075/1", "045614/2", "000100001", {{"modo_col", "A"}, {"vpart", "1"}});
  insertLink(11, "0B3075/2", "045614/2", "000100001", {{"modo_col", "B"}, {"vpart", "2"}});
  insertLink(12, "0B3075/3", "045614/2", "000100001", {{"modo_col", "C"}, {"vpart", "3"}});
  LINK_IDENTIFICATIVO_RX = "0B3075/1";
  main().LEGGI_ASSOCIAZIONE();
  EXPECT_EQ(PARAMETRI_CANALE1[0] + PARAMETRI_CANALE2[0] + PARAMETRI_CANALE3[0], "123");
  EXPECT_EQ(PARAMETRI_CANALE3[8], "000100001");
  // Every channel row read overwrites this global, so a complete triple leaves the value of the
  // third.
  EXPECT_EQ(LINK_MODO_COL, "C");

  // The rows after ID 20 belong to other links: they are treated as missing.
  insertLink(20, "0C3075/1", "045614/2", "000100001", {{"modo_col", "X"}, {"vpart", "4"}});
  insertLink(21, "0C3075/2", "099914/2", "000100001", {{"modo_col", "Y"}, {"vpart", "5"}});
  insertLink(22, "0C3075/3", "045614/2", "000100001", {{"modo_col", "Z"}, {"vpart", "6"}});
  // Clears what the complete triple left, so that a channel wrongly taken from rows 21 or 22 would
  // show.
  PARAMETRI_CANALE2.fill("kept");
  PARAMETRI_CANALE3.fill("kept");
  LINK_IDENTIFICATIVO_RX = "0C3075/1";
  main().LEGGI_ASSOCIAZIONE();
  EXPECT_EQ(PARAMETRI_CANALE1[0], "4");
  EXPECT_EQ(PARAMETRI_CANALE2[0], "kept");
  EXPECT_EQ(PARAMETRI_CANALE3[0], "kept");  // ID 22 is not read after a missing 21
  // Only the first row was accepted, so its value is the last one written.
  EXPECT_EQ(LINK_MODO_COL, "X");

  // A following row into another module is not a channel of this link either.
  insertLink(30, "0D3075/1", "045614/2", "000100001", {{"vpart", "7"}});
  insertLink(31, "0E3075/2", "045614/2", "000100001", {{"vpart", "8"}});
  LINK_IDENTIFICATIVO_RX = "0D3075/1";
  main().LEGGI_ASSOCIAZIONE();
  // Row 31 has the right transmitter and output 2, but its receiver is module 0E30 and not 0D30.
  // The marker set before the previous read is still there.
  EXPECT_EQ(PARAMETRI_CANALE2[0], "kept");
}

// Works on the globals alone and needs no project. The joined values check several fields at once:
// "045614/2", "2", "V" and "N" must all survive, while the conditions, day and week go back to
// zeros and not to empty text.
TEST(LinkStore, ClearingTheRecordKeepsTheCommandSide) {
  LINK_IDENTIFICATIVO_RX = "012315/3";
  LINK_IDENTIFICATIVO_TX = "045614/2";
  LINK_IN_TX = "2";
  LINK_VOC = "V";
  LINK_MODO = "000100001";
  PROG_TEMPO_ASP2 = "5";
  LINK_NOTEE_SCELTA = "N";
  main().azzera_per_link();
  EXPECT_EQ(LINK_IDENTIFICATIVO_RX + LINK_MODO + PROG_TEMPO_ASP2, "");
  EXPECT_EQ(LINK_IDENTIFICATIVO_TX + LINK_IN_TX + LINK_VOC + LINK_NOTEE_SCELTA, "045614/22VN");
  EXPECT_EQ(LINK_SOLO_SE + LINK_GIORNO + LINK_SETTIMANA, "0000000000000000000");
}

TEST(LinkStore, PresenceTests) {
  fixtures::newProject();
  insertLink(1, "012315/1", "045614/10");
  COLLEGATO = "SI";
  // "045614/1" is the beginning of the stored "045614/10", so a prefix match would count it as
  // linked.
  main().CERCA_IN_SE_COLLEGATO("045614/1");  // no link: left as it was
  EXPECT_EQ(COLLEGATO, "SI");
  // Emptied by hand, because this test only ever sets the mark: a leftover "SI" would hide a
  // failed search.
  COLLEGATO.clear();
  main().CERCA_IN_SE_COLLEGATO("045614/10");
  EXPECT_EQ(COLLEGATO, "SI");
  main().CERCA_OUT_SE_COLLEGATO("012315/10");  // always starts empty
  EXPECT_EQ(COLLEGATO, "");
  main().CERCA_OUT_SE_COLLEGATO("012315/1");
  EXPECT_EQ(COLLEGATO, "SI");
}

TEST(LinkStore, BulkDeletionsByReceiverAndByTransmitter) {
  fixtures::newProject();
  // Inserted out of order, so that the expected 12 is the lowest ID and not the first or last row
  // added.
  for (int id : {40, 12, 15}) insertLink(id, "012315/1", "045614/" + QString::number(id));
  insertLink(50, "012315/10", "045614/2");
  insertLink(51, "099915/1", "012315/1");  // a link from the point

  // A deletion that matches nothing leaves the found ID alone, unlike the searches, which set it
  // to 0.
  ID_LINK_TROVATO = 99;
  main().CANCELLA_ASSOCIAZIONE_MAT("012315/2");
  EXPECT_EQ(ESITO_LETTURA_LINK, "NUOVO");
  EXPECT_EQ(ID_LINK_TROVATO, 99);

  main().CANCELLA_ASSOCIAZIONE_MAT("012315/1");
  EXPECT_EQ(ESITO_LETTURA_LINK, "ESISTE_GIA");
  EXPECT_EQ(ID_LINK_TROVATO, 12);
  // The inner SELECT sorts, since group_concat promises no order of its own. Row 50 stays because
  // "012315/10" is another point, and row 51 because it has the point as its transmitter.
  EXPECT_EQ(scalar("SELECT group_concat(ID) FROM (SELECT ID FROM associazioni ORDER BY ID)"), "50,51");

  // Deletes by transmitter, so it takes row 51, which the deletion by receiver had left.
  main().CANCELLA_CHI_USA_MAT("012315/1");
  EXPECT_EQ(ID_LINK_TROVATO, 51);
  EXPECT_EQ(scalar("SELECT group_concat(ID) FROM associazioni"), "50");

  main().CANCELLA_CHI_ATTIVA_MAT("012315/10");
  EXPECT_EQ(count("associazioni"), 0);
}
