// The report lists of a real project: the fixed columns of each row, the
// time texts, the identifiers kept whole, and the order of the link lists.
#include <gtest/gtest.h>

#include "exchange/report_lists.h"
#include "fixtures/link_fixture.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::insertLink;
using fixtures::insertRow;

namespace {

MDIForm1& main() { return fixtures::mainWindow(); }

void point(const QString& codice, const QString& campo, const QString& nick, const QString& tipologia = "RELE",
           const QString& ing = QString(), const QString& univoco = QString(), const QString& ris = QString()) {
  const QString id = fixtures::scalar("SELECT ifnull(max(ID), 0) + 1 FROM nick");
  insertRow("nick", {{"ID", id},
                     {"codice", codice},
                     {"campo", campo},
                     {"numero_filo", QString::number(campo.toInt() > 8 ? campo.toInt() - 8 : campo.toInt())},
                     {"tipologia", tipologia},
                     {"Ing", ing},
                     {"OUT_UNIVOCO", univoco},
                     {"Ris", ris},
                     {"nick", nick}});
}

// A project without any point or link of its own.
void emptyProject(const QString& name = QStringLiteral("Prova")) {
  fixtures::newProject(name);
  fixtures::connection().Execute("DELETE FROM nick");
  fixtures::connection().Execute("DELETE FROM associazioni");
}

// Rows 1 to N of a list.
QStringList listed(const std::vector<QString>& a) {
  QStringList out;
  for (int64_t r = 1; r <= NUM_RIGHE_ELENCO; ++r) out << a[size_t(r)];
  return out;
}

}  // namespace

TEST(ReportLists, LinkRowInFixedColumns) {
  emptyProject();
  point("0A1411", "9", "Luce dell'ingresso");
  point("045614", "3", "Pulsante \"sala\"", "INPUT", "P");
  insertLink(1, "0A1411/1", "045614/3", "000100001",
             {{"opzione", "P"}, {"tempo_on1", "19"}, {"tempo_on2", "161"}, {"Solo_se", "00000001"}});

  main().LISTA_PER_STAMPA_utilizzatore();
  ASSERT_EQ(NUM_RIGHE_ELENCO, 1);
  const QString times = "01h23'45\"   ---------   ---------   ";
  const QString tail = " SI  Tempi NON RETRIG.  Eseguito a condizione .. ";
  EXPECT_EQ(STAMPA_RIGA[1], "045614/3  Pulsante Solo ON     " + times + tail);
  EXPECT_EQ(STAMPA_ID_UTILIZZATORE[1], "0A1411/1 ");
  EXPECT_EQ(STAMPA_NOME_UTILIZZATORE[1], "Luce dell'ingresso");
  EXPECT_EQ(STAMPA_NOME_COMANDO[1], "Pulsante \"sala\"");

  main().LISTA_PER_STAMPA_comandi();
  EXPECT_EQ(STAMPA_RIGA[1], "0A1411/1  Pulsante Solo ON     " + times + tail);
}

TEST(ReportLists, TimesAndModeTexts) {
  struct Case {
    QString on1, on2, on_, off_, modo, opzione, expected;
  };
  const std::vector<Case> cases{
      {"19", "161", "", "", "000100001", "P", "Pulsante Solo ON     01h23'45\""},
      {"14", "16", "", "", "000000001", "P", "Pulsante Solo ON     01h00'00\""},
      {"255", "255", "", "", "000000001", "P", "Pulsante Solo ON     18h12'15\""},
      {"0", "59", "", "", "000000001", "t", "Colpetto Solo ON     00h00'59\""},
      {"", "", "252", "", "000000001", "T", "Tenuto   Solo OFF  ---------"},
      {"", "", "", "", "000001011", "E", "Evento   PassoPasso  ---------"},
      {"", "", "", "009", "000001001", "P", "Pulsante ON e OFF    ---------"},
      {"", "", "", "", "", "x", " ON e OFF    ---------"},
      {"", "", "", "", "011100101", "P", "Pulsante Solo ON     ---------   ---------   ---------    SI  Imposta"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    emptyProject("Caso " + QString::number(++n));
    insertLink(1, "0A1411/1", "045614/3", c.modo,
               {{"opzione", c.opzione}, {"tempo_on1", c.on1}, {"tempo_on2", c.on2}, {"on_", c.on_}, {"off_", c.off_}});
    main().LISTA_PER_STAMPA_utilizzatore();
    ASSERT_EQ(NUM_RIGHE_ELENCO, 1);
    EXPECT_EQ(STAMPA_RIGA[1].mid(10, c.expected.size()), c.expected);
  }
}

// A link into a module of the new generation (its point rows marked "N")
// prints each time in that module's base, tenths up to 25.5 s, then
// seconds, then minutes, with the tenth after a comma; a time and its
// blanks keep 12 columns (13 past 99 hours), so the columns after it stay
// under their headings. A link into an older module, listed beside it with
// the same pairs, prints seconds as ever.
TEST(ReportLists, EachTimeInTheBaseOfItsUserModule) {
  struct Case {
    QString high, low, extended, normal;
  };
  const std::vector<Case> cases{
      {"0", "5", "00h00'00,5\" ", "00h00'05\"   "},
      {"0", "255", "00h00'25,5\" ", "00h04'15\"   "},  // the last tenth
      {"1", "0", "00h00'26,5\" ", "00h04'16\"   "},    // the first second
      {"1", "34", "00h01'00,5\" ", "00h04'50\"   "},   // what the path wizard stores for 60 s
      {"127", "255", "09h02'17,5\" ", "09h06'07\"   "},  // the last second
      {"128", "0", "09h03'17,5\" ", "09h06'08\"   "},    // the first minute
      {"255", "255", "555h10'17,5\" ", "18h12'15\"   "},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extended.toStdString());
    emptyProject("Base " + QString::number(++n));
    point("5E5E70", "9", "Camera nuova", "RELE", "", "", "N");
    point("012011", "9", "Camera vecchia");
    point("045614", "3", "Pulsante", "INPUT", "P");
    const fixtures::Values times{{"opzione", "P"},     {"tempo_on1", c.high},  {"tempo_on2", c.low},
                                 {"tempo_asp1", c.high}, {"tempo_asp2", c.low}};
    insertLink(1, "5E5E70/1", "045614/3", "000100001", times);
    insertLink(2, "012011/1", "045614/3", "000100001", times);
    BASE_TEMPI = "NORMALE";  // as a link editor left it
    main().LISTA_PER_STAMPA_utilizzatore();
    ASSERT_EQ(NUM_RIGHE_ELENCO, 2);
    ASSERT_EQ(STAMPA_NOME_UTILIZZATORE[1], "Camera nuova");
    // After the identifier, the option and the mode: ON, OFF and wait times.
    const QString head = "045614/3  Pulsante Solo ON     ";
    EXPECT_EQ(STAMPA_RIGA[1], head + c.extended + "---------   " + c.extended + " SI  Tempi NON RETRIG.          ");
    EXPECT_EQ(STAMPA_RIGA[2], head + c.normal + "---------   " + c.normal + " SI  Tempi NON RETRIG.          ");
    EXPECT_EQ(BASE_TEMPI, "NORMALE");
  }
}

TEST(ReportLists, CommandPointOfHoldAndEventLinksNumberedFromNine) {
  emptyProject();
  point("045614", "3", "Tre");
  point("045614", "11", "Undici");
  insertLink(1, "0A1411/1", "045614/11", "000100001", {{"opzione", "T"}});
  insertLink(2, "0A1411/2", "045614/11", "000100001", {{"opzione", "E"}});
  insertLink(3, "0A1411/3", "045614/3", "000100001", {{"opzione", "t"}});
  main().LISTA_PER_STAMPA_utilizzatore();
  EXPECT_EQ(listed(STAMPA_NOME_COMANDO), (QStringList{"Tre", "Tre", "Tre"}));
}

// A link's points are named as the point lookup finds them: the module
// code in any letter case, and of two rows of one point the one with the
// lowest ID.
TEST(ReportLists, PointsNamedAsTheLookupFindsThem) {
  emptyProject();
  point("0a1411", "9", "Luce");
  insertRow("nick", {{"ID", "7"}, {"codice", "045614"}, {"campo", "3"}, {"nick", "Secondo"}});
  insertRow("nick", {{"ID", "2"}, {"codice", "045614"}, {"campo", "3"}, {"nick", "Primo"}});
  insertLink(1, "0A1411/1", "045614/3", "000000001", {{"opzione", "P"}});
  for (bool byUser : {true, false}) {
    SCOPED_TRACE(byUser ? "by user point" : "by command point");
    if (byUser) main().LISTA_PER_STAMPA_utilizzatore();
    else main().LISTA_PER_STAMPA_comandi();
    EXPECT_EQ(STAMPA_NOME_UTILIZZATORE[1], "Luce");
    EXPECT_EQ(STAMPA_NOME_COMANDO[1], "Primo");
  }
}

TEST(ReportLists, IdentifiersAreNeverCut) {
  emptyProject();
  point("0A1411", "9", "Luce");
  point("0A1411", "10", "Luce");
  point("FFFEFF", "1", "Canale uno");
  insertLink(1, "0A1411/1", "FFFEFF/200", "000000001", {{"opzione", "P"}});
  insertLink(2, "0A1411/2", "FFFEFF/201", "000000001", {{"opzione", "P"}});
  insertLink(3, "0A1411/2", "045614/3", "000000001", {{"opzione", "P"}});
  insertLink(4, "0A1411/2", "045614/10", "000000001", {{"opzione", "P"}});
  insertLink(5, "0A1411/2", "04561/3", "000000001", {{"opzione", "P"}});

  main().LISTA_PER_STAMPA_utilizzatore();
  // One name: the links keep their ID order.
  EXPECT_EQ(listed(STAMPA_ID_COMANDO),
            (QStringList{"FFFEFF/200", "FFFEFF/201", "045614/3 ", "045614/10", "04561/3 "}));
  const QStringList rows = listed(STAMPA_RIGA);
  EXPECT_TRUE(rows[0].startsWith("FFFEFF/200 Pulsante")) << rows[0].toStdString();
  EXPECT_TRUE(rows[2].startsWith("045614/3  Pulsante")) << rows[2].toStdString();
  EXPECT_TRUE(rows[3].startsWith("045614/10 Pulsante")) << rows[3].toStdString();
  // The rest of a longer identifier's row keeps its layout, one column on.
  EXPECT_EQ(rows[0].mid(11), rows[2].mid(10));
  // The point 200 of the gateway channel is its point 1.
  EXPECT_EQ(STAMPA_NOME_COMANDO[1], "Canale uno");
}

TEST(ReportLists, LinkListsSortedByPointName) {
  emptyProject();
  point("0A1411", "9", "Zona notte");
  point("0A1411", "10", "Bagno");
  point("045614", "3", "b minuscolo");
  point("045614", "4", "Alfa");
  insertLink(1, "0A1411/1", "045614/3");
  insertLink(2, "0A1411/2", "045614/4");
  insertLink(3, "0A1411/5", "045614/4");  // a user point without a name
  insertLink(4, "0A1411/1", "045614/7");  // a command point without a name

  main().LISTA_PER_STAMPA_utilizzatore();
  EXPECT_EQ(listed(STAMPA_NOME_UTILIZZATORE), (QStringList{"", "Bagno", "Zona notte", "Zona notte"}));
  EXPECT_EQ(listed(STAMPA_ID_COMANDO), (QStringList{"045614/4 ", "045614/4 ", "045614/3 ", "045614/7 "}));

  main().LISTA_PER_STAMPA_comandi();
  EXPECT_EQ(listed(STAMPA_NOME_COMANDO), (QStringList{"", "Alfa", "Alfa", "b minuscolo"}));
  EXPECT_EQ(listed(STAMPA_ID_UTILIZZATORE), (QStringList{"0A1411/1 ", "0A1411/2 ", "0A1411/5 ", "0A1411/1 "}));
}

TEST(ReportLists, ModulesList) {
  emptyProject();
  point("0A1411", "10", "Luce \"sala\"", "RELE", "P", "12");
  point("0A1411", "9", "Luce dell'ingresso", "RELE", "", "11");
  point("0A1411", "11", "");
  point("045614", "3", "Pulsante", "INPUT", "P", "");
  point("045614", "4", "Senza lettera", "INPUT", "", "");

  main().LISTA_PER_STAMPA_MODULI();
  ASSERT_EQ(NUM_RIGHE_ELENCO, 4);
  // Columns 1-18 blank, 19-21 point, 22-37 kind, 38 letter, 39-45 blank,
  // 46-52 unique output number, then the name.
  const QString blanks(18, ' ');
  const QString input = "INPUT" + QString(11, ' '), rele = "RELE" + QString(12, ' '), gap(7, ' ');
  EXPECT_EQ(listed(STAMPA_RIGA), (QStringList{
                                     blanks + "3  " + input + "P" + gap + gap + "Pulsante",
                                     blanks + "4  " + input + gap + gap + "Senza lettera",
                                     blanks + "1  " + rele + "." + gap + "11     Luce dell'ingresso",
                                     blanks + "2  " + rele + "." + gap + "12     Luce \"sala\"",
                                 }));
  EXPECT_EQ(listed(STAMPA_MODULO), (QStringList{"045614    ", "045614    ", "0A1411    ", "0A1411    "}));
  EXPECT_EQ(STAMPA_MODULO.size(), 6u);
}

TEST(ReportLists, EmptyTablesGiveEmptyLists) {
  emptyProject();
  NUM_RIGHE_ELENCO = 7;
  main().LISTA_PER_STAMPA_MODULI();
  EXPECT_EQ(NUM_RIGHE_ELENCO, 0);
  EXPECT_EQ(STAMPA_RIGA.size(), 1u);
  EXPECT_EQ(STAMPA_MODULO.size(), 2u);

  NUM_RIGHE_ELENCO = 7;
  main().LISTA_PER_STAMPA_comandi();
  EXPECT_EQ(NUM_RIGHE_ELENCO, 0);
  EXPECT_EQ(STAMPA_RIGA.size(), 1u);
  EXPECT_EQ(STAMPA_ID_COMANDO.size(), 1u);
}

// A list made a row at a time, as the report window makes it between the
// events it serves, is the list made at once, whatever happens between the
// steps: the main window's recordset walks another table, the base of the
// coded times is another window's, the shared arrays hold another list.
// Until its last row the list made is nowhere to be seen.
TEST(ReportLists, MadeARowAtATimeAsAtOnce) {
  emptyProject();
  point("0A1411", "9", "Luce", "RELE", "", "", "N");
  point("0A1411", "10", "Bagno");
  point("0A1411", "11", "Luce");
  point("045614", "3", "Tasto");
  point("045614", "4", "Alfa", "INPUT", "P");
  for (int id = 1; id <= 12; ++id)
    insertLink(id, "0A1411/" + QString::number(id % 3 + 1), "045614/" + QString::number(id % 2 + 3), "000100001",
               {{"opzione", id % 4 ? "P" : "E"}, {"tempo_on1", "1"}, {"tempo_on2", QString::number(id)}});
  using Kind = report_lists::ListMaker::Kind;
  struct Case {
    Kind kind;
    void (MDIForm1::*atOnce)();
  };
  for (const Case& c : {Case{Kind::LinksByUser, &MDIForm1::LISTA_PER_STAMPA_utilizzatore},
                        Case{Kind::LinksByCommand, &MDIForm1::LISTA_PER_STAMPA_comandi},
                        Case{Kind::Modules, &MDIForm1::LISTA_PER_STAMPA_MODULI}}) {
    SCOPED_TRACE(int(c.kind));
    (main().*c.atOnce)();
    const int64_t rows = NUM_RIGHE_ELENCO;
    const std::vector<std::vector<QString>> whole{STAMPA_RIGA, STAMPA_NOME_COMANDO, STAMPA_NOME_UTILIZZATORE,
                                                  STAMPA_ID_COMANDO, STAMPA_ID_UTILIZZATORE, STAMPA_MODULO};
    NUM_RIGHE_ELENCO = -1;
    STAMPA_RIGA.assign(3, "altro elenco");
    report_lists::ListMaker maker(main(), c.kind);
    int steps = 0;
    for (bool done = false; !done; ++steps) {
      ASSERT_EQ(NUM_RIGHE_ELENCO, -1) << "a list half made was published";
      BASE_TEMPI = "NORMALE";
      main().RS.Open("Select * From associazioni order by 0+ID DESC", main().CN);
      done = maker.step(0);
      EXPECT_EQ(BASE_TEMPI, "NORMALE") << "the base of the window that asked was not given back";
    }
    EXPECT_GT(steps, rows) << "the list was not made in steps";
    EXPECT_EQ(NUM_RIGHE_ELENCO, rows);
    const std::vector<std::vector<QString>> made{STAMPA_RIGA, STAMPA_NOME_COMANDO, STAMPA_NOME_UTILIZZATORE,
                                                 STAMPA_ID_COMANDO, STAMPA_ID_UTILIZZATORE, STAMPA_MODULO};
    EXPECT_EQ(made, whole);
  }
}
