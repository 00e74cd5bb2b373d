// The output diagram opened from the link editor on a real project: the
// worked example's layout, what the editor still holds afterwards, the
// window's lifecycle, the time base of a new-generation module, the
// logic-group sections, and that the project is only read.
#include <gtest/gtest.h>

#include <QApplication>

#include "fixtures/ui.h"
#include "link_editor/link_editor_fixture.h"
#include "logic/plcscenari_fixture.h"
#include "shared/variabili_bus.h"

using namespace VARIABILI;
using namespace diagramma;
using villa::openEditor;
using villa::pick;

namespace {

constexpr uint32_t kRosso = 0x0000FF;
constexpr uint32_t kCiano = 0xFFFF00;

// The link editor with "ANALISI CONNESSIONI" ticked by the user.
Form9& editorConAnalisi() {
  Form9& f = openEditor();
  fixtures::click(f.Check11);
  EXPECT_TRUE(f.Check11->isChecked());
  return f;
}

bool mostrato(const QWidget* w) { return !w->isHidden(); }

}  // namespace

TEST(OutputDiagram, TheWorkedExampleAsTheLinkEditorOpensIt) {
  esempio();
  Form9& f = editorConAnalisi();
  pick(f.Combo_UTILIZZATORI, "Luce 1");
  ASSERT_TRUE(Forms::isLoaded<PLCSCENARI>());
  PLCSCENARI& w = Forms::get<PLCSCENARI>();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Caption(), INTESTAZIONE_PROGETTO);
  EXPECT_EQ(w.Label111->text(), "Luce 1\r\n012011 / 1");

  // The relay's own two links, then output 2 (when on) and output 5 (when
  // off) of group 1.
  ASSERT_EQ(w.NUMERO_RIGA, 4);
  const double righe[] = {0, 2500, 5000, 8500, 11000};
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(w.Line2[p]->Y1, righe[p]) << p;
  EXPECT_EQ(w.SOPRA1[1]->text(), "Tasto 1");
  EXPECT_EQ(w.SOPRA1[3]->text(), "Tasto 3");
  EXPECT_EQ(w.SOPRA1[4]->text(), "Tasto 4");
  EXPECT_EQ(w.SOTTO1[1]->text(), "Ingresso contatto pulsante");
  EXPECT_EQ(w.LabelB1[2]->text(), "000101/2");

  EXPECT_EQ(twips::top(w.LOGICA1), 7600);
  EXPECT_EQ(twips::height(w.LOGICA1), 4400);
  EXPECT_TRUE(mostrato(w.LOGICA1));
  EXPECT_EQ(colors::backColor(w.LOGICA1), kCiano);
  EXPECT_EQ(w.Label2[1]->text(), "AND");
  for (Frame* box : {w.LOGICA2, w.LOGICA3, w.LOGICA4}) {
    EXPECT_EQ(twips::top(box), 12600);
    EXPECT_FALSE(mostrato(box));
  }

  Frame* uscita2 = w.FrameLOGIC1[2];
  EXPECT_TRUE(mostrato(uscita2));
  EXPECT_EQ(twips::top(uscita2), 7600);
  EXPECT_EQ(twips::height(uscita2), 1900);
  EXPECT_EQ(uscita2->title(), "       RELE      ");
  EXPECT_EQ(colors::backColor(uscita2), kCiano);
  EXPECT_EQ(w.LabelLOGIC1[2]->text(), "012011/2  Luce 2");
  EXPECT_EQ(w.LabelLOGIC1[2]->parentWidget(), uscita2);
  EXPECT_EQ(w.Line9[3]->Y1, 8500);
  EXPECT_EQ(w.Line9[3]->Y2, 8500);
  EXPECT_EQ(w.Line9[3]->BorderColor, kRosso);
  EXPECT_TRUE(mostrato(w.Line9[3]));
  EXPECT_EQ(w.QUANDO[3]->text(), "Quando Acceso");
  EXPECT_EQ(twips::top(w.QUANDO[3]), 8200);

  EXPECT_EQ(twips::top(w.FrameLOGIC1[5]), 10100);
  EXPECT_EQ(w.Line9[4]->Y1, 11000);
  EXPECT_EQ(w.Line9[4]->BorderColor, 0u);
  EXPECT_EQ(w.QUANDO[4]->text(), "Quando Spento");
  EXPECT_TRUE(mostrato(w.QUANDO[4]));
  EXPECT_FALSE(w.FrameLOGIC1.exists(1));

  EXPECT_EQ(w.LineSET1->Y1, 8600);
  EXPECT_TRUE(mostrato(w.LineSET1));
  EXPECT_TRUE(mostrato(w.LABEL_SET1));
  EXPECT_EQ(twips::top(w.LABEL_SET1), 8300);
  EXPECT_EQ(w.LineRESET1->Y1, 9600);
  EXPECT_FALSE(mostrato(w.LineRESET1));
  EXPECT_FALSE(mostrato(w.LABEL_RESET1));
  EXPECT_EQ(twips::height(w.Frame2), 11000);

  // Row 1 on its lines: main 2500, branches 2100 and 2900.
  EXPECT_EQ(twips::top(w.Image1[1]), 2182);
  EXPECT_EQ(twips::top(w.SOPRA1[1]), 1700);
  EXPECT_EQ(twips::top(w.LabelA9[1]), 1950);
  EXPECT_EQ(twips::top(w.Image7[1]), 1990);
  EXPECT_EQ(twips::top(w.LabelB7[1]), 2710);
  EXPECT_EQ(w.Line3[1]->Y1, 2100);
  EXPECT_EQ(w.Line8[1]->Y1, 2900);
  EXPECT_EQ(w.Line7[1]->X2, 20800);
  EXPECT_EQ(w.Line8[2]->X2, 20800);
  EXPECT_EQ(w.Line7[3]->X2, 15096);
  EXPECT_FALSE(w.Line9.exists(1));  // the user point's rows lead to the output column
  // The templates stay hidden.
  for (QWidget* t : std::initializer_list<QWidget*>{w.Line2[0], w.Image1[0], w.SOPRA1[0], w.Line9[0], w.QUANDO[0],
                                                    w.FrameLOGIC1[0]})
    EXPECT_FALSE(mostrato(t)) << t->objectName().toStdString();
}

// Building the diagram reads other outputs' links and the module's groups
// through the shared variables; the editor's chosen pair must survive it.
TEST(OutputDiagram, TheLinkEditorKeepsItsChosenUserPointAfterTheDiagram) {
  esempio();
  Form9& f = editorConAnalisi();
  LOGICA_GRUPPI = {"", "g1", "g2", "g3", "g4"};
  LOGICA_AZIONE = {"", "a1", "a2", "a3", "a4"};
  LOGICA_NOME = {"", "Gruppo dell'editor", "", "", ""};
  LOGICA_PRESENTE = "";
  pick(f.Combo_UTILIZZATORI, "Luce 1");
  ASSERT_TRUE(Forms::isLoaded<PLCSCENARI>());
  EXPECT_EQ(Forms::get<PLCSCENARI>().NUMERO_RIGA, 4);  // output 5 was drawn last

  EXPECT_EQ(LINK_IDENTIFICATIVO_RX, "012011/1");
  ASSERT_EQ(ASSOCIATI_A_UTILIZZATORE.size(), 3u);
  EXPECT_EQ(ASSOCIATI_A_UTILIZZATORE[0][0], "2");
  EXPECT_EQ(ASSOCIATI_A_UTILIZZATORE[1][11], "000101/1");
  EXPECT_EQ(ASSOCIATI_A_UTILIZZATORE[2][11], "000101/2");
  EXPECT_EQ(LOGICA_GRUPPI[1], "g1");
  EXPECT_EQ(LOGICA_AZIONE[4], "a4");
  EXPECT_EQ(LOGICA_NOME[1], "Gruppo dell'editor");
  EXPECT_EQ(LOGICA_PRESENTE, "");
  EXPECT_EQ(NICK_TROVATO, "Tasto 2");  // the editor's last lookup, not output 5's

  // A command picked next is checked, and its stored link loaded, for
  // relay 1: "Tasto 1" drives it, "Tasto 4" drives only output 5.
  pick(f.Combo_COMANDI, "Tasto 1");
  EXPECT_EQ(ESITO_LETTURA_LINK, "ESISTE_GIA");
  EXPECT_EQ(LINK_ON, "200");
  pick(f.Combo_COMANDI, "Tasto 4");
  EXPECT_EQ(ESITO_LETTURA_LINK, "NUOVO");
  EXPECT_EQ(f.Label26[1]->text(), "012011/1");
}

TEST(OutputDiagram, OneWindowAtATimeBuiltAfreshAfterClosingAndTheProjectOnlyRead) {
  esempio();
  Form9& f = editorConAnalisi();
  const QString prima = fixtures::dump(fixtures::connection());

  pick(f.Combo_UTILIZZATORI, "Luce 1");
  ASSERT_TRUE(Forms::isLoaded<PLCSCENARI>());
  PLCSCENARI* primo = &Forms::get<PLCSCENARI>();
  EXPECT_TRUE(primo->isVisible());
  EXPECT_EQ(primo->timesShown(), 1);

  // A second pick while it is open brings the same diagram to the front.
  pick(f.Combo_UTILIZZATORI, "Luce 2");
  ASSERT_EQ(&Forms::get<PLCSCENARI>(), primo);
  EXPECT_EQ(primo->timesShown(), 2);
  EXPECT_EQ(primo->Label111->text(), "Luce 1\r\n012011 / 1");
  EXPECT_EQ(primo->NUMERO_RIGA, 4);
  EXPECT_TRUE(primo->isVisible());
  EXPECT_TRUE(fixtures::waitFor([&] { return QApplication::activeWindow() == primo; }));

  // Closed with its close box: the next pick draws the new point.
  primo->close();
  EXPECT_FALSE(Forms::isLoaded<PLCSCENARI>());
  pick(f.Combo_UTILIZZATORI, "Luce 5");
  ASSERT_TRUE(Forms::isLoaded<PLCSCENARI>());
  PLCSCENARI& nuovo = Forms::get<PLCSCENARI>();
  EXPECT_TRUE(nuovo.isVisible());
  EXPECT_EQ(nuovo.Label111->text(), "Luce 5\r\n012011 / 5");
  EXPECT_EQ(nuovo.NUMERO_RIGA, 1);  // its one link; no group acts on relay 5
  EXPECT_EQ(nuovo.SOPRA1[1]->text(), "Tasto 4");
  EXPECT_FALSE(mostrato(nuovo.LOGICA1));
  nuovo.close();

  EXPECT_EQ(fixtures::dump(fixtures::connection()), prima);
}

// The times of a new-generation output count in the extended base, whatever
// command point the editor looked up last.
TEST(OutputDiagram, TheTimeBaseIsTheMarkOfTheUserPointsModule) {
  fixtures::newProject("Basi");
  LINGUE::ITALIANO();
  SCALA_LARGHEZZA = SCALA_ALTEZZA = 100;
  modulo("000101", "Tasto", QString());
  modulo("012175", "Ingresso", "Luce nuova", true);
  modulo("012011", "Ingresso", "Luce", false);
  Link l{"012175/1", "000101/1"};
  l.tempoOff = 100;
  collega(l);
  l.rx = "012011/1";
  collega(l);
  Form9& f = editorConAnalisi();

  pick(f.Combo_UTILIZZATORI, "Luce nuova 1");
  ASSERT_TRUE(Forms::isLoaded<PLCSCENARI>());
  EXPECT_EQ(Forms::get<PLCSCENARI>().LabelA9[1]->text(), "10,0''");
  Forms::get<PLCSCENARI>().close();

  pick(f.Combo_UTILIZZATORI, "Luce 1");
  ASSERT_TRUE(Forms::isLoaded<PLCSCENARI>());
  EXPECT_EQ(Forms::get<PLCSCENARI>().LabelA9[1]->text(), "1' 40,0''");
}

// ---------------------------------------------------------------- sections

namespace {

// Relay module 012011: group 1 switches relay 1 on and off (OR) with output
// 3 taking part when off and flag output 10 when on; group 2 switches relay
// 2 on with output 4 taking part. Relay 1 is driven by "Tasto 1", output 3
// by "Tasto 2"; flag 10 has no links.
void sezioni() {
  fixtures::newProject("Sezioni");
  LINGUE::ITALIANO();
  modulo("000101", "Tasto", QString());
  modulo("012011", "Ingresso", "Luce", false, {{1, {3 + 24, 10}, {1, 9, 17}}, {2, {4}, {2}}});
  collega({"012011/1", "000101/1"});
  collega({"012011/3", "000101/2"});
}

PLCSCENARI& riapri() {
  if (Forms::isLoaded<PLCSCENARI>()) Forms::get<PLCSCENARI>().Unload();
  return mostra();
}

}  // namespace

TEST(OutputDiagram, GroupSectionsOfARelay) {
  sezioni();
  scegli("Luce 1", "012011", 1);
  PLCSCENARI& w = riapri();

  // Own row at 2500; group 1 from 3500 + 1600: output 3 (when off) with its
  // row, then flag 10 (when on) with one empty row.
  ASSERT_EQ(w.NUMERO_RIGA, 3);
  EXPECT_EQ(twips::top(w.LOGICA1), 5100);
  EXPECT_EQ(twips::top(w.FrameLOGIC1[3]), 5100);
  EXPECT_EQ(w.Line2[2]->Y1, 6000);
  EXPECT_EQ(w.QUANDO[2]->text(), "Quando Spento");
  EXPECT_EQ(w.FrameLOGIC1[3]->title(), "       RELE      ");

  Frame* flag = w.FrameLOGIC1[10];
  EXPECT_TRUE(mostrato(flag));
  EXPECT_EQ(flag->title(), "       FLAG       ");
  EXPECT_EQ(twips::top(flag), 7600);
  EXPECT_EQ(twips::height(flag), 1900);
  EXPECT_EQ(w.LabelLOGIC1[10]->text(), "012011/10  Flag 10");
  EXPECT_FALSE(w.Line2.exists(3));  // an empty row has no elements
  EXPECT_TRUE(mostrato(w.Line9[3]));
  EXPECT_EQ(w.Line9[3]->Y1, 8500);
  EXPECT_EQ(w.Line9[3]->BorderColor, kRosso);
  EXPECT_TRUE(mostrato(w.QUANDO[3]));
  EXPECT_EQ(w.QUANDO[3]->text(), "Quando Acceso");

  EXPECT_EQ(w.Label2[1]->text(), "OR");
  EXPECT_EQ(twips::height(w.LOGICA1), 8500 - 5100 + 1000);
  EXPECT_TRUE(mostrato(w.LineSET1));
  EXPECT_TRUE(mostrato(w.LineRESET1));
  EXPECT_TRUE(mostrato(w.LABEL_RESET1));
  EXPECT_EQ(w.LineRESET1->Y1, 7100);
  EXPECT_EQ(twips::top(w.LABEL_RESET1), 6800);
  // Group 2 acts on relay 2 only.
  EXPECT_FALSE(mostrato(w.LOGICA2));
  EXPECT_EQ(twips::top(w.LOGICA2), 10100);
  EXPECT_FALSE(w.FrameLOGIC2.exists(4));
  EXPECT_FALSE(mostrato(w.LineSET2));
  EXPECT_EQ(twips::height(w.Frame2), 8500);
}

TEST(OutputDiagram, OnlyTheOwnRowsWhereNoGroupActsAndNothingWithoutAName) {
  sezioni();
  struct Caso {
    const char* nome;
    int uscita;
    const char* tipo;
    int righe;
    double sezioni;  // top of the (hidden) group boxes
  };
  const Caso casi[] = {
      {"Luce 1", 1, "DIMMER", 1, 6000},  // a dimmer: its own rows whatever the groups; boxes stay put
      {"Luce 5", 5, "RELE", 0, 2600},    // no group acts on relay 5, no links: boxes moved down
      {"Luce 3", 3, "RELE", 1, 5100},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    scegli(c.nome, "012011", c.uscita, c.tipo);
    PLCSCENARI& w = riapri();
    EXPECT_EQ(w.NUMERO_RIGA, c.righe);
    for (int n = 1; n <= 4; ++n) {
      Frame* box = n == 1 ? w.LOGICA1 : n == 2 ? w.LOGICA2 : n == 3 ? w.LOGICA3 : w.LOGICA4;
      EXPECT_FALSE(mostrato(box)) << n;
      EXPECT_EQ(twips::top(box), c.sezioni) << n;
    }
    EXPECT_EQ(w.FrameLOGIC1.count(), 1);
    EXPECT_FALSE(mostrato(w.LineSET1));
    EXPECT_FALSE(mostrato(w.LineRESET1));
  }

  // No user point chosen: the empty template.
  LINK_NOME_VOCALE.clear();
  PLCSCENARI& vuoto = riapri();
  EXPECT_TRUE(vuoto.isVisible());
  EXPECT_EQ(vuoto.NUMERO_RIGA, 0);
  EXPECT_EQ(vuoto.Line2.count(), 1);
  EXPECT_EQ(vuoto.Label111->text(), "");
  EXPECT_EQ(twips::height(vuoto.Frame1), PLCSCENARI::kAltezzaTela);
  EXPECT_EQ(vuoto.Line1[0]->Y2, PLCSCENARI::kFineBinario);
  EXPECT_EQ(vuoto.VScroll1->maximum(), PLCSCENARI::kMassimoScorrimento);
}
