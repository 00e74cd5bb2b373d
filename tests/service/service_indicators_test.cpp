// The indicator panel: the rows of a 30-module project, the selection, the
// scroll bands, the cells per type, the input cells coloured by input
// events, the name popup and the green mark; and the link inspector of a
// relay or flag cell.
#include <QElapsedTimer>
#include <QTest>

#include "service/service_panels_fixture.h"
#include "shared/variabili_liste.h"

using namespace VARIABILI;
using service_fixture::frame;

namespace {

constexpr uint32_t kGrey = 0xC0C0C0, kGreen = 0xC0FFC0, kLightRed = 0xC0C0FF;

// The cells of slot i that are visible.
QList<int> visibleCells(const SERVICE& w, int slot) {
  QList<int> out;
  for (int n = 1; n <= 32; ++n)
    if (w.spia(slot).cell[n].visible) out << n;
  return out;
}
QList<int> range(int from, int to) {
  QList<int> out;
  for (int n = from; n <= to; ++n) out << n;
  return out;
}

class ThirtyModules : public service_fixture::Service {
 protected:
  void SetUp() override {
    Service::SetUp();
    // 28 more modules: 30 with the two of the service fixture.
    for (int m = 0; m < 28; ++m)
      service_fixture::storeModule(QStringLiteral("%1").arg(0x4000 + m, 4, 16, QChar('0')).toUpper() + "11",
                                   "Modulo " + QString::number(m), "P");
    service_fixture::listModules();
  }
};

class Indicators : public service_fixture::Panels {
 protected:
  SERVICE& openPanel() {
    SERVICE& w = open();
    fixtures::click(w.Command2);
    return w;
  }
  static int slotOf(const SERVICE& w, const QString& code) {
    for (int i = 1; i <= 500; ++i)
      if (w.ELENCO_MODULI_SPIE(i, 0) == code) return i;
    return 0;
  }
};

}  // namespace

TEST_F(ThirtyModules, RowsSelectionAndScrolling) {
  SERVICE& w = open();
  fixtures::click(w.Command2);
  ASSERT_EQ(w.ELENCO_MODULI_SPIE(0, 0), "30");
  for (int r = 1; r <= 30; ++r) {
    SCOPED_TRACE(r);
    const IndicatorSlot& s = w.spia(r);
    EXPECT_EQ(s.shown, r <= 25);
    if (r > 25) continue;
    EXPECT_EQ(s.top, 300 * r - 240);
    const QString code = w.ELENCO_MODULI_SPIE(r, 0);
    EXPECT_EQ(s.code, " " + code + "  TZ " + code.mid(4, 2));
    ClickLabel* label = w.spiaWidget(r, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(twips::top(label), 300 * r - 240);
    EXPECT_EQ(label->text(), s.code);
  }
  EXPECT_EQ(w.Combo1->count(), 31);
  EXPECT_EQ(w.Combo1->itemText(0), "Aggiungi modulo");

  fixtures::click(w.Command12);  // "VUOTA"
  for (int r = 1; r <= 30; ++r) EXPECT_FALSE(w.spia(r).shown) << r;
  const QString code = w.ELENCO_MODULI_SPIE(17, 0);
  fixtures::pick(w.Combo1, code);
  EXPECT_TRUE(w.Timer1->Enabled());
  EXPECT_EQ(w.Timer1->Interval(), 50);
  ASSERT_TRUE(fixtures::waitFor([&] { return w.spia(17).shown; }, 1000));
  EXPECT_EQ(w.spia(17).top, 60);
  EXPECT_FALSE(w.Timer1->Enabled());
  for (int r = 1; r <= 30; ++r)
    if (r != 17) EXPECT_FALSE(w.spia(r).shown) << r;

  // The drag of the scroll box, by bands of 200.
  fixtures::click(w.Command13);  // "TUTTI"
  w.VScroll1->setSliderDown(true);
  w.VScroll1->setSliderPosition(32767);
  w.VScroll1->setSliderDown(false);
  EXPECT_EQ(w.PRIMA_RIGA_SPIE, 163);
  w.VScroll1->setSliderDown(true);
  w.VScroll1->setSliderPosition(399);
  w.VScroll1->setSliderDown(false);
  EXPECT_EQ(w.PRIMA_RIGA_SPIE, 1);
  ASSERT_TRUE(fixtures::waitFor([&] { return !w.Timer1->Enabled(); }, 1000));
  EXPECT_TRUE(w.spia(1).shown);
}

TEST(ServiceIndicatorsEmpty, AProjectWithoutModulesListsOnlyTheAddChoice) {
  service_fixture::Bench bench;
  bench.prepare();
  fixtures::connection().Execute("DELETE FROM nick");
  fixtures::connection().Execute("DELETE FROM attive");
  service_fixture::listModules();
  SERVICE& w = bench.open();
  EXPECT_EQ(w.Combo1->count(), 1);
  EXPECT_EQ(w.Combo1->itemText(0), "Aggiungi modulo");
  EXPECT_FALSE(w.spia(1).shown);
}

TEST_F(Indicators, CellsShownByTypeCode) {
  SERVICE& w = openPanel();
  struct Case {
    QString code;
    QList<int> cells;
  };
  const std::vector<Case> cases = {
      {"4D4D16", range(1, 4) + range(9, 11)},
      {"6F6F7B", range(1, 6) + range(17, 32)},
      {"7A7A04", {}},
      {"2B2A11", range(1, 4) + range(9, 16) + range(17, 32)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.toStdString());
    const int slot = slotOf(w, c.code);
    ASSERT_GT(slot, 0);
    EXPECT_TRUE(w.spia(slot).shown);
    EXPECT_EQ(visibleCells(w, slot), c.cells);
    for (int n = 1; n <= 32; ++n) EXPECT_EQ(w.spiaWidget(slot, n)->isVisible(), c.cells.contains(n)) << n;
  }
}

TEST_F(Indicators, InputEventsColourTheInputCellsOfEveryRowOfTheirAddress) {
  SERVICE& w = openPanel();
  const int slot = slotOf(w, "2B2A11");
  struct Case {
    QString body;
    uint32_t colour;
    QString caption;
  };
  const std::vector<Case> cases = {{"82B2A03FB", kLightRed, "251"}, {"82B2A0309", kGreen, "9"},
                                   {"82B2A0305", 0, "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.toStdString());
    receive(w, frame(c.body));
    EXPECT_EQ(w.spia(slot).cell[3].back, c.colour);
    EXPECT_EQ(w.spia(slot).cell[3].caption, c.caption);
    EXPECT_EQ(w.spiaWidget(slot, 3)->text(), c.caption);
  }
  // Events 9 and 133, and frames of 12 or 14 characters, change nothing.
  receive(w, frame("82B2A09FB"));
  receive(w, frame("82B2A85FB"));
  receive(w, frame("82B2A03F"));
  receive(w, frame("82B2A03FB1"));
  EXPECT_EQ(w.spia(slot).cell[3].caption, "5");
  for (int n : {1, 2, 4}) EXPECT_EQ(w.spia(slot).cell[n].back, kGrey);

  // A row not selected keeps its cells and shows them when selected again.
  fixtures::click(w.Command12);
  receive(w, frame("82B2A01FB"));
  EXPECT_EQ(w.spiaWidget(slot, 1), nullptr);
  fixtures::pick(w.Combo1, "2B2A11");
  ASSERT_TRUE(fixtures::waitFor([&] { return w.spiaWidget(slot, 1) != nullptr; }, 1000));
  EXPECT_EQ(w.spiaWidget(slot, 1)->text(), "251");
}

TEST_F(Indicators, InputNamePopupAndRowMark) {
  SERVICE& w = openPanel();
  const int slot = slotOf(w, "2B2A11");
  EXPECT_EQ(w.Timer2->Interval(), 2500);
  fixtures::click(w.spiaWidget(slot, 2));
  EXPECT_TRUE(w.Label12->isVisible());
  EXPECT_EQ(w.Label12->text(), "Ingresso B");
  EXPECT_EQ(twips::left(w.Label12), 7600 + 350);
  EXPECT_EQ(twips::top(w.Label12), w.spia(slot).top);
  EXPECT_TRUE(w.spia(slot).cell[2].border);
  EXPECT_TRUE(w.Timer2->Enabled());
  // Shortened on the control after that check: a second click restarts it,
  // and the popup stays its whole interval from that click (measured from
  // before the click: a busy machine only makes the measure longer).
  w.Timer2->setInterval(600);
  waits::serveEventsFor(400);
  QElapsedTimer sinceSecondClick;
  sinceSecondClick.start();
  fixtures::click(w.spiaWidget(slot, 2));
  ASSERT_TRUE(fixtures::waitFor([&] { return !w.Label12->isVisible(); }, 20000));
  EXPECT_GE(sinceSecondClick.elapsed(), 600);
  EXPECT_FALSE(w.spia(slot).cell[2].border);
  EXPECT_FALSE(w.Timer2->Enabled());

  // An unnamed input (input 8 has no name on 2B2A; the type shows only 4,
  // so use the popup's own rule through the click of input 4 of 4D4D16).
  const int shutters = slotOf(w, "4D4D16");
  fixtures::click(w.spiaWidget(shutters, 1));
  EXPECT_EQ(w.Label12->text(), "Tapparella 1");

  fixtures::click(w.spiaWidget(slot, 0));
  EXPECT_TRUE(w.spia(slot).codeOpaque);
  EXPECT_TRUE(w.spiaWidget(slot, 0)->autoFillBackground());
  EXPECT_EQ(w.spiaWidget(slot, 0)->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0x80));
  fixtures::click(w.spiaWidget(slot, 0));
  EXPECT_FALSE(w.spia(slot).codeOpaque);
  EXPECT_FALSE(w.spiaWidget(slot, 0)->autoFillBackground());
}

TEST_F(Indicators, AnUnnamedInputShowsNoPopup) {
  fixtures::connection().Execute("UPDATE nick SET nick = '' WHERE codice = '2B2A11' AND campo = '3'");
  service_fixture::listModules();
  SERVICE& w = openPanel();
  const int slot = slotOf(w, "2B2A11");
  fixtures::click(w.spiaWidget(slot, 3));
  EXPECT_FALSE(w.Label12->isVisible());
  EXPECT_FALSE(w.spia(slot).cell[3].border);
  EXPECT_FALSE(w.Timer2->Enabled());
}

// More modules than row slots: the table takes them all and the combo lists
// them; rows beyond slot 500 are never shown and their frames colour nothing.
TEST(ServiceIndicatorsMany, ModulesBeyondTheSlotsAreListedButNeverShown) {
  service_fixture::Bench bench;
  bench.prepare();
  const int n = 1200;
  ELENCO_MODULI_PROGETTO.ReDim({n, 70, 1});
  ELENCO_MODULI_PROGETTO.set(QString::number(n), 0, 0, 0);
  for (int m = 1; m <= n; ++m) {
    ELENCO_MODULI_PROGETTO.set(QStringLiteral("%1").arg(m, 4, 16, QChar('0')).toUpper() + "11", m, 0, 0);
    ELENCO_MODULI_PROGETTO.set("Modulo " + QString::number(m), m, 1, 0);
  }
  SERVICE& w = bench.open();
  EXPECT_EQ(w.Combo1->count(), n + 1);
  EXPECT_EQ(w.ELENCO_MODULI_SPIE(1100, 0), "044C11");
  EXPECT_THROW(w.spia(501), std::out_of_range);
  bench.receive(w, service_fixture::frame("8044C03FB"));
  bench.receiveUntil("(1A044CFF}", [] { return true; });
  bench.receive(w, service_fixture::frame("8000103FB"));
  EXPECT_EQ(w.spia(1).cell[3].caption, "251");
  fixtures::click(w.Command2);
  w.VScroll1->setSliderDown(true);
  w.VScroll1->setSliderPosition(32767);
  w.VScroll1->setSliderDown(false);
  ASSERT_TRUE(fixtures::waitFor([&] { return !w.Timer1->Enabled(); }, 1000));
  EXPECT_TRUE(w.spia(163).shown);
  EXPECT_TRUE(w.spia(187).shown);
  EXPECT_FALSE(w.spia(188).shown);
  EXPECT_TRUE(dialogs::shown().empty());
}
