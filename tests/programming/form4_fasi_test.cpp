// The configuration phases of a whole run against the fake programmer: for
// each phase a small project and the exact frames it puts on the wire
// (broadcasts and resets left aside), the partial run's filters, the faults
// the phases guard against, the LAN interface module with its two lists,
// and the infrared step with its two questions.
#include <QDir>
#include <QFile>

#include "infrared/ir_programming.h"
#include "kit/dialogs.h"
#include "programming/programming_fixture.h"
#include "programming/variabili_programmazione.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "system/paths.h"

using namespace VARIABILI;
using namespace programming_fixture;

namespace {

using Row = fixtures::Values;
struct Rows {
  QString table;
  Row values;
};

const QString kSyn = QString(QChar(22)), kEtb = QString(QChar(23));

class Fasi : public Programmazione {
 protected:
  void put(const std::vector<Rows>& rows) {
    for (const char* t : {"attive", "nick", "associazioni", "logiche_HW"})
      fixtures::connection().Execute(QString("DELETE FROM ") + t);
    for (const Rows& r : rows) fixtures::insertRow(r.table, r.values);
  }
  // The frames from the `from`-th on, without broadcasts and module resets.
  QList<QByteArray> phaseFrames(size_t from = 0) const {
    QList<QByteArray> out;
    for (size_t i = from; i < fake.frames().size(); ++i) {
      const QByteArray& f = fake.frames()[i].text;
      if (f == kEnter || f == kLeave) continue;
      if (f.size() == 15 && f.mid(5, 1) == "3" && f.mid(10, 2) == "6F") continue;  // a reset
      out << f;
    }
    return out;
  }
  static QList<QByteArray> framedAll(const QStringList& bare) {
    QList<QByteArray> out;
    for (const QString& b : bare) out << framed(b.toLatin1());
    return out;
  }
  void runWhole() {
    Form4& w = open();
    fixtures::click(w.Image1);
    w.Unload();
  }
};

// Modules take IDs in the order they are made.
Rows modulo(const QString& codice, Row extra = {}) {
  static int id = 0;
  extra.insert(extra.begin(), {{"ID", QString::number(++id)}, {"Codice", codice}, {"nome", "M"}});
  return {"attive", extra};
}
Rows punto(int id, const QString& codice, const QString& campo, Row extra = {}) {
  extra.insert(extra.begin(),
               {{"ID", QString::number(id)}, {"n_ins", "1"}, {"codice", codice}, {"campo", campo}, {"numero_filo", campo}});
  return {"nick", extra};
}

struct Caso {
  const char* fase;
  std::vector<Rows> righe;
  QStringList attesi;
};

}  // namespace

TEST_F(Fasi, EachPhaseSendsTheFramesOfItsRows) {
  const QString testo40 = "05" + QString("A").repeated(30) + QString("B").repeated(8);
  const QString modbus = QString("R").repeated(50);
  const std::vector<Caso> casi = {
      {"message and Modbus texts; the message module's role",
       {modulo("00512E"), modulo("00527C"), punto(1, "00512E", "1", {{"testo", testo40}}),
        punto(2, "00527C", "3", {{"testo", modbus}})},
       {kSyn + "0005100" + "5" + testo40.mid(2, 30) + kEtb, kSyn + "0005101" + testo40.mid(32) + kEtb,
        "(2005202" + modbus.left(32) + ")", "(300510200]"}},
      {"a message whose halves fall in the two banks",
       {modulo("00501E"), punto(1, "00501E", "128", {{"testo", testo40}})},
       {kSyn + "00050FF" + "5" + testo40.mid(2, 30) + kEtb, kSyn + "1005000" + testo40.mid(32) + kEtb}},
      {"cards and the badge reader's variant",
       {modulo("00531A", {{"MODO1", "G"}}), punto(1, "00531A", "3", {{"testo", "12345A00000000000A"}})},
       {"(700535A0123403" + QString("00000000000000000007]"), "(700530A0000003" + QString("00000000000000000007]"),
        "(300533344]"}},
      {"display role", {modulo("005411", {{"MODO1", "V"}})}, {"(300540101]"}},
      {"input types and a touch pad's gesture",
       {modulo("005511", {{"MODO2", "010203040506"}}), modulo("00562A", {{"MODO2", "000000000003"}})},
       {"(20055010203040506]", "(300561F03]"}},
      {"module settings one setting at a time, keypad slave",
       {modulo("005711", {{"SET2", "01044"}, {"SET3", "  5D3"}}), modulo("005811", {{"SET2", "00244"}}),
        modulo("00590C", {{"MODO1", "E"}})},
       {"(30057440A]", "(300584402]", "(30057D305]", "(300597A01]"}},
      {"point parameters of an older module",
       {modulo("005A11"), punto(1, "005A11", "1", {{"reciproci", "1000000040"}, {"S1", "01044"}})},
       {"(3005A4001]", "(3005A440A]"}},
      {"reciprocals of a new-generation point",
       {modulo("005B11"), punto(1, "005B11", "1", {{"Ris", "N"}, {"reciproci", "0100000041"}, {"S1", "01044"}})},
       {"(3005B4102]"}},
      {"keypad code on point 2",
       {modulo("005C0C"), punto(1, "005C0C", "2", {{"testo", "1234"}})},
       {"(3005C9A01]", "(3005C9B02]", "(3005C9C03]", "(3005C9D04]", "(3005C9E0F]", "(3005C9F0F]"}},
      {"input configuration: a record, a default input, a probe",
       {modulo("005D11"),
        punto(1, "005D11", "2", {{"Ris", "N"}, {"Ing", "T"}, {"S1", "10"}, {"S2", "20"}, {"S3", "30"}, {"S4", "0"},
                                 {"S5", "0"}, {"S6", "0"}}),
        punto(2, "005D11", "3", {{"Ris", "N"}, {"Ing", "P"}, {"S1", "3"}, {"S2", "5"}, {"S3", "3"}, {"S4", "0"},
                                 {"S5", "0"}, {"S6", "0"}}),
        punto(3, "005D11", "4", {{"Ris", "N"}, {"Ing", "W"}, {"S4", "7"}, {"S6", "9"}})},
       {"(F005D030A141E000000" + QString(18, '0') + "0202]", "(3005D6907]", "(3005D7809]"}},
      {"DALI channel", {modulo("006011"), punto(1, "006011", "5", {{"tipologia", "DALI"}, {"Spec", "12"}})},
       {"(30060050C]"}},
      {"touch-pad gesture mask",
       {modulo("00612A", {{"MODO2", "000000000000"}}), modulo("006211"),
        {"associazioni", {{"ID", "1"}, {"identificativoRX", "006211/9"}, {"identificativoTX", "00612A/1"}, {"opzione", "d"}}},
        {"associazioni", {{"ID", "2"}, {"identificativoRX", "006211/9"}, {"identificativoTX", "00612A/2"}, {"opzione", "f"}}}},
       {"(300611E12]"}},
      {"logic groups of an older module",
       {modulo("006311"),
        {"logiche_HW", {{"ID", "1"}, {"codice", "006311"}, {"GRUPPI1", "10000000" + QString(40, '0')},
                        {"AZIONE1", "0000000000000001"}, {"ANDOR", "01000000"}}}},
       {"(300638001]", "(300638780]", "(30063A002]"}},
      {"gateway channels",
       {punto(7, "007011", "1", {{"Spec", "40"}}),
        {"associazioni", {{"ID", "1"}, {"identificativoTX", "FFFEFF/12"}, {"off_", "3"}, {"IN_TX", "12"}}},
        {"associazioni", {{"ID", "2"}, {"identificativoTX", "FFFEFF/13"}, {"off_", "9"}, {"IN_TX", "13"}}},
        {"associazioni", {{"ID", "3"}, {"identificativoTX", "FFFEFF/210"}, {"off_", "36"}, {"IN_TX", "210"}, {"notee", "7"}}},
        {"associazioni", {{"ID", "4"}, {"identificativoTX", "FFFEFF/150"}, {"off_", "36"}, {"IN_TX", "150"}, {"notee", "7"}}}},
       {"(8FFFE0C81]", "(8FFFED228]"}},
      {"radio", {modulo("006412"), modulo("00654A"), modulo("006611")}, {"(300640801]", "(300650801]"}},
      {"presence notice and clone data", {modulo("006711", {{"SET1", "12333"}, {"ID_clone", "005"}})},
       {"(30067337B]", "(300678805]"}},
      {"security inputs", {modulo("006811", {{"SIC", "0F"}})}, {"(30068680F]"}},
  };
  connectSerial();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.fase);
    put(c.righe);
    const size_t before = fake.frames().size();
    runWhole();
    EXPECT_EQ(phaseFrames(before), framedAll(c.attesi));
  }
}

// A badge reader with a variant it does not have, a keypad code on point 9,
// an input letter without a kind, a gateway link naming no point or no
// number: nothing goes out for them (a line in the log says so), and what
// follows them still does.
TEST_F(Fasi, RowsThatWouldGiveAWrongFrameSendNothingAndTheRestGoesOn) {
  put({modulo("00511A", {{"MODO1", "X"}}), modulo("00520C"), punto(1, "00520C", "9", {{"testo", "12"}}),
       modulo("005311"),
       punto(2, "005311", "1", {{"Ris", "N"}, {"Ing", "T"}, {"S1", "4"}}),
       punto(3, "005311", "2", {{"Ris", "N"}, {"Ing", "V"}, {"S1", "4"}}),
       punto(4, "007011", "1", {{"Spec", "40"}}),
       {"associazioni", {{"ID", "1"}, {"identificativoTX", "FFFEFF/210"}, {"off_", "36"}, {"IN_TX", "210"}, {"notee", "x' OR 1=1"}}},
       {"associazioni", {{"ID", "2"}, {"identificativoTX", "FFFEFF/211"}, {"off_", "36"}, {"IN_TX", "211"}, {"notee", "99"}}},
       {"associazioni", {{"ID", "3"}, {"identificativoTX", "FFFEFF/212"}, {"off_", "36"}, {"IN_TX", "212"}, {"notee", "4"}}}});
  connectSerial();
  Form4& w = open();
  fixtures::click(w.Image1);
  EXPECT_EQ(phaseFrames(), framedAll({"(F00530304" + QString(28, '0') + "0201]", "(8FFFED428]"}));
  EXPECT_TRUE(w.testoInviate.contains("Modulo n° 0051   Personalizzazione parametri 1   lettore badge con MODO1 \"X\""))
      << w.testoInviate.toStdString();
  EXPECT_TRUE(w.testoInviate.contains("codice tastiera del punto 9 oltre l'ottavo: nessun invio"));
  EXPECT_TRUE(w.testoInviate.contains("ingresso 2 con lettera \"V\" non previsto: nessun invio"));
}

// SET2 to SET7 go out one setting at a time over every module, at the
// limits of their values; a setting stored without its register code is
// left out with one line in the log, and the rest still goes out.
TEST_F(Fasi, EverySettingGoesOutAndOneWithoutARegisterCodeIsSkipped) {
  put({modulo("005711", {{"SET2", "01044"}, {"SET3", "  5D3"}, {"SET4", "  7A1"}, {"SET5", "255A2"},
                         {"SET6", "  0A3"}, {"SET7", "128A4"}, {"SET8", "  9A5"}}),
       modulo("005811", {{"SET4", "76.5"}, {"SET5", "  1B5"}}),
       modulo("005911", {{"SET6", "7"}})});
  connectSerial();
  Form4& w = open();
  fixtures::click(w.Image1);
  EXPECT_EQ(phaseFrames(), framedAll({"(30057440A]", "(30057D305]", "(30057A107]", "(30057A2FF]", "(30058B501]",
                                      "(30057A300]", "(30057A480]"}));
  EXPECT_EQ(w.testoInviate.count("senza codice di registro"), 2) << w.testoInviate.toStdString();
  EXPECT_TRUE(w.testoInviate.contains(
      "Modulo n° 0058   Personalizzazione parametri 1   impostazione SET4 \"76.5\" senza codice di registro: nessun invio"));
  EXPECT_EQ(NUMERO_ERRORI, 0);
}

// The settings row of a radio device (34, 35) holds its code kind alone;
// values an older project file stored in its other settings, with register
// codes, are no register of the device: the run sends none of them (nor
// notes the code kind as a setting without a register), while a relay's
// same settings still go out.
TEST_F(Fasi, ARadioDeviceGetsNoneOfItsSettingsWhateverTheFileHolds) {
  const Row settings = {{"SET1", "  9EC"}, {"SET2", "200ED"}, {"SET3", "  5D3"}, {"SET4", "1"},
                        {"SET5", "  1B5"}, {"SET6", "  0A3"}, {"SET7", "128A4"}};
  put({modulo("005212"), modulo("005735", settings), modulo("005834", settings), modulo("005911", settings)});
  connectSerial();
  Form4& w = open();
  fixtures::click(w.Image1);
  // The relay's settings, the receiver's radio function, the relay's
  // presence notice.
  EXPECT_EQ(phaseFrames(), framedAll({"(30059EDC8]", "(30059D305]", "(30059B501]", "(30059A300]", "(30059A480]",
                                      "(300520801]", "(30059EC09]"}));
  for (const char* radio : {"0057", "0058"}) {
    EXPECT_FALSE(w.testoInviate.contains(QString("Modulo n° ") + radio + "   Personalizzazione")) << radio;
    for (const FakeProgrammer::Frame& f : fake.frames())
      EXPECT_FALSE(f.address() == radio && f.text.mid(10, 2) != "6F") << f.text.toStdString();
  }
}

// A reader holds up to ten cards: the tenth goes out, an eleventh slice
// does not; the cards go out card index by card index over the readers.
TEST_F(Fasi, AReaderWithTenCardsGetsAllOfThemAndNoMore) {
  const auto slice = [](int k) {
    return QString("%1%2").arg(k, 4, 16, QChar('0')).arg(0xA0 + k, 2, 16).toUpper();
  };
  QString eleven;
  for (int k = 1; k <= 11; ++k) eleven += slice(k);
  put({modulo("00531A", {{"MODO1", "G"}}), punto(1, "00531A", "3", {{"testo", eleven}}),
       modulo("00541A", {{"MODO1", "G"}}), punto(2, "00541A", "4", {{"testo", slice(7)}})});
  connectSerial();
  runWhole();
  const QString end = "00000000000000000007]";
  const auto card = [&](const char* address, int k, const char* campo) {
    const QString s = slice(k);
    return "(7" + QString(address) + s.mid(4, 2) + "0" + s.left(4) + campo + end;
  };
  QStringList expected{card("0053", 1, "03"), card("0054", 7, "04")};
  for (int k = 2; k <= 10; ++k) expected << card("0053", k, "03");
  expected << "(300533344]" << "(300543344]";
  EXPECT_EQ(phaseFrames(), framedAll(expected));
}

// A partial run: the phases with the partial filter program only modules
// marked "Pg"; display roles, keypad codes, DALI channels and gateway
// values go out whatever the marks.
TEST_F(Fasi, APartialRunFiltersThePhasesThatHaveThePartialFilter) {
  put({modulo("005111", {{"Modificato", "Pg"}, {"SET2", "01044"}, {"MODO1", "V"}}),
       modulo("005211", {{"SET2", "00244"}, {"MODO1", "V"}}),
       modulo("00532A", {{"Modificato", "Pg"}, {"MODO2", "000000000000"}}),
       modulo("00542A", {{"MODO2", "000000000000"}}),
       modulo("005611"),
       modulo("00550C"), punto(1, "00550C", "1", {{"testo", "1"}}),
       punto(2, "005611", "5", {{"tipologia", "DALI"}, {"Spec", "3"}}),
       {"associazioni", {{"ID", "1"}, {"identificativoRX", "005111/9"}, {"identificativoTX", "00532A/1"}, {"opzione", "e"}}},
       {"associazioni", {{"ID", "2"}, {"identificativoRX", "005111/9"}, {"identificativoTX", "00542A/1"}, {"opzione", "e"}}},
       {"associazioni", {{"ID", "3"}, {"identificativoTX", "FFFEFF/1"}, {"off_", "1"}, {"IN_TX", "1"}}}});
  connectSerial();
  Form4& w = open();
  fixtures::click(w.Image2);  // the preview
  fixtures::click(w.Command4);  // PROSEGUI
  EXPECT_EQ(phaseFrames(), framedAll({"(300510101]", "(30051440A]", "(300558A01]", "(300558B0F]", "(300558C0F]",
                                      "(300558D0F]", "(300558E0F]", "(300558F0F]", "(300560503]", "(300531E08]",
                                      "(8FFFE0181]"}));
}

// A LAN interface module: the list of numbered points and the stamped
// command list in the project folder, five links per named output into the
// output's module, then one link per named output into the LAN interface.
TEST_F(Fasi, TheLanInterfaceGetsItsListsAndLinks) {
  put({modulo("007028"), modulo("007111"),
       punto(1, "007111", "9", {{"nick", "Luce"}, {"OUT_UNIVOCO", "0"}, {"tipologia", "Luce"}}),
       punto(2, "007111", "10", {{"nick", ""}, {"OUT_UNIVOCO", "1"}}),
       punto(3, "007111", "11", {{"nick", "Lampada"}, {"OUT_UNIVOCO", "49"}, {"tipologia", "Dimmer regolabile lungo"}}),
       punto(4, "007111", "3", {{"nick", "Pulsante"}})});
  connectSerial();
  runWhole();

  const QDir cartella(paths::local(CARTELLA_PROGETTO));
  QFile numerazione(cartella.filePath(" Numerazione scenari.txt"));
  ASSERT_TRUE(numerazione.open(QIODevice::ReadOnly));
  EXPECT_EQ(numerazione.readAll(),
            "                                Numerazione degli scenari e delle uscite\r\n\r\n"
            "0      Luce            Luce\r\n49     Dimmer regolabilLampada\r\n\r\n");
  const QStringList liste = cartella.entryList({"* LISTA_UNIVOCI.txt"});
  ASSERT_EQ(liste.size(), 1);
  EXPECT_FALSE(liste[0].contains('/') || liste[0].contains(':'));
  QFile univoci(cartella.filePath(liste[0]));
  ASSERT_TRUE(univoci.open(QIODevice::ReadOnly));
  EXPECT_EQ(univoci.readAll(), "              LISTA DEI COMANDI LAN \r\n0     Luce\r\n1     \r\n49     Lampada\r\n");

  QStringList destinazioni;
  for (const QByteArray& f : phaseFrames())
    if (f.mid(5, 1) == "1") destinazioni << QString::fromLatin1(f.mid(6, 4));
  QStringList attese(10, "0071");
  attese << "0070" << "0070";
  EXPECT_EQ(destinazioni, attese);
}

// The infrared step: two questions, then every emitter in the order of its
// code, only after two Yes: each emitter with messages is erased first.
TEST_F(Fasi, TheInfraredEmittersAreProgrammedOnlyAfterTwoYes) {
  struct Caso {
    std::vector<int> risposte;
    QStringList programmati;
    size_t domande;
  };
  const std::vector<Caso> casi = {{{dialogs::vbYes, dialogs::vbYes}, {"0072", "0073"}, 2},
                                  {{dialogs::vbYes, dialogs::vbCancel}, {}, 2},
                                  {{dialogs::vbNo}, {}, 1}};
  infrared::attese() = {20, 5, 100};
  connectSerial();
  for (const Caso& c : casi) {
    put({modulo("007307"), modulo("007207"), modulo("007411")});
    fixtures::connection().Execute("DELETE FROM MESSAGGI_IR");
    for (const char* codice : {"007307", "007207"})
      fixtures::insertRow("MESSAGGI_IR", {{"ID", QString(codice).mid(2, 2)}, {"CODICE", codice}, {"NAME1", "X"}});
    const size_t prima = fake.frames().size();
    dialogs::clearShown();
    for (int r : c.risposte) dialogs::answer(r);
    runWhole();
    QStringList cancellati;
    for (const QByteArray& f : phaseFrames(prima))
      if (f.startsWith("00[") && f.endsWith("FFCE]")) cancellati << QString::fromLatin1(f.mid(6, 4));
    EXPECT_EQ(cancellati, c.programmati);
    ASSERT_EQ(dialogs::shown().size(), c.domande);
    EXPECT_EQ(dialogs::shown()[0].prompt, MSG[310]);
    EXPECT_EQ(dialogs::shown()[0].buttons, dialogs::vbYesNo);
    if (c.domande == 2) {
      EXPECT_EQ(dialogs::shown()[1].prompt,
                "ATTENZIONE non programmare i moduli infrarossi sull'impianto\r\nHai connesso solo i moduli infrarossi ? ");
      EXPECT_EQ(dialogs::shown()[1].buttons, dialogs::vbYesNoCancel);
    }
  }
  // Without emitters nothing is asked.
  put({modulo("007411")});
  dialogs::clearShown();
  runWhole();
  EXPECT_TRUE(dialogs::shown().empty());
}
