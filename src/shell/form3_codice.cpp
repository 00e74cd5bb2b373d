// The main page's ways to a module's editor: the typed module code, the
// module finders, the opening itself (by the page's timer or for the bus
// scan), and the module type query of the scan panel.
#include "shell/form3.h"

#include <QRegularExpression>

#include "buslink/funzioni_calcolo.h"
#include "buslink/module_codes.h"
#include "buslink/transport.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "kit/waits.h"
#include "module_editor/editor_by_type.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

using module_codes::AddressRange;

constexpr int kMaxCodeLength = 8;

// Typed codes are upper-case hexadecimal (the key filter makes them so);
// pasted text does not pass the filter and is taken only when it is one too.
bool isHexCode(const QString& s) {
  static const QRegularExpression hex(QStringLiteral("^[0-9A-F]*$"));
  return hex.match(s).hasMatch();
}

// Radio devices need a radio receiver module in the project.
bool isRadioDevice(const QString& type) { return type == "34" || type == "33" || type == "35"; }

void avviso(int message) { dialogs::MsgBox(MSG[message], dialogs::vbOKOnly, MSG[49]); }

}  // namespace

// ---------------------------------------------------------------- code entry

void Form3::Text3_KeyPress(int& keyAscii) {
  FUNZIONI_COMUNI::FILTRO_HEX_CANC(keyAscii);
  if (Text3->text().size() > kMaxCodeLength - 1) keyAscii = 0;
}

void Form3::Text3_Change() {
  const QString text = Text3->text();
  if (!isHexCode(text)) return;

  if (text.size() == 4) {  // an address alone: open the project's module there
    RIEMPIMENTO_COMBO = -1;
    for (int i = 0; i < Combo1->count(); ++i) {
      Combo1->setCurrentIndex(i);
      if (values::Left(Combo1->itemText(i).trimmed(), 4) == text) {
        RIEMPIMENTO_COMBO = 0;
        Combo1_Click();
        break;
      }
    }
    RIEMPIMENTO_COMBO = 0;
    return;
  }
  if (text.size() <= 5) return;

  CODICE_MODULO = values::Left(text, 6);
  TIPO_MODULO_SCELTO = Mid(text, 5, 2);
  const AddressRange range = module_codes::addressRange(text);
  if (range == AddressRange::Reserved) {
    avviso(538);
    Text3->clear();
    return;
  }
  if (range == AddressRange::Plain) {
    Timer2->setEnabled(true);
    return;
  }
  if (text.size() < kMaxCodeLength) return;
  if (MODO_SERVICE == "SI" || Mid(text, 7, 2) == FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(CODICE_MODULO)) {
    Timer2->setEnabled(true);
    return;
  }
  avviso(50);
  Text3->clear();
}

// ---------------------------------------------------------------- finders

void Form3::sceltoDaRiga(const QString& text) {
  CODICE_MODULO = values::Left(text, 6);
  TIPO_MODULO_SCELTO = values::Mid(text, 5, 2);
  Timer2->setEnabled(true);
}

void Form3::Combo1_Click() {
  if (RIEMPIMENTO_COMBO == -1) return;
  Combo2->setVisible(true);
  sceltoDaRiga(Combo1->currentText());
}

// The rows (code and name) are longer than the box: the list drops down
// wide. The box stays under its neighbours, as it lies below them.
void Form3::Combo1_DropDown() { twips::setWidth(Combo1, 7000); }

void Form3::Combo4_Click() {
  Combo2->setVisible(true);
  sceltoDaRiga(Combo4->currentText());
}

void Form3::Combo2_Click() {
  Combo1->setVisible(true);
  if (Combo2->currentIndex() < 0) return;
  const qlonglong value = events::itemData(Combo2, Combo2->currentIndex());
  if (value == 0) {  // a header row
    Combo2->setCurrentIndex(-1);
    return;
  }
  // 16777216 plus the module code: seven hex digits, the code is digits 2-7.
  const QString hex = QString::number(value, 16).toUpper();
  CODICE_MODULO = values::Mid(hex, 2, 6);
  TIPO_MODULO_SCELTO = values::Mid(hex, 6, 2);
  Timer2->setEnabled(true);
}

// ---------------------------------------------------------------- editor opening

// Opens the editor of the module chosen by typed code or by a finder. The
// timer is stopped first: one start opens at most one editor, also while a
// message box of this tick is open.
void Form3::Timer2_Timer() {
  Timer2->setEnabled(false);
  MDIForm1& main = Forms::get<MDIForm1>();
  QString address = CODICE_MODULO;
  main.VERIFICA_MODULO(address);
  // An address of a deleted module (type "FF") may be taken by any type.
  const QString typeFound = Mid(CODICE_TROVATO, 5, 2);
  if (STATO_MODULO != "NUOVO_MODULO" && typeFound != TIPO_MODULO_SCELTO && typeFound != "FF") {
    avviso(51);
    Text3->clear();
    return;
  }
  AVVISO_TIPO_MOSTRATO = 0;
  PROSEGUI = "SI";
  TIPO_MODULO = TIPO_MODULO_SCELTO;
  if (isRadioDevice(TIPO_MODULO)) VERIFICA_MODULO_RADIO();
  if (PROSEGUI != "NO") editor_by_type::open(TIPO_MODULO);
  Text3->clear();
  // The editor takes the page's place; it shows the page again when it closes.
  if (AVVISO_TIPO_MOSTRATO != -1 && PROSEGUI != "NO") Unload();
}

bool Form3::APRI_FORM() {
  STATO_MODULO = "NUOVO_MODULO";
  aggiornaIntestazione();
  TIPO_MODULO = TIPO_MODULO_SCELTO;
  if (isRadioDevice(TIPO_MODULO)) {
    VERIFICA_MODULO_RADIO();
    if (PROSEGUI == "NO") return false;
  }
  editor_by_type::open(TIPO_MODULO);
  // Run from the link editor's reception too: nothing of this window is
  // used after the wait, which ends when the handler's window is closing.
  while (EDITOR_MODULO_APERTO == -1 && !handlers::abandoned()) waits::serveEventsFor(20);
  // The editor itself warned about a type it does not support.
  // The page may have been unloaded while the editor was open.
  if (AVVISO_TIPO_MOSTRATO == -1 && Forms::isLoaded<Form3>()) Forms::get<Form3>().Text3->clear();
  return true;
}

void Form3::VERIFICA_MODULO_RADIO() {
  const int64_t last = std::min<int64_t>(1000, ELENCO_MODULI_PROGETTO.UBound(0));
  for (int64_t i = 1; i <= last; ++i) {
    const QString code = ELENCO_MODULI_PROGETTO(i, 0, 0);
    if (code.isEmpty()) break;
    const QString type = Mid(code, 5, 2);
    if (type == "4A" || type == "12") return;
  }
  avviso(52);
  PROSEGUI = "NO";
}

// ---------------------------------------------------------------- type query

void Form3::Text1_KeyPress(int& keyAscii) { FUNZIONI_COMUNI::FILTRO_HEX_CANC(keyAscii); }

void Form3::Command10_Click() {
  const QString address = Text1->text();
  // Only a whole address goes into the frame.
  if (address.size() != 4 || !isHexCode(address)) return;
  RICERCA_CODICE_IN_CORSO = "SI";
  ECO_RICEZIONE = "SI";
  Label32->clear();
  Label33->clear();
  STRINGA_DA_INVIARE = "[A" + address + "0000]";
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  STRINGA_DA_INVIARE += "**";
  FUNZIONI_COMUNI::sendAsIs();
  Timer4->setInterval(3000);
  Timer4->setEnabled(true);
}

void Form3::Timer4_Timer() {
  ECO_RICEZIONE.clear();
  Timer4->setEnabled(false);
}
