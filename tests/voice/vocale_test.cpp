// The voice-command editor on a real project: which points the grid lists,
// and editing its cells as the installer does (clicks on the grid, typing,
// "INSERISCI"), with what table nick holds afterwards and the phrase check's
// notices.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>
#include <optional>
#include <QTimer>

#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_voce.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "system/values.h"
#include "voice/vocabolario.h"
#include "voice/vocale.h"

using namespace VARIABILI;
using fixtures::insertRow;
using fixtures::scalar;

namespace {

constexpr const char* kMarker = "<<    >>";

int64_t point(const QString& codice, int campo, const QString& tipologia, const QString& nick,
              const fixtures::Values& more = {}) {
  const int64_t id = scalar("SELECT ifnull(max(ID), 0) + 1 FROM nick").toLongLong();
  fixtures::Values row{{"ID", QString::number(id)}, {"codice", codice},   {"campo", QString::number(campo)},
                       {"tipologia", tipologia},    {"nick", nick}};
  row.insert(row.end(), more.begin(), more.end());
  insertRow("nick", row);
  return id;
}

void project() {
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  fixtures::connection().Execute("DELETE FROM nick");
  ASSERT_TRUE(vocabolario::installaVocabolarioBase());
  fixtures::mainWindow().CARICA_VOCABOLARIO();
}

// The fixture of the grid: named outputs of the four kinds, an unnamed
// output, a named input, a thermal probe with values stored, a deleted
// module's output.
struct Points {
  int64_t rele, relev, dimmer, rgb, unnamed, input, probe, deleted;
};
Points fixturePoints() {
  Points p;
  p.rele = point("000111", 9, "RELE", "Luce sala", {{"nome_vocale", "luce sala"}, {"tempi", "20"}});
  p.unnamed = point("000111", 10, "RELE", "");
  p.input = point("000111", 1, "INPUT", "Pulsante ingresso");
  p.relev = point("000211", 9, "RELEV", "Ventola bagno");
  p.dimmer = point("000314", 9, "DIMMER", "Abat-jour");
  p.rgb = point("000415", 9, "RGB", "Striscia cucina");
  p.probe = point("000552", 1, "SONDA", "Zona giorno",
                  {{"nome_vocale", "temperatura"}, {"eventi_on", "4"}, {"eventi_off", "5"}, {"tempi", "60"}});
  point("000552", 2, "SONDA", "Umidità");
  p.deleted = point("0006FF", 9, "RELE", "Vecchia luce");
  return p;
}

VOCALE& editor() {
  VOCALE& w = Forms::get<VOCALE>();
  w.Show();
  return w;
}

// A click on cell (row, column) of the grid, as the user does it.
void clickCell(VOCALE& w, int row, int column) {
  MSFlexGrid* g = w.MSFlexGrid1;
  const QModelIndex cell = g->model()->index(row, column);
  g->scrollTo(cell);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center());
}

QStringList gridRow(VOCALE& w, int row) {
  QStringList out;
  for (int c = 0; c < 7; ++c) out << w.MSFlexGrid1->TextMatrix(row, c);
  return out;
}

QString stored(int64_t id, const char* column) {
  return scalar(QStringLiteral("SELECT ifnull(%1, '') FROM nick WHERE ID = %2").arg(column).arg(id));
}

// Closes every phrase-check notice with "Non inserire" and counts them.
class Notices {
 public:
  Notices() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* h = static_cast<HELP*>(Forms::find("HELP"));
      // One press a notice: the notice closes a moment after it.
      if (!h || !h->isVisible() || h == answered_) return;
      answered_ = h;
      words << h->Label1->text().section('<', 1).section('>', 0, 0).trimmed();
      fixtures::click(h->Command1);
    });
    timer_.start();
  }
  QStringList words;

 private:
  QTimer timer_;
  QPointer<HELP> answered_;
};

}  // namespace

TEST(Vocale, ListsNamedOutputsByNameThenTheProbes) {
  project();
  const Points p = fixturePoints();
  VOCALE& w = editor();
  EXPECT_EQ(w.Caption(), "Controllo vocale");
  EXPECT_EQ(w.MSFlexGrid1->Cols(), 7);
  EXPECT_EQ(w.MSFlexGrid1->FixedRows(), 1);
  EXPECT_EQ(w.MSFlexGrid1->FixedCols(), 1);
  EXPECT_EQ(gridRow(w, 0), QStringList({"", "  Nome", "  Comando vocale", " Evento ON", " Evento OFF", " T max ",
                                        " Motore "}));
  const int widths[] = {600, 6500, 4500, 1500, 1500, 1500, 1500};
  // Widths in whole pixels of 15 twips.
  for (int c = 0; c < 7; ++c) EXPECT_NEAR(w.MSFlexGrid1->ColWidth(c), widths[c], 15) << c;

  ASSERT_EQ(w.MSFlexGrid1->Rows(), 6);
  const auto id = [](int64_t v) { return QString::number(v); };
  EXPECT_EQ(gridRow(w, 1), QStringList({id(p.dimmer), "Abat-jour", "", "", "", "", ""}));
  EXPECT_EQ(gridRow(w, 2), QStringList({id(p.rele), "Luce sala", "luce sala", "", "", "20", ""}));
  EXPECT_EQ(gridRow(w, 3), QStringList({id(p.rgb), "Striscia cucina", "", "", "", "", ""}));
  EXPECT_EQ(gridRow(w, 4), QStringList({id(p.relev), "Ventola bagno", "", "", "", "", ""}));
  // The probe: its events and time are not shown.
  EXPECT_EQ(gridRow(w, 5), QStringList({id(p.probe), "Zona giorno", "temperatura", "", "", "", ""}));
  EXPECT_EQ(ELENCO_NOMINATI(0, 0), "5");
  EXPECT_EQ(ELENCO_NOMINATI(5, 0), "000552");
}

TEST(Vocale, ProjectsWithoutSuchPointsShowTheHeaderOnly) {
  project();
  point("000111", 1, "INPUT", "Pulsante");
  point("000111", 9, "RELE", "");
  VOCALE& w = editor();
  EXPECT_EQ(ELENCO_NOMINATI(0, 0), "0");
  EXPECT_EQ(w.MSFlexGrid1->Rows(), 1);
  w.Unload();

  // Only deleted modules: no point at all to list, and no failure.
  fixtures::connection().Execute("UPDATE nick SET codice = '0001FF'");
  VOCALE& again = editor();
  EXPECT_EQ(again.MSFlexGrid1->Rows(), 1);
  EXPECT_EQ(ELENCO_NOMINATI(0, 0), "0");
}

TEST(Vocale, ANameOffersItselfAsTheVoiceCommandAndIsStoredByTheNextClick) {
  project();
  const Points p = fixturePoints();
  VOCALE& w = editor();
  Notices notices;
  clickCell(w, 1, 1);  // "Abat-jour"
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 2), kMarker);
  EXPECT_EQ(w.Text1->text(), "Abat-jour");
  EXPECT_EQ(w.COLONNA_IN_MODIFICA, 2);

  // The marker cell itself: nothing changes.
  clickCell(w, 1, 2);
  EXPECT_EQ(w.Text1->text(), "Abat-jour");
  EXPECT_EQ(stored(p.dimmer, "nome_vocale"), "");

  clickCell(w, 3, 3);  // another cell: the name is stored and checked
  EXPECT_EQ(stored(p.dimmer, "nome_vocale"), "Abat-jour");
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 2), "Abat-jour");
  EXPECT_EQ(notices.words, QStringList({"abat-jour"}));
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(3, 3), kMarker);
}

TEST(Vocale, InsertStoresTheCellAndEndsTheEditing) {
  project();
  const Points p = fixturePoints();
  VOCALE& w = editor();
  clickCell(w, 2, 5);  // " T max " of "Luce sala"
  EXPECT_EQ(w.Text1->text(), "20");
  w.Text1->clear();
  QTest::keyClicks(w.Text1, "30");
  fixtures::click(w.Command1);
  EXPECT_EQ(stored(p.rele, "tempi"), "30");
  EXPECT_EQ(stored(p.rele, "nome_vocale"), "luce sala");
  EXPECT_EQ(w.Text1->text(), "");
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(2, 5), "30");

  // The next click stores nothing before it moves.
  QTest::keyClicks(w.Text1, "99");
  clickCell(w, 3, 4);
  EXPECT_EQ(stored(p.rele, "tempi"), "30");
  EXPECT_EQ(stored(p.rgb, "eventi_off"), "");
}

TEST(Vocale, AnEmptiedBoxClearsByInsertButNotByAClick) {
  project();
  const Points p = fixturePoints();
  VOCALE& w = editor();
  clickCell(w, 2, 2);  // "luce sala"
  w.Text1->clear();
  fixtures::click(w.Command1);
  EXPECT_EQ(stored(p.rele, "nome_vocale"), "");

  clickCell(w, 2, 5);  // "20"
  w.Text1->clear();
  clickCell(w, 1, 3);
  EXPECT_EQ(stored(p.rele, "tempi"), "20");
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(2, 5), "");
  w.Unload();
  EXPECT_EQ(editor().MSFlexGrid1->TextMatrix(2, 5), "20");
}

TEST(Vocale, MotorColumnNameColumnAndProbeRows) {
  project();
  const Points p = fixturePoints();
  VOCALE& w = editor();
  Notices notices;

  // " Motore ": shown in the grid only.
  clickCell(w, 3, 6);
  QTest::keyClicks(w.Text1, "motore uno");
  fixtures::click(w.Command1);
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(3, 6), "motore uno");
  EXPECT_EQ(stored(p.rgb, "nome_vocale"), "");
  EXPECT_TRUE(notices.words.isEmpty());

  // "INSERISCI" after a click on the name: stored without the check.
  clickCell(w, 4, 1);
  fixtures::click(w.Command1);
  EXPECT_EQ(stored(p.relev, "nome_vocale"), "Ventola bagno");
  EXPECT_TRUE(notices.words.isEmpty());

  // A probe row's store writes its events and time empty.
  clickCell(w, 5, 2);
  w.Text1->clear();
  QTest::keyClicks(w.Text1, "temperatura d'ingresso");
  fixtures::click(w.Command1);
  EXPECT_EQ(notices.words, QStringList({"d'ingresso"}));
  EXPECT_EQ(stored(p.probe, "nome_vocale"), "temperatura d'ingresso");
  EXPECT_EQ(stored(p.probe, "eventi_on"), "");
  EXPECT_EQ(stored(p.probe, "eventi_off"), "");
  EXPECT_EQ(stored(p.probe, "tempi"), "");

  // The phrase with its apostrophe comes back at the next opening.
  w.Unload();
  EXPECT_EQ(editor().MSFlexGrid1->TextMatrix(5, 2), "temperatura d'ingresso");
}

// A dimmer whose phrase, ON event, OFF event and time all differ: each cell
// edited in turn, stored by a click on the next cell or by "INSERISCI".
// After every store the four columns of its row hold what its grid row
// shows, each from its own cell, and the other point keeps its own.
TEST(Vocale, EveryStoreWritesEachColumnFromItsOwnCell) {
  project();
  const int64_t dimmer = point("000314", 9, "DIMMER", "Abat-jour",
                              {{"nome_vocale", "abat-jour"}, {"eventi_on", "11"}, {"eventi_off", "12"}, {"tempi", "45"}});
  const int64_t rele = point("000111", 9, "RELE", "Luce sala",
                             {{"nome_vocale", "luce sala"}, {"eventi_on", "21"}, {"eventi_off", "22"}, {"tempi", "55"}});
  VOCALE& w = editor();
  Notices notices;
  const auto storedRow = [](int64_t id) {
    QStringList out;
    for (const char* c : {"nome_vocale", "eventi_on", "eventi_off", "tempi"}) out << stored(id, c);
    return out;
  };
  const auto shownRow = [&w](int row) { return gridRow(w, row).mid(2, 4); };
  ASSERT_EQ(shownRow(1), QStringList({"abat-jour", "11", "12", "45"}));

  // The cell clicked, the text typed into it, and how it is stored: by a
  // click on the next row's cell (the column of the next case), or by
  // "INSERISCI".
  struct Edit {
    int column;
    const char* text;
    bool byInsert;
  };
  const Edit edits[] = {{2, "luce letto", false}, {3, "31", false}, {4, "32", true}, {5, "65", true}};
  QStringList expected{"abat-jour", "11", "12", "45"};
  clickCell(w, 1, edits[0].column);
  for (size_t i = 0; i < std::size(edits); ++i) {
    const Edit& e = edits[i];
    SCOPED_TRACE(e.column);
    if (i > 0 && edits[i - 1].byInsert) clickCell(w, 1, e.column);
    ASSERT_EQ(w.MSFlexGrid1->TextMatrix(1, e.column), kMarker);
    w.Text1->clear();
    QTest::keyClicks(w.Text1, e.text);
    if (e.byInsert)
      fixtures::click(w.Command1);
    else
      clickCell(w, 1, edits[i + 1].column);
    expected[e.column - 2] = e.text;
    EXPECT_EQ(storedRow(dimmer), expected);
    QStringList shown = shownRow(1);
    if (!e.byInsert) shown[edits[i + 1].column - 2] = expected[edits[i + 1].column - 2];  // the marker's cell
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(storedRow(rele), QStringList({"luce sala", "21", "22", "55"}));
  }
}

// The cell typed in the box is stored only when the editing moves on or
// with "INSERISCI": each way out (the close box, the "<" picture) asks
// before it drops it.
TEST(Vocale, EveryWayOutAsksBeforeItDropsTheCellBeingTyped) {
  project();
  const Points p = fixturePoints();
  const QStringList question{MSG[63] + " |  "};
  // Each way out with the time typed and stored through it.
  const struct {
    const char* name;
    std::function<void(VOCALE&)> leave;
    QString typed;
  } waysOut[] = {
      {"close box", [](VOCALE& w) { w.Unload(Form::vbFormControlMenu); }, "30"},
      {"\"<\" picture", [](VOCALE& w) { fixtures::click(w.Image7); }, "40"},
  };
  QString kept = "20";
  for (const auto& way : waysOut) {
    SCOPED_TRACE(way.name);
    const QString& typed = way.typed;
    // Whether the window went, and what it asked; `answer` is given to the
    // question, when one is expected.
    const auto goOut = [&way](VOCALE& w, std::optional<int> answer = std::nullopt) {
      dialogs::clearShown();
      if (answer) dialogs::answer(*answer);
      const QPointer<VOCALE> window(&w);
      way.leave(w);
      const QStringList asked = fixtures::messages();
      dialogs::clearShown();
      return std::make_pair(!window || !window->isLoaded(), asked);
    };

    // Cells looked at, nothing typed: it closes at once.
    VOCALE& looked = editor();
    clickCell(looked, 2, 5);
    clickCell(looked, 3, 4);
    EXPECT_EQ(goOut(looked), std::make_pair(true, QStringList()));

    VOCALE& w = editor();
    clickCell(w, 2, 5);  // " T max " of "Luce sala"
    w.Text1->clear();
    QTest::keyClicks(w.Text1, typed);
    EXPECT_EQ(goOut(w, dialogs::vbNo), std::make_pair(false, question));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Text1->text(), typed);
    EXPECT_EQ(stored(p.rele, "tempi"), kept);
    fixtures::click(w.Command1);
    kept = typed;
    EXPECT_EQ(stored(p.rele, "tempi"), kept);
    EXPECT_EQ(goOut(w), std::make_pair(true, QStringList()));

    VOCALE& again = editor();
    clickCell(again, 2, 5);
    QTest::keyClicks(again.Text1, "5");
    EXPECT_EQ(goOut(again, dialogs::vbYes), std::make_pair(true, question));
    EXPECT_EQ(stored(p.rele, "tempi"), kept);
  }
}
