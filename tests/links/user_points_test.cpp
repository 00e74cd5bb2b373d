// The link editor's user-point list and the message and channel lists,
// built from a real project file.
#include <gtest/gtest.h>

#include "fixtures/point_list_fixture.h"
#include "link_editor/form9.h"
#include "projectdb/database.h"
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

// Every group of the list, with data that tells the orders apart: ID order
// differs from name order and from table order for the RGB outputs, the
// dimmers and the relays, and the later groups have the earlier names.
void ogniGruppo() {
  newProject();
  // RGB: module 000233 is in the table first but has the higher IDs.
  punto({"000233", "9", "1", "RGB", "", "Alfa rosso", "", "", 20});
  punto({"000233", "10", "2", "RGB", "", "Alfa verde", "", "", 21});
  punto({"000233", "11", "3", "RGB", "", "", "", "", 22});
  punto({"000133", "9", "4", "RGB", "", "Zeta rosso", "N", "", 10});
  punto({"000133", "10", "5", "RGB", "", "Zeta verde", "", "", 11});
  punto({"000133", "11", "6", "RGB", "", "Zeta blu", "", "", 12});
  punto({"000312", "9", "1", "DIMMER_N", "", "Dimmer A", "", "", 30});
  punto({"000312", "10", "2", "DIMMER", "", "Dimmer Z", "", "", 5});
  // Relays of every kind: table order B D A C, ID order D C B A.
  punto({"000412", "10", "2", "RELEV", "", "Z luce B", "", "", 40});
  punto({"000412", "12", "4", "RELEZ", "", "Z luce D", "", "", 38});
  punto({"000412", "9", "1", "RELEFn", "", "Z luce A", "", "X", 41});
  punto({"000412", "11", "3", "RELE", "", "Z luce C", "", "", 39});
  const char* gruppi[][2] = {{"I_VIRT", "Y virtuale"},      {"I_VIRT_X", "Y virtuale bis"},
                             {"INDICATORE", "X indicatore"}, {"LIMITE", "W limite"},
                             {"VCITOF", "V citofono"},       {"SPIA", "U spia 2"},
                             {"SPIA", "U spia 1"},           {"LUMINOSITA", "T luminosita"},
                             {"B_LUCE", "S luce"},           {"MODULATORE", "R modulatore"},
                             {"REGOLATORE", "Q regolatore"}, {"IR", "P ir"}};
  int64_t id = 100;
  for (const auto& [tipo, nome] : gruppi) punto({"000512", "9", "7", tipo, "", nome, "", "", ++id});
  // Kinds that no group takes (letter case counts; most groups take one exact kind).
  for (const char* tipo : {"INPUT", "rele", "Spia", "IR2", "INDICATORE_X"})
    punto({"000612", "1", "1", tipo, "P", QString("A ") + tipo, "", "", ++id});
  punto({"0007FF", "9", "1", "RELE", "", "A cancellato", "", "", ++id});
  modulo("00071E", "Primo");
  modulo("00081E", "Secondo");
  modulo("00092E", "SLAVE");
  modulo("000A2E", "Testi");
  modulo("000B3E", "SLAVE");
  modulo("000C3E", "Gsm");
  modulo("000D04", "SLAVE");
  punto({"000E7C", "1", "1", "REG", "", "Pressione", "N", "S", 200});
  punto({"000E7C", "2", "2", "REG", "", "", "", "", 201});
  punto({"000E7C", "3", "3", "RELE", "", "Z pompa", "", "", 202});
}

// Row r of the list as "text|id|number|kind|ris|usc|code|spare".
QString riga(int r) {
  QStringList c;
  for (int k : {1, 0, 2, 3, 4, 5, 6, 7}) c << ELENCO_UTILIZZATORI(r, k);
  return c.join('|');
}

TEST(UserPoints, EveryGroupInItsPlaceWithItsColumns) {
  ogniGruppo();
  fixtures::mainWindow().CARICA_PUNTI_UTILIZZATORI();
  const QStringList attese = {
      // RGB outputs and dimmers in ID order; an unnamed channel keeps its blanks.
      "RGB --->  Zeta rosso  Zeta verde  Zeta blu|10|4|RGB|N||000133|",
      "RGB --->  Alfa rosso  Alfa verde  |20|1|RGB|||000233|",
      "Dimmer Z|5|2|DIMMER|||000312|",
      "Dimmer A|30|1|DIMMER_N|||000312|",
      // Then the groups in their fixed order, each by name.
      "Z luce A|41|1|RELEFn|||000412|",
      "Z luce B|40|2|RELEV|||000412|",
      "Z luce C|39|3|RELE|||000412|",
      "Z luce D|38|4|RELEZ|||000412|",
      "Z pompa|202|3|RELE|||000E7C|",
      "Y virtuale|101|7|I_VIRT|||000512|",
      "Y virtuale bis|102|7|I_VIRT_X|||000512|",
      "X indicatore|103|7|INDICATORE|||000512|",
      "W limite|104|7|LIMITE|||000512|",
      "V citofono|105|7|VCITOF|||000512|",
      "U spia 1|107|7|SPIA|||000512|",
      "U spia 2|106|7|SPIA|||000512|",
      "T luminosita|108|7|LUMINOSITA|||000512|",
      "S luce|109|7|B_LUCE|||000512|",
      "R modulatore|110|7|MODULATORE|||000512|",
      "Q regolatore|111|7|REGOLATORE|||000512|",
      "P ir|112|7|IR|||000512|",
      // Whole modules: the first 1E only, 2E and 3E without SLAVE, every DMX.
      "Messaggio di Primo|1||OUT_SERIALE|||00071E|",
      "Messaggio di Testi|4||OUT_SERIALE|||000A2E|",
      "Messaggio di Gsm|6||SMS|||000C3E|",
      "Canale DMX di SLAVE|7||DMX|||000D04|",
      // Every named point of a MODBUS module, with its Usc.
      "MODBUS Pressione|200|1|REG|N|S|000E7C|",
      "MODBUS Z pompa|202|3|RELE|||000E7C|",
  };
  QStringList righe;
  for (int r = 0; r < editor().Combo_UTILIZZATORI->count(); ++r) {
    righe << riga(r);
    EXPECT_EQ(editor().Combo_UTILIZZATORI->itemText(r), ELENCO_UTILIZZATORI(r, 1)) << r;
  }
  EXPECT_EQ(righe, attese);
}

TEST(UserPoints, AnUnreadableTableSkipsItsStepButThePointQueryFailsTheBuild) {
  ogniGruppo();
  // The module table gone: the module entries are skipped, the rest is listed.
  connection().Execute("DROP TABLE attive");
  fixtures::mainWindow().CARICA_PUNTI_UTILIZZATORI();
  const QStringList lista = voci(editor().Combo_UTILIZZATORI);
  EXPECT_EQ(lista.size(), 23);
  EXPECT_EQ(lista.filter("Messaggio").size(), 0);
  EXPECT_EQ(lista.last(), "MODBUS Z pompa");
  // The point table gone: the first query fails and the caller gets the error.
  connection().Execute("ALTER TABLE nick RENAME TO vecchi");
  EXPECT_THROW(fixtures::mainWindow().CARICA_PUNTI_UTILIZZATORI(), db::Error);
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
