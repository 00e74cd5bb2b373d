// The advanced dimmer and RGB settings window, driven as the installer
// does: the grid and its entry rules, the number base, the confirm into the
// channel arrays (and, through the link editor, into the stored link rows),
// the close box, the rescaling, the connection box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <array>

#include "buslink/seriale.h"
#include "link_editor/avanzate.h"
#include "link_editor/variabili_link_editor.h"
#include "avanzate_fixture.h"
#include "link_editor_fixture.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"

using namespace VARIABILI;
using fixtures::click;

using namespace avanzate_fixture;

namespace {

void closeBox(AVANZATE& w) { w.close(); }

}  // namespace

TEST(Avanzate, ANewLinkShowsTheDefaultsInEveryRowWithClearFlags) {
  AVANZATE& w = openFor(kRgb);
  EXPECT_EQ(AVANZATE_APERTO, "SI");
  for (auto* row : {&w.Text1, &w.Text2, &w.Text3}) {
    EXPECT_EQ(rowTexts(*row), QStringList({"0", "1", "5", "229", "1", "10", "0", "0"}));
    EXPECT_TRUE((*row)[7]->isHidden());
    EXPECT_FALSE((*row)[3]->isHidden());
  }
  for (QCheckBox* b : {w.Check1, w.Check4, w.Check5, w.Check6}) EXPECT_FALSE(b->isChecked());
  EXPECT_EQ(w.Label15->text(), "Canale 1   Striscia rossa");
  EXPECT_EQ(w.Check5->text(), MSG[397]);
  EXPECT_EQ(w.Check1->text(), "SPEGNI RAPIDO");
  EXPECT_EQ(w.Label11->text(), "Effetti preimpostati");
  // No programmer: the connection box is offered.
  EXPECT_TRUE(w.Check3->isVisible());
  w.Unload();
  EXPECT_EQ(AVANZATE_APERTO, "NO");
}

TEST(Avanzate, TheFlagBoxesComeFromTheirCharacters) {
  struct Case {
    int element;
    const char* flags;
    QCheckBox* AVANZATE::*box;
  };
  for (const Case& c : {Case{8, "00010000", &AVANZATE::Check5}, Case{8, "00001000", &AVANZATE::Check6},
                        Case{9, "00000001", &AVANZATE::Check1}, Case{9, "01000000", &AVANZATE::Check4}}) {
    PARAMETRI_CANALE1 = PARAMETRI_CANALE2 = PARAMETRI_CANALE3 = kDefaults;
    PARAMETRI_CANALE1[c.element] = c.flags;
    AVANZATE& w = openFor(kRgb, false);
    for (QCheckBox* b : {w.Check1, w.Check4, w.Check5, w.Check6})
      EXPECT_EQ(b->isChecked(), b == w.*c.box) << c.flags << " " << b->objectName().toStdString();
    w.Unload();
  }
}

TEST(Avanzate, EntryRulesCorrectTheBoxesSilently) {
  struct Case {
    bool hex;
    int element;
    const char* typed;  // nullptr: the box is emptied
    const char* kept;
  };
  const Case cases[] = {
      {false, 3, "300", "255"}, {false, 0, "255", "255"}, {false, 2, "0", "1"},  {false, 4, "0", "1"},  {false, 5, "0", "1"}, {false, 5, "1", "1"},
      {false, 1, nullptr, "1"}, {false, 6, nullptr, ""},  {false, 3, "a7", "7"}, {true, 3, "1FF", "FF"},
      {true, 0, "1f", "1F"},   {true, 5, "0", "0"},      {true, 1, "1A", "1A"},
  };
  AVANZATE& w = openFor(kRgb);
  for (const Case& c : cases) {
    if (w.Check2->isChecked() != c.hex) click(w.Check2);
    QLineEdit* box = w.Text2[c.element];
    if (c.typed) type(box, c.typed); else erase(box);
    EXPECT_EQ(box->text(), c.kept) << (c.hex ? "hex " : "dec ") << c.element << " " << (c.typed ? c.typed : "(empty)");
  }
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST(Avanzate, TheBaseSwitchConvertsTheLevelsOnly) {
  AVANZATE& w = openFor(kRgb);
  type(w.Text1[0], "10");
  type(w.Text3[3], "255");
  click(w.Check2);
  EXPECT_EQ(w.MODO_ESADECIMALE, -1);
  EXPECT_EQ(rowTexts(w.Text1), QStringList({" A", "1", "5", "E5", "1", "10", " 0", " 0"}));
  EXPECT_EQ(w.Text3[3]->text(), "FF");
  type(w.Text1[1], "1A");
  click(w.Check2);
  EXPECT_EQ(w.MODO_ESADECIMALE, 0);
  EXPECT_EQ(rowTexts(w.Text1), QStringList({"10", "1A", "5", "229", "1", "10", "0", "0"}));
  EXPECT_EQ(w.Text3[3]->text(), "255");
}

TEST(Avanzate, ADimmerShowsItsOwnRowAndKeepsTheOtherChannels) {
  PARAMETRI_CANALE1 = PARAMETRI_CANALE3 = kDefaults;
  PARAMETRI_CANALE2 = {"7", "2", "3", "200", "4", "6", "9", "", "00000000", "01000000", "0"};
  const Channel one = PARAMETRI_CANALE1, two = PARAMETRI_CANALE2;
  AVANZATE& w = openFor(kDimmer2, false);
  EXPECT_EQ(w.Label15->text(), "Canale 2   Faretti");
  EXPECT_TRUE(w.Text2[0]->isVisible());
  EXPECT_EQ(twips::top(w.Text2[0]), 5712);
  for (auto* hidden : {&w.Text1, &w.Text3}) EXPECT_GE(twips::top((*hidden)[0]), 10000);
  EXPECT_EQ(rowTexts(w.Text2, 6), QStringList({"7", "2", "3", "200", "4", "6", "9"}));
  EXPECT_TRUE(w.Check4->isChecked());  // channel 2's own flags
  EXPECT_EQ(w.CANALE_SCELTO, 1);
  EXPECT_TRUE(w.Frame2->isHidden());
  EXPECT_TRUE(w.Image1[0]->isHidden());
  EXPECT_EQ(w.Shape5->BorderColor, 0xFFFFFFu);
  // Closed without confirming: nothing changed, not even the hidden rows.
  type(w.Text2[3], "100");
  closeBox(w);
  EXPECT_FALSE(Forms::isLoaded<AVANZATE>());
  EXPECT_EQ(PARAMETRI_CANALE1, one);
  EXPECT_EQ(PARAMETRI_CANALE2, two);
  EXPECT_EQ(PARAMETRI_CANALE3, one);

  // Confirmed: each row goes to its array (the hidden ones hold channel 2
  // as it was), the flags only to channel 2.
  AVANZATE& again = openFor(kDimmer2, false);
  type(again.Text2[3], "100");
  click(again.Check5);
  click(again.Check1);
  click(again.Command4);
  EXPECT_FALSE(Forms::isLoaded<AVANZATE>());
  EXPECT_EQ(PARAMETRI_CANALE2[3], "100");
  EXPECT_EQ(PARAMETRI_CANALE1[3], "200");
  EXPECT_EQ(PARAMETRI_CANALE3[0], "7");
  EXPECT_EQ(PARAMETRI_CANALE2[8], "00010000");
  EXPECT_EQ(PARAMETRI_CANALE2[9], "01000001");
  EXPECT_EQ(PARAMETRI_CANALE1[8], "00000000");
  EXPECT_EQ(PARAMETRI_CANALE1[9], "00000000");
  EXPECT_EQ(PARAMETRI_CANALE3[9], "00000000");
}

TEST(Avanzate, AnRgbSaveWritesEachRowAndTheFlagsIntoAllThree) {
  AVANZATE& w = openFor(kRgb);
  type(w.Text1[0], "11");
  type(w.Text2[0], "22");
  type(w.Text3[6], "33");
  click(w.Check4);
  click(w.Command4);
  EXPECT_EQ(PARAMETRI_CANALE1[0], "11");
  EXPECT_EQ(PARAMETRI_CANALE2[0], "22");
  EXPECT_EQ(PARAMETRI_CANALE3[6], "33");
  for (const Channel* c : {&PARAMETRI_CANALE1, &PARAMETRI_CANALE2, &PARAMETRI_CANALE3}) {
    EXPECT_EQ((*c)[9], "01000000");
    EXPECT_EQ((*c)[8], "00000000");
    EXPECT_EQ((*c)[10], "0");  // not the window's
  }
}

// Hexadecimal entry leaves hexadecimal text in the boxes; the arrays are
// read as decimal by the link builders.
TEST(Avanzate, SavingInHexadecimalStoresDecimalValues) {
  AVANZATE& w = openFor(kRgb);
  click(w.Check2);
  type(w.Text1[0], "FF");
  type(w.Text1[3], "A");
  erase(w.Text1[6]);
  type(w.Text1[1], "1A");  // a time, read as hexadecimal in this mode
  type(w.Text1[2], "0");   // a step of 0 would never reach the level
  click(w.Command4);
  EXPECT_EQ(QStringList(PARAMETRI_CANALE1.begin(), PARAMETRI_CANALE1.begin() + 8),
            QStringList({"255", "26", "1", "10", "1", "16", "", "0"}));
  EXPECT_EQ(PARAMETRI_CANALE2[3], "229");
}

// A flag string shorter than eight characters (a link edited outside the
// program) is completed before the flags are written.
TEST(Avanzate, ShortFlagStringsArePaddedBeforeTheFlagsAreWritten) {
  PARAMETRI_CANALE1 = PARAMETRI_CANALE2 = PARAMETRI_CANALE3 = kDefaults;
  PARAMETRI_CANALE1[8] = "";
  PARAMETRI_CANALE1[9] = "01";
  PARAMETRI_CANALE2[9] = "1";
  AVANZATE& w = openFor(kRgb, false);
  EXPECT_TRUE(w.Check4->isChecked());
  click(w.Check5);
  click(w.Check1);
  click(w.Command4);
  EXPECT_EQ(PARAMETRI_CANALE1[8], "00010000");
  EXPECT_EQ(PARAMETRI_CANALE1[9], "01000001");
  EXPECT_EQ(PARAMETRI_CANALE2[9], "11000001");
  EXPECT_EQ(PARAMETRI_CANALE3[9], "01000001");
}

TEST(Avanzate, ClosingWithoutConfirmingLeavesTheArrays) {
  PARAMETRI_CANALE1 = PARAMETRI_CANALE2 = PARAMETRI_CANALE3 = kDefaults;
  PARAMETRI_CANALE3[0] = "44";
  const Channel one = PARAMETRI_CANALE1, three = PARAMETRI_CANALE3;
  AVANZATE& w = openFor(kRgb, false);
  type(w.Text1[0], "99");
  click(w.Check4);
  click(w.Check2);
  w.APPLICA_EFFETTO(3);
  closeBox(w);
  EXPECT_FALSE(Forms::isLoaded<AVANZATE>());
  EXPECT_EQ(PARAMETRI_CANALE1, one);
  EXPECT_EQ(PARAMETRI_CANALE2, one);
  EXPECT_EQ(PARAMETRI_CANALE3, three);
}

// The window is scaled once per load: a modal window is activated again
// whenever a window it opened (the connection window) closes.
TEST(Avanzate, ItIsScaledOncePerLoadNotAtEveryActivation) {
  SCALA_ATTIVA = -1;
  SCALA_LARGHEZZA = 150;
  SCALA_ALTEZZA = 150;
  LARGHEZZA_FINESTRA = 22900 * 1.5;
  ALTEZZA_FINESTRA = 12000 * 1.5;
  AVANZATE& w = openFor(kRgb);
  auto activate = [](Form& f) {
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(&f, &e);
  };
  activate(w);
  const double once = twips::width(w.Text1[0]);
  EXPECT_NEAR(once, 800 * 1.5, 15);
  activate(Forms::get<SERIALE>());
  Forms::get<SERIALE>().Unload();
  activate(w);
  EXPECT_EQ(twips::width(w.Text1[0]), once);
}

TEST(Avanzate, TheConnectionBoxOpensTheConnectionWindowAndGoesOnceConnected) {
  AVANZATE& w = openFor(kRgb);
  ASSERT_TRUE(w.Check3->isVisible());
  bool seen = false;
  QTimer::singleShot(0, [&] {
    seen = fixtures::waitFor([] { return Forms::isLoaded<SERIALE>() && Forms::get<SERIALE>().isVisible(); });
    PORTA_PROGRAMMATORE = 3;  // as a successful search leaves it
    Forms::get<SERIALE>().Unload(Form::vbFormControlMenu);
  });
  click(w.Check3);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(w.Check3->isVisible());
}

// Through the link editor: the window opens modally from "Edit", and what
// it confirms reaches the three stored rows of an RGB link.
TEST(Avanzate, WhatItConfirmsReachesTheStoredRgbLink) {
  villa::project();
  Form9& f = villa::openEditor();
  villa::pick(f.Combo_COMANDI, "Tasto ingresso");
  villa::pickContaining(f.Combo_UTILIZZATORI, "Striscia rossa");
  click(f.Option1[1]);
  ASSERT_TRUE(f.Command5->isVisible());
  bool edited = false;
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<AVANZATE>() && Forms::get<AVANZATE>().isVisible(); }));
    AVANZATE& w = Forms::get<AVANZATE>();
    click(w.Check4);
    click(w.Check2);
    type(w.Text1[0], "1E");
    type(w.Text3[3], "80");
    edited = true;
    click(w.Command4);
  });
  click(f.Command5);
  ASSERT_TRUE(edited);
  EXPECT_FALSE(Forms::isLoaded<AVANZATE>());
  click(f.Image7);
  EXPECT_EQ(fixtures::scalar("SELECT group_concat(identificativoRX || ':' || vpart || ':' || vacc || ':' || modo_col, "
                             "' ') FROM (SELECT * FROM associazioni ORDER BY ID)"),
            "00A011/1:30:229:01000000 00A011/2:0:229:01000000 00A011/3:0:128:01000000");
}
