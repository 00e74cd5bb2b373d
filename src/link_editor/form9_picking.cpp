// The link editor's two pick lists: filling and reloading them, the
// question before a list opens over an unconfirmed edit, and what a pick of
// a command point or of a user point reads and shows.
#include "kit/dialogs.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

MDIForm1& main() { return Forms::get<MDIForm1>(); }

// Selects every row of `box` whose text is `text`, from the first row to the
// last; each selection runs the box's pick, so the last such row stays.
void reselect(QComboBox* box, const QString& text) {
  for (int r = 0; r < box->count(); ++r)
    if (box->itemText(r) == text) box->setCurrentIndex(r);
}

}  // namespace

// The three builders of the command list, in their order.
void Form9::refillCommandPoints() {
  main().CARICA_PUNTI_TRASMITTENTI();
  main().CARICA_PUNTI_TRASMITTENTI_ESTESI();
  main().EVENTI_SPECIALI();
}

void Form9::CARICA_COMBO() {
  main().CARICA_PUNTI_UTILIZZATORI();
  refillCommandPoints();
}

void Form9::RICARICO_OGGETTI() {
  PASSO_GUIDA = "TUTTO";
  COLLEGAMENTO_MODIFICATO = "NO";
  timesRechargeable();
  Label9->setText(QString());
  LISTA_COMANDATI->clear();
  main().LEGGI_COLLEGAMENTI(LINK_IDENTIFICATIVO_TX);
  main().CARICA_PUNTI_UTILIZZATORI();
  reselect(Combo_UTILIZZATORI, LINK_NOME_VOCALE);
  refillCommandPoints();
  reselect(Combo_COMANDI, TESTO_COMANDO_SCELTO);
  AZZERA_PANNELLI();
}

// ---------------------------------------------------------------- opening a list

namespace {

// Before a pick list opens over an unconfirmed edit: "No" keeps the edit on
// screen, "Yes" drops it. The list opens either way.
void askBeforeDropping(Form9& f) {
  if (COLLEGAMENTO_MODIFICATO == "SI" &&
      dialogs::MsgBox(MSG[261] + "\r\n" + MSG[262], dialogs::vbYesNo, MSG[263]) == dialogs::vbNo)
    return;
  f.AZZERA_PANNELLI();
  COLLEGAMENTO_MODIFICATO = "NO";
}

}  // namespace

void Form9::Combo_COMANDI_DropDown() { askBeforeDropping(*this); }

void Form9::Combo_UTILIZZATORI_DropDown() {
  for (QListWidget* l : {List1, List2}) {
    l->clear();
    l->hide();
  }
  askBeforeDropping(*this);
}

// ---------------------------------------------------------------- command pick

void Form9::readCommandRow(int row) {
  ID_COMANDO_SCELTO = ELENCO_COMANDI(row, 0);
  NOME_COMANDO_SCELTO = ELENCO_COMANDI(row, 1);
  LINK_IN_TX = ELENCO_COMANDI(row, 2);
  LETTERA_INGRESSO_TX = ELENCO_COMANDI(row, 4);
  FAMIGLIA_COMANDO = ELENCO_COMANDI(row, 5);
  CODICE_TX = ELENCO_COMANDI(row, 6);
  LINK_IDENTIFICATIVO_TX = CODICE_TX + "/" + LINK_IN_TX;
}

void Form9::Combo_COMANDI_Click() {
  LISTA_COMANDATI->clear();
  AZZERA_PANNELLI();
  const int row = Combo_COMANDI->currentIndex();
  if (row < 0 || AUTOSELEZIONE_IN_CORSO == "SI") return;
  if (events::itemData(Combo_COMANDI, row) == kVoceIntestazione) {
    Combo_COMANDI->setCurrentIndex(-1);
    return;
  }
  List1->clear();
  List2->clear();
  ULTIMA_SCELTA = "P_DI_COM";
  TESTO_COMANDO_SCELTO = Combo_COMANDI->currentText();
  Label6->setText(TESTO_COMANDO_SCELTO + MSG[110]);
  if (isEnabled()) {
    Text7->setFocus();
    Label26[0]->setText(QString());
  }
  readCommandRow(row);
  Label26[0]->setText(LINK_IDENTIFICATIVO_TX);
  Frame2->hide();

  if (FAMIGLIA_COMANDO == "QWG") {
    // The channel picked in Combo1 becomes the command side.
    Frame2->show();
    Label12->setText(MSG[260]);
    main().CARICA_CANALI_QWG2();
  } else if (FAMIGLIA_COMANDO == "GESTURE") {
    Frame_gestur->show();
    MOSTRA_GESTURE();
    if (SCELTA_DA_ELENCO != -1) {
      OPZIONE_GESTURE_SCELTA.clear();
      main().LEGGI_COLLEGAMENTI_GESTURE(LINK_IDENTIFICATIVO_TX);
      VERIFICA_COMPATIBILITA();
    } else if (!OPZIONE_GESTURE_SCELTA.isEmpty()) {
      Option2[int(values::ValInt(OPZIONE_GESTURE_SCELTA))]->setChecked(true);
    }
  } else {
    main().LEGGI_COLLEGAMENTI(LINK_IDENTIFICATIVO_TX);
    VERIFICA_COMPATIBILITA();
  }
  SCELTA_DA_ELENCO = 0;
}

// ---------------------------------------------------------------- user pick

void Form9::readUserRow(int row) {
  UTILIZZATORE_SCELTO = ELENCO_UTILIZZATORI(row, 0);
  NOME_UTILIZZATORE_SCELTO = ELENCO_UTILIZZATORI(row, 1);
  LINK_OUT_RX = ELENCO_UTILIZZATORI(row, 2);
  TIPO_UTILIZZATORE = ELENCO_UTILIZZATORI(row, 3);
  CODICE_RX = ELENCO_UTILIZZATORI(row, 6);
  RIS_NICK_TROVATO = ELENCO_UTILIZZATORI(row, 4);
  TIPO_MODULO_SCELTO = Mid(CODICE_RX, 5, 2);
  TIPO_MODULO = TIPO_MODULO_SCELTO;
  CODICE_MODULO = CODICE_RX;
  LINK_IDENTIFICATIVO_RX = CODICE_RX + "/" + LINK_OUT_RX;
}

void Form9::Combo_UTILIZZATORI_Click() {
  List1->hide();
  List2->hide();
  LISTA_COMANDANTI->clear();
  for (auto [i, gesture] : Option2) {
    gesture->setAutoExclusive(false);
    gesture->setChecked(false);
    gesture->setAutoExclusive(true);
  }
  OPZIONE_GESTURE_SCELTA.clear();
  Label26[1]->setText(QString());
  TIPO_MODULO_SCELTO.clear();
  Text7->setFocus();
  const int row = Combo_UTILIZZATORI->currentIndex();
  if (row < 0) return;

  AZZERA_PANNELLI();
  ULTIMA_SCELTA = "P_DI_UTILIZ";
  LINK_NOME_VOCALE = Combo_UTILIZZATORI->currentText();
  readUserRow(row);

  if (TIPO_UTILIZZATORE == "RELE_RISERVATO" && TIPO_MODULO == "2B") {
    dialogs::MsgBox("RISERVATO PER VISUALIZZAZIONE t°  IMPOSTATA", dialogs::vbOKOnly, MSG[117]);
    return;
  }
  if (TIPO_UTILIZZATORE == "IMPOSTATORE_SPECIALE" && TIPO_MODULO == "2B") {
    LINK_IDENTIFICATIVO_RX = CODICE_RX + "/" + "49";
    Label26[1]->setText(CODICE_RX + " comanda canale " + LINK_OUT_RX);
  } else {
    Label26[1]->setText(LINK_IDENTIFICATIVO_RX);
  }
  showUserKind();
}

// A message, SMS or DMX module is picked whole: its messages or channels
// are chosen in List1 (and List2).
void Form9::showMessageList(const QString& kind, const QString& title, bool both) {
  AZZERA_PANNELLI();
  List1->show();
  List2->setVisible(both);
  Label18->setText(title);
  main().ELENCO_MESSAGGI();
  // A whole module has no point row: nothing of the point picked before
  // (a dimmer-driving Usc "V", a new generation) may carry over.
  PUNTO_NUO.clear();
  PUNTO_USC.clear();
  LINK_NOME_VOCALE = kind;
  TIPO_UTILIZZATORE = kind;
  LINK_OUT_RX = "0";
  LINK_IDENTIFICATIVO_RX = CODICE_RX + "/" + "0";
  Label26[1]->setText(LINK_IDENTIFICATIVO_RX);
}

void Form9::showUserKind() {
  if (TIPO_UTILIZZATORE == "OUT_SERIALE") {
    showMessageList("MESSAGGI", "SELEZIONA I MESSAGGI DA COMANDARE", false);
  } else if (TIPO_UTILIZZATORE == "SMS") {
    showMessageList("SMS", "SELEZIONA I MESSAGGI DA COMANDARE", true);
    Label5->setText(" Inviare quando ON" + QString(78, ' ') + "Inviare quando OFF  ");
  } else if (TIPO_UTILIZZATORE == "DMX") {
    showMessageList("DMX", "SELEZIONA CANALI DMX", false);
  } else {
    main().LEGGI_RIGA_ID(values::Val(UTILIZZATORE_SCELTO));
    main().LEGGI_ASSOCIATI_A_UTILIZZATORE("form9");
    const QString n = ASSOCIATI_A_UTILIZZATORE.empty() || ASSOCIATI_A_UTILIZZATORE[0].empty()
                          ? QStringLiteral("0")
                          : ASSOCIATI_A_UTILIZZATORE[0][0];
    Label5->setText(" E' comandato da   " + n + "  punti  ");
    Label7->setText(QString());
    const int64_t out = values::ValInt(LINK_OUT_RX);
    if (values::Val(n) > 0 && out >= 1 && out <= 8) {
      Label5->setText(Label5->text() + QString::fromUtf8("(per ogni punto è indicato se genera eventi)"));
      Label7->setText("->ON    ->OFF");
    }
    if (TIPO_UTILIZZATORE == "MODBUS") {
      Label5->setText(QString());
      Label7->setText(QString());
    }
    if (Check11->isChecked()) {
      // The output diagram shows what drives this output; no check now.
      if (Form* diagram = Forms::byName("PLCSCENARI")) diagram->Show();
      return;
    }
  }
  VERIFICA_COMPATIBILITA();
}
