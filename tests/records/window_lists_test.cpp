// Lists of the climate, service, cloning and DALI windows, wizard records
// and the duplicate-name check, on a real project file.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "climate_lighting/dali.h"
#include "climate_lighting/z_clima.h"
#include "fixtures/link_fixture.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/point_list_fixture.h"
#include "kit/controls.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "wizards/scenari.h"

using namespace fixtures;
using namespace VARIABILI;

namespace {

// The rows mix accepted and refused points. A calculation without a name, the type RELEF and a
// point of a deleted FF module must stay out of both lists.
TEST(ClimateLists, PidFunctionsByNameAndOutputsById) {
  newProject();
  punto({"000111", "9", "1", "RELE", "", "Zeta"});
  punto({"000111", "10", "2", "CALCOLO", "", "B1"});
  punto({"000111", "11", "3", "CALCOLO_PID", "", "A7"});
  punto({"000111", "12", "4", "CALCOLO", "", ""});
  punto({"000111", "13", "5", "RELEF", "", "Fuori"});
  punto({"000111", "14", "6", "DIMMER_N", "", "Alfa"});
  punto({"0002FF", "9", "1", "CALCOLO", "", "Cancellato"});
  mainWindow().CARICA_LISTA_PID();
  mainWindow().CARICA_LISTA_OUT();
  QComboBox* pid = Forms::get<Z_CLIMA>().Combo_PID;
  // A7 was inserted after B1 but comes first, because this list is sorted by name. ELENCO_PID
  // starts at row 0 with no count, so its rows match the combo's positions.
  EXPECT_EQ(voci(pid), QStringList({"A7", "B1"}));
  EXPECT_EQ(ELENCO_PID(0, 1), "A7");
  EXPECT_EQ(ELENCO_PID(1, 3), "CALCOLO");
  // Here row 0 holds the count and the outputs start at row 1. Zeta stays ahead of Alfa, so the
  // order is not by name.
  EXPECT_EQ(ELENCO_USCITE_PID(0, 0), "2");
  EXPECT_EQ(ELENCO_USCITE_PID(1, 1), "Zeta");
  EXPECT_EQ(ELENCO_USCITE_PID(2, 1), "Alfa");
}

TEST(ClimateLists, NoPidGivesOneItemNessunaDisponibile) {
  newProject();
  mainWindow().CARICA_LISTA_PID();
  QComboBox* pid = Forms::get<Z_CLIMA>().Combo_PID;
  ASSERT_EQ(voci(pid), QStringList({"Nessuna disponibile"}));
  // The placeholder carries -100 as its item data, which tells it apart from a real function.
  EXPECT_EQ(events::itemData(pid, 0), -100);
}

TEST(ModuleTypeLookups, AddressesAndSamples) {
  newProject();
  punto({"00A111", "1", "1", "INPUT", "P", "Uno", "N"});
  punto({"00A111", "2", "2", "INPUT", "P", "Due"});
  punto({"00B1FF", "1", "1", "INPUT", "P", "Via"});
  modulo("00A111", "Sala", {{"MODO5", "Bagno'1"}});
  modulo("00C112", "Cucina", {{"MODO5", "Cucina"}});
  modulo("00D113", "Altro");
  MDIForm1& m = mainWindow();
  m.TIPO_DI_MODULO("00A1");
  EXPECT_EQ(ELENCO_TIPO_MODULO(0, 0), "TROVATO");
  // The type is the last two characters of the module code: 00A111 at address 00A1 gives 11.
  EXPECT_EQ(ELENCO_TIPO_MODULO(1, 0), "11");
  EXPECT_EQ(ELENCO_TIPO_MODULO(1, 1), "N");
  EXPECT_EQ(ELENCO_TIPO_MODULO(2, 2), "Due");
  m.TIPO_DI_MODULO("00B1");  // only a deleted module there
  EXPECT_EQ(ELENCO_TIPO_MODULO(0, 0), "");
  // The second row still held Due from the previous call, so a failed search must clear the old
  // points as well as the found mark.
  EXPECT_EQ(ELENCO_TIPO_MODULO(2, 2), "");
  m.TIPI_DI_BASE();
  // The module without MODO5 adds no sample, so three modules give two. In this table and the next
  // the first index picks the field and the second the entry, with the count at (0, 0).
  EXPECT_EQ(ELENCO_BASI(0, 0), "2");
  EXPECT_EQ(ELENCO_BASI(3, 1), "Bagno'1");
  m.CERCA_BASI("Bagno'1");  // a sample name with an apostrophe
  EXPECT_EQ(ELENCO_MODULI_BASE(0, 0), "1");
  EXPECT_EQ(ELENCO_MODULI_BASE(2, 1), "Sala");
  // An empty sample name must not match 00D113, which has no sample. The table shrinks to its
  // count cell.
  m.CERCA_BASI("");
  EXPECT_EQ(ELENCO_MODULI_BASE(0, 0), "0");
  EXPECT_EQ(ELENCO_MODULI_BASE.UBound(1), 0);
}

TEST(DuplicateNames, SameNameTwiceInOneColumnTurnsRed) {
  struct Caso {
    QStringList t1, t2;
    QString doppi;
    QList<bool> rossi1;
  };
  // In the first case all three copies of Luce turn red, not just the later ones. In the second
  // nothing does: blanks are ignored, luce and Luce differ by case, and a name repeated in the
  // other column is allowed.
  const Caso casi[] = {
      {{"Luce", "Luce", "x", "Luce"}, {"a"}, "SI", {true, true, false, true}},
      {{"", "", "luce", "Luce"}, {"Luce"}, "NO", {false, false, false, false}},
  };
  for (const Caso& c : casi) {
    // The boxes have no parent to delete them, so the loop frees them itself. The checks are
    // EXPECT, which lets a failing case still reach the deletes.
    std::vector<QLineEdit*> t1, t2;
    for (const QString& s : c.t1) t1.push_back(new QLineEdit(s));
    for (const QString& s : c.t2) t2.push_back(new QLineEdit(s));
    mainWindow().CERCA_DOPPI(t1, int(t1.size()), t2, int(t2.size()));
    EXPECT_EQ(NOMI_DOPPI, c.doppi);
    for (int i = 0; i < c.rossi1.size(); ++i)
      EXPECT_EQ(colors::foreColor(t1[size_t(i)]) == 0x0000FF, c.rossi1[i]) << i;
    for (auto* b : t1) delete b;
    for (auto* b : t2) delete b;
  }
}

TEST(DaliPoints, OutputsOfTheChainNumberedAcrossIt) {
  newProject();
  // The input is left out although it belongs to the first module. Oltre, whose third value is 9,
  // is left out too, while the unnamed output stays in the list as dashes.
  punto({"000165", "1", "1", "INPUT", "P", "Ingresso"});
  punto({"000165", "9", "1", "DIMMER", "", "Lampada"});
  punto({"000265", "11", "3", "DIMMER", "", ""});
  punto({"000265", "17", "9", "DIMMER", "", "Oltre"});
  CODICE_MODULO = "000F4E";  // the list's window loads for a DALI interface
  mainWindow().CARICA_DIMMER_MULTIPLI("000165", "000265", "", "");
  QListWidget* list = Forms::get<DALI>().List3;
  EXPECT_EQ(voci(list), QStringList({"Lampada", "---------"}));
  EXPECT_EQ(list->item(1)->data(Qt::UserRole).toLongLong(), 11);
}

TEST(WizardRecords, AddReadNameListAndDelete) {
  newProject();
  MDIForm1& m = mainWindow();
  SCENARI& s = Forms::get<SCENARI>();
  // State K marks a deleted wizard. Its row remains in the table, so the next number is 5 + 1 = 6.
  insertRow("wizz", {{"ID", "5"}, {"nome", "Vecchio"}, {"stato", "K"}, {"ris3", "SCENARI"}});
  TIPO_WIZARD = "SCENARI";
  WIZARD_MODULO = "000111";
  WIZARD_INGRESSO = "3";
  s.Text3->setText("  Sera d'estate ");
  m.ADD_wizz();
  EXPECT_EQ(NUMERO_WIZARD, "6");  // deleted numbers are never given again
  punto({"000111", "11", "11", "I_VIRT", "", ""});
  punto({"000111", "13", "13", "I_VIRT", "", ""});
  NUM_PUNTI_MODULO = 2;
  // The wizard number is not an argument. The 6 written to the point is the one ADD_wizz has just
  // given out, so ADD_wizz must run first.
  m.MODIFICA_nick_per_wizz("000111", "11", "Sera d'estate");
  EXPECT_EQ(scalar("SELECT nick || '|' || nome_wizard || '|' || num_wizard FROM nick WHERE campo = '11'"),
            "Sera d'estate|Sera d'estate|6");
  // The other virtual input of the same module must keep its empty name.
  EXPECT_EQ(scalar("SELECT nick FROM nick WHERE campo = '13'"), "");
  m.ELENCO_wizz();
  ASSERT_EQ(voci(s.List1), QStringList({"Sera d'estate"}));
  EXPECT_EQ(s.List1->item(0)->data(Qt::UserRole).toLongLong(), 6);
  // Both globals are emptied so that the module seen next can only come from the record. The text
  // 5.6 is rounded to 6; cut to 5 it would reach the deleted wizard, which has no module.
  WIZARD_MODULO = WIZARD_INGRESSO = "";
  m.leggi_wizz("5.6");
  EXPECT_EQ(WIZARD_MODULO, "000111");
  insertLink(1, "000211/9", "000111/131", "000000000", {{"num_wizard", "6"}});
  // Deleting removes the wizard's links and clears its number from the points, but only marks the
  // wizard's own row with K. That keeps number 6 taken and hides the name from the list.
  m.CANCELLA_WIZZ("6");
  EXPECT_EQ(count("associazioni"), 0);
  EXPECT_EQ(scalar("SELECT num_wizard FROM nick WHERE campo = '11'"), "");
  EXPECT_EQ(scalar("SELECT stato FROM wizz WHERE ID = 6"), "K");
  m.ELENCO_wizz();
  EXPECT_EQ(s.List1->count(), 0);
}

// A wizard number that names no wizard (nothing picked in the list, or the
// empty number a plain link reads back) deletes nothing: the links and point
// names that belong to no wizard carry an empty number too.
TEST(WizardRecords, AnEmptyWizardNumberDeletesNothing) {
  newProject();
  MDIForm1& m = mainWindow();
  record_builder::newModule("000111", 16);
  m.AGGIUNGI_MODIFICA_MODULO("000111", "");
  m.azzera_per_link();
  // AGGIUNGI_LINK takes the two ends and the mode from these globals, so they are filled after
  // azzera_per_link and before the call.
  LINK_IDENTIFICATIVO_RX = "000111/1";
  LINK_OUT_RX = "1";
  LINK_IDENTIFICATIVO_TX = "000111/2";
  LINK_IN_TX = "2";
  LINK_MODO = "000000000";
  QString numero = "0", azione = "0";
  m.AGGIUNGI_LINK(numero, azione);
  insertRow("wizz", {{"ID", "1"}, {"nome", "Sera"}, {"stato", ""}, {"ris3", "SCENARI"}});
  const QString before = dump(connection());
  // Both a null string and a lone blank must count as no wizard.
  for (const QString& nessuno : {QString(), QStringLiteral(" ")}) {
    m.CANCELLA_WIZZ(nessuno);
    EXPECT_EQ(dump(connection()), before);
  }
  // These checks prove that the compared dumps held a named point and a link that could have been
  // lost.
  EXPECT_EQ(scalar("SELECT nick FROM nick WHERE campo = '9'"), "Punto 9");
  EXPECT_EQ(count("associazioni"), 1);
}

}  // namespace
