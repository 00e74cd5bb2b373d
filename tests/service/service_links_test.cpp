// The link inspector: a relay or flag cell lists the links that drive its
// point, with the mode notes and the times as the technician reads them;
// the marker and the link frame follow the clicked cell.
#include <QTest>

#include "fixtures/fit.h"
#include "service/service_panels_fixture.h"
#include "shared/variabili_links.h"

using namespace VARIABILI;

namespace {

class LinkInspector : public service_fixture::Panels {
 protected:
  void SetUp() override {
    Panels::SetUp();
    // Six more modules after 7A7A04, so that rows 13 and 14 are shown.
    for (int m = 0; m < 6; ++m)
      service_fixture::storeModule("8" + QString::number(m) + "0011", "Riserva " + QString::number(m), "R");
    service_fixture::listModules();
    using fixtures::insertLink;
    // Into output 2 of 012011, stored out of ID order.
    insertLink(5, "012011/2", "2B2A11/2", "000100100",
               {{"opzione", "P"}, {"on_", "255"}, {"off_", "0"}, {"tempo_on1", "0"}, {"tempo_on2", "75"}});
    insertLink(3, "012011/2", "2B2A11/1", "000001010", {{"opzione", "P"}, {"on_", "0"}, {"off_", "0"}});
    insertLink(9, "012011/2", "2B2A11/3", "010000000", {{"opzione", "a"}, {"on_", "100"}, {"off_", "0"}});
    // Into flag 9 of 0A1B11.
    insertLink(20, "0A1B11/9", "2B2A11/4", "000010000", {{"opzione", "P"}, {"on_", "0"}, {"off_", "0"}});
    // Extended times on the new-generation module.
    insertLink(30, "5E5E75/1", "2B2A11/5", "000000000",
               {{"opzione", "P"}, {"tempo_off1", "0"}, {"tempo_off2", "25"}, {"tempo_on1", "0"},
                {"tempo_on2", "7"}, {"settimana", "010"}});
  }
  SERVICE& openPanel() {
    SERVICE& w = open();
    fixtures::click(w.Command2);
    return w;
  }
  static QStringList row(const SERVICE& w, int r) {
    QStringList out;
    for (int c = 0; c < 17; ++c) out << w.MSFlexGrid1->TextMatrix(r, c);
    return out;
  }
};

}  // namespace

TEST_F(LinkInspector, ARelayCellListsTheLinksOfItsPointInIdOrder) {
  SERVICE& w = openPanel();
  ASSERT_EQ(w.ELENCO_MODULI_SPIE(1, 0), "012011");
  fixtures::click(w.spiaWidget(1, 10));
  EXPECT_EQ(LINK_IDENTIFICATIVO_RX, "012011/2");
  EXPECT_TRUE(w.Frame10->isVisible());
  EXPECT_TRUE(w.Shape1->isVisible());
  EXPECT_EQ(twips::left(w.Shape1), 11000 - 20);
  EXPECT_EQ(twips::top(w.Shape1), 60 - 20);
  EXPECT_EQ(w.Label140->text(), "Utilizzatore     -->  Cucina 10");
  EXPECT_EQ(twips::top(w.Frame10), 1000 + 60 + 250);

  EXPECT_EQ(row(w, 0), (QStringList{"    Comandato da   ", "  Codice ", "Modo", "       Modo   ", "ON dopo", "Note",
                                    "T max on", "Note", "OFF dopo", "Note", " Soglia on", " Soglia off",
                                    " Evento on", " Evento off", "  ", "", ""}));
  const double widths[17] = {3500, 1100, 500, 2600, 1000, 550, 1000, 550, 1000, 550, 900, 900, 900, 900, 900, 900, 900};
  // Widths are kept in whole pixels of 15 twips; a column is wider where
  // its heading needs it, so that every heading shows whole.
  for (int c = 0; c < 17; ++c) {
    EXPECT_GE(w.MSFlexGrid1->ColWidth(c), widths[c] - 15) << c;
    EXPECT_EQ(fit::missingHeading(w.MSFlexGrid1, c), 0) << c << " " << w.MSFlexGrid1->TextMatrix(0, c).toStdString();
  }
  // The frame lies in the work area beside the menu strip, its grid inside it.
  EXPECT_FALSE(fit::overlap(w.Frame10, w.Shape_sinistra));
  EXPECT_TRUE(fit::onWindow(w.Frame10).contains(fit::onWindow(w.MSFlexGrid1)));
  EXPECT_TRUE(w.rect().contains(fit::onWindow(w.Frame10)));
  ASSERT_EQ(w.MSFlexGrid1->Rows(), 4);
  QStringList codes;
  for (int r = 1; r <= 3; ++r) codes << w.MSFlexGrid1->TextMatrix(r, 1);
  EXPECT_EQ(codes, (QStringList{"2B2A11/1", "2B2A11/2", "2B2A11/3"}));
  // Mode notes: step by step after the inverted input; one-way thresholds;
  // the compared value.
  EXPECT_TRUE(w.MSFlexGrid1->TextMatrix(1, 3).endsWith("Ing. Inv.  PASSO PASSO  "));
  EXPECT_TRUE(w.MSFlexGrid1->TextMatrix(2, 3).endsWith("Solo accendeSolo spegne"));
  EXPECT_TRUE(w.MSFlexGrid1->TextMatrix(3, 3).endsWith("Compara con il valore impostato"));
  // A normal time of 75 with the note of character 7 of the mode.
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(2, 6), "1' 15,0''");
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(2, 7), "t  ric");
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(2, 12), "SI");
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(2, 10), "255");
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 4), "");  // no time, no note
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 5), "");

  // The same cell again closes; a third click opens again.
  fixtures::click(w.spiaWidget(1, 10));
  EXPECT_FALSE(w.Frame10->isVisible());
  EXPECT_FALSE(w.Shape1->isVisible());
  fixtures::click(w.spiaWidget(1, 10));
  EXPECT_TRUE(w.Frame10->isVisible());
  EXPECT_TRUE(w.Shape1->isVisible());
  // A click in the grid makes column 2 of the row current.
  const QRect cell = w.MSFlexGrid1->visualRect(w.MSFlexGrid1->model()->index(2, 0));
  QTest::mouseClick(w.MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(w.MSFlexGrid1->Row(), 2);
  EXPECT_EQ(w.MSFlexGrid1->Col(), 2);
}

TEST_F(LinkInspector, FlagCellsExtendedTimesAndPlacement) {
  SERVICE& w = openPanel();
  ASSERT_EQ(w.ELENCO_MODULI_SPIE(2, 0), "0A1B11");
  fixtures::click(w.spiaWidget(2, 17));
  EXPECT_EQ(LINK_IDENTIFICATIVO_RX, "0A1B11/9");
  ASSERT_EQ(w.MSFlexGrid1->Rows(), 2);
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 1), "2B2A11/4");
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 13), "SI");

  const int nuova = 8;
  ASSERT_EQ(w.ELENCO_MODULI_SPIE(nuova, 0), "5E5E75");
  fixtures::click(w.spiaWidget(nuova, 9));
  EXPECT_EQ(BASE_TEMPI, "ESTESO");
  ASSERT_EQ(w.MSFlexGrid1->Rows(), 2);
  EXPECT_EQ(row(w, 1).mid(4, 6), (QStringList{"2,5''", "t  ric", "", "", "", ""}));

  // A point without links: the header row only.
  fixtures::click(w.spiaWidget(1, 9));
  EXPECT_EQ(w.MSFlexGrid1->Rows(), 1);
  EXPECT_EQ(w.Label140->text(), "Utilizzatore     -->  Cucina 9");

  // Row 13 (cell top 3660, at most half of 7500) opens below, row 14 above.
  ASSERT_EQ(w.spia(13).top, 3660);
  fixtures::click(w.spiaWidget(13, 9));
  EXPECT_EQ(twips::top(w.Frame10), 1000 + 3660 + 250);
  fixtures::click(w.spiaWidget(14, 9));
  EXPECT_EQ(twips::top(w.Frame10), 1000 + 3960 - 2200);

  // Scrolling hides marker and frame.
  w.VScroll1->setSliderDown(true);
  w.VScroll1->setSliderPosition(250);
  w.VScroll1->setSliderDown(false);
  EXPECT_FALSE(w.Frame10->isVisible());
  EXPECT_FALSE(w.Shape1->isVisible());
}

// Every cell shows whole, the longest times and notes included, and the
// frame leaves the indicator panel's scroll bar free to use.
TEST_F(LinkInspector, EveryCellShowsWholeBesideTheScrollBar) {
  // Into output 3 of 012011: the longest time of the normal base (2h 59'
  // 59''), each time with the note of a time not restarted.
  fixtures::insertLink(40, "012011/3", "2B2A11/6", "000000000",
                       {{"opzione", "P"}, {"on_", "0"}, {"off_", "0"}, {"tempo_on1", "42"}, {"tempo_on2", "47"},
                        {"tempo_off1", "42"}, {"tempo_off2", "47"}, {"tempo_asp1", "42"}, {"tempo_asp2", "47"}});
  SERVICE& w = openPanel();
  ASSERT_TRUE(w.VScroll1->isVisible());
  for (int point : {10, 11}) {
    SCOPED_TRACE(point);
    fixtures::click(w.spiaWidget(1, point));
    ASSERT_TRUE(w.Frame10->isVisible());
    ASSERT_GT(w.MSFlexGrid1->Rows(), 1);
    QPoint at;
    EXPECT_EQ(fit::missingInAnyCell(w.MSFlexGrid1, &at), 0)
        << "row " << at.y() << " column " << at.x() << ": " << w.MSFlexGrid1->TextMatrix(at.y(), at.x()).toStdString();
    EXPECT_FALSE(fit::overlap(w.Frame10, w.VScroll1));
    fixtures::click(w.spiaWidget(1, point));  // closes it again
  }
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 6), "2h  59' 59''");
  EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 7), "t non r");
}
