// Marks, deletions and module code changes of the link store on a real
// project file, checked with SQL.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/link_fixture.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::addModule;
using fixtures::count;
using fixtures::insertLink;
using fixtures::scalar;

namespace {

MDIForm1& main() { return fixtures::mainWindow(); }

QString column(int64_t id, const QString& col) {
  return scalar("SELECT " + col + " FROM associazioni WHERE ID = " + QString::number(id));
}

QString ids(const QString& where = "1") {
  return scalar("SELECT group_concat(ID) FROM (SELECT ID FROM associazioni WHERE " + where + " ORDER BY ID)");
}

QString moduleMark(const QString& code) {
  return scalar("SELECT Modificato FROM attive WHERE Codice = '" + code + "'");
}

// Module A (012315) driven by links 1 and 2, module B (0A2005) by link 3.
void twoModules() {
  fixtures::newProject();
  addModule("012315");
  addModule("0A2005", "X");
  insertLink(1, "012315/1", "045614/1");
  insertLink(2, "012315/2", "045614/2", "000100001", {{"PROG", "X"}});
  insertLink(3, "0A2005/1", "045614/3", "000100001", {{"PROG", "X"}});
}

}  // namespace

TEST(LinkMarks, NewLinkMarksItsModuleAndItsLinksOnly) {
  twoModules();
  main().azzera_per_link();
  LINK_IDENTIFICATIVO_RX = "012315/3";
  LINK_IDENTIFICATIVO_TX = "045614/4";
  QString w = "0", a = "0";
  main().AGGIUNGI_LINK(w, a);
  EXPECT_EQ(moduleMark("012315"), "Pg");
  EXPECT_EQ(moduleMark("0A2005"), "X");
  EXPECT_EQ(ids("PROG = 'Pg'"), "1,2,4");
  EXPECT_EQ(column(3, "PROG"), "X");

  main().PIPPO_CANCELLA();
  EXPECT_EQ(scalar("SELECT count(*) FROM attive WHERE Modificato LIKE '%Pg%'"), "0");
  EXPECT_EQ(scalar("SELECT count(*) FROM associazioni WHERE PROG LIKE '%Pg%'"), "0");
  EXPECT_EQ(moduleMark("0A2005"), "X");
  main().PIPPO_CANCELLA();  // nothing left to clear
  EXPECT_EQ(count("associazioni"), 4);
}

TEST(LinkMarks, DeletingALinkMarksItsModuleAndKeepsTheRest) {
  twoModules();
  main().CANCELLA_LINK(1);
  EXPECT_EQ(ids(), "2,3");
  EXPECT_EQ(moduleMark("012315"), "Pg");
  EXPECT_EQ(column(2, "PROG"), "Pg");
  EXPECT_EQ(column(3, "PROG"), "X");
  EXPECT_EQ(moduleMark("0A2005"), "X");

  // An unknown ID changes nothing and raises nothing.
  const QString before = fixtures::dump(fixtures::connection());
  main().CANCELLA_LINK(99);
  main().CANCELLA_LINK(-1);
  EXPECT_EQ(fixtures::dump(fixtures::connection()), before);
}

TEST(LinkDeletion, APairGoesAsAWholeFromEitherRow) {
  fixtures::newProject();
  addModule("012315");
  auto pairAt = [](int64_t id) {
    insertLink(id, "012315/1", "045614/1", "000100001");
    insertLink(id + 1, "012315/1", "045614/2", "01000000R");
  };
  pairAt(10);
  pairAt(20);
  pairAt(40000);
  insertLink(30, "012315/1", "045614/3", "000100001");
  insertLink(31, "012315/2", "045614/4", "01000000R");  // another receiver's paired row
  insertLink(32, "012315/1", "045614/5", "000100001");  // an ordinary next link

  main().CANCELLA_LINK(10);  // the first row takes its paired row
  EXPECT_EQ(ids(), "20,21,30,31,32,40000,40001");
  main().CANCELLA_LINK(21);  // the paired row takes its first row
  EXPECT_EQ(ids(), "30,31,32,40000,40001");
  main().CANCELLA_LINK(30);  // row 31 belongs to another receiver
  EXPECT_EQ(ids(), "31,32,40000,40001");
  main().CANCELLA_LINK(40001);
  EXPECT_EQ(ids(), "31,32");
}

// An RGB link is one row per colour channel (outputs 1 to 3 of the
// module's points 9 to 11 of kind "RGB"), with consecutive IDs and one
// command point; from any of its rows the whole link goes, and nothing of
// the links beside it.
TEST(LinkDeletion, AnRgbLinkGoesWithItsChannelRowsFromAnyOfThem) {
  fixtures::newProject();
  addModule("00A011");
  addModule("012011");
  for (int p = 9; p <= 11; ++p)
    fixtures::insertRow("nick", {{"ID", QString::number(p)}, {"codice", "00A011"}, {"campo", QString::number(p)},
                                 {"numero_filo", QString::number(p - 8)}, {"tipologia", "RGB"}});
  for (int p = 9; p <= 11; ++p)
    fixtures::insertRow("nick", {{"ID", QString::number(p + 10)}, {"codice", "012011"}, {"campo", QString::number(p)},
                                 {"numero_filo", QString::number(p - 8)}, {"tipologia", "RELE"}});
  auto rgbAt = [](int64_t id, const QString& command) {
    for (int channel = 1; channel <= 3; ++channel)
      insertLink(id + channel - 1, "00A011/" + QString::number(channel), command);
  };
  rgbAt(1, "000101/1");
  insertLink(4, "00A011/1", "000101/2");  // the next link into the strip
  rgbAt(40000, "000101/3");
  // One push-button on three relays, stored one after the other.
  for (int out = 1; out <= 3; ++out) insertLink(19 + out, "012011/" + QString::number(out), "000101/4");
  // Two channel rows left of an older link, and a row of another command.
  insertLink(30, "00A011/1", "000101/5");
  insertLink(31, "00A011/2", "000101/5");
  insertLink(32, "00A011/3", "000101/6");

  main().CANCELLA_LINK(2);  // from its green channel
  EXPECT_EQ(ids(), "4,20,21,22,30,31,32,40000,40001,40002");
  EXPECT_EQ(moduleMark("00A011"), "Pg");
  main().CANCELLA_LINK(40002);  // from its blue channel, past 32767
  EXPECT_EQ(ids(), "4,20,21,22,30,31,32");
  main().CANCELLA_LINK(21);  // relays are links of their own
  EXPECT_EQ(ids(), "4,20,22,30,31,32");
  main().CANCELLA_LINK(30);
  EXPECT_EQ(ids(), "4,20,22,32");
  main().CANCELLA_LINK(4);
  EXPECT_EQ(ids(), "20,22,32");
}

TEST(LinkDeletion, ALinkThatCannotBeDeletedWholeStaysWhole) {
  fixtures::newProject();
  addModule("00A011", "X");
  for (int p = 9; p <= 11; ++p)
    fixtures::insertRow("nick", {{"ID", QString::number(p)}, {"codice", "00A011"}, {"campo", QString::number(p)},
                                 {"tipologia", "RGB"}});
  for (int channel = 1; channel <= 3; ++channel)
    insertLink(channel, "00A011/" + QString::number(channel), "000101/1");
  insertLink(10, "00A011/1", "000101/2");
  insertLink(11, "00A011/1", "000501/1", "01000000R");
  db::Connection& cn = fixtures::connection();
  const QString before = fixtures::dump(cn);
  cn.Execute("CREATE TRIGGER fault BEFORE DELETE ON associazioni WHEN OLD.ID IN (3, 11) "
             "BEGIN SELECT RAISE(ABORT, 'busy'); END");
  EXPECT_THROW(main().CANCELLA_LINK(1), db::Error);
  EXPECT_THROW(main().CANCELLA_LINK(10), db::Error);
  cn.Execute("DROP TRIGGER fault");
  EXPECT_EQ(fixtures::dump(cn), before);
  EXPECT_FALSE(cn.inTransaction());
}

TEST(LinkDeletion, WizardAndModuleDeletions) {
  fixtures::newProject();
  insertLink(1, "012315/1", "045614/1", "000100001", {{"num_wizard", "4"}});
  insertLink(2, "012315/2", "045614/1", "000100001", {{"num_wizard", "14"}});
  insertLink(3, "099915/2", "012315/1", "000100001", {{"num_wizard", "4"}});
  insertLink(4, "099915/3", "045614/2");
  main().CANCELLA_LINK_WIZZ(4);
  EXPECT_EQ(ids(), "2,4");

  // A module's links go whether it sends or receives.
  insertLink(5, "045614/1", "099915/1");
  main().ELIMINA_COLLEGAMENTI_DEL_MODULO("045614");
  EXPECT_EQ(NUM_RIGHE_ELENCO, 3);
  EXPECT_EQ(ids(), "");
}

TEST(LinkRenumbering, MovesExactlyTheLinksOfTheOldCode) {
  fixtures::newProject();
  // The module store has already renamed the module's own row.
  addModule("045615");
  addModule("0A207C");
  addModule("0B3075");
  addModule("0C0005");
  // Into the module: standard and extended strings.
  insertLink(1, "012315/3", "0C0005/1", "000100001",
             {{"PROG1", "01230230456000A00001001FB0905008000"}, {"PROG", ""}});
  insertLink(2, "012315/4", "0C0005/2", "000100001",
             {{"PROG1", "_01230C0001000000010000000080FB09020001"}, {"PROG2", "_0123000A000000000000000000000000000001"}});
  // From the module: into a dimmer (two strings), a Modbus output, an
  // extended receiver.
  insertLink(3, "0C0005/1", "012315/2", "000100001",
             {{"PROG1", "0C0002901230000000000000FB09000000"}, {"PROG2", "0C0082901230A0501010000000000000000"}});
  insertLink(4, "0A207C/1", "012315/2", "000100001", {{"PROG1", "0A20020101230DATA00"}});
  insertLink(5, "0B3075/2", "012315/1", "000100001",
             {{"PROG1", "_0B30012301000000010000000080FB09020001"}, {"PROG2", "_0B30000A000000000000000000000000000001"}});
  // Untouched: another module whose code shares the address.
  insertLink(6, "012314/1", "0123AA/1", "000100001", {{"PROG1", "0123X"}, {"PROG", "X"}});

  CODICE_MODULO = "012315";
  NUOVO_CODICE_MODULO = "045615";
  main().AGGIORNA_NUMEROMODULO_NEI_LINK();

  EXPECT_EQ(column(1, "identificativoRX"), "045615/3");
  EXPECT_EQ(column(1, "PROG1"), "04560230456000A00001001FB0905008000");
  EXPECT_EQ(column(1, "PROG2"), "");
  EXPECT_EQ(column(2, "PROG1"), "_04560C0001000000010000000080FB09020001");
  EXPECT_EQ(column(2, "PROG2"), "_0456000A000000000000000000000000000001");

  EXPECT_EQ(column(3, "identificativoTX"), "045615/2");
  EXPECT_EQ(column(3, "PROG1"), "0C0002904560000000000000FB09000000");
  EXPECT_EQ(column(3, "PROG2"), "0C0082904560A0501010000000000000000");
  EXPECT_EQ(column(4, "PROG1"), "0A20020104560DATA00");
  EXPECT_EQ(column(5, "PROG1"), "_0B30045601000000010000000080FB09020001");
  EXPECT_EQ(column(5, "PROG2"), "_0B30000A000000000000000000000000000001");

  EXPECT_EQ(ids("PROG = 'Pg'"), "1,2,3,4,5");
  EXPECT_EQ(column(6, "identificativoRX") + column(6, "identificativoTX") + column(6, "PROG1") + column(6, "PROG"),
            "012314/10123AA/10123XX");
  for (const char* receiver : {"0A207C", "0B3075", "0C0005"}) EXPECT_EQ(moduleMark(receiver), "Pg") << receiver;
  EXPECT_EQ(moduleMark("045615"), "");
}

TEST(LinkRenumbering, ANewTypeCodeReachesTheIdentifiers) {
  fixtures::newProject();
  addModule("045614");  // renamed by the module store already
  insertLink(1, "012347/3", "012347/1", "000100001", {{"PROG1", "01230230123000A00001001FB0905008000"}});  // into itself
  insertLink(2, "0A2005/1", "012347/2", "000100001", {{"PROG1", "0A200290123"}});
  CODICE_MODULO = "012347";
  NUOVO_CODICE_MODULO = "045614";
  main().AGGIORNA_NUMEROMODULO_NEI_LINK();
  EXPECT_EQ(column(1, "identificativoRX") + " " + column(1, "identificativoTX"), "045614/3 045614/1");
  EXPECT_EQ(column(2, "identificativoTX"), "045614/2");
  EXPECT_EQ(column(2, "PROG1"), "0A20029" "0456");
  EXPECT_EQ(column(1, "PROG1"), "04560230456000A00001001FB0905008000");
  EXPECT_EQ(moduleMark("045614"), "Pg");
}

namespace {

// Makes the next matching statement fail, as a full disk or a file locked
// by another program would: `event` is a trigger's "UPDATE ON table" or
// "DELETE ON table", `when` its condition.
void failOn(const QString& event, const QString& when = "1") {
  fixtures::connection().Execute("CREATE TRIGGER fault BEFORE " + event + " WHEN " + when +
                                 " BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
}

void addLink(const QString& receiver, const QString& transmitter) {
  main().azzera_per_link();
  LINK_IDENTIFICATIVO_RX = receiver;
  LINK_IDENTIFICATIVO_TX = transmitter;
  QString w = "0", a = "0";
  main().AGGIUNGI_LINK(w, a);
}

}  // namespace

TEST(LinkWrites, AFailureHalfWayUndoesTheWholeOperationAndReachesTheCaller) {
  twoModules();
  addModule("0C0005", "Pg");
  insertLink(10, "012315/4", "045614/4", "000100001", {{"PROG", "Pg"}});
  insertLink(11, "012315/4", "045614/5", "01000000R");
  db::Connection& cn = fixtures::connection();

  // Each fault strikes after the operation has written something.
  struct Case {
    const char* what;
    const char* event;
    const char* when;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"AGGIUNGI_LINK: the module's mark", "UPDATE ON attive", "1", [] { addLink("012315/3", "045614/9"); }},
      {"AGGIUNGI_LINK: the links' marks", "UPDATE ON associazioni", "1", [] { addLink("012315/3", "045614/9"); }},
      {"CANCELLA_LINK: the paired row", "DELETE ON associazioni", "OLD.ID = 11", [] { main().CANCELLA_LINK(10); }},
      {"CANCELLA_LINK: the marks", "UPDATE ON attive", "1", [] { main().CANCELLA_LINK(10); }},
      {"PIPPO_CANCELLA: the links' marks", "UPDATE ON associazioni", "1", [] { main().PIPPO_CANCELLA(); }},
      {"AGGIORNA_NUMEROMODULO_NEI_LINK: the third link", "UPDATE ON associazioni", "OLD.ID = 3",
       [] {
         CODICE_MODULO = "045614";
         NUOVO_CODICE_MODULO = "0B0014";
         main().AGGIORNA_NUMEROMODULO_NEI_LINK();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    failOn(c.event, c.when);
    const QString before = fixtures::dump(cn);
    EXPECT_THROW(c.run(), db::Error);
    EXPECT_FALSE(cn.inTransaction());
    EXPECT_EQ(fixtures::dump(cn), before);
    // Nothing of it is stored later by the next query into a shared
    // recordset either.
    LINK_IDENTIFICATIVO_RX = "012315/4";
    LINK_IDENTIFICATIVO_TX = "045614/4";
    main().LEGGI_ASSOCIAZIONE();
    main().RS2.Open("Select * From attive", cn);
    main().RS2.Close();
    EXPECT_EQ(fixtures::dump(cn), before);
    cn.Execute("DROP TRIGGER fault");
  }
}

TEST(LinkWrites, InsideACallersTransactionAFailureUndoesOnlyItsOwnWork) {
  twoModules();
  db::Connection& cn = fixtures::connection();
  {
    // An RGB link is three additions that the caller keeps together.
    db::Transaction rgb(cn);
    for (const char* channel : {"0B3075/1", "0B3075/2", "0B3075/3"}) addLink(channel, "045614/7");
    rgb.commit();
  }
  EXPECT_EQ(ids("identificativoTX = '045614/7'"), "4,5,6");

  db::Transaction caller(cn);
  addLink("0A2005/2", "045614/8");
  failOn("UPDATE ON attive", "NEW.Codice = '012315'");
  EXPECT_THROW(addLink("012315/3", "045614/9"), db::Error);
  EXPECT_TRUE(cn.inTransaction());
  cn.Execute("DROP TRIGGER fault");
  caller.commit();
  EXPECT_EQ(ids(), "1,2,3,4,5,6,7");
  EXPECT_EQ(column(7, "identificativoRX"), "0A2005/2");
  EXPECT_EQ(moduleMark("0A2005"), "Pg");
  EXPECT_EQ(moduleMark("012315"), "");
}
