// The autoselect listeners: a press on the installation picks the link
// editor's command point; a module that is not in the project is asked for
// its type and opened in its editor first.
#include "link_editor/autoselezione.h"


#include "buslink/funzioni_calcolo.h"
#include "buslink/transport.h"
#include "kit/handlers.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "module_editor/editor_lifecycle.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

// Points above this number are not presses of an input: ignored.
constexpr int kLastPoint = 15;

MDIForm1& main() { return Forms::get<MDIForm1>(); }

// The link editor when it is loaded; a listener never loads it.
Form9* linkEditor() { return Forms::isLoaded<Form9>() ? &Forms::get<Form9>() : nullptr; }

// The enter-programming broadcast, as it is sent: its checksum is part of
// the text and nothing goes in front of it.
QString enterBroadcast() { return QStringLiteral("(1E600000055]") + QChar(0); }

bool namedPointFound() { return STATO_MODULO == "MODULO_ESISTENTE" && !INFO_NICK.isEmpty(); }

}  // namespace

namespace FUNZIONI_COMUNI {

int autoselectPoint(const QString& eventField) {
  if (eventField.size() != 2) return -1;
  int n = 0;
  for (const QChar c : eventField) {
    // Digits only: no sign and no blank may pass for a number.
    const int digit = QStringView(u"0123456789ABCDEF").indexOf(c.toUpper());
    if (digit < 0) return -1;
    n = n * 16 + digit;
  }
  return n;
}

void AUTOSELEZIONE_RICEVUTO() {
  Form9* editor = linkEditor();
  // While a module editor is open the user is busy there: the press waits
  // for the next one (autoselect stays armed).
  if (!editor || EDITOR_MODULO_APERTO == -1) return;
  INFO_CODICE.clear();
  const QString frame = STRINGA_RICEVUTA;
  const int point = autoselectPoint(Mid(frame, 9, 2));
  if (point < 0 || point > kLastPoint) return;  // autoselect stays armed
  const QString punto = QString::number(point);
  AUTOSELEZIONE_INDIRIZZO = Mid(frame, 5, 4);
  main().LEGGI_INFO(AUTOSELEZIONE_INDIRIZZO, punto);
  if (FILTRO_AUTOSELEZIONE == -1 && INFO_DA_FILTRARE == -1) return;  // a sensor, filtered out

  // One press only: the box is cleared, which switches autoselect off.
  editor->Check3->setChecked(false);

  if (STATO_MODULO == "MODULO_ESISTENTE") {
    editor->Label26[0]->setText(INFO_CODICE + "/" + punto);
    if (INFO_NICK.isEmpty()) {
      // The point has no name yet: the user names it in the module editor.
      // The editor's own procedure, run from the bus: it waits for the
      // module editor like a click of the editor's.
      const handlers::Running running(editor);
      editor->Label26_Click(1000);
      if (handlers::closing(editor)) return;
      main().LEGGI_INFO(AUTOSELEZIONE_INDIRIZZO, punto);
      if (!namedPointFound()) return;
    }
    editor->SELEZIONA_COMANDO(INFO_NICK, INFO_CODICE);
    return;
  }

  // A module the project does not hold: ask it for its type.
  if (AUTOSELEZIONE_INDIRIZZO == "0000") return;
  AUTOSELEZIONE_PUNTO = punto;
  STRINGA_DA_INVIARE = enterBroadcast();
  sendAsIs();
  STRINGA_DA_INVIARE = "[A" + AUTOSELEZIONE_INDIRIZZO + "0000]" + QChar(0);
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  editor->Check3->setChecked(false);
  ATTESA_TIPO_MODULO = "SI";
  sendAsIs();
}

void AUTOSELEZIONE_TIPO_MODULO() {
  const QString frame = STRINGA_RICEVUTA;
  if (Mid(frame, 5, 6) != AUTOSELEZIONE_INDIRIZZO + "FF") return;  // not the answer awaited
  if (!linkEditor()) return;
  ATTESA_TIPO_MODULO = "NO";
  // The module answered; CODICE_MODULO itself may change while its editor
  // is open (the way back picks the user point on screen again).
  const QString answered = Mid(frame, 5, 4) + Mid(frame, 11, 2);
  CODICE_MODULO = answered;
  TIPO_MODULO_SCELTO = Mid(frame, 11, 2);
  ATTESA_EDITOR_MODULO = "SI";
  CAMPO_DA_EVIDENZIARE = int(values::ValInt(AUTOSELEZIONE_PUNTO));

  // The main page opens the editor that fits the type. It returns once
  // that editor is closed, or at once when it opened a window that is not
  // a module editor or declined the type: the wait then ends at once too.
  const bool pageWasLoaded = Forms::isLoaded<Form3>();
  Forms::get<Form3>().APRI_FORM();
  editor_lifecycle::waitForEditor();
  // The page was only lent for the opening: the link editor stays the
  // window in use.
  if (!pageWasLoaded && Forms::isLoaded<Form3>() && !Forms::get<Form3>().isVisible() && linkEditor())
    Forms::get<Form3>().Unload();

  Form9* editor = linkEditor();
  if (!editor) return;
  editor->Label26[0]->setText("Codice  " + answered + "/" + AUTOSELEZIONE_PUNTO);
  main().LEGGI_INFO(AUTOSELEZIONE_INDIRIZZO, AUTOSELEZIONE_PUNTO);
  if (!namedPointFound()) return;

  main().CARICA_PUNTI_TRASMITTENTI();
  main().CARICA_PUNTI_TRASMITTENTI_ESTESI();
  main().EVENTI_SPECIALI();
  // The named point is chosen with the editor's pick handling, so the
  // command side of the link on screen becomes this point.
  if (editor->SELEZIONA_COMANDO(INFO_NICK, INFO_CODICE)) return;
  for (int i = 1; i <= 8; ++i) {
    QRadioButton* mode = editor->Option1[i];
    mode->hide();
    mode->setAutoExclusive(false);
    mode->setChecked(false);
    mode->setAutoExclusive(true);
  }
}

}  // namespace FUNZIONI_COMUNI
