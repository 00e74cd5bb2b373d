// The options page of the module editor into the current module record:
// which point kinds, settings and special-mode letter the chosen options
// stand for. Nothing is stored until the module is saved.

#include "buslink/funzioni_calcolo.h"
#include "module_editor/moduli.h"
#include "module_editor/signed_offset.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// Three channels form one RGB point, or stay three dimmer channels.
void channelKinds(const MODULI& m) {
  const QString kind = m.Option2->isChecked() ? "RGB" : "DIMMER";
  for (int p = 9; p <= 11; ++p) PUNTI_TIPOLOGIA[p] = kind;
}

// The badge reader: a first parameter equal to the type's default is not
// stored; the card policy is the last chosen option's letter.
void badgeReader(const MODULI& m) {
  const QString value = m.Text4[0]->text();
  if (values::Val(value) == VALORI_DEFAULT[0])
    MODULO_SET[1].clear();
  else
    MODULO_SET[1] = FUNZIONI_CALCOLO::TESTO_CON_UNITA(value, 1);
  if (m.Option1->isChecked()) MODULO_MODO1 = "S";
  if (m.Option2->isChecked()) MODULO_MODO1 = "F";
  if (m.Option4->isChecked()) MODULO_MODO1 = "G";
  if (m.Option3->isChecked()) MODULO_MODO1 = "T";
}

// The thermal probe's offset is stored in sign-and-magnitude: 128 added to
// the value marks it negative.
void negativeOffset(const MODULI& m) {
  if (m.Check2->checkState() != Qt::Checked) return;
  MODULO_SET[3] = signed_offset::storedNegative(MODULO_SET[3]);
}

}  // namespace

namespace FUNZIONI_COMUNI {

void APPLICA_OPZIONI_MODULO() {
  const MODULI& m = Forms::get<MODULI>();
  const QString& type = TIPO_MODULO;
  if (type == "53" || type == "16" || type == "17") {
    channelKinds(m);
  } else if (type == "34" || type == "35") {
    MODULO_SET[4] = m.Option2->isChecked() ? "1" : "";
  } else if (type == "1A") {
    badgeReader(m);
  } else if (type == "0C") {
    if (m.Option1->isChecked()) MODULO_MODO1 = "I";
    if (m.Option2->isChecked()) MODULO_MODO1 = "E";
  } else if (type == "52") {
    negativeOffset(m);
  }
}

}  // namespace FUNZIONI_COMUNI
