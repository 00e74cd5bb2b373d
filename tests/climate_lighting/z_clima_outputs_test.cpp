// The climate window editing a function before it is stored: the enabling
// points of each page, the outputs added from the picker, the levels of an
// output on the curve (selection, markers, drag), its steps, presets and
// flags, its event values and its times; the output filter and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>

#include "fixtures/fit.h"
#include "z_clima_store_fixture.h"

using namespace VARIABILI;
using namespace clima_store;

namespace {

// The tables read through this helper keep their row count as text in cell (0, 0) and their
// entries from row 1 on, which is why counts below are compared with strings such as "13".
QString cella(const TextArray<2>& t, int r, int c) { return t(r, c); }

// A move of the mouse over the diagram at twips (x, y) with `pulsanti` held.
void muovi(Z_CLIMA& w, double x, double y, Qt::MouseButtons pulsanti) {
  // The diagram is laid out in twips and Qt wants pixels; the point stays a QPointF so that a
  // position such as 6656 is not rounded before the window converts it back.
  const QPointF p(x / twips::kPerPixel, y / twips::kPerPixel);
  QMouseEvent e(QEvent::MouseMove, p, w.Frame19->mapToGlobal(p), Qt::NoButton, pulsanti, Qt::NoModifier);
  QApplication::sendEvent(w.Frame19, &e);
}

// A press with no release: selection has to react to the press alone. The point (2, 2) keeps it at
// the corner, so it lands even on a narrow band.
void premi(QWidget* w) { QTest::mousePress(w, Qt::LeftButton, {}, QPoint(2, 2)); }

// Clearing first and then typing key by key lets the box's handlers see each partial text: "600"
// arrives as "6", "60", "600", and a cap acts on the last of them.
void scrivi(QLineEdit* box, const QString& testo) {
  box->clear();
  QTest::keyClicks(box, testo);
}

// Text pasted over the box's whole text, as the user pastes: Ctrl+A, Ctrl+V.
void incolla(QLineEdit* box, const QString& testo) { fixtures::pasteOver(box, testo); }

// "Termostato" with its sources and the outputs given, chosen in the window.
Z_CLIMA& termostatoCon(const std::vector<Uscita>& uscite, const QString& progetto = "Clima casa") {
  // The order matters: the project must exist before the function's links, and these must be
  // stored before the window opens and loads the function. Outputs take rows 1, 2, ... of
  // COLLEGAMENTI_PID in the order given.
  progettoCasa(progetto);
  termostato();
  for (const Uscita& u : uscite) uscita(39, u);
  Z_CLIMA& w = apri();
  scegli(w, "Termostato");
  return w;
}

}  // namespace

TEST(ClimaUscite, EnablingPointsGoToThePageShownOnceEach) {
  progettoCasa();
  Z_CLIMA& w = apri();
  scegli(w, "Clima sala");
  pick(w.Combo_COMANDI, "Estate");
  // Pairs of column and expected text for the row just added. Column 3 is the flag point as
  // module/point and column 4 its number alone; column 22 is the input that drives it. "Clima
  // sala", on channel 35, uses flag point 23 for this page.
  const std::pair<int, const char*> attese[] = {
      {3, "0A3C70/23"}, {4, "23"},  {5, "251"},  {6, "9"},   {7, "00000000"},  {8, "00000000"},
      {10, "0"},        {11, "0"},  {12, "0"},   {13, "0"},  {14, "0"},        {15, "0"},
      {16, "11100000"}, {17, "000"}, {20, "N"},  {21, "0"},  {22, "0D3015/2"}, {23, "P"}};
  for (auto [c, v] : attese) EXPECT_EQ(cella(COLLEGAMENTI_PID2, 1, c), v) << c;
  EXPECT_EQ(cella(COLLEGAMENTI_PID2, 0, 0), "1");
  EXPECT_EQ(w.LISTA_ATTIVATORI[0]->count(), 1);

  // The same point again, and a group header, add nothing.
  pick(w.Combo_COMANDI, "Estate");
  scegliId(w.Combo_COMANDI, kVoceIntestazione);
  EXPECT_EQ(cella(COLLEGAMENTI_PID2, 0, 0), "1");
  EXPECT_EQ(w.LISTA_ATTIVATORI[0]->count(), 1);

  // The winter page has its own table and flag point 24.
  fixtures::click(w.Command3);
  pick(w.Combo_COMANDI, "Estate");
  EXPECT_EQ(cella(COLLEGAMENTI_PID3, 1, 3), "0A3C70/24");
  EXPECT_EQ(cella(COLLEGAMENTI_PID3, 1, 4), "24");
  EXPECT_EQ(w.LISTA_ATTIVATORI[1]->count(), 1);
  // The summer table still holds its single row, so a pick on one page must not reach the other
  // page's table.
  EXPECT_EQ(cella(COLLEGAMENTI_PID2, 0, 0), "1");

  // A function of channel 38 has flag point 18, and a page grows past twelve.
  scegli(w, "Serra");
  // Thirteen different inputs, none repeated, because a repeated one would be dropped and the
  // count would fall short. The total of exactly 13 also shows that the row added for "Clima sala"
  // did not survive the change of function.
  const QStringList punti = {"Estate",     "Sala 1",     "Sala 3",     "Sala 4",     "Sala 6",
                             "Sala 7",     "Sala 8",     "Ingresso 1", "Ingresso 3", "Ingresso 4",
                             "Ingresso 5", "Ingresso 6", "Ingresso 7"};
  for (const QString& p : punti) pick(w.Combo_COMANDI, p);
  EXPECT_EQ(cella(COLLEGAMENTI_PID2, 1, 3), "0A3C70/18");
  EXPECT_EQ(cella(COLLEGAMENTI_PID2, 1, 4), "18");
  EXPECT_EQ(cella(COLLEGAMENTI_PID2, 0, 0), "13");
  EXPECT_EQ(cella(COLLEGAMENTI_PID2, 13, 2), "Ingresso 7");
  EXPECT_EQ(w.LISTA_ATTIVATORI[0]->count(), 13);
}

TEST(ClimaUscite, AnAddedOutputGetsTheDefaultsOfItsKind) {
  // Outputs 1 and 3 are stored, leaving output 2, "Valvola", free to be picked. It must then take
  // row 3, after the two loaded ones, and not slip in by output number.
  Z_CLIMA& w = termostatoCon({{"0B2011/1"}, {"0B2011/3"}});
  ASSERT_EQ(w.LISTA_UTILIZZATORI->count(), 2);
  // Unticked beforehand, so that finding it ticked after the pick proves that adding an output
  // locks the curve again.
  w.Check2->setChecked(false);
  scegliUscita(w, "Valvola", "0B2011");
  // Defaults of an old-generation relay: ON and OFF both start at 128, the reference level, and
  // the LIMIT in column 21 at 251, the top of the range.
  const std::pair<int, const char*> attese[] = {
      {5, "128"}, {6, "128"}, {7, "000000001"}, {8, "00000000"}, {10, "0"}, {11, "0"},   {12, "0"},
      {13, "0"},  {14, "0"},  {15, "0"},        {16, "11100000"}, {17, "001"}, {18, "251"}, {19, "9"},
      {21, "251"}};
  for (auto [c, v] : attese) EXPECT_EQ(cella(COLLEGAMENTI_PID, 3, c), v) << c;
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 3, 3), "0B2011/2");
  EXPECT_EQ(fixtures::voci(w.LISTA_UTILIZZATORI), (QStringList{"Pompa", "Ventola", "Valvola"}));
  EXPECT_TRUE(w.Check2->isChecked());
  EXPECT_FALSE(w.Slider4->isEnabled());
  EXPECT_FALSE(w.Slider2->isEnabled());
  EXPECT_FALSE(w.Combo1->isEnabled());
  EXPECT_EQ(w.RIGA_UTILIZZATORE, 3);
  // Index j runs over the three times of an output. An old-generation output starts with all three
  // at "NR" and has no tenths boxes.
  for (int j = 0; j <= 2; ++j) {
    EXPECT_EQ(w.Label18[j]->text(), "NR");
    EXPECT_EQ(colors::foreColor(w.Label18[j]), 0xC000u);
    EXPECT_TRUE(w.Text4[j]->isHidden());
  }
  EXPECT_EQ(BASE_TEMPI, "NORMALE");

  // Picking a new-generation output switches the shared panel to it: the flags turn to "R", the
  // tenths boxes appear and the time base changes. BASE_TEMPI is global and follows the output
  // selected last.
  scegliUscita(w, "Ventilatore", "0F2075");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 4, 20), "N");
  for (int j = 0; j <= 2; ++j) {
    EXPECT_EQ(w.Label18[j]->text(), "R");
    EXPECT_EQ(colors::foreColor(w.Label18[j]), 255u);
    EXPECT_FALSE(w.Text4[j]->isHidden());
  }
  EXPECT_EQ(BASE_TEMPI, "ESTESO");

  // The dimmer differs from the relays: ON and OFF start at the two ends, 251 and 9, its mode has
  // a 1 in third place, and column 18 holds a string of flags where the relay had 251.
  scegliUscita(w, "Faretto", "0E1065");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 5, 5), "251");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 5, 6), "9");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 5, 7), "001000001");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 5, 18), "00000010");
  EXPECT_EQ(colors::backColor(w.Label13[5]), 16776960u);

  // An output already there, or one named like it, is refused; the curve is
  // locked all the same.
  for (const auto& [nome, codice] : {std::pair{"Valvola", "0B2011"}, std::pair{"Pompa", "0B3011"}}) {
    // Unticked on each pass, otherwise the tick left by the previous refusal would hide a failure
    // to lock. "Pompa" of 0B3011 is a different output from the stored one and is refused for its
    // name alone.
    w.Check2->setChecked(false);
    scegliUscita(w, nome, codice);
    EXPECT_EQ(cella(COLLEGAMENTI_PID, 0, 0), "5") << nome;
    EXPECT_TRUE(w.Check2->isChecked());
  }
  // Eight at most, the ninth refused without a word.
  dialogs::clearShown();
  // Five rows are present, so these three fill the table to eight; their names are new, so none is
  // turned away as a duplicate.
  for (const char* nome : {"Scaldino", "Deumidificatore", "Ricircolo"}) scegliUscita(w, nome, "0B3011");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 0, 0), "8");
  scegliUscita(w, "Uscita analogica", "0B4511");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 0, 0), "8");
  EXPECT_EQ(w.LISTA_UTILIZZATORI->count(), 8);
  // The list of dialogs was emptied before the picks, so an empty list here means the ninth output
  // raised no message.
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST(ClimaUscite, PressingAnOutputShowsItsLevelsOnTheCurveAndPressingAgainDeselects) {
  Z_CLIMA& w = termostatoCon({{"0B2011/1"}});
  ASSERT_EQ(w.MODO_CURVA, "01");
  premi(w.Label13[1]);
  ASSERT_EQ(w.RIGA_UTILIZZATORE, 1);
  // The deltas are whole steps of a quarter of a degree from the reference: -1, 1 and 7 read as
  // -0.25, 0.25 and 1.75 in the labels below, for the stored levels 120, 135 and 180.
  EXPECT_EQ(w.DELTA_OFF[1], "-1");
  EXPECT_EQ(w.DELTA_ON[1], "1");
  EXPECT_EQ(w.DELTA_LIMITE[1], "7");
  // Positions grow evenly with the delta: 26 twips to the right and 105 upwards per step. From OFF
  // (-1) to ON (1) that is 52 and 210 twips, from ON to LIMIT (7) 156 and 630.
  const struct {
    Line* marcatore;
    double x, y;
  } marcatori[] = {{w.Line17[1], 6604, 2820}, {w.Line18[1], 6656, 2610}, {w.Line19[1], 6812, 1980}};
  for (const auto& m : marcatori) {
    EXPECT_EQ(m.marcatore->X1, m.x);
    EXPECT_EQ(m.marcatore->X2, m.x);
    EXPECT_EQ(m.marcatore->Y2, m.y);
    // The marker joins the curve to the output's own row: Y2 is the height on the curve, Y1 the
    // top of that row's band.
    EXPECT_EQ(m.marcatore->Y1, twips::top(w.Label13[1]));
    EXPECT_FALSE(m.marcatore->isHidden());
  }
  EXPECT_EQ(colors::backColor(w.Label13[1]), 0xFFu);
  // The bands span the gaps between markers: this one from ON to LIMIT, 6812 - 6656 = 156, and
  // Label17 from OFF to ON, 6656 - 6604 = 52. A level that moves must therefore resize the bands
  // it borders.
  EXPECT_EQ(twips::left(w.Label13[1]), 6656);
  EXPECT_EQ(twips::width(w.Label13[1]), 156);
  EXPECT_EQ(twips::left(w.Label17[1]), 6604);
  EXPECT_EQ(twips::width(w.Label17[1]), 52);
  EXPECT_EQ(w.Label6[1]->text(), "Valore = 120\r\n0B2011/1");
  EXPECT_EQ(w.Label7[1]->text(), "Valore = 135\r\n0B2011/1");
  EXPECT_FALSE(w.Frame3->isHidden());
  EXPECT_TRUE(w.Frame1->isHidden());
  EXPECT_EQ(twips::left(w.Frame3), 14952);
  EXPECT_EQ(twips::top(w.Frame3) + twips::height(w.Frame3), 250 + 4500 + 50);
  EXPECT_EQ(w.Text44->text(), "120");
  EXPECT_EQ(w.Text5->text(), "135");
  EXPECT_EQ(w.Text45->text(), "180");
  EXPECT_EQ(w.Label14[3]->text(), "-0.25");
  EXPECT_EQ(w.Label14[4]->text(), "0.25");
  EXPECT_EQ(w.Label14[0]->text(), "1.75");
  EXPECT_EQ(w.LabelSELEZIONE->text(), "Utilizzatore  selezionato    Pompa");

  // The second press falls on the output's name instead of its band; either one toggles the same
  // selection, and dropping it brings Frame1 back in place of Frame3.
  premi(w.Label19[1]);
  EXPECT_EQ(w.RIGA_UTILIZZATORE, 0);
  EXPECT_TRUE(w.Frame3->isHidden());
  EXPECT_FALSE(w.Frame1->isHidden());
  EXPECT_EQ(w.LabelSELEZIONE->text(), "SELEZIONA UN PUNTO UTILIZZATORE");
  EXPECT_TRUE(w.Line18[1]->isHidden());
}

TEST(ClimaUscite, DraggingAMarkerMovesItsLevelAlongTheCurveInOrder) {
  Z_CLIMA& w = termostatoCon({{"0B2011/1"}});
  premi(w.Label13[1]);
  // This call takes pixels, while muovi takes twips. The moves that follow repeat the left button
  // in their own state, because the events sent by hand do not inherit it.
  QTest::mousePress(w.Frame19, Qt::LeftButton, {}, QPoint(444, 200));

  // The first move falls exactly on the ON marker, at 6656, so it grabs marker 2 without changing
  // the level: ON stays at 135.
  muovi(w, 6656, 3000, Qt::LeftButton);
  EXPECT_EQ(w.MARCATORE_TRASCINATO, 2);
  EXPECT_EQ(w.Frame19->cursor().shape(), Qt::SizeAllCursor);
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 5), "135");

  // Below the OFF level: OFF comes along.
  muovi(w, 6580, 3000, Qt::LeftButton);
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 5), "112");
  // OFF was 120 and ON has gone down to 112. OFF may not stand above ON, so it is pulled to the
  // same value instead of stopping the drag.
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 6), "112");
  // Above the LIMIT: the LIMIT comes along.
  muovi(w, 6880, 3000, Qt::LeftButton);
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 5), "203");
  // The LIMIT was 180 and ON is now 203; the pair is kept in order by raising the LIMIT to 203.
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 21), "203");

  // Two buttons drop the marker; below the diagram nothing is grabbed.
  muovi(w, 6880, 3000, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(w.MARCATORE_TRASCINATO, 0);
  QTest::mouseRelease(w.Frame19, Qt::LeftButton, {}, QPoint(444, 200));
  muovi(w, 6656, 4600, Qt::NoButton);
  EXPECT_EQ(w.MARCATORE_TRASCINATO, 0);
  EXPECT_EQ(w.Frame19->cursor().shape(), Qt::ArrowCursor);

  // With the monitor on the pointer's height reads as a level in degrees.
  w.MONITOR_ATTIVO = "SI";
  // Set directly, which turns on the reading of the pointer without going through the monitor's
  // connection. The scale is linear: from 984 to 4380 twips the level falls from 50 to -10, or
  // 56.6 twips a degree.
  muovi(w, 3000, 984, Qt::NoButton);
  EXPECT_EQ(w.Label16->text(), "50");
  muovi(w, 3000, 4380, Qt::NoButton);
  EXPECT_EQ(w.Label16->text(), "-10");
}

TEST(ClimaUscite, StepsKeepTheOrderAndTheBounds) {
  // Each output starts with levels already touching: ON equals LIMIT in the first, OFF equals ON
  // in the second, and all three sit at 9 in the third, so a single step meets the rule under
  // test.
  Z_CLIMA& w = termostatoCon({{"0B2011/1", "120", "180", "180"},
                              {"0B2011/2", "135", "135", "180"},
                              {"0B2011/3", "9", "9", "9"}});
  // Nothing is selected: the steps do nothing.
  w.Command1[2]->click();
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 5), "180");

  premi(w.Label13[1]);
  // Kept to compare after the step. One unit is about a thirtieth of a degree, less than the
  // quarter that moves a marker, so 180 and 181 are drawn at the same place.
  const double x = w.Line18[1]->X2;
  w.Command1[2]->click();
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 5), "181");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 21), "181");
  EXPECT_EQ(w.Line18[1]->X2, x);

  premi(w.Label13[2]);
  // OFF already equals ON, so this button leaves both at 135. The button for lowering ON does
  // move, from 135 to 134, and takes OFF down with it: ON pushes OFF, but OFF does not push ON.
  w.Command1[0]->click();
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 2, 6), "135");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 2, 5), "135");
  w.Command1[3]->click();
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 2, 6), "134");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 2, 5), "134");

  premi(w.Label13[3]);
  w.Command1[1]->click();
  // OFF can go down to 8, one below the lowest value of the other levels. ON and LIMIT, stepped
  // down next, stay at 9.
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 3, 6), "8");
  w.Command1[3]->click();
  w.Command1[5]->click();
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 3, 5), "9");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 3, 21), "9");
}

TEST(ClimaUscite, SoloOnNeverSwitchesOffAndThePresetClearsASecondLater) {
  Z_CLIMA& w = termostatoCon({{"0B2011/1"}});
  premi(w.Label13[1]);
  // Started before the click, so the elapsed time cannot come out shorter than the real delay. The
  // check for 900 ms leaves some slack under the full second for timer precision.
  QElapsedTimer tempo;
  tempo.start();
  fixtures::click(w.Option1[3]);
  // The preset uses OFF = 8, the value below the normal minimum of 9, to mark an output that is
  // only ever switched on.
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 6), "8");
  EXPECT_EQ(colors::backColor(w.Label13[1]), 0x80C0FFu);
  // The option is still set straight after the click; it clears later from a timer, so the test
  // has to wait for it and cannot check at once.
  EXPECT_TRUE(w.Option1[3]->isChecked());
  EXPECT_TRUE(fixtures::waitFor([&] { return !w.Option1[3]->isChecked(); }, 3000));
  EXPECT_GE(tempo.elapsed(), 900);

  // This preset opens the levels to both ends of the range, OFF at 9 and ON at 251. The next one
  // brings OFF to the reference, where delta 0 is level 128.
  fixtures::click(w.Option1[0]);
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 6), "9");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 5), "251");
  fixtures::click(w.Option1[2]);
  EXPECT_EQ(w.DELTA_OFF[1], "0");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 6), "128");
}

TEST(ClimaUscite, TheRFlagsAreOneForAnOldOutputAndOnePerTimeForANewOne) {
  Z_CLIMA& w = termostatoCon({{"0B2011/2"}, {"0F2075/1"}});
  premi(w.Label13[1]);
  // An old-generation output has one flag for its three times, kept as the seventh character of
  // the mode in column 7. A click on any label must flip all three texts together, and a click on
  // another label turns them back.
  fixtures::click(w.Label18[1]);
  for (int j = 0; j <= 2; ++j) {
    EXPECT_EQ(w.Label18[j]->text(), "R") << j;
    EXPECT_EQ(colors::foreColor(w.Label18[j]), 255u);
  }
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 7), "000000101");
  fixtures::click(w.Label18[0]);
  EXPECT_EQ(w.Label18[2]->text(), "NR");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 7), "000000001");

  premi(w.Label13[2]);
  // Here each time has its own character in column 16: label 2 is the third, so "11100000" becomes
  // "11000000" and label 0 keeps its "R".
  fixtures::click(w.Label18[2]);
  EXPECT_EQ(w.Label18[2]->text(), "NR");
  EXPECT_EQ(colors::foreColor(w.Label18[2]), 0xC000u);
  EXPECT_EQ(w.Label18[0]->text(), "R");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 2, 16), "11000000");
}

TEST(ClimaUscite, TheEventBoxesOfANewOutputTakeValuesFrom9To251) {
  Z_CLIMA& w = termostatoCon({{"0B2011/2"}, {"0F2075/1"}});
  // No output is selected: the event box works on its own row. Ticking writes "11" into two
  // characters of the mode and leaves the others alone. The value boxes stay hidden because this
  // output is of the old generation.
  w.Check1[1]->setChecked(true);
  EXPECT_EQ(values::Mid(cella(COLLEGAMENTI_PID, 1, 7), 4, 2), "11");
  EXPECT_TRUE(w.Text22[1]->isHidden());

  w.Check1[2]->setChecked(true);
  EXPECT_EQ(values::Mid(cella(COLLEGAMENTI_PID, 2, 7), 4, 2), "11");
  for (QWidget* c : std::initializer_list<QWidget*>{w.Text22[2], w.Text33[2], w.Label100[2]})
    EXPECT_FALSE(c->isHidden());
  // An emptied box is stored as 9, the lowest value, but stays empty on screen, so that the user
  // can go on typing a new number.
  w.Text22[2]->clear();
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 2, 19), "9");
  EXPECT_EQ(w.Text22[2]->text(), "");
  // The letter leaves no trace and the digits make 300, which is cut to 251 both in the box and in
  // column 18.
  scrivi(w.Text33[2], "3x00");
  EXPECT_EQ(w.Text33[2]->text(), "251");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 2, 18), "251");

  w.Check1[2]->setChecked(false);
  EXPECT_EQ(values::Mid(cella(COLLEGAMENTI_PID, 2, 7), 4, 2), "00");
  EXPECT_TRUE(w.Text22[2]->isHidden());
}

// The event boxes of the outputs stand in a table of their own, a row per
// output under its name, clear of the test panel and of the settings of
// whichever output is selected; each value box stands after its word of the
// caption, "Off" or "On".
TEST(ClimaUscite, TheEventRowsLieClearOfThePanelsBesideThem) {
  // Eight outputs fill the table, the tightest layout. The last is of the new generation, since
  // that kind is the one that shows value boxes.
  Z_CLIMA& w = termostatoCon({{"0B2011/1"}, {"0B2011/2"}, {"0B2011/3"}, {"0B3011/1"}, {"0B3011/2"},
                              {"0B3011/3"}, {"0B3011/4"}, {"0F2075/1"}});
  // A click toggles, so boxes already ticked by the loaded mode are left alone.
  for (int k = 1; k <= 8; ++k)
    if (!w.Check1[k]->isChecked()) fixtures::click(w.Check1[k]);
  ASSERT_TRUE(visibile(w.Text22[8]));  // the new-generation output offers its values
  const auto rowOf = [&w](int k) {
    return std::vector<QWidget*>{w.LabelUSCITA[k], w.Check1[k], w.Label100[k], w.Text22[k], w.Text33[k]};
  };
  // Frame3 is placed beside the row selected, so the rows have to be tried one by one. Passing
  // from one output to the next takes a single press, as only pressing the selected one again
  // deselects it.
  for (int r = 1; r <= 8; ++r) {
    SCOPED_TRACE(r);
    premi(w.Label13[r]);
    ASSERT_TRUE(visibile(w.Frame3));
    EXPECT_FALSE(fit::overlap(w.Frame3, w.Frame2));
    for (int k = 1; k <= 8; ++k)
      for (QWidget* c : rowOf(k)) {
        EXPECT_FALSE(fit::overlap(c, w.Frame3)) << c->objectName().toStdString();
        EXPECT_FALSE(fit::overlap(c, w.Frame2)) << c->objectName().toStdString();
      }
  }
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    // Label19 shows the name with a trailing space, which the tooltip does not have.
    EXPECT_EQ(w.LabelUSCITA[k]->toolTip() + " ", w.Label19[k]->text());
    for (QWidget* c : std::initializer_list<QWidget*>{w.LabelUSCITA[k], w.Check1[k]})
      EXPECT_EQ(fit::missing(c), 0) << c->objectName().toStdString();
    // Comparing each row with the one before it is enough to catch rows that run into each other;
    // row 1 has none above it.
    if (k > 1)
      for (QWidget* c : rowOf(k)) EXPECT_FALSE(fit::overlap(c, w.Check1[k - 1])) << c->objectName().toStdString();
    // The value boxes lie over gaps in the caption, so their limits are measured from the text in
    // the label's own font: Text22 between the end of "Off" and the start of "On", Text33 after
    // the end of the whole caption. A change of font or wording moves these limits.
    const QString caption = w.Label100[k]->text();
    const QFontMetrics fm(w.Label100[k]->font());
    const int left = fit::onWindow(w.Label100[k]).left();
    EXPECT_LT(left + fm.horizontalAdvance(caption.left(caption.indexOf("Off") + 3)), fit::onWindow(w.Text22[k]).left());
    EXPECT_LT(fit::onWindow(w.Text22[k]).right(), left + fm.horizontalAdvance(caption.left(caption.indexOf("On"))));
    EXPECT_LT(left + fm.horizontalAdvance(caption), fit::onWindow(w.Text33[k]).left());
    EXPECT_FALSE(fit::overlap(w.LabelUSCITA[k], w.Check1[k]));
    EXPECT_FALSE(fit::overlap(w.Check1[k], w.Label100[k]));
  }
}

TEST(ClimaUscite, TimesAreBoundedAndCodedByTheOutputsTimeBase) {
  Z_CLIMA& w = termostatoCon({{"0B2011/2"}, {"0F2075/1"}});
  premi(w.Label13[2]);
  EXPECT_EQ(w.Label14[6]->text(), "           h       m      s       d");
  scrivi(w.Text1[0], "600");
  EXPECT_EQ(w.Text1[0]->text(), "500");
  // The other boxes are set to zero first, since the code stored is for the sum of all four.
  scrivi(w.Text1[0], "0");
  scrivi(w.Text2[0], "0");
  scrivi(w.Text4[0], "0");
  scrivi(w.Text3[0], "30");
  // The two cells are a high and a low byte: 1 * 256 + 4 = 260. Codes up to 255 count tenths, 25.5
  // s at most, and from there whole seconds, which brings 30 s to 260.
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 2, 10), "1");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 2, 11), "4");
  // The 30 seconds have to go, or they would be added to the ten hours.
  w.Text3[0]->clear();
  scrivi(w.Text1[0], "10");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 2, 10), "128");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 2, 11), "57");

  premi(w.Label13[1]);
  EXPECT_EQ(w.Label14[6]->text(), "           h       m      s        ");
  // Older outputs count plain seconds in two bytes. With hours held to 17 the longest time,
  // 17:59:59, is 64799 and fits under 65535.
  scrivi(w.Text1[1], "20");
  EXPECT_EQ(w.Text1[1]->text(), "17");
  scrivi(w.Text1[1], "1");
  scrivi(w.Text2[1], "2");
  scrivi(w.Text3[1], "3");
  // 1 h 2 min 3 s is 3723 seconds, and 14 * 256 + 139 = 3723.
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 12), "14");
  EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 13), "139");
  // A third digit empties the minutes box, while two digits out of range are brought to 59: "7a5"
  // loses its letter and 75 becomes 59.
  scrivi(w.Text2[1], "123");
  EXPECT_EQ(w.Text2[1]->text(), "");
  scrivi(w.Text2[1], "7a5");
  EXPECT_EQ(w.Text2[1]->text(), "59");
}

// A time box takes a paste only when typing could have given it: a sign or
// a letter is refused whole and the box keeps its text; digits are taken
// within the box's cap. The saved output links hold the times shown.
TEST(ClimaUscite, APastedSignOrLetterIsRefusedAndTheOutputStoresTheTimeShown) {
  Z_CLIMA& w = termostatoCon({{"0B2011/2"}, {"0F2075/1"}});
  struct Passo {
    int uscita, riga;
    ControlArray<QLineEdit>* casella;
    const char *testo, *mostrato, *primo, *secondo;
  };
  // The steps build on each other and nothing is reset between them: 12 s give 120 tenths, and 9
  // tenths more give 129. For the older output 17 h on top of the 5 s already there make 61205,
  // that is 239 * 256 + 21. Changing the order changes the expected bytes.
  const Passo passi[] = {
      // The new-generation output, "Tempo max": tenths, then seconds.
      {2, 0, &w.Text3, "-5", "0", "0", "0"},
      {2, 0, &w.Text2, "7a", "0", "0", "0"},
      {2, 0, &w.Text3, "12", "12", "0", "120"},
      {2, 0, &w.Text1, "-1", "0", "0", "120"},
      {2, 0, &w.Text4, "9", "9", "0", "129"},
      {2, 0, &w.Text4, "10", "9", "0", "129"},
      // The older output, "Rit accensione": seconds.
      {1, 1, &w.Text2, "-3", "0", "0", "0"},
      {1, 1, &w.Text3, "5", "5", "0", "5"},
      {1, 1, &w.Text1, "1x", "0", "0", "5"},
      {1, 1, &w.Text1, "17", "17", "239", "21"},
      {1, 1, &w.Text1, "18", "17", "239", "21"},
      {1, 1, &w.Text2, "-3", "0", "239", "21"},
  };
  for (const Passo& p : passi) {
    SCOPED_TRACE(QString("output %1 row %2 \"%3\"").arg(p.uscita).arg(p.riga).arg(QString(p.testo)).toStdString());
    // Pressing the output already selected would deselect it, so the press is made only when the
    // output changes.
    if (w.RIGA_UTILIZZATORE != p.uscita) premi(w.Label13[p.uscita]);
    QLineEdit* box = (*p.casella)[p.riga];
    incolla(box, p.testo);
    EXPECT_EQ(box->text(), QString(p.mostrato));
    // Each time owns two adjacent columns from 10 on: row 0 uses 10 and 11, row 1 uses 12 and 13.
    EXPECT_EQ(cella(COLLEGAMENTI_PID, p.uscita, 10 + 2 * p.riga), QString(p.primo));
    EXPECT_EQ(cella(COLLEGAMENTI_PID, p.uscita, 11 + 2 * p.riga), QString(p.secondo));
  }
  fixtures::click(w.Image7);
  // The two bytes are joined in SQL with a bar and no comma, because the helper splits its column
  // list at ", " and would take them for two columns.
  EXPECT_EQ(collegamenti("tempo_on1 || '|' || tempo_on2", "identificativoRX = '0F2075/1'"), QStringList{"0|129"});
  EXPECT_EQ(collegamenti("tempo_off1 || '|' || tempo_off2", "identificativoRX = '0B2011/2'"), QStringList{"239|21"});
}

TEST(ClimaUscite, SelectingAnOutputShowsItsStoredTimes) {
  // The boxes filled re-code the time: a stored 260 (tenths up to 255, then
  // seconds) reads 30.5 s and is stored back as 261.
  struct Caso {
    QString primo, secondo;
    bool secondi, decimi;  // enabled
    QStringList caselle;   // hours, minutes, seconds, tenths; none: not checked
    QString dopo1, dopo2;
  };
  // Read as high and low byte, the codes are 260, 300 and 30000. The first two are past the range
  // in tenths, so the tenths box is disabled; the last is so long that seconds are disabled too.
  const Caso casi[] = {
      {"1", "4", true, false, {"0", "0", "30", "5"}, "1", "5"},
      {"1", "44", true, false, {}, {}, {}},
      {"117", "48", false, false, {}, {}, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE((c.primo + "," + c.secondo).toStdString());
    Uscita u{"0F2075/1"};
    u.tempo1 = c.primo;
    u.tempo2 = c.secondo;
    // The bytes go into the project's name, so each case works in a project of its own.
    Z_CLIMA& w = termostatoCon({u}, c.primo + "-" + c.secondo);
    premi(w.Label13[1]);
    EXPECT_EQ(w.Text3[0]->isEnabled(), c.secondi);
    EXPECT_EQ(w.Text4[0]->isEnabled(), c.decimi);
    EXPECT_EQ(colors::backColor(w.Text4[0]), c.decimi ? 0xFFFFFFu : 0xE0E0E0u);
    EXPECT_EQ(colors::backColor(w.Text3[0]), c.secondi ? 0xFFFFFFu : 0xE0E0E0u);
    if (c.caselle.isEmpty()) {
      w.Unload();
      continue;
    }
    EXPECT_EQ((QStringList{w.Text1[0]->text(), w.Text2[0]->text(), w.Text3[0]->text(), w.Text4[0]->text()}),
              c.caselle);
    // Nothing has been typed: filling the boxes on selection was enough to rewrite the stored
    // pair.
    EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 10), c.dopo1);
    EXPECT_EQ(cella(COLLEGAMENTI_PID, 1, 11), c.dopo2);
    // The window is closed before the next case, which has to open a new one on its own project.
    w.Unload();
  }
}

TEST(ClimaUscite, TheFilterListsOutputsByPartOfTheirNameAndClosingAsksOnceAFunctionIsOpen) {
  progettoCasa();
  Z_CLIMA& w = apri();
  // The ten named outputs of the project, the two called "Pompa" included.
  EXPECT_EQ(w.Combo2->count(), 10);
  QTest::keyClicks(w.Text8, "POM");
  EXPECT_EQ(fixtures::voci(w.Combo2), (QStringList{"Pompa", "Pompa"}));
  // The item data is the row in ELENCO_USCITE_PID and not the position in the filtered list; it is
  // what tells the two equal names apart.
  EXPECT_EQ(ELENCO_USCITE_PID(events::itemData(w.Combo2, 1), 6), "0B3011");

  scegli(w, "Termostato");
  dialogs::clearShown();
  // Answers are scripted ahead of the click that asks for them. "No" must leave the window loaded;
  // "Yes", given through the other closing image, unloads it.
  dialogs::answer(dialogs::vbNo);
  fixtures::click(w.Image9[0]);
  EXPECT_EQ(fixtures::messages(), QStringList{"Vuoi veramente uscire senza salvare  ? |  "});
  EXPECT_TRUE(Forms::isLoaded<Z_CLIMA>());
  dialogs::answer(dialogs::vbYes);
  fixtures::click(w.Image9[1]);
  EXPECT_FALSE(Forms::isLoaded<Z_CLIMA>());

  // A fresh window with no function chosen has nothing to lose, so it closes at the first click
  // with no question.
  Z_CLIMA& nuova = apri();
  dialogs::clearShown();
  fixtures::click(nuova.Image9[0]);
  EXPECT_TRUE(dialogs::shown().empty());
  EXPECT_FALSE(Forms::isLoaded<Z_CLIMA>());
}
