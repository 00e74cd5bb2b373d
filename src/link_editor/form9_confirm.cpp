// The confirm button: the link on screen becomes a stored link through the
// builder that fits it, with a short "OK !" when it was stored; when there
// is nothing to confirm yet, a notice says what is still missing.
#include "kit/dialogs.h"
#include "kit/unsaved_edits.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/help.h"

using namespace VARIABILI;

namespace {

enum class Picture { None, Image5, Image6, Both };

// A notice of the HELP window at (FINESTRA_LEFT + dx, FINESTRA_TOP + dy).
// Without a duration it is modal and stays until it is closed.
void notice(const QString& text, double dx, double dy, int points, Picture picture, int16_t duration = 0) {
  HELP_MESSAGGIO = text;
  HELP_LEFT = float(FINESTRA_LEFT + dx);
  HELP_TOP = float(FINESTRA_TOP + dy);
  HELP_DURATA = duration;
  HELP& window = help::loadAfresh();
  twips::setFontSize(window.Label1, points);
  window.Image5->setVisible(picture == Picture::Image5 || picture == Picture::Both);
  window.Image6->setVisible(picture == Picture::Image6 || picture == Picture::Both);
  window.Show(duration > 0 ? Form::vbModeless : Form::vbModal);
}

}  // namespace

void Form9::Image7_Click() {
  if (LINK_NOTEE_SCELTA.isEmpty() && TIPO_COLLEGAMENTO == "COMP") {
    dialogs::MsgBox(MSG[115], dialogs::vbOKOnly, MSG[113]);
    return;
  }
  if (COLLEGAMENTO_MODIFICATO != "SI") return MOSTRA_SUGGERIMENTO();

  // An open sub-editor applies its settings and closes first.
  if (Tag(Command_lampeggia) == "1") Command_lampeggia_Click();
  if (Tag(Command_condizioni) == "1") Command_condizioni_Click();
  if (Tag(Command_eventi) == "1") Command_eventi_Click();
  if (Frame22->isVisible()) {
    PARAMETRI_CANALE1[3] = Text9[0]->text();
    PARAMETRI_CANALE1[6] = Text9[1]->text();
  }
  if (Frame8->isVisible() && SOTTO_OPZIONE_DA_SCEGLIERE == "SI")
    return notice(MSG[140], 7400, 2000, 10, Picture::Image6);
  if (Frame17->isVisible()) {
    LINK_ON = QString::number(SOGLIA_ATTIVAZIONE);
    LINK_OFF = QString::number(SOGLIA_DISATTIVAZIONE);
  }
  if (PUNTO_NUO == "NUO")
    for (QString* v : {&LINK_VSPE, &LINK_VPART, &LINK_SPEC_9, &LINK_SPEC_10}) v->clear();

  SALVATAGGIO_ANNULLATO.clear();
  bool ended = false;  // a dimmer, RGB or DIMMER_N link ends without the notice
  if (TIPO_UTILIZZATORE == "IR") SALVA_LINK_IR();
  else ended = !storeByKind();
  if (SALVATAGGIO_ANNULLATO == "SI") return;
  // Stored: the close box has nothing to ask until the next edit, even where
  // the edit mark stays set after the store.
  unsaved_edits::forget(this);
  if (ended) return;
  notice(QString(29, ' ') + "OK !", 1800, 600, 30, Picture::None, 400);
}

bool Form9::storeByKind() {
  Frame_condizioni->hide();
  // Message, SMS, DMX and Modbus links are stored by their own builder
  // inside the first one; nothing may store them a second time.
  const bool storedByList =
      PUNTO_NUO != "NUO" && (isOneOf(LINK_NOME_VOCALE, {"MESSAGGI", "SMS", "DMX"}) || TIPO_UTILIZZATORE == "MODBUS");
  if (PUNTO_NUO == "NUO") COMPONI_LINK_NUOVI();
  else COMPONI_LINK_STANDARD();
  if (storedByList || isOneOf(LINK_NOME_VOCALE, {"MESSAGGI", "SMS", "DMX", "MODBUS"})) return true;
  switch (FAMIGLIA_UTILIZZATORE) {
    case 1: COMPONI_LINK_DIMMER(); return false;
    case 3: COMPONI_LINK_RGB(); return false;
    case 4: COMPONI_LINK_DIMMER_N(); return false;
    default: break;
  }
  if (isOneOf(TIPO_COLLEGAMENTO, {"NORM", "ANALgen", "ANALscala", "STIMOLO_VARIATOREdelleNUOVE", "STIMOLO_IMPOSTAZIONE"}))
    SALVA_LINK();
  else if (TIPO_COLLEGAMENTO == "COMP")
    COMPONI_LINK_COMPARATORE();
  AZZERA_CONDIZIONI();
  RICARICO_OGGETTI();
  return true;
}

// What is still missing before a link can be confirmed.
void Form9::MOSTRA_SUGGERIMENTO() {
  if (TIPO_UTILIZZATORE == "IR") return notice(MSG[140], 4800, 4300, 10, Picture::Image5);
  if (PASSO_GUIDA == "TUTTO") return notice(MSG[139], 6800, 4500, 10, Picture::None);
  if (PASSO_GUIDA == "UTILIZZATORE") return notice(MSG[111], 2400, 3600, 10, Picture::Image5);
  if (PASSO_GUIDA == "COMANDO") return notice(MSG[112], 8300, 3600, 10, Picture::Image6);
  if (PASSO_GUIDA == "MODO") {
    if (Frame_gestur->isVisible()) return notice(MSG[140] + MSG[528], 2400, 600, 10, Picture::Both);
    return notice(MSG[140], 2400, 600, 10, Picture::Image5);
  }
}
