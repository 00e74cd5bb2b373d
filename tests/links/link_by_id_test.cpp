// One link by its ID on a real project file: the description the link
// editor shows, and the source kind of the service window's inspector.
#include <gtest/gtest.h>

#include "fixtures/link_fixture.h"
#include "shared/lingue.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::insertLink;
using fixtures::namePoint;

namespace {

MDIForm1& main() { return fixtures::mainWindow(); }

void project() {
  fixtures::newProject();
  LINGUE::ITALIANO();
  namePoint("045614", 3, "Pulsante sala");
  namePoint("045614", 4, "Luce dell'ingresso");
  namePoint("045614", 12, "Uscita scale");
  namePoint("045614", 20, "Flag venti");
  namePoint("045614", 34, "Variatore notte");
  namePoint("045614", 44, "Pid cucina");
  namePoint("0A2015", 8, "Punto otto");
  namePoint("0A2015", 10, "Luce cucina");
  namePoint("0A2015", 17, "Uscita nove");
  namePoint("0A2015", 11, "MESSAGGIO allarme");
  fixtures::connection().Execute("DELETE FROM nick WHERE codice = 'FFFEFF'");
  namePoint("FFFEFF", 40, "Canale 40");
  fixtures::nameModule("0B002A", "Placca sala");
}

QString describe(int64_t id) {
  main().CERCA_LINK_PER_ID(id);
  return DESCRIZIONE_LINK;
}

}  // namespace

TEST(LinkById, DescriptionOfAStoredLink) {
  project();
  insertLink(7, "0A2015/2", "045614/3", "00010000",
             {{"on_", "255"}, {"off_", "0"}, {"tempo_on1", "1"}, {"tempo_on2", "44"}, {"tempo_off1", ""},
              {"tempo_off2", "2"}, {"tempo_asp1", "0"}, {"tempo_asp2", "3"}});
  EXPECT_EQ(describe(7),
            "045614/3  --->   0A2015/2\r\n"
            "Pulsante sala   --->   Luce cucina\r\n"
            "T.ON=300      T.RIT.ACCENSIONE=2       T.RIT.SPEGNIMENTO=3\r\n"
            "Modo=00010000\r\n"
            "EVENTO SI  \r\n"
            "Valore on=255 Valore off=0\r\n");
  EXPECT_EQ(ESITO_RICERCA_LINK, "ESISTE_GIA");

  // Every option word, in its order; the infrared word first for an emitter
  // (type "07"); only eight characters of the mode are shown.
  insertLink(8, "0A2007/2", "045614/3", "110111111", {{"on_", "1"}, {"off_", "2"}});
  EXPECT_EQ(describe(8).split("\r\n").at(4),
            "BLOCCA/SBLOCCA" "USA VALORE COMPARATO  " "EVENTO SI  " "CONSIDERA INGRESSO INVERTITO  "
            "PASSO PASSO  " "TEMPO RETRIG. ");
  EXPECT_EQ(describe(8).split("\r\n").at(3), "Modo=11011111");
  insertLink(9, "0A2007/2", "045614/3", "00000000");
  EXPECT_EQ(describe(9).split("\r\n").at(4), "COMANDA");
}

TEST(LinkById, MessagesAndHighOutputs) {
  project();
  // A receiver whose name begins with "MESSAGGIO": four lines, no final CR LF.
  insertLink(1, "0A2015/3", "045614/3", "01000100");
  EXPECT_EQ(describe(1), "045614/3  --->   0A2015/3\r\nPulsante sala   --->   MESSAGGIO allarme\r\n\r\nModo=01000100");

  // Output 9 and above: no times, only two of the remarks.
  insertLink(2, "0A2015/9", "045614/3", "01011111", {{"on_", "5"}, {"off_", "6"}, {"tempo_on2", "9"}});
  EXPECT_EQ(describe(2),
            "045614/3  --->   0A2015/9\r\n"
            "Pulsante sala   --->   Uscita nove\r\n"
            "\r\n"
            "Modo=01011111\r\n"
            "USA VALORE COMPARATO  CONSIDERA INGRESSO INVERTITO  \r\n"
            "Valore on=5 Valore off=6\r\n");

  // An output number that is not a number reads as 0: point 8, with times.
  insertLink(3, "0A2015/x", "045614/3", "00000000", {{"OUT_RX", "x"}});
  EXPECT_EQ(describe(3).split("\r\n").mid(1, 2),
            QStringList({"Pulsante sala   --->   Punto otto",
                         "T.ON=0      T.RIT.ACCENSIONE=0       T.RIT.SPEGNIMENTO=0"}));

  // An unknown ID leaves the description as it was.
  DESCRIZIONE_LINK = "prima";
  main().CERCA_LINK_PER_ID(5000000000);
  EXPECT_EQ(ESITO_RICERCA_LINK, "NUOVO");
  EXPECT_EQ(DESCRIZIONE_LINK, "prima");
}

TEST(LinkById, SourceTextsByEventNumber) {
  project();
  struct Case {
    QString tx;
    QString source;      // second line before the arrow
    QString serviceKind; // INFO_PER_SERVICE
  };
  const Case cases[] = {
      {"045614/4", "Luce dell'ingresso", ""},
      {"045614/12", "Luce dell'ingresso", "Tenuto"},
      {"045614/20", "Evento di Uscita scale", "Evento di "},
      {"045614/25", "", ""},
      {"045614/30", "Evento logica di ", "Evento logica di "},
      {"0B002A/110", "GESTURE Placca sala", "GESTURE Placca sala"},
      {"045614/136", "Evento di Flag venti", "Evento di "},
      {"045614/150", "Variatore virtuale  Variatore notte", ""},
      {"045614/157", "", ""},
      {"045614/160", "Pid Pid cucina", ""},
      {"FFFEFF/40", "Canale 40", ""},  // a gateway channel names its point whatever the number
  };
  int64_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tx.toStdString());
    insertLink(++id, "0A2015/2", c.tx);
    EXPECT_EQ(describe(id).split("\r\n").at(1), c.source + "   --->   Luce cucina");
    DESCRIZIONE_SORGENTE = "prima";
    main().INFO_PER_SERVICE(static_cast<double>(id));
    EXPECT_EQ(DESCRIZIONE_SORGENTE, c.serviceKind);
  }
  // No link: an empty source kind.
  DESCRIZIONE_SORGENTE = "prima";
  main().INFO_PER_SERVICE(99);
  EXPECT_EQ(DESCRIZIONE_SORGENTE, "");
}
