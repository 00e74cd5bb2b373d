// The climate window on a real project: opening and closing, choosing a
// function, loading a stored one or the defaults of a new one, the two
// source pickers, the curve, season and unit controls.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "buslink/bus_hooks.h"
#include "climate_lighting/z_clima.h"
#include "fixtures/fit.h"
#include "z_clima_fixture.h"

using namespace VARIABILI;
using namespace clima_fixture;

namespace {

QStringList voci(const QComboBox* box) { return fixtures::voci(box); }

// The link of `tx` into the function of channel `canale`, by its column.
void cambiaLinkIngresso(int canale, const QString& tx, const QString& colonna, const QString& valore) {
  // SQL parameters can stand for values but not for names, so the column is joined into the
  // statement and has to be a literal of the test, while the values are bound.
  fixtures::connection().Execute("UPDATE associazioni SET " + colonna +
                                     " = ?1 WHERE identificativoRX = ?2 AND identificativoTX = ?3",
                                 {valore, "00B670/" + QString::number(canale), tx});
}

}  // namespace

TEST(Clima, OpeningPlacesTheWindowOverThePageAndFillsTheListsClosingLeavesNoListener) {
  progetto();
  // Set before the window opens, because it takes its place from these two values. They are
  // unchanged afterwards, which shows that opening only reads them.
  FINESTRA_LEFT = 600;
  FINESTRA_TOP = 300;
  Z_CLIMA& w = apri();
  EXPECT_EQ(w.Caption(), QString::fromUtf8("Utilità Clima"));
  EXPECT_EQ(CLIMA_APERTO, "SI");
  // Where the page is; the page stays there.
  EXPECT_EQ(w.Left(), 600);
  EXPECT_EQ(w.Top(), 300);
  EXPECT_EQ(Forms::get<Form3>().Left(), 600);
  EXPECT_EQ(Forms::get<Form3>().Top(), 300);
  EXPECT_EQ(FINESTRA_LEFT, 600);
  EXPECT_EQ(FINESTRA_TOP, 300);
  // Sorted by name and not by channel: "Serra" is channel 42 and "Zona" is 40.
  EXPECT_EQ(voci(w.Combo_PID), (QStringList{"Caldaia", "Pompa", "Prova", "Serra", "Zona"}));
  EXPECT_EQ(w.Combo7->currentText(), QString::fromUtf8("C°amb"));
  EXPECT_EQ(w.Text6[0]->text(), "129");
  EXPECT_EQ(w.Text6[1]->text(), "129");
  EXPECT_TRUE(w.Frame21->isHidden());
  EXPECT_EQ(w.Line30->count(), 513);
  // Index 8 is the last output row of the window. Loops over the outputs have to stop there even
  // when a function has more.
  EXPECT_EQ(w.Label13.UBound(), 8);
  EXPECT_EQ(twips::width(w.Shape_sinistra), 1296);
  EXPECT_EQ(twips::top(w.Frame21), 420);
  EXPECT_EQ(twips::height(w.Frame21), 11148);
  EXPECT_FALSE(w.Combo_COMANDI->count() == 0);

  w.close();
  EXPECT_FALSE(Forms::isLoaded<Z_CLIMA>());
  EXPECT_EQ(CLIMA_APERTO, "NO");
  // The hook is a callable that has to be empty after closing. Left set, the next bus event would
  // call into a window that no longer exists.
  EXPECT_FALSE(bool(bus_hooks::Z_CLIMA_CONTROLLI));
  EXPECT_TRUE(Forms::get<Form3>().isVisible());
}

TEST(Clima, AProjectWithoutCalculationPointsOffersNoneAndChoosingItOnlyResets) {
  LINGUE::ITALIANO();
  dialogs::useScript(true);
  fixtures::newProject("Vuoto");
  Z_CLIMA& w = apri();
  ASSERT_EQ(voci(w.Combo_PID), QStringList{"Nessuna disponibile"});
  // The placeholder carries a negative number where the real entries carry their row ID, so the
  // window can tell it from a function and only resets.
  EXPECT_EQ(events::itemData(w.Combo_PID, 0), -100);
  scegli(w, "Nessuna disponibile");
  EXPECT_TRUE(w.Frame21->isHidden());
  EXPECT_TRUE(w.Label26->isHidden());
  EXPECT_TRUE(dialogs::shown().empty());
}

// "Pompa" is channel 35, which has two season pages with the flags 23 and 24. It has no stored
// curve, so both pages show defaults, and the test checks that a change on one page leaves the
// other alone.
TEST(Clima, ANewFunctionGetsTheDefaultCurvesAndTheSeasonPagesKeepTheirOwn) {
  progetto();
  Z_CLIMA& w = apri();
  scegli(w, "Pompa");
  EXPECT_EQ(w.Label26->text(), "Pompa     00B6/35");
  EXPECT_TRUE(visibile(w.Command3));
  EXPECT_EQ(w.Command3->text(), "Valido con FLAG23 attivo  (estate)    Premi per cambiare");
  EXPECT_EQ(w.FLAG_PID, "23");
  EXPECT_EQ(w.Combo1->currentIndex(), 0);
  EXPECT_EQ(w.Slider4->value(), 32);
  EXPECT_EQ(w.Slider2->value(), 11);
  // The curve is indexed by deviation with its zero at 255, where the level equals the shift, 128.
  // One step up gives 135 and one step down 120, so the two sides differ by 7 and 8. The ends are
  // held at 9 and 251.
  EXPECT_EQ(w.CURVA[255], 128);
  EXPECT_EQ(w.CURVA[256], 135);
  EXPECT_EQ(w.CURVA[254], 120);
  EXPECT_EQ(w.CURVA[0], 9);
  EXPECT_EQ(w.CURVA[510], 251);
  const Lines::Segment& zero = w.Line30->at(255);
  EXPECT_TRUE(zero.visible);
  EXPECT_EQ(zero.BorderColor, 0xFF00u);
  EXPECT_EQ(zero.X1, 6616);
  EXPECT_EQ(zero.X2, 6642);
  EXPECT_EQ(zero.Y1, 2708);
  EXPECT_EQ(zero.Y2, 2708);
  // The colours have red in the lowest byte: 255 is pure red, and 0x80FF is red 255 with green
  // 128, the orange that the image check below looks for.
  EXPECT_EQ(w.Line30->at(256).BorderColor, 255u);
  EXPECT_EQ(w.Line30->at(254).BorderColor, 0x80FFu);
  EXPECT_FALSE(w.Line30->at(0).visible);
  EXPECT_TRUE(w.Line30->at(1).visible);
  // And the window paints them so: each segment in its colour on the diagram.
  const QImage diagram = w.Frame19->grab().toImage();
  for (const auto& [h, colour] : std::initializer_list<std::pair<int, QColor>>{
           {254, QColor(255, 128, 0)}, {255, QColor(0, 255, 0)}, {256, QColor(255, 0, 0)}}) {
    const Lines::Segment& s = w.Line30->at(h);
    // Segments are kept in twips and the grabbed image in pixels, so the middle of the segment is
    // converted first. The cut to whole pixels can miss the painted line by one, hence the search
    // one row above and below.
    const int x = int((s.X1 + s.X2) / 2 / twips::kPerPixel), y = int(s.Y1 / twips::kPerPixel);
    bool found = false;
    for (int dy = -1; dy <= 1; ++dy) found = found || diagram.pixelColor(x, y + dy) == colour;
    EXPECT_TRUE(found) << "segment " << h << " at " << x << ", " << y;
  }
  EXPECT_TRUE(dialogs::shown().empty());

  fixtures::click(w.Command3);
  EXPECT_EQ(w.Command3->text(), "Valido con FLAG24 attivo  (inverno)    Premi per cambiare");
  // The winter page starts with mode 3, an inverse curve, but with the same shift and gain as the
  // summer page.
  EXPECT_EQ(w.Combo1->currentIndex(), 3);
  EXPECT_EQ(w.Slider4->value(), 32);
  EXPECT_EQ(w.Slider2->value(), 11);
  EXPECT_EQ(colors::backColor(w.Frame19), 0xD0FFFFu);
  EXPECT_TRUE(visibile(w.LISTA_ATTIVATORI[1]));
  EXPECT_FALSE(visibile(w.LISTA_ATTIVATORI[0]));
  // The inverse curve of the winter page: the level falls as the deviation grows.
  EXPECT_EQ(w.CURVA[256], 120);

  // Row 1 of the link table belongs to the summer page and row 3 to the winter page; columns 13,
  // 14 and 15 hold shift, gain and mode. The summer values are noted here to show that the change
  // of mode writes only to row 3.
  const QStringList estate = {Z_CLIMA::associato(1, 13), Z_CLIMA::associato(1, 14), Z_CLIMA::associato(1, 15)};
  pick(w.Combo1, "Modo = Delta Quadr inversa");
  EXPECT_EQ(Z_CLIMA::associato(3, 15), "16");
  EXPECT_EQ(Z_CLIMA::associato(3, 13), "128");
  // Choosing the quadratic mode puts the gain at 1 and keeps the shift: 128 in the table is 32 on
  // the slider, a quarter of it.
  EXPECT_EQ(Z_CLIMA::associato(3, 14), "1");
  EXPECT_EQ(w.Slider4->value(), 32);
  EXPECT_EQ(w.Slider2->value(), 1);
  EXPECT_EQ((QStringList{Z_CLIMA::associato(1, 13), Z_CLIMA::associato(1, 14), Z_CLIMA::associato(1, 15)}), estate);
  // Back on the summer page: its own mode and sliders.
  fixtures::click(w.Command3);
  EXPECT_EQ(w.Combo1->currentIndex(), 0);
  EXPECT_EQ(colors::backColor(w.Frame19), 0xFFFFFFu);
}

TEST(Clima, TheZoomListsTopEntryZoomsTheCurve) {
  progetto();
  Z_CLIMA& w = apri();
  scegli(w, "Zona");
  // The click lands on the first visible entry, so the list has to stand at its top for that entry
  // to be the strongest zoom.
  ASSERT_EQ(w.List_zoom->verticalScrollBar()->value(), 0);
  QTest::mouseClick(w.List_zoom->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w.FATTORE_ZOOM, 10);
  std::vector<int> shown;
  for (int i = 0; i < w.Line30->count(); ++i)
    if (w.Line30->at(i).visible) shown.push_back(i);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 231);
  EXPECT_EQ(shown.back(), 284);
  // 284 - 231 + 1 = 54, so the visible segments form one run without gaps.
  EXPECT_EQ(shown.size(), 54u);
  // The scale lines: to the right only within the diagram, to the left always.
  EXPECT_EQ(w.Line11[1]->X1, 6630 + 2600);
  EXPECT_FALSE(visibile(w.Line11[4]));
  EXPECT_TRUE(visibile(w.Line16[25]));

  // The last entry ("Zoom x1") is as far as the list goes.
  w.List_zoom->verticalScrollBar()->setValue(3);
  // No click is made here: scrolling alone changes the zoom. Position 3 is also the scroll
  // maximum, so the list cannot move past "Zoom x1".
  EXPECT_EQ(w.FATTORE_ZOOM, 1);
  EXPECT_EQ(w.List_zoom->verticalScrollBar()->maximum(), 3);
}

TEST(Clima, TheCurveModesFollowTheirFormulas) {
  progetto();
  Z_CLIMA& w = apri();
  scegli(w, "Pompa");
  struct Caso {
    void (Z_CLIMA::*costruttore)();
    int guadagno, spostamento, indice;
    float livello;
  };
  // The deviation is a = index - 255. For the quadratic case with gain 4 and shift 100, index 263
  // gives a = 8, so 100 + 8 + 0.5, and the fraction is dropped: 108. An inverse mode gives at -a
  // what the direct one gives at a: index 245 with the inverse root equals 265 with the direct
  // one, both 223.
  const Caso casi[] = {
      {&Z_CLIMA::CURVA_LIN, 11, 128, 256, 135},          {&Z_CLIMA::CURVA_LIN, 11, 128, 0, 9},
      {&Z_CLIMA::CURVA_RADIX, 1, 128, 265, 128 + 95},     // a = 10: root term 95, linear 0.625
      {&Z_CLIMA::CURVA_RADIX_INVERSA, 1, 128, 245, 128 + 95},
      {&Z_CLIMA::CURVA_QUADR, 1, 128, 510, 251},          {&Z_CLIMA::CURVA_QUADR_INVERSA, 1, 128, 510, 9},
      {&Z_CLIMA::CURVA_QUADR, 4, 100, 263, 100 + 8 + 0},  // a = 8: 16 x 8 / 16 + 512 / 1024
      {&Z_CLIMA::CURVA_LIN_INVERSA, 11, 128, 254, 135},
  };
  for (const Caso& c : casi) {
    // Set straight on the window, past the sliders, because the curve functions take gain and
    // shift from these two fields.
    w.GUADAGNO = c.guadagno;
    w.SPOSTAMENTO = c.spostamento;
    (w.*c.costruttore)();
    EXPECT_EQ(w.CURVA[size_t(c.indice)], c.livello) << "index " << c.indice;
    // At deviation zero the terms with the gain vanish, so direct and inverse modes alike give the
    // shift itself.
    EXPECT_EQ(w.CURVA[255], c.spostamento);
  }
}

TEST(Clima, ChoosingAFunctionOfChannel40HidesTheSeasonButtonAndLoadsItsLinks) {
  progetto();
  Z_CLIMA& w = apri();
  // Cleared first, so the tick found after the choice must come from the stored link of "Zona".
  w.Check4->setChecked(false);
  scegli(w, "Zona");
  EXPECT_FALSE(visibile(w.Command3));
  // The enabling flag of channel 40 is 40 - 20 = 20. There is one flag and so no season to switch.
  EXPECT_EQ(w.FLAG_PID, "20");
  EXPECT_TRUE(w.Check4->isChecked());
  EXPECT_EQ(w.Slider4->value(), 32);
  EXPECT_EQ(w.Combo_misuratori->currentText(), "Sonda 3");
  EXPECT_EQ(fixtures::voci(w.LISTA_MISURATORI), QStringList{"Sonda 3"});
  EXPECT_EQ(w.Label27[1]->text(), "014615/3");
  // The key joins the first four digits of the code with the point number in two digits: 014615/3
  // becomes 014603.
  EXPECT_EQ(w.CHIAVE_MISURATORE, "014603");
  EXPECT_EQ(w.Combo7->currentText(), QString::fromUtf8("C°amb"));
  EXPECT_EQ(w.CHIAVE_IMPOSTATORE, "02A202");
  EXPECT_EQ(w.Label40[1]->text(), "Codice");
  EXPECT_EQ(w.Text7->text(), "02A2/2");
  EXPECT_TRUE(w.Text7->isReadOnly());
  EXPECT_TRUE(visibile(w.Frame19));
  EXPECT_TRUE(visibile(w.Image7));

  // The outputs in ID order, one row each below the axis.
  ASSERT_EQ(COLLEGAMENTI_PID(0, 0), "5");
  // The name is read from the project and not written out. Output 1 of a module is field 9 in its
  // rows, since the outputs are numbered from field 9 on.
  const QString nome1 = fixtures::scalar("SELECT nick FROM nick WHERE codice = '0B2011' AND campo = '9'");
  EXPECT_EQ(w.Label19[1]->text(), nome1 + "  0B2011/1 ");
  EXPECT_EQ(twips::top(w.Label19[1]), 4680);
  EXPECT_EQ(twips::top(w.Label13[1]), 4720);
  EXPECT_EQ(twips::top(w.Label17[1]), 4805);
  // The connecting lines end at the edges of the label, so they have to be placed after the label
  // has its final width.
  EXPECT_EQ(w.Line1[1]->X2, twips::left(w.Label19[1]));
  EXPECT_EQ(w.Line3[1]->X1, twips::left(w.Label19[1]) + twips::width(w.Label19[1]));
  EXPECT_EQ(w.LabelUSCITA[1]->toolTip(), nome1 + "  0B2011/1");
  EXPECT_TRUE(visibile(w.Check1[5]));
  EXPECT_FALSE(visibile(w.Label19[6]));
  // The dimmer output covers the whole range.
  EXPECT_EQ(colors::backColor(w.Label13[2]), 16776960u);
  EXPECT_EQ(COLLEGAMENTI_PID(2, 6), "9");
  EXPECT_EQ(COLLEGAMENTI_PID(2, 5), "251");
  EXPECT_FALSE(visibile(w.Label17[2]));
  EXPECT_TRUE(w.Frame3->isHidden());
  EXPECT_TRUE(visibile(w.Frame1));
  // An output never switched off by the curve.
  EXPECT_EQ(colors::backColor(w.Label13[3]), 0x80C0FFu);
  EXPECT_EQ(colors::backColor(w.Label17[3]), 0x80C0FFu);
  // A function that drives outputs starts locked.
  EXPECT_TRUE(w.Check2->isChecked());
  EXPECT_FALSE(w.Slider4->isEnabled());
  EXPECT_FALSE(w.Slider2->isEnabled());
  EXPECT_FALSE(w.Combo1->isEnabled());
  EXPECT_EQ(w.LISTA_UTILIZZATORI->count(), 5);
  EXPECT_EQ(w.LISTA_ATTIVATORI[0]->count(), 0);
  EXPECT_TRUE(dialogs::shown().empty());

  // "Look" locks the curve controls; the season switch is not among them.
  fixtures::click(w.Check2);
  EXPECT_TRUE(w.Slider4->isEnabled());
  fixtures::click(w.Check2);
  EXPECT_FALSE(w.Combo1->isEnabled());
}

TEST(Clima, TheStoredConditionAndShiftOfTheMeasuringLink) {
  progetto();
  Z_CLIMA& w = apri();
  struct Caso {
    QString soloSe, vspe, vpart;
    bool spegnibile;
    int shift, gain;
  };
  // The slider shows a quarter of the stored shift, and a half is rounded to the even number: 126
  // / 4 = 31.5 gives 32, 122 / 4 = 30.5 gives 30, 130 / 4 = 32.5 gives 32, 134 / 4 = 33.5 gives
  // 34. Check4 follows the 2 in the 12th digit of Solo_se, and 12 is 40 - 28.
  const Caso casi[] = {
      {"000000000002000000010000", "126", "11", true, 32, 11},
      {"000000000000000000010000", "122", "11", false, 30, 11},  // a half goes to the even neighbour
      {"000000000002000000010000", "130", "7", true, 32, 7},
      {"000000000002000000010000", "134", "3", true, 34, 3},
      {"000000000000000000010000", "alto", "forte", false, 0, 1},  // not numbers: 0 (the gain slider starts at 1)
  };
  for (const Caso& c : casi) {
    cambiaLinkIngresso(40, "014615/3", "Solo_se", c.soloSe);
    cambiaLinkIngresso(40, "014615/3", "vspe", c.vspe);
    cambiaLinkIngresso(40, "014615/3", "vpart", c.vpart);
    // The same function is chosen again in each round, so the choice has to read the links anew
    // even when the selection does not change.
    scegli(w, "Zona");
    EXPECT_EQ(w.Check4->isChecked(), c.spegnibile) << c.vspe.toStdString();
    EXPECT_EQ(w.Slider4->value(), c.shift) << c.vspe.toStdString();
    EXPECT_EQ(w.Slider2->value(), c.gain) << c.vspe.toStdString();
  }
}

TEST(Clima, AStoredCurveModeOutsideTheSixLeavesTheModeListAsItWas) {
  progetto();
  Z_CLIMA& w = apri();
  // The stored modes are powers of two and the list index is the exponent: 16 gives index 4.
  // Loading it first makes the next step meaningful, because a reset to the default would show as
  // 0.
  cambiaLinkIngresso(40, "014615/3", "SPEC_9", "16");
  scegli(w, "Zona");
  EXPECT_EQ(w.Combo1->currentIndex(), 4);
  cambiaLinkIngresso(40, "014615/3", "SPEC_9", "99");
  scegli(w, "Zona");
  EXPECT_EQ(w.Combo1->currentIndex(), 4);
  // The unknown mode is still kept as read, although the list has no entry for it.
  EXPECT_EQ(w.MODO_CURVA, "99");
}

TEST(Clima, AFunctionWithOneLinkAsksForTheMissingPointAndLoadsNothing) {
  progetto();
  Z_CLIMA& w = apri();
  // Even with Yes as the answer the pickers stay hidden and empty, since one link cannot give both
  // a measuring point and a set-point.
  dialogs::answer(dialogs::vbYes);
  scegli(w, "Prova");
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, "");
  EXPECT_EQ(dialogs::shown()[0].title, "Manca un punto di comando !");
  EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbYesNo);
  EXPECT_TRUE(w.Combo_misuratori->isHidden());
  EXPECT_TRUE(w.Combo_impostatori->isHidden());
  EXPECT_EQ(w.Combo_misuratori->count(), 0);
  EXPECT_EQ(w.LISTA_MISURATORI->count(), 0);
  // The link table holds row 1 only; what lies beyond reads as nothing.
  EXPECT_FALSE(Z_CLIMA::associato(1, 1).isEmpty());
  // Reads outside the table give an empty string in each direction tried: a row not loaded, a
  // column too high and a negative row. Callers can therefore ask for a link without checking
  // first that it exists.
  EXPECT_EQ(Z_CLIMA::associato(2, 11), "");
  EXPECT_EQ(Z_CLIMA::associato(1, 99), "");
  EXPECT_EQ(Z_CLIMA::associato(-1, 0), "");
}

TEST(Clima, AFixedSetPointIsSelectedByItsNameAndOffersItsValue) {
  progetto();
  Z_CLIMA& w = apri();
  scegli(w, "Serra");
  EXPECT_EQ(w.Combo_impostatori->currentText(), "QWG  230 ! Valore fisso 120     IN USO");
  EXPECT_EQ(w.Label40[1]->text(), "Valore");
  EXPECT_EQ(w.Text7->text(), "120");
  // Only a fixed value can be edited here. For a set-point that is a bus point the same field
  // shows its code and is read-only.
  EXPECT_FALSE(w.Text7->isReadOnly());
  EXPECT_EQ(w.Text6[0]->text(), "120");
  // The fixed value also becomes the starting test value of the set-point.
  EXPECT_EQ(w.VALORI_TEST[0], 120);
  EXPECT_EQ(fixtures::voci(w.LISTA_IMPOSTATORI), QStringList{"QWG  230 ! Valore fisso 120     IN USO"});
}

TEST(Clima, AFixedValueIsAGatewayChannelWhateverItsRowId) {
  LINGUE::ITALIANO();
  dialogs::useScript(true);
  fixtures::newProject("Tardi");
  // Point rows first, up to an input whose row ID is 230; the channels after.
  moduli(false);
  // The ID 230 has to be free for the input added below, so the test stops if the point rows
  // already reach it.
  const int64_t ultimo = fixtures::scalar("SELECT max(ID) FROM nick WHERE codice <> 'FFFEFF'").toLongLong();
  ASSERT_LT(ultimo, 230);
  // Moves the gateway rows away from their usual IDs, so that a row ID can no longer be mistaken
  // for a channel number.
  fixtures::connection().Execute("UPDATE nick SET ID = ID + 1000 WHERE codice = 'FFFEFF'");
  // An ordinary input whose row ID equals the number of the fixed-value channel. Code that
  // compared the ID with the channel range would treat it as a fixed value.
  fixtures::punto({"03C315", "1", "1", "INPUT", "B", "Manopola", {}, {}, 230});
  valoreFisso230();
  ingressiPid("Zona", 40, kSonda, {"03C315", 1, "a"}, "000000000000000000010000");
  ingressiPid("Serra", 42, kSonda, kCanale230, "000000000000000000000100");

  EXPECT_FALSE(Z_CLIMA::isFixedValueSource(230));
  const qlonglong canale = fixtures::scalar("SELECT ID FROM nick WHERE codice = 'FFFEFF' AND campo = '230'").toLongLong();
  EXPECT_TRUE(Z_CLIMA::isFixedValueSource(canale));
  // The gateway rows have consecutive IDs, so steps from channel 230 reach the limits: 230 - 30 =
  // 200 is outside, while 201 and 255 are the first and last tested inside.
  EXPECT_FALSE(Z_CLIMA::isFixedValueSource(canale - 30));  // channel 200
  EXPECT_TRUE(Z_CLIMA::isFixedValueSource(canale - 29));   // channel 201
  EXPECT_TRUE(Z_CLIMA::isFixedValueSource(canale + 25));   // channel 255

  Z_CLIMA& w = apri();
  scegli(w, "Zona");
  EXPECT_EQ(w.Combo_impostatori->currentText(), "Manopola");
  EXPECT_EQ(w.Label40[1]->text(), "Codice");
  EXPECT_TRUE(w.Text7->isReadOnly());
  EXPECT_EQ(w.Text7->text(), "03C3/1");
  scegli(w, "Serra");
  EXPECT_EQ(w.Label40[1]->text(), "Valore");
  EXPECT_EQ(w.Text7->text(), "120");
  EXPECT_FALSE(w.Text7->isReadOnly());
}

TEST(Clima, AStoredSourceThatIsNoLongerACandidateIsLeftUnselected) {
  progetto();
  Z_CLIMA& w = apri();
  scegli(w, "Zona");
  // The source has to load correctly once, so that the empty label and list further down show that
  // the old contents were cleared.
  ASSERT_EQ(w.LISTA_MISURATORI->count(), 1);
  // The measuring input is now a push-button: no longer an analogue source.
  fixtures::connection().Execute("UPDATE nick SET Ing = 'P' WHERE codice = '014615' AND campo = '3'");
  scegli(w, "Zona");
  EXPECT_EQ(w.Combo_misuratori->currentIndex(), -1);
  EXPECT_EQ(w.LISTA_MISURATORI->count(), 0);
  EXPECT_EQ(w.Label27[1]->text(), "");
  // With one source missing the save is not offered, though the set-point still loads.
  EXPECT_TRUE(w.Image7->isHidden());
  EXPECT_EQ(w.Combo_impostatori->currentText(), "Riferimento 2");
}

TEST(Clima, CaldaiaKeepsItsSwitchOffOptionAndListsBothSeasonsEnablingPoints) {
  progetto();
  Z_CLIMA& w = apri();
  // Both states are tried because a single one could match a fixed default. For this function the
  // load leaves the box as the user set it, unlike for "Zona".
  for (bool spuntato : {true, false}) {
    w.Check4->setChecked(spuntato);
    scegli(w, "Caldaia");
    EXPECT_EQ(w.Check4->isChecked(), spuntato);
  }
  EXPECT_TRUE(visibile(w.Command3));
  EXPECT_EQ(fixtures::voci(w.LISTA_ATTIVATORI[0]), QStringList{"Riferimento 1"});
  EXPECT_EQ(fixtures::voci(w.LISTA_ATTIVATORI[1]), QStringList{"Riferimento 3"});
  EXPECT_EQ(COLLEGAMENTI_PID3(1, 3), "00B670/24");
}

TEST(Clima, MoreThanEightOutputsShowEightRowsAndKeepTheRest) {
  progetto();
  // Five more outputs on top of the five that "Zona" already has make ten, two more than the
  // window has rows for.
  for (int k = 4; k <= 8; ++k) uscitaPid(40, "0B3011/" + QString::number(k), "150", "120");
  Z_CLIMA& w = apri();
  scegli(w, "Zona");
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_TRUE(dialogs::shown()[0].prompt.contains("10"));
  EXPECT_EQ(COLLEGAMENTI_PID(0, 0), "10");
  EXPECT_EQ(COLLEGAMENTI_PID(10, 3), "0B3011/8");
  EXPECT_EQ(w.LISTA_UTILIZZATORI->count(), 10);
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(visibile(w.Label19[k])) << k;
  // There is no control with index 9, so the two extra outputs are kept in the link table and the
  // list but must not be drawn.
  EXPECT_FALSE(w.Label19.exists(9));
}

TEST(Clima, ACalculationPointOutsideTheChannelsIsRefusedWithItsChannel) {
  progetto();
  fixtures::punto({"00B670", "60", "52", "CALCOLO", "", "Strano"});
  Z_CLIMA& w = apri();
  // A valid function is loaded first, so the refusal has something to hide: the page and the
  // caption of "Zona" must not stay on view under another name.
  scegli(w, "Zona");
  scegli(w, "Strano");
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_TRUE(dialogs::shown()[0].prompt.contains("52"));
  EXPECT_TRUE(w.Frame21->isHidden());
  EXPECT_TRUE(w.Label26->isHidden());
}

TEST(Clima, ErasingAFunctionAsksOnlyWhenOneIsChosen) {
  progetto();
  Z_CLIMA& w = apri();
  // With no function chosen the double click ends before the question, so no answer is needed.
  QTest::mouseDClick(w.Label8, Qt::LeftButton);
  EXPECT_TRUE(dialogs::shown().empty());
  scegli(w, "Zona");
  dialogs::answer(dialogs::vbNo);
  QTest::mouseDClick(w.Label8, Qt::LeftButton);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, "");
  EXPECT_EQ(dialogs::shown()[0].title, "Vuoi cancellare tutti i parametri di questa funzione ?");
  EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbYesNo);
  EXPECT_EQ(w.USCITA_DA_ELIMINARE, 0);
}

TEST(Clima, TheTestValuesStepWithinTheBusRangeAndShowInTheUnit) {
  progetto();
  Z_CLIMA& w = apri();
  scegli(w, "Zona");
  w.Command5[1]->click();
  // The test value is kept as a bus number and only its display is converted: 130 shows as 20.25
  // in the chosen unit.
  EXPECT_EQ(w.VALORI_TEST[1], 130);
  EXPECT_EQ(w.Text6[1]->text(), "20.25");
  // Placed directly on the lower limit, and further down on the upper one, 251. A step beyond a
  // limit leaves the value as it is, while a step back inside, 251 to 250, still works.
  w.VALORI_TEST[0] = 9;
  w.Command4[0]->click();
  EXPECT_EQ(w.VALORI_TEST[0], 9);
  w.VALORI_TEST[0] = 251;
  w.Command5[0]->click();
  EXPECT_EQ(w.VALORI_TEST[0], 251);
  w.Command4[0]->click();
  EXPECT_EQ(w.VALORI_TEST[0], 250);
}

// The function's name shows whole in the selector once it is chosen, with
// the top band's caption after it; the point boxes show their entries whole.
TEST(Clima, TheSelectorAndThePointBoxesShowTheirTextsWhole) {
  progetto();
  // The name is changed before the window opens, because the selector is filled on opening.
  fixtures::connection().Execute("UPDATE nick SET nick = ?1 WHERE nick = ?2", {"PID bagno piano terra", "Zona"});
  Z_CLIMA& w = apri();
  scegli(w, "PID bagno piano terra");
  ASSERT_TRUE(visibile(w.Frame21));
  EXPECT_EQ(fit::missing(w.Combo_PID), 0);
  EXPECT_FALSE(fit::overlap(w.Combo_PID, w.Label26));
  EXPECT_FALSE(fit::overlap(w.Combo_PID, w.Frame21));
  EXPECT_EQ(fit::missing(w.Label26), 0);
  // A fixed set-point: the longest entry of the set-point box.
  scegli(w, "Serra");
  ASSERT_EQ(w.Combo_impostatori->currentText(), "QWG  230 ! Valore fisso 120     IN USO");
  // Both boxes are checked while "Serra" is loaded, so the set-point box is measured with its long
  // fixed-value entry and neither box may reach under the list of enabling points.
  for (QComboBox* box : {w.Combo_misuratori, w.Combo_impostatori}) {
    EXPECT_EQ(fit::missing(box), 0) << box->objectName().toStdString() << " " << box->currentText().toStdString();
    EXPECT_FALSE(fit::overlap(box, w.LISTA_ATTIVATORI[0])) << box->objectName().toStdString();
  }
}
