// The main page closed (its close box, or "Torna alla pagina iniziale")
// while a window that edits the project is open over it with an edit not
// saved: the window goes with the page as its own close box closes it, so
// nothing it holds can reach the next project. "Sì" to its question drops
// the edit: the window is gone, the start window is back, the first
// project lacks the edit and the next one opened holds nothing of it. "No"
// keeps the window, the page and the project as they were: the window's
// save still stores into the first project.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>

#include "climate_lighting/dali.h"
#include "climate_lighting/lighting_fixture.h"
#include "climate_lighting/z_clima_store_fixture.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "link_editor/link_editor_fixture.h"
#include "module_editor/form11.h"
#include "module_editor/moduli.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/help.h"
#include "system/paths.h"
#include "voice/vocabolario.h"
#include "voice/vocale.h"
#include "wizards/wizard_steps.h"
#include "wizards/zone.h"

using namespace VARIABILI;

namespace {

using wizard_steps::Clone;
using wizard_steps::Scenario;
using wizard_steps::Shutter;

template <class T>
T& as(Form* w) {
  return *static_cast<T*>(w);
}

template <class T>
Form* opened() {
  T& w = Forms::get<T>();
  w.Show();
  return &w;
}

const QString kDali = "01B04E";

// A window that edits the project, opened from the page: `project` makes
// the first project with what the window works on, `open` opens the window
// as the page does, `edit` is the user's edit not saved, `save` the
// window's own save.
struct Editing {
  std::string name;
  std::function<void()> project;
  std::function<Form*()> open;
  std::function<void(Form*)> edit;
  std::function<void(Form*)> save;
};

void prova() {
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  NOME_PROGETTO = "Prova";
}

void scenarioModule() {
  prova();
  wizard_steps::scenarioModule();
}

// A scenario stored, reopened and a box ticked: the issue's own case.
Form* storedScenario() {
  SCENARI& s = Scenario::open();
  Scenario::choose(s, "Sera");
  return &s;
}

std::vector<Editing> windows() {
  return {
      {"StoredScenario",
       [] {
         scenarioModule();
         wizard_steps::storeSera();
       },
       storedScenario,
       [](Form* w) { Scenario::tick(as<SCENARI>(w).Check3[Scenario::rowOf(as<SCENARI>(w), "Luce cucina")]); },
       [](Form* w) { Scenario::save(as<SCENARI>(w)); }},

      {"NewPath", scenarioModule, [] { return static_cast<Form*>(&Scenario::open(true)); },
       [](Form* w) {
         SCENARI& s = as<SCENARI>(w);
         Scenario::newWizard(s, "Corridoio");
         Scenario::tick(s.Check3[Scenario::rowOf(s, "Luce sala")]);
       },
       [](Form* w) { Scenario::save(as<SCENARI>(w)); }},

      {"ShutterWizard",
       [] {
         prova();
         Shutter::module("1A2011", "Cucina");
       },
       [] {
         TAPP& t = Shutter::open();
         Shutter::forward(t);  // phase 1: the candidates
         return static_cast<Form*>(&t);
       },
       [](Form* w) {
         TAPP& t = as<TAPP>(w);
         Shutter::tick(t, "1A2011");
         Shutter::forward(t);
         Shutter::forward(t);
         Shutter::typeTime(t.Text1, "40");
       },
       [](Form* w) { Shutter::forward(as<TAPP>(w)); }},

      {"ZoneCloning",
       [] {
         prova();
         fixtures::mainWindow().CONTROLLA_PRESENZA_QWG();
         Clone::module("1C4011", "Divano", "SALOTTO", {{1, "Lampada"}});
         Clone::zone(1, "Studio", "205");
       },
       [] { return static_cast<Form*>(&Clone::open()); },
       [](Form* w) {
         CLONA& c = as<CLONA>(w);
         fixtures::pick(c.Combo_TIPI, "SALOTTO");
         fixtures::pick(c.Combo4, "Studio 205 ");
         Clone::type(c, 1, Clone::checked("2D5011"));
       },
       [](Form* w) { fixtures::click(as<CLONA>(w).Command2); }},

      {"ZoneEditor",
       [] {
         prova();
         fixtures::insertRow("zone", {{"ID", "1"}, {"nome", "Sala"}, {"num", "001"}, {"ris2", ""}, {"ris3", ""}});
         fixtures::mainWindow().CARICA_ARRAY_ZONE();
       },
       opened<Zone>,
       [](Form* w) { QTest::keyClicks(as<Zone>(w).Text1, "Cantina"); },
       [](Form* w) { fixtures::click(as<Zone>(w).Command3); }},

      {"Climate",
       [] {
         clima_store::progettoCasa();
         clima_store::termostato();
         clima_store::uscita(39, {"0B2011/1"});
       },
       [] {
         Z_CLIMA& w = clima_fixture::apri();
         clima_fixture::scegli(w, "Termostato");
         return static_cast<Form*>(&w);
       },
       [](Form* w) { QTest::keyClicks(as<Z_CLIMA>(w).Text10, " nuova"); },
       [](Form* w) { fixtures::click(as<Z_CLIMA>(w).Image7); }},

      // The voice commands: a time typed into the cell box, kept by
      // "INSERISCI".
      {"VoiceCommands",
       [] {
         prova();
         fixtures::connection().Execute("DELETE FROM nick");
         ASSERT_TRUE(vocabolario::installaVocabolarioBase());
         fixtures::mainWindow().CARICA_VOCABOLARIO();
         fixtures::insertRow("nick", {{"ID", "1"}, {"codice", "000111"}, {"campo", "9"}, {"tipologia", "RELE"},
                                      {"nick", "Luce sala"}, {"nome_vocale", "luce sala"}, {"tempi", "20"}});
       },
       [] {
         fixtures::click(Forms::get<Form3>().Image16);
         return static_cast<Form*>(&Forms::get<VOCALE>());
       },
       [](Form* w) {
         MSFlexGrid* g = as<VOCALE>(w).MSFlexGrid1;
         const QModelIndex cell = g->model()->index(1, 5);  // " T max " of "Luce sala"
         QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center());
         as<VOCALE>(w).Text1->clear();
         QTest::keyClicks(as<VOCALE>(w).Text1, "30");
       },
       [](Form* w) { fixtures::click(as<VOCALE>(w).Command1); }},

      // The editors below take the page's place when the page opens them;
      // beside it they stand where the infrared library leaves the module
      // editor it opened.
      {"Dali",
       [] {
         LINGUE::ITALIANO();
         fixtures::newProject("Luci");
         lighting_fixture::addModule("021068", "Dimmer68");
         lighting_fixture::addDaliInterface(kDali, 1);
       },
       [] {
         CODICE_MODULO = kDali;
         return opened<DALI>();
       },
       [](Form* w) { QTest::keyClicks(as<DALI>(w).Text1[0], "0210"); },
       [](Form* w) { fixtures::click(as<DALI>(w).Image7); }},

      {"LinkEditor", [] { villa::project("Villa"); },
       [] {
         Form9& f = Forms::get<Form9>();
         f.Show();
         f.CARICA_COMBO();
         return static_cast<Form*>(&f);
       },
       [](Form* w) {
         Form9& f = as<Form9>(w);
         villa::pick(f.Combo_COMANDI, "Tasto ingresso");
         villa::pickContaining(f.Combo_UTILIZZATORI, "Luce cucina ");
         fixtures::click(f.Option1[2]);
       },
       [](Form* w) { fixtures::click(as<Form9>(w).Image7); }},

      {"MessageModuleEditor",
       [] {
         prova();
         record_builder::newModule("00303E", 255, "");
         PUNTI_NICK[1] = "Uno";
         PUNTI_TESTO[1] = QString("+390123456") + QChar(26) + "CIAO";
         MODULO_NOME = "Pannello";
         fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("00303E", "");
       },
       [] {
         CODICE_MODULO = "00303E";
         TIPO_MODULO = "3E";
         return opened<Form11>();
       },
       [](Form* w) { QTest::keyClicks(as<Form11>(w).Text4, " NUOVO"); },
       [](Form* w) { fixtures::click(as<Form11>(w).Image1[0]); }},

      // Its close box asks as its "ESCI" does, and leaves by it.
      {"ModuleEditor",
       [] {
         prova();
         record_builder::newModule("006011", 16);
         fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("006011", "");
       },
       [] {
         CODICE_MODULO = "006011";
         TIPO_MODULO = "11";
         return static_cast<Form*>(&Forms::get<MODULI>());  // its load shows it
       },
       [](Form* w) { QTest::keyClicks(as<MODULI>(w).Text24, " nuovo"); },
       [](Form* w) { fixtures::click(as<MODULI>(w).Image1[1]); }},
  };
}

// The project file now open, its real path.
QString openFile() { return paths::local(CARTELLA_PROGETTO + "\\" + NOME_PROGETTO + ".ZTP"); }

// Everything a project file holds.
QString holds(const QString& file) {
  db::Connection cn;
  cn.Open(file, db::Connection::Access::ReadOnly);
  return fixtures::dump(cn);
}

// A new project made from the start window, as the installer makes one.
void newProjectFromStart(const QString& name) {
  ASSERT_TRUE(Forms::isLoaded<Form1>());
  Form1& start = Forms::get<Form1>();
  fixtures::click(start.Image1[1]);
  QTest::keyClicks(start.Text2, name);
  fixtures::click(start.Command9);
  ASSERT_TRUE(Forms::isLoaded<Form3>());
  ASSERT_TRUE(NOME_PROGETTO.startsWith(name));
}

// The question a window holding edits asks when the page goes: MSG(63)
// under the window's caption.
QString askedAbout(const Form* w) {
  return MSG[63] + " | " + (w->Caption().trimmed().isEmpty() ? QString(" ") : w->Caption());
}

bool startWindowShown() { return Forms::isLoaded<Form1>() && Forms::get<Form1>().isVisible(); }

class ProjectWindows : public ::testing::TestWithParam<Editing> {
 protected:
  // The window opened over the page on the screen.
  static Form* opened(const Editing& c) {
    Forms::get<Form3>().Show();
    return c.open();
  }
  // The page's two ways back to the start window.
  static void leavePage(Form3& page, bool byCloseBox) {
    if (byCloseBox)
      page.close();
    else
      fixtures::click(page.Image1);  // "Torna alla pagina iniziale"
  }
};

TEST_P(ProjectWindows, YesDropsTheEditAndTheWindowGoesWithThePage) {
  const Editing& c = GetParam();
  c.project();
  const QString first = openFile();
  QPointer<Form> w = opened(c);
  c.edit(w);
  const QString before = holds(first);
  const QString question = askedAbout(w);

  dialogs::clearShown();
  dialogs::answer(dialogs::vbYes);
  Forms::get<Form3>().close();
  EXPECT_EQ(fixtures::messages(), QStringList{question});
  EXPECT_FALSE(w && w->isLoaded());
  EXPECT_FALSE(Forms::isLoaded<Form3>());
  EXPECT_TRUE(startWindowShown());

  newProjectFromStart("Altro");
  const QString next = openFile();
  const QString fresh = holds(next);
  // What the installer did in the issue: the save of a window left open.
  if (w && w->isLoaded()) c.save(w);
  EXPECT_EQ(holds(next), fresh);
  EXPECT_EQ(holds(first), before);
}

TEST_P(ProjectWindows, NoKeepsThePageTheWindowAndTheProject) {
  const Editing& c = GetParam();
  c.project();
  const QString first = openFile();
  QPointer<Form> w = opened(c);
  c.edit(w);
  Form3& page = Forms::get<Form3>();
  const QString before = holds(first);

  for (const bool byCloseBox : {true, false}) {
    SCOPED_TRACE(byCloseBox ? "close box" : "Torna alla pagina iniziale");
    dialogs::clearShown();
    dialogs::answer(dialogs::vbNo);
    leavePage(page, byCloseBox);
    EXPECT_EQ(fixtures::messages(), QStringList{askedAbout(w)});
    ASSERT_TRUE(w && w->isLoaded());
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(Forms::isLoaded<Form3>());
    EXPECT_TRUE(page.isVisible());
    EXPECT_FALSE(startWindowShown());
    EXPECT_EQ(openFile(), first);
  }

  // The first project can still be saved, and then the page goes at once.
  c.save(w);
  EXPECT_NE(holds(first), before);
  const QString saved = holds(first);
  dialogs::clearShown();
  page.close();
  EXPECT_EQ(fixtures::messages(), QStringList());
  EXPECT_FALSE(w && w->isLoaded());
  EXPECT_TRUE(startWindowShown());
  newProjectFromStart("Altro");
  EXPECT_EQ(holds(first), saved);
}

INSTANTIATE_TEST_SUITE_P(Windows, ProjectWindows, ::testing::ValuesIn(windows()),
                         [](const ::testing::TestParamInfo<Editing>& info) { return info.param.name; });

// The climate window with its notice open over it: both go with the page
// ("Torna alla pagina iniziale"), none stays emptied over the start window.
TEST(ProjectWindowsNotice, ANoticeOverAWindowGoesWithIt) {
  clima_store::progettoCasa();
  Z_CLIMA& w = clima_fixture::apri();
  help::timedNotice("Attendere", w.Left() + 500, w.Top() + 500, 10, 30000);
  ASSERT_TRUE(Forms::isLoaded<HELP>());
  dialogs::clearShown();
  fixtures::click(Forms::get<Form3>().Image1);
  EXPECT_EQ(fixtures::messages(), QStringList());
  EXPECT_FALSE(Forms::isLoaded<HELP>());
  EXPECT_FALSE(Forms::isLoaded<Z_CLIMA>());
  EXPECT_TRUE(startWindowShown());
}

// The scenario wizard and the shutter wizard both show the project's
// heading in their title bars. Each question about their edits, when the
// project is left, is titled by the page's entry that opened its window:
// one window with edits is named so while the other, without any, shows
// the same caption beside it; two with edits are told apart.
class WizardsUnderOneCaption : public ::testing::TestWithParam<bool> {};

TEST_P(WizardsUnderOneCaption, AreNamedByThePageEntriesThatOpenedThem) {
  const bool path = GetParam();
  const QString entry = path ? "Percorsi" : "Scenari";
  scenarioModule();
  Shutter::module("1A2011", "Cucina");
  SCENARI& scenario = Scenario::open(path);
  Scenario::newWizard(scenario, "Corridoio");
  Scenario::tick(scenario.Check3[Scenario::rowOf(scenario, "Luce sala")]);
  TAPP& shutter = Shutter::open();
  ASSERT_TRUE(shutter.isVisible());
  ASSERT_EQ(shutter.Caption(), scenario.Caption());
  Form3& page = Forms::get<Form3>();

  dialogs::clearShown();
  dialogs::answer(dialogs::vbNo);
  fixtures::click(page.Image1);  // "Torna alla pagina iniziale"
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[63] + " | " + entry});

  Shutter::forward(shutter);
  Shutter::tick(shutter, "1A2011");
  Shutter::forward(shutter);
  Shutter::forward(shutter);
  Shutter::typeTime(shutter.Text1, "40");
  const QStringList both{MSG[63] + " | Tapparelle TZ11", MSG[63] + " | " + entry};
  dialogs::clearShown();
  dialogs::answer(dialogs::vbYes);
  dialogs::answer(dialogs::vbNo);
  page.close();
  EXPECT_EQ(fixtures::messages(), both);
  EXPECT_TRUE(scenario.isVisible());
  EXPECT_TRUE(shutter.isVisible());

  dialogs::clearShown();
  dialogs::answer(dialogs::vbYes);
  dialogs::answer(dialogs::vbYes);
  fixtures::click(page.Image1);
  EXPECT_EQ(fixtures::messages(), both);
  EXPECT_TRUE(startWindowShown());
}

INSTANTIATE_TEST_SUITE_P(ProjectWindows, WizardsUnderOneCaption, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Paths") : std::string("Scenarios");
                         });

}  // namespace
