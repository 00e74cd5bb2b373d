// The option sets: for a pair of user-point kind, input letter, Usc of the
// user point, type of the receiving module and command module, the mode
// keyword and the mode buttons the link editor offers.
#include <gtest/gtest.h>

#include <map>

#include "link_editor/form9.h"
#include "link_editor/opzioni.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;

namespace {

struct Pair {
  const char* kind;
  const char* letter;
  const char* usc = "";
  const char* moduleType = "11";
  const char* commandCode = "000101";
};

// What the buttons carry after the choice: "index=caption", "*" after an
// option marked "1" in its Tag; buttons without a caption are left out.
QStringList choose(const Pair& p) {
  Form9& f = Forms::get<Form9>();
  for (auto [i, b] : f.Option1) {
    b->setText(QString());
    Form9::setTag(b, QString());
  }
  TIPO_UTILIZZATORE = p.kind;
  LETTERA_INGRESSO_TX = p.letter;
  PUNTO_USC = p.usc;
  TIPO_MODULO = p.moduleType;
  CODICE_TX = p.commandCode;
  OPZIONI::SCEGLI_OPZIONI();
  QStringList out;
  for (auto [i, b] : f.Option1)
    if (!b->text().isEmpty()) out << QString("%1=%2%3").arg(i).arg(b->text(), Form9::Tag(b) == "1" ? "*" : "");
  return out;
}

QString msg(std::initializer_list<int> n) {
  QString t;
  for (int i : n) t += MSG[size_t(i)];
  return t;
}

// Buttons as index -> caption; a caption ending in "*" is a threshold option.
QStringList buttons(const std::map<int, QString>& b) {
  QStringList out;
  for (const auto& [i, text] : b) out << QString("%1=%2").arg(i).arg(text);
  return out;
}

}  // namespace

TEST(Opzioni, SetsByPair) {
  LINGUE::ITALIANO();
  struct Case {
    Pair pair;
    const char* keyword;  // nullptr: no set, the keyword stays
    std::map<int, QString> buttons;
  };
  const QString monostabile[] = {MSG[207], MSG[208], MSG[209], MSG[210], MSG[211], MSG[212], MSG[199]};
  const std::map<int, QString> fullPushButton = {{1, monostabile[0]}, {2, monostabile[1]}, {3, monostabile[2]},
                                                 {4, monostabile[3]}, {5, monostabile[4]}, {6, monostabile[5]},
                                                 {7, monostabile[6]}};
  const std::map<int, QString> reducedPushButton = {{1, MSG[207]}, {3, MSG[209]}, {4, MSG[210]}, {5, MSG[211]}};
  const QString ambiente = QString::fromUtf8("Invia il valore analogico (SCALA t° AMBIENTE)");
  const QString industriale = QString::fromUtf8("Invia il valore analogico (SCALA t° INDUSTRIALE)");
  const QString sogliaValida = "Invia un comando con valore prestabilito (SE SOGLIA VALIDA)";
  const std::map<int, QString> modbus06 = {{3, ambiente}, {4, industriale}, {5, sogliaValida}};
  const std::map<int, QString> eventoDimmer = {{3, MSG[252]}, {4, MSG[253]}, {7, MSG[521]}};
  const std::map<int, QString> pulsanteDimmer = {{1, MSG[254]}, {3, MSG[252]}, {4, MSG[253]}};

  const Case cases[] = {
      // Push-buttons on relay-like kinds; the safety push-button gets the reduced set.
      {{"RELE", "P"}, "MONOSTABILE", fullPushButton},
      {{"RELEV", "P"}, "MONOSTABILE", fullPushButton},
      {{"RELE", "p"}, "MONOSTABILE", reducedPushButton},
      {{"RELEF", "P"}, "MONOSTABILE", reducedPushButton},
      {{"DIMMER", "p"}, "MONOSTABILE", reducedPushButton},
      {{"RELEF", "I"}, "BISTABILE", {{1, MSG[200]}, {3, MSG[202]}, {4, MSG[203]}, {5, MSG[204]}, {6, MSG[205]}, {7, MSG[206]}}},
      {{"RELE", "T"}, "TENUTO_TANTO", {{1, MSG[213]}, {2, MSG[214]}, {3, MSG[216]}, {4, MSG[215]}, {5, MSG[217]}, {6, MSG[212]}, {7, MSG[199]}}},
      // A keypad code: the held-short set on relays, nothing on RELEF or dimmers.
      {{"RELEFn", "TA"}, "TENUTO_POCO", {{1, MSG[209]}, {2, MSG[210]}, {3, MSG[208]}}},
      {{"RELEF", "TA"}, nullptr, {}},
      {{"DIMMER", "TA"}, nullptr, {}},
      // Events: flags by kind, and the direct analogue command of dimmers.
      {{"RELE", "EF"}, "EVENTO_FLAGn", {{1, MSG[245]}, {2, MSG[223]}, {3, MSG[243]}, {4, MSG[222]}, {5, MSG[247]}, {6, MSG[248]}, {7, MSG[249]}, {8, MSG[250]}}},
      {{"SPIA", "EF"}, "EVENTO", {{1, MSG[245]}, {2, MSG[223]}, {3, MSG[243]}, {4, MSG[222]}, {5, MSG[247]}, {6, MSG[248]}, {7, MSG[249]}, {8, MSG[250]}}},
      {{"RELEF", "EF"}, nullptr, {}},
      {{"MODULATORE", "EF"}, nullptr, {}},
      {{"B_LUCE", "E"}, "EVENTO2", {{1, MSG[245]}, {2, MSG[223]}, {3, MSG[243]}, {4, MSG[222]}, {5, MSG[244]}, {6, MSG[248]}, {7, MSG[249]}, {8, MSG[287]}}},
      {{"RELEF", "ES"}, "EVENTO_DI_LOGICA", {{1, MSG[245]}, {2, MSG[223]}, {3, MSG[243]}, {5, MSG[222]}, {6, MSG[248]}, {7, MSG[249]}}},
      {{"RELE", "TG"}, "CARD", {{1, MSG[232]}, {2, MSG[233]}, {3, MSG[234]}, {4, MSG[235]}, {5, MSG[236]}, {6, MSG[237]}, {7, MSG[238]}, {8, MSG[536]}}},
      // Analogue thresholds: two threshold options on a relay, none on the reduced sets.
      {{"RELE", "J"}, "ANALOG_R_S", {{1, MSG[268]}, {2, msg({268, 279, 275}) + "*"}, {4, msg({268, 280, 276}) + "*"}}},
      {{"RELEFn", "J"}, "ANALOG_R_S", {{1, MSG[268]}}},
      {{"RELE", "L"}, "ANALOG_R_S", {{1, MSG[269]}, {2, msg({269, 279}) + "*"}, {4, msg({269, 280}) + "*"}}},
      {{"RELE", "A"}, "ANALOG_R_G", {{1, MSG[251]}, {2, MSG[281] + "*"}, {4, MSG[282] + "*"}}},
      {{"RGB", "A"}, "ANALOG_2", {{1, MSG[228]}, {2, MSG[227]}}},
      {{"DIMMER", "K"}, "ANALOG_7", {{1, MSG[246]}}},
      {{"DIMMER", "L"}, "ANALOG_6", {{1, MSG[224]}, {2, MSG[225]}}},
      // Usc "V": the dimmer sets whatever the kind.
      {{"RELE", "P", "V"}, "EVENTO3", pulsanteDimmer},
      {{"DIMMER", "E", "V"}, "EVENTO3", eventoDimmer},
      {{"MESSAGGI", "A", "V"}, "EVENTO3", {{1, MSG[254]}, {3, MSG[255]}, {4, MSG[256]}}},
      {{"RELE", "I", "V"}, nullptr, {}},
      // Modbus: a type 2B command module always sends its value.
      {{"MODBUS", "T", "", "7C", "00052B"}, "MODBUS_ANALOG_06", modbus06},
      {{"MODBUS", "J", "06"}, "MODBUS_ANALOG_06", modbus06},
      {{"MODBUS", "J", ""}, "MODBUS_ANALOG", {{2, sogliaValida}}},
      {{"MODBUS", "E"}, "MODBUS", {{1, "Invia un comando con valore prestabilito (quando ON)"},
                                    {2, "Invia un comando con valore prestabilito (quando OFF)"},
                                    {3, "Invia un comando con valore prestabilito (quando ON e quando OFF)"}}},
      {{"MODBUS", "T"}, nullptr, {}},
      // New-generation dimmers: the DALI channels take push-buttons and events only.
      {{"DIMMER_N", "I", "", "6A"}, nullptr, {}},
      {{"DIMMER_N", "I", "", "65"}, "BISTABILE_PER_DIMMER_N", {{1, MSG[283]}, {2, MSG[210]}, {3, "EVENTO Accende"}}},
      {{"DIMMER_N", "P", "", "65"}, "MONOSTABILE_PER_DIMMER_N", {{1, "Comanda Variatore interno"}, {4, MSG[207]}, {5, MSG[208]}, {6, MSG[209]}, {7, MSG[210]}}},
      {{"DIMMER_N", "E", "", "68"}, "DALI_SETTA", {{1, "Evento accende e sincronizza"}, {2, "Evento spegne e sincronizza"}}},
      {{"DIMMER_N", "g", "", "6B"}, "DALI_VARIA", {{1, "Pulsante comanda variatore interno"}}},
      // Messages, SMS, DMX and the other kinds.
      {{"MESSAGGI", "TA"}, "MESSAGGI", {{2, MSG[234]}, {3, MSG[235]}}},
      {{"MESSAGGI", "e"}, "MESSAGGI", {{2, MSG[209]}, {3, MSG[210]}}},
      {{"SMS", "ES"}, "MESSAGGI", {{1, MSG[245]}}},
      {{"DMX", "A"}, "ANALOG_2", {{1, QString::fromUtf8("Regola luminosità")}}},
      {{"DMX", "P"}, nullptr, {}},
      {{"I_VIRT", "EF"}, "INGR_VIRT_VAR2", {{1, MSG[283]}}},
      {{"IR", "E"}, "IR_daEVENTO", {{1, MSG[239]}, {2, MSG[240]}, {3, MSG[241]}, {4, MSG[242]}}},
      {{"IR", "C"}, "IR_daCOMANDO", {{1, MSG[267]}}},
      {{"LUMINOSITA", "V"}, "ANALOG_2", {{1, MSG[228]}}},
      {{"LIMITE", "A"}, "IMPOSTA_AL_VALORE", {{1, MSG[251]}}},
      {{"INDICATORE", "U"}, "ANALOG_8", {{1, "Visualizza a schermo"}}},
      // A limit switch, a 0-5 V reference and an unknown kind get nothing.
      {{"RELE", "F"}, nullptr, {}},
      {{"RGB", "B"}, nullptr, {}},
      {{"VCITOF", "P"}, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pair.kind) + " / " + c.pair.letter + " / Usc " + c.pair.usc + " / " +
                 c.pair.moduleType + " / " + c.pair.commandCode);
    NOME_MODO = "previous";
    EXPECT_EQ(choose(c.pair), buttons(c.buttons));
    EXPECT_EQ(NOME_MODO, c.keyword ? QString(c.keyword) : QString("previous"));
  }
}

TEST(Opzioni, FixedTextsStayItalianInEveryLanguage) {
  LINGUE::ITALIANO();
  const QStringList italian = choose({"RELE", "P"});
  LINGUE::FRANCESE();
  EXPECT_NE(choose({"RELE", "P"}), italian);
  EXPECT_EQ(choose({"INDICATORE", "J"}), QStringList({"1=Visualizza a schermo"}));
}
