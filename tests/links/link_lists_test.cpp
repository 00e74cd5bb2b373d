// The links of one point on a real project file: the link editor's list of
// what a command point drives, the shared list of the links of a point, and
// the maintenance rewrites.
#include <gtest/gtest.h>

#include <QListWidget>

#include "fixtures/link_fixture.h"
#include "kit/events.h"
#include "link_editor/form9.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::insertLink;
using fixtures::namePoint;
using fixtures::scalar;

namespace {

MDIForm1& main() { return fixtures::mainWindow(); }

void project() {
  fixtures::newProject();
  fixtures::nameModule("0A201E", "Display sala");
  fixtures::nameModule("0A202E", "SMS casa");
  fixtures::nameModule("0A207C", "Modbus caldaia");
  fixtures::nameModule("0A2004", "DMX luci");
  namePoint("0A207C", 3, "Registro tre");
  namePoint("0A207C", 11, "Registro undici");
  namePoint("0A2004", 10, "Canale dieci");
  namePoint("0A2015", 10, "Luce dell'ingresso");
  namePoint("045614", 3, "Pulsante sala");
}

// The entries of Form9.LISTA_COMANDATI as "text#item data".
QStringList entries() {
  QListWidget* list = Forms::get<Form9>().LISTA_COMANDATI;
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text() + "#" + QString::number(events::itemData(list, i));
  return out;
}

QString modo(int64_t id) { return scalar("SELECT modo_ FROM associazioni WHERE ID = " + QString::number(id)); }

}  // namespace

TEST(LinkLists, ReceiversOfACommandPoint) {
  project();
  insertLink(5000000000, "0A2015/2", "045614/3");  // a relay output
  insertLink(12, "0A207C/3", "045614/3");
  insertLink(4, "0A201E/7", "045614/3");
  insertLink(9, "0A2004/2", "045614/3");
  insertLink(10, "0A202E/1", "045614/3");
  insertLink(11, "0A2015/2", "045614/4");   // another input
  insertLink(13, "0A2016/5", "045614/3");   // a receiver point without a name row
  insertLink(5, "0A203E/1", "045614/3");    // a message module without its row: no name
  NUM_RIGHE_ELENCO = -1;
  main().LEGGI_COLLEGAMENTI("045614/3");
  EXPECT_EQ(entries(), QStringList({"Messaggio di Display sala#4", "Messaggio di #5", "Canale DMX di DMX luci#9",
                                    "Messaggio di SMS casa#10", "Modbus caldaia Registro tre#12", "#13",
                                    "Luce dell'ingresso#5000000000"}));
  EXPECT_EQ(NUM_RIGHE_ELENCO, 7);

  // A command point without links adds nothing and keeps the count.
  main().LEGGI_COLLEGAMENTI("045614/5");
  EXPECT_EQ(entries().size(), 7);
  EXPECT_EQ(NUM_RIGHE_ELENCO, 7);
}

TEST(LinkLists, ReceiversOfAGestureModule) {
  project();
  insertLink(1, "0A2004/2", "0B002A/105");
  insertLink(2, "0A207C/3", "0B002A/3");
  insertLink(3, "0A201E/1", "0B002A/110");
  insertLink(4, "0A2015/2", "0B002B/3");  // another module
  main().LEGGI_COLLEGAMENTI_GESTURE("0B002A/1");
  // Every input of the module; DMX and Modbus receivers by their point.
  EXPECT_EQ(entries(), QStringList({"Canale dieci#1", "Registro undici#2", "Messaggio di Display sala#3"}));
  EXPECT_EQ(NUM_RIGHE_ELENCO, 3);
}

TEST(LinkLists, LinksOfAPoint) {
  project();
  insertLink(7, "0A2015/2", "045614/3", "000100000", {{"opzione", "P"}});
  insertLink(3, "0A2015/2", "0B002A/9", "000100000", {{"opzione", "T"}});  // a command point without a name row
  insertLink(8, "0A2016/1", "045614/3");
  const QString pointId = scalar("SELECT ID FROM nick WHERE codice = '045614' AND campo = '3'");

  // The gateway export calls it inside its own walk of RS: the walk goes on.
  main().RS.Open("Select * From nick Order by ID", main().CN);
  main().RS.MoveNext();
  const QString walked = main().RS.text("nick");
  main().LEGGI_CHI_LO_COMANDA("0A2015/2");
  EXPECT_EQ(main().RS.text("nick"), walked);

  EXPECT_EQ(ELENCO_COLLEGATI.lastRow(), 2);
  EXPECT_EQ(ELENCO_COLLEGATI.lastColumn(), 8);
  EXPECT_EQ(ELENCO_COLLEGATI.cell(0, 0), "2");
  auto row = [](int64_t r) {
    QStringList cells;
    for (int c = 0; c <= 8; ++c) cells << ELENCO_COLLEGATI.cell(r, c);
    return cells;
  };
  EXPECT_EQ(row(1), QStringList({"", "0B002A/9", "", "T", "", "0", "0", "0", ""}));
  EXPECT_EQ(row(2), QStringList({"", "045614/3", "Pulsante sala", "P", pointId, "0", "0", "0", ""}));
  EXPECT_EQ(NUM_RIGHE_ELENCO, 2);

  // The receivers of a command point: column 1 only, the first one in (1, 1).
  main().LEGGI_I_COMANDATI("045614/3");
  EXPECT_EQ(ELENCO_COLLEGATI.cell(0, 0), "2");
  EXPECT_EQ(row(1), QStringList({"", "0A2015/2", "", "", "", "", "", "", ""}));
  EXPECT_EQ(ELENCO_COLLEGATI.cell(2, 1), "0A2016/1");

  // A point without links: the single cell "0", the count kept.
  main().LEGGI_CHI_LO_COMANDA("0A2015/3");
  EXPECT_EQ(ELENCO_COLLEGATI.lastRow(), 0);
  EXPECT_EQ(ELENCO_COLLEGATI.lastColumn(), 0);
  EXPECT_EQ(ELENCO_COLLEGATI.cell(0, 0), "0");
  EXPECT_EQ(NUM_RIGHE_ELENCO, 2);
}

TEST(LinkLists, MaintenanceRewrites) {
  project();
  const struct {
    QString before, after;
  } modes[] = {{"000100003", "000100001"}, {"000100004", "000100002"}, {"000100002", "000100003"},
               {"00010000R", "00010000R"}, {"0001", "0001"}};
  int64_t id = 0;
  for (const auto& m : modes) insertLink(++id, "0A2015/" + QString::number(id), "045614/3", m.before);
  insertLink(99, "0A2015/1", "045614/4", "000100003");
  main().AGGIORNA_INGRESSI("045614/3");
  for (int64_t i = 1; i <= id; ++i) {
    EXPECT_EQ(modo(i), modes[i - 1].after) << i;
    EXPECT_EQ(scalar("SELECT opzione FROM associazioni WHERE ID = " + QString::number(i)), "t");
  }
  EXPECT_EQ(modo(99), "000100003");  // another command point

  insertLink(20, "0B3075/1", "045614/3", "000000009", {{"settimana", "00000000"}, {"tempo_on1", "5"}});
  insertLink(21, "0B3075/1", "045614/4", "000000001", {{"settimana", "00000000"}, {"tempo_on1", "5"}});
  insertLink(22, "0B3075/1", "045614/5", "000000009", {{"settimana", "0"}});
  main().AGGIORNA_TEMPI_MODO9("0B3075/1", "000000123", "11");
  auto cols = [](int64_t i) {
    return scalar("SELECT tempo_on1 || '|' || settimana FROM associazioni WHERE ID = " + QString::number(i));
  };
  EXPECT_EQ(cols(20), "123|01100000");
  EXPECT_EQ(cols(21), "5|00000000");
  EXPECT_EQ(cols(22), "123|0");
  main().AGGIORNA_TEMPI_MODO9("0B3075/1", "000000045", "2");
  EXPECT_EQ(cols(20), "045|02100000");
}
