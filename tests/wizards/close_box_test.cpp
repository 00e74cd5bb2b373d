// The close box of the zone editor and of the wizards with a name typed or
// choices made and not saved yet: it asks "Vuoi veramente uscire senza
// salvare ?"; "No" leaves the window with the edits and the project as it
// was, and after the window's own save the close box closes at once; "Sì"
// closes and the project stays as it was. With nothing edited it closes at
// once. Every other way out of these windows that drops the edits ("Vai a
// menu' precedente" and its picture, the cloning's way back, the zone
// editor's "Aggiungi nuova zona" and "Modifica zona") asks the same.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>

#include "wizards/wizard_steps.h"
#include "wizards/zone.h"

using namespace VARIABILI;

namespace {

using wizard_steps::Clone;
using wizard_steps::Scenario;
using wizard_steps::scenarioModule;
using wizard_steps::Shutter;

// A way out of a window other than its close box.
struct WayOut {
  std::string name;
  std::function<void(Form*)> take;
};

// A window in which the installer edits what a save keeps. `edit` is the
// user's edit at the `n`th opening (1 or 2), `shows` whether the window
// still shows the first one, `save` the window's own save, `holds` what the
// project file holds of the window's work, `waysOut` its other ways out.
struct Editing {
  std::string name;
  std::function<void()> project;
  std::function<Form*()> open;
  std::function<void(Form*, int n)> edit;
  std::function<bool(Form*)> shows;
  std::function<void(Form*)> save;
  std::function<QString()> holds;
  std::vector<WayOut> waysOut;
};

// The case's name in a failure's message.
void PrintTo(const Editing& e, std::ostream* os) { *os << e.name; }

template <class T>
T& as(Form* w) {
  return *static_cast<T*>(w);
}

QString scenarioRows() {
  return fixtures::scalar("SELECT ifnull((SELECT group_concat(nome, ',') FROM wizz), '') || '|' || "
                          "(SELECT count(*) FROM associazioni)");
}

std::vector<Editing> windows() {
  return {
      {"ZoneEditor",
       [] {
         fixtures::insertRow("zone", {{"ID", "1"}, {"nome", "Sala"}, {"num", "001"}, {"ris2", ""}, {"ris3", ""}});
         fixtures::mainWindow().CARICA_ARRAY_ZONE();
       },
       [] {
         Zone& w = Forms::get<Zone>();
         w.Show();
         return &w;
       },
       [](Form* w, int n) { QTest::keyClicks(as<Zone>(w).Text1, n == 1 ? "Cantina" : "Soffitta"); },
       [](Form* w) { return as<Zone>(w).Text1->text() == "Cantina" && as<Zone>(w).Frame1->isVisible(); },
       [](Form* w) { fixtures::click(as<Zone>(w).Command3); },
       [] { return fixtures::scalar("SELECT group_concat(nome, ',') FROM zone"); },
       {{"Aggiungi nuova zona", [](Form* w) { fixtures::click(as<Zone>(w).Command1); }},
        {"Modifica zona", [](Form* w) { fixtures::click(as<Zone>(w).Command2); }}}},

      {"NewScenario", scenarioModule, [] { return &Scenario::open(); },
       [](Form* w, int n) {
         SCENARI& s = as<SCENARI>(w);
         Scenario::newWizard(s, n == 1 ? "Sera" : "Notte");
         Scenario::tick(s.Check3[Scenario::rowOf(s, "Luce sala")]);
       },
       [](Form* w) {
         SCENARI& s = as<SCENARI>(w);
         return s.Label12->text().endsWith("Sera") && s.Check3[Scenario::rowOf(s, "Luce sala")]->isChecked();
       },
       [](Form* w) { Scenario::save(as<SCENARI>(w)); }, scenarioRows,
       {{"picture", [](Form* w) { fixtures::click(as<SCENARI>(w).Image7); }},
        {"Vai a menu' precedente", [](Form* w) { fixtures::click(as<SCENARI>(w).Label19); }}}},

      // A stored scenario reopened: its rows are made after the name was
      // chosen, with the boxes the store ticks.
      {"StoredScenario",
       [] {
         scenarioModule();
         wizard_steps::storeSera();
       },
       [] {
         SCENARI& s = Scenario::open();
         Scenario::choose(s, "Sera");
         return &s;
       },
       [](Form* w, int) {
         SCENARI& s = as<SCENARI>(w);
         Scenario::tick(s.Check3[Scenario::rowOf(s, "Luce cucina")]);
       },
       [](Form* w) {
         SCENARI& s = as<SCENARI>(w);
         return s.Check3[Scenario::rowOf(s, "Luce sala")]->isChecked() &&
                s.Check3[Scenario::rowOf(s, "Luce cucina")]->isChecked();
       },
       [](Form* w) { Scenario::save(as<SCENARI>(w)); }, scenarioRows,
       {{"picture", [](Form* w) { fixtures::click(as<SCENARI>(w).Image7); }},
        {"Vai a menu' precedente", [](Form* w) { fixtures::click(as<SCENARI>(w).Label19); }}}},

      {"ShutterWizard", [] { Shutter::module("1A2011", "Cucina"); },
       [] {
         TAPP& t = Shutter::open();
         Shutter::forward(t);  // phase 1: the candidates
         return &t;
       },
       [](Form* w, int n) {
         TAPP& t = as<TAPP>(w);
         Shutter::tick(t, "1A2011");
         Shutter::forward(t);
         Shutter::forward(t);
         Shutter::typeTime(t.Text1, n == 1 ? "40" : "50");
       },
       [](Form* w) { return as<TAPP>(w).FASE_CORRENTE == 3 && as<TAPP>(w).Text1->text() == "40"; },
       [](Form* w) { Shutter::forward(as<TAPP>(w)); },
       [] {
         return fixtures::scalar("SELECT (SELECT count(*) FROM associazioni) || '|' || "
                                 "(SELECT ifnull(nick, '') FROM nick WHERE codice = '1A2011' AND campo = '9')");
       },
       {{"picture", [](Form* w) { fixtures::click(as<TAPP>(w).Image7); }},
        {"Vai a menu' precedente", [](Form* w) { fixtures::click(as<TAPP>(w).Label19); }}}},

      {"ZoneCloning",
       [] {
         fixtures::mainWindow().CONTROLLA_PRESENZA_QWG();
         Clone::module("1C4011", "Divano", "SALOTTO", {{1, "Lampada"}});
         Clone::zone(1, "Studio", "205");
         Clone::zone(2, "Camera", "206");
       },
       [] { return &Clone::open(); },
       [](Form* w, int n) {
         CLONA& c = as<CLONA>(w);
         fixtures::pick(c.Combo_TIPI, "SALOTTO");
         fixtures::pick(c.Combo4, n == 1 ? "Studio 205 " : "Camera 206 ");
         Clone::type(c, 1, Clone::checked(n == 1 ? "2D5011" : "2D6011"));
       },
       [](Form* w) { return as<CLONA>(w).Text1[1]->text() == Clone::checked("2D5011"); },
       [](Form* w) { fixtures::click(as<CLONA>(w).Command2); },
       [] { return fixtures::scalar("SELECT group_concat(codice, ',') FROM attive"); },
       {{"way back", [](Form* w) { fixtures::click(as<CLONA>(w).Image9); }}}},
  };
}

class CloseBox : public ::testing::TestWithParam<Editing> {
 protected:
  static constexpr int kNone = -1;

  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
    NOME_PROGETTO = "Prova";
  }

  // The close box of the window's frame, and what it asked; `answer` is
  // given to its question, when one is expected.
  static bool closeBox(Form* w, int answer, QStringList& asked) {
    dialogs::clearShown();
    if (answer != kNone) dialogs::answer(answer);
    const bool gone = w->Unload(Form::vbFormControlMenu);
    asked = fixtures::messages();
    dialogs::clearShown();
    return gone;
  }
};

TEST_P(CloseBox, AsksBeforeItDropsEditsAndNeverOtherwise) {
  const Editing& c = GetParam();
  c.project();
  const QStringList question{MSG[63] + " |  "};
  QStringList asked;

  // Opened and looked at: the close box closes at once.
  Form* w = c.open();
  const QString first = c.holds();
  EXPECT_TRUE(closeBox(w, kNone, asked));
  EXPECT_EQ(asked, QStringList());

  // Edited: "No" keeps the window and its edits, the project as it was.
  w = c.open();
  c.edit(w, 1);
  EXPECT_FALSE(closeBox(w, dialogs::vbNo, asked));
  EXPECT_EQ(asked, question);
  ASSERT_TRUE(w->isLoaded());
  EXPECT_TRUE(c.shows(w));
  EXPECT_EQ(c.holds(), first);
  // Saved, it closes at once.
  c.save(w);
  const QString saved = c.holds();
  EXPECT_NE(saved, first);
  EXPECT_TRUE(closeBox(w, kNone, asked));
  EXPECT_EQ(asked, QStringList());

  // Edited again: "Sì" closes, and the project keeps what was saved.
  w = c.open();
  c.edit(w, 2);
  EXPECT_TRUE(closeBox(w, dialogs::vbYes, asked));
  EXPECT_EQ(asked, question);
  EXPECT_EQ(c.holds(), saved);
}

// Each other way out, taken as the close box is: at once when nothing is
// edited; with an edit, "No" keeps the window, the edit and the project as
// they were, "Sì" drops the edit (the window goes, or the zone editor's
// panel leaves it) and the project stays as it was.
TEST_P(CloseBox, EveryOtherWayOutAsksAsTheCloseBoxDoes) {
  const Editing& c = GetParam();
  c.project();
  const QStringList question{MSG[63] + " |  "};
  const QString stored = c.holds();
  // Takes the way out; whether the edit on screen went with it, and what
  // was asked.
  const auto takeWay = [](const WayOut& way, QPointer<Form> w, int answer, QStringList& asked) {
    dialogs::clearShown();
    if (answer != kNone) dialogs::answer(answer);
    way.take(w);
    asked = fixtures::messages();
    dialogs::clearShown();
    return !w || !w->isLoaded();
  };
  const auto closeAfter = [](QPointer<Form> w) {
    if (w && w->isLoaded()) w->Unload();
  };
  for (const WayOut& way : c.waysOut) {
    SCOPED_TRACE(way.name);
    QStringList asked;

    QPointer<Form> w = c.open();
    takeWay(way, w, kNone, asked);
    EXPECT_EQ(asked, QStringList());
    closeAfter(w);

    w = c.open();
    c.edit(w, 1);
    EXPECT_FALSE(takeWay(way, w, dialogs::vbNo, asked));
    EXPECT_EQ(asked, question);
    ASSERT_TRUE(w && w->isLoaded());
    EXPECT_TRUE(c.shows(w));
    EXPECT_EQ(c.holds(), stored);

    takeWay(way, w, dialogs::vbYes, asked);
    EXPECT_EQ(asked, question);
    EXPECT_TRUE(!w || !w->isLoaded() || !c.shows(w));
    EXPECT_EQ(c.holds(), stored);
    closeAfter(w);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, CloseBox, ::testing::ValuesIn(windows()),
                         [](const ::testing::TestParamInfo<Editing>& info) { return info.param.name; });

}  // namespace
