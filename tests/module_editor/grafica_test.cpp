// The module editor's presentation by module type, on the real window: the
// rows, captions, page buttons and description each type shows, the
// refused types, the default points of a new module, the focused field and
// the page bar of a cloned module.

#include "fixtures/print_qt.h"
#include "grafica_fixture.h"
#include "module_editor/grafica.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili_pagina.h"
#include "shell/form3.h"

using namespace VARIABILI;
using namespace grafica_fixture;
using fixtures::messages;
using fixtures::waitFor;

namespace {

class Presentation : public grafica_fixture::EditorByType {
 protected:
  // The shown rows of a panel: runs of rows captioned with their numbers as
  // "Relè [1-4]", other rows as "caption@row".
  static QString shownRows(ControlArray<Frame>& frames) {
    QStringList parts;
    QString prefix;
    int first = 0, last = 0;
    auto flush = [&] {
      if (first) parts << QString("%1[%2]").arg(prefix, first == last ? QString::number(first)
                                                                          : QString("%1-%2").arg(first).arg(last));
      first = 0;
    };
    for (int i = 1; i <= 8; ++i) {
      if (frames[i]->isHidden()) {
        flush();
        continue;
      }
      const QString caption = frames[i]->title(), number = QString::number(i);
      if (!caption.endsWith(number)) {
        flush();
        parts << caption + "@" + number;
        continue;
      }
      const QString p = caption.chopped(number.size());
      if (first && p == prefix && i == last + 1) {
        last = i;
        continue;
      }
      flush();
      prefix = p;
      first = last = i;
    }
    flush();
    return parts.join(", ");
  }
  static QString shownButtons(MODULI& m) {
    QString out;
    for (int i = 1; i <= 9; ++i)
      if (!m.Image1[i]->isHidden()) out += QString::number(i);
    return out;
  }
};

struct TypeView {
  const char* type;
  const char* buttons;
  const char* inputs;
  const char* outputs;
  const char* description;  // "" keeps the design caption
};

// What a new module of each type shows.
const TypeView kViews[] = {
    {"04", "19", "", "", ""},
    {"05", "12349", "Ingresso [1-4]", "Uscita [1], Relè virtuale [5-8]", "DIMMER "},
    {"07", "129", "", "Uscita [1-8]", "EMETTITORE IR "},
    {"0B", "12349", "Ingresso [1-6]", "Led [1-6], Segna-passo @7, Notte  @8",
     "MODULO 6 INGRESSI UNIVERSALI CON PILOTAGGIO 6 LED"},
    {"0C", "1239", "Ingresso [1-8]", "Relè virtuale [1-8]", ""},
    {"0D", "12349", "", "", "DIMMER "},
    {"11", "12345789", "Ingresso [1-3]", "Relè [1-2], Relè virtuale [3-8]",
     "MODULO 2 USCITE A RELE E 3 INGRESSI UNIVERSALI "},
    {"12", "12345789", "Ingresso [1-3]", "Relè [1-2], Relè virtuale [3-8]",
     "MODULO 2 USCITE A RELE E 3 INGRESSI E RADIO"},
    {"14", "12349", "Ingresso [1-6]", "", "MODULO 6 INGRESSI UNIVERSALI "},
    {"15", "12345789", "Ingresso [1-4]", "Relè [1-4], Relè virtuale [5-8]",
     "MODULO 4 USCITE A RELE  E 4 INGRESSI UNIVERSALI "},
    {"16", "12349", "Ingresso [1-4]", "Uscita [1-3]", "MODULO PILOTA LED"},
    {"17", "12349", "Ingresso [1-4]", "Uscita [1-3]", "0 - 10V"},
    {"19", "12349", "Sensore @1", "", "MODULO FOTOSENSORE"},
    {"1A", "12349", "Evento lettura [1-8]", "Relè [1], Relè virtuale [2-8]", "MODULO LETTORE DI BADGE"},
    {"1E", "19", "", "", ""},
    {"1F", "12349", "Ingresso [1-4]", "Uscita [1-8]", "MODULATORE  SU RETE ELETTRICA"},
    {"24", "12349", "", "Uscita [1-2]", "LUCE "},
    {"28", "19", "", "", "INTERFACCIA LAN"},
    {"2A", "1239", "Ingresso [1-4]", "", "TOUCH 4 PAD"},
    {"2B", "1234789", "Ingresso [1-7], Sensore @8",
     "Visualizzazione del  Sensore t° @1, Visualizzazione dell' Impostazione t°@2, Limite t° alto@3, "
     "Limite t° basso@4, Luminosità dello schermo@5, @6, @7",
     "DISPLAY CON INTERUTTORI"},
    {"2E", "19", "", "", ""},
    {"34", "12349", "Ingresso [1-3]", "", "COMANDO VIA RADIO"},
    {"35", "12349", "", "", ""},
    {"3A", "1239", "Ingresso [1-4]", "Luminosità @1", "TOUCH 4 PAD"},
    {"3E", "19", "", "", ""},
    {"47", "12349", "Ingresso [1-6]", "", "MODULO 6 INGRESSI UNIVERSALI "},
    {"4A", "12349", "Ingresso [1-4]", "Canale trasmissione [1-8]", "RADIO RX  TX"},
    {"4E", "12349", "Ingresso [1-4]", "Uscita [1-8]", ""},
    {"50", "12349", "Sensore @1", "", "MODULO SONDA TERMICA"},
    {"52", "12349", "Sensore @1", "", "MODULO SONDA TERMICA"},
    {"65", "1234689", "", "Uscita [1], Relè virtuale [5-8]", "DIMMER "},
    {"67", "1234689", "", "Uscita [1], Relè virtuale [5-8]", "DIMMER "},
    {"68", "123489", "", "Uscita [1-8]", "DIMMER "},
    {"69", "123489", "", "Uscita [1-8]", "DIMMER "},
    {"6A", "123489", "", "Uscita [1-8]", "DIMMER "},
    {"6B", "123489", "", "Uscita [1-8]", "DIMMER "},
    {"70", "123456789", "Ingresso [1-8]", "Relè [1-5], Relè virtuale [6-8]", "CENTRALINA DI CAMERA"},
    {"71", "123456789", "Ingresso [1-3]", "Relè [1-2], Relè virtuale [3-8]",
     "MODULO 2 USCITE A RELE E 3 INGRESSI UNIVERSALI "},
    {"73", "123456789", "Ingresso [1-5]", "Relè [1-2], Relè virtuale [3-8]",
     "MODULO 2 USCITE A RELE E 5 INGRESSI UNIVERSALI "},
    {"75", "123456789", "Ingresso [1-4]", "Relè [1-4], Relè virtuale [5-8]",
     "MODULO 4 USCITE A RELE  E 4 INGRESSI UNIVERSALI "},
    {"7B", "123456789", "Ingresso [1-6]", "Led [1-6], Segna-passo @7, Notte  @8",
     "MODULO 6 INGRESSI UNIVERSALI CON PILOTAGGIO 6 LED"},
    {"7C", "19", "", "", ""},
    {"99", "12346789", "Ingresso [1-7], Sensore @8", "Relè [1-4], Relè virtuale [5-8]", "DISPLAY ALBERGHI"},
    {"F4", "129", "", "Relè virtuale [1-8]", "MODULO GESTORE Q/W"},
};

}  // namespace

TEST_F(Presentation, EveryTypeOpensWithItsRowsCaptionsAndPageButtons) {
  // The types whose points another editor lays out are shown stored.
  const QStringList withoutLayout{"04", "1E", "2E", "3E", "4E", "7C"};
  for (const TypeView& v : kViews) {
    SCOPED_TRACE(v.type);
    const QString code = QString("0A20") + v.type;
    if (withoutLayout.contains(v.type)) store(code, 8);
    dialogs::clearShown();
    MODULI& m = open(code);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(shownButtons(m), v.buttons);
    EXPECT_EQ(shownRows(m.Frame_ingressi), QString::fromUtf8(v.inputs));
    EXPECT_EQ(shownRows(m.Frame_out), QString::fromUtf8(v.outputs));
    EXPECT_EQ(m.Label8->text(), *v.description ? QString::fromUtf8(v.description) : QString());
    m.Unload();
  }
}

TEST_F(Presentation, ANewRelayModuleOfType15) {
  MODULI& m = open("0A2015");
  EXPECT_EQ(STATO_MODULO, "NUOVO_MODULO");
  EXPECT_EQ(NUM_PUNTI_MODULO, 32);
  EXPECT_EQ(PUNTI_TIPOLOGIA[9], "RELE");
  EXPECT_EQ(PUNTI_TIPOLOGIA[13], "RELEV");
  EXPECT_EQ(PUNTI_TIPOLOGIA[32], "RELEF");
  EXPECT_EQ(PUNTI_ING[1], "P");
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(m.Frame_out[i]->title(), (i <= 4 ? MSG[391] : MSG[390]) + QString::number(i));
  EXPECT_EQ(shownButtons(m), "12345789");
  EXPECT_EQ(m.Label8->text(), MSG[145]);
  // The bar stacks the shown buttons: 1 to 5, then 7 and 8.
  EXPECT_EQ(twips::top(m.Image1[7]), 120 + 5 * 600);
  // Relays get the shutter directions, outputs 5 to 8 the dimmer function.
  EXPECT_EQ(entries(m.Combo2[1]), (QStringList{"Nessuna", "Sale/apre", "Scende/chiude"}));
  EXPECT_EQ(items(m.Combo2[1]), (QList<qlonglong>{100, 2, 3}));
  EXPECT_EQ(entries(m.Combo2[5]), (QStringList{"Nessuna", "VARIATORE"}));
  EXPECT_EQ(items(m.Combo2[5]), (QList<qlonglong>{200, 1}));
}

TEST_F(Presentation, AModuleWithoutRowsOpensWithTheDefaultPointsOfItsType) {
  open("0A2019");
  EXPECT_EQ(NUM_PUNTI_MODULO, 16);
  EXPECT_EQ(PUNTI_ING[1], "K");
  EXPECT_EQ(PUNTI_TIPOLOGIA[1], "INPUT");
  EXPECT_EQ(PUNTI_TIPOLOGIA[9], "REGOLATORE");
  Forms::get<MODULI>().Unload();
  open("0A2073");
  EXPECT_EQ(NUM_PUNTI_MODULO, 64);
  EXPECT_EQ(MODULO_NUO, "NUO");
  Forms::get<MODULI>().Unload();
  // A stored module keeps its own points.
  store("0A2014", 16);
  open("0A2014");
  EXPECT_EQ(NUM_PUNTI_MODULO, 16);
  EXPECT_EQ(PUNTI_NICK[12], "Punto 12");
}

TEST_F(Presentation, RefusedTypesWarnOnceAndTheEditorCloses) {
  struct Case {
    const char* type;
    const char* service;
    bool refused;
  };
  // A new module of a type this editor has no point layout for is refused
  // too (a message module's points are laid out by its own editor): the
  // record holds the module read before, and a save would store its points
  // without a code. A supported type with no points of its own is not.
  for (const Case& c : {Case{"33", "", true}, Case{"48", "", true}, Case{"49", "SI", true}, Case{"53", "", true},
                        Case{"53", "SI", false}, Case{"", "", true}, Case{"04", "", true}, Case{"35", "", false}}) {
    SCOPED_TRACE(std::string(c.type) + " " + c.service);
    dialogs::clearShown();
    MODO_SERVICE = c.service;
    Forms::get<Form3>().Hide();  // as the main page hides itself when it opens the editor
    MODULI& m = open(QString("0A20") + c.type);
    if (!c.refused) {
      EXPECT_TRUE(messages().isEmpty());
      EXPECT_EQ(AVVISO_TIPO_MOSTRATO, 0);
      EXPECT_TRUE(m.Frame1->isVisible());
      m.Unload();
      continue;
    }
    EXPECT_EQ(messages(), QStringList{MSG[53] + " | " + MSG[49]});
    EXPECT_EQ(AVVISO_TIPO_MOSTRATO, -1);
    EXPECT_FALSE(m.Frame1->isVisibleTo(&m));
    // It closes by itself, a moment later: waited for, not timed, with room
    // for a machine that sets the test aside a while.
    ASSERT_TRUE(waitFor([] { return !Forms::isLoaded<MODULI>(); }, 30000));
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(Forms::get<Form3>().isVisible());
  }
}

// A new radio device has no points of its own: it opens with none, and
// nothing of the module read before (its points, name and modes) is left in
// the record for its save.
TEST_F(Presentation, ANewModuleOfATypeWithoutPointsOpensWithNone) {
  QStringList withoutPoints;
  for (const QString& type : GRAFICA::tipiSupportati())
    if (GRAFICA::tipoSenzaPunti(type)) withoutPoints << type;
  EXPECT_EQ(withoutPoints, QStringList{"35"});
  for (const char* type : {"", "33", "04", "53"}) EXPECT_FALSE(GRAFICA::tipoSenzaPunti(type)) << type;

  store("0A2011", 16, [] {
    MODULO_NOME = "Quadro";
    MODULO_MODO5 = "Nota";
    MODULO_MODO1 = "A";
  });
  open("0A2011").Unload();
  ASSERT_EQ(NUM_PUNTI_MODULO, 16);
  dialogs::clearShown();
  MODULI& m = open("0A2035");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(m.isVisible());
  EXPECT_EQ(STATO_MODULO, "NUOVO_MODULO");
  EXPECT_EQ(NUM_PUNTI_MODULO, 0);
  EXPECT_EQ(PUNTI_CODICE[1], "");
  EXPECT_EQ(MODULO_NOME + MODULO_MODO5 + MODULO_MODO1, "");
  EXPECT_EQ(m.Text24->text(), "");
  // Its code kind is chosen on the options page: synchronised at first.
  fixtures::click(m.Image1[4]);
  EXPECT_TRUE(m.Option1->isVisible() && m.Option1->isChecked());
  EXPECT_EQ(m.Option2->text(), "U S A      C O D I C E    V A R I A B I L E ");
}

TEST_F(Presentation, TheDispatcherWarnsForAType53AtEveryCallAndForOthersOnce) {
  MODULI& m = open("0A2011");
  dialogs::clearShown();
  TIPO_MODULO = "53";
  GRAFICA::GRAFICA_MODULO("GRAFICABASE");
  GRAFICA::GRAFICA_MODULO("no such aspect");
  EXPECT_EQ(messages().size(), 2);
  TIPO_MODULO = "33";
  GRAFICA::GRAFICA_MODULO("no such aspect");
  EXPECT_EQ(messages().size(), 2);  // a warning was shown already
  AVVISO_TIPO_MOSTRATO = 0;
  TIPO_MODULO = "3a";  // type codes are upper case
  GRAFICA::GRAFICA_MODULO("DEFOULT_read");
  EXPECT_EQ(messages().size(), 3);
  TIPO_MODULO = "11";
  m.Unload();
}

TEST_F(Presentation, TheRequestedOutputFieldIsFocused) {
  Forms::get<Form3>().Show();
  CAMPO_DA_EVIDENZIARE = 12;
  MODULI& m = open("0A2015");
  EXPECT_EQ(CAMPO_DA_EVIDENZIARE, 0);
  EXPECT_EQ(colors::backColor(m.Text1[4]), 0xFFFFC0u);
  EXPECT_EQ(m.focusWidget(), m.Text1[4]);
  m.Unload();
  // Output 6 of a type-24 module is not shown: nothing is focused.
  CAMPO_DA_EVIDENZIARE = 14;
  MODULI& other = open("0A2024");
  EXPECT_EQ(CAMPO_DA_EVIDENZIARE, 0);
  EXPECT_NE(colors::backColor(other.Text1[6]), 0xFFFFC0u);
}

TEST_F(Presentation, AClonedModuleHasNoVirtualDimmerPage) {
  store("0A2070", 64);
  MODULI& plain = open("0A2070");
  const double below = twips::top(plain.Image1[7]);
  EXPECT_TRUE(plain.Image1[6]->isVisible());
  plain.Unload();
  fixtures::connection().Execute("UPDATE attive SET MODO4 = 'BLOCCATO' WHERE codice = '0A2070'");
  MODULI& cloned = open("0A2070");
  EXPECT_EQ(MODULO_MODO4, "BLOCCATO");
  EXPECT_FALSE(cloned.Image1[6]->isVisible());
  EXPECT_FALSE(cloned.Label2[6]->isVisible());
  EXPECT_EQ(twips::top(cloned.Image1[7]), below - 600);
  EXPECT_EQ(twips::top(cloned.Image1[8]), below);
}

TEST_F(Presentation, TheCardReaderAndTheKeypadShowTheirCodeFields) {
  MODULI& m = open("0A201A");
  EXPECT_FALSE(m.Text1[1]->isEnabled());
  EXPECT_EQ(colors::backColor(m.Text1[1]), 0xC0C0C0u);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_TRUE(m.Text9[i]->isVisible());
    EXPECT_EQ(twips::width(m.Text9[i]), 800);
    EXPECT_TRUE(m.Image5[i]->isHidden());
    EXPECT_TRUE(m.Image8[i]->isHidden());
    EXPECT_TRUE(m.Shape1[i]->isHidden());
  }
  m.Unload();
  MODULI& keypad = open("0A200C");
  EXPECT_TRUE(keypad.Text9[3]->isVisible());
  EXPECT_TRUE(keypad.Text1[1]->isEnabled());
  EXPECT_FALSE(keypad.Image5[3]->isHidden());
}

TEST_F(Presentation, RowButtonsAndTheInputsPanelByType) {
  MODULI& dimmer = open("0A200D");
  EXPECT_TRUE(dimmer.Image8[1]->isHidden());
  EXPECT_FALSE(dimmer.Image8[2]->isHidden());
  EXPECT_FALSE(dimmer.Shape1[1]->isHidden());
  dimmer.Unload();
  MODULI& light = open("0A2024");
  for (int i = 1; i <= 8; ++i) EXPECT_FALSE(light.Image8[i]->isHidden());
  light.Unload();
  MODULI& newDimmer = open("0A206A");
  EXPECT_EQ(twips::top(newDimmer.Frame1), 40000);
  newDimmer.Unload();
  MODULI& sensor = open("0A2019");
  EXPECT_EQ(twips::top(sensor.Frame1), 3000);
  sensor.Unload();
  MODULI& probe = open("0A2052");
  EXPECT_TRUE(probe.Shape1[1]->isHidden());
  EXPECT_TRUE(probe.Image5[1]->isHidden());
}
