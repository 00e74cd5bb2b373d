// The link editor's user-point list and the message and channel lists,
// built from a real project file.
#include <gtest/gtest.h>

#include "fixtures/point_list_fixture.h"
#include "link_editor/form9.h"
#include "platform/database.h"
#include "shared/lingue.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace fixtures;
using namespace VARIABILI;

namespace {

Form9& editor() { return Forms::get<Form9>(); }

// RGB, dimmers, relays of several kinds, a virtual input, two 1E message
// modules, 2E / 3E / DMX modules named "SLAVE" and otherwise, a MODBUS
// module and a deleted module.
void impianto() {
  newProject();
  modulo("000133", "Colori");
  punto({"000133", "9", "1", "RGB", "", "Rosso"});
  punto({"000133", "10", "2", "RGB", "", "Verde"});
  punto({"000133", "11", "3", "RGB", "", "Blu"});
  punto({"000133", "1", "1", "INPUT", "P", "Tasto"});
  punto({"000212", "9", "4", "DIMMER", "", "Faretti"});
  punto({"000265", "9", "5", "DIMMER_N", "", "Interno"});
  punto({"000311", "9", "6", "RELEFn", "", "Zeta luce"});
  punto({"000311", "10", "7", "RELE", "", "Luce dell'ingresso"});
  punto({"000311", "11", "8", "RELEV", "", ""});
  punto({"000311", "12", "9", "SPIA", "", "Spia allarme"});
  punto({"000311", "13", "10", "I_VIRT", "", "Scenario sera"});
  punto({"0004FF", "9", "11", "RELE", "", "Cancellato"});
  modulo("00051E", "Primo");
  modulo("00061E", "Secondo");
  modulo("00072E", "SLAVE");
  modulo("00082E", "Testi");
  modulo("00093E", "SLAVE");
  modulo("000A3E", "Gsm");
  modulo("000B04", "SLAVE");
  punto({"000C7C", "1", "1", "REG", "", "Pressione", "N"});
  punto({"000C7C", "2", "2", "REG", "", ""});
}

TEST(UserPoints, GroupsInOrderAndEveryItemReadsItsRow) {
  impianto();
  fixtures::mainWindow().CARICA_PUNTI_UTILIZZATORI();
  const QStringList expected = {
      "RGB --->  Rosso  Verde  Blu",  // RGB entry
      "Faretti", "Interno",           // dimmers in ID order
      "Luce dell'ingresso", "Zeta luce",  // relays of every kind, by name
      "Scenario sera",                    // virtual inputs
      "Spia allarme",
      "Messaggio di Primo",  // only the first 1E module
      "Messaggio di Testi",  // 2E named SLAVE left out
      "Messaggio di Gsm",    // 3E named SLAVE left out
      "Canale DMX di SLAVE", "MODBUS Pressione"};
  EXPECT_EQ(voci(editor().Combo_UTILIZZATORI), expected);
  for (int r = 0; r < editor().Combo_UTILIZZATORI->count(); ++r)
    EXPECT_EQ(ELENCO_UTILIZZATORI(r, 1), editor().Combo_UTILIZZATORI->itemText(r)) << r;
  // Columns of an RGB, a module and a MODBUS entry.
  EXPECT_EQ(ELENCO_UTILIZZATORI(0, 3), "RGB");
  EXPECT_EQ(ELENCO_UTILIZZATORI(0, 2), "1");
  EXPECT_EQ(ELENCO_UTILIZZATORI(7, 3), "OUT_SERIALE");
  EXPECT_EQ(ELENCO_UTILIZZATORI(7, 6), "00051E");
  EXPECT_EQ(ELENCO_UTILIZZATORI(9, 3), "SMS");
  EXPECT_EQ(ELENCO_UTILIZZATORI(10, 3), "DMX");
  EXPECT_EQ(ELENCO_UTILIZZATORI(11, 4), "N");
  EXPECT_EQ(ELENCO_UTILIZZATORI(11, 6), "000C7C");
}

TEST(UserPoints, FiltersByModuleAndName) {
  impianto();
  struct Caso {
    QString modulo, cerca, escludi;
    QStringList attese;
  };
  const Caso casi[] = {
      // The module filter reads a deleted module too; module and MODBUS entries stay.
      {"0004", "", "", {"Cancellato", "Messaggio di Primo", "Messaggio di Testi", "Messaggio di Gsm",
                        "Canale DMX di SLAVE", "MODBUS Pressione"}},
      {"", "LUCE", "zeta", {"Luce dell'ingresso"}},
      {"", "messaggio", "", {"Messaggio di Primo", "Messaggio di Testi", "Messaggio di Gsm"}},
      // Apostrophes and % in a filter are text, never SQL.
      {"", "dell'", "", {"Luce dell'ingresso"}},
      {"00'%", "", "", {"Messaggio di Primo", "Messaggio di Testi", "Messaggio di Gsm", "Canale DMX di SLAVE",
                        "MODBUS Pressione"}},
  };
  for (const Caso& c : casi) {
    editor().Text17->setText(c.modulo);
    editor().Text16->setText(c.cerca);
    editor().Text160->setText(c.escludi);
    fixtures::mainWindow().CARICA_PUNTI_UTILIZZATORI();
    EXPECT_EQ(voci(editor().Combo_UTILIZZATORI), c.attese) << c.modulo.toStdString() << c.cerca.toStdString();
  }
}

TEST(UserPoints, ListsPastFiveThousandRowsKeepItemAndRowTogether) {
  newProject();
  {
    db::Transaction t(connection());
    for (int i = 0; i < 5100; ++i)
      punto({"0001" "12", QString::number(9 + i % 8), QString::number(i), "RELE",
             "", QString("Luce %1").arg(i, 5, 10, QChar('0'))});
    t.commit();
  }
  fixtures::mainWindow().CARICA_PUNTI_UTILIZZATORI();
  ASSERT_EQ(editor().Combo_UTILIZZATORI->count(), 5100);
  for (int r : {0, 5000, 5001, 5099}) EXPECT_EQ(ELENCO_UTILIZZATORI(r, 1), editor().Combo_UTILIZZATORI->itemText(r));
}

// ---- messages and channels ----

void messaggi(const QString& codice, const QStringList& nomi) {
  for (int i = 0; i < nomi.size(); ++i)
    punto({codice, QString::number(i + 1), QString::number(i + 1), "MSG", "", nomi[i]});
}

TEST(MessageLists, NewLinkOffersMessagesUpToTheLastNamedOne) {
  newProject();
  LINGUE::ITALIANO();
  messaggi("00011E", {"Uno", "", "Tre", ""});
  messaggi("00022E", {"Uno", "", "Tre", ""});
  messaggi("000304", {"", "Palco"});
  struct Caso {
    QString codice, tipo;
    QStringList lista1;
    int lista2;
  };
  const Caso casi[] = {
      {"00011E", "1E", {"Uno", "SENZA NOME", "Tre"}, 3},
      {"00022E", "2E", {"Annulla tutti i messaggi", "Uno", "SENZA NOME", "Tre"}, 3},
      {"000304", "04", {"1  ", "2  Palco"}, 0},
  };
  for (const Caso& c : casi) {
    CODICE_MODULO = c.codice;
    TIPO_MODULO = c.tipo;
    fixtures::mainWindow().ELENCO_MESSAGGI();
    EXPECT_EQ(voci(editor().List1), c.lista1) << c.codice.toStdString();
    EXPECT_EQ(editor().List2->count(), c.lista2);
  }
  // A module without rows leaves the lists as they were.
  CODICE_MODULO = "00091E";
  fixtures::mainWindow().ELENCO_MESSAGGI();
  EXPECT_EQ(voci(editor().List1).size(), 2);
}

TEST(MessageLists, ExistingLinkPreselectsItsChoice) {
  newProject();
  LINGUE::ITALIANO();
  messaggi("00011E", {"M1", "M2", "M3", "M4", "M5", "M6"});
  messaggi("00022E", {"A", "", "C", "D"});
  messaggi("00033E", {"S1", "S2", "S3"});
  messaggi("000404", {"K1", "K2", "K3"});
  struct Caso {
    QString codice, dato13, modo;
    void (MDIForm1::*metodo)();
    QStringList lista1, lista2;
  };
  const Caso casi[] = {
      {"00011E", "10", "", &MDIForm1::ELENCO_MESSAGGI_SCELTI_1E, {"M1"}, {}},
      {"00011E", "01", "", &MDIForm1::ELENCO_MESSAGGI_SCELTI_1E, {"M5"}, {}},
      {"00011E", "F", "", &MDIForm1::ELENCO_MESSAGGI_SCELTI_1E, {"M1", "M2", "M3", "M4"}, {}},
      {"00022E", QString(22, '0'), "0001", &MDIForm1::ELENCO_MESSAGGI_SCELTI_2E, {"Annulla tutti i messaggi"}, {}},
      // Message 3 follows an unnamed one: found by its number, not its position.
      {"00022E", "0304", "0000", &MDIForm1::ELENCO_MESSAGGI_SCELTI_2E, {"C", "D"}, {}},
      // A stored number that names no message is skipped.
      {"00022E", "0902", "0000", &MDIForm1::ELENCO_MESSAGGI_SCELTI_2E, {}, {}},
      {"00033E", "0300000000" "0300000000", "", &MDIForm1::ELENCO_MESSAGGI_SCELTI_3E, {"S3"}, {"--"}},
      {"00033E", "09", "", &MDIForm1::ELENCO_MESSAGGI_SCELTI_3E, {}, {}},
      {"000404", "0102", "", &MDIForm1::ELENCO_MESSAGGI_SCELTI_DMX, {"1  K1", "2  K2"}, {}},
      {"000404", "FF", "", &MDIForm1::ELENCO_MESSAGGI_SCELTI_DMX, {}, {}},
  };
  for (const Caso& c : casi) {
    CODICE_MODULO = c.codice;
    LINK_DATO13 = c.dato13;
    LINK_MODO = c.modo;
    (fixtures::mainWindow().*c.metodo)();
    EXPECT_EQ(scelte(editor().List1), c.lista1) << c.codice.toStdString() << " " << c.dato13.toStdString();
    EXPECT_EQ(scelte(editor().List2), c.lista2) << c.codice.toStdString() << " " << c.dato13.toStdString();
  }
}

}  // namespace
