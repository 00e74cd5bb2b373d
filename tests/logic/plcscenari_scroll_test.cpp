// Scrolling the output diagram: only dragging the thumb moves the canvas,
// and every row of an output driven by many links can be brought into view.
#include <gtest/gtest.h>

#include <QStyleOptionSlider>
#include <QTest>

#include "logic/plcscenari_fixture.h"

using namespace VARIABILI;
using namespace diagramma;

namespace {

// The diagram of a dimmer driven by `links` links.
PLCSCENARI& conCollegamenti(int links) {
  fixtures::newProject("Scorrimento");
  modulo("012011", "Ingresso", "Luce");
  LINK_NOME_VOCALE = "Luce 1";
  CODICE_RX = "012011";
  LINK_OUT_RX = "1";
  TIPO_UTILIZZATORE = "DIMMER";
  std::vector<Riga> righe;
  for (int i = 1; i <= links; ++i)
    righe.push_back({{0, QString("Tasto %1").arg(i)}, {3, "200"}, {4, "20"}, {8, "000000001"}, {11, "000101/1"},
                     {16, "Ingresso "}, {5, "90"}, {7, "15"}});
  tabella(righe);
  return mostra();
}

// The user drags the thumb to `value`.
void trascina(QScrollBar* bar, int value) {
  bar->setSliderDown(true);
  bar->setValue(value);
  bar->setSliderDown(false);
}

// Where a part of the scroll bar is, as its style draws it.
QRect parte(QScrollBar* bar, QStyle::SubControl sc) {
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.orientation = bar->orientation();
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = opt.sliderValue = bar->value();
  opt.singleStep = bar->singleStep();
  opt.pageStep = bar->pageStep();
  opt.subControls = QStyle::SC_All;
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, bar);
}

}  // namespace

TEST(OutputDiagramScroll, OnlyTheDraggedThumbMovesTheCanvas) {
  PLCSCENARI& w = conCollegamenti(3);
  QScrollBar* bar = w.VScroll1;
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 32767);
  EXPECT_EQ(bar->singleStep(), 1);
  EXPECT_EQ(bar->pageStep(), 1);
  EXPECT_EQ(twips::height(w.Frame1), 266000);
  EXPECT_EQ(w.Line1[0]->Y2, 195999);

  trascina(bar, 1000);
  EXPECT_EQ(twips::top(w.Frame1), -2000);
  EXPECT_EQ(twips::left(w.Frame1), 0);
  trascina(bar, bar->maximum());
  EXPECT_EQ(twips::top(w.Frame1), -65534);

  // An arrow and the track change the value, not the canvas.
  trascina(bar, 1000);
  QTest::mouseClick(bar, Qt::LeftButton, {}, parte(bar, QStyle::SC_ScrollBarAddLine).center());
  EXPECT_EQ(bar->value(), 1001);
  QTest::mouseClick(bar, Qt::LeftButton, {}, parte(bar, QStyle::SC_ScrollBarSubLine).center());
  QTest::mouseClick(bar, Qt::LeftButton, {}, parte(bar, QStyle::SC_ScrollBarSubLine).center());
  EXPECT_EQ(bar->value(), 999);
  EXPECT_EQ(twips::top(w.Frame1), -2000);
  trascina(bar, 10);
  EXPECT_EQ(twips::top(w.Frame1), -20);
}

// 110 links: the last row's main line at 275000, past the canvas and the
// range the bar had.
TEST(OutputDiagramScroll, EveryRowOfALongDiagramCanBeScrolledIntoView) {
  PLCSCENARI& w = conCollegamenti(110);
  ASSERT_EQ(w.NUMERO_RIGA, 110);
  ASSERT_EQ(w.Line2[110]->Y1, 275000);
  EXPECT_EQ(twips::height(w.Frame1), 275000 + 2500);
  EXPECT_EQ(w.Line1[0]->Y2, 275000);
  EXPECT_EQ(w.Line1[0]->height(), w.Frame1->height());  // the rail is drawn along the longer canvas

  QScrollBar* bar = w.VScroll1;
  EXPECT_GT(bar->maximum(), 32767);
  trascina(bar, bar->maximum());
  EXPECT_EQ(twips::top(w.Frame1), -2.0 * bar->maximum());
  const double alto = twips::top(w.Frame1);
  const QLabel* sotto = w.SOTTO1[110];
  EXPECT_GE(alto + w.Line2[110]->Y1, 0);
  EXPECT_LE(alto + twips::top(sotto) + twips::height(sotto), w.Height());
  // The smallest such value: one less leaves the lowest captions below.
  const double sotto7 = twips::top(w.SOTTO7[110]) + twips::height(w.SOTTO7[110]);
  EXPECT_LE(alto + sotto7, w.Height());
  EXPECT_GT(alto + 2 + sotto7, w.Height());
}
