// The confirmations of the options pages: the base-parameter rows and the
// special modes into the module settings of the current record, the switch
// of a keypad to slave mode, and the options of the hotel display (type 99).
// Nothing reaches the project before the save.

#include "buslink/dati_dei_moduli.h"
#include "buslink/funzioni_calcolo.h"
#include "kit/dialogs.h"
#include "module_editor/moduli.h"
#include "module_editor/signed_offset.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// The hotel display's option byte is stored only when some option is set:
// its default is no option at all.
constexpr int kDisplayOptionsDefault = 0;

// Setting `setting` from the value box of base-parameter row `row`: empty
// when the box holds the row's default.
QString settingFromBox(const QLineEdit* box, int row, int setting) {
  const QString text = box->text();
  if (values::Val(text) == VALORI_DEFAULT[size_t(row)]) return QString();
  return DATI_DEI_MODULI::CODICE_MESSAGGIO(text, setting, 0, "M");
}

}  // namespace

// A keypad that becomes a slave keeps the name of its first input only and
// loses every code; a link on another input refuses the switch. False when
// the confirmation must store nothing.
static bool keypadSlaveAccepted(MODULI& m) {
  for (int i = 2; i <= 8; ++i) {
    if (!MODULI::isMarkedLinked(m.Combo1[i])) continue;
    m.Option1->setChecked(true);
    dialogs::MsgBox("Cancellare prima il collegamento ", dialogs::vbOKOnly,
                    QString::fromUtf8(" Un ingresso diverso dal primo è collegato ! "));
    m.NASCONDI_PAGINE();
    m.EVIDENZIA_PULSANTI();
    return false;
  }
  if (dialogs::MsgBox("Eventuali cod inseriti saranno persi\r\nVuoi continuare ?", dialogs::vbYesNo, MSG[49]) !=
      dialogs::vbYes)
    return false;
  // The lists are refilled by code: their handler only notes what they show.
  const QString phase = FASE_CARICA_INGRESSI;
  FASE_CARICA_INGRESSI = "CARICA";
  for (int i = 1; i <= 8; ++i) {
    m.Combo1[i]->clear();
    m.Combo1[i]->addItem("Cod inserito");
    m.Combo1[i]->setCurrentIndex(0);
  }
  FASE_CARICA_INGRESSI = phase;
  for (int i = 2; i <= 8; ++i) m.Text2[i]->clear();
  return true;
}

void MODULI::Label9_Click() {
  if (TIPO_MODULO == "0C" && Option2->isChecked() && !keypadSlaveAccepted(*this)) return;
  for (int row = 0; row <= 5; ++row) MODULO_SET[size_t(row + 1)] = settingFromBox(Text4[row], row, row + 1);
  FUNZIONI_COMUNI::APPLICA_OPZIONI_MODULO();
  NASCONDI_PAGINE();
  EVIDENZIA_PULSANTI();
}

void MODULI::Label5_Click() {
  if (TIPO_MODULO != "99") return;
  QString bits = "00000000";
  for (int k = 1; k <= 7; ++k)
    if (Check5[k]->isChecked()) bits[8 - k] = '1';
  const int options = int(values::ValInt(FUNZIONI_CALCOLO::BIN_A_DEC(bits)));
  MODULO_SET[5] = options == kDisplayOptionsDefault
                      ? QString()
                      : DATI_DEI_MODULI::CODICE_MESSAGGIO(QString::number(options), 5, 0, "M");
  MODULO_SET[3] = settingFromBox(Text4[6], 6, 3);
  if (Check6->isChecked()) MODULO_SET[3] = signed_offset::storedNegative(MODULO_SET[3]);
  NASCONDI_PAGINE();
  EVIDENZIA_PULSANTI();
}
