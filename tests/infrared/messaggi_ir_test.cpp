// The project's infrared messages: the last filter number of an emitter,
// adding library records (duplicates, filter numbers, value codes, IDs),
// emptying an emitter, and the emitter list.
#include "infrared/browser_fixture.h"

using namespace VARIABILI;
using namespace browser_fixture;

namespace {

// Row 1 .. n of COMANDI_IR from library-like records.
void comandi(const std::vector<library_fixture::Codice>& codici) {
  // The bounds are the highest indexes: rows 0 to n and columns 0 to 31 are usable, with the
  // number of records in cell 0,0.
  COMANDI_IR.ReDim({static_cast<int64_t>(codici.size()), 31});
  COMANDI_IR.set(QString::number(codici.size()), 0, 0);
  int64_t i = 0;
  for (const auto& c : codici) {
    ++i;
    // Not the field order of Codice: the name comes before the activity, and the type goes last,
    // in column 31, after the 24 sequences in columns 7 to 30.
    const QStringList campi{QString::number(c.id), c.marca, c.modello, c.nome, c.attivita, c.valore};
    for (int k = 0; k < 6; ++k) COMANDI_IR.set(campi[k], i, k + 1);
    for (int k = 0; k < 24; ++k) COMANDI_IR.set(c.seq.value(k), i, 7 + k);
    COMANDI_IR.set(c.tipo, i, 31);
  }
}

}  // namespace

TEST_F(Browser, FilterNumbersAndValueCodesOfAddedRecords) {
  MDIForm1& main = fixtures::mainWindow();
  messaggio(1, "012307", "1");
  messaggio(2, "012307", "2");
  messaggio(3, "012307", "10");
  messaggio(4, "013007", "20");
  CODICE_EMETTITORE = "012307";
  main.CERCA_ULTIMO_FILTRO();
  // The highest filter as a number, where a comparison of texts would give "2"; the 20 belongs to
  // the other emitter and does not count.
  EXPECT_EQ(ULTIMO_FILTRO, "10");

  struct Caso {
    QString tipo, valore, codice;
  };
  // With types 4 and 6 the code is the value in two hexadecimal digits (12 is 0C, 251 is FB); 22
  // with type 1 becomes 89, not 16.
  const std::vector<Caso> casi = {{"1", "22", "89"}, {"2", "5", "45"}, {"1", "9", "09"},
                                  {"6", "251", "FB"}, {"4", "12", "0C"}, {"2", "251", "FB"}};
  std::vector<library_fixture::Codice> codici;
  int64_t id = 40;
  for (const Caso& c : casi) codici.push_back({++id, "ACME", "X1", c.tipo, "F", c.valore, " N "});
  comandi(codici);
  for (int64_t i = 1; i <= static_cast<int64_t>(casi.size()); ++i) main.AGGIUNGI_A_PROGETTO(i);
  // Skips the three messages the emitter already had.
  const QStringList seq4 = colonna("012307", "SEQ4").mid(3);
  ASSERT_EQ(seq4.size(), static_cast<int>(casi.size()));
  // The library's SEQ4 is twelve zeros and four blanks; the blanks take the filter 11 as 0B and
  // then the value code, so the first ends in 0B89.
  for (size_t i = 0; i < casi.size(); ++i)
    EXPECT_EQ(seq4[static_cast<int>(i)], "000000000000" + QString("0B") + casi[i].codice) << i;
  EXPECT_EQ(colonna("012307", "FILTRO").mid(3), QStringList(6, "11"));
  // IDs run on from the highest of the whole table, 4, which is the other emitter's.
  EXPECT_EQ(colonna("012307", "ID").mid(3), (QStringList{"5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(colonna("012307", "NAME1")[3], "N");
  EXPECT_EQ(colonna("012307", "M_e_M")[3], "ACME X1");
}

TEST_F(Browser, OneAdditionSharesOneFilterAndARecordIsAddedOncePerEmitter) {
  MDIForm1& main = fixtures::mainWindow();
  // Past the 16-bit range.
  messaggio(40000, "013007", "1", 99);
  CODICE_EMETTITORE = "012307";
  main.CERCA_ULTIMO_FILTRO();
  // An emitter without messages counts from "0", so its first addition gets filter 1.
  EXPECT_EQ(ULTIMO_FILTRO, "0");
  comandi({salotto(1), salotto(2), salotto(3)});
  for (int i = 1; i <= 3; ++i) main.AGGIUNGI_A_PROGETTO(i);
  EXPECT_EQ(colonna("012307", "ID"), (QStringList{"40001", "40002", "40003"}));
  EXPECT_EQ(colonna("012307", "FILTRO"), QStringList(3, "1"));
  EXPECT_EQ(colonna("012307", "ID_Marc_Mod"), QStringList(3, "1"));
  // Again: nothing; to another emitter: a row there.
  main.AGGIUNGI_A_PROGETTO(1);
  EXPECT_EQ(colonna("012307", "ID").size(), 3);
  CODICE_EMETTITORE = "013007";
  main.AGGIUNGI_A_PROGETTO(1);
  EXPECT_EQ(colonna("013007", "RIF_DB"), (QStringList{"99", "1"}));
}

TEST_F(Browser, EmptyingAnEmitterLeavesTheOthersAlone) {
  for (int i = 1; i <= 5; ++i) messaggio(i, "012307", "1");
  messaggio(6, "013007", "1");
  messaggio(7, "013007", "2");
  // SVUOTA_IR takes its emitter from this global; filter 1 occurs under both codes, so only the
  // code tells the rows apart.
  CODICE_EMETTITORE = "012307";
  fixtures::mainWindow().SVUOTA_IR();
  EXPECT_TRUE(colonna("012307", "ID").isEmpty());
  EXPECT_EQ(colonna("013007", "ID"), (QStringList{"6", "7"}));
}
