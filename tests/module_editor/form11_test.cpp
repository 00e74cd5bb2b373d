// The message-module editor's window driven as a user drives it: a new
// module's point table, the message list and its bounds, the names, the
// save and its check, deleting and leaving, the DMX channel names and the
// replacement of the module by another code.
#include "module_editor/form11_fixture.h"

#include "buslink/funzioni_calcolo.h"
#include "fixtures/link_fixture.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_pagina.h"
#include "link_editor/form9.h"
#include "shared/variabili_elenchi.h"
#include "shell/form3.h"

using namespace VARIABILI;
using fixtures::messages;
using form11_fixture::MessageEditor;

namespace {

// Gives the eight characters the replacement box expects: the six of the module code, then the two
// check characters computed from them.
QString withCheck(const QString& code) { return code + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(code); }

}  // namespace

// No record exists for 00301E, so the editor opens it as new. The test then goes through one
// refused save and one accepted save on the same window.
TEST_F(MessageEditor, NewPanelModuleGetsItsPointTableAndIsStoredWithItsName) {
  // Settings of another module read before must not reach the new one.
  MODULO_SET[1] = "  5EA";
  MODULO_MODO2 = "11110000";
  Form11& w = open("00301E");
  // The mark reads -1 while the editor is open and 0 once it has closed, as checked after the
  // second save.
  EXPECT_EQ(EDITOR_MODULO_APERTO, -1);
  EXPECT_EQ(w.Label16->text(), withCheck("00301E"));
  EXPECT_EQ(w.Label8->text(), MSG[157]);
  EXPECT_EQ(NUM_PUNTI_MODULO, 99);
  // A row filled at opening has two blanks before a one-digit number, while the default name in
  // Text1 has one. The two strings are not interchangeable.
  EXPECT_EQ(rows(w.Combo1), QStringList{QString::fromUtf8("Messaggio n°  1")});
  EXPECT_EQ(w.Text1->text(), QString::fromUtf8("Messaggio n° 1"));
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "\\b");  // an empty message starts red
  EXPECT_TRUE(w.Combo3->isVisible() && w.Combo4->isVisible() && w.Text5->isVisible());
  EXPECT_FALSE(w.Text7->isVisible() || w.Frame2->isVisible() || w.Frame3->isVisible());

  // Without a module name nothing is stored and the window stays.
  save(w);
  EXPECT_EQ(messages(), QStringList{MSG[314] + " | " + MSG[49]});
  EXPECT_EQ(fixtures::count("nick"), 0);
  EXPECT_TRUE(Forms::isLoaded<Form11>());

  // What is typed after the refused save is stored by the next one.
  QTest::keyClicks(w.RichTextBox1, "CIAO");
  // Drops the refusal already checked, so that the empty list expected below speaks for the second
  // save alone.
  dialogs::clearShown();
  QTest::keyClicks(w.Text4, "Ingresso'Nord");  // the apostrophe is dropped by the filter
  fixtures::click(w.Check1);
  save(w);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_FALSE(Forms::isLoaded<Form11>());
  EXPECT_EQ(EDITOR_MODULO_APERTO, 0);
  EXPECT_EQ(ATTESA_EDITOR_MODULO, "NO");
  EXPECT_TRUE(Forms::get<Form3>().isVisible());
  // All 99 points are written, not just the one message that was typed.
  EXPECT_EQ(fixtures::scalar("SELECT COUNT(*) FROM nick WHERE codice = '00301E' AND tipologia = 'OUT_SERIALE'"), "99");
  EXPECT_EQ(fixtures::scalar("SELECT nome FROM attive WHERE codice = '00301E'"), "IngressoNord");
  EXPECT_EQ(fixtures::scalar("SELECT MODO1 FROM attive WHERE codice = '00301E'"), "V");
  // Both columns are joined so that a leftover in either one shows. Without ifnull a NULL in one
  // would make the whole result NULL and hide the other.
  EXPECT_EQ(fixtures::scalar("SELECT ifnull(SET1, '') || ifnull(MODO2, '') FROM attive WHERE codice = '00301E'"), "");
  EXPECT_EQ(fixtures::count("logiche_HW"), 0);
  // The stored text is "03B" followed by the box's own content: the starting \b and the typed
  // CIAO.
  EXPECT_EQ(stored("00301E", 1, "testo"), "03B\\bCIAO");
}

// Messages 1, 2 and 4 are stored, so the list has to run up to 4 across the gap at 3.
TEST_F(MessageEditor, ListShowsNamedMessagesAndOffersOneMoreOnlyWhenAllHaveText) {
  store("00301E", {{1, {"Uno", "03B\\bUNO UNO"}}, {2, {"Due", "03B\\bDUE DUE"}}, {4, {"Quattro", "03B\\bQUATTRO"}}});
  Form11& w = open("00301E");
  // Message 3 has no name: its row is listed as free, so row r stays message r + 1.
  EXPECT_EQ(rows(w.Combo1), (QStringList{QString::fromUtf8("Messaggio n°  1"), QString::fromUtf8("Messaggio n°  2"),
                                         "Libero 3", QString::fromUtf8("Messaggio n°  4")}));
  EXPECT_EQ(w.Text1->text(), "Uno");
  choose(w, 3);
  EXPECT_EQ(w.Text1->text(), "Quattro");
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "\\bQUATTRO");
  // Message 3 has no text: nothing is appended.
  choose(w, -1);
  EXPECT_EQ(w.Combo1->count(), 4);
  EXPECT_EQ(w.Combo1->currentIndex(), 0);  // closed without a choice: message 1
  // Leaving message 4 rewrote its row, now with one blank before the number where the opening list
  // had two.
  EXPECT_EQ(w.Combo1->itemText(3), QString::fromUtf8("Messaggio n° 4"));  // committed row
}

TEST_F(MessageEditor, MessageNumbersStopAt97ForPanelsAnd253ForOthers) {
  for (const auto& [code, last] : {std::pair<QString, int>{"00301E", 97}, {"00303E", 253}}) {
    SCOPED_TRACE(code.toStdString());
    form11_fixture::Points points;
    // The literal is split after \x1a because a hex escape takes every hex digit that follows: the
    // C of CIAO would otherwise become part of the character. Every message up to the limit gets a
    // text, so only the limit can keep a further row from being offered.
    for (int p = 1; p <= last; ++p) points[p] = {"M" + QString::number(p), "+39\x1a" "CIAO " + QString::number(p)};
    if (code.endsWith("1E"))
      for (auto& [p, v] : points) v.second = "03B\\bTESTO " + QString::number(p);
    store(code, points);
    Form11& w = open(code);
    ASSERT_EQ(w.Combo1->count(), last);
    // Closing the list without a choice is the moment a free row would be appended, so the count
    // is taken again after it.
    choose(w, last - 1);
    choose(w, -1);
    EXPECT_EQ(w.Combo1->count(), last);
    w.Unload();
  }
  // A shorter list grows by one row at a time.
  store("00401E", {{1, {"Uno", "03B\\bUNO UNO"}}});
  Form11& w = open("00401E");
  choose(w, -1);
  EXPECT_EQ(rows(w.Combo1).last(), QString::fromUtf8("Disponibile n° 2"));
}

TEST_F(MessageEditor, NamesOfNewMessagesFollowThePreviousName) {
  form11_fixture::Points points;
  for (int p = 1; p <= 9; ++p) points[p] = {"ALLARME " + QString::number(p), "03B\\bALLARME"};
  store("00301E", points);
  Form11& w = open("00301E");
  // Row 8 is message 9. All nine stored messages have text, so row 9 is on offer for the next
  // choice.
  choose(w, 8);
  EXPECT_EQ(w.Text1->text(), "ALLARME 9");
  fixtures::click(w.Check4);
  choose(w, 9);  // the offered message 10
  // The name keeps the nine characters of "ALLARME 9": the number grows from one digit to two, and
  // the last letter of the word gives way to it.
  EXPECT_EQ(w.Text1->text(), "ALLARM 10");
  // A text shorter than 3 characters is committed without its name.
  w.RichTextBox1->setPlainText("AB");
  choose(w, -1);
  EXPECT_EQ(w.Combo1->itemText(9), QString::fromUtf8("Disponibile n° 10"));
  EXPECT_TRUE(PUNTI_NICK[10].isEmpty());
  // Typing in the name box drops what the name filter refuses and leading blanks.
  w.Text1->clear();
  QTest::keyClicks(w.Text1, "  Porta#1");
  EXPECT_EQ(w.Text1->text(), "Porta1");
  EXPECT_EQ(colors::backColor(w.Text1), 0xFFFFFFu);
}

TEST_F(MessageEditor, DeleteAsksFirstAndRemovesTheModuleWithItsLinks) {
  store("00301E", {{1, {"Uno", "03B\\bUNO"}}});
  fixtures::insertLink(1, "00301E/1", "002011/3");
  // This link shares its other end, 002011/3, with the first but belongs to another module. It
  // shows that the deletion picks links by the deleted module's code and not by what they connect
  // to.
  fixtures::insertLink(2, "003111/9", "002011/3");
  Form11& w = open("00301E");
  fixtures::click(w.Image1[1]);  // answered No
  EXPECT_EQ(messages(), QStringList{MSG[91] + " | " + MSG[55]});
  EXPECT_TRUE(Forms::isLoaded<Form11>());
  EXPECT_EQ(fixtures::count("associazioni"), 2);

  // The answer has to be set before the click, because the question comes up while the click is
  // being handled.
  dialogs::answer(dialogs::vbYes);
  fixtures::click(w.Image1[1]);
  EXPECT_FALSE(Forms::isLoaded<Form11>());
  // The points are kept under a code whose type is replaced by FF: 00301E becomes 0030FF. Only the
  // module's row in attive goes away.
  EXPECT_EQ(fixtures::scalar("SELECT COUNT(*) FROM nick WHERE codice = '0030FF'"), "99");
  EXPECT_EQ(fixtures::scalar("SELECT COUNT(*) FROM attive WHERE codice = '00301E'"), "0");
  // Read without a WHERE clause because a single link should be left.
  EXPECT_EQ(fixtures::scalar("SELECT identificativoRX FROM associazioni"), "003111/9");
}

// A new module has no stored record, so the delete button stays silent instead of asking. Leaving
// does ask, and a Yes closes the window without storing a point.
TEST_F(MessageEditor, DeleteDoesNothingOnANewModuleAndLeavingAsksFirst) {
  Form11& w = open("00301E");
  fixtures::click(w.Image1[1]);
  EXPECT_TRUE(dialogs::shown().empty());
  EXPECT_TRUE(Forms::isLoaded<Form11>());
  fixtures::click(w.Image1[2]);  // answered No
  EXPECT_EQ(messages(), QStringList{MSG[63] + " |  "});
  EXPECT_TRUE(Forms::isLoaded<Form11>());
  dialogs::answer(dialogs::vbYes);
  fixtures::click(w.Image1[2]);
  EXPECT_FALSE(Forms::isLoaded<Form11>());
  EXPECT_EQ(fixtures::count("nick"), 0);
  EXPECT_EQ(EDITOR_MODULO_APERTO, 0);
}

TEST_F(MessageEditor, DmxModuleNamesItsChannels) {
  Form11& w = open("003004");
  EXPECT_TRUE(w.Frame3->isVisible());
  EXPECT_FALSE(w.Frame1->isVisible());
  // The list stops at channel 253, although the save below also writes point 255.
  ASSERT_EQ(w.Combo2->count(), 253);
  // A row is the number, three blanks and the name. The default name itself starts with a blank, "
  // 1", which makes four here; "5   Faro palco" further down has three.
  EXPECT_EQ(w.Combo2->itemText(0), "1    1");
  EXPECT_EQ(w.Combo2->itemText(252), "253    253");
  EXPECT_EQ(events::itemData(w.Combo2, 252), 253);

  // Row 4 is channel 5. Choosing it hides the list and puts the number in Text8 and the name in
  // Text2, until Command1 writes the name back to the row.
  w.Combo2->setCurrentIndex(4);
  EXPECT_TRUE(w.Combo2->isHidden());
  EXPECT_EQ(w.Text8->text(), "5");
  EXPECT_EQ(w.Text2->text(), " 5");
  w.Text2->clear();
  // The outer blanks are dropped on the way to the row and the record; the one between the words
  // stays.
  QTest::keyClicks(w.Text2, "  Faro palco ");
  fixtures::click(w.Command1);
  EXPECT_FALSE(w.Combo2->isHidden());
  EXPECT_TRUE(w.Text2->isHidden() && w.Command1->isHidden());
  EXPECT_EQ(w.Combo2->currentIndex(), 4);
  EXPECT_EQ(w.Combo2->itemText(4), "5   Faro palco");

  // A module without a name is refused by the save, so one is typed first.
  QTest::keyClicks(w.Text4, "Luci");
  save(w);
  EXPECT_EQ(stored("003004", 5, "nick"), "Faro palco");
  // The neighbouring channel keeps its default name, so the edit reached channel 5 alone.
  EXPECT_EQ(stored("003004", 6, "nick"), " 6");
  EXPECT_EQ(stored("003004", 255, "nick"), " 255");
  EXPECT_EQ(stored("003004", 255, "tipologia"), "DMX");
}

TEST_F(MessageEditor, ReplacementChecksTheCodeAndMovesTheModuleWithItsLinks) {
  store("00301E", {{1, {"Uno", "03B\\bUNO"}}});
  // A row in a third table that refers to the module, to see that the replacement carries it
  // along.
  fixtures::insertRow("logiche_HW", {{"ID", "1"}, {"Codice", "00301E"}});
  fixtures::insertLink(1, "00301E/1", "002011/3");
  store("00501E", {});
  Form11& w = open("00301E");
  EXPECT_FALSE(w.Frame5->isVisible());
  fixtures::click(w.Command2);
  ASSERT_TRUE(w.Frame5->isVisible());

  struct Case {
    QString typed;
    QString message;
    QString leftInBox;
  };
  // Picks check characters certain to be wrong: "00", or "11" should the right ones happen to be
  // "00".
  const QString wrongCheck = withCheck("00401E").left(6) + (withCheck("00401E").endsWith("00") ? "11" : "00");
  const std::vector<Case> cases = {
      {withCheck("004011"), MSG[40] + " | KORVO", withCheck("004011")},  // another type
      {wrongCheck, MSG[50] + " | " + MSG[49], ""},                   // wrong check characters
      {withCheck("00501E"), MSG[41] + " | KORVO", withCheck("00501E")},   // already in the project
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    dialogs::clearShown();
    w.Text3->clear();
    // No button is pressed: the eighth character sets off the check. The code is typed in lower
    // case and compared in upper case, so the box has to convert it.
    QTest::keyClicks(w.Text3, c.typed.toLower());
    EXPECT_EQ(messages(), QStringList{c.message});
    EXPECT_EQ(w.Text3->text(), c.leftInBox);
    EXPECT_TRUE(Forms::isLoaded<Form11>());
  }
  EXPECT_EQ(fixtures::scalar("SELECT COUNT(*) FROM nick WHERE codice = '00301E'"), "99");
  // No key past eight characters, but Backspace to correct them.
  QTest::keyClicks(w.Text3, "A");
  // The box still holds the code of the last case, which its refusal left there. Another order of
  // cases would change this expectation.
  EXPECT_EQ(w.Text3->text(), withCheck("00501E"));
  QTest::keyClick(w.Text3, Qt::Key_Backspace);
  EXPECT_EQ(w.Text3->text().size(), 7);

  // An edit on screen is not saved by a replacement.
  QTest::keyClicks(w.Text4, " nuovo");
  dialogs::clearShown();
  w.Text3->clear();
  QTest::keyClicks(w.Text3, withCheck("00401E"));
  EXPECT_EQ(messages(), QStringList{MSG[42] + " | KORVO"});
  EXPECT_FALSE(Forms::isLoaded<Form11>());
  EXPECT_EQ(fixtures::scalar("SELECT COUNT(*) FROM nick WHERE codice = '00401E'"), "99");
  EXPECT_EQ(fixtures::scalar("SELECT COUNT(*) FROM nick WHERE codice = '00301E'"), "0");
  // The name is still "Pannello", without the " nuovo" typed above.
  EXPECT_EQ(fixtures::scalar("SELECT nome || '/' || Modificato FROM attive WHERE codice = '00401E'"), "Pannello/Pg");
  EXPECT_EQ(fixtures::scalar("SELECT Codice FROM logiche_HW WHERE ID = 1"), "00401E");
  // Only the module part of the link's end changes; the point number after the slash stays 1.
  EXPECT_EQ(fixtures::scalar("SELECT identificativoRX FROM associazioni WHERE ID = 1"), "00401E/1");
}

TEST_F(MessageEditor, TechnicianSkipsTheCheckCharactersAndTheFrameCanBeClosed) {
  MODO_SERVICE = "SI";
  // Another module at the code typed, stored with fewer points.
  record_builder::newModule("00501E", 40, "");
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("00501E", "");
  store("00301E", {{1, {"Uno", "03B\\bUNO UNO"}}});
  Form11& w = open("00301E");
  fixtures::click(w.Command2);
  // Four characters are too few to start the check, so the frame closes with no message and the
  // box is emptied.
  QTest::keyClicks(w.Text3, "0050");
  fixtures::click(w.Command5);
  EXPECT_FALSE(w.Frame5->isVisible());
  EXPECT_EQ(w.Text3->text(), "");
  // The refused code leaves this module's own state for its save.
  fixtures::click(w.Command2);
  // The code ends in "00" instead of its computed check characters. With MODO_SERVICE at "SI" it
  // gets past that check and is refused only for being in the project already.
  QTest::keyClicks(w.Text3, "00501E00");
  EXPECT_EQ(messages(), QStringList{MSG[41] + " | KORVO"});
  EXPECT_EQ(STATO_MODULO, "MODULO_ESISTENTE");
  EXPECT_EQ(NUM_PUNTI_MODULO, 99);
  save(w);
  EXPECT_FALSE(Forms::isLoaded<Form11>());
  // The one dialog is the refusal; the save after it shows none.
  EXPECT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(fixtures::scalar("SELECT COUNT(*) FROM nick WHERE codice = '00301E'"), "99");
}

// The same code is opened twice, first with no record and then stored, so the record alone decides
// whether Command2 is shown.
TEST_F(MessageEditor, NewModuleOffersNoReplacement) {
  Form11& w = open("00301E");
  EXPECT_FALSE(w.Command2->isVisible());
  w.Unload();
  store("00301E", {});
  EXPECT_TRUE(open("00301E").Command2->isVisible());
}

TEST_F(MessageEditor, ActivationClearsTheLoadingMarkAndClosingGoesBackToTheLinkEditor) {
  // These three marks are shared state, set here as if the link editor had called the module
  // editor and were waiting for it.
  FASE_CARICA_INGRESSI = "CARICA";
  LINK_EDITOR_APERTO = "SI";
  ATTESA_EDITOR_MODULO = "SI";
  Form9& links = Forms::get<Form9>();
  links.List1->addItem("Uscita");
  // A row is selected so that the -1 expected after the return proves the selection was cleared.
  links.List1->setCurrentRow(0);
  Form11& w = open("00301E");
  // The mark is cleared on activation, which arrives through the event loop, so the test waits for
  // it instead of reading it straight after open.
  EXPECT_TRUE(fixtures::waitFor([] { return FASE_CARICA_INGRESSI.isEmpty(); }));
  dialogs::answer(dialogs::vbYes);
  fixtures::click(w.Image1[2]);
  EXPECT_FALSE(Forms::isLoaded<Form11>());
  EXPECT_EQ(ATTESA_EDITOR_MODULO, "NO");
  EXPECT_TRUE(links.isVisible());
  EXPECT_EQ(links.List1->currentRow(), -1);
  EXPECT_TRUE(links.List1->isHidden() && links.List2->isHidden());
}
