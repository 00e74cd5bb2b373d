// The link editor opened from the main page on a real project: picking the
// two points as a user does, the pair check, the loading of a stored link,
// the mode panel's layout and the window's small handlers.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "fixtures/link_fixture.h"
#include "fixtures/point_list_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "link_editor_fixture.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

using namespace fixtures;
using namespace VARIABILI;
using villa::openEditor;
using villa::pick;

namespace {

// The point IDs of the project below.
constexpr int64_t kTasto = 1, kLuceCucina = 2, kVariatore = 3, kLuce = 4, kSyncro = 5, kReleVirtuale = 6,
                  kContatore = 7, kScenario = 8, kSonda = 9, kEventoLuce = 10;

// "Casa": twelve modules, a push-button, a relay module 012011 with two
// named outputs, the virtual dimmer and the state event of one of them, a
// synchroniser row and a virtual relay, a pulse input and a virtual input,
// a temperature probe.
void casa(const QString& name = "Casa") {
  // The name becomes part of the editor's caption. The globals set next outlive a test, so each
  // call puts back Italian texts and the scale of 100; a test that wants another scale must set it
  // after casa() and before opening the editor.
  newProject(name);
  LINGUE::ITALIANO();
  SCALA_LARGHEZZA = 100;
  for (const char* code : {"000101", "000201", "000301", "000401", "000501", "000601", "000701", "000801",
                           "012011", "013011", "014011", "00051E"})
    modulo(code, QString("Modulo %1").arg(code));
  // In each row the first and third strings form the identifier seen in links and labels:
  // "012011", "10", "2" is 012011/2. The last number is the row's ID. Trailing spaces, as in "Luce
  // cucina ", belong to the name, and the tests pick by the exact text.
  punto({"000101", "1", "1", "INPUT", "P", "Tasto ingresso", "", "", kTasto});
  punto({"012011", "10", "2", "RELE", "", "Luce cucina ", "", "", kLuceCucina});
  // This name and "Evento di Luce " below both contain the name of output 012011/3, "Luce ". They
  // are the two commands that must be refused when paired with that output.
  punto({"000201", "1", "1", "INPUT", "P", "Variatore_Luce", "", "", kVariatore});
  punto({"012011", "11", "3", "RELE", "", "Luce ", "", "", kLuce});
  punto({"000301", "1", "1", "INPUT", "P", "SYNCRO", "", "", kSyncro});
  punto({"013011", "13", "5", "RELEV", "", QString::fromUtf8("Relè virtuale"), "", "", kReleVirtuale});
  punto({"000401", "1", "1", "INPUT", "N", "Contatore", "", "", kContatore});
  punto({"013011", "14", "6", "I_VIRT", "", "Scenario sera", "", "", kScenario});
  punto({"000501", "1", "1", "INPUT", "J", "Sonda soggiorno", "", "", kSonda});
  punto({"000601", "1", "1", "INPUT", "P", "Evento di Luce ", "", "", kEventoLuce});
}

// The mode buttons the user sees, as "index=caption", "*" after a
// threshold option.
QStringList shownModes(Form9& f) {
  QStringList out;
  // isHidden() reads the button's own flag, so a button inside a hidden parent is still listed
  // unless it was hidden itself. An empty result therefore means that the buttons were hidden one
  // by one, not just their panel.
  for (auto [i, b] : f.Option1)
    if (!b->isHidden()) out << QString("%1=%2%3").arg(i).arg(b->text(), Form9::Tag(b) == "1" ? "*" : "");
  return out;
}

}  // namespace

TEST(Form9, OpensFromTheMainPageWithCaptionStateAndListsAndTheLeaveButtonGoesBack) {
  casa();
  Form9& f = openEditor();
  ASSERT_TRUE(f.isVisible());
  // The 12 is the number of codes in the module loop of casa(); adding a module there changes this
  // caption.
  EXPECT_EQ(f.Caption(), "WINDOW 4  Project  Casa    moduli presenti  12");
  EXPECT_EQ(f.Label25->text(), "OFF_LINE ");
  EXPECT_EQ(LINK_EDITOR_APERTO, "SI");
  EXPECT_EQ(NOME_MODO, "0");
  EXPECT_EQ(f.PASSO_GUIDA, "TUTTO");
  EXPECT_GT(f.Combo_COMANDI->count(), 0);
  EXPECT_GE(f.Combo_UTILIZZATORI->findText("Luce cucina "), 0);

  // Start-up layout: no parameter panel, no message list, the unit lists
  // at their first entry, List2 right-aligned on List1.
  for (QWidget* panel : std::initializer_list<QWidget*>{f.Frame4, f.Frame6, f.Frame8, f.Frame9, f.Frame15, f.Frame17,
                         f.Frame_eventi, f.Frame_gestur, f.Frame_lampeggio, f.Frame_condizioni, f.Frame2, f.List1,
                         f.List2})
    EXPECT_FALSE(panel->isVisible()) << panel->objectName().toStdString();
  EXPECT_EQ(f.Combo4->currentText(), "Valore del Byte");
  EXPECT_EQ(f.Combo7->currentText(), "Valore del Byte");
  EXPECT_EQ(f.Combo7->itemText(7), "Hum Rel");
  // Left plus width is the right edge, so the two lists may differ in width as long as they end at
  // the same twip.
  EXPECT_EQ(twips::left(f.List2) + twips::width(f.List2), twips::left(f.List1) + twips::width(f.List1));
  EXPECT_EQ(f.Text14->text(), "Filtra   (nome)");
  EXPECT_EQ(f.Text20->text(), "Filtra   (codice)");

  // Form9 is no longer loaded after this click, so f is not touched again; the remaining checks go
  // through Forms and the globals.
  click(f.Image9);
  EXPECT_FALSE(Forms::isLoaded<Form9>());
  ASSERT_TRUE(Forms::isLoaded<Form3>());
  EXPECT_TRUE(Forms::get<Form3>().isVisible());
  EXPECT_EQ(LINK_EDITOR_APERTO, "");
}

TEST(Form9, ConnectionStateNamesThePort) {
  casa();
  // The port has to be set before the editor opens, because the label is read straight after
  // opening with nothing in between to refresh it.
  PORTA_PROGRAMMATORE = 3;
  EXPECT_EQ(openEditor().Label25->text(), "ON_LINE  su comm    3");
}

TEST(Form9, AGroupHeaderCannotBePicked) {
  casa();
  // The receiver comes before the transmitter: here the push-button 000101/1 drives the output
  // 012011/2.
  insertLink(1, "012011/2", "000101/1");
  Form9& f = openEditor();
  // A valid pick comes first to fill the list of driven points; without it the zero count at the
  // end would hold even if the header cleared nothing.
  pick(f.Combo_COMANDI, "Tasto ingresso");
  ASSERT_EQ(f.LISTA_COMANDATI->count(), 1);
  int header = -1;
  for (int r = 0; r < f.Combo_COMANDI->count() && header < 0; ++r)
    if (events::itemData(f.Combo_COMANDI, r) == kVoceIntestazione) header = r;
  ASSERT_GE(header, 0);
  f.Combo_COMANDI->setCurrentIndex(header);
  // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user, so
  // the signal is raised by hand to reach the form's handler.
  emit f.Combo_COMANDI->activated(header);
  EXPECT_EQ(f.Combo_COMANDI->currentIndex(), -1);
  EXPECT_EQ(f.LISTA_COMANDATI->count(), 0);
}

TEST(Form9, APickedPairOffersTheModesOfItsOptionSet) {
  casa();
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  // The guide step follows the picks: the command alone moves it to "UTILIZZATORE" with the mode
  // panel still closed, and the second point moves it to "MODO" and opens the panel.
  EXPECT_EQ(f.PASSO_GUIDA, "UTILIZZATORE");
  EXPECT_EQ(f.Label6->text(), "Tasto ingresso  COMANDA ");
  EXPECT_FALSE(f.Frame4->isVisible());
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  EXPECT_EQ(f.Label26[0]->text(), "000101/1");
  EXPECT_EQ(f.Label26[1]->text(), "012011/2");
  EXPECT_EQ(f.PASSO_GUIDA, "MODO");
  EXPECT_TRUE(f.Frame4->isVisible());
  // Seven options and no "*": a push-button on a relay has no threshold to set.
  EXPECT_EQ(shownModes(f), QStringList({"1=" + MSG[207], "2=" + MSG[208], "3=" + MSG[209], "4=" + MSG[210],
                                        "5=" + MSG[211], "6=" + MSG[212], "7=" + MSG[199]}));
  EXPECT_EQ(NOME_MODO, "MONOSTABILE");
  EXPECT_EQ(BASE_TEMPI, "NORMALE");
  EXPECT_TRUE(f.Text4[0]->isHidden());
  EXPECT_EQ(LINK_MODO, "000000000");  // no stored link: the reset's defaults
  EXPECT_EQ(LINK_SOLO_SE, "00000000");
  EXPECT_EQ(COLLEGAMENTO_MODIFICATO, "NO");
}

TEST(Form9, AStoredLinkIsLoadedAndItsModeMarkedNotSelected) {
  casa();
  // The last digit of the mode matches the button to be marked: "000000013" colours Option1[3],
  // just as "000000002" in the next test colours Option1[2].
  insertLink(1, "012011/2", "000101/1", "000000013",
             {{"on_", "252"}, {"off_", "8"}, {"tempo_on1", "1"}, {"tempo_on2", "44"}, {"settimana", "10000000"}});
  Form9& f = openEditor();
  // The user point first this time: the order does not matter.
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  pick(f.Combo_COMANDI, "Tasto ingresso");
  // The colour is in blue-green-red order, as 0x0000FF is for red, so this one is red C0 with
  // green 40. The other buttons must stay at 0, black.
  EXPECT_EQ(colors::foreColor(f.Option1[3]), 0x0040C0u);
  for (auto [i, b] : f.Option1) {
    EXPECT_FALSE(b->isChecked()) << i;
    if (i != 3) EXPECT_EQ(colors::foreColor(b), 0u) << i;
  }
  EXPECT_EQ(ESITO_LETTURA_LINK, "ESISTE_GIA");
  EXPECT_EQ(LINK_MODO, "000000013");
  EXPECT_EQ(LINK_ON, "252");
  EXPECT_EQ(LINK_OFF, "8");
  EXPECT_EQ(LINK_TEMPO_ON2, "44");
  EXPECT_EQ(LINK_SETTIMANA, "10000000");
  EXPECT_EQ(shownModes(f).size(), 7);
}

// Names with apostrophes are picked and shown as they are; a link ID past
// 32 bits is read and listed whole.
TEST(Form9, QuotedNamesAndLargeLinkIds) {
  casa();
  punto({"000701", "1", "1", "INPUT", "P", "Tasto dell'ingresso", "", "", 30});
  punto({"012011", "12", "4", "RELE", "", "Luce dell'ingresso ", "", "", 31});
  // Above 2^32 = 4294967296: cut to 32 bits this ID would become 705032704, and the comparisons
  // below would fail.
  const int64_t big = 5000000000;
  insertLink(big, "012011/4", "000701/1", "000000002");
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto dell'ingresso");
  pick(f.Combo_UTILIZZATORI, "Luce dell'ingresso ");
  EXPECT_EQ(f.Label6->text(), "Tasto dell'ingresso  COMANDA ");
  EXPECT_EQ(NOME_UTILIZZATORE_SCELTO, "Luce dell'ingresso ");
  EXPECT_EQ(ESITO_LETTURA_LINK, "ESISTE_GIA");
  EXPECT_EQ(ID_LINK_TROVATO, big);
  EXPECT_EQ(colors::foreColor(f.Option1[2]), 0x0040C0u);
  ASSERT_EQ(f.LISTA_COMANDATI->count(), 1);
  // Rows of both lists carry the link's ID as item data, not the ID of a point, so the same value
  // is expected on the command side and on the user side.
  EXPECT_EQ(events::itemData(f.LISTA_COMANDATI, 0), big);
  ASSERT_EQ(f.LISTA_COMANDANTI->count(), 1);
  EXPECT_EQ(events::itemData(f.LISTA_COMANDANTI, 0), big);
}

TEST(Form9, APointThatWouldDriveItselfIsRefusedAndTheSidePickedEarlierDropped) {
  struct Case {
    const char* command;
    bool userLast;
  };
  for (const Case c : {Case{"Variatore_Luce", true}, Case{"Variatore_Luce", false}, Case{"Evento di Luce ", true}}) {
    SCOPED_TRACE(std::string(c.command) + (c.userLast ? " user last" : " command last"));
    // The counter is static, so it keeps its value from one round to the next and the projects are
    // called Casa1, Casa2 and Casa3.
    static int project = 0;
    casa(QString("Casa%1").arg(++project));
    Form9& f = openEditor();
    // The pick made last always survives and the earlier side is emptied, both in its combo and in
    // the global that holds its name. The two branches check the same rule from opposite sides.
    if (c.userLast) {
      pick(f.Combo_COMANDI, c.command);
      pick(f.Combo_UTILIZZATORI, "Luce ");
      EXPECT_EQ(TESTO_COMANDO_SCELTO, "");
      EXPECT_EQ(f.Label6->text(), "");
      EXPECT_EQ(f.Combo_COMANDI->currentIndex(), -1);
      EXPECT_EQ(f.Combo_UTILIZZATORI->currentText(), "Luce ");
      EXPECT_EQ(LINK_NOME_VOCALE, "Luce ");
    } else {
      pick(f.Combo_UTILIZZATORI, "Luce ");
      pick(f.Combo_COMANDI, c.command);
      EXPECT_EQ(LINK_NOME_VOCALE, "");
      EXPECT_EQ(f.Combo_UTILIZZATORI->currentIndex(), -1);
      EXPECT_EQ(f.Combo_COMANDI->currentText(), c.command);
      EXPECT_EQ(f.Label5->text(), "");
    }
    EXPECT_FALSE(f.Frame4->isVisible());
    EXPECT_TRUE(shownModes(f).isEmpty());
    EXPECT_TRUE(dialogs::shown().empty());  // refused without a word
    // The next round calls openEditor() again and needs a form without the combos and labels left
    // by this one; f is not valid beyond this point.
    Forms::unloadAll();
  }
}

TEST(Form9, TheSynchroniserOfAVirtualRelayIsTheDrivenModulesInput25) {
  casa();
  // The synchroniser's identifier is derived from this link: the driven receiver 014011/1 gives
  // its module code, and input 25 replaces the output number, hence 014011/25 below.
  insertLink(1, "014011/1", "013011/5");  // the virtual relay drives output 1 of 014011
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "SYNCRO");
  pick(f.Combo_UTILIZZATORI, QString::fromUtf8("Relè virtuale"));
  EXPECT_EQ(LINK_IDENTIFICATIVO_TX, "014011/25");
  EXPECT_EQ(f.Label26[0]->text(), "014011/25");
  EXPECT_EQ(NOME_COMANDO_SCELTO, "SINCRONIZZATORE");
  EXPECT_TRUE(f.Frame4->isVisible());
  EXPECT_EQ(NOME_MODO, "MONOSTABILE");
}

TEST(Form9, ASynchroniserWithoutADrivenLinkIsRefusedWithAMessage) {
  casa();
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "SYNCRO");
  pick(f.Combo_UTILIZZATORI, QString::fromUtf8("Relè virtuale"));
  // Each entry of messages() joins the text and MSG[117] with " | ". Comparing the whole list also
  // proves that the message came up once.
  EXPECT_EQ(messages(), QStringList({QString::fromUtf8("Il relè virtuale non comanda ancora nessun punto: non c'è "
                                                       "un sincronizzatore da collegare.") +
                                     " | " + MSG[117]}));
  // Here too the earlier pick is dropped and the later one kept, but with a message, unlike the
  // silent refusal of a point that would drive itself.
  EXPECT_EQ(f.Combo_COMANDI->currentIndex(), -1);
  EXPECT_EQ(TESTO_COMANDO_SCELTO, "");
  EXPECT_EQ(f.Combo_UTILIZZATORI->currentText(), QString::fromUtf8("Relè virtuale"));
  EXPECT_FALSE(f.Frame4->isVisible());
  EXPECT_EQ(count("associazioni"), 0);
}

TEST(Form9, APairWithoutModesSaysSoAtTop2000) {
  casa();
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Contatore");  // pulses: no set for a virtual input
  pick(f.Combo_UTILIZZATORI, "Scenario sera");
  EXPECT_TRUE(f.Frame4->isVisible());
  EXPECT_TRUE(shownModes(f).isEmpty());
  EXPECT_TRUE(f.Label27[0]->isVisible());
  EXPECT_EQ(f.Label27[0]->text(), "Non ci sono opzioni possibili con questo comando        ");
  EXPECT_EQ(twips::top(f.Label27[0]), 2000);
  EXPECT_FALSE(f.Shape16->isVisible());
  // The second header may remain visible as long as it lies at 4788 twips or lower; the check
  // fails only if it is visible above that height.
  EXPECT_FALSE(f.Label27[1]->isVisible() && twips::top(f.Label27[1]) < 4788);
}

// What a pair shows besides the mode panel: a touch pad waits for its
// gesture, a new-generation receiver counts in tenths, a new-generation
// dimmer link marked "E" shows only its stored parameters, and with
// "ANALISI CONNESSIONI" ticked a user pick examines nothing.
TEST(Form9, WhatThePairShowsByTheKindsOfItsPoints) {
  casa();
  punto({"00072A", "1", "1", "INPUT", "P", "Tasto touch", "", "", 20});
  // The "N" after the name marks the new-generation points of this test; this one turns the time
  // base to "ESTESO" and shows the Text4 boxes.
  punto({"00085A", "9", "1", "RELE", "", "Luce nuova ", "N", "", 21});
  punto({"000965", "9", "1", "DIMMER_N", "", "Faretti ", "N", "", 22});
  // The "E" is a tenth character after the usual nine digits of the mode. It has to be stored
  // before the pair is picked, since the pick is what reads the link.
  insertLink(1, "000965/1", "000101/1", "000000001E");
  Form9& f = openEditor();

  pick(f.Combo_COMANDI, "Tasto touch");
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  EXPECT_TRUE(f.Label27[0]->isVisible());
  EXPECT_EQ(f.Label27[0]->text(), "Selezionare un gesto nella grafica a sinistra        ");
  EXPECT_EQ(twips::top(f.Label27[0]), 2000);
  EXPECT_TRUE(shownModes(f).isEmpty());

  // Returning to the push-button is needed to get modes at all, because the touch pad offers none
  // until a gesture is chosen.
  pick(f.Combo_COMANDI, "Tasto ingresso");
  pick(f.Combo_UTILIZZATORI, "Luce nuova ");
  EXPECT_EQ(BASE_TEMPI, "ESTESO");
  EXPECT_FALSE(f.Text4[0]->isHidden());
  EXPECT_EQ(shownModes(f).size(), 7);
  // Going back to an ordinary relay shows that the extended time base and its boxes are withdrawn,
  // not just switched on once.
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  EXPECT_EQ(BASE_TEMPI, "NORMALE");
  EXPECT_TRUE(f.Text4[2]->isHidden());

  pick(f.Combo_UTILIZZATORI, "Faretti ");
  EXPECT_TRUE(f.Frame9->isVisible());
  EXPECT_TRUE(f.Frame19->isVisible());
  EXPECT_TRUE(shownModes(f).isEmpty());

  // With the box ticked the pick still writes the user's identifier in Label26[1], but it offers
  // no modes and closes the panel left open by the previous pair.
  f.Check11->setChecked(true);
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  EXPECT_EQ(f.Label26[1]->text(), "012011/2");
  EXPECT_TRUE(shownModes(f).isEmpty());
  EXPECT_FALSE(f.Frame9->isVisible());
}

// The mode panel of a temperature probe on a relay: one fixed option and
// two whose level the user sets, at two display scales.
TEST(Form9, ModePanelLayoutFollowsTheScale) {
  struct Layout {
    double scale;
    double fixedHeader, fixedBack, fixedBackHeight, option1;
    double userHeader, userBack, userBackHeight, option2, option4;
  };
  // The fixed part shrinks in plain proportion: 650 x 0.75 = 487.5 and 900 x 0.75 = 675. The user
  // part does not: its header goes from 1500 to 1069, not 1125, and the gap between options 2 and
  // 4 from 300 to 169. The expected values are therefore written out, not computed from the scale.
  const Layout cases[] = {
      {100, 650, 900, 460, 1000, 1500, 1780, 730, 1850, 2150},
      {75, 487.5, 675, 345, 750, 1069, 1222.75, 467.5, 1275, 1444},
  };
  for (const Layout& c : cases) {
    SCOPED_TRACE(c.scale);
    casa(QString("Casa%1").arg(c.scale));
    // casa() has just put the scale back to 100, so this assignment must follow it, and it must
    // precede openEditor(), which is when the form is laid out.
    SCALA_LARGHEZZA = c.scale;
    Form9& f = openEditor();
    pick(f.Combo_COMANDI, "Sonda soggiorno");
    pick(f.Combo_UTILIZZATORI, "Luce cucina ");
    // Index 3 is skipped, so the buttons are addressed by their key and not by their position. The
    // "*" marks the two options with a threshold, which go under the second header.
    ASSERT_EQ(shownModes(f), QStringList({"1=" + MSG[268], "2=" + MSG[268] + MSG[279] + MSG[275] + "*",
                                          "4=" + MSG[268] + MSG[280] + MSG[276] + "*"}));
    EXPECT_EQ(twips::top(f.Label27[0]), c.fixedHeader);
    EXPECT_EQ(twips::top(f.Shape16), c.fixedBack);
    EXPECT_EQ(twips::height(f.Shape16), c.fixedBackHeight);
    EXPECT_EQ(twips::top(f.Option1[1]), c.option1);
    EXPECT_EQ(twips::top(f.Label27[1]), c.userHeader);
    EXPECT_EQ(twips::top(f.Shape18), c.userBack);
    EXPECT_EQ(twips::height(f.Shape18), c.userBackHeight);
    EXPECT_EQ(twips::top(f.Option1[2]), c.option2);
    EXPECT_EQ(twips::top(f.Option1[4]), c.option4);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label27[0], f.Label27[1], f.Shape16, f.Shape18})
      EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    Forms::unloadAll();
  }
}

TEST(Form9, UserPointSummaryAndMessageModules) {
  casa();
  // The number is padded to two digits, giving the transmitters 000101/1, 000102/1 and 000103/1.
  // Only the first exists in casa(), yet the summary counts three and the list shows three.
  for (int i = 1; i <= 3; ++i) insertLink(i, "012011/2", QString("0001%1/1").arg(i, 2, 10, QChar('0')));
  Form9& f = openEditor();
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  EXPECT_EQ(f.Label5->text(), QString::fromUtf8(" E' comandato da   3  punti  (per ogni punto è indicato se genera eventi)"));
  EXPECT_EQ(f.Label7->text(), "->ON    ->OFF");
  EXPECT_EQ(f.LISTA_COMANDANTI->count(), 3);

  // A message module is picked whole: its messages are listed.
  pick(f.Combo_UTILIZZATORI, "Messaggio di Modulo 00051E");
  EXPECT_EQ(TIPO_UTILIZZATORE, "MESSAGGI");
  EXPECT_EQ(LINK_NOME_VOCALE, "MESSAGGI");
  EXPECT_EQ(LINK_OUT_RX, "0");
  EXPECT_EQ(LINK_IDENTIFICATIVO_RX, "00051E/0");
  EXPECT_EQ(f.Label26[1]->text(), "00051E/0");
  EXPECT_TRUE(f.List1->isVisible());
  EXPECT_FALSE(f.List2->isVisible());
  EXPECT_EQ(f.Label18->text(), "SELEZIONA I MESSAGGI DA COMANDARE");
}

// A message module picked after an output that drives a dimmer gets the
// message modes, not the dimmer's.
TEST(Form9, AMessageModuleDoesNotInheritThePreviousPointsUsc) {
  casa();
  punto({"012011", "12", "4", "RELE", "", "Uscita variatore ", "", "V", 40});
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  pick(f.Combo_UTILIZZATORI, "Uscita variatore ");
  // Confirms that the dimmer's mode set was really in force, otherwise the change to "MESSAGGI"
  // after the next pick would prove nothing. The command is not picked again in between.
  EXPECT_EQ(NOME_MODO, "EVENTO3");
  pick(f.Combo_UTILIZZATORI, "Messaggio di Modulo 00051E");
  EXPECT_EQ(NOME_MODO, "MESSAGGI");
  // The same texts have other numbers here: MSG[209] is mode 2 for a message module but mode 3 for
  // a relay.
  EXPECT_EQ(shownModes(f), QStringList({"1=" + MSG[207], "2=" + MSG[209], "3=" + MSG[210], "4=" + MSG[211]}));
}

TEST(Form9, ReloadPicksTheSamePointsAgainByTheirTexts) {
  casa();
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  // The link is written behind the editor's back, after both picks, so the one row expected in
  // LISTA_COMANDATI can come only from the reload.
  insertLink(1, "012011/2", "000101/1");
  f.RICARICO_OGGETTI();
  EXPECT_EQ(f.Combo_COMANDI->currentText(), "Tasto ingresso");
  EXPECT_EQ(f.Combo_UTILIZZATORI->currentText(), "Luce cucina ");
  EXPECT_EQ(f.LISTA_COMANDATI->count(), 1);
  EXPECT_EQ(f.Label9->text(), "");
  EXPECT_FALSE(f.Option1[1]->isVisible());  // the panels are reset last
}

TEST(Form9, OpeningAListOverAnUnconfirmedEditAsksFirst) {
  casa();
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  f.SEGNA_MODIFICATO();
  // The panel is opened by hand so that its visibility tells whether the edit was kept or thrown
  // away.
  f.Frame9->show();

  // The answer is queued before the list opens, since showPopup() is what raises the question.
  // Answering No must leave the panel and the modified flag as they were.
  dialogs::answer(dialogs::vbNo);
  f.Combo_COMANDI->showPopup();
  f.Combo_COMANDI->hidePopup();
  EXPECT_EQ(prompts(), QStringList({MSG[261] + "\r\n" + MSG[262]}));
  EXPECT_EQ(dialogs::shown()[0].title, MSG[263]);
  EXPECT_TRUE(f.Frame9->isVisible());
  EXPECT_EQ(COLLEGAMENTO_MODIFICATO, "SI");

  // Yes gives up the edit: the panel closes, the flag returns to "NO" and the blinking timer
  // stops.
  dialogs::answer(dialogs::vbYes);
  f.Combo_COMANDI->showPopup();
  f.Combo_COMANDI->hidePopup();
  EXPECT_FALSE(f.Frame9->isVisible());
  EXPECT_EQ(COLLEGAMENTO_MODIFICATO, "NO");
  EXPECT_FALSE(f.Timer1->Enabled());
}

// The channel rows here have IDs past 32767, and channel 3 is missing.
TEST(Form9, AGatewayChannelCommandListsTheChannels) {
  casa();
  // This ID pushes the ones assigned after it past 40000, so channel 7 receives 40007. The row
  // must exist before the channels are created on the next line.
  punto({"000801", "2", "2", "INPUT", "P", "Riga alta", "", "", 40000});
  mainWindow().CONTROLLA_PRESENZA_QWG();
  fixtures::connection().Execute("DELETE FROM nick WHERE codice = 'FFFEFF' AND campo = '3'");
  insertLink(1, "012011/2", "FFFEFF/7");
  const QString id7 = scalar("SELECT ID FROM nick WHERE codice = 'FFFEFF' AND campo = '7'");
  ASSERT_EQ(id7, "40007");
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "QWG");
  EXPECT_TRUE(f.Frame2->isVisible());
  EXPECT_EQ(f.Label12->text(), MSG[260]);
  ASSERT_EQ(f.Combo1->count(), 254);
  EXPECT_EQ(f.Combo1->currentIndex(), 0);
  // With channel 3 deleted the rows are 1, 2, 4, 5, 6, 7, so channel 7 sits at index 5. A lookup
  // by position or by channel number alone would give the wrong row.
  EXPECT_EQ(f.Combo1->itemText(5), "QWG  7");
  EXPECT_EQ(events::itemData(f.Combo1, 5), 40007);
  EXPECT_FALSE(f.Frame4->isVisible());  // the pair waits for the channel

  // The analogue-source list: the channels after what it holds, the used
  // one marked by its channel number, their IDs offset.
  events::addItem(f.Combo2, "Sonda", 9);
  mainWindow().CARICA_CANALI_QWG();
  ASSERT_EQ(f.Combo2->count(), 255);
  EXPECT_EQ(f.Combo2->itemText(6), "QWG  7     IN USO");
  EXPECT_EQ(f.Combo2->itemText(7), "QWG  8");
  // The offset is 1000000: 40007 becomes 1040007. The index is 6 and not 5 because "Sonda" already
  // holds row 0.
  EXPECT_EQ(events::itemData(f.Combo2, 6), 1040007);
  EXPECT_EQ(f.Combo2->currentIndex(), -1);

  // The source stored in a link is selected again, a channel by its offset ID.
  LINK_NOTEE_SCELTA = id7;
  f.RIPRISTINA_SORGENTE();
  EXPECT_EQ(f.Combo2->currentIndex(), 6);
  LINK_NOTEE_SCELTA = "9";
  f.RIPRISTINA_SORGENTE();
  EXPECT_EQ(f.Combo2->currentIndex(), 0);

  PUNTO_SPEC = "zona giorno";
  double id = 40007;
  mainWindow().MODIFICA_CAMPO_QWG(id);
  EXPECT_EQ(scalar("SELECT Spec FROM nick WHERE ID = 40007"), "zona giorno");
}

TEST(Form9, ConfirmButtonBlinksWhileAnEditIsUnconfirmed) {
  Form9& f = Forms::get<Form9>();
  // Both pictures are copied before any tick, and they must differ or the comparisons below could
  // not tell the two phases apart.
  const QImage normal = f.Image100->pixmap().toImage(), alternate = f.Image4->pixmap().toImage();
  ASSERT_NE(normal, alternate);
  f.SEGNA_MODIFICATO();
  EXPECT_EQ(COLLEGAMENTO_MODIFICATO, "SI");
  EXPECT_TRUE(f.Timer1->Enabled());
  EXPECT_EQ(f.Timer1->Interval(), 500);
  f.Timer1_Timer();
  EXPECT_EQ(f.Image7->pixmap().toImage(), alternate);
  f.Timer1_Timer();
  EXPECT_EQ(f.Image7->pixmap().toImage(), normal);
  // The third tick leaves the alternate picture on the button, so that the reset has something to
  // put back.
  f.Timer1_Timer();
  f.AZZERA_PANNELLI();  // back to normal, blinking off; the phase stays
  EXPECT_EQ(f.Image7->pixmap().toImage(), normal);
  EXPECT_FALSE(f.Timer1->Enabled());
  EXPECT_EQ(f.LAMPEGGIO_EVIDENZIATO, -1);
}

TEST(Form9, FlashPreviewCursorCyclesThroughTheSteps) {
  Form9& f = Forms::get<Form9>();
  f.NUMERO_LAMPADE = 16;
  QList<double> lefts;
  // One tick more than the steps: the first puts the cursor at 96, the sixteenth at 4596, which is
  // 15 moves of 300 twips on average, and the seventeenth wraps to 96.
  for (int tick = 0; tick < 17; ++tick) {
    f.Timer100_Timer();
    lefts << twips::left(f.Shape2);
  }
  EXPECT_EQ(lefts.first(), 96);
  EXPECT_EQ(lefts[15], 4596);
  EXPECT_EQ(lefts[16], 96);
  // With no steps there is no range to cycle through, and the cursor must rest at its start
  // instead of moving on at each tick.
  f.NUMERO_LAMPADE = 0;
  f.Timer100_Timer();
  f.Timer100_Timer();
  EXPECT_EQ(twips::left(f.Shape2), 96);
}

TEST(Form9, SwitchOnValueRow) {
  Form9& f = Forms::get<Form9>();
  f.Text9[0]->setText("120");
  EXPECT_EQ(colors::foreColor(f.Label33), 0x0000FFu);
  EXPECT_FALSE(f.Label34->isHidden());
  f.Text9[1]->setText("30");
  EXPECT_TRUE(f.Frame_TIMER->isHidden());  // a provisional value replaces the times
  // Zero in the first box undoes the whole row: the second box returns to "0" and the times panel
  // hidden by the provisional value comes back.
  f.Text9[0]->setText("0");
  EXPECT_TRUE(f.Label34->isHidden());
  EXPECT_TRUE(f.Command4->isHidden());
  EXPECT_EQ(f.Text9[1]->text(), "0");
  EXPECT_FALSE(f.Frame_TIMER->isHidden());
}

TEST(Form9, ResetsOfTheRecordAndOfTheLinkState) {
  Form9& f = Forms::get<Form9>();
  LINK_MODO = "000000013E";
  // Twenty-four characters, because the two resets leave different lengths: AZZERA_RECORD_LINK()
  // gives eight zeros and AZZERA_CONDIZIONI() gives twenty-four.
  LINK_SOLO_SE = QString(24, '1');
  LINK_ON = "251";
  PARAMETRI_CANALE2[3] = "12";
  f.Check6->setChecked(true);
  f.Text12[2]->setText("77");
  f.AZZERA_RECORD_LINK();
  EXPECT_EQ(LINK_MODO, "000000000");
  EXPECT_EQ(LINK_SOLO_SE, "00000000");
  EXPECT_EQ(LINK_ON, "0");
  EXPECT_EQ(LINK_OPZIONE, " ");
  EXPECT_EQ(PARAMETRI_CANALE2[3], "229");
  EXPECT_EQ(PARAMETRI_CANALE3[8], "00000000");
  EXPECT_FALSE(f.Check6->isChecked());
  EXPECT_EQ(f.Text12[2]->text(), "10");
  EXPECT_EQ(f.Label41[3]->text(), MSG[478]);
  EXPECT_FALSE(f.AGGIORNAMENTO_IN_CORSO);

  f.AZZERA_CONDIZIONI();
  EXPECT_EQ(LINK_SOLO_SE, QString(24, '0'));

  // Each value is first set away from its default, so that a reset that skipped one of them would
  // be noticed.
  COLLEGAMENTO_MODIFICATO = "SI";
  FAMIGLIA_UTILIZZATORE = 3;
  f.NUMERO_SOTTO_OPZIONE = "04";
  f.CODICE_FUNZIONE_MODBUS = "00000010";
  f.Label13->setText("T non Ricaricabile");
  f.AZZERA_STATO_LINK();
  EXPECT_EQ(COLLEGAMENTO_MODIFICATO, "NO");
  EXPECT_EQ(FAMIGLIA_UTILIZZATORE, 0);
  EXPECT_EQ(f.NUMERO_SOTTO_OPZIONE, "");
  EXPECT_EQ(f.CODICE_FUNZIONE_MODBUS, "00000000");
  EXPECT_EQ(f.Label13->text(), "T Ricaricabile");
}

TEST(Form9, VideoIntercomOutputsAreCodedInTheOnTime) {
  struct Case {
    const char* code;
    const char* output;
    const char* on2;
  };
  // The code depends on the module and on the output: output 3 gives 119 on FFF223 but 111 on
  // FFF123, and output 4 of FFF223 jumps to 250. For 000111 the second time stays as it was, while
  // the other fields are still rewritten.
  const Case cases[] = {{"FFF223", "3", "119"}, {"FFF223", "4", "250"}, {"FFF123", "3", "111"},
                        {"FFF023", "2", "102"}, {"FFF323", "1", "151"}, {"000111", "3", "keep"}};
  Form9& f = Forms::get<Form9>();
  for (const Case& c : cases) {
    CODICE_RX = c.code;
    // The call overwrites the output with "1", so each round has to set it again along with the
    // times and the flag.
    LINK_OUT_RX = c.output;
    LINK_TEMPO_ON1 = "9";
    LINK_TEMPO_ON2 = "keep";
    COLLEGAMENTO_MODIFICATO = "NO";
    f.CODIFICA_USCITA_VCITOF();
    EXPECT_EQ(LINK_TEMPO_ON2, c.on2) << c.code << " " << c.output;
    EXPECT_EQ(LINK_TEMPO_ON1, "0");
    EXPECT_EQ(LINK_OUT_RX, "1");
    EXPECT_EQ(COLLEGAMENTO_MODIFICATO, "SI");
  }
  LINK_MODO = "000000002";
  // Only the eighth of the nine digits changes, from 0 to 1; the final 2, which tells the mode, is
  // kept.
  f.MARCA_ANALOG_7();
  EXPECT_EQ(LINK_MODO, "000000012");
}

// The editor with a push-button and a relay output picked: the mode panel
// with its seven buttons, the identifiers, the links of both points.
TEST(Screenshots, LinkEditorWithAPickedPair) {
  casa();
  insertLink(1, "012011/2", "000101/1", "000000013");
  Form9& f = openEditor();
  pick(f.Combo_COMANDI, "Tasto ingresso");
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  // Runs the event loop for a moment so that pending layout and paint events are handled before
  // the window is grabbed.
  QTest::qWait(50);
  const QString dir = QDir::currentPath() + "/screenshots";
  QDir().mkpath(dir);
  const QImage picture = f.grab().toImage();
  ASSERT_TRUE(picture.save(dir + "/link_editor.png"));
  // The grabbed image is in device pixels and the widget in logical ones, so the widths agree at a
  // pixel ratio of 1.
  EXPECT_EQ(picture.width(), f.width());
}
