// Descriptions of the links that drive a user point, in the shared table and
// in the link editor's list of commanders.
#include <gtest/gtest.h>

#include <QListWidget>

#include "fixtures/link_fixture.h"
#include "link_editor/form9.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::insertLink;
using fixtures::insertRow;
using fixtures::namePoint;

namespace {

// Checks how the links that drive one receiving point are described, both in the shared table
// ASSOCIATI_A_UTILIZZATORE and in the Form9 list. Each test first calls project(), which fills a
// new project with named points, a module, a logic and two links that matter to event
// descriptions. It then sets the global LINK_IDENTIFICATIVO_RX and calls
// LEGGI_ASSOCIATI_A_UTILIZZATORE, which takes the receiver from that global and only the caller's
// name as argument. The last test calls TESTA_EVENTO directly and reads its answer from
// NOTA_EVENTO.
MDIForm1& main() { return fixtures::mainWindow(); }

// The list's entries as "text#ID".
QStringList listEntries() {
  QStringList out;
  QListWidget* list = Forms::get<Form9>().LISTA_COMANDANTI;
  // The link ID travels in the item's user data, not in its text, so joining the two shows at once
  // that each description sits on the right link.
  for (int i = 0; i < list->count(); ++i)
    out << list->item(i)->text() + "#" + QString::number(list->item(i)->data(Qt::UserRole).value<qint64>());
  return out;
}

void project() {
  // The new project has to come first, since the rows below are inserted into it.
  fixtures::newProject();
  // The expected texts are the Italian ones, so the language is fixed here.
  LINGUE::ITALIANO();
  TIPO_UTILIZZATORE.clear();
  namePoint("045614", 2, "Luce dell'ingresso");
  namePoint("045614", 12, "Uscita scale");
  namePoint("045614", 13, "Uscita scenario", "3");
  namePoint("045614", 5, "(COMANDO) Luce");
  namePoint("045614", 34, "Sincro");
  insertRow("attive", {{"ID", "1"}, {"Codice", "0B002A"}, {"nome", "Placca sala"}});
  insertRow("logiche_HW", {{"ID", "1"}, {"Codice", "045614"}, {"NOME2", "Notte"}});
  // Output 4 of 045614 reports its events; output 5 does not.
  insertLink(900, "045614/4", "099914/1", "000100000");
  // Differs from link 900 in the fourth character of the mode, 0 instead of 1, and that alone
  // decides whether the output counts as reporting events.
  insertLink(901, "045614/5", "099914/1", "000000000");
}

}  // namespace

TEST(LinkDescriptions, EditorListHoldsBracketDescriptionAndId) {
  project();
  // The highest ID goes in first, so the expected lists also prove that links come out in ID order
  // and not in the order of insertion.
  insertLink(40000, "0A2015/1", "045614/10", "000000000", {{"opzione", "T"}});
  // In the mode, the fifth character gives the "on" side of the bracket and the fourth the "off"
  // side; a 0 turns that side into NO.
  insertLink(3, "0A2015/1", "045614/2", "000110000", {{"opzione", "P"}, {"tempo_on1", "1"}, {"tempo_on2", "44"}});
  insertLink(5, "0A2015/1", "045614/20", "000100000", {{"opzione", "E"}});
  insertLink(6, "0A2015/1", "045614/5", "000100000", {{"opzione", "I"}});
  insertLink(7, "0A2015/1", "045614/29", "000010000", {{"opzione", "ES"}});
  insertLink(8, "0A2015/2", "045614/2");  // another output

  LINK_IDENTIFICATIVO_RX = "0A2015/1";
  main().LEGGI_ASSOCIATI_A_UTILIZZATORE("form9");
  EXPECT_EQ(listEntries(), QStringList({" {  on  -  off  } Luce dell'ingresso#3", " {  NO  -  off } Evento di Uscita scale#5",
                                        " {  on   -  NO } Notte   TUTTI Veri#7",
                                        " {  NO  - NO } Luce dell'ingresso   Pulsante tenuto #40000"}));
  // Row 0 holds the count and rows 1 to 5 the links, so five links give six rows.
  ASSERT_EQ(ASSOCIATI_A_UTILIZZATORE.size(), 6u);
  ASSERT_EQ(ASSOCIATI_A_UTILIZZATORE[1].size(), 21u);
  EXPECT_EQ(ASSOCIATI_A_UTILIZZATORE[0][0], "5");
  const std::vector<QString>& first = ASSOCIATI_A_UTILIZZATORE[1];
  // The on time joins its two bytes, high one first: 1 * 256 + 44 = 300.
  EXPECT_EQ(QStringList({first[0], first[1], first[2], first[6], first[7], first[10], first[11], first[16]}),
            QStringList({"Luce dell'ingresso", "3", "P", "300", "0", "Luce dell'ingresso", "045614/2",
                         "Ingresso contatto pulsante"}));
  // The link from a point that stands for another keeps an empty row.
  EXPECT_EQ(ASSOCIATI_A_UTILIZZATORE[3], std::vector<QString>(21));
  // Link 6 keeps its place as row 3 and is counted in the 5, though the list leaves it out; so
  // 40000 is row 5 here but the fourth list entry.
  EXPECT_EQ(ASSOCIATI_A_UTILIZZATORE[5][1], "40000");
  EXPECT_EQ(ASSOCIATI_A_UTILIZZATORE[5][16], "Pulsante tenuto ");

  // Other callers, "Form9" spelt with a capital included, leave the list alone.
  for (const char* caller : {"Form9", "scenari", "service"}) {
    LINK_IDENTIFICATIVO_RX = "0A2015/2";
    main().LEGGI_ASSOCIATI_A_UTILIZZATORE(caller);
    // The count of 1 shows the table was rebuilt for the new receiver, while the list still has
    // the four entries of the first call.
    EXPECT_EQ(ASSOCIATI_A_UTILIZZATORE[0][0], "1");
    EXPECT_EQ(listEntries().size(), 4) << caller;
  }

  // A point without links: the 2 x 2 table and an empty list.
  LINK_IDENTIFICATIVO_RX = "0A2015/3";
  main().LEGGI_ASSOCIATI_A_UTILIZZATORE("form9");
  EXPECT_EQ(ASSOCIATI_A_UTILIZZATORE, std::vector<std::vector<QString>>({{"0", ""}, {"", ""}}));
  // The four older entries were still in the list before this call, so an empty list proves that
  // it was cleared.
  EXPECT_TRUE(listEntries().isEmpty());
}

TEST(LinkDescriptions, DescriptionsByInputCode) {
  project();
  struct Case {
    QString tx, code, receiver, modo;
    QString entry;
  };
  // Some codes shift the input number away from the named point: T 10, n 58 and TA 202 all lead to
  // point 2, and E 20 to point 12. The last two cases differ only in the receiver's output:
  // 0B3075/1 shows modo_col and vacc as "05" and "12", 0B3075/9 has no bracket.
  const Case cases[] = {
      {"0B002A/73", "d", "0A2015/1", "000110000", " {  on  -  off  } Placca sala >GESTURE  Pad 1  Colpetti"},
      {"0B002A/3", "P", "0A2015/1", "000110000", " {  on  -  off  } Placca sala >GESTURE  Pad 3  Tocco "},
      {"0B002A/10", "T", "0A2015/1", "000110000", " {  on  -  off  } Placca sala >GESTURE Pad 2"},
      {"045614/34", "P", "0A2015/1", "000110000", " {  on  -  off  } SINCRO"},
      {"045614/3", "P", "0A2015/1", "000110000", " {  on  -  off  } --"},
      {"045614/3", "a", "0A2015/1", "000110000", " {  on  -  off  } Soglia  impostata  da "},
      {"045614/21", "E", "0A2015/1", "000110000", " {  on  -  off  } Evento di Uscita scenario (Scenario non ancora comandato) "},
      {"045614/22", "E", "0A2015/1", "000110000", " {  on  -  off  } Evento di    (NOME CANCELLATO)"},
      {"045614/20", "A", "0A2015/1", "000110000", " {  on  -  off  } Evento di Uscita scale"},
      {"045614/22", "A", "0A2015/1", "000110000",
       QString::fromUtf8(" {  on  -  off  } Evento di   (Non è generato da nessun collegamento)")},
      {"045614/1", "EP", "0A2015/1", "000110000", " {  on  -  off  } AVVISO PRESENZA modulo  045614"},
      {"045614/202", "TA", "0A2015/1", "000110000", " {  on  -  off  } Luce dell'ingresso"},
      {"045614/58", "n", "0A2015/1", "000110000", " {  on  -  off  } Luce dell'ingresso   Secondo impulso"},
      {"045614/2", "P", "0B3075/1", "000110000", " { 05   -   12 } Luce dell'ingresso"},
      {"045614/2", "P", "0B3075/9", "000110000", "Luce dell'ingresso"},
  };
  int64_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE((c.code + " " + c.tx + " " + c.receiver).toStdString());
    // Links 900 and 901 must survive, because the event cases depend on them; the IDs given below
    // stay far under 900.
    fixtures::connection().Execute("DELETE FROM associazioni WHERE ID < 900");
    insertLink(++id, c.receiver, c.tx, c.modo, {{"opzione", c.code}, {"modo_col", "5"}, {"vacc", "12"}});
    LINK_IDENTIFICATIVO_RX = c.receiver;
    main().LEGGI_ASSOCIATI_A_UTILIZZATORE("form9");
    EXPECT_EQ(listEntries(), QStringList(c.entry + "#" + QString::number(id)));
  }
}

TEST(LinkDescriptions, EventTest) {
  project();
  // The output comes from the second argument: the /9 is the same in both calls, yet the answers
  // differ.
  main().TESTA_EVENTO("045614/9", "4");
  EXPECT_EQ(NOTA_EVENTO, "");
  main().TESTA_EVENTO("045614/9", "5");
  EXPECT_EQ(NOTA_EVENTO, "    (NON PIU' DISPONIBILE)");
}
