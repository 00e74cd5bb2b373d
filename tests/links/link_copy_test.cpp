// Whole links for the wizards and the merge on a real project file: the
// scenario wizard's output rows, the links of a cloned zone, a merged link
// and the output of a link by its ID.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "fixtures/link_fixture.h"
#include "links/link_rows.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shell/mdiform1.h"
#include "wizards/scenari.h"

using namespace VARIABILI;
using fixtures::insertLink;
using fixtures::scalar;

namespace {

MDIForm1& main() { return fixtures::mainWindow(); }

// Distinct values for every column of a whole link, an apostrophe among them.
fixtures::Values wholeLinkValues(const QString& tag) {
  fixtures::Values values;
  for (const char* column : links::kWholeLinkColumns) values.emplace_back(column, tag + "'" + column);
  return values;
}

QStringList storedColumns(int64_t id) {
  QStringList out;
  for (const char* column : links::kWholeLinkColumns)
    out << scalar(QString("SELECT ") + column + " FROM associazioni WHERE ID = " + QString::number(id));
  return out;
}

// Loads output rows 1 to n of the wizard window, each time field "-".
SCENARI& wizardRows(int n) {
  SCENARI& w = Forms::get<SCENARI>();
  for (int j = 1; j <= n; ++j) {
    w.Check2.Load(j);
    w.Check3.Load(j);
    for (auto* texts : {&w.Text4, &w.Text5, &w.Text6}) texts->Load(j)->setText("-");
  }
  return w;
}

QString rowState(SCENARI& w, int j) {
  return QString("%1 %2 %3 %4 %5")
      .arg(int(w.Check2[j]->isChecked()))
      .arg(int(w.Check3[j]->isChecked()))
      .arg(w.Text4[j]->text(), w.Text5[j]->text(), w.Text6[j]->text());
}

}  // namespace

TEST(LinkCopy, WizardRowsFromTheWizardsLinks) {
  fixtures::newProject();
  const QString points[][2] = {{"9", "0A2015"}, {"10", "0A2015"}, {"11", "0B3075"}, {"12", "0B3075"}};
  for (int j = 1; j <= 4; ++j) {
    ELENCO_PUNTI_SCENARI.set(points[j - 1][0], j, 1);
    ELENCO_PUNTI_SCENARI.set(points[j - 1][1], j, 2);
  }
  SCENARI& w = wizardRows(4);
  const fixtures::Values timed{{"num_wizard", "7"},   {"opzione_wizard", "2"}, {"tempo_off1", "1"},
                               {"tempo_off2", "44"},  {"tempo_on1", "14"},     {"tempo_on2", "141"},
                               {"vacc", "80"},        {"PROG1", "*0A2015"}};
  insertLink(1, "0A2015/9", "045614/3", "000100000", timed);
  insertLink(2, "0A2015/10", "045614/3", "000100000", {{"num_wizard", "7"}, {"opzione_wizard", "1"}});
  // An extended programming string: the times are split in the extended base.
  insertLink(3, "0B3075/11", "045614/3", "000100000",
             {{"num_wizard", "7"}, {"opzione_wizard", "2"}, {"tempo_off1", "0"}, {"tempo_off2", "50"},
              {"tempo_on1", "1"}, {"tempo_on2", "44"}, {"vacc", "3"}, {"PROG1", "_0B3075"}});
  insertLink(4, "0B3075/12", "045614/3", "000100000", {{"num_wizard", "8"}, {"opzione_wizard", "1"}});

  NUMERO_WIZARD = "7";
  main().CERCA_LINK_NUMERO_WIZZ2(4);
  EXPECT_EQ(rowState(w, 1), "0 1 300 3725 80");
  EXPECT_EQ(rowState(w, 2), "1 0 - - -");
  EXPECT_EQ(rowState(w, 3), "0 1 5 70 3");
  EXPECT_EQ(rowState(w, 4), "0 0 - - -");  // a link of another wizard
  EXPECT_EQ(BASE_TEMPI, "ESTESO");

  // The wizard number is a value, never SQL.
  NUMERO_WIZARD = "8' OR '1'='1";
  main().CERCA_LINK_NUMERO_WIZZ2(4);
  EXPECT_EQ(rowState(w, 4), "0 0 - - -");
}

TEST(LinkCopy, ClonedZoneTakesOnlyTheLinksOfItsModules) {
  fixtures::newProject();
  // "0A2015" and "0B3075" written one after the other contain "150B30".
  insertLink(1, "0A2015/1", "045614/3", "000100000", wholeLinkValues("a"));
  fixtures::connection().Execute(
      "UPDATE associazioni SET identificativoRX = '0A2015/1', identificativoTX = '045614/3' WHERE ID = 1");
  insertLink(2, "150B30/2", "099914/1");
  insertLink(3, "0B3075/9", "0A2015/2");  // between two modules of the zone: once
  insertLink(4, "", "");                  // empty identifiers
  insertLink(5, "099914/1", "0B3075/1");
  insertLink(6, "0a2015/1", "099914/1");  // codes tell capitals from small letters
  insertLink(7, "099914/2", "45614/3");

  main().CERCA_ASS("0A20150B3075");
  ASSERT_EQ(ELENCO_LINK_MODULO(0, 0), "3");
  EXPECT_EQ(QStringList({ELENCO_LINK_MODULO(0, 1), ELENCO_LINK_MODULO(0, 2), ELENCO_LINK_MODULO(0, 3)}),
            QStringList({"1", "3", "5"}));
  EXPECT_EQ(ELENCO_LINK_MODULO(0, 4), "");
  QStringList copied;
  for (int c = 1; c <= 39; ++c) copied << ELENCO_LINK_MODULO(c, 1);
  EXPECT_EQ(copied, storedColumns(1));
  EXPECT_EQ(ELENCO_LINK_MODULO(2, 2), "0B3075/9");
  EXPECT_EQ(ELENCO_LINK_MODULO.UBound(0), 50);
  EXPECT_EQ(ELENCO_LINK_MODULO.UBound(1), 1000);

  // No module given: nothing, the empty identifiers included.
  main().CERCA_ASS("");
  EXPECT_EQ(ELENCO_LINK_MODULO(0, 0), "0");
  EXPECT_EQ(ELENCO_LINK_MODULO(0, 1), "");
}

TEST(LinkCopy, ClonedZoneOfMoreThanAThousandLinks) {
  fixtures::newProject();
  fixtures::connection().BeginTrans();
  for (int64_t id = 1; id <= 1500; ++id) insertLink(id, "0A2015/" + QString::number(id % 8 + 1), "045614/3");
  fixtures::connection().CommitTrans();
  main().CERCA_ASS("0A2015");
  EXPECT_EQ(ELENCO_LINK_MODULO(0, 0), "1500");
  EXPECT_EQ(ELENCO_LINK_MODULO(0, 1500), "1500");
  EXPECT_EQ(ELENCO_LINK_MODULO(2, 1500), "0A2015/5");
  EXPECT_EQ(ELENCO_LINK_MODULO(0, 1001), "1001");
}

TEST(LinkCopy, MergedLinkTakesTheNextId) {
  fixtures::newProject();
  const fixtures::Values other = wholeLinkValues("m");
  auto fill = [&](const QString& prog) {
    LINK_DA_UNIRE.ReDim({40});
    for (int i = 1; i <= 39; ++i) LINK_DA_UNIRE.set(other[static_cast<size_t>(i - 1)].second, i);
    LINK_DA_UNIRE.set(prog, 1);
  };
  // A project without links: ID 1, PROG as given (no mark).
  fill("");
  main().MERG_ASSOCIAZ();
  EXPECT_EQ(scalar("SELECT group_concat(ID) FROM associazioni"), "1");
  EXPECT_EQ(scalar("SELECT PROG FROM associazioni WHERE ID = 1"), "");

  insertLink(57, "0A2015/1", "045614/3");
  insertLink(3, "0A2015/2", "045614/3");
  fill("Pg");
  main().MERG_ASSOCIAZ();
  QStringList expected;
  for (const auto& [column, value] : other) expected << value;
  expected[0] = "Pg";
  EXPECT_EQ(storedColumns(58), expected);
  EXPECT_EQ(fixtures::count("associazioni"), 4);
}

TEST(LinkCopy, OutputOfALinkById) {
  fixtures::newProject();
  insertLink(5000000000, "0A2015/5", "045614/3");
  insertLink(2, "0A2015/x", "045614/3", "000100000", {{"OUT_RX", "x"}});
  ESITO_RICERCA_LINK = "prima";
  main().CERCA_MESS(5000000000);
  EXPECT_EQ(OUT_RX_TROVATO, 5);
  EXPECT_EQ(ESITO_RICERCA_LINK, "prima");
  main().CERCA_MESS(2);
  EXPECT_EQ(OUT_RX_TROVATO, 0);
  main().CERCA_MESS(77);
  EXPECT_EQ(OUT_RX_TROVATO, 0);
  EXPECT_EQ(ESITO_RICERCA_LINK, "NUOVO");
}
