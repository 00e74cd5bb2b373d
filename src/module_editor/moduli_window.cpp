// The module editor's opening, page bar and closing, and the small controls
// that act by themselves: offset signs, bit-mask boxes, step buttons, zone
// chooser, zone editor button, dimmer level slider and mouse-over.

#include <QStringList>
#include <cmath>

#include "buslink/funzioni_calcolo.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "kit/unsaved_edits.h"
#include "module_editor/editor_lifecycle.h"
#include "module_editor/grafica.h"
#include "module_editor/moduli.h"
#include "module_editor/output_commands.h"
#include "module_editor/signed_offset.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"
#include "wizards/zone.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kHighlight = 0xF8C734;     // a highlighted page caption
constexpr uint32_t kFocusedField = 0xFFFFC0;  // the field asked for at opening
constexpr uint32_t kChosenZone = 0xC0FFFF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF;  // an output a test switched on
// Modules at bus addresses below this one are always named before a save.
constexpr int kFirstFreeAddress = 80;


bool isNew() { return STATO_MODULO == "NUOVO_MODULO"; }

// A module new to the project starts with no settings of its own: the
// record still holds those of the module read before (its safety inputs,
// settings, masks, notes), and the save would store them for it.
void clearModuleSettings() {
  for (QString& s : MODULO_SET) s.clear();
  for (QString* v : {&MODULO_MODO1, &MODULO_MODO2, &MODULO_SIC, &MODULO_MODO4, &MODULO_MODO5, &MODULO_NOME})
    v->clear();
}

}  // namespace

// ---------------------------------------------------------------- opening

void MODULI::Form_Load() {
  editor_lifecycle::opened();
  // "ESCI" asks whatever the pages hold, and so does every other way out
  // that drops them.
  unsaved_edits::keptBy(this, [] { return true; });
  MODULO_NUO.clear();
  setHeight(12000);
  setWidth(22900);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  FUNZIONI_COMUNI::POSIZIONA_SFONDO(*this);
  twips::setTop(Frame21, 420);
  colors::setBackColor(this, 0xC0C0C0);
  for (int i = 1; i <= 5; ++i) MODULO_SET[i].clear();
  Forms::get<MDIForm1>().LEGGI_MODULO(CODICE_MODULO);
  CODICE_MODULO_IN_PROVA = CODICE_MODULO;
  if (isNew()) {
    clearModuleSettings();
    GRAFICA::IMPOSTA_PUNTI_DEFAULT();
  }
  IMPOSTA_GRAFICA_BASE();
  if (isNew())
    for (int i = 0; i <= 4; ++i) {
      LOGICA_GRUPPI[i].clear();
      LOGICA_AZIONE[i].clear();
      LOGICA_NOME[i].clear();
    }
  if (AVVISO_TIPO_MOSTRATO == -1) {
    // A refused type: nothing more is laid out or read, and the window
    // closes itself a moment later.
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2),
                       static_cast<QWidget*>(Image1[1]), static_cast<QWidget*>(BOTTONE[1]),
                       static_cast<QWidget*>(Label2[1]), static_cast<QWidget*>(Label7),
                       static_cast<QWidget*>(Label8)})
      w->hide();
    Timer1->setEnabled(true);
    return;
  }
  GRAFICA::GRAFICA_MODULO("VALORIBASE");
  GRAFICA::GRAFICA_MODULO("OPZIONICOMBO_in");
  MOSTRA_INGRESSI();
  GRAFICA::GRAFICA_MODULO("OPZIONICOMBO_out");
  MOSTRA_USCITE();
  GRAFICA::GRAFICA_MODULO("DEFOULT_read");
  Text24->setText(MODULO_NOME);
  editor_lifecycle::namedAfter(*this, CODICE_MODULO, MODULO_NOME);
  Text25->setText(MODULO_MODO5);
  Text25->show();
  if (TIPO_MODULO == "F4") {
    Text1[1]->setText("SUMMER MODE");
    Text1[1]->setReadOnly(true);
  }
  if (IMPOSTAZIONI_PRESENTI == -1) colors::setForeColor(Label2[4], kHighlight);
  if (LOGICA_PRESENTE == "SI") colors::setForeColor(Label2[5], kHighlight);
  if (!primoCaricamentoFatto) {
    EVIDENZIA_PULSANTI();
    Show();
    if (SCALA_ATTIVA == -1) FUNZIONI_COMUNI::RIDIMENSIONA_FORM(*this);
    primoCaricamentoFatto = true;
  }
  FASE_CARICA_INGRESSI.clear();
  if (AGGIUNTA_DA_SCANSIONE == -1) Timer4->setEnabled(true);
  focusRequestedField();
}

// The field the opener asked for takes the focus; a point that this module
// does not show, or has no field for, is simply not focused. Outputs are
// points 9 on (field n - 8), inputs points 1 to 8.
void MODULI::focusRequestedField() {
  const int n = CAMPO_DA_EVIDENZIARE;
  CAMPO_DA_EVIDENZIARE = 0;
  if (n >= 9 && Text1.exists(n - 8) && Text1[n - 8]->isVisible()) {
    QLineEdit* field = Text1[n - 8];
    field->setFocus();
    colors::setBackColor(field, kFocusedField);
    if (!NOME_USCITA_IR.isEmpty()) field->setText(NOME_USCITA_IR);
  } else if (n >= 1 && n <= 8 && Text2.exists(n) && Text2[n]->isVisible()) {
    Text2[n]->setFocus();
    colors::setBackColor(Text2[n], kFocusedField);
  }
}

void MODULI::Form_Activate() { FASE_CARICA_INGRESSI.clear(); }

// The close box leaves the way "ESCI" does, after the same question, so
// what was typed is not dropped unasked: the window always counts as
// holding edits (Form_Load), and the kit has asked before the close box
// comes here, with the other windows' questions when the project is left.
void MODULI::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode != vbFormControlMenu || rilasciato) return;
  cancel = 1;
  release();
}

void MODULI::Form_Unload(int&) {
  EDITOR_MODULO_APERTO = 0;
  // Unloaded by other code than the page bar (the close box asks first and
  // goes through the page bar): the page or the link editor comes back all
  // the same, and a waiting opener is released.
  if (!rilasciato) {
    FUNZIONI_COMUNI::TORNA_AI_COLLEGAMENTI();
    ATTESA_EDITOR_MODULO = "NO";
  }
}

// ---------------------------------------------------------------- page bar

bool MODULI::nameMissing() {
  if (!Text24->text().isEmpty()) return false;
  static const QStringList kNamedTypes{"07", "2A", "0C", "3A", "2B"};
  const bool namedType = kNamedTypes.contains(TIPO_MODULO);
  const bool lowAddress = FUNZIONI_CALCOLO::HEX_A_DEC(CODICE_MODULO.left(4)) < kFirstFreeAddress;
  if (!namedType && !lowAddress) return false;
  dialogs::MsgBox(MSG[314], dialogs::vbOKOnly, MSG[49]);
  PROSEGUI = "NO";
  if (namedType) Timer4->setEnabled(false);
  return true;
}

void MODULI::Image1_Click(int Index) {
  PROSEGUI = "SI";
  switch (Index) {
    case 1:
      if (nameMissing()) return;
      if (MODULO_NUO == "NUO")
        SALVA_NUO();
      else
        SALVA();
      if (PROSEGUI == "NO") return;
      editor_lifecycle::stored();
      switchOffTestedOutputs();
      if (TIPO_MODULO == "2B") linkDisplayToGatewayChannel();
      release();
      return;
    case 2:
      ELIMINA_MODULO();
      if (PROSEGUI != "NO") release();
      return;
    case 3:
      PAGINA_SOSTITUZIONE();
      return;
    case 4:
      NASCONDI_PAGINE();
      PAGINA_PARAMETRI();
      return;
    case 5:
      APRI_LOGICHE();
      return;
    case 6:
      PAGINA_VARIATORI_MATEMATICHE();
      return;
    case 7:
      PAGINA_FLAG();
      return;
    case 8:
      NASCONDI_PAGINE();
      Frame1->show();
      Frame2->show();
      Frame_bottoni->show();
      return;
    case 9:
      if (unsaved_edits::leaveWithoutSaving()) release();
      return;
    default:
      return;
  }
}

// Outputs a test left on are switched off before the editor goes away.
void MODULI::switchOffTestedOutputs() {
  const QString& type = TIPO_MODULO;
  if (type == "11" || type == "12" || type == "15") {
    for (int16_t i = 1; i <= 8; ++i) {
      if (colors::backColor(Text1[i]) != kRed) continue;
      QString off = "OFF";
      FUNZIONI_COMUNI::COMANDA_USCITA(i, off);
      FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(100);
    }
  } else if (type == "75" || type == "71" || type == "7B" || type == "73") {
    for (int i = 1; i <= 24; ++i) {
      if (colors::backColor(Text1[i]) != kRed) continue;
      QString output = QString::number(i), zero = "0";
      FUNZIONI_COMUNI::INVIA_COMANDO_5(output, zero);
    }
  }
}

// A display with switches is driven by a gateway channel: one link from the
// channel in Text4(3) to its point 2, replacing the one a previous save made.
void MODULI::linkDisplayToGatewayChannel() {
  MDIForm1& main = Forms::get<MDIForm1>();
  const QString channel = Text4[3]->text();
  LINK_IDENTIFICATIVO_RX = CODICE_MODULO + "/2";
  LINK_IDENTIFICATIVO_TX = "FFFEFF/" + (channel.isEmpty() ? QStringLiteral("0") : channel);
  main.CERCA_LINK_SPEC();
  if (ESITO_RICERCA_LINK == "ESISTE_GIA") main.CANCELLA_LINK(ID_LINK_TROVATO);
  LINK_IN_TX = channel;
  LINK_OUT_RX = "2";
  LINK_OPZIONE = "J";
  LINK_MODO = "000000001";
  LINK_ON = "129";
  LINK_OFF = "129";
  for (QString* t : {&LINK_TEMPO_ON1, &LINK_TEMPO_ON2, &LINK_TEMPO_OFF1, &LINK_TEMPO_OFF2, &LINK_TEMPO_ASP1,
                     &LINK_TEMPO_ASP2, &PROG_TEMPO_ON1, &PROG_TEMPO_ON2, &PROG_TEMPO_OFF1, &PROG_TEMPO_OFF2,
                     &PROG_TEMPO_ASP1, &PROG_TEMPO_ASP2})
    *t = "0";
  LINK_SOLO_SE = "00000000";
  LINK_GIORNO = "001";
  LINK_SETTIMANA = "11100000";
  for (QString* t : {&LINK_MINUTO, &LINK_ORA, &LINK_DATO13, &LINK_STGIU, &LINK_STSU, &LINK_TGIU, &LINK_TSU,
                     &LINK_MODO_COL, &LINK_VACC, &LINK_VSPE, &LINK_VPART, &LINK_SELEZIONE, &LINK_SPEC_9,
                     &LINK_SPEC_10})
    t->clear();
  QString wizard = NUMERO_WIZARD, option;
  main.AGGIUNGI_LINK(wizard, option);
}

// The editor goes away; the next opening makes a new one.
void MODULI::release() {
  const bool wizard = !WIZARD_SALVA_MODULO.isEmpty();
  rilasciato = true;
  Unload();
  if (!wizard) {
    FUNZIONI_COMUNI::TORNA_AI_COLLEGAMENTI();
    ATTESA_EDITOR_MODULO = "NO";
  }
  WIZARD_SALVA_MODULO.clear();
}

// ---------------------------------------------------------------- small controls

void MODULI::Check2_Click() {
  if (TIPO_MODULO != "52") return;
  const bool negative = Check2->checkState() == Qt::Checked;
  colors::setForeColor(Text4[2], negative ? kRed : 0);
  Label42[2]->setText(negative ? "- " : "+");
}

void MODULI::Check6_Click() {
  const bool negative = Check6->checkState() == Qt::Checked;
  colors::setForeColor(Text4[6], negative ? kRed : 0);
  Label42[6]->setText(negative ? "- " : "+");
}

void MODULI::Check3_Click(int) {
  if (CARICAMENTO_IN_CORSO == -1) return;
  int sum = 0;
  for (int i = 0; i <= 7; ++i)
    if (Check3[i]->checkState() == Qt::Checked) sum += 1 << i;
  Text10[6]->setText(QString::number(sum));
}

void MODULI::Command2_Click(int Index) {
  int value = signed_offset::parse(Text10[6]->text());
  value = Index == 0 ? std::min(value + 1, signed_offset::kLargest) : std::max(value - 1, -signed_offset::kLargest);
  Text10[6]->setText(signed_offset::format(value));
}

void MODULI::Combo4_Click() {
  if (!Text8.exists(RIGA_ZONA_SCELTA)) return;
  QLineEdit* field = Text8[RIGA_ZONA_SCELTA];
  if (Combo4->currentIndex() <= 0) {
    field->clear();
    PUNTI_PROJ[size_t(RIGA_ZONA_SCELTA)].clear();
    Frame12->hide();
    colors::setBackColor(field, kWhite);
    return;
  }
  field->setText(Combo4->currentText());
  PUNTI_PROJ[size_t(RIGA_ZONA_SCELTA)] = Combo4->currentData().toString();
  colors::setBackColor(field, kChosenZone);
  Frame12->hide();
}

void MODULI::Command1_Click(int) {
  ZONE_LEFT = FINESTRA_LEFT;
  ZONE_TOP = FINESTRA_TOP;
  Forms::get<Zone>().Show(Form::vbModal);
  if (handlers::closing(this)) return;
  // The zones added or renamed there are offered at once.
  fillZoneList();
}

void MODULI::Slider4_Scroll() {
  if (!output_test::programmerConnected()) return;
  QString channel = QString::number(USCITA_IN_PROVA);
  FUNZIONI_COMUNI::INVIA_LIVELLO(std::abs(Slider4->value()), channel);
}

void MODULI::Frame_bottoni_MouseMove() {
  for (int i = 1; i <= 8; ++i) BOTTONE[i]->setPixmap(alone->pixmap());
}

void MODULI::Frame1_MouseMove() { Text5->setFocus(); }
