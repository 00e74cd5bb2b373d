// The link editor's mode choice on a real project: the defaults and flags a
// mode writes, the panels it shows, the regulation sub-options, and the
// blinking confirm button of an unconfirmed edit.
#include <gtest/gtest.h>

#include <QImage>

#include "link_editor/variabili_link_editor.h"
#include "link_editor_fixture.h"
#include "fixtures/link_fixture.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using namespace villa;
using fixtures::click;

namespace {

bool sameImage(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

QStringList shownSubOptions(Form9& f) {
  QStringList out;
  for (auto [i, b] : f.Option3)
    if (b->isVisible()) out << QString::number(i);
  return out;
}

}  // namespace

TEST(Form9Modes, AModeWritesItsDefaultsFlagsAndCaption) {
  project();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  ASSERT_EQ(NOME_MODO, "MONOSTABILE");
  click(f.Option1[3]);  // "Pulsante solo accende "
  EXPECT_EQ(NUMERO_MODO, "3");
  EXPECT_EQ(LINK_ON, "251");
  EXPECT_EQ(LINK_OFF, "8");
  EXPECT_EQ(SOLO_ACCENDE, "SI");
  EXPECT_EQ(SOLO_SPEGNE, "");
  EXPECT_EQ(TIPO_COLLEGAMENTO, "NORM");
  EXPECT_EQ(FAMIGLIA_UTILIZZATORE, 0);
  EXPECT_EQ(LINK_MODO, "00000000");
  EXPECT_EQ(COLLEGAMENTO_MODIFICATO, "SI");
  EXPECT_EQ(colors::foreColor(f.Option1[3]), 0x0040C0u);
  EXPECT_EQ(colors::foreColor(f.Option1[1]), 0u);
  EXPECT_EQ(f.Label9->text(), QString::fromUtf8("Modalità :  ") + MSG[209]);

  // A relay that only switches on: no switch-off time, the flash row.
  EXPECT_TRUE(f.Frame1->isVisible());
  EXPECT_TRUE(f.Frame7->isVisible());
  EXPECT_FALSE(f.Frame10->isVisible());
  EXPECT_TRUE(f.Frame12->isVisible());
  EXPECT_TRUE(f.Frame11->isVisible());
  EXPECT_TRUE(f.Frame5->isVisible());
  EXPECT_EQ(LINK_GIORNO, "000");

  // Another button starts again from clean flags.
  click(f.Option1[6]);  // step by step, inverted
  EXPECT_EQ(SOLO_ACCENDE, "");
  EXPECT_EQ(PASSO_PASSO, "1");
  EXPECT_EQ(INVERTITO, "1");
  EXPECT_EQ(LINK_ON, "252");
  EXPECT_EQ(LINK_OFF, "9");
  EXPECT_TRUE(f.Frame10->isVisible());
}

// Keyword, button, command letter, user kind -> values and flags.
TEST(Form9Modes, TheModeTable) {
  struct Case {
    const char* keyword;
    int button;
    const char* letter;
    const char* kind;
    const char* on;
    const char* off;
    const char* flags;  // SA SS INV PP, and the link kind
  };
  const Case cases[] = {
      {"BISTABILE", 4, "P", "RELE", "252", "9", "SS NORM"},
      {"BISTABILE", 4, "J", "RELE", "129", "129", "SS NORM"},  // the letter overrides the values
      {"BISTABILE", 4, "b", "RELE", "9", "100", "SS NORM"},
      {"CARD", 8, "TG", "RELE", "252", "9", "INV PP NORM"},
      {"EVENTO", 9, "E", "RELE", "251", "9", "ANALgen"},
      {"ANALOG_R_S", 4, "A", "RELE", "251", "9", "INV COMP"},
      {"ANALOG_R_G", 7, "A", "RELE", "251", "9", "SA INV ANALgen"},
      {"INGR_VIRT_VAR3", 1, "P", "I_VIRT", "10", "9", "STIMOLO_VARIATOREdelleNUOVE"},
      {"MONOSTABILE_PER_DIMMER_N", 7, "P", "DIMMER_N", "252", "9", "SS INV AZIONE_DIMMER_N"},
      {"PAROLA_IGNOTA", 2, "P", "RELE", "7", "7", "NORM"},  // nothing applied
      {"MESSAGGI", 5, "P", "MESSAGGI", "7", "7", "SS INV NORM"},  // values kept
  };
  project();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  for (const Case& c : cases) {
    NOME_MODO = c.keyword;
    LETTERA_INGRESSO_TX = c.letter;
    TIPO_UTILIZZATORE = c.kind;
    LINK_ON = LINK_OFF = "7";
    f.Option1_Click(c.button);
    QStringList flags;
    if (SOLO_ACCENDE == "SI") flags << "SA";
    if (SOLO_SPEGNE == "SI") flags << "SS";
    if (INVERTITO == "1") flags << "INV";
    if (PASSO_PASSO == "1") flags << "PP";
    flags << TIPO_COLLEGAMENTO;
    const QString where = QString("%1 %2 %3").arg(c.keyword).arg(c.button).arg(c.letter);
    EXPECT_EQ(LINK_ON, c.on) << where.toStdString();
    EXPECT_EQ(LINK_OFF, c.off) << where.toStdString();
    EXPECT_EQ(flags.join(' '), c.flags) << where.toStdString();
  }
  EXPECT_EQ(FAMIGLIA_UTILIZZATORE, 0);

  // EVENTO2 button 8 turns the command into a direct analogue one.
  NOME_MODO = "EVENTO2";
  LETTERA_INGRESSO_TX = "E";
  TIPO_UTILIZZATORE = "RELE";
  f.Option1_Click(8);
  EXPECT_EQ(LETTERA_INGRESSO_TX, "A");
  EXPECT_EQ(COMANDO_ANALOGICO_DIRETTO, -1);
  EXPECT_FALSE(f.Frame1->isVisible());
}

TEST(Form9Modes, TheStoredModeBringsItsValuesBackOnceOnly) {
  project();
  fixtures::insertLink(1, "012011/2", "000101/1", "000000013",
                       {{"on_", "252"}, {"off_", "9"}, {"tempo_on1", "1"}, {"tempo_on2", "44"}});
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  click(f.Option1[3]);
  EXPECT_EQ(STESSO_MODO, "SI");
  EXPECT_EQ(LINK_ON, "252");
  EXPECT_EQ(LINK_OFF, "9");
  EXPECT_EQ(LINK_TEMPO_ON2, "44");
  EXPECT_EQ(LINK_MODO, "000000010");
  // The stored mode number is consumed by the first click.
  f.Option1_Click(3);
  EXPECT_EQ(STESSO_MODO, "NO");
  EXPECT_EQ(LINK_TEMPO_ON2, "0");
  EXPECT_EQ(LINK_ON, "251");
  EXPECT_EQ(LINK_MODO, "00000000");
}

TEST(Form9Modes, AComparatorListsTheAnalogueSourcesThenTheGatewayChannels) {
  project();
  fixtures::mainWindow().CONTROLLA_PRESENZA_QWG();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  TIPO_COLLEGAMENTO = "COMP";
  f.ABILITA_CONTROLLI_PER_TIPO();
  EXPECT_EQ(LINK_GIORNO, "003");
  EXPECT_TRUE(f.Frame15->isVisible());
  EXPECT_FALSE(f.Frame17->isVisible());
  EXPECT_EQ(f.Label11->text(), MSG[458]);
  ASSERT_EQ(f.Combo2->count(), 1 + 255);
  EXPECT_EQ(f.Combo2->itemText(0), QString::fromUtf8("Sensore t° Sonda soggiorno"));
  EXPECT_EQ(events::itemData(f.Combo2, 0), kSonda);
  EXPECT_GT(events::itemData(f.Combo2, 1), 1000000);
  EXPECT_EQ(f.Combo2->itemText(1), "QWG  1");
}

TEST(Form9Modes, SubOptionsOfferedByLettersAndTheirWeekCodes) {
  project();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  NOME_MODO = "INGR_VIRT_VAR2";
  f.Option1_Click(1);
  EXPECT_EQ(f.LETTERE_SOTTO_OPZIONI, "DEFGHILM");
  EXPECT_EQ(LINK_GIORNO, "005");
  EXPECT_TRUE(f.Frame8->isVisible());
  EXPECT_EQ(shownSubOptions(f), QStringList({"3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(f.SOTTO_OPZIONE_DA_SCEGLIERE, "SI");
  EXPECT_EQ(f.Label2[0]->text(), "default  79 %");
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(f.Text12[k]->isVisible()) << k;

  click(f.Option3[7]);  // "SET ACCESO (se OFF)"
  EXPECT_EQ(LINK_SETTIMANA, "00000011");
  EXPECT_EQ(LINK_ON, "252");
  EXPECT_EQ(LINK_OFF, "9");
  EXPECT_EQ(INVERTITO, "1");
  EXPECT_EQ(f.NUMERO_SOTTO_OPZIONE, "08");
  EXPECT_EQ(f.SOTTO_OPZIONE_DA_SCEGLIERE, "NO");
  EXPECT_TRUE(f.Text12[0]->isVisible());
  EXPECT_FALSE(f.Text12[1]->isVisible());
  EXPECT_EQ(f.Label41[0]->text(), MSG[481]);

  // The inverted flag stays until the next mode click; the values restart.
  click(f.Option3[3]);
  EXPECT_EQ(INVERTITO, "1");
  EXPECT_EQ(LINK_ON, "251");
  EXPECT_EQ(LINK_OFF, "8");
  EXPECT_EQ(f.NUMERO_SOTTO_OPZIONE, "04");
  // The empty-caption sub-option keeps the week code.
  f.Option3_Click(11);
  EXPECT_EQ(LINK_SETTIMANA, "00000011");
  EXPECT_EQ(f.NUMERO_SOTTO_OPZIONE, "12");
}

TEST(Form9Modes, TheStoredSubOptionIsMarkedNotSelected) {
  project();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  NOME_MODO = "INGR_VIRT_VAR1";
  // As the stored link's mode click leaves it: mode 1, sub-option "05".
  LINK_MODO = "00000000105";
  f.Option1_Click(1);
  EXPECT_EQ(colors::foreColor(f.Option3[4]), 0x0040C0u);
  EXPECT_FALSE(f.Option3[4]->isChecked());
  EXPECT_EQ(colors::foreColor(f.Option3[2]), 0u);
}

TEST(Form9Modes, TheConfirmButtonBlinksUntilTheNextPanelReset) {
  project();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  click(f.Option1[2]);
  EXPECT_TRUE(f.Timer1->Enabled());
  // Each within a few of the blink's 500 ms: room for a busy machine.
  ASSERT_TRUE(fixtures::waitFor([&] { return sameImage(f.Image7->pixmap(), f.Image4->pixmap()); }, 3000));
  ASSERT_TRUE(fixtures::waitFor([&] { return sameImage(f.Image7->pixmap(), f.Image100->pixmap()); }, 3000));
  f.AZZERA_PANNELLI();
  EXPECT_FALSE(f.Timer1->Enabled());
  EXPECT_TRUE(sameImage(f.Image7->pixmap(), f.Image100->pixmap()));
}

// Step by step on a group only warns; the choice stands.
TEST(Form9Modes, StepByStepOnAGroupWarnsOnEachClick) {
  project();
  fixtures::punto({"012011", "12", "4", "RELE", "", "USA GRUPPO", "", "", 40});
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "USA GRUPPO");
  click(f.Option1[1]);
  EXPECT_TRUE(dialogs::shown().empty());
  click(f.Option1[2]);
  EXPECT_EQ(fixtures::messages(), QStringList({MSG[118] + " | " + MSG[117]}));
  EXPECT_EQ(PASSO_PASSO, "1");
}
