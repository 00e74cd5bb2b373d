// The link editor's two link lists, driven as a user does: a click on a row
// moves to the point at the other end of its link, a double click shows the
// link in the description panel, from where it is deleted whole (every row
// of a pair or of an RGB link); and the line monitor's connection check.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "buslink/seriale.h"
#include "fixtures/link_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "link_editor_fixture.h"
#include "service/service.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shell/help.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::insertLink;
using fixtures::scalar;
using villa::openEditor;
using villa::pick;
using villa::pickContaining;

namespace {

// The row of `list` that holds link `id`, -1 when none does.
int rowOf(const QListWidget* list, int64_t id) {
  for (int r = 0; r < list->count(); ++r)
    if (events::itemData(list, r) == id) return r;
  return -1;
}

// The IDs of the links that `list` shows, in its order.
QList<qlonglong> shownLinks(const QListWidget* list) {
  QList<qlonglong> ids;
  for (int r = 0; r < list->count(); ++r) ids << events::itemData(list, r);
  return ids;
}

QPoint centreOf(QListWidget* list, int64_t id) {
  const int r = rowOf(list, id);
  EXPECT_GE(r, 0) << "link " << id << " is not in " << list->objectName().toStdString();
  QListWidgetItem* item = list->item(std::max(r, 0));
  list->scrollToItem(item);
  return list->visualItemRect(item).center();
}

// A user's click on the row of link `id`.
void clickLink(QListWidget* list, int64_t id) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, id));
}

// A user's double click on the row of link `id`, as Qt delivers it: press,
// release, double-click press, release.
void doubleClickLink(QListWidget* list, int64_t id) {
  const QPoint p = centreOf(list, id);
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, p);
}

// The IDs of the stored links, "1,2,3".
QString linkIds() { return scalar("SELECT group_concat(ID, ',') FROM (SELECT ID FROM associazioni ORDER BY ID)"); }

}  // namespace

// ---------------------------------------------------------------- a click on a link

// Three links drive "Luce cucina": from a push-button, from gateway channel
// 7 of a project that lacks channel 3 (so channel 7 is the sixth channel
// row), and from a point of a module the project no longer has.
TEST(Form9Lists, AClickOnADrivingLinkPicksItsCommandPoint) {
  villa::project();
  fixtures::mainWindow().CONTROLLA_PRESENZA_QWG();
  fixtures::connection().Execute("DELETE FROM nick WHERE codice = 'FFFEFF' AND campo = '3'");
  insertLink(1, "012011/2", "000101/1");
  insertLink(2, "012011/2", "FFFEFF/7");
  insertLink(3, "012011/2", "000909/3");
  Form9& f = openEditor();
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  ASSERT_EQ(shownLinks(f.LISTA_COMANDANTI), (QList<qlonglong>{1, 2, 3}));

  // The push-button: its row is picked, and the pick ran.
  clickLink(f.LISTA_COMANDANTI, 1);
  EXPECT_EQ(f.Combo_COMANDI->currentText(), "Tasto ingresso");
  EXPECT_EQ(f.Label26[0]->text(), "000101/1");
  EXPECT_EQ(LINK_IDENTIFICATIVO_TX, "000101/1");
  EXPECT_EQ(f.Label6->text(), "Tasto ingresso" + MSG[110]);
  EXPECT_EQ(f.SCELTA_DA_ELENCO, 0);

  // The gateway channel: the channels' row, then the channel itself.
  clickLink(f.LISTA_COMANDANTI, 2);
  EXPECT_EQ(f.Combo_COMANDI->currentText(), "QWG");
  EXPECT_TRUE(f.Frame2->isVisible());
  EXPECT_EQ(f.Combo1->currentText(), "QWG  7");
  // Choosing the channel made it the command side.
  EXPECT_EQ(LINK_IDENTIFICATIVO_TX, "FFFEFF/7");
  EXPECT_EQ(f.Label26[0]->text(), "FFFEFF/7");

  // A command point that is not in the list: its identifier is shown.
  clickLink(f.LISTA_COMANDANTI, 3);
  EXPECT_EQ(f.Combo_COMANDI->currentIndex(), -1);
  EXPECT_EQ(TESTO_COMANDO_SCELTO, "");
  EXPECT_EQ(f.Label26[0]->text(), "000909/3");
  EXPECT_EQ(f.LISTA_COMANDATI->count(), 0);
  EXPECT_EQ(f.SCELTA_DA_ELENCO, 0);
  EXPECT_TRUE(dialogs::shown().empty());
}

// A channel whose name the list of channels no longer shows (renamed since
// the links were listed) is picked by its number.
TEST(Form9Lists, AGatewayChannelNotFoundByNameIsPickedByItsNumber) {
  villa::project();
  fixtures::mainWindow().CONTROLLA_PRESENZA_QWG();
  insertLink(1, "012011/2", "FFFEFF/5");
  Form9& f = openEditor();
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  ASSERT_EQ(shownLinks(f.LISTA_COMANDANTI), QList<qlonglong>{1});
  fixtures::connection().Execute("UPDATE nick SET nick = 'Caldaia' WHERE codice = 'FFFEFF' AND campo = '5'");

  clickLink(f.LISTA_COMANDANTI, 1);
  EXPECT_EQ(f.Combo_COMANDI->currentText(), "QWG");
  ASSERT_EQ(f.Combo1->findText("QWG  5"), -1);
  EXPECT_EQ(f.Combo1->currentText(), "Caldaia");
  EXPECT_EQ(LINK_IDENTIFICATIVO_TX, "FFFEFF/5");
  EXPECT_EQ(f.Label26[0]->text(), "FFFEFF/5");
}

// The push-button drives "Luce cucina" and the green channel of the RGB
// strip; the user list names the strip by its three channels, so the green
// channel alone cannot be shown.
TEST(Form9Lists, AClickOnADrivenLinkPicksItsUserPointOrSaysItCannot) {
  villa::project();
  insertLink(1, "012011/2", "000101/1");
  insertLink(2, "00A011/2", "000101/1");
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  ASSERT_EQ(shownLinks(f.LISTA_COMANDATI), (QList<qlonglong>{1, 2}));

  clickLink(f.LISTA_COMANDATI, 1);
  EXPECT_EQ(f.Combo_UTILIZZATORI->currentText(), "Luce cucina ");
  EXPECT_EQ(f.Label26[1]->text(), "012011/2");
  EXPECT_EQ(LINK_NOME_VOCALE, "Luce cucina ");
  EXPECT_FALSE(Forms::isLoaded<HELP>());

  clickLink(f.LISTA_COMANDATI, 2);
  EXPECT_EQ(f.Combo_UTILIZZATORI->currentIndex(), -1);
  EXPECT_TRUE(f.Combo_UTILIZZATORI->isVisible());
  EXPECT_EQ(LINK_NOME_VOCALE, "");
  EXPECT_EQ(f.Label9->text(), "");
  ASSERT_TRUE(Forms::isLoaded<HELP>());
  HELP& notice = Forms::get<HELP>();
  EXPECT_TRUE(notice.isVisible());
  EXPECT_FALSE(notice.isModal());
  EXPECT_EQ(notice.Label1->text(), "    Non  visualizzabile");
  EXPECT_EQ(twips::fontSize(notice.Label1), 25);
  EXPECT_EQ(notice.Timer1->Interval(), 500);
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<HELP>(); }, 3000));
  EXPECT_TRUE(dialogs::shown().empty());
}

// A notice while another one still shows: the link editor's "cannot be
// shown", then a wizard deleted from the records. The second notice shows
// its own text, place, size and time, not the first one's.
TEST(Form9Lists, TwoNoticesInARowFromTwoCallersEachShowTheirOwn) {
  villa::project();
  insertLink(1, "00A011/2", "000101/1");
  fixtures::insertRow("wizz", {{"ID", "5"}, {"nome", "Sera"}, {"stato", ""}});
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  clickLink(f.LISTA_COMANDATI, 1);
  ASSERT_TRUE(Forms::isLoaded<HELP>());
  ASSERT_EQ(Forms::get<HELP>().Label1->text(), "    Non  visualizzabile");

  fixtures::mainWindow().CANCELLA_WIZZ("5");

  ASSERT_TRUE(Forms::isLoaded<HELP>());
  HELP& second = Forms::get<HELP>();
  EXPECT_TRUE(second.isVisible());
  EXPECT_EQ(second.Label1->text(), QString(51, ' ') + "OK !");
  EXPECT_EQ(twips::fontSize(second.Label1), 30);
  EXPECT_EQ(second.Timer1->Interval(), 2000);
  EXPECT_EQ(second.Left(), FINESTRA_LEFT + 3800);
  EXPECT_EQ(second.Top(), FINESTRA_TOP + 4000);
  EXPECT_EQ(scalar("SELECT stato FROM wizz WHERE ID = 5"), "K");
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<HELP>(); }, 5000));
}

// ---------------------------------------------------------------- description

// The link's ID is past 32767.
TEST(Form9Lists, ADoubleClickShowsTheLinkAndClearsTheOtherSide) {
  villa::project();
  insertLink(40000, "012011/2", "000101/1");
  insertLink(40001, "012111/2", "000101/1");
  Form9& f = openEditor();
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  doubleClickLink(f.LISTA_COMANDANTI, 40000);

  EXPECT_TRUE(f.Frame6->isVisible());
  EXPECT_EQ(f.ID_LINK_SCELTO, 40000);
  EXPECT_EQ(f.Label23->text(), "40000");
  EXPECT_TRUE(f.Label21->isVisible());
  EXPECT_TRUE(f.Label21->text().startsWith("000101/1  --->   012011/2\r\nTasto ingresso   --->   Luce cucina"))
      << f.Label21->text().toStdString();
  EXPECT_EQ(COLLEGAMENTO_MODIFICATO, "NO");
  // The command side the click had picked is cleared again.
  EXPECT_EQ(TESTO_COMANDO_SCELTO, "");
  EXPECT_EQ(f.Label6->text(), "");
  EXPECT_EQ(f.Label9->text(), "");
  EXPECT_EQ(f.LISTA_COMANDATI->count(), 0);
  EXPECT_FALSE(f.Frame2->isVisible());
  // The user side stays.
  EXPECT_EQ(shownLinks(f.LISTA_COMANDANTI), QList<qlonglong>{40000});

  fixtures::click(f.Label24[1]);  // "Chiudi"
  EXPECT_FALSE(f.Frame6->isVisible());
  EXPECT_EQ(linkIds(), "40000,40001");
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST(Form9Lists, ADoubleClickOnADrivenLinkClearsTheUserSide) {
  villa::project();
  insertLink(40000, "012011/2", "000101/1");
  insertLink(40001, "012111/2", "000101/1");
  Form9& f = openEditor();
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  pick(f.Combo_COMANDI, "Tasto ingresso");
  doubleClickLink(f.LISTA_COMANDATI, 40001);
  EXPECT_TRUE(f.Frame6->isVisible());
  EXPECT_EQ(f.Label23->text(), "40001");
  EXPECT_TRUE(f.Label21->text().startsWith("000101/1  --->   012111/2")) << f.Label21->text().toStdString();
  EXPECT_EQ(LINK_NOME_VOCALE, "");
  EXPECT_EQ(f.Label5->text(), "");
  EXPECT_EQ(f.Label7->text(), "");
  EXPECT_EQ(f.LISTA_COMANDANTI->count(), 0);
  EXPECT_EQ(f.Label6->text(), "Tasto ingresso" + MSG[110]);
}

// A link deleted meanwhile shows no description of its own: not the one of
// the link shown before.
TEST(Form9Lists, ALinkThatIsGoneShowsNoDescription) {
  villa::project();
  insertLink(1, "012011/2", "000101/1");
  insertLink(2, "012011/2", "000201/1");
  Form9& f = openEditor();
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  doubleClickLink(f.LISTA_COMANDANTI, 1);
  ASSERT_FALSE(f.Label21->text().isEmpty());
  fixtures::connection().Execute("DELETE FROM associazioni WHERE ID = 2");
  doubleClickLink(f.LISTA_COMANDANTI, 2);
  EXPECT_TRUE(f.Frame6->isVisible());
  EXPECT_EQ(f.Label23->text(), "2");
  EXPECT_EQ(f.Label21->text(), "");
}

// ---------------------------------------------------------------- deletion

namespace {

// A link to delete from the list of the user point `user`: the rows of
// the project, the link double-clicked and what must be left.
struct Deletion {
  const char* name;
  std::vector<std::pair<int64_t, std::array<const char*, 3>>> rows;  // ID, receiver, sender, modo_
  const char* user;
  int64_t clicked;
  const char* left;      // the IDs left
  QList<qlonglong> driving;  // LISTA_COMANDANTI after the reload
};

void PrintTo(const Deletion& d, std::ostream* os) { *os << d.name; }

class Form9Deletion : public ::testing::TestWithParam<Deletion> {};

// Every project also has link 50, from the push-button to "Luce nuova":
// the reloaded list of what the push-button drives shows it.
const Deletion kDeletions[] = {
    {"OneRow",
     {{1, {"012011/2", "000101/1", "000100001"}}, {2, {"012011/2", "000201/1", "000100001"}}},
     "Luce cucina ", 1, "2,50", {2}},
    // Double-clicked on its green channel, the strip's link goes with all
    // three rows; the next link into the strip is another one.
    {"RgbLinkWithItsThreeChannels",
     {{1, {"00A011/1", "000101/1", "000100001"}},
      {2, {"00A011/2", "000101/1", "000100001"}},
      {3, {"00A011/3", "000101/1", "000100001"}},
      {4, {"00A011/1", "000201/1", "000100001"}}},
     "Striscia rossa", 2, "4,50", {4}},
    // A comparator link: its first row and the paired row of its analogue
    // source.
    {"ComparatorLinkWithItsPairedRow",
     {{10, {"012011/2", "000101/1", "000100001"}},
      {11, {"012011/2", "000501/1", "01000000R"}},
      {12, {"012011/2", "000201/1", "000100001"}}},
     "Luce cucina ", 10, "12,50", {12}},
};

void store(const Deletion& d) {
  villa::project();
  for (const auto& [id, row] : d.rows) insertLink(id, row[0], row[1], row[2]);
  insertLink(50, "012111/2", "000101/1");
  fixtures::connection().Execute("UPDATE attive SET Modificato = ''");
}

}  // namespace

TEST_P(Form9Deletion, EliminaWithYesDeletesTheWholeLinkAndReloads) {
  const Deletion& d = GetParam();
  store(d);
  Form9& f = openEditor();
  pickContaining(f.Combo_UTILIZZATORI, d.user);
  doubleClickLink(f.LISTA_COMANDANTI, d.clicked);
  ASSERT_TRUE(f.Frame6->isVisible());
  dialogs::clearShown();
  dialogs::answer(dialogs::vbYes);
  fixtures::click(f.Label24[0]);  // "Elimina"

  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, MSG[121]);
  EXPECT_EQ(RISPOSTA_MSGBOX, dialogs::vbYes);
  EXPECT_EQ(linkIds(), d.left);
  const QString module = QString(d.rows.front().second[0]).left(6);
  EXPECT_EQ(scalar("SELECT Modificato FROM attive WHERE Codice = '" + module + "'"), "Pg");
  EXPECT_FALSE(f.Frame6->isVisible());
  // Both lists are read again: the user point is picked again, the
  // push-button's list shows what it still drives.
  EXPECT_EQ(shownLinks(f.LISTA_COMANDANTI), d.driving);
  EXPECT_EQ(shownLinks(f.LISTA_COMANDATI), QList<qlonglong>{50});
}

TEST_P(Form9Deletion, EliminaWithNoDeletesNothing) {
  const Deletion& d = GetParam();
  store(d);
  const QString before = linkIds();
  Form9& f = openEditor();
  pickContaining(f.Combo_UTILIZZATORI, d.user);
  doubleClickLink(f.LISTA_COMANDANTI, d.clicked);
  dialogs::clearShown();
  dialogs::answer(dialogs::vbNo);
  fixtures::click(f.Label24[0]);
  EXPECT_EQ(fixtures::prompts(), QStringList{MSG[121]});
  EXPECT_EQ(linkIds(), before);
  EXPECT_EQ(scalar("SELECT count(*) FROM attive WHERE Modificato = 'Pg'"), "0");
  EXPECT_FALSE(f.Frame6->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Form9Lists, Form9Deletion, ::testing::ValuesIn(kDeletions),
                         [](const auto& info) { return std::string(info.param.name); });

// A deletion that fails on its last row leaves every row of the link.
TEST(Form9Lists, ADeletionThatFailsHalfWayKeepsEveryRow) {
  store(kDeletions[1]);
  fixtures::connection().Execute(
      "CREATE TRIGGER keep_blue BEFORE DELETE ON associazioni WHEN OLD.ID = 3 BEGIN SELECT RAISE(ABORT, 'busy'); END");
  const QString before = linkIds();
  Form9& f = openEditor();
  pickContaining(f.Combo_UTILIZZATORI, "Striscia rossa");
  doubleClickLink(f.LISTA_COMANDANTI, 1);
  dialogs::answer(dialogs::vbYes);
  EXPECT_THROW(f.Label24_Click(0), db::Error);
  EXPECT_EQ(linkIds(), before);
  EXPECT_EQ(scalar("SELECT count(*) FROM attive WHERE Modificato = 'Pg'"), "0");
}

// ---------------------------------------------------------------- replacing through the confirm

// Replacing a stored link deletes that link whole and nothing else: the
// RGB strip's three old rows go after one question, and the paired row of
// another receiver that happens to follow the replaced row stays.
TEST(Form9Lists, AReplacementDeletesTheOldLinkWholeAndNothingElse) {
  villa::project();
  insertLink(1, "00A011/1", "000101/1", "000000011");
  insertLink(2, "00A011/2", "000101/1", "000000011");
  insertLink(3, "00A011/3", "000101/1", "000000011");
  insertLink(7, "012011/2", "000101/1", "000000011");
  insertLink(8, "012111/2", "000501/1", "01000000R");
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  pickContaining(f.Combo_UTILIZZATORI, "Striscia rossa");
  f.Option1_Click(1);
  dialogs::answer(dialogs::vbYes);
  fixtures::click(f.Image7);
  EXPECT_EQ(fixtures::prompts(), QStringList{MSG[120]});
  EXPECT_EQ(scalar("SELECT group_concat(identificativoRX, ' ') FROM (SELECT * FROM associazioni WHERE ID > 8 "
                   "ORDER BY ID)"),
            "00A011/1 00A011/2 00A011/3");
  EXPECT_EQ(linkIds(), "7,8,9,10,11");

  dialogs::clearShown();
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  f.Option1_Click(2);
  dialogs::answer(dialogs::vbYes);
  fixtures::click(f.Image7);
  EXPECT_EQ(fixtures::prompts(), QStringList{MSG[120]});
  EXPECT_EQ(linkIds(), "8,9,10,11,12");
  EXPECT_EQ(scalar("SELECT identificativoRX || ' ' || modo_ FROM associazioni WHERE ID = 8"), "012111/2 01000000R");
}

// ---------------------------------------------------------------- line monitor

TEST(Form9Lists, TheLineMonitorNeedsAProgrammer) {
  villa::project();
  PORTA_PROGRAMMATORE = 0;
  Form9& f = openEditor();
  bool offered = false;
  QTimer::singleShot(0, [&] {
    SERIALE& w = Forms::get<SERIALE>();
    offered = fixtures::waitFor([&w] { return w.isVisible(); }, 10000);
    w.Unload(Form::vbFormControlMenu);
  });
  fixtures::click(f.LabelMon);
  EXPECT_TRUE(offered);
  EXPECT_FALSE(Forms::isLoaded<SERIALE>());
  EXPECT_FALSE(Forms::isLoaded<SERVICE>());

  // Connected, the monitor opens beside the editor, without the question.
  PORTA_PROGRAMMATORE = 3;
  fixtures::click(f.LabelMon);
  EXPECT_FALSE(Forms::isLoaded<SERIALE>());
  ASSERT_TRUE(Forms::isLoaded<SERVICE>());
  EXPECT_TRUE(Forms::get<SERVICE>().isVisible());
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(dialogs::shown().empty());
}
