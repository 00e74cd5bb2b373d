// Module lists of the main page's finders and of the shutter and scenario
// wizards, built from a real project file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>

#include "fixtures/project_fixture.h"
#include "kit/controls.h"
#include "shared/variabili_liste.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

using namespace fixtures;
using namespace VARIABILI;

namespace {

// Fills the attive and nick tables of a fresh project, runs one of the main window's list builders
// and compares the combo boxes and global arrays it leaves behind. ELENCO_MODULI feeds the
// finders, fills the project array and numbers the outputs; the other two builders fill the
// shutter and scenario lists. The helpers write raw rows, so a test decides which modules have a
// settings row, points, or both. The scenario builder also depends on TIPO_WIZARD, which must be
// set before the call.
void addModule(const QString& id, const QString& code, const QString& name, const QString& sample = "") {
  insertRow("attive", {{"ID", id}, {"Codice", code}, {"nome", name}, {"MODO5", sample}});
}

// Filled by position with braces, so the field order matters: campo is the point number within the
// module and filo the wire number that the finders show.
struct Point {
  QString id, nIns, code, campo, filo, kind, ing, ris, nick;
};

// OUT_UNIVOCO is not among the columns written, so points start without an output number and one
// found later comes from the code under test.
void addPoint(const Point& p) {
  insertRow("nick", {{"ID", p.id},
                     {"n_ins", p.nIns},
                     {"codice", p.code},
                     {"campo", p.campo},
                     {"numero_filo", p.filo},
                     {"tipologia", p.kind},
                     {"Ing", p.ing},
                     {"Ris", p.ris},
                     {"nick", p.nick}});
}

QStringList items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

QString header(const QString& kind) { return QString(45, ' ') + "---------" + kind + "--------"; }

// A small installation: shutter, dimmer (with a sample name and a name
// starting with blanks), a curtain module with an unnamed kind of point, a
// message module, a deleted module, the gateway-channel pseudo-module and a
// type "28" module whose outputs take no number.
void smallInstallation() {
  // Row order differs from code order (00A011 comes before 000512), which lets the tests tell
  // sorting by code from sorting by insertion.
  addModule("1", "00A011", "Tapparelle");
  addModule("2", "000512", "  Sala", "Bagno'1");
  addModule("3", "01A02E", "Messaggi");
  addModule("5", "000771", "Tenda");
  addPoint({"1", "1", "00A011", "9", "1", "RELE", "", "", "Luce cucina"});
  addPoint({"2", "1", "00A011", "10", "2", "RELE", "", "N", "Anta"});
  addPoint({"3", "1", "00A011", "1", "1", "INPUT", "P", "", "Pulsante"});
  // An output without a name: absent from the finder, yet it still takes an output number.
  addPoint({"4", "1", "00A011", "11", "3", "RELE", "", "", ""});
  addPoint({"5", "2", "000512", "9", "1", "DIMMER", "", "", "Abat-jour"});
  addPoint({"6", "2", "000512", "33", "1", "I_VIRT", "", "", "Notte"});
  addPoint({"7", "2", "000512", "66", "66", "DIMMER", "", "", "Extra"});
  addPoint({"8", "3", "01A02E", "70", "70", "MSG", "", "", "Allarme"});
  // No settings row is added for 0003FF, and its type FF marks a deleted module.
  addPoint({"9", "4", "0003FF", "9", "1", "RELE", "", "", "Morto"});
  addPoint({"10", "0", "FFFEFF", "1", "1", "CANALE", "", "", "Canale 1"});
  addPoint({"11", "5", "000771", "1", "1", "", "", "", "Ingresso"});
  addPoint({"12", "6", "000828", "9", "1", "RELE", "", "", ""});
  addPoint({"13", "5", "000771", "-4", "0", "RELE", "", "", "Sotto"});  // a broken point number
}

}  // namespace

TEST(ModuleLists, MainPageFindersListModulesAndNamedPointsByKind) {
  newProject();
  smallInstallation();
  mainWindow().ELENCO_MODULI();

  Form3& page = Forms::get<Form3>();
  // Two blanks separate code and name, and the name's own leading blanks are kept here, hence four
  // before "Sala"; the project array below holds the trimmed name.
  EXPECT_EQ(items(page.Combo1),
            QStringList({"000512    Sala", "000771  Tenda", "00A011  Tapparelle", "01A02E  Messaggi"}));
  // Only a module with text in MODO5 gets an entry in this finder.
  EXPECT_EQ(items(page.Combo4), QStringList({"000512  Bagno'1"}));
  // Deleted modules, gateway channels and unnamed points are left out, and
  // so is the header of a kind that has only such points.
  EXPECT_EQ(items(page.Combo2), QStringList({"000771/1   Ingresso",
                                             header("DIMMER"),
                                             "000512/1   Abat-jour",
                                             "000512/66   Extra",
                                             header("INPUT"),
                                             "00A011/1   Pulsante",
                                             header("I_VIRT"),
                                             "000512/1   Notte",
                                             header("MSG"),
                                             "01A02E/70   Allarme",
                                             header("RELE"),
                                             "00A011/2   Anta",
                                             "00A011/1   Luce cucina",
                                             "000771/0   Sotto"}));
  // Item data is the code read as hexadecimal plus 0x1000000: "000771" gives 0x1000771. The added
  // digit keeps a module entry apart from a header, whose data is 0.
  EXPECT_EQ(events::itemData(page.Combo2, 0), 0x1000771);
  EXPECT_EQ(events::itemData(page.Combo2, 1), 0);
  EXPECT_EQ(events::itemData(page.Combo2, 12), 0x100A011);
  // Filling selects nothing, as a finder the user has not touched.
  EXPECT_EQ(page.Combo1->currentIndex(), -1);
  EXPECT_EQ(page.Combo2->currentIndex(), -1);
  EXPECT_EQ(page.Combo4->currentIndex(), -1);

  EXPECT_EQ(NUM_MODULI, 4);
  EXPECT_EQ(INDICE_MODULO, 4);
  const auto& a = ELENCO_MODULI_PROGETTO;
  // Row 0 holds the module count as text; modules follow from row 1 in code order, matching the
  // first finder.
  EXPECT_EQ(a(0, 0, 0), "4");
  EXPECT_EQ(a.UBound(0), 4);
  EXPECT_EQ(a(1, 0, 0), "000512");
  EXPECT_EQ(a(1, 1, 0), "Sala");
  // A point is stored at column campo + 5, so point 9 is at 14, point 33 at 38 and point 66 at 71.
  // Point -4 would land on column 1, where the module name is.
  EXPECT_EQ(a(1, 14, 0), "Abat-jour");
  EXPECT_EQ(a(1, 38, 0), "Notte");
  EXPECT_EQ(a(1, 71, 0), "Extra");  // beyond the 65 points the list was made for
  EXPECT_EQ(a(2, 6, 0), "Ingresso");
  EXPECT_EQ(a(2, 1, 0), "Tenda");  // a point numbered below 1 never overwrites the name
  EXPECT_EQ(a(3, 0, 0), "00A011");
  EXPECT_EQ(a(3, 6, 0), "Pulsante");
  // The third index selects what is kept about the point: 0 is its name, 1 its Ing value.
  EXPECT_EQ(a(3, 6, 1), "P");
  EXPECT_EQ(a(3, 14, 0), "Luce cucina");
  EXPECT_EQ(a(3, 15, 0), "Anta");
  EXPECT_EQ(a(3, 16, 0), "");
  EXPECT_EQ(a(4, 0, 0), "01A02E");
  EXPECT_EQ(a(4, 75, 0), "");  // message modules' points are not entered
}

TEST(ModuleLists, OutputsAreNumberedOnceByInsertionAndPoint) {
  newProject();
  smallInstallation();
  mainWindow().ELENCO_MODULI();
  auto number = [](const char* id) { return scalar(QString("SELECT OUT_UNIVOCO FROM nick WHERE ID = %1").arg(id)); };
  // Numbers follow n_ins first and campo second, from 0. Module 00A011 has n_ins 1 and takes 0 to
  // 2, so 000512 continues with 3 although its code sorts first.
  EXPECT_EQ(number("1"), "0");  // 00A011 point 9
  EXPECT_EQ(number("2"), "1");  // 00A011 point 10
  EXPECT_EQ(number("4"), "2");  // 00A011 point 11, unnamed
  EXPECT_EQ(number("5"), "3");  // 000512 point 9
  EXPECT_EQ(number("3"), "");   // an input
  EXPECT_EQ(number("9"), "");   // deleted module
  EXPECT_EQ(number("12"), "");  // type 28

  // A new module after the numbering is not renumbered by the lists.
  addPoint({"13", "7", "000911", "9", "1", "RELE", "", "", "Nuova"});
  mainWindow().ELENCO_MODULI();
  EXPECT_EQ(number("13"), "");
  EXPECT_EQ(number("5"), "3");
}

TEST(ModuleLists, ProjectWithoutModulesListsNothingAndNumbersNothing) {
  newProject();
  addPoint({"1", "1", "00A011", "9", "1", "RELE", "", "", "Luce"});
  Form3& page = Forms::get<Form3>();
  // A leftover entry shows that the finder is emptied even when there is no module to list.
  events::addItem(page.Combo1, "old");
  mainWindow().ELENCO_MODULI();
  EXPECT_EQ(page.Combo1->count(), 0);
  EXPECT_EQ(page.Combo2->count(), 0);
  EXPECT_EQ(NUM_MODULI, 0);
  // With no modules the array shrinks to the single cell (0, 0, 0), and that cell is empty text,
  // not "0"; code reading the count must cope with both.
  EXPECT_EQ(ELENCO_MODULI_PROGETTO.UBound(0), 0);
  EXPECT_EQ(ELENCO_MODULI_PROGETTO.UBound(1), 0);
  EXPECT_EQ(ELENCO_MODULI_PROGETTO(0, 0, 0), "");
  EXPECT_EQ(scalar("SELECT OUT_UNIVOCO FROM nick WHERE ID = 1"), "");
}

TEST(ModuleLists, ShutterListsByModuleType) {
  newProject();
  // The last two characters of the code are the type that decides the lists: 11 goes into two of
  // them, 12 and 15 into one each, 05 into none. The blanks around this name are trimmed in the
  // list.
  addModule("1", "000111", " Su ");
  addModule("2", "000212", "Giu");
  addModule("3", "000315", "Quindici");
  addModule("4", "000471", "Tenda");
  addModule("5", "000573", "Tenda due");
  addModule("6", "000675", "Settantacinque");
  addModule("7", "000705", "Altro");
  mainWindow().ELENCO_MODULI_per_MACRO();

  // The list is held by reference, so the cases read the global arrays themselves. The B lists
  // carry codes only, hence their empty names.
  struct Case {
    const TextArray<2>& list;
    QStringList codes;
    QStringList names;
  };
  const Case cases[] = {
      {ELENCO_MODULI_TAPP, {"000111", "000212"}, {"Su", "Giu"}},
      {ELENCO_MODULI_TAPP_B, {"000111", "000315"}, {"", ""}},
      {ELENCO_MODULI_TAPP_71, {"000471", "000573"}, {"Tenda", "Tenda due"}},
      {ELENCO_MODULI_TAPP_71_B, {"000471", "000573", "000675"}, {"", "", ""}},
  };
  for (const Case& c : cases) {
    // Row 0 holds the count. A wrong count ends the test here, before the rows are compared.
    ASSERT_EQ(c.list(0, 0), QString::number(c.codes.size()));
    for (int i = 0; i < c.codes.size(); ++i) {
      EXPECT_EQ(c.list(i + 1, 0), c.codes[i]);
      EXPECT_EQ(c.list(i + 1, 1), c.names[i]);
    }
    // The row after the last module must read as empty, so no entry exists beyond the count.
    EXPECT_EQ(c.list(c.codes.size() + 1, 0), "");
  }
}

TEST(ModuleLists, ScenarioPointsOutputsThenVirtualInputsExceptForPaths) {
  newProject();
  // No settings rows are added in this test: the scenario list is built from the nick rows alone.
  // Points 17 and 41, the unnamed output and the RGB point are there to be left out.
  addPoint({"1", "1", "00A011", "9", "1", "RELE", "", "", "Luce"});
  addPoint({"2", "1", "00A011", "10", "2", "DIMMER_N", "", "N", "Faretti"});
  addPoint({"3", "1", "00A011", "17", "9", "RELE", "", "", "Fuori"});
  addPoint({"4", "1", "00A011", "11", "3", "RELE", "", "", ""});
  addPoint({"5", "1", "00A011", "12", "4", "RGB", "", "", "Colore"});
  addPoint({"6", "2", "000012", "33", "1", "I_VIRT", "", "", "Notte"});
  addPoint({"7", "2", "000012", "41", "9", "I_VIRT", "", "", "Oltre"});
  addPoint({"8", "2", "000012", "9", "1", "DIMMER", "", "", "Abat-jour"});

  // The columns are name, wire, code, point number, kind and a V or N mark. An output gets N when
  // its Ris is "N", otherwise V; the virtual input gets N even with an empty Ris. Rows run by code
  // and then point, so 000012 comes first despite its later insertion number.
  const QStringList outputs = {"Abat-jour|1|000012|9|DIMMER|V", "Luce|1|00A011|9|RELE|V",
                               "Faretti|2|00A011|10|DIMMER_N|N"};
  struct Case {
    QString wizard;
    QStringList rows;
  };
  // The longer list is built first, so the second run also shows the count falling from 4 to 3
  // when the same array is refilled.
  const Case cases[] = {{"SCENARI", outputs + QStringList{"Notte|1|000012|33|I_VIRT|N"}},
                        {"PERCORSI", outputs}};
  for (const Case& c : cases) {
    TIPO_WIZARD = c.wizard;
    mainWindow().ELENCO_MODULI_SCENARI();
    QStringList rows;
    for (int i = 1; i <= ELENCO_PUNTI_SCENARI(0, 0).toInt(); ++i) {
      QStringList cols;
      for (int j = 0; j <= 5; ++j) cols << ELENCO_PUNTI_SCENARI(i, j);
      rows << cols.join('|');
    }
    EXPECT_EQ(rows, c.rows) << c.wizard.toStdString();
  }
}

TEST(ModuleLists, ListsGrowPastTheirNominalSizes) {
  newProject();
  db::Connection& cn = connection();
  // One transaction around the 2400 inserts spares a separate commit for each row.
  cn.BeginTrans();
  for (int i = 1; i <= 1200; ++i) {
    // The address is the counter as four upper-case hexadecimal digits, followed by type 12, which
    // belongs in the shutter list. Zero padding makes text order equal numeric order, so 1200
    // (04B0) ends up in the last row as 04B012.
    const QString code = QString("%1").arg(i, 4, 16, QChar('0')).toUpper() + "12";
    addModule(QString::number(i), code, "Tapparella");
    addPoint({QString::number(i), QString::number(i), code, "9", "1", "RELE", "", "", "Luce"});
  }
  cn.CommitTrans();

  mainWindow().ELENCO_MODULI_per_MACRO();
  EXPECT_EQ(ELENCO_MODULI_TAPP(0, 0), "1200");
  EXPECT_EQ(ELENCO_MODULI_TAPP(1200, 0), "04B012");
  EXPECT_EQ(ELENCO_MODULI_TAPP(1200, 1), "Tapparella");

  TIPO_WIZARD = "SCENARI";
  mainWindow().ELENCO_MODULI_SCENARI();
  EXPECT_EQ(ELENCO_PUNTI_SCENARI(0, 0), "1200");
  EXPECT_EQ(ELENCO_PUNTI_SCENARI(1200, 2), "04B012");
  EXPECT_EQ(ELENCO_PUNTI_SCENARI(1200, 5), "V");
}
