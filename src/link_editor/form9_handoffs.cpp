// The link editor's autoselect boxes, the hand-off to the module editors
// from the two identifier labels, and the selection of a command point by
// its name that the autoselect listeners use.

#include "buslink/bus_hooks.h"
#include "buslink/connection_status.h"
#include "buslink/seriale.h"
#include "kit/handlers.h"
#include "link_editor/autoselezione.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "module_editor/editor_by_type.h"
#include "module_editor/editor_lifecycle.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

// ---------------------------------------------------------------- autoselect boxes

void Form9::Check3_Click() {
  if (Check3->isChecked()) {
    AUTOSELEZIONE_ATTIVA = "SI";
    // The pressed point must be in the command list: no filter may hide it.
    Text8->setText(QString());
    Text18->setText(QString());
    if (PORTA_PROGRAMMATORE == 0) seriale::programmerReady(false);
  } else {
    // "N0" (digit zero) as the rest of the program knows it; only "SI" counts.
    AUTOSELEZIONE_ATTIVA = "N0";
  }
  connection_status::show(Label25, 61, 62);
  // Without a programmer no press can arrive: the box unticks itself,
  // which runs this handler again and switches autoselect off.
  if (PORTA_PROGRAMMATORE == 0) Check3->setChecked(false);
}

void Form9::Check10_Click() { FILTRO_AUTOSELEZIONE = Check10->isChecked() ? -1 : 0; }

void Form9::setHandoffHooks(bool on) {
  bus_hooks::AUTOSELEZIONE_RICEVUTO = on ? bus_hooks::Listener(&FUNZIONI_COMUNI::AUTOSELEZIONE_RICEVUTO) : nullptr;
  bus_hooks::AUTOSELEZIONE_TIPO_MODULO =
      on ? bus_hooks::Listener(&FUNZIONI_COMUNI::AUTOSELEZIONE_TIPO_MODULO) : nullptr;
  if (!on) {
    // The box goes away with the window, and nothing is left to select a
    // point in: a press or a type answer that comes later is not awaited.
    AUTOSELEZIONE_ATTIVA = "N0";
    ATTESA_TIPO_MODULO = "NO";
  }
}

// ---------------------------------------------------------------- module editor hand-off

namespace {

// The module code and point number of an identifier label: "code/n" as the
// picks write it, "Codice  code/n" as the type-answer listener writes it,
// or "code comanda canale n" (no point). The code is the six characters
// before the "/" (or the first six when there is none); the point is the
// whole number after the "/", 0 when there is none.
void readIdentifier(const QString& caption, QString& code, int& point) {
  const int slash = caption.indexOf('/');
  if (slash < 0) {
    code = caption.left(6);
    point = 0;
    return;
  }
  code = caption.left(slash).right(6).trimmed();
  point = int(values::ValInt(caption.mid(slash + 1)));
}

}  // namespace

void Form9::Label26_Click(int Index) {
  const bool userSide = Index == 1;
  QLabel* label = Label26[userSide ? 1 : 0];
  if (Index != 1000 && label->text().isEmpty()) return;
  // One module editor at a time: the one open (the message editor stays
  // beside this window) keeps its module, which it stores under
  // CODICE_MODULO.
  if (EDITOR_MODULO_APERTO == -1) return;

  QString code;
  int point = 0;
  readIdentifier(label->text(), code, point);
  CODICE_MODULO = code;
  // Outputs follow the eight inputs: output n is point n + 8.
  CAMPO_DA_EVIDENZIARE = point > 0 && userSide ? point + 8 : point;
  if (CODICE_MODULO.isEmpty()) {
    CODICE_MODULO = INFO_CODICE;
    return;
  }
  TIPO_MODULO_SCELTO = Mid(CODICE_MODULO, 5, 2);
  TIPO_MODULO = TIPO_MODULO_SCELTO;
  ATTESA_EDITOR_MODULO = "SI";

  // The general editor takes this window's place; the message editor and
  // the DALI window open beside it.
  if (editor_by_type::editorFor(TIPO_MODULO) == editor_by_type::Editor::General) Hide();
  editor_lifecycle::waitForEditor(&editor_by_type::open(TIPO_MODULO));
  if (handlers::closing(this)) return;
  // The editor's way back shows this window again; a way that did not
  // (an editor that was never shown) must not leave it hidden.
  if (LINK_EDITOR_APERTO == "SI" && !isVisible()) Show();
  Check3->setChecked(false);
}

// ---------------------------------------------------------------- selection by name

bool Form9::SELEZIONA_COMANDO(const QString& name, const QString& code) {
  int found = -1;
  for (int i = 0; i < Combo_COMANDI->count() && found < 0; ++i)
    if (Combo_COMANDI->itemText(i) == name) found = i;
  Combo_COMANDI->hide();
  // Leaving the old entry first makes the choice a change, so the pick
  // handling runs even when the pressed point was already chosen.
  AUTOSELEZIONE_IN_CORSO = "SI";
  Combo_COMANDI->setCurrentIndex(-1);
  AUTOSELEZIONE_IN_CORSO = "NO";
  if (found >= 0) Combo_COMANDI->setCurrentIndex(found);
  Combo_COMANDI->show();
  if (found < 0) return false;
  CODICE_TX = code;
  return true;
}
