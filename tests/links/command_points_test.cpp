// The command-point list of the link editor and the climate window, with
// the extended and special event sources, built from a real project file.
#include <gtest/gtest.h>

#include <vector>

#include "climate_lighting/z_clima.h"
#include "fixtures/link_fixture.h"
#include "fixtures/point_list_fixture.h"
#include "kit/controls.h"
#include "link_editor/form9.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shell/mdiform1.h"

using namespace fixtures;
using namespace VARIABILI;

namespace {

Form9& editor() { return Forms::get<Form9>(); }

// The first call is told which window to fill; the two that follow take no name and rely on it.
// Keep this order, as the tests compare the rows of the three calls as one list.
void costruisci(const QString& per = "Form9") {
  MDIForm1& m = mainWindow();
  m.CARICA_PUNTI_TRASMITTENTI(per);
  m.CARICA_PUNTI_TRASMITTENTI_ESTESI();
  m.EVENTI_SPECIALI();
}

// One row of the list as "text|event|letter|kind", headers as "== text".
QStringList righe(const QComboBox* box, const TextArray<2>& elenco) {
  QStringList out;
  for (int r = 0; r < box->count(); ++r) {
    if (events::itemData(box, r) == kVoceIntestazione)
      out << "== " + box->itemText(r).trimmed();
    else
      out << elenco(r, 1) + "|" + elenco(r, 2) + "|" + elenco(r, 4) + "|" + elenco(r, 5);
  }
  return out;
}

void ingressi() {
  newProject();
  LINGUE::ITALIANO();
  modulo("000101", "Pulsantiera", {{"SET1", "000"}});
  punto({"000101", "1", "1", "INPUT", "P", "Citofono"});
  punto({"000101", "2", "3", "INPUT", "T", "SLAVE porta"});
  // The event number comes from the third value, the input number, not from the second, the field:
  // Quadro is at field 3 with number 1 and gives event 1. The later impulses add 56, 64 and 72,
  // giving 57, 65 and 73, and the held button adds 8, giving 9.
  punto({"000101", "3", "1", "INPUT", "Q", "Quadro"});
  // Letter n gives four impulses like Q but no held entry. From number 2 come the events 2, 58, 66
  // and 74.
  punto({"000101", "4", "2", "INPUT", "n", "Nota"});
  punto({"000101", "5", "4", "INPUT", "W", "Termostato"});
  // Letter B belongs to the analogue sources of other lists and gives no entry in this one; the
  // unnamed input below gives none either.
  punto({"000101", "6", "5", "INPUT", "B", "Non listato"});
  punto({"000101", "7", "6", "INPUT", "P", ""});
  punto({"00020C", "1", "2", "INPUT", "P", "slave tastiera"});
  punto({"00031F", "8", "8", "INPUT", "I", "Ottavo"});
  punto({"00031F", "7", "7", "INPUT", "A", "Sonda"});
  punto({"00041A", "1", "1", "INPUT", "T", "Badge"});
}

TEST(CommandPoints, EventNumbersLettersAndHeadersOfTheInputs) {
  ingressi();
  LINK_EDITOR_APERTO = "SI";
  costruisci();
  const QStringList attese = {
      "== -------CONTATTI-------",
      "Badge|1|TG|INPUT",
      "Badge   Pulsante tenuto |9|T|INPUT",
      "Citofono|1|P|INPUT",
      "Nota   Primo impulso|2|n|INPUT",
      "Nota   Secondo impulso|58|n|INPUT",
      "Nota   Terzo impulso|66|n|INPUT",
      "Nota   Quarto impulso|74|n|INPUT",
      "Quadro   Primo impulso|1|Q|INPUT",
      "Quadro   Primo impulso_tenuto|9|T|INPUT",
      "Quadro   Secondo impulso|57|Q|INPUT",
      "Quadro   Terzo impulso|65|Q|INPUT",
      "Quadro   Quarto impulso|73|Q|INPUT",
      "SLAVE porta|200|t|INPUT",
      "SLAVE porta   Pulsante tenuto |11|T|INPUT",
      "slave tastiera|400|TA|TASTIERA",
      "== -------ANALOGICI---------",
      "Sonda|7|A|INPUT",
      "== -------TERMOSTATI---------",
      "Termostato|2|W|INPUT",
  };
  // Comparing the whole list also checks the order: the entries of a group go by name without
  // regard to case, so "slave tastiera" follows "SLAVE porta".
  EXPECT_EQ(righe(editor().Combo_COMANDI, ELENCO_COMANDI), attese);
}

TEST(CommandPoints, TextFiltersDropEntriesAndTheHeadersOfEmptiedGroups) {
  ingressi();
  LINK_EDITOR_APERTO = "SI";
  struct Caso {
    QString cerca, escludi;
    QStringList attese;
  };
  // The filters look at the full text of an entry, not at the point's name: "Badge" has no "o" and
  // drops out, while "Badge   Pulsante tenuto" stays. Case is ignored, as "SONDA" finds "Sonda".
  // The last search text contains a quote and a percent sign, must raise no error and leaves not
  // even a header.
  const Caso casi[] = {
      {"SONDA", "", {"== -------ANALOGICI---------", "Sonda|7|A|INPUT"}},
      {"o", "impulso", {"== -------CONTATTI-------", "Badge   Pulsante tenuto |9|T|INPUT", "Citofono|1|P|INPUT", "SLAVE porta|200|t|INPUT",
                        "SLAVE porta   Pulsante tenuto |11|T|INPUT", "== -------ANALOGICI---------",
                        "Sonda|7|A|INPUT", "== -------TERMOSTATI---------", "Termostato|2|W|INPUT"}},
      {"quadro", "tenuto", {"== -------CONTATTI-------", "Quadro   Primo impulso|1|Q|INPUT",
                            "Quadro   Secondo impulso|57|Q|INPUT", "Quadro   Terzo impulso|65|Q|INPUT",
                            "Quadro   Quarto impulso|73|Q|INPUT"}},
      {"dell'%", "", {}},
  };
  for (const Caso& c : casi) {
    // Both texts have to be in place before the rebuild, because the filters act while the list is
    // built.
    editor().Text8->setText(c.cerca);
    editor().Text80->setText(c.escludi);
    costruisci();
    EXPECT_EQ(righe(editor().Combo_COMANDI, ELENCO_COMANDI), c.attese) << c.cerca.toStdString();
  }
}

TEST(CommandPoints, EventSourcesOfModulesOutputsAndLogicGroups) {
  newProject();
  LINGUE::ITALIANO();
  modulo("00012A", "Piastra", {{"SET1", "000"}});
  modulo("00022E", "SLAVE");
  // Of the two modules of type 2E this is the one that gives entries: a presence notice with event
  // 252 and an "active" message with event 1.
  modulo("00032E", "Slave", {{"SET1", "1"}});
  // A relay with three links, one of them an event link; a new-generation
  // relay whose event link sets a level; a RELEFn; a relay without events.
  punto({"000311", "1", "1", "INPUT", "B", "Ingresso"});
  // The event of an output is its field plus 8: Lampada at field 9 gives 17 and Nuovo at field 10
  // gives 18.
  punto({"000311", "9", "1", "RELE", "", "Lampada"});
  punto({"000311", "10", "2", "RELE", "", "Nuovo", "N"});
  // This kind counts differently: 124 plus the output number 3 gives event 127, with letter EF.
  punto({"000311", "11", "3", "RELEFn", "", "Fn"});
  punto({"000311", "12", "4", "RELE", "", "Muto"});
  punto({"000412", "9", "1", "DIMMER", "", "Faro"});
  // An event link reaches this dimmer too (link 7), but a point without a name gives no entry.
  punto({"000412", "10", "2", "DIMMER", "", ""});
  insertLink(1, "000311/1", "000101/1", "000000000");
  // The 1 in fourth place of the mode makes this the event link of Lampada. Its neighbours 1 and 3
  // have no such mark, and the output is listed once, not three times.
  insertLink(2, "000311/1", "000101/2", "000100000", {{"modo_col", "255"}, {"vacc", "0"}});
  insertLink(3, "000311/1", "000101/3", "000000000");
  // Here the 1 is in fifth place and modo_col is 100. The entry of Nuovo gets letter A, where
  // Lampada has E.
  insertLink(4, "000311/2", "000101/1", "000010000", {{"modo_col", "100"}, {"vacc", "0"}});
  insertLink(5, "000311/3", "000101/1", "000100000");
  insertLink(6, "000412/1", "000101/1", "000100000");
  insertLink(7, "000412/2", "000101/1", "000100000");
  // A named group n gives two events, 24 + 2n for "at least one" and 25 + 2n for "all": group 1
  // gives 26 and 27, group 3 gives 30 and 31. Group 2 has no name and is skipped, but its numbers
  // 28 and 29 are not reused.
  insertRow("logiche_HW", {{"ID", "1"}, {"Codice", "000311"}, {"NOME1", "Tutte"}, {"NOME3", "Zona"}});
  // The group is named, yet on this module code it must give no entry.
  insertRow("logiche_HW", {{"ID", "2"}, {"Codice", "000548"}, {"NOME1", "Mai"}});
  // Needed for the last two rows expected below, the controllers' header and QWG.
  mainWindow().CONTROLLA_PRESENZA_QWG();
  LINK_EDITOR_APERTO = "SI";
  costruisci();
  const QStringList attese = {
      "== ------SICUREZZA------",
      "AVVISO PRESENZA modulo  Slave  cod. 00032E|252|EP|PRESENZA",
      "== -------GESTURE---------",
      "Piastra|1||GESTURE",
      "== -------EVENTI DI CAMBIO STATO---------",
      "Messaggio attivo  Slave|1|E|EVENTO",
      "== -------EVENTI DI CAMBIO STATO---------",
      "Evento di Fn|127|EF|EVENTO",
      "Evento di Lampada|17|E|EVENTO",
      "Evento di Nuovo|18|A|EVENTO",
      "== -------EVENTI---------",
      "Evento di Faro|17|E|EVENTO",
      "== -------ASSOCIAZIONI---------",
      "Tutte   SE ALMENO 1 é Vero|26|ES|EVENTO",
      "Tutte   TUTTI Veri|27|ES|EVENTO",
      "Zona   SE ALMENO 1 é Vero|30|ES|EVENTO",
      "Zona   TUTTI Veri|31|ES|EVENTO",
      "== -------CONTROLLORI---------",
      "QWG|0|C|QWG",
  };
  EXPECT_EQ(righe(editor().Combo_COMANDI, ELENCO_COMANDI), attese);
}

TEST(CommandPoints, VirtualInputsInternalDimmersAndCalculationPoints) {
  struct Caso {
    const char* nome;
    std::vector<Punto> punti;
    QStringList attese;
  };
  // Internal dimmers use their output number as it is, here 2, while virtual inputs add 124 to
  // theirs.
  const Punto interno{"000565", "9", "2", "DIMMER_N", "", "Interno"};
  // Scena A has number 1 and gives event 125, Scena B has 3 and gives 127, and the calculation
  // point Somma has 5 and gives 129. The unnamed calculation point gives no entry.
  const Caso casi[] = {
      {"Tutti",
       {{"000101", "1", "3", "I_VIRT", "", "Scena B"},
        {"000101", "2", "1", "I_VIRT", "", "Scena A"},
        interno,
        {"000612", "9", "4", "DIMMER_N", "", "Non interno"},  // not on a module of type 65
        {"000101", "3", "5", "CALCOLO", "", "Somma"},
        {"000101", "4", "6", "CALCOLO", "", ""}},
       {"== -------VIRTUALI-------", "Scena A|125|V|INPUT", "Scena B|127|V|INPUT",
        "Variatore interno Interno|2|V|INPUT", "== -------FUNZIONE DI CALCOLO--------", "Somma|129|A|INPUT"}},
      // Unnamed virtual inputs still announce their header: the dimmers come under it.
      {"SoloSenzaNome", {{"000101", "1", "3", "I_VIRT", "", ""}, interno},
       {"== -------VIRTUALI-------", "Variatore interno Interno|2|V|INPUT"}},
      // Without virtual inputs the dimmers come under the header still pending.
      {"SenzaVirtuali", {{"000101", "1", "1", "INPUT", "P", "Tasto"}, interno},
       {"== -------CONTATTI-------", "Tasto|1|P|INPUT", "== -------TERMOSTATI---------",
        "Variatore interno Interno|2|V|INPUT"}},
  };
  for (const Caso& c : casi) {
    // A fresh project for each case, since the headers depend on which points exist and leftovers
    // of the case before would change them.
    newProject(c.nome);
    LINGUE::ITALIANO();
    for (const Punto& p : c.punti) punto(p);
    costruisci();
    EXPECT_EQ(righe(editor().Combo_COMANDI, ELENCO_COMANDI), c.attese) << c.nome;
  }
}

// Column 0 of the table and the item data hold the same ID, once as text and once as a number, so
// both are printed side by side.
TEST(CommandPoints, ModuleEntriesCarryTheIdOfThePointOneOfTheirModule) {
  newProject();
  LINGUE::ITALIANO();
  modulo("000A12", "Con punto uno", {{"SET1", "  5D3"}});
  modulo("000B12", "Senza punto uno", {{"SET1", "  5D3"}});
  modulo("000c12", "Codice minuscolo", {{"SET1", "  5D3"}});
  // The last value sets the ID by hand. This row is stored first and has the lowest ID of its
  // module, but it is input 2 and must not be picked.
  punto({"000A12", "2", "2", "INPUT", "B", "", "", "", 5});
  punto({"000A12", "1", "1", "INPUT", "B", "", "", "", 7});
  punto({"000A12", "1", "1", "INPUT", "B", "", "", "", 6});  // a second point 1: the first in the table counts
  // A module without a point 1 is still listed, with an empty ID in the table and 0 as item data.
  punto({"000B12", "2", "2", "INPUT", "B", "", "", "", 8});
  // The module is stored as 000c12 and its point as 000C12: the search for the point ignores case,
  // while the entry keeps the spelling of the module.
  punto({"000C12", "1", "1", "INPUT", "B", "", "", "", 9});
  // The named group adds two entries for 000A12, so that code comes three times in the result,
  // with ID 7 each time.
  insertRow("logiche_HW", {{"ID", "1"}, {"Codice", "000A12"}, {"NOME1", "Zona"}});
  costruisci();
  QStringList ids;
  for (int r = 0; r < editor().Combo_COMANDI->count(); ++r)
    if (events::itemData(editor().Combo_COMANDI, r) != kVoceIntestazione)
      ids << ELENCO_COMANDI(r, 6) + "=" + ELENCO_COMANDI(r, 0) + "/" +
                 QString::number(events::itemData(editor().Combo_COMANDI, r));
  EXPECT_EQ(ids, QStringList({"000A12=7/7", "000B12=/0", "000c12=9/9", "000A12=7/7", "000A12=7/7"}));
}

TEST(CommandPoints, EachWindowKeepsItsOwnItemsAndRows) {
  ingressi();
  LINK_EDITOR_APERTO = "SI";
  CLIMA_APERTO = "SI";
  // The filter is set before either list is built, so it would show in the climate list if that
  // build read the editor's text.
  editor().Text8->setText("sonda");
  costruisci("Z_CLIMA");
  costruisci("Z_CLIMA");  // a rebuild replaces, never appends
  // Building the editor's list last shows that it leaves the box and the table of the climate
  // window alone.
  costruisci("Form9");
  QComboBox* clima = Forms::get<Z_CLIMA>().Combo_COMANDI;
  const QStringList climaRighe = righe(clima, ELENCO_COMANDI_CLIMA);
  // The same 20 rows as the unfiltered list of these inputs: 17 entries and 3 headers. Appending
  // on the second build would give 40.
  EXPECT_EQ(climaRighe.size(), 20);  // the climate list is not filtered by the link editor
  EXPECT_EQ(climaRighe.count("Sonda|7|A|INPUT"), 1);
  EXPECT_EQ(righe(editor().Combo_COMANDI, ELENCO_COMANDI),
            QStringList({"== -------ANALOGICI---------", "Sonda|7|A|INPUT"}));
}

}  // namespace
