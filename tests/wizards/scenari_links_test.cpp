// What a save of the scenario and path wizard writes: the reserved virtual
// input and the wizard record, one link per ticked row with the fields and
// time encodings of its case, the rewrite of a stored wizard, its deletion,
// and the failures that must leave the project as it was.
#include "fixtures/fake_programmer.h"
#include "fixtures/ui.h"
#include "link_editor/form9.h"
#include "programming/form4.h"
#include "programming/programming_fixture.h"
#include "shell/help.h"
#include "wizards/link_views.h"
#include "wizards/scenari_fixture.h"

using namespace VARIABILI;
using scenari_fixture::Row;

namespace {

class ScenarioLinks : public scenari_fixture::Wizard {
 protected:
  // Columns of the link into `rx` with empty texts for missing values.
  static QString columns(const QString& rx, const QStringList& names) {
    QStringList parts;
    for (const QString& n : names) parts << "ifnull(" + n + ", '')";
    return link(rx, parts.join(" || '|' || "));
  }
  static QString fields(const QString& rx) {
    return columns(rx, {"modo_", "settimana", "giorno", "tempo_off1", "tempo_off2", "tempo_on1", "tempo_on2", "on_",
                        "off_", "stgiu", "stsu", "tgiu", "tsu", "modo_col", "vacc", "opzione_wizard"});
  }
  static QString point(const QString& code, int campo) {
    return fixtures::scalar("SELECT ifnull(nick, '') || '|' || ifnull(nome_wizard, '') || '|' || "
                            "ifnull(num_wizard, '') FROM nick WHERE codice = '" + code + "' AND campo = '" +
                            QString::number(campo) + "'");
  }
};

TEST_F(ScenarioLinks, ANewScenarioIsSavedListedAndComesBack) {
  module("012011", "RELE", {{9, "Luce sala"}, {10, "Luce cucina"}});
  SCENARI& w = open();
  EXPECT_EQ(w.Label3->text(), "Non ci sono scenari presenti ");
  EXPECT_FALSE(w.Command_AVANTI->isVisible());
  QTest::keyClicks(w.Text3, "   ");
  EXPECT_FALSE(w.Command_AVANTI->isVisible());
  w.Text3->clear();
  QTest::keyClicks(w.Text3, "Sera");
  EXPECT_TRUE(w.Command_AVANTI->isVisible());
  EXPECT_TRUE(w.Command_ANNULLA->isVisible());
  EXPECT_EQ(w.Command_AVANTI->text(), "AVANTI");
  fixtures::click(w.Command_AVANTI);
  EXPECT_EQ(w.Command_AVANTI->text(), "SALVA");
  EXPECT_EQ(w.Label11->text(), "Fase 2   -- Scegli le uscite da comandare");
  EXPECT_EQ(w.Label12->text(), "Nome scenario   Sera");
  fill(w, {"Luce sala", true, "5", "300"});
  dialogs::clearShown();
  save(w);

  EXPECT_EQ(fixtures::messages(), QStringList{});
  EXPECT_EQ(fixtures::scalar("SELECT ID || '|' || nome || '|' || ifnull(stato, '') || '|' || allocato || '|' || "
                             "ris2 || '|' || ris3 FROM wizz"),
            "1|Sera||012011|5|SCENARI");
  EXPECT_EQ(point("012011", 13), "Sera|Sera|1");
  ASSERT_EQ(fixtures::count("associazioni"), 1);
  const QString rx = receiver("012011", 9);
  EXPECT_EQ(columns(rx, {"identificativoTX", "IN_TX", "opzione", "num_wizard", "PROG"}), "012011/21|21|E|1|Pg");
  EXPECT_EQ(fields(rx), "000000102|00000000|000|0|5|1|44|251|8|0|0|0|0|251|9|2");
  EXPECT_EQ(fixtures::scalar("SELECT Modificato FROM attive WHERE Codice = '012011'"), "Pg");

  EXPECT_EQ(w.Label11->text(), "Operazioni eseguite");
  ASSERT_TRUE(Forms::isLoaded<HELP>());
  EXPECT_EQ(Forms::get<HELP>().Label1->text(), QString(51, ' ') + "OK !");
  EXPECT_EQ(Forms::get<HELP>().Label1->font().pointSizeF(), 30);
  EXPECT_EQ(HELP_LEFT, FINESTRA_LEFT + 3800);
  EXPECT_EQ(HELP_TOP, FINESTRA_TOP + 4000);
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<HELP>(); }, 3000));

  // Back in phase 1 with the scenario listed; chosen again, its row is
  // filled from its link.
  EXPECT_TRUE(w.Text3->isVisible());
  EXPECT_EQ(listed(w), QStringList{"Sera"});
  EXPECT_EQ(w.Label3->text(), QString::fromUtf8("Sono già presenti questi scenari"));
  choose(w, "Sera");
  const int r = rowOf(w, "Luce sala");
  EXPECT_TRUE(w.Check3[r]->isChecked());
  EXPECT_EQ(w.Text4[r]->text(), "5");
  EXPECT_EQ(w.Text5[r]->text(), "300");
  EXPECT_TRUE(w.Text4[r]->isVisible());
  EXPECT_FALSE(w.Text6[r]->isVisible());  // a relay has no level
  const int other = rowOf(w, "Luce cucina");
  EXPECT_FALSE(w.Check3[other]->isChecked());
  EXPECT_EQ(w.Text5[other]->text(), "0");
}

TEST_F(ScenarioLinks, EachKindOfRowGetsItsLink) {
  module("012065", "DIMMER_N", {{9, "Dimmer sala"}}, "N");
  module("012071", "RELE", {{9, QString::fromUtf8("Relè nuovo")}}, "N");
  module("012005", "DIMMER", {{9, "Dimmer vecchio"}});
  record_builder::newModule("014075", 40, QString());
  PUNTI_TIPOLOGIA[33] = "I_VIRT";
  PUNTI_NICK[33] = "Virtuale sera";
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("014075", "");

  struct Case {
    bool path;
    Row row;
    QString rx, fields, reopened;  // reopened: "T Ritardo|T Max" shown again
  };
  const QString dimmer = receiver("012065", 9), relay = receiver("012071", 9), old = receiver("012005", 9);
  const std::vector<Case> cases = {
      {false, {"Dimmer sala", true, "5", "60", "200"}, dimmer,
       "000000002A|11100000|000|0|50|1|34|251|8|10|5|1|1|00000000|200|2", "5|60"},
      {false, {"Dimmer sala", false}, dimmer, "000001007C|11100000|000|0|0|0|0|251|8|0|0|0|0|251|9|1", ""},
      {false, {"Virtuale sera", true}, receiver("014075", 33), "000000002|00000101|005|0|0|0|0|251|8|0|0|0|0|||2",
       ""},
      {false, {"Dimmer sala", true, "", "", "-"}, dimmer,
       "000000002A|11100000|000|0|0|0|0|251|8|10|5|1|1|00000000|0|2", "0|0"},
      // The last delay that fits one byte of the second string, the first beyond
      // it, and 300 s; a "T Max" of 300 s is kept as typed, as "T Ritardo" is.
      {false, {"Dimmer sala", true, "281", "300"}, dimmer,
       "000000002A|11100000|000|1|255|2|18|251|8|10|5|1|1|00000000|240|2", "281|300"},
      {false, {"Dimmer sala", true, "282"}, dimmer, "000000002A|11100000|000|2|0|0|0|251|8|10|5|1|1|00000000|240|2",
       "282|0"},
      {false, {"Dimmer sala", true, "300", "300"}, dimmer,
       "000000002A|11100000|000|2|18|2|18|251|8|10|5|1|1|00000000|240|2", "300|300"},
      {true, {QString::fromUtf8("Relè nuovo"), true}, relay, "000000101|11100000|000|0|0|1|34|251|9|0|0|0|0|251|9|2",
       "0|60"},
      {true, {"Dimmer vecchio", true, "", "200"}, old,
       "000000101|11100000|000||0|0|200|251|9|10|5|1|1|00000000|240|2", "0|200"},
      {true, {"Dimmer vecchio", true, "270", "300"}, old,
       "000000101|11100000|000|1|14|1|44|251|9|10|5|1|1|00000000|240|2", "270|300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.row.point + " " + c.row.delay + " " + c.row.maximum + (c.path ? " path" : "")).toStdString());
    SCENARI& w = open(c.path);
    saveNew(w, "Caso", {c.row});
    ASSERT_EQ(fixtures::count("associazioni"), 1);
    EXPECT_EQ(fields(c.rx), c.fields);
    if (!c.reopened.isEmpty()) {
      choose(w, "Caso");
      const int r = rowOf(w, c.row.point);
      EXPECT_EQ(w.Text4[r]->text() + "|" + w.Text5[r]->text(), c.reopened);
      fixtures::click(w.Command_ANNULLA);
    }
    // Deleting it frees the virtual input for the next case.
    const auto items = w.List1->findItems("Caso", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    w.List1->setCurrentItem(items[0]);
    fixtures::click(w.Command_CANCELLA);
    EXPECT_EQ(fixtures::count("associazioni"), 0);
    w.Unload();
  }
}

TEST_F(ScenarioLinks, ASaveRewritesTheWizardsLinksAndADeletionRemovesThem) {
  module("012011", "RELE", {{9, "Luce sala"}});
  module("013011", "RELE", {{9, "Luce studio"}});
  SCENARI& w = open();
  saveNew(w, "Notte", {{"Luce sala"}, {"Luce studio"}});
  ASSERT_EQ(fixtures::count("associazioni"), 2);
  fixtures::mainWindow().PIPPO_CANCELLA();

  choose(w, "Notte");
  tick(w.Check3[rowOf(w, "Luce studio")]);
  save(w);
  ASSERT_EQ(fixtures::count("associazioni"), 1);
  EXPECT_EQ(columns(receiver("012011", 9), {"identificativoTX", "num_wizard", "opzione_wizard"}), "012011/21|1|2");
  EXPECT_EQ(link(receiver("013011", 9), "count(*)"), "0");
  // The module that lost its link is programmed again.
  EXPECT_EQ(fixtures::scalar("SELECT Modificato FROM attive WHERE Codice = '013011'"), "Pg");

  fixtures::mainWindow().PIPPO_CANCELLA();
  const auto items = w.List1->findItems("Notte", Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  w.List1->setCurrentItem(items[0]);
  EXPECT_TRUE(w.Command_CANCELLA->isVisible());
  dialogs::clearShown();
  fixtures::click(w.Command_CANCELLA);
  EXPECT_TRUE(dialogs::shown().empty());  // no question
  EXPECT_EQ(fixtures::count("associazioni"), 0);
  EXPECT_EQ(point("012011", 13), "||");
  EXPECT_EQ(fixtures::scalar("SELECT stato FROM wizz WHERE ID = 1"), "K");
  EXPECT_EQ(fixtures::scalar("SELECT Modificato FROM attive WHERE Codice = '012011'"), "Pg");
  EXPECT_TRUE(listed(w).isEmpty());
  ASSERT_TRUE(Forms::isLoaded<HELP>());
  EXPECT_EQ(Forms::get<HELP>().Label1->text(), QString(51, ' ') + "OK !");

  saveNew(w, "Mattino", {{"Luce sala"}});
  EXPECT_EQ(fixtures::scalar("SELECT ID FROM wizz WHERE nome = 'Mattino'"), "2");
  EXPECT_EQ(point("012011", 13), "Mattino|Mattino|2");
}

TEST_F(ScenarioLinks, ANameWithAnApostrophe) {
  module("012011", "RELE", {{9, "Luce sala"}, {10, "Luce cucina"}});
  SCENARI& w = open();
  saveNew(w, "Camera dell'ospite", {{"Luce cucina", true, "2"}});
  EXPECT_EQ(listed(w), QStringList{"Camera dell'ospite"});
  EXPECT_EQ(point("012011", 13), "Camera dell'ospite|Camera dell'ospite|1");
  choose(w, "Camera dell'ospite");
  EXPECT_EQ(w.Label12->text(), "Nome scenario   Camera dell'ospite");
  const int r = rowOf(w, "Luce cucina");
  EXPECT_TRUE(w.Check3[r]->isChecked());
  EXPECT_EQ(w.Text4[r]->text(), "2");
  fixtures::click(w.Command_ANNULLA);
  w.List1->setCurrentRow(0);
  fixtures::click(w.Command_CANCELLA);
  EXPECT_TRUE(listed(w).isEmpty());
  EXPECT_EQ(fixtures::count("associazioni"), 0);
  EXPECT_EQ(point("012011", 13), "||");
}

TEST_F(ScenarioLinks, NothingTickedAndNoFreeVirtualInput) {
  // Points 13 to 16 of the relay module are named; the other module is of
  // a type that hosts no virtual input.
  module("012011", "RELE", {{9, "Luce sala"}, {13, "A"}, {14, "B"}, {15, "C"}, {16, "D"}});
  module("012016", "DIMMER", {{9, "Dimmer"}});
  SCENARI& w = open();
  newWizard(w, "Vuoto");
  const QString before = fixtures::dump(fixtures::connection());
  dialogs::clearShown();
  save(w);
  EXPECT_EQ(fixtures::prompts(), QStringList{MSG[338]});
  EXPECT_EQ(w.Command_AVANTI->text(), "SALVA");

  fill(w, {"Dimmer"});
  dialogs::clearShown();
  save(w);
  EXPECT_EQ(fixtures::prompts(), QStringList{MSG[335]});
  EXPECT_EQ(fixtures::dump(fixtures::connection()), before);
  EXPECT_EQ(NUMERO_WIZARD, "0");
  EXPECT_EQ(w.Command_AVANTI->text(), "SALVA");
}

TEST_F(ScenarioLinks, ADatabaseFailureLeavesTheProjectAsItWas) {
  module("012011", "RELE", {{9, "Luce sala"}, {10, "Luce cucina"}});
  SCENARI& w = open();
  // The second link of a save is refused.
  fixtures::connection().Execute("CREATE TRIGGER fault BEFORE INSERT ON associazioni WHEN NEW.identificativoRX = " +
                                 db::sqlText(receiver("012011", 10)) +
                                 " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
  const QString empty = fixtures::dump(fixtures::connection());
  newWizard(w, "Sera");
  fill(w, {"Luce sala"});
  fill(w, {"Luce cucina"});
  dialogs::clearShown();
  save(w);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_TRUE(dialogs::shown()[0].prompt.endsWith("\r\nUn dato non rispetta le regole di una tabella del file."));
  EXPECT_EQ(dialogs::shown()[0].title, MSG[49]);
  EXPECT_EQ(fixtures::dump(fixtures::connection()), empty);
  EXPECT_EQ(NUMERO_WIZARD, "0");
  EXPECT_EQ(w.Command_AVANTI->text(), "SALVA");

  // A stored scenario saved again: its old links stay.
  tick(w.Check3[rowOf(w, "Luce cucina")]);
  save(w);
  ASSERT_EQ(fixtures::count("associazioni"), 1);
  choose(w, "Sera");
  fill(w, {"Luce cucina"});
  const QString stored = fixtures::dump(fixtures::connection());
  dialogs::clearShown();
  save(w);
  EXPECT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(fixtures::dump(fixtures::connection()), stored);
  EXPECT_EQ(NUMERO_WIZARD, "1");
}

// A first-generation dimmer's path link whose times do not fit one byte:
// stored as two bytes, so the programming of the changed parts sends them
// as "01" "2C" (300 s) and "01" "0E" (270 s), not as a "00" for a value the
// module cannot take.
TEST_F(ScenarioLinks, ATimeBeyondOneByteReachesTheModuleWhole) {
  module("012005", "DIMMER", {{9, "Dimmer vecchio"}});
  SCENARI& w = open(true);
  saveNew(w, "Scala", {{"Dimmer vecchio", true, "270", "300"}});
  const QString rx = receiver("012005", 9);
  const QString prog1 = link(rx, "PROG1");
  ASSERT_GE(prog1.size(), 19);
  EXPECT_EQ(prog1.mid(11, 8), "012C010E");
  w.Unload();

  FakeProgrammer fake;
  programming_fixture::programChangedParts(fake);
  EXPECT_TRUE(fake.frameTexts().contains(programming_fixture::framed(("(1" + prog1 + "]").toLatin1())))
      << prog1.toStdString();
  EXPECT_EQ(link(rx, "PROG"), "");
}

// A typed "T Ritardo" or "T Max" stops at the longest time the row's module
// counts: 17 h 59 m 59 s in seconds (older modules), 500 h 59 m 59 s in
// the extended base (new generation, whose steps are whole minutes there,
// so its longest comes back as 501 h 0 m 17.5 s, as from the link editor).
// A longer one is refused with a message and the box shows the longest;
// the project file, the report, the programming frame and the reopened
// wizard then carry that one time.
TEST_F(ScenarioLinks, ATypedTimeStopsAtTheLongestItsModuleHolds) {
  struct Case {
    bool path;
    QString code, point;
    bool delay;  // typed into "T Ritardo", else into "T Max"
    QString typed;
    bool refused;
    QString pair;     // tempo_off or tempo_on, first|second
    QString printed;  // that time in the report
    int at;           // where the programming string carries the pair,
    QString sent;     // in hex
  };
  const QString longestSeconds = "17h59'59\"", longestExtended = "501h00'17,5\"";
  const std::vector<Case> cases = {
      {false, "012011", "Luce A", false, "64799", false, "253|31", longestSeconds, 11, "FD1F"},
      {false, "013011", "Luce B", false, "64800", true, "253|31", longestSeconds, 11, "FD1F"},
      {false, "014011", "Luce C", false, "abc99999999", true, "253|31", longestSeconds, 11, "FD1F"},
      {true, "015011", "Luce D", false, "64800", true, "253|31", longestSeconds, 11, "FD1F"},
      {false, "012071", "Luce E", true, "1803599", false, "243|77", longestExtended, 9, "F34D"},
      {false, "013071", "Luce F", true, "1803600", true, "243|77", longestExtended, 9, "F34D"},
      {true, "014071", "Luce G", false, "abc99999999", true, "243|77", longestExtended, 5, "F34D"},
  };
  for (const Case& c : cases) module(c.code, "RELE", {{9, c.point}}, c.code.endsWith("71") ? "N" : "");
  // Outputs numbered from 1, as the module editor numbers them, so that the
  // report finds each link's user point and its module's time base.
  fixtures::connection().Execute("UPDATE nick SET numero_filo = 0 + campo - 8 WHERE 0 + campo BETWEEN 9 AND 16");

  for (const Case& c : cases) {
    SCOPED_TRACE((c.point + " " + c.typed).toStdString());
    SCENARI& w = open(c.path);
    newWizard(w, "W " + c.point);
    const int r = rowOf(w, c.point);
    ASSERT_NE(r, 0);
    tick(w.Check3[r]);
    QLineEdit* box = c.delay ? w.Text4[r] : w.Text5[r];
    dialogs::clearShown();
    box->clear();
    QTest::keyClicks(box, c.typed);
    const QString longest = c.code.endsWith("71") ? "1803599" : "64799";
    EXPECT_EQ(box->text(), longest);
    const QStringList shown = fixtures::messages();
    EXPECT_EQ(shown.isEmpty(), !c.refused) << shown.join("; ").toStdString();
    for (const QString& m : shown) EXPECT_EQ(m, MSG[141] + " | " + MSG[49]);
    dialogs::clearShown();
    save(w);
    EXPECT_EQ(fixtures::messages(), QStringList{});
    EXPECT_EQ(link(receiver(c.code, 9), c.delay ? "tempo_off1 || '|' || tempo_off2" : "tempo_on1 || '|' || tempo_on2"),
              c.pair);
    // Opened again, the box shows the time the link holds, without a word.
    choose(w, "W " + c.point);
    EXPECT_EQ((c.delay ? w.Text4[r] : w.Text5[r])->text(), longest);
    EXPECT_EQ(fixtures::messages(), QStringList{});
    fixtures::click(w.Command_ANNULLA);
    w.Unload();
  }

  const auto report = link_views::reportByUserPoint();
  std::map<QString, QString> strings;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point.toStdString());
    EXPECT_TRUE(link_views::reportRows(report, c.point).contains(" " + link_views::printed(c.printed)))
        << link_views::reportRows(report, c.point).toStdString();
    // A new-generation link carries its times in its extended second string.
    const QString prog = link(receiver(c.code, 9), c.code.endsWith("71") ? "PROG2" : "PROG1");
    EXPECT_EQ(prog.mid(c.at, 4), c.sent) << prog.toStdString();
    strings[c.point] = prog;
  }
  FakeProgrammer fake;
  const QList<QByteArray> frames = link_views::programmingRun(fake);
  for (const auto& [point, prog] : strings)
    EXPECT_TRUE(frames.contains(link_views::frameOf(prog))) << point.toStdString() << " " << prog.toStdString();
}

// "T Max" of a new-generation output is coded by the link editor's rule, the
// same pair as the link editor gives the same time typed into its fields:
// the report prints it, the programming run sends it and the reopened
// wizard shows it again, to the step of the extended base (a tenth up to
// 25.5 s, a second up to 32537.5 s, a minute beyond: 40000 s is kept as
// 11 h 6 m 17.5 s).
TEST_F(ScenarioLinks, ANewGenerationMaximumIsKeptAsTheLinkEditorKeepsIt) {
  struct Case {
    QString point, typed;
    const char *h, *m, *s;  // the same time in the link editor's fields
    QString pair, printed, sent, reopened;
  };
  const std::vector<Case> cases = {
      {"Luce A", "60", "", "1", "", "1|34", "00h01'00,5\"", "0122", "60"},
      {"Luce B", "300", "", "5", "", "2|18", "00h05'00,5\"", "0212", "300"},
      {"Luce C", "40000", "11", "6", "40", "128|123", "11h06'17,5\"", "807B", "39977"},
  };
  // One new-generation relay module (type 71), and a push-button to command
  // its outputs from the link editor.
  std::map<int, QString> names;
  for (size_t i = 0; i < cases.size(); ++i) names[9 + int(i)] = cases[i].point;
  module("012071", "RELE", names, "N");
  fixtures::insertRow("attive", {{"ID", "90"}, {"Codice", "000101"}, {"nome", "Pulsanti"}});
  fixtures::insertRow("nick", {{"ID", "900"}, {"codice", "000101"}, {"campo", "1"}, {"numero_filo", "1"},
                               {"tipologia", "INPUT"}, {"Ing", "P"}, {"nick", "Tasto"}});
  fixtures::connection().Execute("UPDATE nick SET numero_filo = 0 + campo - 8 WHERE 0 + campo BETWEEN 9 AND 16");

  std::map<QString, QString> editorPairs;
  {
    Form3& page = Forms::get<Form3>();
    page.Show();
    fixtures::click(page.Image7);
    Form9& f = Forms::get<Form9>();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.point.toStdString());
      for (auto [box, text] : {std::pair{f.Combo_COMANDI, QString("Tasto")}, std::pair{f.Combo_UTILIZZATORI, c.point}}) {
        const int row = box->findText(text, Qt::MatchContains);
        ASSERT_GE(row, 0);
        box->setCurrentIndex(row);
        emit box->activated(row);
      }
      fixtures::click(f.Option1[2]);
      ASSERT_EQ(BASE_TEMPI, "ESTESO");
      for (auto* field : {&f.Text1, &f.Text2, &f.Text3, &f.Text4}) (*field)[0]->setText(QString());
      QTest::keyClicks(f.Text3[0], c.s);
      QTest::keyClicks(f.Text2[0], c.m);
      QTest::keyClicks(f.Text1[0], c.h);
      editorPairs[c.point] = LINK_TEMPO_ON1 + "|" + LINK_TEMPO_ON2;
    }
    f.Unload();
    ASSERT_EQ(fixtures::count("associazioni"), 0);  // the editor stored no link
  }

  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.point.toStdString());
    SCENARI& w = open();
    saveNew(w, "W " + c.point, {{c.point, true, "", c.typed}});
    const QString stored = link(receiver("012071", 9 + int(i)), "tempo_on1 || '|' || tempo_on2");
    EXPECT_EQ(stored, editorPairs[c.point]);
    EXPECT_EQ(stored, c.pair);
    choose(w, "W " + c.point);
    EXPECT_EQ(w.Text5[rowOf(w, c.point)]->text(), c.reopened);
    fixtures::click(w.Command_ANNULLA);
    w.Unload();
  }

  const auto report = link_views::reportByUserPoint();
  FakeProgrammer fake;
  const QList<QByteArray> frames = link_views::programmingRun(fake);
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.point.toStdString());
    EXPECT_TRUE(link_views::reportRows(report, c.point).contains(" " + link_views::printed(c.printed)))
        << link_views::reportRows(report, c.point).toStdString();
    const QString prog = link(receiver("012071", 9 + int(i)), "PROG2");
    EXPECT_EQ(prog.mid(5, 4), c.sent) << prog.toStdString();
    EXPECT_TRUE(frames.contains(link_views::frameOf(prog))) << prog.toStdString();
  }
}

}  // namespace
