// Storing modules with the main window, on a project file made by the
// program's own code, checked with SQL.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"

using namespace fixtures;
using namespace VARIABILI;
using record_builder::column;
using record_builder::range;

namespace {

void save(const QString& code, const QString& extra = QString()) { mainWindow().AGGIUNGI_MODIFICA_MODULO(code, extra); }

QStringList repeat(const QString& v, int n) { return QStringList(QList<QString>(n, v)); }

}  // namespace

// The first, second and a type-28 module of a fresh project: insertion
// numbers, IDs, output numbers, settings rows and the "Pg" mark of the links
// that drive the stored module only.
TEST(ModuleSave, NewModulesGetInsertionNumbersIdsAndOutputNumbers) {
  newProject();
  db::Connection& cn = connection();
  insertRow("associazioni", {{"ID", "1"}, {"identificativoRX", "00A011/9"}, {"identificativoTX", "00B011/1"}});
  insertRow("associazioni", {{"ID", "2"}, {"identificativoRX", "00B011/10"}, {"identificativoTX", "00A011/1"}});
  insertRow("associazioni", {{"ID", "3"}, {"identificativoRX", "00A011/12"}, {"PROG", ""}});

  record_builder::newModule("00A011", 16);
  MODULO_SET[7] = "7EA";
  save("00A011");
  EXPECT_EQ(column(cn, "00A011", "ID"), range(1, 16));
  EXPECT_EQ(column(cn, "00A011", "n_ins"), repeat("1", 16));
  EXPECT_EQ(column(cn, "00A011", "OUT_UNIVOCO"), repeat("", 8) + range(0, 7));
  EXPECT_EQ(column(cn, "00A011", "nick"), [] {
    QStringList l;
    for (int p = 1; p <= 16; ++p) l << "Punto " + QString::number(p);
    return l;
  }());
  EXPECT_EQ(MODULO_N_INS, "1");
  EXPECT_EQ(scalar("SELECT ID || '|' || Codice || '|' || Modificato || '|' || SET1 || '|' || SET7 || '|' || "
                   "SET8 || '|' || MODO4 || '|' || nome FROM attive"),
            "1|00A011|Pg|1EA||8EA||Modulo 00A011");
  EXPECT_EQ(scalar("SELECT group_concat(ID || '=' || ifnull(PROG, ''), ',') FROM associazioni"), "1=Pg,2=,3=Pg");

  record_builder::newModule("00B011", 16);
  save("00B011");
  EXPECT_EQ(column(cn, "00B011", "ID"), range(17, 32));
  EXPECT_EQ(column(cn, "00B011", "n_ins"), repeat("2", 16));
  EXPECT_EQ(column(cn, "00B011", "OUT_UNIVOCO"), repeat("", 8) + range(8, 15));
  EXPECT_EQ(scalar("SELECT PROG FROM associazioni WHERE ID = 2"), "Pg");

  record_builder::newModule("00C028", 16);
  save("00C028");
  EXPECT_EQ(column(cn, "00C028", "ID"), range(33, 48));
  EXPECT_EQ(column(cn, "00C028", "n_ins"), repeat("3", 16));
  EXPECT_EQ(column(cn, "00C028", "OUT_UNIVOCO"), repeat("", 16));
  EXPECT_EQ(count("attive"), 3);
  EXPECT_EQ(count("logiche_HW"), 0);
}

// A 32-point module numbers only its points 9 to 16.
TEST(ModuleSave, LargerModuleNumbersOnlyPointsNineToSixteen) {
  newProject();
  record_builder::newModule("00A012", 32);
  save("00A012");
  EXPECT_EQ(column(connection(), "00A012", "OUT_UNIVOCO"), repeat("", 8) + range(0, 7) + repeat("", 16));
}

// What LEGGI_MODULO gives back is what was stored, masks and logic groups
// included; a second store of the read module keeps its identity.
TEST(ModuleSave, StoredModuleReadsBackAndKeepsItsIdentityWhenStoredAgain) {
  newProject();
  db::Connection& cn = connection();
  record_builder::newModule("00A011", 16);
  PUNTI_NICK[3] = "Luce dell'ingresso";
  PUNTI_NUMERO_FILO[4] = "07";
  MODULO_MODO2 = "0400000000FF";
  MODULO_SIC = "04";
  LOGICA_GRUPPI[2] = QString(47, '0') + "1";
  LOGICA_AZIONE[2] = QString(16, '0') + "1";
  LOGICA_NOME[2] = "Scala";
  save("00A011", " bis");
  const auto saved = [] {
    QStringList l;
    for (int p = 1; p <= 16; ++p) l << PUNTI_NICK[p] + "|" + PUNTI_CAMPO[p] + "|" + PUNTI_S1[p] + "|" + PUNTI_TESTO[p];
    return l;
  }();

  // Another module with other masks comes in between.
  record_builder::newModule("00B011", 16);
  MODULO_MODO2 = "FF0000000000";
  MODULO_SIC = "FF";
  save("00B011");

  QString code = "00A011";
  mainWindow().LEGGI_MODULO(code);
  EXPECT_EQ(STATO_MODULO, "MODULO_ESISTENTE");
  EXPECT_EQ(NUM_PUNTI_MODULO, 16);
  QStringList read;
  for (int p = 1; p <= 16; ++p) read << PUNTI_NICK[p] + "|" + PUNTI_CAMPO[p] + "|" + PUNTI_S1[p] + "|" + PUNTI_TESTO[p];
  EXPECT_EQ(read, saved);
  EXPECT_EQ(PUNTI_ID[1], "1");
  EXPECT_EQ(PUNTI_NUMERO_FILO[4], "7");
  EXPECT_EQ(MODULO_NOME, "Modulo 00A011");
  EXPECT_EQ(MODULO_MODO2, "0400000000FF");
  EXPECT_EQ(MODULO_SIC, "04");
  EXPECT_EQ(LOGICA_PRESENTE, "SI");
  EXPECT_EQ(LOGICA_NOME[2], "Scala bis");
  EXPECT_EQ(scalar("SELECT ANDOR FROM logiche_HW WHERE Codice = '00A011'"), "00110000");

  // Stored again as read, with one name changed.
  PUNTI_NICK[10] = "Lampadario";
  cn.Execute("UPDATE nick SET num_wizard = '3' WHERE codice = '00A011'");
  cn.Execute("UPDATE attive SET MODO4 = 'BLOCCATO' WHERE Codice = '00A011'");
  save("00A011");
  EXPECT_EQ(column(cn, "00A011", "ID"), range(1, 16));
  EXPECT_EQ(column(cn, "00A011", "n_ins"), repeat("1", 16));
  EXPECT_EQ(column(cn, "00A011", "OUT_UNIVOCO"), repeat("", 8) + range(0, 7));
  EXPECT_EQ(column(cn, "00A011", "nick")[9], "Lampadario");
  EXPECT_EQ(column(cn, "00A011", "num_wizard"), repeat("", 16));
  EXPECT_EQ(scalar("SELECT MODO2 || '|' || SIC || '|' || MODO4 FROM attive WHERE Codice = '00A011'"),
            "0400000000FF|04|");
  EXPECT_EQ(count("nick"), 32);
  EXPECT_EQ(count("attive"), 2);
}

// New IDs continue after the highest one: a table with a gap gets no
// duplicate ID.
TEST(ModuleSave, NewIdsFollowTheHighestIdWhenIdsHaveGaps) {
  newProject();
  insertRow("nick", {{"ID", "5"}, {"n_ins", "1"}, {"codice", "00F011"}, {"campo", "1"}});
  record_builder::newModule("00A011", 16);
  save("00A011");
  EXPECT_EQ(column(connection(), "00A011", "ID"), range(6, 21));
  EXPECT_EQ(column(connection(), "00A011", "n_ins"), repeat("2", 16));
  EXPECT_EQ(scalar("SELECT count(*) FROM (SELECT ID FROM nick GROUP BY ID HAVING count(*) > 1)"), "0");
}

// Which output numbers a new module gets after the outputs already in the
// project: a stored 0 is a numbered output, an empty value is not.
TEST(ModuleSave, OutputNumbersContinueAfterTheHighestStoredOne) {
  struct Case {
    const char* what;
    std::vector<std::pair<QString, QString>> existing;  // campo, OUT_UNIVOCO ("-" = never written)
    QString firstNumber;
  } cases[] = {
      {"empty table", {}, "0"},
      {"outputs without numbers", {{"9", "-"}, {"10", ""}}, "0"},
      {"one output numbered 0", {{"9", "0"}, {"10", "-"}}, "1"},
      {"highest number 12", {{"9", "12"}, {"10", "3"}}, "13"},
      {"a number on an input does not count", {{"1", "40"}, {"9", "2"}}, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    newProject(QString("P%1").arg(&c - cases));
    int id = 100;
    for (const auto& [campo, out] : c.existing) {
      Values row = {{"ID", QString::number(++id)}, {"n_ins", "9"}, {"codice", "00F011"}, {"campo", campo}};
      if (out != "-") row.push_back({"OUT_UNIVOCO", out});
      insertRow("nick", row);
    }
    record_builder::newModule("00A011", 16);
    save("00A011");
    EXPECT_EQ(column(connection(), "00A011", "OUT_UNIVOCO")[8], c.firstNumber);
  }
}

// SET2 brightness of dimmer types: stored with 128 added, read back without.
TEST(ModuleSave, Set2IsStoredShiftedForDimmerTypesAndReadBack) {
  struct Case {
    QString code, set2, stored, readBack;
  } cases[] = {
      {"00A014", "100ED", "228ED", "100ED"}, {"00A114", "200ED", "255ED", "127ED"},
      {"00A205", "0ED", "128ED", "0ED"},     {"00A312", "100ED", "100ED", "100ED"},
      {"00A414", "200AB", "200AB", "200AB"},
      // The edge of the shift: 127 is the highest value kept as typed, 128
      // is the first one cut to 127.
      {"00A50B", "127ED", "255ED", "127ED"}, {"00A611", "128ED", "255ED", "127ED"},
  };
  newProject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.toStdString());
    record_builder::newModule(c.code, 16);
    MODULO_SET[2] = c.set2;
    save(c.code);
    EXPECT_EQ(MODULO_SET[2], c.stored);
    EXPECT_EQ(scalar("SELECT SET2 FROM attive WHERE Codice = " + db::sqlText(c.code)), c.stored);
    mainWindow().LEGGI_MODULO(c.code);
    EXPECT_EQ(MODULO_SET[2], c.readBack);
  }
}

// The logic-group row: members, names with the added text, the AND/OR marks,
// and no row at all once no group has a member.
TEST(ModuleSave, LogicGroupRowFollowsTheGroups) {
  newProject();
  record_builder::newModule("00A011", 16);
  LOGICA_GRUPPI[1] = "1" + QString(47, '0');
  LOGICA_AZIONE[1] = QString(16, '0') + "1";
  LOGICA_NOME[1] = "Giorno";
  LOGICA_GRUPPI[2] = QString(48, '0');
  LOGICA_AZIONE[2] = QString(16, '0') + "1";
  LOGICA_GRUPPI[3] = "01" + QString(46, '0');
  LOGICA_AZIONE[3] = QString(15, '0') + "10";
  LOGICA_NOME[3] = "Notte";
  save("00A011", "_Z1");
  EXPECT_EQ(scalar("SELECT ID || '|' || Codice || '|' || NOME1 || '|' || NOME2 || '|' || NOME3 || '|' || NOME4 || "
                   "'|' || GRUPPI2 || '|' || AZIONE4 || '|' || ANDOR FROM logiche_HW"),
            "1|00A011|Giorno_Z1||Notte_Z1||||11011000");

  for (int g = 1; g <= 4; ++g) LOGICA_GRUPPI[g] = QString(48, '0');
  STATO_MODULO = "MODULO_ESISTENTE";
  save("00A011");
  EXPECT_EQ(count("logiche_HW"), 0);
}

// A module the caller believes stored, with its rows gone: refused with the
// safety notice, nothing written.
TEST(ModuleSave, ExistingModuleWithoutRowsIsRefusedAndNothingIsWritten) {
  LINGUE::ITALIANO();
  newProject();
  insertRow("associazioni", {{"ID", "1"}, {"identificativoRX", "00A011/9"}});
  const QString before = dump(connection());
  record_builder::newModule("00A011", 16);
  STATO_MODULO = "MODULO_ESISTENTE";
  PROSEGUI = "SI";
  save("00A011");
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, "Data-base non pronto    Riprova");
  EXPECT_EQ(dialogs::shown()[0].title, "      Avviso di sicurezza  ");
  EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbOKOnly);
  EXPECT_EQ(PROSEGUI, "NO");
  EXPECT_EQ(dump(connection()), before);
}

// A store that fails half-way leaves the project as it was.
TEST(ModuleSave, FailedStoreLeavesNoHalfModule) {
  newProject();
  connection().Execute("DROP TABLE logiche_HW");
  const QString before = dump(connection());
  record_builder::newModule("00A011", 16);
  EXPECT_THROW(save("00A011"), db::Error);
  EXPECT_EQ(dump(connection()), before);
  // The main window's recordset works on.
  mainWindow().LEGGI_MODULO("00A011");
  EXPECT_EQ(STATO_MODULO, "NUOVO_MODULO");
}

// Modules with more points than the usual capacity are stored and read
// whole.
TEST(ModuleSave, ModuleWithMorePointsThanTheArraysHoldIsStoredAndReadWhole) {
  newProject();
  record_builder::newModule("00A011", 300);
  save("00A011");
  EXPECT_EQ(count("nick"), 300);
  FUNZIONI_COMUNI::DIMENSIONA_PUNTI(255);
  mainWindow().LEGGI_MODULO("00A011");
  EXPECT_EQ(NUM_PUNTI_MODULO, 300);
  ASSERT_GT(PUNTI_NICK.size(), 300u);
  EXPECT_EQ(PUNTI_NICK[300], "Punto 300");
  EXPECT_EQ(PUNTI_ID[300], "300");
}

// A module is stored only under its own code, each of its points too: a
// record the editor did not lay out for it (no code, or another module's)
// is refused with a message that says why, and nothing is written. A point
// past the module's count is no point of it.
TEST(ModuleSave, AModuleOrPointWithoutTheModulesCodeIsRefusedAndNothingIsWritten) {
  LINGUE::ITALIANO();
  newProject();
  record_builder::newModule("00B011", 16);
  save("00B011");
  struct Case {
    const char* code;                       // the code the store is asked for
    std::function<void()> spoil;            // what is wrong with the record
    const char* reason;                     // "" stored
  };
  const Case cases[] = {
      {"", [] { for (int p = 1; p <= 16; ++p) PUNTI_CODICE[p].clear(); }, "il modulo non ha un codice."},
      {"00A011", [] { PUNTI_CODICE[1].clear(); }, "il punto 1 del modulo 00A011 non ha il codice del modulo."},
      {"00A011", [] { PUNTI_CODICE[16].clear(); }, "il punto 16 del modulo 00A011 non ha il codice del modulo."},
      {"00A011", [] { PUNTI_CODICE[9] = "00B011"; },
       "il punto 9 porta il codice 00B011, non quello del modulo 00A011."},
      {"00A011", [] { NUM_PUNTI_MODULO = 0; }, "il modulo 00A011 non ha punti."},
      {"00A011", [] { PUNTI_CODICE[17].clear(); }, ""},
      // The points go by the type: a radio device has none of its own, so
      // one that carries some is no record laid out for it; a radio
      // command has eight and is refused without them.
      {"00A035", [] { record_builder::newModule("00A035", 8); },
       "il modulo 00A035 è di un tipo senza punti, ma ne porta 8."},
      {"00A034", [] { record_builder::newModule("00A034", 0); }, "il modulo 00A034 non ha punti."},
      {"00A035", [] { record_builder::newModule("00A035", 0); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const QString before = dump(connection());
    dialogs::clearShown();
    record_builder::newModule("00A011", 16);
    c.spoil();
    PROSEGUI = "SI";
    save(c.code);
    if (!*c.reason) {
      EXPECT_TRUE(dialogs::shown().empty());
      EXPECT_EQ(count("nick"), 32);
      EXPECT_EQ(scalar("SELECT count(*) FROM attive WHERE Codice = " + db::sqlText(c.code)), "1");
      continue;
    }
    ASSERT_EQ(dialogs::shown().size(), 1u);
    EXPECT_EQ(dialogs::shown()[0].prompt, QString("Modulo non salvato: ") + c.reason +
                                              "\r\nNel progetto non è stato scritto nulla.");
    EXPECT_EQ(dialogs::shown()[0].title, "ATTENZIONE");
    EXPECT_EQ(PROSEGUI, "NO");
    EXPECT_EQ(dump(connection()), before);
  }
}

// A new module takes a settings row, a logic-group row and an insertion
// number of its own, also in a project whose settings rows run ahead of its
// point rows; a module stored again finds its own rows by its code.
TEST(ModuleSave, AModulesStoreNeverTakesTheRowsOfAnotherModule) {
  newProject();
  // A module whose settings and logic-group rows have no point rows under
  // them (made by another program, or left by a store that failed).
  insertRow("attive", {{"ID", "1"}, {"Codice", "0051AA"}, {"nome", "Luci"}, {"Modificato", ""}});
  insertRow("logiche_HW", {{"ID", "1"}, {"Codice", "0051AA"}, {"NOME1", "Giorno"}});
  record_builder::newModule("00A011", 16);
  save("00A011");
  record_builder::newModule("00B011", 16);
  LOGICA_GRUPPI[1] = "1" + QString(47, '0');
  LOGICA_NOME[1] = "Notte";
  save("00B011");
  const auto rows = [] {
    return scalar("SELECT group_concat(r, ',') FROM (SELECT ID || '|' || Codice || '|' || nome AS r FROM attive "
                  "ORDER BY CAST(ID AS INTEGER))");
  };
  EXPECT_EQ(rows(), "1|0051AA|Luci,2|00A011|Modulo 00A011,3|00B011|Modulo 00B011");
  EXPECT_EQ(column(connection(), "00A011", "n_ins"), repeat("2", 16));
  EXPECT_EQ(column(connection(), "00B011", "n_ins"), repeat("3", 16));
  EXPECT_EQ(scalar("SELECT group_concat(ID || '|' || Codice || '|' || NOME1, ',') FROM logiche_HW"),
            "1|0051AA|Giorno,3|00B011|Notte");

  // Stored again, as the editor does after reading it.
  mainWindow().LEGGI_MODULO("00A011");
  MODULO_NOME = "Quadro A";
  save("00A011");
  EXPECT_EQ(rows(), "1|0051AA|Luci,2|00A011|Quadro A,3|00B011|Modulo 00B011");
  EXPECT_EQ(count("nick"), 32);
}

// A radio device has no points of its own: its settings row is the whole
// module. It takes the next insertion number as its ID, is read back as a
// stored module with no points, stored again in the same row, and the
// module after it numbers on past it.
TEST(ModuleSave, AModuleWhoseTypeHasNoPointsIsItsSettingsRowAlone) {
  newProject();
  record_builder::newModule("00A011", 16);
  save("00A011");
  record_builder::newModule("005B35", 0);
  MODULO_SET.fill(QString());
  MODULO_SET[4] = "1";
  MODULO_NOME = "Cancello";
  PROSEGUI = "SI";
  save("005B35");
  EXPECT_EQ(PROSEGUI, "SI");
  EXPECT_EQ(scalar("SELECT ID || '|' || Codice || '|' || nome || '|' || SET4 || '|' || Modificato FROM attive "
                   "WHERE Codice = '005B35'"),
            "2|005B35|Cancello|1|Pg");
  EXPECT_EQ(scalar("SELECT count(*) FROM nick WHERE substr(codice,1,4) = '005B'"), "0");

  record_builder::newModule("00A011", 16);  // another module read in between
  mainWindow().LEGGI_MODULO("005B35");
  EXPECT_EQ(STATO_MODULO, "MODULO_ESISTENTE");
  EXPECT_EQ(NUM_PUNTI_MODULO, 0);
  EXPECT_EQ(MODULO_NOME, "Cancello");
  EXPECT_EQ(MODULO_SET[4], "1");
  EXPECT_EQ(PUNTI_CODICE[1], "");

  MODULO_NOME = "Cancello garage";
  MODULO_SET[4].clear();
  save("005B35");
  EXPECT_EQ(scalar("SELECT group_concat(ID || '|' || nome || '|' || SET4, ',') FROM attive WHERE Codice = '005B35'"),
            "2|Cancello garage|");

  record_builder::newModule("00C011", 16);
  save("00C011");
  EXPECT_EQ(column(connection(), "00C011", "n_ins"), repeat("3", 16));
  EXPECT_EQ(count("nick"), 32);
}
