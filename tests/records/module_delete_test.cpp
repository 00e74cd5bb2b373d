// Deleting and replacing modules, and the name check, on a project file made
// by the program's own code.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "fixtures/module_record_builder.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace fixtures;
using namespace VARIABILI;
using record_builder::column;
using record_builder::range;

namespace {

// Stores a 16-point module with a logic group through the main window.
void storeModule(const QString& code) {
  record_builder::newModule(code, 16);
  LOGICA_GRUPPI[1] = "1" + QString(47, '0');
  LOGICA_NOME[1] = "Gruppo";
  mainWindow().AGGIUNGI_MODIFICA_MODULO(code, QString());
}

QStringList repeat(const QString& v, int n) { return QStringList(QList<QString>(n, v)); }

}  // namespace

TEST(ModuleDelete, DeletedModuleKeepsItsRowsUnderTypeFF) {
  newProject();
  storeModule("00A011");
  storeModule("00B011");
  insertRow("associazioni", {{"ID", "1"}, {"identificativoRX", "00A011/9"}});
  db::Connection& cn = connection();
  cn.Execute("UPDATE nick SET IN_UNIVOCO = 4 WHERE codice = '00A011'");

  CODICE_MODULO = "00A011";
  mainWindow().CANCELLA_MODULO();

  EXPECT_EQ(column(cn, "00A011", "ID"), QStringList());
  EXPECT_EQ(column(cn, "00A0FF", "ID"), range(1, 16));
  EXPECT_EQ(column(cn, "00A0FF", "n_ins"), repeat("1", 16));
  EXPECT_EQ(column(cn, "00A0FF", "campo"), range(1, 16));
  EXPECT_EQ(column(cn, "00A0FF", "numero_filo"), range(1, 16));
  EXPECT_EQ(column(cn, "00A0FF", "testo")[4], "testo 5");
  EXPECT_EQ(column(cn, "00A0FF", "OUT_UNIVOCO"), repeat("", 8) + range(0, 7));
  EXPECT_EQ(column(cn, "00A0FF", "IN_UNIVOCO"), repeat("4", 16));
  for (const char* col : {"tipologia", "Ing", "Usc", "Spec", "Proj", "Ris", "_and", "reciproci", "S1", "S2", "S3",
                          "S4", "S5", "S6", "nick"})
    EXPECT_EQ(column(cn, "00A0FF", col), repeat("", 16)) << col;
  EXPECT_EQ(scalar("SELECT group_concat(Codice) FROM attive"), "00B011");
  EXPECT_EQ(scalar("SELECT group_concat(Codice) FROM logiche_HW"), "00B011");
  EXPECT_EQ(count("associazioni"), 1);  // the caller deletes the links
  EXPECT_EQ(column(cn, "00B011", "nick")[0], "Punto 1");

  // The address is free again: a new module there gets new rows.
  record_builder::newModule("00A015", 16);
  mainWindow().AGGIUNGI_MODIFICA_MODULO("00A015", QString());
  EXPECT_EQ(column(cn, "00A015", "ID"), range(33, 48));
  EXPECT_EQ(column(cn, "00A015", "n_ins"), repeat("3", 16));
  EXPECT_EQ(column(cn, "00A015", "OUT_UNIVOCO")[8], "16");
  EXPECT_EQ(count("nick"), 48);
}

TEST(ModuleDelete, CodeWithoutPointRowsChangesNothing) {
  newProject();
  insertRow("attive", {{"ID", "7"}, {"Codice", "00A011"}});
  insertRow("logiche_HW", {{"ID", "7"}, {"Codice", "00A011"}});
  const QString before = dump(connection());
  CODICE_MODULO = "00A011";
  mainWindow().CANCELLA_MODULO();
  EXPECT_EQ(dump(connection()), before);
}

TEST(ModuleReplace, OnlyTheCodesChangeAndTheModuleIsMarked) {
  newProject();
  storeModule("00A011");
  record_builder::newModule("00C011", 16);
  mainWindow().AGGIUNGI_MODIFICA_MODULO("00C011", QString());  // no logic groups
  db::Connection& cn = connection();
  cn.Execute("UPDATE attive SET Modificato = ''");
  const QStringList ids = column(cn, "00A011", "ID"), ins = column(cn, "00A011", "n_ins"),
                    outs = column(cn, "00A011", "OUT_UNIVOCO"), names = column(cn, "00A011", "nick");

  mainWindow().SOSTITUSCI_MODULO("00A011", "00B011");
  EXPECT_EQ(column(cn, "00A011", "ID"), QStringList());
  EXPECT_EQ(column(cn, "00B011", "ID"), ids);
  EXPECT_EQ(column(cn, "00B011", "n_ins"), ins);
  EXPECT_EQ(column(cn, "00B011", "OUT_UNIVOCO"), outs);
  EXPECT_EQ(column(cn, "00B011", "nick"), names);
  EXPECT_EQ(scalar("SELECT ID || '|' || Codice || '|' || Modificato FROM attive WHERE ID = 1"), "1|00B011|Pg");
  EXPECT_EQ(scalar("SELECT ID || '|' || Codice FROM logiche_HW"), "1|00B011");
  EXPECT_EQ(scalar("SELECT Modificato FROM attive WHERE ID = 2"), "");

  // A module without a logic-group row is replaced as well.
  mainWindow().SOSTITUSCI_MODULO("00C011", "00D011");
  EXPECT_EQ(column(cn, "00D011", "ID"), range(17, 32));
  EXPECT_EQ(scalar("SELECT Codice || '|' || Modificato FROM attive WHERE ID = 2"), "00D011|Pg");
}

// Whether a name is taken by another point of the same kind.
TEST(NameCheck, CasesOfCercaUguale) {
  newProject();
  auto point = [](int id, const QString& code, int campo, const QString& name) {
    insertRow("nick", {{"ID", QString::number(id)},
                       {"codice", code},
                       {"campo", QString::number(campo)},
                       {"numero_filo", QString::number(campo)},
                       {"nick", name}});
  };
  point(1, "00A011", 1, "Luce dell'ingresso");
  point(2, "00A011", 9, "Uscita 50%");
  point(3, "00A0FF", 2, "Vecchio");      // a deleted module
  point(4, "FFFEFF", 3, "Canale QWG");   // the gateway channels
  point(5, "00B011", 12, "Luce_scala");

  struct Case {
    QString name, module, kind;
    int wire;
    QString expected;
  } cases[] = {
      {"Luce dell'ingresso", "00B011", "INPUT", 1, "SI"},
      {"Luce dell'ingresso", "00B011", "OUTPUT", 9, ""},      // an output may bear an input's name
      {"Luce dell'ingresso", "00A011", "INPUT", 1, ""},       // the point itself
      {"Luce dell'ingresso", "00A011", "INPUT", 2, "SI"},     // another input of the same module
      {"Luce dell'ingresso ", "00B011", "INPUT", 1, ""},      // a trailing blank makes another name
      {"luce dell'ingresso", "00B011", "INPUT", 1, ""},       // letter case counts
      {"Uscita 50%", "00B011", "OUTPUT", 10, "SI"},
      {"Uscita 50%", "00B011", "INPUT", 1, ""},
      {"Uscita 5_%", "00B011", "OUTPUT", 10, ""},             // no pattern characters
      {"Luce%", "00B011", "OUTPUT", 10, ""},
      {"Vecchio", "00C011", "INPUT", 2, ""},
      {"Canale QWG", "00C011", "INPUT", 3, ""},
      {"Luce_scala", "00C011", "", 1, "SI"},                  // any other kind: every point counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.name + " / " + c.module + " / " + c.kind).toStdString());
    NICK_ESISTENTE = "x";
    mainWindow().CERCA_UGUALE(c.name, c.module, c.kind, c.wire);
    EXPECT_EQ(NICK_ESISTENTE, c.expected);
  }
}
