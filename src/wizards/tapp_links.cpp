// Phase 4 of the shutter wizard: every chosen module, in the order of
// phase 2, gets its point names through the module editor's save; then the
// fixed set of links of each module is written, all of them or none: a
// module drives its own shutter from its own inputs, commands outputs 7 and
// 8 of the first module ("open all", "close all"), and the first module's
// events 23 and 24 drive every module after a delay that grows with its
// place in the order. Links need the names and settings the save gives:
// when a module is not saved (its save refused, the editor left), the run
// stops there and no link is written.

#include <algorithm>

#include "buslink/funzioni_calcolo.h"
#include "kit/dialogs.h"
#include "kit/unsaved_edits.h"
#include "links/prog_times.h"
#include "links/time_limits.h"
#include "module_editor/editor_lifecycle.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "records/module_record_columns.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "shell/one_transaction.h"
#include "system/values.h"
#include "wizards/link_times.h"
#include "wizards/made_names.h"
#include "wizards/tapp.h"

using namespace VARIABILI;
using values::Mid;

namespace {

// What the status line and the box say when a run wrote no link.
const QString kNotDone = QStringLiteral("Elaborazione non eseguita");

MDIForm1& mainWindow() { return Forms::get<MDIForm1>(); }

using Pair = wizards::TimeBytes;
using wizards::split;

// The delay sum of a TZ11 module, in seconds, which the module reads as a
// 16-bit value: one byte as the fixed layout gives it while it fits, the
// two bytes of the value beyond.
Pair tz11Delay(int64_t seconds) { return wizards::wholeSeconds(seconds, QString()); }

// The sum stops at the longest time a TZ11 link holds (seconds).
const int64_t kMaxTz11Delay = links::longestSeconds("NORMALE");

// TZ71 modules read motor time and delay alike in the extended base:
// tenths up to 25.5 s, then seconds.
Pair tz71Time(int64_t tenths) {
  return split(FUNZIONI_CALCOLO::COMPONI_TEMPO_CODIFICATO(0, 0, tenths / 10, tenths % 10, "ESTESO"));
}

constexpr int64_t kMaxTz71Delay = 32000;  // tenths

// The names made from a module's name fit the editor's boxes; a long module
// name is shortened in each, so that the words after it keep the names of
// one module apart.
QString outputName(const QString& module, const QString& words) {
  return wizards::madeName("", module, words, module_record::kLongestOutputName);
}
QString inputName(const QString& module, const QString& words) {
  return wizards::madeName("Comando ", module, words, module_record::kLongestPointName);
}

// One link of a module's set. `off` empty in both halves leaves the
// module-wide off-time pair.
struct LinkRow {
  QString txCode, in, rxCode, out, option, mode, off;
  Pair on, offTimes;
  QString onlyIf, voiceName;
};

void setLink(const LinkRow& r) {
  LINK_IN_TX = r.in;
  LINK_IDENTIFICATIVO_TX = r.txCode + "/" + r.in;
  LINK_OUT_RX = r.out;
  LINK_IDENTIFICATIVO_RX = r.rxCode + "/" + r.out;
  LINK_OPZIONE = r.option;
  LINK_MODO = r.mode;
  LINK_OFF = r.off;
  LINK_TEMPO_ON1 = r.on.first;
  LINK_TEMPO_ON2 = r.on.second;
  LINK_TEMPO_OFF1 = r.offTimes.first;
  LINK_TEMPO_OFF2 = r.offTimes.second;
  LINK_SOLO_SE = r.onlyIf;
  LINK_NOME_VOCALE = r.voiceName;
}

}  // namespace

QString TAPP::codeOf(int k) const { return Mid(ORDINE_MODULI(k, 0), 6); }
QString TAPP::nameOf(int k) const { return ORDINE_MODULI(k, 1); }

void TAPP::showCounter() {
  Label6->setText(QString::number(CONTATORE_LINK));
  Label6->repaint();
}

// ---------------------------------------------------------------- the phase

void TAPP::FASE4_ELABORA() {
  if (!knownVariant()) return;
  // The choices go to the project now; the window edits nothing more, and
  // its close box waits for the end of the phase without a question.
  unsaved_edits::forget(this);
  elaborazioneInCorso = true;
  if (TIPO_WIZARD == "TAPP") {
    ELABORA_TZ11();
  } else {
    ELABORA_TZ71();
  }
  elaborazioneInCorso = false;
}

void TAPP::startPhase4() {
  for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Label2),
                     static_cast<QWidget*>(Label5)})
    w->hide();
  Label6->clear();
  Label6->show();
  Label193->show();
  Label11->setText("Fase 4   -- Elaborazione in corso");
  CONTATORE_LINK = 0;
  for (int i = 1; i <= 8; ++i) {
    NOMI_USCITE_TAPP[size_t(i)].clear();
    NOMI_INGRESSI_TAPP[size_t(i)].clear();
  }
}

bool TAPP::namesPass() {
  const bool tz11 = TIPO_WIZARD == "TAPP";
  for (int j = 1; j <= NUM_ORDINATI; ++j) {
    CONTATORE_LINK += 10;
    showCounter();
    CODICE_MODULO = codeOf(j);
    INFO_NICK = nameOf(j);
    TIPO_MODULO_SCELTO = Mid(CODICE_MODULO, 5, 2);
    TIPO_MODULO = TIPO_MODULO_SCELTO;
    WIZARD_SALVA_MODULO = "TAPPARELLE";
    MODULI& editor = Forms::get<MODULI>();
    const QString& n = INFO_NICK;
    NOMI_USCITE_TAPP[1] = outputName(n, " Sale");
    NOMI_USCITE_TAPP[2] = outputName(n, " Scende");
    NOMI_USCITE_TAPP[3] = tz11 ? outputName(n, " primo colpo") : QString();
    NOMI_USCITE_TAPP[4] = tz11 ? outputName(n, " secondo colpo sale") : QString();
    NOMI_USCITE_TAPP[5] = tz11 ? outputName(n, " secondo colpo scende") : QString();
    NOMI_USCITE_TAPP[7] = j == 1 ? outputName(n, " apre tutto") : QString();
    NOMI_USCITE_TAPP[8] = j == 1 ? outputName(n, " chiude tutto") : QString();
    NOMI_INGRESSI_TAPP[1] = inputName(n, " sale");
    NOMI_INGRESSI_TAPP[2] = inputName(n, " scende");
    editor.Image1_Click(1);
    if (!editor_lifecycle::waitForWizardSave()) return false;
  }
  return true;
}

// A module left unsaved: the phase ends without links, and says so in a
// box as well as on the status line, since the editor that was refused has
// just closed over the wizard.
void TAPP::abandonPhase4() {
  endPhase4(false);
  dialogs::MsgBox(kNotDone, dialogs::vbOKOnly, MSG[49]);
}

// The links of every module, with the wizard's earlier TZ71 links deleted
// first: one piece of work, so a database error leaves the links as they
// were before the pass.
void TAPP::ELABORA_TZ11() {
  startPhase4();
  NUMERO_WIZARD = "0";
  if (!namesPass()) return abandonPhase4();
  const Pair motor{"0", QString::number(values::ValInt(Text1->text()))};
  const int64_t step = values::ValInt(Text2->text());
  const bool stored = shell::inOneTransaction(
      LINGUE::frase(1810), [&](MDIForm1& main) {
        main.azzera_per_link();
        LINK_VOC.clear();
        LINK_SELEZIONE.clear();
        int64_t delay = 0;
        for (int k = 1; k <= NUM_ORDINATI; ++k) {
          writeTz11Links(k, motor.first, motor.second, delay);
          delay = std::min(delay + step, kMaxTz11Delay);
        }
      });
  endPhase4(stored);
}

void TAPP::ELABORA_TZ71() {
  startPhase4();
  NUMERO_WIZARD = "TA";
  if (!namesPass()) return abandonPhase4();
  const Pair motor = tz71Time(values::ValInt(Text1->text()) * 10);
  const int64_t step = values::ValInt(Text2->text()) * 10;
  const bool stored = shell::inOneTransaction(
      LINGUE::frase(1810), [&](MDIForm1& main) {
        NUMERO_WIZARD = "TA";
        main.CANCELLA_WIZZ(NUMERO_WIZARD);
        main.azzera_per_link();
        LINK_VOC.clear();
        LINK_SELEZIONE.clear();
        int64_t delay = 0;
        for (int k = 1; k <= NUM_ORDINATI; ++k) {
          writeTz71Links(k, motor.first, motor.second, delay);
          delay = std::min(delay + step, kMaxTz71Delay);
        }
      });
  endPhase4(stored);
}

void TAPP::endPhase4(bool stored) {
  Command5[0]->hide();
  Command5[1]->hide();
  Label6->clear();
  Label6->hide();
  Label193->hide();
  Label11->setText(stored ? "Elaborazione eseguita" : kNotDone);
  WIZARD_SALVA_MODULO.clear();
}

// ---------------------------------------------------------------- the links

void TAPP::writeTz11Links(int k, const QString& motor1, const QString& motor2, int64_t delaySeconds) {
  const QString c = codeOf(k), first = codeOf(1), n = nameOf(k);
  LINK_ON = "251";
  LINK_TEMPO_ASP1.clear();
  LINK_TEMPO_ASP2.clear();
  LINK_NOTEE_SCELTA.clear();
  LINK_SETTIMANA = "00000000";
  const Pair motor{motor1, motor2}, shortTime{"0", "1"}, none, delay = tz11Delay(delaySeconds);
  const LinkRow rows[] = {
      {c, "1", c, "1", "t", "000000113", "8", motor, none, "00100000", outputName(n, " Sale")},
      {c, "2", c, "2", "t", "000000113", "8", motor, none, "00100000", outputName(n, " Scende")},
      {c, "1", c, "3", "t", "000000101", "8", shortTime, none, "00000000", ""},
      {c, "2", c, "3", "t", "000000101", "8", shortTime, none, "00000000", ""},
      {c, "1", c, "4", "t", "100010101", "8", shortTime, none, "00100000", ""},
      {c, "2", c, "5", "t", "100010101", "8", shortTime, none, "00100000", ""},
      {c, "9", c, "1", "T", "000000104", "9", motor, none, "00000000", ""},
      {c, "10", c, "2", "T", "000000104", "9", motor, none, "00000000", ""},
      {c, "20", first, "7", "E", "000010102", "8", shortTime, none, "00000000", ""},
      {c, "21", first, "8", "E", "000010102", "8", shortTime, none, "00000000", ""},
      {first, "23", c, "1", "E", "000000102", "8", motor, delay, "00000000", ""},
      {first, "24", c, "2", "E", "000000102", "8", motor, delay, "00000000", ""},
  };
  for (const LinkRow& row : rows) {
    setLink(row);
    QString option = "0";
    AGGIUNGI_COLLEGAMENTO(option);
  }
}

void TAPP::writeTz71Links(int k, const QString& motor1, const QString& motor2, int64_t delayTenths) {
  const QString c = codeOf(k), first = codeOf(1), n = nameOf(k);
  LINK_ON = "251";
  LINK_TEMPO_ASP1 = "0";
  LINK_TEMPO_ASP2 = "0";
  LINK_NOTEE_SCELTA.clear();
  LINK_SETTIMANA = "11100000";
  LINK_MODO_COL = "251";
  LINK_VACC = "9";
  const Pair motor{motor1, motor2}, shortTime{"0", "10"}, zero{"0", "0"}, delay = tz71Time(delayTenths);
  const QString only = "00000000";
  const LinkRow rows[] = {
      {c, "1", c, "1", "n", "000000013", "8", motor, zero, only, ""},
      {c, "9", c, "1", "Q", "000000004", "9", motor, zero, only, outputName(n, " Sale")},
      {c, "57", first, "7", "n", "000110001", "8", shortTime, zero, only, ""},
      {c, "57", c, "1", "n", "000000011", "8", motor, zero, only, ""},
      {c, "2", c, "2", "n", "000000013", "8", motor, zero, only, ""},
      {c, "10", c, "2", "Q", "000000004", "9", motor, zero, only, outputName(n, " Scende")},
      {c, "58", first, "8", "n", "000110001", "8", shortTime, zero, only, ""},
      {c, "58", c, "2", "n", "000000011", "8", motor, zero, only, ""},
      {first, "23", c, "1", "E", "000000002", "8", motor, delay, only, ""},
      {first, "24", c, "2", "E", "000000002", "8", motor, delay, only, ""},
  };
  for (const LinkRow& row : rows) {
    setLink(row);
    QString option = "0";
    AGGIUNGI_COLLEGAMENTO_TEMPI(option);
  }
}

void TAPP::AGGIUNGI_COLLEGAMENTO_TEMPI(QString& opzione) {
  links::copyTimesForProgramming();
  AGGIUNGI_COLLEGAMENTO(opzione);
}

void TAPP::AGGIUNGI_COLLEGAMENTO(QString& opzione) {
  MDIForm1& main = mainWindow();
  ++CONTATORE_LINK;
  showCounter();
  main.CERCA_LINK_E();
  if (ESITO_RICERCA_LINK == "ESISTE_GIA") main.CANCELLA_LINK(ID_LINK_TROVATO);
  main.AGGIUNGI_LINK(NUMERO_WIZARD, opzione);
}
