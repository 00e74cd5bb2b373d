// Confirming a link in the link editor on a real project: the rows the
// builders store (checked with SQL), the replace question, the refusals,
// the "OK !" notice and the guidance notices.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "fixtures/link_fixture.h"
#include "link_editor/variabili_link_editor.h"
#include "link_editor_fixture.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/help.h"

using namespace VARIABILI;
using namespace villa;
using fixtures::click;
using fixtures::scalar;

namespace {

// A modal notice as the user sees it, read when it shows and then closed.
struct Notice {
  QString text;
  float left = 0, top = 0;
  bool image5 = false, image6 = false;
  int points = 0;
};

// Runs `action`, which is to open a modal notice; reads and closes it.
Notice modalNotice(const std::function<void()>& action) {
  Notice seen;
  bool done = false;
  QTimer poll;  // looks every 10 ms until the notice is read, and no longer than this call
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!Forms::isLoaded<HELP>() || !Forms::get<HELP>().isVisible()) return;
    poll.stop();
    HELP& h = Forms::get<HELP>();
    seen = {h.Label1->text(), HELP_LEFT, HELP_TOP, !h.Image5->isHidden(), !h.Image6->isHidden(),
            int(h.Label1->font().pointSizeF())};
    done = true;
    h.Unload();
  });
  poll.start(10);
  action();
  EXPECT_TRUE(done) << "no notice";
  return seen;
}

QString column(const char* name, int64_t id) {
  return scalar(QString("SELECT %1 FROM associazioni WHERE ID = %2").arg(name).arg(id));
}

}  // namespace

TEST(Form9Confirm, APickedPairAndAModeAreStoredWithTheOkNotice) {
  project();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  click(f.Option1[2]);  // "Pulsante passo-passo"
  click(f.Image7);

  ASSERT_EQ(fixtures::count("associazioni"), 1);
  EXPECT_EQ(column("identificativoRX", 1), "012011/2");
  EXPECT_EQ(column("identificativoTX", 1), "000101/1");
  const QString modo = column("modo_", 1);
  EXPECT_EQ(modo.mid(8, 1), "2");
  EXPECT_EQ(modo.mid(7, 1), "1");
  EXPECT_EQ(column("PROG", 1), "Pg");
  EXPECT_EQ(column("notee", 1), QString::number(kTasto));
  EXPECT_EQ(column("on_", 1) + "/" + column("off_", 1), "251/8");
  EXPECT_FALSE(column("PROG1", 1).isEmpty());
  EXPECT_EQ(scalar("SELECT Modificato FROM attive WHERE Codice = '012011'"), "Pg");

  ASSERT_TRUE(Forms::isLoaded<HELP>());
  EXPECT_EQ(Forms::get<HELP>().Label1->text(), QString(29, ' ') + "OK !");
  EXPECT_EQ(HELP_LEFT, FINESTRA_LEFT + 1800);
  EXPECT_EQ(HELP_TOP, FINESTRA_TOP + 600);
  EXPECT_EQ(Forms::get<HELP>().Label1->font().pointSizeF(), 30);
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<HELP>(); }, 1500));
  EXPECT_EQ(COLLEGAMENTO_MODIFICATO, "NO");
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST(Form9Confirm, GuidanceNoticesSayWhatIsMissing) {
  project();
  Form9& f = openEditor();
  Notice n = modalNotice([&] { click(f.Image7); });
  EXPECT_EQ(n.text, MSG[139]);
  EXPECT_EQ(n.left, FINESTRA_LEFT + 6800);
  EXPECT_EQ(n.top, FINESTRA_TOP + 4500);
  EXPECT_FALSE(n.image5 || n.image6);
  EXPECT_EQ(n.points, 10);

  villa::pick(f.Combo_COMANDI, "Tasto ingresso");
  n = modalNotice([&] { click(f.Image7); });
  EXPECT_EQ(n.text, MSG[111]);
  EXPECT_TRUE(n.image5);
  EXPECT_EQ(n.left, FINESTRA_LEFT + 2400);

  villa::pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  n = modalNotice([&] { click(f.Image7); });
  EXPECT_EQ(n.text, MSG[140]);
  EXPECT_EQ(n.top, FINESTRA_TOP + 600);
  EXPECT_EQ(fixtures::count("associazioni"), 0);
}

TEST(Form9Confirm, AMissingSubOptionIsReportedAndNothingStored) {
  project();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  NOME_MODO = "INGR_VIRT_VAR1";
  f.Option1_Click(1);
  const Notice n = modalNotice([&] { click(f.Image7); });
  EXPECT_EQ(n.text, MSG[140]);
  EXPECT_EQ(n.left, FINESTRA_LEFT + 7400);
  EXPECT_EQ(n.top, FINESTRA_TOP + 2000);
  EXPECT_TRUE(n.image6);
  EXPECT_EQ(fixtures::count("associazioni"), 0);
}

TEST(Form9Confirm, AnExistingLinkIsReplacedOnlyAfterYes) {
  project();
  fixtures::insertLink(7, "012011/2", "000101/1", "000000011", {{"num_wizard", "4"}, {"on_", "251"}});
  const QStringList before = links();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  click(f.Option1[2]);
  dialogs::answer(dialogs::vbNo);
  click(f.Image7);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  // The question is shown as text too, not only as the title.
  EXPECT_EQ(dialogs::shown()[0].prompt, MSG[120]);
  EXPECT_EQ(dialogs::shown()[0].title, MSG[120]);
  EXPECT_EQ(links(), before);
  EXPECT_FALSE(Forms::isLoaded<HELP>());
  EXPECT_EQ(SALVATAGGIO_ANNULLATO, "SI");

  f.Option1_Click(2);
  dialogs::answer(dialogs::vbYes);
  click(f.Image7);
  // Deleted, then added anew with the old wizard number.
  ASSERT_EQ(fixtures::count("associazioni"), 1);
  EXPECT_EQ(scalar("SELECT substr(modo_, 9, 1) || ' ' || num_wizard || ' ' || PROG FROM associazioni"), "2 4 Pg");
  EXPECT_TRUE(Forms::isLoaded<HELP>());
}

TEST(Form9Confirm, ACommandThatSetsAnotherLinksLevelIsRefused) {
  project();
  fixtures::insertLink(1, "012011/2", "000101/1", "01000000R");
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  f.Option1_Click(1);
  click(f.Image7);
  EXPECT_EQ(fixtures::messages(), QStringList({MSG[116] + " | " + MSG[113]}));
  EXPECT_EQ(fixtures::count("associazioni"), 1);
  EXPECT_FALSE(Forms::isLoaded<HELP>());
}

// The mode string from the mode, the conditions, the events, the retrigger
// label and the step flag, as the sub-editors leave them.
TEST(Form9Confirm, TheModeStringOfOlderAndNewerRelays) {
  struct Case {
    const char* user;
    const char* subOption;
    const char* modo;
  };
  const Case cases[] = {{"Luce cucina ", "", "100100113"}, {"Luce nuova ", "05", "10010001305"}};
  for (const Case& c : cases) {
    project(QString(c.user).trimmed());
    Form9& f = openEditor();
    pickPair(f, "Tasto ingresso", c.user);
    click(f.Option1[3]);
    CONDIZIONI_SOLO_SE_ATTIVE = -1;
    f.Check5->setChecked(true);
    PASSO_PASSO = "1";
    f.NUMERO_SOTTO_OPZIONE = c.subOption;
    click(f.Image7);
    EXPECT_EQ(scalar("SELECT modo_ FROM associazioni"), c.modo) << c.user;
    f.Unload();
  }
}

TEST(Form9Confirm, AMessageLinkStoresTheChosenMessagesAsBits) {
  project();
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  pickContaining(f.Combo_UTILIZZATORI, "00051E");
  ASSERT_EQ(f.List1->count(), 8);
  clickFirstMode(f);

  // Nothing ticked: said so, nothing stored.
  click(f.Image7);
  EXPECT_EQ(fixtures::messages(), QStringList({MSG[346] + " | " + MSG[263]}));
  EXPECT_EQ(fixtures::count("associazioni"), 0);
  EXPECT_FALSE(Forms::isLoaded<HELP>());

  for (int r : {0, 5}) f.List1->item(r)->setSelected(true);  // messages 1 and 6
  click(f.Image7);
  ASSERT_EQ(fixtures::count("associazioni"), 1);
  EXPECT_EQ(scalar("SELECT dato13 FROM associazioni"), "12" + QString(30, '0'));
  EXPECT_EQ(scalar("SELECT identificativoRX FROM associazioni"), "00051E/0");
  EXPECT_FALSE(f.List1->isVisible());
  EXPECT_TRUE(f.Combo_UTILIZZATORI->isVisible());
}

TEST(Form9Confirm, ADmxLinkWithoutChannelsIsRefused) {
  project();
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  pickContaining(f.Combo_UTILIZZATORI, "000604");
  ASSERT_EQ(LINK_NOME_VOCALE, "DMX");
  NOME_MODO = "MESSAGGI";
  f.Option1_Click(1);
  click(f.Image7);
  EXPECT_EQ(fixtures::messages(), QStringList({"Non hai selezionato nessun canale | " + MSG[263]}));
  EXPECT_EQ(fixtures::count("associazioni"), 0);
}

TEST(Form9Confirm, AnRgbLinkStoresOneRowPerChannelOrNone) {
  project();
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  pickContaining(f.Combo_UTILIZZATORI, "Striscia rossa");
  click(f.Option1[1]);
  EXPECT_EQ(FAMIGLIA_UTILIZZATORE, 3);
  // Each channel's ramp values, as the advanced settings leave them.
  PARAMETRI_CANALE1[0] = "11";
  PARAMETRI_CANALE2[0] = "22";
  PARAMETRI_CANALE3[0] = "33";
  PARAMETRI_CANALE1[8] = "00011000";  // events at the maximum and the minimum
  PARAMETRI_CANALE2[9] = "01000001";  // loop and fast switch-off on green
  click(f.Image7);
  EXPECT_EQ(links(), QStringList({"1 00A011/1 000101/1 000110101 Pg", "2 00A011/2 000101/1 000110101 Pg",
                                  "3 00A011/3 000101/1 000110101 Pg"}));
  EXPECT_EQ(scalar("SELECT group_concat(vpart || ':' || modo_col, ' ') FROM associazioni ORDER BY ID"),
            "11:00000000 22:01000001 33:00000000");
  // The picked point is still the first channel.
  EXPECT_EQ(LINK_IDENTIFICATIVO_RX, "00A011/1");
  EXPECT_FALSE(Forms::isLoaded<HELP>());
}

// A declined first row stores none of the others: rows 2 and 3 alone would
// be read as the channels of some other link.
TEST(Form9Confirm, AnRgbLinkWhoseFirstRowIsDeclinedStoresNothing) {
  project();
  fixtures::insertLink(1, "00A011/1", "000101/1", "000000011");
  const QStringList before = links();
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  pickContaining(f.Combo_UTILIZZATORI, "Striscia rossa");
  f.Option1_Click(1);
  dialogs::answer(dialogs::vbNo);
  click(f.Image7);
  EXPECT_EQ(fixtures::prompts(), QStringList({MSG[120]}));
  EXPECT_EQ(links(), before);
}

// A replacement deletes and adds in one piece: when the new row cannot be
// written, the old link is still there.
TEST(Form9Confirm, AReplacementThatFailsKeepsTheOldLink) {
  project();
  fixtures::insertLink(7, "012011/2", "000101/1", "000000011");
  const QStringList before = links();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  f.Option1_Click(2);
  fixtures::connection().Execute(
      "CREATE TRIGGER no_new_links BEFORE INSERT ON associazioni BEGIN SELECT RAISE(ABORT, 'full'); END");
  dialogs::answer(dialogs::vbYes);
  EXPECT_THROW(f.Image7_Click(), db::Error);
  EXPECT_EQ(links(), before);
}
