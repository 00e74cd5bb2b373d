// An installer's job across windows: modules typed on the main page and
// named in the module editor, links made in the link editor, then a module
// used by links deleted and another one replaced by a new code, the project
// closed and opened again as a new version, and the whole installation
// programmed on the fake LAN programmer. The links must follow the module
// that moved and go with the one deleted; no table of the project may name
// a code that is gone, and no frame of the run may either.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <map>

#include "buslink/funzioni_calcolo.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/project_fixture.h"
#include "fixtures/start_window.h"
#include "fixtures/ui.h"
#include "infrared/browser_fixture.h"
#include "infrared/ir_programming.h"
#include "kit/dialogs.h"
#include "link_editor/form9.h"
#include "module_editor/moduli.h"
#include "programming/form4.h"
#include "programming/programming_fixture.h"
#include "programming/variabili_programmazione.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "wizards/scenari.h"

using namespace VARIABILI;
using fixtures::click;
using fixtures::startWindow;
using fixtures::scalar;
using fixtures::waitFor;
using programming_fixture::framed;
using programming_fixture::kEnter;
using programming_fixture::kLeave;

namespace {

// The modules of the job: push-buttons and relays at 0060, a dimmer at 0070
// that is replaced by 0071, relays at 0080 that are deleted.
const QString kIngressi = "006011", kDimmer = "007005", kNuovoDimmer = "007105", kCantina = "008011";

// A module code as the installer types it: its check characters follow.
QString typed(const QString& code) { return code + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(code); }

class LinksFollow : public ::testing::Test {
 protected:
  FakeProgrammer fake;

  void SetUp() override {
    LINGUE::ITALIANO();
    programming::attese() = {60000, 20, 50};
  }

  static Form3& page() {
    Form3& f = Forms::get<Form3>();
    f.Show();
    return f;
  }

  // A new project made from the start window.
  static void createProject(const QString& name) {
    Form1& f = startWindow();
    click(f.Image1[1]);
    QTest::keyClicks(f.Text2, name);
    QTest::keyClick(f.Text2, Qt::Key_Return);
    QTest::qWait(1);
    ASSERT_TRUE(Forms::isLoaded<Form3>());
  }

  // The module editor of a code typed in the main page's code box (an
  // address alone opens the project's module there).
  static MODULI& editorOf(const QString& typed) {
    Form3& f = page();
    click(f.Image3);
    QTest::keyClicks(f.Text3, typed);
    EXPECT_TRUE(waitFor([] { return Forms::find("MODULI") != nullptr; }, 8000)) << typed.toStdString();
    return Forms::get<MODULI>();
  }

  // A new module typed on the main page, named in its editor and saved:
  // inputs and outputs by their number on the module (1 to 8).
  static void addModule(const QString& code, const QString& name, const std::map<int, QString>& inputs,
                        const std::map<int, QString>& outputs) {
    MODULI& m = editorOf(typed(code));
    ASSERT_EQ(CODICE_MODULO, code);
    m.Text24->setText(name);
    for (const auto& [i, text] : inputs) m.Text2[i]->setText(text);
    for (const auto& [i, text] : outputs) m.Text1[i]->setText(text);
    click(m.Image1[1]);
    ASSERT_FALSE(Forms::isLoaded<MODULI>()) << fixtures::prompts().join('\n').toStdString();
  }

  // A module deleted through its editor's delete button, the question
  // answered Yes.
  static void deleteModule(const QString& address) {
    MODULI& m = editorOf(address);
    dialogs::answer(dialogs::vbYes);
    click(m.Image1[2]);
    ASSERT_FALSE(Forms::isLoaded<MODULI>());
  }
  // A module given a new code through its editor's replacement page.
  static void replaceModule(const QString& address, const QString& newCode) {
    MODULI& m = editorOf(address);
    click(m.Image1[3]);
    dialogs::clearShown();
    QTest::keyClicks(m.Text3, typed(newCode));
    EXPECT_EQ(fixtures::prompts(), QStringList{MSG[42]});
    ASSERT_FALSE(Forms::isLoaded<MODULI>());
  }

  // A link made in the link editor: the command point, the user point, the
  // first mode offered, confirmed.
  static void addLink(const QString& command, const QString& user) {
    Form9& f = linkEditor();
    for (auto [box, text] : {std::pair{f.Combo_COMANDI, command}, std::pair{f.Combo_UTILIZZATORI, user}}) {
      const int row = box->findText(text, Qt::MatchContains);
      ASSERT_GE(row, 0) << text.toStdString();
      box->setCurrentIndex(row);
      emit box->activated(row);
    }
    ASSERT_EQ(f.PASSO_GUIDA, "MODO") << command.toStdString();
    for (auto [i, b] : f.Option1)
      if (b->isVisible()) {
        click(b);
        break;
      }
    click(f.Image7);
  }
  // A scenario made in the scenario wizard opened from the main page, with
  // the given outputs switched on.
  static void newScenario(const QString& name, const QStringList& outputs) {
    click(page().ImageA5);
    SCENARI& w = Forms::get<SCENARI>();
    QTest::keyClicks(w.Text3, name);
    click(w.Command_AVANTI);
    for (const QString& output : outputs) tick(w, output);
    click(w.Command_AVANTI);
    click(w.Label19);
    ASSERT_FALSE(Forms::isLoaded<SCENARI>());
  }
  // A stored scenario chosen in the wizard and saved again as it is.
  static void saveScenarioAgain(const QString& name) {
    click(page().ImageA5);
    SCENARI& w = Forms::get<SCENARI>();
    const auto items = w.List1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, w.List1->visualItemRect(items[0]).center());
    click(w.Command_AVANTI);
    click(w.Command_AVANTI);
    click(w.Label19);
    ASSERT_FALSE(Forms::isLoaded<SCENARI>());
  }
  // A click on the mark of the ON box of an output's row.
  static void tick(SCENARI& w, const QString& output) {
    for (int i = 1; i <= w.NUMERO_RIGHE; ++i) {
      QCheckBox* box = w.Check3[i];
      if (box->text().trimmed() != output) continue;
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
      return;
    }
    ADD_FAILURE() << "no row " << output.toStdString();
  }

  static Form9& linkEditor() {
    if (Forms::isLoaded<Form9>()) return Forms::get<Form9>();
    click(page().Image7);
    return Forms::get<Form9>();
  }
  static void leaveLinkEditor() {
    click(Forms::get<Form9>().Image9);
    ASSERT_FALSE(Forms::isLoaded<Form9>());
  }

  // The project closed from the main page and opened again from the start
  // window: the program opens a new version of its file.
  static void reopen(const QString& name) {
    click(page().Label1[6]);
    ASSERT_TRUE(Forms::isLoaded<Form1>());
    dialogs::answerText("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\" + name + "\\" + name + "(Ver ).ZTP");
    click(startWindow().Image1[0]);
    QTest::qWait(1);
    ASSERT_EQ(NOME_PROGETTO, name + "(Ver 1)");
  }

  // The whole installation programmed from the main page on the LAN
  // programmer; the run ends well.
  void programWhole() {
    fixtures::connectLanProgrammer(fake);
    click(page().Image8);
    Form4& run = Forms::get<Form4>();
    click(run.Image1);
    EXPECT_EQ(run.Label22->text(), "PROGRAMMAZIONE TERMINATA") << run.testoSenzaRisposta.toStdString();
  }

  // Every value of a column of a table, sorted.
  static QStringList column(const QString& table, const QString& col) {
    QStringList out = scalar("SELECT group_concat(coalesce(" + col + ", ''), ';') FROM " + table)
                          .split(';', Qt::SkipEmptyParts);
    out.sort();
    return out;
  }
  // The link rows as "ID receiver transmitter".
  static QStringList links() {
    return scalar("SELECT group_concat(ID || ' ' || identificativoRX || ' ' || identificativoTX, ';') FROM "
                  "(SELECT * FROM associazioni ORDER BY ID)")
        .split(';', Qt::SkipEmptyParts);
  }
  // Every non-empty programming string of the links.
  static QStringList linkStrings() {
    QStringList out = column("associazioni", "PROG1") + column("associazioni", "PROG2");
    out.removeAll(QString());
    return out;
  }

  // The project holds the modules `modules` and no other: every table that
  // names a module by its code names one of them. `deleted`: the codes under
  // which deleted modules' points stay (type "FF"); the gateway's channels
  // are the pseudo-module FFFEFF.
  static void expectNothingNamesAGoneModule(QStringList modules, const QStringList& deleted) {
    modules.sort();
    EXPECT_EQ(column("attive", "Codice"), modules);
    const QStringList points = scalar("SELECT group_concat(codice, ';') FROM (SELECT DISTINCT codice FROM nick "
                                      "ORDER BY codice)").split(';');
    QStringList expected = modules + deleted + QStringList{"FFFEFF"};
    expected.sort();
    EXPECT_EQ(points, expected);
    const auto within = [&modules](const QString& what, const QStringList& codes) {
      for (const QString& code : codes)
        EXPECT_TRUE(modules.contains(code.left(6))) << what.toStdString() << " " << code.toStdString();
    };
    within("logiche_HW", column("logiche_HW", "Codice"));
    within("wizz", column("wizz WHERE coalesce(stato, '') <> 'K'", "allocato"));
    within("MESSAGGI_IR", column("MESSAGGI_IR", "CODICE"));
    within("receiver", column("associazioni", "identificativoRX"));
    within("transmitter", column("associazioni", "identificativoTX"));
    // A link's strings carry its receiver's address at characters 1 to 4
    // and its transmitter's at 8 to 11.
    QStringList addresses;
    for (const QString& m : modules) addresses << m.left(4);
    for (const QString& p : linkStrings()) {
      EXPECT_TRUE(addresses.contains(p.mid(0, 4))) << p.toStdString();
      EXPECT_TRUE(addresses.contains(p.mid(7, 4))) << p.toStdString();
    }
  }

  // Every frame the programmer received, the broadcasts aside, goes to one
  // of `addresses`, and a link names one of them as its transmitter.
  void expectFramesNameOnly(const QStringList& addresses) const {
    for (const QByteArray& f : fake.frameTexts()) {
      if (f == kEnter || f == kLeave) continue;
      EXPECT_TRUE(addresses.contains(QString::fromLatin1(f.mid(6, 4)))) << f.toStdString();
      if (f.mid(5, 1) == "1") EXPECT_TRUE(addresses.contains(QString::fromLatin1(f.mid(13, 4)))) << f.toStdString();
    }
  }
};

}  // namespace

TEST_F(LinksFollow, DeletedAndReplacedModulesTakeTheirLinksAlongThroughReopeningAndProgramming) {
  createProject("Villetta");

  // Three modules typed on the main page and named in the module editor.
  addModule(kIngressi, "Ingressi", {{1, "Tasto luce"}, {2, "Tasto faro"}}, {{1, "Luce ingresso"}});
  addModule(kDimmer, "Dimmer sala", {{1, "Tasto dimmer"}}, {{1, "Luce sala"}, {2, "Lampada sala"}});
  addModule(kCantina, "Cantina", {{1, "Tasto cantina"}}, {{1, "Luce cantina"}});

  // Links into and from each of them.
  addLink("Tasto luce", "Luce sala");           // into the dimmer
  addLink("Tasto faro", "Luce cantina");        // into the module to delete
  addLink("Tasto cantina", "Lampada sala");     // from the module to delete into the dimmer
  addLink("Tasto dimmer", "Luce ingresso");     // from the dimmer
  leaveLinkEditor();
  ASSERT_EQ(fixtures::count("associazioni"), 4) << column("associazioni", "identificativoRX").join(' ').toStdString();

  // Two scenarios: one on the dimmer's outputs (its virtual input is on
  // the dimmer), one on the cellar's light (on the cellar module).
  newScenario("Sera", {"Luce sala", "Lampada sala"});
  newScenario("Cantina", {"Luce cantina"});
  ASSERT_EQ(column("wizz", "allocato"), (QStringList{kDimmer, kCantina}));

  // The cellar module goes; the dimmer is replaced by a new one at
  // another address.
  deleteModule(kCantina.left(4));
  replaceModule(kDimmer.left(4), kNuovoDimmer);

  reopen("Villetta");

  // The scenario on the replaced dimmer saved again after the reopening.
  saveScenarioAgain("Sera");

  programWhole();

  // The links between the two modules left: under the new code in their
  // identifiers and with the new address in their strings; those of the
  // deleted module are gone, and so is its scenario.
  EXPECT_EQ(links(), (QStringList{"1 007105/1 006011/1", "4 006011/1 007105/1", "5 007105/1 007105/21",
                                  "6 007105/2 007105/21"}));
  expectNothingNamesAGoneModule({kIngressi, kNuovoDimmer}, {"0080FF"});
  // The new dimmer is the old one: its name and its named points.
  EXPECT_EQ(scalar("SELECT nome FROM attive WHERE Codice = '" + kNuovoDimmer + "'"), "Dimmer sala");
  EXPECT_EQ(scalar("SELECT group_concat(trim(nick), ',') FROM (SELECT nick FROM nick WHERE codice = '" +
                   kNuovoDimmer + "' AND nick <> '' ORDER BY ID)"),
            "Tasto dimmer,Luce sala,Lampada sala,Sera");
  EXPECT_EQ(scalar("SELECT group_concat(nome || ':' || coalesce(stato, ''), ' ') FROM wizz"), "Sera: Cantina:K");
  // The deleted module's points stay under its address with the type "FF",
  // without names.
  const QString points = scalar("SELECT count(*) FROM nick WHERE codice = '" + kIngressi + "'");
  EXPECT_EQ(scalar("SELECT count(*) || '/' || count(nullif(nick, '')) FROM nick WHERE codice = '0080FF'"),
            points + "/0");

  // The run sent every link to its module, and nothing to or from a code
  // that is gone.
  const QList<QByteArray> sent = fake.frameTexts();
  for (const QString& prog1 : column("associazioni", "PROG1"))
    EXPECT_TRUE(sent.contains(framed("(1" + prog1.toLatin1() + "]"))) << prog1.toStdString();
  expectFramesNameOnly({"0060", "0071"});
}

TEST_F(LinksFollow, AReplacedEmitterTakesItsInfraredCodesAlongAndADeletedOneLeavesNone) {
  createProject("Clima");
  infrared::attese() = {20, 5, infrared::kAttesaConfermaMs};
  addModule("009007", "Clima sala", {}, {{1, "Split sala"}});
  addModule("009107", "Clima camera", {}, {{1, "Split camera"}});
  // Their codes, as the library browser adds them.
  browser_fixture::messaggio(1, "009007", "1");
  browser_fixture::messaggio(2, "009107", "1");
  deleteModule("0091");
  replaceModule("0090", "009207");
  reopen("Clima");
  // Both questions of the infrared phase answered Yes.
  dialogs::answer(dialogs::vbYes);
  dialogs::answer(dialogs::vbYes);
  programWhole();

  // The replaced emitter's codes are under its new code and went to it; the
  // deleted one's are gone.
  EXPECT_EQ(column("MESSAGGI_IR", "CODICE"), QStringList{"009207"});
  expectNothingNamesAGoneModule({"009207"}, {"0091FF"});
  bool recordsSent = false;
  for (const QByteArray& f : fake.frameTexts()) recordsSent |= f.mid(5, 1) == "H" && f.mid(6, 4) == "0092";
  EXPECT_TRUE(recordsSent);
  expectFramesNameOnly({"0092"});
}
