// Phase 4 of the shutter wizard: the names the module editor stores for
// every module, the links of TZ11 and TZ71 modules with their times, a run
// repeated, a save the editor refuses, a long module name, a close during
// the phase, a database failure in the middle of the links, and the
// programming of the links.
#include <QApplication>
#include <QSet>
#include <map>

#include "fixtures/fake_programmer.h"
#include "link_editor/editor_driver.h"
#include "module_editor/moduli.h"
#include "programming/form4.h"
#include "programming/programming_fixture.h"
#include "wizards/link_views.h"
#include "wizards/tapp_fixture.h"

using namespace VARIABILI;

namespace {

// The counter a label shows each time the module editor opens.
class CounterAtEachEditor : public QObject {
 public:
  explicit CounterAtEachEditor(QLabel* counter) : counter_(counter) { qApp->installEventFilter(this); }
  ~CounterAtEachEditor() override { qApp->removeEventFilter(this); }
  QStringList texts;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && dynamic_cast<MODULI*>(o)) texts << counter_->text();
    return false;
  }

 private:
  QLabel* counter_;
};

class ShutterLinks : public tapp_fixture::Wizard {
 protected:
  // A whole run: the modules ticked, the order dragged by `drags` (label
  // index, top), the times typed, phase 4. The window stays open.
  static TAPP& run(bool tz71, const QStringList& codes, const QString& motor, const QString& delay,
                   const std::vector<std::pair<int, double>>& drags = {}) {
    TAPP& w = open(tz71);
    chooseAndOrder(w, codes);
    for (const auto& [label, top] : drags) drag(w, label, top);
    forward(w);
    typeTime(w.Text1, motor);
    typeTime(w.Text2, delay);
    forward(w);
    return w;
  }
  static void runAndClose(bool tz71, const QStringList& codes, const QString& motor, const QString& delay,
                          const std::vector<std::pair<int, double>>& drags = {}) {
    TAPP& w = run(tz71, codes, motor, delay, drags);
    EXPECT_EQ(w.Label11->text(), "Elaborazione eseguita");
    fixtures::click(w.Label19);
    ASSERT_FALSE(Forms::isLoaded<TAPP>());
  }
  // Columns of the link tx -> rx joined by "|" ("" when there is none).
  static QString link(const QString& tx, const QString& rx, const QString& columns) {
    return fixtures::scalar("SELECT " + columns + " FROM associazioni WHERE identificativoTX = " + db::sqlText(tx) +
                            " AND identificativoRX = " + db::sqlText(rx));
  }
  static QString delayOf(const QString& first, const QString& code) {
    return link(first + "/23", code + "/1", "ifnull(tempo_off1, '') || '|' || tempo_off2");
  }
  static int64_t links(const QString& where = "1") {
    return fixtures::scalar("SELECT count(*) FROM associazioni WHERE " + where).toLongLong();
  }
};

TEST_F(ShutterLinks, ThreeTz11ModulesInADraggedOrder) {
  module("1A2011", "A");
  module("1A4011", "B");
  module("1A6011", "C");
  const QString aOutput7 = point("1A2011", 15), cOutput8 = point("1A6011", 16);
  TAPP& w = open();
  chooseAndOrder(w, {"1A2011", "1A4011", "1A6011"});
  drag(w, 2, 600);
  ASSERT_EQ(order(w), (QStringList{"B", "A", "C"}));
  forward(w);
  {
    CounterAtEachEditor counter(w.Label6);
    forward(w);
    EXPECT_EQ(counter.texts, (QStringList{"10", "20", "30"}));
  }
  EXPECT_EQ(w.CONTATORE_LINK, 66);
  EXPECT_EQ(w.Label11->text(), "Elaborazione eseguita");
  EXPECT_FALSE(w.Command5[0]->isVisible());
  EXPECT_FALSE(w.Command5[1]->isVisible());
  EXPECT_FALSE(w.Label6->isVisible());
  EXPECT_FALSE(w.Label193->isVisible());
  EXPECT_EQ(WIZARD_SALVA_MODULO, "");

  EXPECT_EQ(links(), 36);
  const QString times = "tempo_on1 || '|' || tempo_on2 || '|' || ifnull(tempo_off1, '') || '|' || tempo_off2";
  EXPECT_EQ(link("1A4011/23", "1A2011/1", times), "0|35||1");
  EXPECT_EQ(link("1A4011/24", "1A2011/2", times), "0|35||1");
  EXPECT_EQ(link("1A4011/23", "1A6011/1", times), "0|35||2");
  EXPECT_EQ(link("1A4011/23", "1A4011/1", times), "0|35||0");
  EXPECT_EQ(links("IN_TX = '20' AND identificativoRX = '1A4011/7'"), 3);
  EXPECT_EQ(links("IN_TX = '21' AND identificativoRX = '1A4011/8'"), 3);
  EXPECT_EQ(link("1A2011/1", "1A2011/1",
                 "opzione || '|' || modo_ || '|' || off_ || '|' || Solo_se || '|' || NOME_VOCALE || '|' || "
                 "tempo_on1 || '|' || tempo_on2"),
            "t|000000113|8|00100000|A Sale|0|35");
  EXPECT_EQ(link("1A6011/9", "1A6011/1", "opzione || '|' || modo_ || '|' || off_"), "T|000000104|9");
  EXPECT_EQ(link("1A2011/1", "1A2011/4", "modo_ || '|' || tempo_on1 || '|' || tempo_on2"), "100010101|0|1");
  EXPECT_EQ(links("on_ = '251' AND settimana = '00000000' AND PROG = 'Pg' AND ifnull(num_wizard, '') = '' AND "
                  "ifnull(tempo_asp1, '') = '' AND ifnull(modo_col, '') = ''"),
            36);
  EXPECT_EQ(fixtures::scalar("SELECT ifnull(opzione_wizard, '') FROM associazioni ORDER BY ID LIMIT 1"), "");
  EXPECT_EQ(links("opzione_wizard = '0'"), 35);

  // The names the module editor stored.
  EXPECT_EQ(point("1A4011", 15), "B apre tutto ");
  EXPECT_EQ(point("1A4011", 16), "B chiude tutto ");
  EXPECT_EQ(point("1A2011", 15), aOutput7);
  EXPECT_EQ(point("1A6011", 16), cOutput8);
  EXPECT_EQ(point("1A2011", 9), "A Sale ");
  EXPECT_EQ(point("1A2011", 10), "A Scende ");
  EXPECT_EQ(point("1A2011", 11), "A primo colpo ");
  EXPECT_EQ(point("1A2011", 1), "Comando A sale");
  EXPECT_EQ(point("1A6011", 2), "Comando C scende");
  fixtures::click(w.Label19);
  for (const QString code : {"1A2011", "1A4011", "1A6011"}) {
    SCOPED_TRACE(code.toStdString());
    CODICE_MODULO = code;
    TIPO_MODULO = "11";
    MODULI& editor = Forms::get<MODULI>();
    EXPECT_EQ(editor.Combo1[1]->currentText(), "Pulsante tenuto ");
    EXPECT_EQ(editor.Combo1[2]->currentText(), "Pulsante tenuto ");
    // Left without saving: the next module opens in an editor of its own.
    dialogs::answer(dialogs::vbYes);
    editor.close();
    ASSERT_FALSE(Forms::isLoaded<MODULI>());
  }

  // Again on the same modules in the same order: each link replaced.
  runAndClose(false, {"1A2011", "1A4011", "1A6011"}, "35", "1", {{2, 600}});
  EXPECT_EQ(links(), 36);
  EXPECT_EQ(link("1A4011/23", "1A6011/1", times), "0|35||2");
}

TEST_F(ShutterLinks, Tz71LinksCarryTheWizardNumberAndExtendedTimes) {
  module("001071", "Sala");
  module("002071", "Cucina");
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    runAndClose(true, {"001071", "002071"}, "35", "1");
    EXPECT_EQ(links(), 20);
    EXPECT_EQ(links("num_wizard = 'TA' AND opzione_wizard = '0' AND settimana = '11100000' AND Solo_se = "
                    "'00000000' AND modo_col = '251' AND vacc = '9' AND tempo_asp1 = '0' AND tempo_asp2 = '0'"),
              20);
    EXPECT_EQ(links("opzione IN ('n', 'Q', 'E') AND modo_ <> '000110001' AND tempo_on1 || '|' || tempo_on2 = "
                    "'1|9'"),
              16);
    EXPECT_EQ(link("001071/57", "001071/7", "tempo_on1 || '|' || tempo_on2"), "0|10");
    EXPECT_EQ(link("002071/58", "001071/8", "tempo_on1 || '|' || tempo_on2"), "0|10");
    EXPECT_EQ(link("002071/9", "002071/1", "opzione || '|' || modo_ || '|' || off_ || '|' || NOME_VOCALE"),
              "Q|000000004|9|Cucina Sale");
    EXPECT_EQ(delayOf("001071", "001071"), "0|0");
    EXPECT_EQ(delayOf("001071", "002071"), "0|10");
  }
  // The motor time in the extended base.
  const std::pair<QString, QString> motors[] = {{"20", "0|200"}, {"25", "0|250"}, {"26", "1|0"}, {"255", "1|229"}};
  for (const auto& [motor, pair] : motors) {
    SCOPED_TRACE(motor.toStdString());
    runAndClose(true, {"001071", "002071"}, motor, "1");
    EXPECT_EQ(link("001071/1", "001071/1", "tempo_on1 || '|' || tempo_on2"), pair);
    EXPECT_EQ(links(), 20);
  }
}

// The TZ71 delay is a time in the modules' extended base, as the motor
// time: beyond 25.5 s a plain split of the tenths would reach them as
// another time. A TZ11 delay beyond 255 s is stored in its two bytes.
TEST_F(ShutterLinks, LongDelaysReachTheModulesAsTheTimeTheyAre) {
  for (const QString code : {"1A1071", "1A2071", "1A3071"}) module(code, "T" + code.left(4));
  runAndClose(true, {"1A1071", "1A2071", "1A3071"}, "35", "25");
  EXPECT_EQ(delayOf("1A1071", "1A2071"), "0|250");
  EXPECT_EQ(delayOf("1A1071", "1A3071"), "1|24");
  runAndClose(true, {"1A1071", "1A2071", "1A3071"}, "35", "60");
  EXPECT_EQ(delayOf("1A1071", "1A1071"), "0|0");
  EXPECT_EQ(delayOf("1A1071", "1A2071"), "1|34");
  EXPECT_EQ(delayOf("1A1071", "1A3071"), "1|94");

  // The programming of the changed parts sends the third module's link
  // with the motor time 01 09 and the delay 01 5E.
  const QString prog2 = link("1A1071/23", "1A3071/1", "PROG2");
  ASSERT_EQ(prog2.mid(5, 8), "0109015E") << prog2.toStdString();
  FakeProgrammer fake;
  programming_fixture::programChangedParts(fake);
  bool sent = false;
  for (const QByteArray& frame : fake.frameTexts()) sent = sent || frame.contains(prog2.mid(1).toLatin1() + "00");
  EXPECT_TRUE(sent) << prog2.toStdString();

  // Six TZ11 modules, 60 s between them: the sixth waits 300 s.
  QStringList six;
  for (int i = 1; i <= 6; ++i) six << "1B" + QString::number(i) + "011";
  for (const QString& code : six) module(code, "M" + code.left(4));
  runAndClose(false, six, "35", "60");
  EXPECT_EQ(delayOf("1B1011", "1B5011"), "|240");
  EXPECT_EQ(link("1B1011/24", "1B5011/2", "ifnull(tempo_off1, '') || '|' || tempo_off2"), "|240");
  EXPECT_EQ(delayOf("1B1011", "1B6011"), "1|44");
}

TEST_F(ShutterLinks, ARefusedSaveWaitsUntilTheUserLeavesTheEditor) {
  struct Case {
    const char* how;
    std::function<void(MODULI&)> leave;
  };
  const Case cases[] = {
      {"ESCI",
       [](MODULI& editor) {
         dialogs::answer(dialogs::vbYes);
         fixtures::click(editor.Image1[9]);
       }},
      // The close box asks the question "ESCI" asks.
      {"close box",
       [](MODULI& editor) {
         dialogs::answer(dialogs::vbYes);
         editor.close();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    fixtures::newProject(QString("Prova ") + c.how);
    // A's output 6 already has the name the wizard gives its output 1.
    module("1A2011", "A");
    module("1A4011", "B");
    CODICE_MODULO = "1A2011";
    TIPO_MODULO = "11";
    {
      MODULI& editor = Forms::get<MODULI>();
      editor.Text1[6]->setText("A Sale");
      fixtures::click(editor.Image1[1]);
    }
    ASSERT_EQ(point("1A2011", 14), "A Sale ");
    const QString aOutput1 = point("1A2011", 9);
    TAPP& w = open();
    chooseAndOrder(w, {"1A2011", "1A4011"});
    forward(w);
    bool waited = false, stayed = false;
    QStringList shown;
    // The user's steps once the editor is on the screen, however long the
    // wizard took to get there.
    editor_driver::whenShown<MODULI>([&](MODULI& editor) {
      waited = editor.isVisible() && w.elaborating();
      shown = fixtures::prompts();
      fixtures::click(w.Label19);
      w.close();
      fixtures::click(w.Image7);
      stayed = Forms::isLoaded<TAPP>() && w.isVisible();
      c.leave(editor);
    });
    dialogs::clearShown();
    const QString bOutput1 = point("1A4011", 9);
    forward(w);
    EXPECT_TRUE(waited);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(shown, QStringList{MSG[125]});
    ASSERT_TRUE(Forms::isLoaded<TAPP>());
    // The run stops at the module left unsaved: no link, the next module
    // not opened, and the wizard says so.
    EXPECT_EQ(w.Label11->text(), "Elaborazione non eseguita");
    EXPECT_EQ(fixtures::prompts().mid(shown.size()), (QStringList{MSG[63], "Elaborazione non eseguita"}));
    EXPECT_EQ(point("1A4011", 9), bOutput1);
    EXPECT_EQ(point("1A2011", 9), aOutput1) << "the refused save stored nothing";
    EXPECT_EQ(links(), 0);
    EXPECT_EQ(WIZARD_SALVA_MODULO, "");
    // Done: the window closes again.
    fixtures::click(w.Label19);
    EXPECT_FALSE(Forms::isLoaded<TAPP>());
  }
}

// A TZ71 run whose last module's save is refused (its input name is
// another module's) and left by the user: the links of the earlier run,
// the wizard's "TA" ones, stay as they were, none of this run is written,
// and the wizard says so.
TEST_F(ShutterLinks, ARefusedTz71SaveKeepsTheLinksOfTheEarlierRun) {
  module("001071", "Sala");
  module("002071", "Cucina");
  runAndClose(true, {"001071", "002071"}, "35", "1");
  const auto stored = [] {
    return fixtures::scalar("SELECT group_concat(ID || '|' || identificativoTX || '|' || identificativoRX || '|' || "
                            "num_wizard || '|' || tempo_on1 || '|' || tempo_on2 || '|' || ifnull(tempo_off1, '') || "
                            "'|' || ifnull(tempo_off2, ''), ',') FROM associazioni");
  };
  const QString before = stored();
  ASSERT_EQ(links("num_wizard = 'TA'"), 20);

  module("003071", "Studio");
  module("1A4011", "Altro");
  CODICE_MODULO = "1A4011";
  TIPO_MODULO = "11";
  {
    MODULI& editor = Forms::get<MODULI>();
    editor.Text2[1]->setText("Comando Studio sale");
    fixtures::click(editor.Image1[1]);
  }
  TAPP& w = open(true);
  chooseAndOrder(w, {"001071", "002071", "003071"});
  forward(w);
  typeTime(w.Text1, "20");
  typeTime(w.Text2, "2");
  bool left = false;
  editor_driver::whenShown<MODULI>([&left](MODULI& editor) {
    left = CODICE_MODULO == "003071";
    dialogs::answer(dialogs::vbYes);
    fixtures::click(editor.Image1[9]);
  });
  dialogs::clearShown();
  forward(w);
  EXPECT_TRUE(left);
  EXPECT_EQ(fixtures::prompts(), (QStringList{MSG[125], MSG[63], "Elaborazione non eseguita"}));
  EXPECT_EQ(w.Label11->text(), "Elaborazione non eseguita");
  EXPECT_FALSE(w.Command5[1]->isVisible());
  EXPECT_EQ(WIZARD_SALVA_MODULO, "");
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(links("identificativoTX LIKE '003071/%' OR identificativoRX LIKE '003071/%'"), 0);
  fixtures::click(w.Label19);
  EXPECT_FALSE(Forms::isLoaded<TAPP>());
}

// A relay module with a 46-character name. The names the wizard makes
// shorten the module's part so that they fit the editor's boxes (inputs 50
// characters, outputs 49 and the blank the store adds) and the words after
// it keep them apart: the save goes through and the links are written.
// When the save is refused all the same (an input name of another module)
// and the user leaves the editor, the module keeps its names and settings,
// no link is written and the wizard says so.
TEST_F(ShutterLinks, ALongModuleNameSavedOrRefused) {
  const QString name = "Tapparelle camera matrimoniale lato nord ovest";
  ASSERT_EQ(name.size(), 46);
  // Point -> name as stored (outputs with their blank).
  const std::map<int, QString> made = {
      {1, "Comando Tapparelle camera matrimoniale lato n sale"},
      {2, "Comando Tapparelle camera matrimoniale lato scende"},
      {9, "Tapparelle camera matrimoniale lato nord ove Sale "},
      {10, "Tapparelle camera matrimoniale lato nord o Scende "},
      {11, "Tapparelle camera matrimoniale lato n primo colpo "},
      {12, "Tapparelle camera matrimoniale secondo colpo sale "},
      {13, "Tapparelle camera matrimonia secondo colpo scende "},
      {15, "Tapparelle camera matrimoniale lato no apre tutto "},
      {16, "Tapparelle camera matrimoniale lato chiude tutto "},
  };
  struct Case {
    const char* what;
    QString otherInput;  // input 1 of another module, named first
    bool saved;
  };
  const Case cases[] = {
      {"refused", "Comando Tapparelle camera matrimoniale lato n sale", false},
      {"saved", "Comando camera", true},
  };
  // Whether the user had to leave the editor; kept for the whole test, as
  // the steps that set it may still wait when a case ends.
  bool left = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixtures::newProject(QString("Prova ") + c.what);
    module("1A2011", name);
    module("1A4011", "Altro");
    CODICE_MODULO = "1A4011";
    TIPO_MODULO = "11";
    {
      MODULI& editor = Forms::get<MODULI>();
      editor.Text2[1]->setText(c.otherInput);
      fixtures::click(editor.Image1[1]);
    }
    const auto points = [] {
      return fixtures::scalar("SELECT group_concat(campo || '=' || ifnull(nick, '') || '/' || ifnull(Ing, '') || '/' "
                              "|| ifnull(reciproci, ''), ',') FROM (SELECT * FROM nick WHERE codice = '1A2011' "
                              "ORDER BY ID)");
    };
    const QString before = points();
    TAPP& w = open();
    chooseAndOrder(w, {"1A2011"});
    forward(w);
    left = false;
    editor_driver::whenShown<MODULI>([&left](MODULI& editor) {
      left = true;
      dialogs::answer(dialogs::vbYes);
      fixtures::click(editor.Image1[9]);
    });
    dialogs::clearShown();
    forward(w);
    EXPECT_EQ(left, !c.saved);
    EXPECT_FALSE(w.Command5[1]->isVisible());
    EXPECT_EQ(WIZARD_SALVA_MODULO, "");
    if (c.saved) {
      EXPECT_EQ(fixtures::prompts(), QStringList{});
      EXPECT_EQ(w.Label11->text(), "Elaborazione eseguita");
      EXPECT_EQ(links(), 12);
      QSet<QString> distinct;
      for (const auto& [campo, expected] : made) {
        SCOPED_TRACE(campo);
        EXPECT_EQ(point("1A2011", campo), expected);
        EXPECT_LE(expected.size(), 50);
        distinct.insert(expected.trimmed());
      }
      EXPECT_EQ(distinct.size(), made.size());
      // The links speak the outputs' names.
      EXPECT_EQ(link("1A2011/1", "1A2011/1", "NOME_VOCALE"), made.at(9).trimmed());
      EXPECT_EQ(link("1A2011/2", "1A2011/2", "NOME_VOCALE"), made.at(10).trimmed());
    } else {
      EXPECT_EQ(fixtures::prompts(), (QStringList{MSG[125], MSG[63], "Elaborazione non eseguita"}));
      EXPECT_EQ(w.Label11->text(), "Elaborazione non eseguita");
      EXPECT_EQ(links(), 0);
      EXPECT_EQ(points(), before);
    }
    fixtures::click(w.Label19);
    EXPECT_FALSE(Forms::isLoaded<TAPP>());
  }
}

TEST_F(ShutterLinks, ADatabaseFailureInTheMiddleKeepsTheLinksOfTheEarlierRun) {
  module("001071", "Sala");
  module("002071", "Cucina");
  runAndClose(true, {"001071", "002071"}, "35", "1");
  const QString before = fixtures::scalar("SELECT group_concat(ID || identificativoTX || identificativoRX || "
                                          "tempo_on2, ',') FROM associazioni");
  fixtures::connection().Execute(
      "CREATE TRIGGER guasto BEFORE INSERT ON associazioni WHEN NEW.identificativoRX = '002071/1' "
      "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
  dialogs::clearShown();
  TAPP& w = run(true, {"001071", "002071"}, "20", "1");
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_TRUE(dialogs::shown()[0].prompt.endsWith("\r\nUn dato non rispetta le regole di una tabella del file."))
      << dialogs::shown()[0].prompt.toStdString();
  EXPECT_EQ(fixtures::scalar("SELECT group_concat(ID || identificativoTX || identificativoRX || tempo_on2, ',') "
                             "FROM associazioni"),
            before);
  EXPECT_EQ(links(), 20);
  EXPECT_FALSE(w.Command5[1]->isVisible());
  EXPECT_NE(w.Label11->text(), "Elaborazione eseguita");
}

// The motor time fills one byte of its links and the delay step is at most
// a minute: a longer time typed is refused with a message and the box
// shows the limit. The first module's event link to the second then holds,
// prints and programs the motor time and the delay the boxes show.
TEST_F(ShutterLinks, ATypedTimeStopsAtItsLimit) {
  module("1A1011", "A");
  module("1A2011", "B");
  module("1B1071", "C");
  module("1B2071", "D");
  struct Case {
    bool tz71;
    QString motor, delay;
    bool refused;
    QString pairs;    // tempo_on1|tempo_on2|tempo_off1|tempo_off2
    QString printed;  // the motor time and the delay in the report
    QString sent;     // the four bytes in the programming string
  };
  const Case cases[] = {
      {false, "255", "60", false, "0|255||60", "00h04'15\"   00h01'00\"   ", "00FF003C"},
      {false, "256", "61", true, "0|255||60", "00h04'15\"   00h01'00\"   ", "00FF003C"},
      {true, "255", "60", false, "1|229|1|34", "00h04'15,5\" 00h01'00,5\" ", "01E50122"},
      {true, "2560", "600", true, "1|229|1|34", "00h04'15,5\" 00h01'00,5\" ", "01E50122"},
  };
  FakeProgrammer fake;
  for (const Case& c : cases) {
    SCOPED_TRACE((c.motor + " " + c.delay + (c.tz71 ? " TZ71" : " TZ11")).toStdString());
    const QString first = c.tz71 ? "1B1071" : "1A1011", second = c.tz71 ? "1B2071" : "1A2011";
    TAPP& w = open(c.tz71);
    chooseAndOrder(w, {first, second});
    forward(w);
    dialogs::clearShown();
    typeTime(w.Text1, c.motor);
    typeTime(w.Text2, c.delay);
    EXPECT_EQ(w.Text1->text() + "|" + w.Text2->text(), "255|60");
    const QStringList shown = fixtures::messages();
    EXPECT_EQ(shown.isEmpty(), !c.refused) << shown.join("; ").toStdString();
    for (const QString& m : shown) EXPECT_EQ(m, MSG[141] + " | " + MSG[49]);
    forward(w);
    EXPECT_EQ(w.Label11->text(), "Elaborazione eseguita");
    fixtures::click(w.Label19);

    const QString tx = first + "/23", rx = second + "/1";
    EXPECT_EQ(link(tx, rx, "tempo_on1 || '|' || tempo_on2 || '|' || ifnull(tempo_off1, '') || '|' || tempo_off2"),
              c.pairs);
    const QString rows = link_views::reportRows(link_views::reportByUserPoint(), (c.tz71 ? "D" : "B") + QString(" Sale"));
    EXPECT_TRUE(rows.contains(" " + c.printed)) << rows.toStdString();
    const QString prog = link(tx, rx, c.tz71 ? "PROG2" : "PROG1");
    EXPECT_EQ(c.tz71 ? prog.mid(5, 8) : prog.mid(11, 8), c.sent) << prog.toStdString();
    EXPECT_TRUE(link_views::programmingRun(fake).contains(link_views::frameOf(prog))) << prog.toStdString();
  }
}

}  // namespace
