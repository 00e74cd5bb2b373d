// The link editor's small pickers driven as a user does: a gateway channel
// as command point, the comparator's second source and its pair of rows,
// the rechargeable flags of the times, the value fields' buttons, and the
// message lists with their limits and their side-by-side columns.
#include <gtest/gtest.h>

#include <QTest>

#include "fixtures/link_fixture.h"
#include "fixtures/point_list_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "link_editor_fixture.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/help.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::click;
using fixtures::messages;
using fixtures::punto;
using fixtures::scalar;
using namespace villa;

namespace {

constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00C000;

// Message modules with `n` named messages (DMX: channels).
void messageModule(const QString& code, int n, int64_t firstId) {
  fixtures::modulo(code, "Modulo " + code);
  for (int k = 1; k <= n; ++k)
    punto({code, QString::number(k), QString::number(k), "MESSAGGIO", "", QString("Messaggio %1").arg(k), "", "",
           firstId + k});
}

// A user's click on a row of a list, scrolled into sight first.
void tick(QListWidget* list, int row) {
  ASSERT_LT(row, list->count()) << list->objectName().toStdString();
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

std::vector<int> tickedRows(const QListWidget* list) {
  std::vector<int> out;
  for (int r = 0; r < list->count(); ++r)
    if (list->item(r)->isSelected()) out.push_back(r);
  return out;
}

// A timer label as "caption colour".
QString flag(const QLabel* label) {
  return label->text() + (colors::foreColor(label) == kGreen ? " green" : colors::foreColor(label) == kRed ? " red" : " ?");
}

}  // namespace

TEST(Form9Pickers, AGatewayChannelBecomesTheCommandPoint) {
  project();
  fixtures::mainWindow().CONTROLLA_PRESENZA_QWG();
  fixtures::insertLink(1, "012011/2", "FFFEFF/12");
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "QWG");
  ASSERT_TRUE(f.Frame2->isVisible());
  const QString channel = scalar("SELECT nick FROM nick WHERE codice = 'FFFEFF' AND campo = '12'");
  pick(f.Combo1, channel);
  EXPECT_EQ(LINK_IDENTIFICATIVO_TX, "FFFEFF/12");
  EXPECT_EQ(f.Label26[0]->text(), "FFFEFF/12");
  EXPECT_EQ(CODICE_TX, "FFFEFF");
  // The links that start from this channel, listed afresh.
  EXPECT_EQ(f.LISTA_COMANDATI->count(), 1);
  pick(f.Combo1, scalar("SELECT nick FROM nick WHERE codice = 'FFFEFF' AND campo = '13'"));
  EXPECT_EQ(LINK_IDENTIFICATIVO_TX, "FFFEFF/13");
  EXPECT_EQ(f.LISTA_COMANDATI->count(), 0);

  // With the user point picked, a channel chosen checks the pair at once.
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  f.PASSO_GUIDA.clear();
  pick(f.Combo1, channel);
  EXPECT_EQ(f.PASSO_GUIDA, "MODO");
  EXPECT_EQ(LINK_IDENTIFICATIVO_TX, "FFFEFF/12");
  EXPECT_TRUE(dialogs::shown().empty());
}

// The second source of a comparator link, here a gateway channel, sets the
// level: it is stored as a second row marked "R". Replacing the link
// replaces both rows.
TEST(Form9Pickers, AComparatorStoresItsSecondSourceAsASecondRow) {
  project();
  fixtures::mainWindow().CONTROLLA_PRESENZA_QWG();
  const int64_t channel5 = scalar("SELECT ID FROM nick WHERE codice = 'FFFEFF' AND campo = '5'").toLongLong();
  const int64_t channel6 = channel5 + 1;
  Form9& f = openEditor();

  auto comparator = [&](int64_t channelId) {
    pickPair(f, "Sonda soggiorno", "Luce cucina ");
    ASSERT_TRUE(f.Option1[2]->isVisible());
    click(f.Option1[2]);  // the level set by another source
    ASSERT_EQ(TIPO_COLLEGAMENTO, "COMP");
    ASSERT_TRUE(f.Frame15->isVisible());
    const int row = f.Combo2->findData(qlonglong(channelId + 1000000));
    ASSERT_GE(row, 0);
    COLLEGAMENTO_MODIFICATO = "NO";
    f.Combo2->setCurrentIndex(row);
    emit f.Combo2->activated(row);
    EXPECT_EQ(LINK_NOTEE_SCELTA, QString::number(channelId));
    EXPECT_EQ(COLLEGAMENTO_MODIFICATO, "SI");
    click(f.Image7);
    fixtures::waitFor([] { return !Forms::isLoaded<HELP>(); });
  };

  comparator(channel5);
  QStringList rows = links();
  ASSERT_EQ(rows.size(), 2) << rows.join(" ; ").toStdString();
  EXPECT_EQ(scalar("SELECT identificativoTX FROM associazioni WHERE ID = 1"), "000501/1");
  EXPECT_EQ(scalar("SELECT identificativoTX FROM associazioni WHERE ID = 2"), "FFFEFF/5");
  EXPECT_EQ(scalar("SELECT substr(modo_, 9, 1) FROM associazioni WHERE ID = 2"), "R");
  EXPECT_EQ(scalar("SELECT notee FROM associazioni WHERE ID = 2"), QString::number(channel5));

  dialogs::answer(dialogs::vbYes);
  comparator(channel6);
  EXPECT_EQ(fixtures::prompts().filter(MSG[120]).size(), 1) << fixtures::prompts().join(" ; ").toStdString();
  rows = links();
  ASSERT_EQ(rows.size(), 2) << rows.join(" ; ").toStdString();
  EXPECT_EQ(scalar("SELECT group_concat(identificativoTX, ' ') FROM (SELECT * FROM associazioni ORDER BY ID)"),
            "000501/1 FFFEFF/6");
  EXPECT_EQ(scalar("SELECT count(*) FROM associazioni WHERE substr(modo_, 9, 1) = 'R'"), "1");
}

TEST(Form9Pickers, AComparatorSourceKeepsItsIdAndAChannelLosesItsOffset) {
  project();
  Form9& f = openEditor();
  pickPair(f, "Sonda soggiorno", "Luce cucina ");
  TIPO_COLLEGAMENTO = "COMP";
  const struct {
    qlonglong itemData;
    const char* stored;
  } cases[] = {{45 + 1000000, "45"}, {1000000, "1000000"}, {1000001, "1"}, {7, "7"}};
  events::clearItems(f.Combo2);
  for (const auto& c : cases) events::addItem(f.Combo2, QString::number(c.itemData), c.itemData);
  for (int r = 0; r < 4; ++r) {
    f.Combo2->setCurrentIndex(r);
    EXPECT_EQ(LINK_NOTEE_SCELTA, cases[r].stored) << cases[r].itemData;
  }
  // Another kind of link keeps its source, but the choice is still an edit.
  TIPO_COLLEGAMENTO = "NORM";
  COLLEGAMENTO_MODIFICATO = "NO";
  f.Combo2->setCurrentIndex(0);
  EXPECT_EQ(LINK_NOTEE_SCELTA, "7");
  EXPECT_EQ(COLLEGAMENTO_MODIFICATO, "SI");
}

// An older user module has one rechargeable flag for its three times; a
// new-generation one has three. The stored link carries them.
TEST(Form9Pickers, TimerFlagsFollowTheGenerationOfTheUserModule) {
  const QString red = "T Ricaricabile red", green = "T non Ricaricabile green";
  const struct {
    const char* user;
    int clicks;  // 13: Label13, 15: Label15
    QStringList labels;
    const char* column;  // of the stored link, the characters that hold the flags
    const char* stored;
  } cases[] = {
      {"Luce cucina ", 13, {green, green, green}, "substr(modo_, 7, 1)", "0"},
      {"Luce cucina ", 15, {green, green, green}, "substr(modo_, 7, 1)", "0"},
      {"Luce nuova ", 15, {red, green, red}, "substr(settimana, 1, 3)", "101"},
      {"Luce nuova ", 13, {green, red, red}, "substr(settimana, 1, 3)", "011"},
  };
  project();
  Form9& f = openEditor();
  for (const auto& c : cases) {
    fixtures::connection().Execute("DELETE FROM associazioni");
    pickPair(f, "Tasto ingresso", c.user);
    clickFirstMode(f);
    ASSERT_TRUE(f.Label13->isVisible()) << c.user;
    EXPECT_EQ(QStringList({flag(f.Label13), flag(f.Label15), flag(f.Label16)}), QStringList({red, red, red}));
    click(c.clicks == 13 ? f.Label13 : f.Label15);
    EXPECT_EQ(QStringList({flag(f.Label13), flag(f.Label15), flag(f.Label16)}), c.labels) << c.user << c.clicks;
    click(f.Image7);
    EXPECT_EQ(scalar(QString("SELECT %1 FROM associazioni").arg(c.column)), c.stored) << c.user << c.clicks;
    fixtures::waitFor([] { return !Forms::isLoaded<HELP>(); });
  }
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST(Form9Pickers, AFlagClickedBackMakesAllThreeRechargeableOnAnOlderModule) {
  project();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  clickFirstMode(f);
  click(f.Label16);
  click(f.Label13);
  for (QLabel* l : {static_cast<QLabel*>(f.Label13), static_cast<QLabel*>(f.Label15), static_cast<QLabel*>(f.Label16)})
    EXPECT_EQ(flag(l), "T Ricaricabile red");
  click(f.Image7);
  EXPECT_EQ(scalar("SELECT substr(modo_, 7, 1) FROM associazioni"), "1");
}

TEST(Form9Pickers, TheEditButtonsShowAndHideTheValueFields) {
  project();
  fixtures::modulo("000167", "Modulo 000167");
  punto({"000167", "9", "1", "DIMMER_N", "", "Faretti sala ", "N", "", 60});
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Faretti sala ");
  ASSERT_TRUE(f.Option1[4]->isVisible());
  click(f.Option1[4]);
  ASSERT_TRUE(f.Frame22->isVisible());
  ASSERT_TRUE(f.Text9[0]->isHidden());
  click(f.Command1);
  EXPECT_TRUE(f.Text9[0]->isVisible());
  f.Text9[0]->setText("120");  // a switch-on value offers its duration
  ASSERT_TRUE(f.Command4->isVisible());
  click(f.Command4);
  EXPECT_TRUE(f.Text9[1]->isVisible());
  click(f.Command4);
  EXPECT_FALSE(f.Text9[1]->isVisible());
  click(f.Command1);
  EXPECT_FALSE(f.Text9[0]->isVisible());
  EXPECT_EQ(COLLEGAMENTO_MODIFICATO, "SI");  // left as the mode choice made it
}

// The tick past a module's limit is refused with the box of that list and
// undone; the ticks before it stay.
TEST(Form9Pickers, AMessageTickPastTheLimitIsRefusedAndUndone) {
  project();
  const QString onSms = "Massimo 5 messaggi quando ON  | " + MSG[490];
  const QString offSms = "Massimo 5 messaggi quando OFF  | " + MSG[490];
  const struct {
    const char* module;
    bool secondList;
    int first, limit;  // ticked rows first .. first + limit - 1, then one more
    QString box;
  } cases[] = {
      {"00072E", false, 1, 11, MSG[490] + " | " + MSG[263]},  // row 0 cancels all
      {"000604", false, 0, 11, MSG[490] + " | " + MSG[263]},
      {"00083E", false, 1, 5, onSms},
      {"00083E", true, 1, 5, offSms},
  };
  messageModule("00072E", 12, 200);
  messageModule("00083E", 7, 300);
  for (int k = 1; k <= 12; ++k)
    punto({"000604", QString::number(k), QString::number(k), "CANALE", "", QString("Canale %1").arg(k), "", "",
           400 + k});
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  for (const auto& c : cases) {
    pickContaining(f.Combo_UTILIZZATORI, c.module);
    QListWidget* list = c.secondList ? f.List2 : f.List1;
    ASSERT_TRUE(list->isVisible()) << c.module;
    dialogs::clearShown();
    for (int r = c.first; r < c.first + c.limit; ++r) tick(list, r);
    EXPECT_EQ(messages(), QStringList()) << c.module;
    tick(list, c.first + c.limit);
    EXPECT_EQ(messages(), QStringList({c.box})) << c.module;
    std::vector<int> expected;
    for (int r = c.first; r < c.first + c.limit; ++r) expected.push_back(r);
    EXPECT_EQ(tickedRows(list), expected) << c.module << c.secondList;
    // An untick is always allowed, and then the tick fits.
    dialogs::clearShown();
    tick(list, c.first);
    tick(list, c.first + c.limit);
    EXPECT_EQ(messages(), QStringList()) << c.module;
    EXPECT_EQ(int(tickedRows(list).size()), c.limit) << c.module;
    list->clearSelection();
  }
}

TEST(Form9Pickers, OnA2EModuleCancelAllGoesAlone) {
  project();
  messageModule("00072E", 4, 200);
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  pickContaining(f.Combo_UTILIZZATORI, "00072E");
  ASSERT_EQ(f.List1->item(0)->text(), MSG[489]);
  tick(f.List1, 2);
  tick(f.List1, 3);
  tick(f.List1, 0);
  EXPECT_EQ(tickedRows(f.List1), std::vector<int>{0});
  tick(f.List1, 4);
  EXPECT_EQ(tickedRows(f.List1), std::vector<int>{4});
  EXPECT_TRUE(dialogs::shown().empty());

  // The builder stores what the list shows.
  clickFirstMode(f);
  click(f.Image7);
  EXPECT_EQ(scalar("SELECT substr(dato13, 1, 4) FROM associazioni"), "0400");
}

// The ON and OFF columns of an SMS module show the same rows side by side,
// and the first row is ticked in one of them only.
TEST(Form9Pickers, TheSmsColumnsStaySideBySide) {
  project();
  messageModule("00083E", 30, 300);
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  pickContaining(f.Combo_UTILIZZATORI, "00083E");
  ASSERT_TRUE(f.List2->isVisible());
  ASSERT_EQ(f.List2->count(), f.List1->count());

  // Each tick moves the current row, so the rule sees the row as the
  // user's press left it. Other rows may be ticked in both columns.
  tick(f.List2, 0);
  tick(f.List1, 3);
  EXPECT_EQ(f.List2->currentRow(), 3);
  tick(f.List1, 0);
  EXPECT_EQ(tickedRows(f.List1), (std::vector<int>{0, 3}));
  EXPECT_EQ(tickedRows(f.List2), std::vector<int>{});
  tick(f.List2, 3);
  tick(f.List2, 0);
  EXPECT_EQ(tickedRows(f.List1), std::vector<int>{3});
  EXPECT_EQ(tickedRows(f.List2), (std::vector<int>{0, 3}));
  EXPECT_EQ(f.List1->currentRow(), 0);

  // Scrolling either column scrolls the other.
  const auto top = [](QListWidget* l) { return l->indexAt(QPoint(1, 1)).row(); };
  f.List1->scrollToBottom();
  EXPECT_GT(top(f.List1), 0);
  EXPECT_EQ(top(f.List2), top(f.List1));
  f.List2->scrollToTop();
  EXPECT_EQ(top(f.List1), 0);
  EXPECT_TRUE(dialogs::shown().empty());
}
