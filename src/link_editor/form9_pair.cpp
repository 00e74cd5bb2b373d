// The check of a picked pair of points, the loading of the link the pair
// already has, and the reset of the current link record before it.
#include "kit/dialogs.h"
#include "link_editor/form9.h"
#include "link_editor/opzioni.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Left;
using values::Mid;

namespace {

// The mode button of a stored link is drawn in this colour; the others black.
constexpr uint32_t kStoredMode = 0x0040C0;
constexpr uint32_t kBlack = 0;
// A synchroniser link starts from this input of the module that the
// virtual relay drives.
const char* const kSynchroniserInput = "25";

MDIForm1& main() { return Forms::get<MDIForm1>(); }

// The command is the state event of this very output, or its virtual dimmer.
bool commandsItself(const QString& t, const QString& u) {
  if (t == MSG[123] + u) return true;
  return Left(t, 10) == "Variatore_" && Mid(t, 11) + " " == u;
}

}  // namespace

// Drops the side picked earlier and keeps the one just picked.
void Form9::refuse() {
  if (ULTIMA_SCELTA == "P_DI_UTILIZ") {
    TESTO_COMANDO_SCELTO.clear();
    Combo_COMANDI->setCurrentIndex(-1);
    Label9->setText(QString());
    LISTA_COMANDATI->clear();
    Label6->setText(QString());
  } else if (ULTIMA_SCELTA == "P_DI_COM") {
    LINK_NOME_VOCALE.clear();
    Combo_UTILIZZATORI->setCurrentIndex(-1);
    Label9->setText(QString());
    LISTA_COMANDANTI->clear();
    Label5->setText(QString());
    Label7->setText(QString());
  }
  AZZERA_STATO_LINK();
}

void Form9::VERIFICA_COMPATIBILITA() {
  for (QPushButton* b : {Command_lampeggia, Command_condizioni, Command_eventi}) setTag(b, QString());
  Check9->setChecked(false);
  if (LINK_IDENTIFICATIVO_TX.isEmpty()) return;
  if (LINK_NOME_VOCALE.isEmpty()) {
    PASSO_GUIDA = "UTILIZZATORE";
    CODICE_RX.clear();
    NOME_UTILIZZATORE_SCELTO.clear();
    return;
  }
  if (TESTO_COMANDO_SCELTO.isEmpty()) {
    PASSO_GUIDA = "COMANDO";
    CODICE_TX.clear();
    NOME_COMANDO_SCELTO.clear();
    return;
  }
  if (NOME_COMANDO_SCELTO.isEmpty() && NOME_UTILIZZATORE_SCELTO.isEmpty()) return;

  if (commandsItself(NOME_COMANDO_SCELTO, NOME_UTILIZZATORE_SCELTO)) return refuse();
  if (TIPO_UTILIZZATORE == "REGOLATORE" && CODICE_TX == CODICE_RX) {
    LINK_NOME_VOCALE.clear();
    Combo_UTILIZZATORI->setCurrentIndex(-1);
    Label9->setText(QString());
    return refuse();
  }

  if (TIPO_UTILIZZATORE == "RELEV" && TESTO_COMANDO_SCELTO == "SYNCRO") {
    // The synchroniser of a virtual relay is input 25 of the module the
    // relay drives (its first link). Without such a link there is nothing
    // to synchronise: the pair is refused like a self-link, and said so.
    main().LEGGI_I_COMANDATI(CODICE_RX + "/" + LINK_OUT_RX);
    if (values::ValInt(ELENCO_COLLEGATI.cell(0, 0)) < 1) {
      dialogs::MsgBox(LINGUE::frase(1639), dialogs::vbOKOnly, MSG[117]);
      return refuse();
    }
    CODICE_TX = values::Left(ELENCO_COLLEGATI.cell(1, 1), 6);
    NOME_COMANDO_SCELTO = "SINCRONIZZATORE";
    LINK_IN_TX = kSynchroniserInput;
    LINK_IDENTIFICATIVO_TX = CODICE_TX + "/" + kSynchroniserInput;
    Label26[0]->setText(LINK_IDENTIFICATIVO_TX);
  }

  AZZERA_STATO_LINK();
  if (!NOME_COMANDO_SCELTO.isEmpty() && !NOME_UTILIZZATORE_SCELTO.isEmpty()) PASSO_GUIDA = "MODO";
  if (LINK_NOME_VOCALE != "MESSAGGI" && LINK_NOME_VOCALE != "DMX" && LINK_NOME_VOCALE != "MODBUS" &&
      (Combo_UTILIZZATORI->currentIndex() < 0 || LINK_NOME_VOCALE.isEmpty()))
    return;
  if (TESTO_COMANDO_SCELTO.isEmpty() || TESTO_COMANDO_SCELTO == " ") return;

  if (TIPO_MODULO == "67" || TIPO_MODULO == "65") {
    // A new-generation dimmer link marked "E" shows its stored parameters
    // only; it has no mode to choose.
    main().LEGGI_ASSOCIAZIONE();
    if (ESITO_LETTURA_LINK == "ESISTE_GIA") {
      if (Mid(LINK_MODO, 10, 1) == "E") {
        Frame9->show();
        Frame19->show();
        Frame22->hide();
        return;
      }
      Frame19->hide();
    }
  }
  Frame4->show();
  CARICA_COLLEGAMENTO();
  if (FAMIGLIA_COMANDO == "GESTURE") Frame_gestur->show();
}

void Form9::CARICA_COLLEGAMENTO() {
  Label9->setText(QString());
  CONDIZIONI_SOLO_SE_ATTIVE = 0;
  for (auto [i, mode] : Option1) {
    mode->setText(QString());
    setTag(mode, QString());
    colors::setForeColor(mode, kBlack);
  }
  AZZERA_RECORD_LINK();
  MDIForm1& m = main();
  m.LEGGI_ASSOCIAZIONE();
  if (ESITO_LETTURA_LINK == "ESISTE_GIA") {
    if (TIPO_MODULO_SCELTO == "1E") m.ELENCO_MESSAGGI_SCELTI_1E();
    else if (TIPO_MODULO_SCELTO == "2E") m.ELENCO_MESSAGGI_SCELTI_2E();
    else if (TIPO_MODULO_SCELTO == "3E") m.ELENCO_MESSAGGI_SCELTI_3E();
    else if (TIPO_MODULO_SCELTO == "04") m.ELENCO_MESSAGGI_SCELTI_DMX();
  }
  // The stored mode is marked, not selected.
  const int stored = int(values::Val(Mid(LINK_MODO, 9, 1)));
  if (stored >= 1 && stored <= 9) colors::setForeColor(Option1[stored], kStoredMode);

  const QString commandType = Mid(LINK_IDENTIFICATIVO_TX, 5, 2);
  if ((commandType == "2A" || commandType == "3A") && OPZIONE_GESTURE_SCELTA.isEmpty()) {
    Label27[0]->setText("Selezionare un gesto nella grafica a sinistra" + QString(8, ' '));
    twips::setTop(Label27[0], 2000);
    Label27[0]->show();
    return;
  }
  OPZIONI::SCEGLI_OPZIONI();
  DISPONI_OPZIONI();
  const bool newGeneration = PUNTO_NUO == "NUO";
  BASE_TEMPI = newGeneration ? "ESTESO" : "NORMALE";
  for (int i = 0; i <= 2; ++i) Text4[i]->setVisible(newGeneration);
}

// ---------------------------------------------------------------- record reset

void Form9::AZZERA_RECORD_LINK() {
  for (QString* t : {&LINK_TEMPO_ON1, &LINK_TEMPO_ON2, &LINK_TEMPO_OFF1, &LINK_TEMPO_OFF2, &LINK_TEMPO_ASP1,
                     &LINK_TEMPO_ASP2, &LINK_ON, &LINK_OFF, &LINK_MODO_COL})
    *t = "0";
  for (QString* t : {&LINK_NOTEE_SCELTA, &LINK_NOTEE, &LINK_ORA, &LINK_STGIU, &LINK_STSU, &LINK_TGIU, &LINK_TSU,
                     &LINK_VACC, &LINK_VSPE, &LINK_VPART, &LINK_SPEC_9, &LINK_SPEC_10})
    t->clear();
  LINK_OPZIONE = " ";
  LINK_MODO = "000000000";
  LINK_SETTIMANA = "00000000";
  // Eight outputs; the condition grid widens it to 24.
  LINK_SOLO_SE = "00000000";
  LINK_GIORNO = "000";
  static const std::array<const char*, 11> kChannel = {"0", "1", "5", "229", "1", "10", "0", "0",
                                                        "00000000", "00000000", "0"};
  for (auto* channel : {&PARAMETRI_CANALE1, &PARAMETRI_CANALE2, &PARAMETRI_CANALE3})
    for (size_t e = 0; e < kChannel.size(); ++e) (*channel)[e] = kChannel[e];

  AGGIORNAMENTO_IN_CORSO = true;
  timesRechargeable();
  Check5->setChecked(false);
  Check6->setChecked(false);
  for (QPushButton* b : {Command_lampeggia, Command_condizioni, Command_eventi}) setTag(b, QString());
  // Written after the boxes' own handlers, so these captions stand.
  neutralSummaries();
  Check9->setChecked(false);
  AGGIORNAMENTO_IN_CORSO = false;

  // After the guard: the time fields' own change handlers run on the new texts.
  for (int i = 0; i <= 2; ++i)
    for (auto* field : {&Text1, &Text2, &Text3, &Text4}) (*field)[i]->setText("0");
  static const std::array<const char*, 6> kRegulation = {"100", "100", "10", "2", "251", "30"};
  for (int k = 0; k < 6; ++k) {
    Text12[k]->setText(kRegulation[size_t(k)]);
    Label41[k]->setText(MSG[size_t(475 + k)]);
  }
  Text9[0]->setText("0");
  Text9[1]->setText("0");
  setTag(Command1, QString());
  setTag(Command4, QString());
}

// ---------------------------------------------------------------- presets of some receivers

void Form9::CODIFICA_USCITA_VCITOF() {
  LINK_TEMPO_ON1 = "0";
  const int64_t n = values::ValInt(LINK_OUT_RX);
  int64_t target = -1;
  if (CODICE_RX == "FFF023") target = n + 100;
  else if (CODICE_RX == "FFF123") target = n + 108;
  else if (CODICE_RX == "FFF223") target = n >= 4 ? n + 246 : n + 116;
  else if (CODICE_RX == "FFF323") target = n + 150;
  if (target >= 0) LINK_TEMPO_ON2 = QString::number(target);
  LINK_OUT_RX = "1";
  SEGNA_MODIFICATO();
}

void Form9::MARCA_ANALOG_7() {
  if (LINK_MODO.size() >= 8) LINK_MODO[7] = '1';
}
