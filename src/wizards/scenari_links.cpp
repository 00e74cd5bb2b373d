// The scenario and path wizard's save: the virtual input a new wizard
// reserves, its record, and one link per ticked row, written as one piece
// of work; the time encodings of the rows.
#include "buslink/funzioni_calcolo.h"
#include "kit/dialogs.h"
#include "links/prog_times.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_records.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "shell/one_transaction.h"
#include "system/values.h"
#include "wizards/link_times.h"
#include "wizards/scenari.h"

using namespace VARIABILI;
using values::Mid;

namespace {

MDIForm1& mainWindow() { return Forms::get<MDIForm1>(); }

using wizards::split;
using wizards::TimeBytes;
using wizards::wholeSeconds;

// T whole seconds in two bytes of seconds (300 -> "1", "44").
TimeBytes twoByteSeconds(int64_t t) { return split(FUNZIONI_CALCOLO::COMPONI_TEMPO_CODIFICATO(0, 0, t, 0, "NORMALE")); }

// T whole seconds in the extended encoding, by the link editor's rule:
// tenths up to 25 s ("0", 10 T), then seconds, then minutes, each byte of
// the pair within 0 to 255. Every time of a new-generation row, "T Max"
// included, goes through it unchanged, so the link keeps, prints, sends
// and shows again the time typed (to the step of its base), as a link
// made in the link editor with that time.
TimeBytes extended(int64_t t) { return split(FUNZIONI_CALCOLO::COMPONI_TEMPO_CODIFICATO(0, 0, t, 0, "ESTESO")); }

void setTimes(const TimeBytes& off, const TimeBytes& on) {
  LINK_TEMPO_OFF1 = off.first;
  LINK_TEMPO_OFF2 = off.second;
  LINK_TEMPO_ON1 = on.first;
  LINK_TEMPO_ON2 = on.second;
}

QString moduleType(int row) { return Mid(ELENCO_PUNTI_SCENARI(row, 2), 5, 2); }

bool newGenerationDimmer(const QString& type) {
  return QStringList{"65", "67", "68", "69", "6A", "6B"}.contains(type);
}
bool firstGenerationDimmer(const QString& type) { return QStringList{"16", "17", "05"}.contains(type); }

// Modules that cannot host a wizard's virtual input.
bool hostsNoVirtualInput(const QString& type) {
  return QStringList{"16", "17", "67", "68", "69", "6A", "6B"}.contains(type);
}

}  // namespace

// ---------------------------------------------------------------- the save

void SCENARI::SALVA_SCENARIO() {
  Command_CANCELLA->hide();
  bool ticked = false;
  for (int r = 1; r <= NUMERO_RIGHE && !ticked; ++r) ticked = Check2[r]->isChecked() || Check3[r]->isChecked();
  if (!ticked) {
    dialogs::MsgBox(MSG[338], dialogs::vbOKOnly);
    return;
  }
  // A failed save leaves the wizard as it was before it, new or stored.
  const QString number = NUMERO_WIZARD, module = WIZARD_MODULO, input = WIZARD_INGRESSO;
  bool reserved = true;
  const bool stored = shell::inOneTransaction(LINGUE::frase(isPath() ? 1804 : 1803),
                                              [this, &reserved](MDIForm1& main) {
    if (values::Val(NUMERO_WIZARD) == 0) reserved = ALLOCA_INGRESSO_VIRTUALE();
    if (!reserved) return;
    LINK_IN_TX = QString::number(values::ValInt(WIZARD_INGRESSO) + 16);
    LINK_IDENTIFICATIVO_TX = WIZARD_MODULO + "/" + LINK_IN_TX;
    main.CANCELLA_LINK_WIZZ(values::ValInt(NUMERO_WIZARD));
    // Nothing the link editor left in the current link record reaches
    // the wizard's links.
    main.azzera_per_link();
    LINK_VOC.clear();
    LINK_SELEZIONE.clear();
    if (isPath()) {
      CREA_LINK_PERCORSO();
    } else {
      CREA_LINK_SCENARIO();
    }
  });
  if (!stored || !reserved) {
    NUMERO_WIZARD = number;
    WIZARD_MODULO = module;
    WIZARD_INGRESSO = input;
    return;
  }
  help::timedNotice(QString(51, ' ') + "OK !", FINESTRA_LEFT + 3800, FINESTRA_TOP + 4000, 30, 2000);
  ELENCA_SCENARI();
  // The status line keeps saying that the save is done until the user acts.
  Label11->setText("Operazioni eseguite");
}

bool SCENARI::ALLOCA_INGRESSO_VIRTUALE() {
  MDIForm1& main = mainWindow();
  // The slot (5 to 8) of the first unnamed point among 13 to 16 of the
  // row's module, 0 when there is none.
  auto slotOf = [&main](int row) -> int {
    if (hostsNoVirtualInput(moduleType(row))) return 0;
    main.LEGGI_MODULO(ELENCO_PUNTI_SCENARI(row, 2));
    for (int p = 13; p <= 16; ++p)
      if (p < int(PUNTI_NICK.size()) && PUNTI_NICK[size_t(p)].isEmpty()) return p - 8;
    return 0;
  };
  int slot = 0, host = 0;
  // The modules of the ticked rows first, then every listed module.
  for (int r = 1; r <= NUMERO_RIGHE && slot == 0; ++r)
    if (Check2[r]->isChecked() || Check3[r]->isChecked()) slot = slotOf(host = r);
  for (int r = 1; r <= NUMERO_RIGHE && slot == 0; ++r) slot = slotOf(host = r);
  if (slot == 0) {
    dialogs::MsgBox(MSG[335], dialogs::vbOKOnly);
    return false;
  }
  WIZARD_INGRESSO = QString::number(slot);
  WIZARD_MODULO = ELENCO_PUNTI_SCENARI(host, 2);
  main.ADD_wizz();
  main.MODIFICA_nick_per_wizz(WIZARD_MODULO, QString::number(slot + 8), Text3->text().trimmed());
  return true;
}

// ---------------------------------------------------------------- the links

// Step common to every row: the current link record as a row without
// choices; for a ticked row also its receiver.
void SCENARI::setRowDefaults(int row) {
  LINK_ON = "251";
  LINK_OFF = isPath() ? "9" : "8";
  for (QString* t : {&LINK_TEMPO_ON1, &LINK_TEMPO_ON2, &LINK_TEMPO_OFF1, &LINK_TEMPO_OFF2, &LINK_TEMPO_ASP1,
                     &LINK_TEMPO_ASP2, &LINK_STGIU, &LINK_STSU, &LINK_TGIU, &LINK_TSU, &LINK_VSPE, &LINK_VPART})
    *t = "0";
  LINK_NOTEE_SCELTA.clear();
  LINK_SETTIMANA = "11100000";
  LINK_SOLO_SE = "00000000";
  LINK_GIORNO = "000";
  LINK_MODO_COL = "251";
  LINK_VACC = "9";
  if (!Check2[row]->isChecked() && !Check3[row]->isChecked()) return;
  LINK_OUT_RX = ELENCO_PUNTI_SCENARI(row, 1);
  LINK_IDENTIFICATIVO_RX = ELENCO_PUNTI_SCENARI(row, 2) + "/" + LINK_OUT_RX;
  LINK_OPZIONE = "E";
  LINK_NOME_VOCALE.clear();
}

void SCENARI::CREA_LINK_SCENARIO() {
  for (int r = 1; r <= NUMERO_RIGHE; ++r) {
    setRowDefaults(r);
    if (Check2[r]->isChecked() || Check3[r]->isChecked()) writeScenarioRow(r);
  }
}

void SCENARI::writeScenarioRow(int r) {
  const QString type = moduleType(r);
  const int64_t delay = values::ValInt(Text4[r]->text());
  const int64_t maximum = values::ValInt(Text5[r]->text());
  const QString level = Text6[r]->text();

  if (ELENCO_PUNTI_SCENARI(r, 4) == "I_VIRT") {
    // Another module's virtual input: pressed (ON) or released (OFF).
    const bool on = Check3[r]->isChecked();
    LINK_MODO = on ? "000000002" : "000000003";
    LINK_SETTIMANA = on ? "00000101" : "00000110";
    LINK_GIORNO = "005";
    LINK_MODO_COL.clear();
    LINK_VACC.clear();
    return SOSTITUISCI_LINK(on ? "2" : "1");
  }
  if (Check2[r]->isChecked()) {
    LINK_MODO = newGenerationDimmer(type) ? "000001007C" : "000001007";
    return SOSTITUISCI_LINK("1");
  }
  if (ELENCO_PUNTI_SCENARI(r, 5) == "N") {
    LINK_MODO = newGenerationDimmer(type) ? "000000002A" : "000000002";
    setTimes(extended(delay), extended(maximum));
    if (newGenerationDimmer(type)) VALORI_PREDEFINITI(level);
  } else {
    LINK_MODO = "000000102";
    LINK_SETTIMANA = "00000000";
    setTimes(twoByteSeconds(delay), twoByteSeconds(maximum));
    if (firstGenerationDimmer(type)) VALORI_PREDEFINITI(level);
  }
  SOSTITUISCI_LINK("2");
}

void SCENARI::CREA_LINK_PERCORSO() {
  for (int r = 1; r <= NUMERO_RIGHE; ++r) {
    setRowDefaults(r);
    if (Check3[r]->isChecked()) writePathRow(r);
  }
}

void SCENARI::writePathRow(int r) {
  const int64_t delay = values::ValInt(Text4[r]->text());
  const int64_t maximum = values::ValInt(Text5[r]->text());
  LINK_MODO = "000000101";
  if (ELENCO_PUNTI_SCENARI(r, 5) == "N") {
    setTimes(extended(delay), extended(maximum));
  } else {
    setTimes(wholeSeconds(delay, QString()), wholeSeconds(maximum, "0"));
    if (firstGenerationDimmer(moduleType(r))) VALORI_PREDEFINITI(Text6[r]->text());
  }
  SOSTITUISCI_LINK("2");
}

void SCENARI::VALORI_PREDEFINITI(const QString& livello) {
  LINK_STGIU = "10";
  LINK_STSU = "5";
  LINK_TGIU = "1";
  LINK_TSU = "1";
  LINK_MODO_COL = "00000000";
  LINK_VACC = livello.isEmpty() ? "0" : livello;
  LINK_VSPE = "0";
  LINK_VPART = "0";
}

void SCENARI::SOSTITUISCI_LINK(const QString& scelta) {
  MDIForm1& main = mainWindow();
  LINK_ORA = "0";
  // The programming strings take the times from their copies.
  links::copyTimesForProgramming();
  main.CERCA_LINK_E();
  if (ESITO_RICERCA_LINK == "ESISTE_GIA") main.CANCELLA_LINK(ID_LINK_TROVATO);
  QString number = NUMERO_WIZARD, choice = scelta;
  main.AGGIUNGI_LINK(number, choice);
}

// ---------------------------------------------------------------- deletion

void SCENARI::Command_CANCELLA_Click() {
  const QString number = NUMERO_WIZARD;
  shell::inOneTransaction(LINGUE::frase(isPath() ? 1806 : 1805),
                          [&number](MDIForm1& main) { main.CANCELLA_WIZZ(number); });
  ELENCA_SCENARI();
}
