// The pick-lists of analogue sources: the link editor's comparator source,
// the climate window's set-point and measuring sources and the DMX window's
// analogue command points, built from a real project.
#include <gtest/gtest.h>

#include <QComboBox>

#include "climate_lighting/dmx.h"
#include "climate_lighting/z_clima.h"
#include "fixtures/link_fixture.h"
#include "fixtures/point_list_fixture.h"
#include "kit/controls.h"
#include "link_editor/form9.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::Punto;
using fixtures::punto;
using fixtures::voci;

namespace {

MDIForm1& main() { return fixtures::mainWindow(); }

// The column name is joined into the statement because SQL parameters can't stand for identifiers,
// so pass a fixed column name. The value and the ID are bound, so quotes in a value do no harm.
void setColumn(int64_t id, const QString& column, const QString& value) {
  fixtures::connection().Execute("UPDATE nick SET " + column + " = ?1 WHERE ID = ?2", {value, QString::number(id)});
}

// IDs in the nick table of the points whose item data the tests check. The position of a point in
// a list depends on the sorting, its ID does not.
struct Progetto {
  int64_t potenziometro, sonda, valvola, canale3, canale201;
};

// Inputs of every letter that matters, a sensor that sends analogue events,
// relay outputs driven with and without a value, a calculation point and the
// gateway channels, one of them used as a command point.
Progetto progetto() {
  fixtures::newProject();
  LINGUE::ITALIANO();
  Progetto p{};
  p.sonda = punto({"000A01", "1", "1", "INPUT", "J", "Sonda"});
  punto({"000A01", "2", "2", "INPUT", "U", "Umidità"});
  p.potenziometro = punto({"000A01", "3", "3", "INPUT", "A", "Potenziometro dell'ingresso"});
  punto({"000A01", "4", "4", "INPUT", "P", "Pulsante"});
  // Letter A like the potentiometer but with no name; none of the expected lists has an empty
  // entry for it.
  punto({"000A01", "5", "5", "INPUT", "A", ""});
  punto({"000A01", "6", "6", "INPUT", "B", "Riferimento"});
  punto({"000A01", "7", "7", "INPUT", "a", "Minuscola"});  // letters are case-sensitive
  punto({"000BFF", "1", "1", "INPUT", "A", "Cancellato"});  // deleted module
  const int64_t lux = punto({"000F07", "9", "1", "SENSORE", "", "Lux esterna"});
  setColumn(lux, "S4", "  5D3");
  p.valvola = punto({"000C02", "10", "2", "RELE", "", "Valvola"});
  punto({"000C02", "11", "3", "RELE", "", "Luce"});
  punto({"000C02", "12", "4", "RELEV", "", "Ventola"});
  // No link reaches this output, and it appears in none of the expected lists.
  punto({"000C02", "17", "9", "RELE", "", "Fuori campo"});
  punto({"000D03", "9", "1", "CALCOLO_MEDIA", "", "Media"});
  // Valvola: two links with a value, listed once; Luce: no link with a value.
  fixtures::insertLink(1, "000C02/2", "000A01/1", "000100001", {{"modo_col", "100"}});
  fixtures::insertLink(2, "000C02/2", "000A01/3", "000100001", {{"modo_col", "100"}});
  // The pair 9 and 251 does not count as a value, so Luce stays out of the lists although a link
  // drives it.
  fixtures::insertLink(3, "000C02/3", "000A01/1", "000100001", {{"modo_col", "9"}, {"vacc", "251"}});
  // Text that is not a number and an empty field must read as no value instead of raising an
  // error.
  fixtures::insertLink(4, "000C02/3", "000A01/3", "000100001", {{"modo_col", "testo"}, {"vacc", ""}});
  // Here vacc alone carries the value, which is enough to bring Ventola into the climate lists.
  fixtures::insertLink(5, "000C02/4", "000A01/1", "000100001", {{"vacc", "10"}});
  // Must come before the two lookups below, which need the gateway's rows under code FFFEFF.
  main().CONTROLLA_PRESENZA_QWG();
  p.canale3 = fixtures::scalar("SELECT ID FROM nick WHERE codice = 'FFFEFF' AND campo = '3'").toLongLong();
  p.canale201 = fixtures::scalar("SELECT ID FROM nick WHERE codice = 'FFFEFF' AND campo = '201'").toLongLong();
  // The fixed value shown after channel 201; channel 255 gets none, so its text ends after "Valore
  // fisso ".
  setColumn(p.canale201, "Spec", "50");
  // The second identifier is the command side, so this link is what makes channel 3 read "IN USO".
  fixtures::insertLink(6, "000C02/1", "FFFEFF/3");
  return p;
}

// The expected order is not the order of insertion: Sonda is stored first but comes third, after
// Potenziometro and Riferimento. The inputs come before the sensor, then the outputs with a value,
// then the calculation point.
const QStringList kMisuratori = {"Potenziometro dell'ingresso", "Riferimento", "Sonda", "Umidità", "Lux esterna",
                                 "Valvola", "Ventola", "Media"};

}  // namespace

TEST(AnalogueSources, PidListsInPassOrderWithGatewayChannelsInTheSetPointListOnly) {
  const Progetto p = progetto();
  Z_CLIMA& clima = Forms::get<Z_CLIMA>();
  // A leftover entry: the exact comparison below fails if the rebuild appends instead of clearing
  // the list first.
  events::addItem(clima.Combo_misuratori, "vecchio");
  main().ELENCO_ANALOGICI_PER_PID();

  EXPECT_EQ(voci(clima.Combo_misuratori), kMisuratori);
  const QStringList impostatori = voci(clima.Combo_impostatori);
  // The 8 points plus 255 channels make 263 entries. This is an assertion that stops the test,
  // because the lines below index into the list.
  ASSERT_EQ(impostatori.size(), kMisuratori.size() + 255);
  EXPECT_EQ(impostatori.mid(0, kMisuratori.size()), kMisuratori);
  // Index 0 is channel 1, so channel n stands at n - 1: canali[200] is channel 201.
  const QStringList canali = impostatori.mid(kMisuratori.size());
  EXPECT_EQ(canali[0], "QWG  1");
  EXPECT_EQ(canali[2], "QWG  3     IN USO");
  EXPECT_EQ(canali[199], "QWG  200");
  EXPECT_EQ(canali[200], "QWG  201 ! Valore fisso 50");
  EXPECT_EQ(canali[254], "QWG  255 ! Valore fisso ");
  EXPECT_EQ(COLLEGATO, "");  // the answer for the last channel

  // Item data: the nick ID of each point.
  EXPECT_EQ(events::itemData(clima.Combo_misuratori, 0), p.potenziometro);
  EXPECT_EQ(events::itemData(clima.Combo_misuratori, 5), p.valvola);
  EXPECT_EQ(events::itemData(clima.Combo_impostatori, 2), events::itemData(clima.Combo_misuratori, 2));
  // The channels start after the 8 points, so channel 3 is at 8 + 2 = 10 and channel 201 at 8 +
  // 200 = 208.
  EXPECT_EQ(events::itemData(clima.Combo_impostatori, kMisuratori.size() + 2), p.canale3);
  EXPECT_EQ(events::itemData(clima.Combo_impostatori, kMisuratori.size() + 200), p.canale201);
}

TEST(AnalogueSources, DmxListLeavesOutValueFanOutputs) {
  progetto();
  main().ELENCO_ANALOGICI_PER_DMX();
  const QStringList dmx = voci(Forms::get<DMX>().Combo_ANALOGICI);
  QStringList attesi = kMisuratori;
  // Ventola is the RELEV output driven through vacc. Without it 7 points remain, so the list has 7
  // + 255 = 262 entries and channel 3 is at index 9.
  attesi.removeAll("Ventola");
  ASSERT_EQ(dmx.size(), attesi.size() + 255);
  EXPECT_EQ(dmx.mid(0, attesi.size()), attesi);
  EXPECT_EQ(dmx[attesi.size() + 2], "QWG  3     IN USO");
}

TEST(AnalogueSources, LinkEditorListMarksKindsAndLeavesOutTheChosenCommandPoint) {
  const Progetto p = progetto();
  QComboBox* box = Forms::get<Form9>().Combo2;
  // The chosen point is held as the text of its nick ID and has to be set before the list is
  // built, since the build leaves that point out.
  ID_COMANDO_SCELTO = QString::number(p.potenziometro);
  main().ELENCO_ANALOGICI();
  // Letter B takes the prefix MSG[79] and letter A, in the second half of the test, MSG[77].
  // Umidità, the outputs and the gateway channels, present in the climate lists, are absent here.
  EXPECT_EQ(voci(box), QStringList({MSG[79] + "Riferimento", "Sensore t° Sonda", "Evento  analogico  Lux esterna"}));
  EXPECT_EQ(events::itemData(box, 1), p.sonda);

  ID_COMANDO_SCELTO = QString::number(p.sonda);
  // The rebuild with another choice must bring the potentiometer back and drop Sonda, so nothing
  // of the first list may remain.
  main().ELENCO_ANALOGICI();
  EXPECT_EQ(voci(box), QStringList({MSG[77] + "Potenziometro dell'ingresso", MSG[79] + "Riferimento",
                                    "Evento  analogico  Lux esterna"}));
}

TEST(AnalogueSources, EmptyProjectGivesEmptyLists) {
  fixtures::newProject();
  Z_CLIMA& clima = Forms::get<Z_CLIMA>();
  main().ELENCO_ANALOGICI_PER_PID();
  // Without points the set-point list has no gateway channels either.
  EXPECT_EQ(clima.Combo_impostatori->count(), 0);
  EXPECT_EQ(clima.Combo_misuratori->count(), 0);
}

TEST(AnalogueSources, RadioPointsCountedOnlyWhenThereAreSome) {
  fixtures::newProject();
  // A mark to tell "left alone" from "set to 0": with no radio point the call must keep the 7.
  NUM_PUNTI_MODULO = 7;
  main().LEGGI_TIPO_radio();
  EXPECT_EQ(NUM_PUNTI_MODULO, 7);
  for (int i = 1; i <= 3; ++i) punto({"00124A", QString::number(i), QString::number(i), "INPUT", "P", "Radio"});
  punto({"00134B", "1", "1", "INPUT", "P", "Altro"});
  // Three points are on 00124A and one on 00134B, which is not counted. The result 3 also shows
  // that the count replaces the old 7 and is not added to it.
  main().LEGGI_TIPO_radio();
  EXPECT_EQ(NUM_PUNTI_MODULO, 3);
}
