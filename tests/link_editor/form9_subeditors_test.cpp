// The link editor's three sub-editors on a real project: the condition grid
// of the user module's outputs, the event editor with its values in a unit,
// the flash editor's lamps; and the unit conversions they rest on.
#include <gtest/gtest.h>

#include <QMap>
#include <QTest>

#include "fixtures/fit.h"
#include "fixtures/screenshots.h"
#include "link_editor/unita.h"
#include "link_editor/variabili_link_editor.h"
#include "link_editor_fixture.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "system/values.h"

using namespace VARIABILI;
using namespace villa;
using fixtures::click;
using values::Mid;

namespace {

// Villa with two more relay modules stored whole, one row per point in
// point order as the module editor stores them: 012211 of the new
// generation (outputs 1, 2 and 24 named, points 9, 10 and 32), 012311 of
// the older one (output 2 a relay, output 3 an indicator).
void villaWithOutputs() {
  project();
  fixtures::modulo("012211", "Modulo 012211");
  fixtures::modulo("012311", "Modulo 012311");
  const QMap<int, QString> named = {{9, "Uscita uno"}, {10, "Uscita due "}, {32, "Uscita ventiquattro"}};
  for (int p = 1; p <= 32; ++p)
    fixtures::punto({"012211", QString::number(p), QString::number(p), p > 8 ? "RELE" : "", "", named.value(p), "N", "",
                     200 + p});
  for (int p = 1; p <= 16; ++p) {
    const QString kind = p == 10 ? "RELE" : p == 11 ? "SPIA" : "";
    const QString nick = p == 10 ? "Luce vecchia " : p == 11 ? "Spia porta " : "";
    fixtures::punto({"012311", QString::number(p), QString::number(p), kind, "", nick, "", "", 300 + p});
  }
}

// The editor with the push-button and the new-generation relay picked and
// the first mode chosen: the parameter rows show.
Form9& newGenerationLink() {
  villaWithOutputs();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Uscita due ");
  EXPECT_EQ(PUNTO_NUO, "NUO");
  clickFirstMode(f);
  return f;
}

QString lampRow(Form9& f, int steps) {
  QString s;
  for (int i = 0; i < steps; ++i)
    s += f.Image6[i]->pixmap().toImage() == f.ImageALTO->pixmap().toImage() ? '1' : '0';
  return s;
}

}  // namespace

TEST(Form9Conditions, TicksBecomeTheConditionStringOfTheOutputs) {
  Form9& f = newGenerationLink();
  ASSERT_TRUE(f.Command_condizioni->isVisible());
  click(f.Command_condizioni);
  ASSERT_TRUE(f.Frame_condizioni->isVisible());
  EXPECT_FALSE(f.Frame18->isVisible());  // no ON/OFF options on a new-generation module
  // Output i is point i + 8; outputs without a name cannot be ticked.
  EXPECT_EQ(f.Label8[1]->text(), "Uscita uno");
  EXPECT_EQ(f.Label8[2]->text(), "Uscita due ");
  EXPECT_EQ(f.Label8[24]->text(), "Uscita ventiquattro");
  EXPECT_EQ(f.Label8[5]->text(), "- - - ");
  EXPECT_FALSE(f.Check40[5]->isEnabled());
  EXPECT_TRUE(f.Check20[24]->isVisible());

  click(f.Check40[1]);
  click(f.Check20[2]);
  click(f.Check40[24]);
  click(f.Check20[24]);  // the OFF box clears the ON box of its row
  EXPECT_FALSE(f.Check40[24]->isChecked());
  EXPECT_EQ(f.Label1B->text(), "Ci sono condizioni per eseguire il comando");
  click(f.Command_condizioni);
  EXPECT_FALSE(f.Frame_condizioni->isVisible());
  EXPECT_EQ(LINK_SOLO_SE, "12" + QString(21, '0') + "2");
  EXPECT_EQ(CONDIZIONI_SOLO_SE_ATTIVE, 0);
  EXPECT_EQ(colors::foreColor(f.Label1B), 0x0000FFu);

  // Ticks not closed with the grid's own button are lost when another
  // sub-editor opens.
  click(f.Command_condizioni);
  EXPECT_TRUE(f.Check40[1]->isChecked());
  EXPECT_TRUE(f.Check20[2]->isChecked());
  click(f.Check40[3]);
  click(f.Command_lampeggia);
  EXPECT_FALSE(f.Frame_condizioni->isVisible());
  EXPECT_TRUE(f.Frame_lampeggio->isVisible());
  EXPECT_EQ(LINK_SOLO_SE, "12" + QString(21, '0') + "2");
  click(f.Command_condizioni);
  EXPECT_FALSE(f.Check40[3]->isChecked());
  EXPECT_FALSE(f.Frame_lampeggio->isVisible());

  // Nothing ticked: 24 zeros, the label as the row handlers left it.
  click(f.Check40[1]);
  click(f.Check20[2]);
  click(f.Check20[24]);
  click(f.Command_condizioni);
  EXPECT_EQ(LINK_SOLO_SE, QString(24, '0'));
  EXPECT_EQ(f.Label1B->text(), "Nessuna condizione per eseguire il comando");
}

TEST(Form9Conditions, AnEightCharacterStringAndAnOlderModule) {
  Form9& f = newGenerationLink();
  LINK_SOLO_SE = "10000002";
  click(f.Command_condizioni);
  EXPECT_EQ(LINK_SOLO_SE, "10000002" + QString(16, '0'));
  EXPECT_TRUE(f.Check40[1]->isChecked());
  EXPECT_TRUE(f.Check20[8]->isChecked());
  // The grid read the user module into the current module record.
  EXPECT_EQ(CODICE_MODULO, "012211");
  click(f.Command_condizioni);

  // An older relay module: eight rows, the ON column only, and the options
  // saying whether ticked outputs must be ON or OFF.
  pickPair(f, "Tasto ingresso", "Luce vecchia ");
  ASSERT_TRUE(PUNTO_NUO.isEmpty());
  clickFirstMode(f);
  LINK_SOLO_SE = "00000000";
  CONDIZIONI_SOLO_SE_ATTIVE = 0;
  click(f.Command_condizioni);
  EXPECT_TRUE(f.Frame18->isVisible());
  EXPECT_TRUE(f.Option200->isChecked());
  EXPECT_TRUE(f.Check40[8]->isVisible());
  EXPECT_FALSE(f.Check40[9]->isVisible());
  EXPECT_FALSE(f.Check20[1]->isVisible());
  EXPECT_EQ(f.Label8[2]->text(), "Luce vecchia ");
  // Both options read whole, within their panel and clear of the grid's
  // headings and first row.
  for (QRadioButton* o : {f.Option100, f.Option200}) {
    EXPECT_EQ(fit::missing(o), 0) << o->text().toStdString();
    EXPECT_TRUE(fit::onWindow(f.Frame18).contains(fit::onWindow(o))) << o->text().toStdString();
    for (QWidget* other : std::initializer_list<QWidget*>{f.Label210, f.Label200, f.Check40[1], f.Label8[1]})
      EXPECT_FALSE(fit::overlap(o, other)) << o->text().toStdString() << " " << other->objectName().toStdString();
  }
  EXPECT_TRUE(fit::onWindow(f.Frame_condizioni).contains(fit::onWindow(f.Frame18)));
  click(f.Check40[2]);
  click(f.Option100);
  click(f.Command_condizioni);
  EXPECT_EQ(LINK_SOLO_SE, "01" + QString(22, '0'));
  EXPECT_EQ(CONDIZIONI_SOLO_SE_ATTIVE, -1);
}

TEST(Form9Events, ANewGenerationRelayTypesItsValuesInAUnit) {
  Form9& f = newGenerationLink();
  ASSERT_EQ(Mid(LINK_MODO, 4, 2), "00");
  click(f.Command_eventi);
  ASSERT_TRUE(f.Frame_eventi->isVisible());
  // No event set: both are switched on, with the default values.
  EXPECT_TRUE(f.Check6->isChecked());
  EXPECT_TRUE(f.Check5->isChecked());
  EXPECT_EQ(f.Label1C->text(), "Genera un evento se cambia stato");
  EXPECT_TRUE(f.Text23A->isVisible());
  EXPECT_EQ(f.Combo4->currentText(), "Valore del Byte");
  EXPECT_EQ(f.Text23A->text(), "251");
  EXPECT_EQ(f.Text23B->text(), "9");

  pick(f.Combo4, "%");
  EXPECT_EQ(f.Text23A->text(), "100");
  EXPECT_EQ(f.Text23B->text(), "0");
  EXPECT_EQ(f.Label7A->text(), "%");
  f.Text23A->clear();
  QTest::keyClicks(f.Text23A, "50");
  click(f.Command_eventi);
  EXPECT_FALSE(f.Frame_eventi->isVisible());
  EXPECT_EQ(LINK_MODO_COL, "130");
  EXPECT_EQ(LINK_VACC, "9");

  // Unticking OFF disables its value; none left: no event.
  click(f.Command_eventi);
  click(f.Check5);
  EXPECT_FALSE(f.Text23B->isEnabled());
  click(f.Check6);
  EXPECT_EQ(f.Label1C->text(), "Evento non generato");
}

TEST(Form9Events, TypedValuesAreKeptWithinTheUnitsLimits) {
  Form9& f = newGenerationLink();
  click(f.Command_eventi);
  pick(f.Combo4, "C°amb");  // limits 50 and -10
  ASSERT_TRUE(f.Text23A->isVisible());

  // Above the maximum while typing: cut down at once.
  f.Text23A->setFocus();
  f.Text23A->selectAll();
  QTest::keyClicks(f.Text23A, "57");
  EXPECT_EQ(f.Text23A->text(), "50");
  // Below the minimum: raised when the field is left, not while typing.
  f.Text23B->setFocus();
  f.Text23B->selectAll();
  QTest::keyClicks(f.Text23B, "-30");
  EXPECT_EQ(f.Text23B->text(), "-30");
  QTest::keyClick(f.Text23B, Qt::Key_Tab);
  EXPECT_EQ(f.Text23B->text(), "-10");
  // The last values accepted as they are, and letters refused.
  struct Case {
    QLineEdit* field;
    const char* typed;
    const char* shown;
  };
  for (const Case& c : {Case{f.Text23A, "5x0", "50"}, Case{f.Text23B, "-1a0", "-10"}, Case{f.Text23A, "49", "49"},
                        Case{f.Text23A, "50", "50"}}) {
    c.field->setFocus();
    c.field->selectAll();
    QTest::keyClicks(c.field, c.typed);
    QTest::keyClick(c.field, Qt::Key_Tab);
    EXPECT_EQ(c.field->text(), c.shown) << c.typed;
  }

  // Closing stores the bytes of 50 and -10 (the first bytes that read at
  // least that much).
  click(f.Command_eventi);
  EXPECT_EQ(LINK_MODO_COL, "249");
  EXPECT_EQ(LINK_VACC, "9");
}

TEST(Form9Events, StoredEventFlagsAndAnOlderRelay) {
  villaWithOutputs();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Luce cucina ");
  clickFirstMode(f);
  struct Case {
    const char* flags;  // characters 4 and 5 of the mode string
    bool off, on;
    const char* vacc;
    const char* col;
  };
  for (const Case& c : {Case{"10", true, false, "60", "251"}, Case{"01", false, true, "9", "60"}}) {
    LINK_MODO = QString("000%10000").arg(c.flags);
    LINK_VACC = "60";
    LINK_MODO_COL = "60";
    click(f.Command_eventi);
    EXPECT_EQ(f.Check5->isChecked(), c.off) << c.flags;
    EXPECT_EQ(f.Check6->isChecked(), c.on) << c.flags;
    // An older point shows no values; closing stores the opened ones.
    EXPECT_FALSE(f.Text23A->isVisible());
    click(f.Command_eventi);
    EXPECT_EQ(LINK_VACC, c.vacc) << c.flags;
    EXPECT_EQ(LINK_MODO_COL, c.col) << c.flags;
  }
}

TEST(Form9Units, ReadingsFloorTowardMinusInfinityAndTypedValuesFindTheirByte) {
  using namespace UNITA;
  const Unita* amb = cercaUnita(unitaEventi(), QString::fromUtf8("C°amb"));
  ASSERT_TRUE(amb);
  EXPECT_EQ(valoreInUnita(135, amb->scala, amb->offset), 21);
  EXPECT_EQ(valoreInUnita(9, amb->scala, amb->offset), -10);  // -10 exactly
  EXPECT_EQ(valoreInUnita(10, amb->scala, amb->offset), -10);  // -9.75 floors to -10
  EXPECT_EQ(byteDaValore(21.5, amb->scala, amb->offset), 135);
  EXPECT_EQ(byteDaValore(50.6, amb->scala, amb->offset), -1);  // above the top of the range
  const Unita* pc = cercaUnita(unitaEventi(), "%");
  EXPECT_EQ(valoreInUnita(251, pc->scala, pc->offset), 100);
  EXPECT_EQ(valoreInUnita(259, pc->scala, pc->offset), 103);  // 103.5 exactly in decimals
  EXPECT_EQ(byteDaValore(50, pc->scala, pc->offset), 130);
  EXPECT_EQ(byteDaValore(0, 1.0, 0), 9);
  // The two lists differ: opposite scales for "C°est" and "C°ind", "Hum Rel"
  // for thresholds only, with its correction.
  EXPECT_EQ(cercaUnita(unitaEventi(), QString::fromUtf8("C°est"))->scala, 0.5);
  EXPECT_EQ(cercaUnita(unitaSoglie(), QString::fromUtf8("C°est"))->scala, 1.0);
  EXPECT_EQ(cercaUnita(unitaEventi(), "Hum Rel"), nullptr);
  const Unita* hum = cercaUnita(unitaSoglie(), "Hum Rel");
  ASSERT_TRUE(hum);
  EXPECT_EQ(hum->correzione, 38);
  for (const Unita& u : unitaSoglie())
    if (u.riga != "Hum Rel") EXPECT_EQ(u.correzione, 0) << u.riga.toStdString();
  EXPECT_EQ(cercaUnita(unitaEventi(), "nessuna"), nullptr);
}

TEST(Form9Flash, PresetsAndLampsOfANewGenerationPoint) {
  Form9& f = newGenerationLink();
  ASSERT_TRUE(f.Command_lampeggia->isVisible());
  click(f.Command_lampeggia);
  ASSERT_TRUE(f.Frame_lampeggio->isVisible());
  EXPECT_EQ(f.NUMERO_LAMPADE, 32);
  EXPECT_EQ(f.Label1->text(), MSG[465]);
  click(f.Command2);  // "LAMPEGGIO BASE"
  EXPECT_EQ(lampRow(f, 32), QString("1100").repeated(8));
  click(f.Command_lampeggia);
  for (const QString* b : {&LINK_STGIU, &LINK_STSU, &LINK_TGIU, &LINK_TSU}) EXPECT_EQ(*b, "204");
  EXPECT_EQ(f.Label1A->text(), "Con lampeggio");
  EXPECT_EQ(STATO_LAMPEGGIO, "LAMPEGGIA");

  // Reopened: the stored cycle; all lamps lit by hand is steady on.
  click(f.Command_lampeggia);
  EXPECT_EQ(lampRow(f, 32), QString("1100").repeated(8));
  for (int s = 0; s < 32; ++s)
    if (s % 4 >= 2) click(f.Image6[s]);
  EXPECT_EQ(f.Label1A->text(), "Nessun lampeggio");
  click(f.Image6[31]);
  EXPECT_EQ(f.Label1A->text(), "Con lampeggio");
  click(f.Command3);  // "FISSO"
  click(f.Command_lampeggia);
  for (const QString* b : {&LINK_STGIU, &LINK_STSU, &LINK_TGIU, &LINK_TSU}) EXPECT_EQ(*b, "0");
  EXPECT_EQ(f.Label1A->text(), "Nessun lampeggio");
  click(f.Command_lampeggia);
  EXPECT_EQ(lampRow(f, 32), QString(32, '1'));

  // Opening another editor closes this one without storing.
  click(f.Command2);
  click(f.Command_eventi);
  EXPECT_FALSE(f.Frame_lampeggio->isVisible());
  EXPECT_EQ(LINK_STGIU, "255");
}

TEST(Form9Flash, AnOlderIndicatorStoresSixteenSteps) {
  villaWithOutputs();
  Form9& f = openEditor();
  pickPair(f, "Tasto ingresso", "Spia porta ");
  ASSERT_EQ(TIPO_UTILIZZATORE, "SPIA");
  // The editor's own button of an older module is not offered on every
  // module type: its handler is run as the button would.
  LINK_TEMPO_ON1 = "0";
  LINK_TEMPO_ON2 = "0";
  f.Command_lampeggia_Click();
  EXPECT_EQ(f.NUMERO_LAMPADE, 16);
  EXPECT_EQ(f.Label1->text(), MSG[466]);
  EXPECT_FALSE(f.Image6[16]->isVisible());
  for (int s = 8; s < 16; ++s) click(f.Image6[s]);
  f.Command_lampeggia_Click();
  EXPECT_EQ(LINK_TEMPO_ON1, "255");
  EXPECT_EQ(LINK_TEMPO_ON2, "0");
  EXPECT_EQ(LINK_TEMPO_OFF1, "0");
  EXPECT_EQ(LINK_TEMPO_OFF2, "0");
  EXPECT_EQ(STATO_LAMPEGGIO, "LAMPEGGIA");

  // "LAMPEGGIO BASE" darkens hidden lamps too: clicks count all 32, the
  // closing only the 16 shown.
  f.Command_lampeggia_Click();
  click(f.Command2);
  for (int s = 0; s < 16; ++s)
    if (s % 4 >= 2) click(f.Image6[s]);
  EXPECT_EQ(f.Label1A->text(), "Con lampeggio");
  f.Command_lampeggia_Click();
  EXPECT_EQ(LINK_TEMPO_ON1, "0");
  EXPECT_EQ(LINK_TEMPO_ON2, "0");
  EXPECT_EQ(LINK_TEMPO_OFF1, "1");
  EXPECT_EQ(LINK_TEMPO_OFF2, "1");
  EXPECT_EQ(f.Label1A->text(), "Nessun lampeggio");
}

TEST(Form9Flash, TheDefaultBlinkOfAnOlderIndicator) {
  villaWithOutputs();
  Form9& f = openEditor();
  struct Case {
    const char *on1, *on2, *off2;
    const char *on1After, *on2After;
    bool blinks;
  };
  const Case cases[] = {
      {"0", "0", "0", "0", "0", false},          // none: OFF2 becomes 255
      {"0", "12", "3", "204", "204", false},      // the old default form
      {"255", "255", "0", "255", "255", false},  // steady
      {"204", "204", "0", "204", "204", true},
  };
  for (const Case& c : cases) {
    LINK_TEMPO_ON1 = c.on1;
    LINK_TEMPO_ON2 = c.on2;
    LINK_TEMPO_OFF2 = c.off2;
    STATO_LAMPEGGIO = "FISSO";
    f.Label1A->setText("Nessun lampeggio");
    f.LAMPEGGIO_PREDEFINITO();
    EXPECT_EQ(LINK_TEMPO_ON1, c.on1After) << c.on1 << "/" << c.on2;
    EXPECT_EQ(LINK_TEMPO_ON2, c.on2After) << c.on1 << "/" << c.on2;
    EXPECT_EQ(STATO_LAMPEGGIO == "LAMPEGGIA", c.blinks) << c.on1 << "/" << c.on2;
    EXPECT_EQ(f.Label1A->text() == "Con lampeggio", c.blinks);
  }
  EXPECT_EQ(LINK_TEMPO_OFF2, "0");
}

// The flash editor with the basic pattern on a new-generation relay.
TEST(Screenshots, LinkEditorFlashPattern) {
  Form9& f = newGenerationLink();
  click(f.Command_lampeggia);
  click(f.Command2);
  fixtures::savePicture(f, "link_editor_flash.png");
}

// The condition panel of an older relay module: its ON/OFF options beside
// the outputs.
TEST(Screenshots, LinkEditorConditionsOfAnOlderModule) {
  Form9& f = newGenerationLink();
  pickPair(f, "Tasto ingresso", "Luce vecchia ");
  clickFirstMode(f);
  click(f.Command_condizioni);
  ASSERT_TRUE(f.Frame18->isVisible());
  fixtures::savePicture(f, "link_editor_conditions_older_module.png");
}
