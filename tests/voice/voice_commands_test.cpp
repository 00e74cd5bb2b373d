// The voice command table rebuilt from the points with a voice name, as the
// programming run rebuilds it, and the output names copied into the links.
#include <gtest/gtest.h>

#include "buslink/funzioni_calcolo.h"
#include "fixtures/project_fixture.h"
#include "links/stringhe_prog.h"
#include "shared/variabili_links.h"
#include "shared/variabili_voce.h"
#include "shell/mdiform1.h"
#include "system/start_state.h"

using namespace VARIABILI;
using namespace fixtures;

namespace {

// Deleting the rows of nick does not turn this back, so points added case after case in one test
// get rising IDs.
int g_nextId = 1;
const bool kNextIdAtStart = start_state::add([] { g_nextId = 1; });

// Tests fill this by position, so the field order matters: {"0A1F15", "Luce Sala", "", "", "",
// "2"} passes over the events and the time to set filo to 2, and leaves campo at 1.
struct Punto {
  QString codice;
  QString nome;
  QString eventiOn = "";
  QString eventiOff = "";
  QString tempi = "";
  QString filo = "1";
  QString campo = "1";
};

void addPoint(const Punto& p) {
  insertRow("nick", {{"ID", QString::number(g_nextId++)}, {"codice", p.codice}, {"campo", p.campo},
                     {"numero_filo", p.filo}, {"nome_vocale", p.nome}, {"eventi_on", p.eventiOn},
                     {"eventi_off", p.eventiOff}, {"tempi", p.tempi}});
}

void rebuild() {
  // Set first so that a test can tell the outcome: a rebuild that adds rows replaces this text,
  // one without a named point leaves it.
  STATO_COMANDI_VOCALI = "Non ci sono comandi vocali";
  mainWindow().CANCELLA_ASSOCIAZIONI_VOCALI();
  mainWindow().AGGIUNTE_ASSOCIAZIONI_VOCALI_NEW();
}

struct Riga {
  QString id, codice, prog1, prog2, funzione, qwg, nick;
};

std::vector<Riga> vocali() {
  db::Recordset rs;
  // Tests index the rows by position, and with 201 of them ID 10 has to follow 9, not 1.
  rs.Open("Select * From VOCALI  Order by ID", mainWindow().CN);
  std::vector<Riga> out;
  for (; !rs.isEOF(); rs.MoveNext())
    out.push_back({rs.text("ID"), rs.text("Codice"), rs.text("PROG1"), rs.text("PROG2"), rs.text("Funzione"),
                   rs.text("QWG_VOCALE"), rs.text("nick_vocale")});
  return out;
}

QStringList codici() {
  QStringList out;
  for (const Riga& r : vocali()) out << r.codice;
  return out;
}

// The link record's time pair of the last voice link.
std::pair<QString, QString> timePairOf(const QString& module, const QString& tempi) {
  // With one point in the table, the LINK_ globals still hold that point's link when rebuild()
  // returns.
  mainWindow().CN.Execute("DELETE FROM nick");
  addPoint({module, "Luce", "", "", tempi});
  rebuild();
  return {LINK_TEMPO_ON1, LINK_TEMPO_ON2};
}

}  // namespace

TEST(VoiceCommands, NamedOutputsGetVirtualInputsInOrder) {
  newProject();
  addPoint({"0A1F15", "Luce Cucina"});
  addPoint({"0A1F15", ""});  // no voice name: no number
  addPoint({"0A1F15", "Luce Sala", "", "", "", "2"});
  addPoint({"0A1F15", "Luce l'ingresso", "", "", "", "3"});
  rebuild();
  const std::vector<Riga> r = vocali();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(codici(), QStringList({"0001/01", "0001/02", "0001/03"}));
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(r[i].id, QString::number(i + 1));
  EXPECT_EQ(r[0].qwg, "luce cucina");
  EXPECT_EQ(r[0].nick, "luce cucina");
  EXPECT_EQ(r[2].qwg, "luce l'ingresso");
  EXPECT_EQ(r[0].funzione, "");
  EXPECT_EQ(STATO_COMANDI_VOCALI, "Tabella comandi vocali é caricata  ");
}

// Named points take numbers in order whatever their type: the probe uses 1, Luce 2, Ingresso 3 and
// Lampada 4. Only the two outputs show theirs, hence 0001/02 and 0001/04. The probe's row starts
// with the first four characters of its module code instead.
TEST(VoiceCommands, PointOfAnotherTypeUsesItsNumberAndProbesComeLast) {
  newProject();
  addPoint({"0A1F52", "Sonda Sala", "", "", "", "1", "1"});  // probe: numbered, row after the outputs
  addPoint({"0A1F15", "Luce"});
  addPoint({"0B0114", "Ingresso"});  // type 14 takes no voice command
  addPoint({"0A1F15", "Lampada", "", "", "", "2"});
  addPoint({"FF01FF", "Cancellato"});  // deleted module: left out
  rebuild();
  EXPECT_EQ(codici(), QStringList({"0001/02", "0001/04", "0A1F/01"}));
  EXPECT_EQ(vocali()[2].prog1, "");
  EXPECT_EQ(vocali()[2].prog2, "");
  EXPECT_EQ(vocali()[2].id, "3");
}

// The input is written as two hex digits, and 200 is C8. The 201st name, at index 200, therefore
// opens module 0002 at input 01.
TEST(VoiceCommands, TwoHundredInputsToAVirtualModule) {
  newProject();
  {
    db::Transaction t(mainWindow().CN);
    for (int i = 0; i < 201; ++i) addPoint({"0A1F15", QString("Luce %1").arg(i)});
    t.commit();
  }
  rebuild();
  const QStringList c = codici();
  ASSERT_EQ(c.size(), 201);
  EXPECT_EQ(c[199], "0001/C8");
  EXPECT_EQ(c[200], "0002/01");
}

TEST(VoiceCommands, NoNamedPointLeavesTheTableEmptyAndTheStatus) {
  newProject();
  addPoint({"0A1F15", ""});
  insertRow("VOCALI", {{"ID", "1"}, {"Codice", "0009/01"}});  // left from an earlier run
  rebuild();
  EXPECT_TRUE(vocali().empty());
  EXPECT_EQ(STATO_COMANDI_VOCALI, "Non ci sono comandi vocali");
}

// The rebuild leaves its last link in the LINK_ globals, so composing that link again must give
// the strings the table stored. Each case keeps a single point, which makes the last link the one
// of row 0.
TEST(VoiceCommands, StringsAreTheComposersOfTheRowsLink) {
  struct Case {
    QString module, eventiOn, eventiOff, tempi, modo;
    bool second;
  };
  const Case cases[] = {
      {"0A1F15", "17", "", "300", "00001000", false},
      {"0A1F05", "17", "", "", "00110010", true},
      {"0A1F71", "3", "4", "60", "00011000", true},
  };
  newProject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module.toStdString());
    mainWindow().CN.Execute("DELETE FROM nick");
    addPoint({c.module, "Luce", c.eventiOn, c.eventiOff, c.tempi, "2"});
    rebuild();
    const std::vector<Riga> r = vocali();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(LINK_MODO, c.modo);
    EXPECT_EQ(LINK_IDENTIFICATIVO_RX, c.module);
    EXPECT_EQ(LINK_IDENTIFICATIVO_TX, "0001/01");
    EXPECT_EQ(LINK_IN_TX, "1");
    EXPECT_EQ(LINK_ON, "251");
    EXPECT_EQ(LINK_OFF, "9");
    // The link record left by the rebuild composes to the stored strings.
    LINK_PROG1 = LINK_PROG2 = "";
    // For type 71 one call has to fill both strings, since both were just emptied and both are
    // compared below.
    if (c.module.endsWith("71")) {
      STRINGHE_PROG::COMPONI_PROG_MASCHERA();
    } else {
      FUNZIONI_CALCOLO::COMPONI_PROG1();
      if (c.second) STRINGHE_PROG::COMPONI_PROG2();
    }
    // Two empty strings would pass the comparison that follows.
    EXPECT_FALSE(r[0].prog1.isEmpty());
    EXPECT_EQ(r[0].prog1, LINK_PROG1);
    EXPECT_EQ(r[0].prog2, LINK_PROG2);
    EXPECT_EQ(r[0].prog2.isEmpty(), !c.second);
  }
}

// Type 15 splits the value into bytes: 300 is 1 * 256 + 44. Type 71 counts tenths up to 25.5, then
// 256 plus the whole units above 26, so 30 gives 260, stored as 1 and 4. A value too large for two
// bytes stops at 255 and 255; an empty or negative one gives zeros.
TEST(VoiceCommands, TimePairsAreTwoBytes) {
  struct Case {
    const char* module;
    const char* tempi;
    const char* high;
    const char* low;
  };
  const Case cases[] = {
      {"0A1F15", "300", "1", "44"},     {"0A1F15", "", "0", "0"},        {"0A1F05", "70000", "255", "255"},
      {"0A1F71", "10", "0", "100"},     {"0A1F71", "25", "0", "250"},    {"0A1F71", "30", "1", "4"},
      {"0A1F71", "60", "1", "34"},      {"0A1F71", "0", "0", "0"},       {"0A1F71", "", "0", "0"},
      {"0A1F99", "25.3", "0", "253"},   {"0A1F99", "25.5", "0", "255"},  {"0A1F99", "25.8", "1", "0"},
      {"0A1F99", "26", "1", "0"},       {"0A1F2B", "300", "2", "18"},    {"0A1F7B", "70000", "255", "255"},
      {"0A1F71", "-5", "0", "0"},
  };
  newProject();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.module) + " " + c.tempi);
    const auto [high, low] = timePairOf(c.module, c.tempi);
    EXPECT_EQ(high, c.high);
    EXPECT_EQ(low, c.low);
  }
}

// The whole address must match: rows 1 and 3 get the name, whether or not they had one, and
// 0A1F15/4 keeps its own.
TEST(VoiceCommands, OutputNameReachesOnlyItsLinks) {
  newProject();
  insertRow("associazioni", {{"ID", "1"}, {"identificativoRX", "0A1F15/3"}, {"NOME_VOCALE", "vecchio"}});
  insertRow("associazioni", {{"ID", "2"}, {"identificativoRX", "0A1F15/4"}, {"NOME_VOCALE", "altro"}});
  insertRow("associazioni", {{"ID", "3"}, {"identificativoRX", "0A1F15/3"}});
  mainWindow().AGGIORNA_NOME_VOCALE("0A1F15/3", "Lampada dell'ingresso");
  // The quotes must be matched as text. Taken as SQL, the condition would hold for each row and
  // all the names would become rotto.
  mainWindow().AGGIORNA_NOME_VOCALE("x' OR '1'='1", "rotto");
  db::Recordset rs;
  rs.Open("Select NOME_VOCALE From associazioni Order by ID", mainWindow().CN);
  QStringList names;
  for (; !rs.isEOF(); rs.MoveNext()) names << rs.text("NOME_VOCALE");
  EXPECT_EQ(names, QStringList({"Lampada dell'ingresso", "altro", "Lampada dell'ingresso"}));
}
