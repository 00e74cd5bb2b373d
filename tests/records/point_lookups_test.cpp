// Point and name lookups, the point-text write and the naming of powerline
// command points.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace fixtures;
using namespace VARIABILI;

namespace {

// Extra pairs are appended after the four fixed columns, not merged into them, so a pair for campo
// would be a second entry and not a replacement.
void point(int id, const QString& code, const QString& campo, const QString& name, const Values& more = {}) {
  Values row = {{"ID", QString::number(id)}, {"codice", code}, {"campo", campo}, {"nick", name}};
  row.insert(row.end(), more.begin(), more.end());
  insertRow("nick", row);
}

}  // namespace

TEST(PointLookups, NamesOfPointsAndModules) {
  newProject();
  // Points 1 and 2 share a module code and differ in campo, so a lookup must match both columns to
  // tell them apart.
  point(1, "00A011", "1", "Ingresso", {{"Ris", "N"}, {"num_wizard", "4"}, {"Ing", "p"}});
  point(2, "00A011", "9", "Luce dell'ingresso");
  point(3, "00%011", "1", "Percento");
  insertRow("attive", {{"ID", "1"}, {"Codice", "00A011"}, {"nome", "Quadro"}});
  insertRow("logiche_HW", {{"ID", "1"}, {"Codice", "00A011"}, {"NOME1", "Notte"}});
  MDIForm1& m = mainWindow();

  // The stored code has six characters, so the AB suffix must not spoil the match. LEGGI_NICK
  // rewrites camp in place, here from 200 to 1, but leaves code as it was given.
  QString code = "00A011AB", camp = "200";
  m.LEGGI_NICK(code, camp);
  EXPECT_EQ(camp, "1");
  EXPECT_EQ(code, "00A011AB");
  EXPECT_EQ(NICK_TROVATO + "|" + ID_NICK_TROVATO + "|" + RIS_NICK_TROVATO + "|" + WIZARD_NICK_TROVATO, "Ingresso|1|N|4");
  camp = "9";
  m.LEGGI_NICK(code, camp);
  EXPECT_EQ(NICK_TROVATO, "Luce dell'ingresso");
  // The module has no point 3. All four results are emptied, so the name found just before cannot
  // be taken for this point's.
  camp = "3";
  m.LEGGI_NICK(code, camp);
  EXPECT_EQ(NICK_TROVATO + ID_NICK_TROVATO + RIS_NICK_TROVATO + WIZARD_NICK_TROVATO, "");
  code = "00_011";  // "_" is not a pattern
  camp = "1";
  m.LEGGI_NICK(code, camp);
  EXPECT_EQ(NICK_TROVATO, "");

  // Unlike LEGGI_NICK, this lookup cuts the caller's code to its six stored characters. It also
  // returns the Ing value through NICK_TROVATO, overwriting any name held there.
  code = "00A011AB";
  m.LEGGI_TIPO_ING(code, "1");
  EXPECT_EQ(code, "00A011");
  EXPECT_EQ(NICK_TROVATO, "p");

  // The previous call shortened code, so the suffix is put back to show that this lookup cuts it
  // too.
  code = "00A011AB";
  m.LEGGI_NICK_LOGICA1(code);
  EXPECT_EQ(code, "00A011");
  EXPECT_EQ(NICK_TROVATO, "Notte");
  // The row exists but has no NOME2, so the result is empty and the Notte of the first group does
  // not linger.
  m.LEGGI_NICK_LOGICA2(code);
  EXPECT_EQ(NICK_TROVATO, "");
  code = "00B011";
  // The preset shows that a missing logic row clears the name, where LEGGI_NOME_MODULO below keeps
  // it.
  NICK_TROVATO = "x";
  m.LEGGI_NICK_LOGICA1(code);
  EXPECT_EQ(NICK_TROVATO, "");

  code = "00A011AB";
  m.LEGGI_NOME_MODULO(code);
  EXPECT_EQ(code, "00A011");
  EXPECT_EQ(NICK_TROVATO, "Quadro");
  code = "00%011";  // no settings row: the previous name stays
  m.LEGGI_NOME_MODULO(code);
  EXPECT_EQ(NICK_TROVATO, "Quadro");
}

// The lookups use the second recordset: a walk of the first goes on.
TEST(PointLookups, LookupInsideAWalkOfTheFirstRecordset) {
  newProject();
  for (int p = 1; p <= 3; ++p) point(p, "00A011", QString::number(p), "P" + QString::number(p));
  MDIForm1& m = mainWindow();
  QStringList seen;
  m.RS.Open("SELECT * FROM nick ORDER BY ID", m.CN);
  for (; !m.RS.isEOF(); m.RS.MoveNext()) {
    // LEGGI_NICK can write to its second argument, so it gets a local copy of the field. Reopening
    // RS inside the lookup would lose the walk's place, and seen would no longer hold the three
    // names in order.
    QString camp = m.RS.text("campo");
    m.LEGGI_NICK(m.RS.text("codice"), camp);
    seen << NICK_TROVATO;
  }
  EXPECT_EQ(seen, QStringList({"P1", "P2", "P3"}));
}

TEST(PointLookups, PointOfAReceivedFrameSkipsDeletedModules) {
  newProject();
  // A module code ending in FF marks a deleted module. This row shares address 00A0 and campo 1
  // with the live one and has the lower ID, so a search that did not skip it could answer
  // Cancellato.
  point(1, "00A0FF", "1", "Cancellato", {{"Ing", "P"}});
  point(2, "00A011", "1", "Vivo", {{"Ing", "A"}});
  point(3, "00A011", "2", "Secondo", {{"Ing", "P"}});
  MDIForm1& m = mainWindow();
  m.LEGGI_INFO("00A0", "1");
  EXPECT_EQ(STATO_MODULO + "|" + INFO_NICK + "|" + INFO_CODICE, "MODULO_ESISTENTE|Vivo|00A011");
  // The filter flag follows the point's Ing value: A gives -1 here, and P gives 0 for the second
  // point.
  EXPECT_EQ(INFO_DA_FILTRARE, -1);
  m.LEGGI_INFO("00A0", "2");
  EXPECT_EQ(INFO_NICK, "Secondo");
  EXPECT_EQ(INFO_DA_FILTRARE, 0);
  // For an unknown address the state changes and the name is emptied, but INFO_CODICE still holds
  // the code of the previous call. Callers must look at STATO_MODULO before using it.
  m.LEGGI_INFO("00B0", "1");
  EXPECT_EQ(STATO_MODULO + "|" + INFO_NICK + "|" + INFO_CODICE, "NUOVO_MODULO||00A011");
}

TEST(PointLookups, PointRowByIdentifier) {
  newProject();
  // The two leading spaces of S1 must survive the read. S6 is stored as text and read as a whole
  // number.
  point(7, "00A011", "9", "Luce", {{"numero_filo", "9"}, {"tipologia", "LUCE"}, {"Usc", "N"}, {"Ing", "P"},
                                   {"Spec", "S"}, {"Ris", "N"}, {"S1", "  5D3"}, {"S6", "2.5"}});
  point(8, "00A011", "10", "", {{"S6", "3.5"}});
  point(9, "00A011", "11", "", {{"S6", ""}});
  MDIForm1& m = mainWindow();
  m.LEGGI_RIGA_ID(7);
  EXPECT_EQ(QStringList({PUNTO_CODICE, PUNTO_NUMERO_FILO, PUNTO_CAMPO, PUNTO_NICK, PUNTO_TIPOLOGIA, PUNTO_USC,
                         PUNTO_SPEC, PUNTO_NUO, PUNTO_S1}),
            QStringList({"00A011", "9", "9", "Luce", "LUCE", "N", "S", "NUO", "  5D3"}));
  EXPECT_EQ(PUNTO_S6, 2);
  m.LEGGI_RIGA_ID_DI_COMANDO(7);
  EXPECT_EQ(PUNTO_ING, "P");

  // Halves round to the even neighbour: 2.5 gave 2 above, while 3.5 gives 4. An empty S6 reads as
  // 0.
  struct { double id; int s6; } cases[] = {{8, 4}, {9, 0}};
  for (auto c : cases) {
    m.LEGGI_RIGA_ID(c.id);
    EXPECT_EQ(PUNTO_S6, c.s6) << c.id;
  }
  EXPECT_EQ(PUNTO_NUO, "");

  // An identifier without a row changes nothing.
  PUNTO_NUO = "NUO";
  PUNTO_NICK = "resta";
  m.LEGGI_RIGA_ID(99);
  // A fractional identifier matches no row. Cut to 7 it would load Luce, and rounded to 8 it would
  // set PUNTO_S6 to 4.
  m.LEGGI_RIGA_ID(7.5);
  m.LEGGI_RIGA_ID_DI_COMANDO(99);
  EXPECT_EQ(PUNTO_NUO + "|" + PUNTO_NICK + "|" + QString::number(PUNTO_S6), "NUO|resta|0");
}

TEST(PointLookups, LogicGroupsAndPointText) {
  newProject();
  insertRow("logiche_HW", {{"ID", "1"}, {"Codice", "00A011"}, {"GRUPPI3", "01"}, {"AZIONE3", "1"}, {"NOME3", "Tre"}});
  point(5, "00A011", "1", "Luce");
  MDIForm1& m = mainWindow();
  // A leftover name in group 1, for which the row has no NOME1, shows that LEGGI_LOGICA empties
  // the groups before filling them.
  LOGICA_NOME[1] = "vecchio";
  LOGICA_PRESENTE = "";
  m.LEGGI_LOGICA("00A011");
  EXPECT_EQ(LOGICA_NOME[1], "");
  EXPECT_EQ(LOGICA_GRUPPI[3] + "|" + LOGICA_AZIONE[3] + "|" + LOGICA_NOME[3], "01|1|Tre");
  EXPECT_EQ(LOGICA_PRESENTE, "SI");
  m.LEGGI_LOGICA("00B011");
  EXPECT_EQ(LOGICA_NOME[3], "");
  EXPECT_EQ(LOGICA_PRESENTE, "SI");  // kept when there is no row

  m.SCRIVI_NOTE("5", "Nota dell'installatore");
  EXPECT_EQ(scalar("SELECT testo FROM nick WHERE ID = 5"), "Nota dell'installatore");
  // Comparing whole dumps also catches a stray insert or a change to another row.
  const QString before = dump(connection());
  m.SCRIVI_NOTE("6", "niente");  // no such row: nothing happens
  EXPECT_EQ(dump(connection()), before);
}

// Powerline modulators: each unnamed point 8 takes the name of point 9 of
// its own module, and a second run changes nothing.
TEST(PointLookups, PowerlineNamesCommandPointsAfterTheirOwnPointNine) {
  newProject();
  point(1, "00A01F", "8", "");
  point(2, "00A01F", "9", "Sala");
  point(3, "00B01F", "8", "");        // no point 9 of its own
  point(4, "00C01F", "8", "Cucina");  // named already
  point(5, "00C01F", "9", "Altro");
  point(6, "00D011", "8", "");        // not a powerline module
  point(7, "00D011", "9", "Bagno");
  mainWindow().POWERLINE();
  // The inner query fixes the row order before the names are joined. Point 3 has no name to borrow
  // and gets the bare prefix with its trailing space.
  EXPECT_EQ(scalar("SELECT group_concat(ID || '=' || nick, ',') FROM (SELECT * FROM nick WHERE campo = '8' ORDER BY ID)"),
            "1=(COMANDO) Sala,3=(COMANDO) ,4=Cucina,6=");
  const QString before = dump(connection());
  // The prefix alone already counts as a name, so even point 3 is not prefixed again.
  mainWindow().POWERLINE();
  EXPECT_EQ(dump(connection()), before);
}
