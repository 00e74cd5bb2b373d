// Reading modules into the current module record and the existence tests.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace fixtures;
using namespace VARIABILI;

namespace {

// Checks how the main window finds modules and loads them into the global module record. Each test
// plants rows, and often old values in the globals, then calls a reader and looks at STATO_MODULO
// together with the fields that should change or stay. LEGGI_MODULO and CONTROLLA_MODULO take a
// full code, while VERIFICA_MODULO and VERIFICA_SE_ATTIVO work on the four-character address and
// shorten the caller's string to it.
void point(int id, const QString& code, int campo, const QString& ris = QString()) {
  insertRow("nick", {{"ID", QString::number(id)},
                     {"n_ins", "1"},
                     {"codice", code},
                     {"campo", QString::number(campo)},
                     {"Ris", ris},
                     {"nick", code + "/" + QString::number(campo)}});
}

}  // namespace

TEST(ModuleRead, CodeWithoutRowsKeepsTheRecordButEmptiesThePoints) {
  newProject();
  // The old values make the difference visible between a field that is emptied and one that is
  // left alone.
  NUM_PUNTI_MODULO = 12;
  MODULO_NOME = "Precedente";
  MODULO_SET[1] = "1EA";
  LOGICA_NOME[1] = "Gruppo";
  LOGICA_PRESENTE = "SI";
  PUNTI_NICK.assign(20, "vecchio");
  mainWindow().LEGGI_MODULO("00A011");
  EXPECT_EQ(STATO_MODULO, "NUOVO_MODULO");
  // The point arrays are resized as well as emptied: 20 old names become 256 blank entries,
  // indices 0 to 255, with points counted from 1.
  EXPECT_EQ(PUNTI_NICK, std::vector<QString>(256));
  EXPECT_EQ(PUNTI_ID, std::vector<QString>(256));
  EXPECT_EQ(LOGICA_PRESENTE, "");
  EXPECT_EQ(NUM_PUNTI_MODULO, 12);
  EXPECT_EQ(MODULO_NOME, "Precedente");
  EXPECT_EQ(MODULO_SET[1], "1EA");
  EXPECT_EQ(LOGICA_NOME[1], "Gruppo");
}

TEST(ModuleRead, PointRowsWithoutSettingsRowEmptyTheSettingsOnly) {
  newProject();
  // Only point 1 carries the "N" in Ris, and that is enough to set MODULO_NUO for the whole
  // module.
  for (int p = 1; p <= 3; ++p) point(p, "00A011", p, p == 1 ? "N" : "");
  point(4, "00B011", 1, "n");
  MODULO_NOME = "Precedente";
  MODULO_SET[1] = "1EA";
  MODULO_MODO2 = "FF0000000000";
  mainWindow().LEGGI_MODULO("00A011");
  EXPECT_EQ(STATO_MODULO, "MODULO_ESISTENTE");
  EXPECT_EQ(NUM_PUNTI_MODULO, 3);
  EXPECT_EQ(PUNTI_NICK[3], "00A011/3");
  EXPECT_EQ(PUNTI_NICK[4], "");
  EXPECT_EQ(MODULO_NUO, "NUO");
  // Without a settings row the SET values are cleared but the name stays, so MODULO_NOME may still
  // belong to the module read before.
  EXPECT_EQ(MODULO_SET[1], "");
  EXPECT_EQ(MODULO_NOME, "Precedente");
  // The masks are this module's own: it has none.
  EXPECT_EQ(MODULO_MODO2, "");

  mainWindow().LEGGI_MODULO("00B011");  // a lower-case n is not a 64-point module
  EXPECT_EQ(MODULO_NUO, "");
}

TEST(ModuleRead, CountingAndAddressTests) {
  newProject();
  point(1, "0020FF", 1);
  point(2, "0020FF", 2);
  point(3, "002011", 1);
  insertRow("attive", {{"ID", "1"}, {"Codice", "002011"}});

  // The argument is a variable because the call cuts it in place, here from eight characters to
  // "0020".
  QString code = "002011AB";
  mainWindow().VERIFICA_MODULO(code);
  EXPECT_EQ(code, "0020");
  EXPECT_EQ(STATO_MODULO, "MODULO_ESISTENTE");
  EXPECT_EQ(CODICE_TROVATO, "0020FF");
  // Rows are counted per address, whatever the type: two of 0020FF and one of 002011.
  EXPECT_EQ(NUM_PUNTI_MODULO, 3);

  // For an unknown address the count is not reset, so callers must look at STATO_MODULO before
  // using NUM_PUNTI_MODULO.
  NUM_PUNTI_MODULO = 9;
  code = "0021";
  mainWindow().VERIFICA_MODULO(code);
  EXPECT_EQ(STATO_MODULO, "NUOVO_MODULO");
  EXPECT_EQ(CODICE_TROVATO, "");
  EXPECT_EQ(NUM_PUNTI_MODULO, 9);

  mainWindow().CONTROLLA_MODULO("002011");
  EXPECT_EQ(STATO_MODULO, "MODULO_ESISTENTE");
  // This test matches the full code, so the two rows of the deleted module at the same address do
  // not count.
  EXPECT_EQ(NUM_PUNTI_MODULO, 1);
  mainWindow().CONTROLLA_MODULO("003011");
  EXPECT_EQ(STATO_MODULO, "NUOVO_MODULO");
  EXPECT_EQ(NUM_PUNTI_MODULO, 1);

  // The type asked for differs from the stored 002011; sharing the address 0020 is enough for a
  // match.
  code = "002014";
  mainWindow().VERIFICA_SE_ATTIVO(code);
  EXPECT_EQ(code, "0020");
  EXPECT_EQ(STATO_MODULO, "MODULO_ESISTENTE");
  code = "00_0";  // a pattern character matches only itself
  mainWindow().VERIFICA_SE_ATTIVO(code);
  EXPECT_EQ(STATO_MODULO, "NUOVO_MODULO");
}

// A module whose type has no points (a radio device, 35) is its settings
// row alone: it exists by that row, and holds its address by it, also where
// a module deleted there left its rows. A settings row alone is no module of
// a type that has points.
TEST(ModuleRead, AModuleWhoseTypeHasNoPointsExistsByItsSettingsRow) {
  newProject();
  insertRow("attive", {{"ID", "1"}, {"Codice", "005B35"}, {"nome", "Cancello"}, {"SET4", "1"}});
  insertRow("attive", {{"ID", "2"}, {"Codice", "006011"}, {"nome", "Senza punti"}});
  point(1, "0070FF", 1);
  insertRow("attive", {{"ID", "3"}, {"Codice", "007035"}, {"nome", "Porta"}});

  // The 9 shows that a module found by its settings row sets the count to 0, while the unknown
  // 005C35 below leaves it at 9.
  NUM_PUNTI_MODULO = 9;
  mainWindow().CONTROLLA_MODULO("005B35");
  EXPECT_EQ(STATO_MODULO, "MODULO_ESISTENTE");
  EXPECT_EQ(NUM_PUNTI_MODULO, 0);
  NUM_PUNTI_MODULO = 9;
  mainWindow().CONTROLLA_MODULO("005C35");
  EXPECT_EQ(STATO_MODULO, "NUOVO_MODULO");
  EXPECT_EQ(NUM_PUNTI_MODULO, 9);
  mainWindow().CONTROLLA_MODULO("006011");
  EXPECT_EQ(STATO_MODULO, "NUOVO_MODULO");

  struct Case {
    const char* typed;
    const char* state;
    const char* found;
  };
  // At 0070 both a deleted module's point row and a live settings row exist, and the live code
  // 007035 is the one reported.
  for (const Case& c : {Case{"005B", "MODULO_ESISTENTE", "005B35"}, Case{"0070", "MODULO_ESISTENTE", "007035"},
                        Case{"0060", "NUOVO_MODULO", ""}}) {
    SCOPED_TRACE(c.typed);
    QString code = c.typed;
    mainWindow().VERIFICA_MODULO(code);
    EXPECT_EQ(STATO_MODULO, c.state);
    EXPECT_EQ(CODICE_TROVATO, c.found);
  }

  MODULO_NOME = "Precedente";
  mainWindow().LEGGI_MODULO("005B35");
  EXPECT_EQ(STATO_MODULO, "MODULO_ESISTENTE");
  EXPECT_EQ(NUM_PUNTI_MODULO, 0);
  EXPECT_EQ(MODULO_NUO, "");
  EXPECT_EQ(MODULO_NOME, "Cancello");
  EXPECT_EQ(MODULO_SET[4], "1");
}
