// Hand-made frames: the direct command that drives one output of a module,
// the frame builder of six fields and the free line sent with or without
// the checksum envelope. No answer is awaited.
#include "buslink/funzioni_calcolo.h"
#include "buslink/transport.h"
#include "kit/dialogs.h"
#include "service/hex_fields.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shell/funzioni_comuni.h"

using namespace VARIABILI;

void SERVICE::Text10_KeyPress(int Index, int& KeyAscii) {
  if (Index == 0) FUNZIONI_COMUNI::FILTRO_HEX_CANC(KeyAscii);
  else FUNZIONI_COMUNI::FILTRO_NUMERI(KeyAscii);
}

// The address has a fixed place in the frame: one of another length would
// shift every field and drive another output, so it must be four digits.
void SERVICE::Command10_Click() {
  const std::optional<QString> address = hex_fields::moduleAddress(Text10[0]->text());
  if (!address) {
    dialogs::MsgBox(LINGUE::frase(1640), dialogs::vbExclamation, MSG[49]);  // an address of four hex digits
    return;
  }
  hex_fields::showSent(Text10[0], *address);
  const int weights[4] = {32, 8, 16, 4};
  int mode = 0;
  for (int i = 0; i < 4; ++i)
    if (Check9[i]->isChecked()) mode += weights[i];
  const auto hex = [](const QString& s) { return FUNZIONI_CALCOLO::DEC_A_HEX2(s); };
  QString frame = "(5" + *address;
  for (int i = 1; i <= 5; ++i) frame += hex(Text10[i]->text());
  frame += "00" + hex(Text10[6]->text()) + "00" + hex(Text10[7]->text()) + hex(QString::number(mode)) + "]";
  STRINGA_DA_INVIARE = frame;
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
}

// A type "B" frame carries one data byte after the address.
void SERVICE::Text22_Change(int Index) {
  if (Index != 1) return;
  const bool typeB = Text22[1]->text() == "B";
  if (typeB) Text22[4]->clear();
  Text22[4]->setEnabled(!typeB);
}

void SERVICE::Command40_Click() {
  QString frame;
  for (auto [i, field] : Text22) frame += field->text();
  STRINGA_DA_INVIARE = frame;
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
}

// The free line: enveloped like a frame, or sent exactly as typed. An empty
// line sends nothing either way (the envelope needs a first character).
void SERVICE::Command30_Click() {
  if (Text11->text().isEmpty()) return;
  STRINGA_DA_INVIARE = Text11->text();
  if (Check6->isChecked()) FUNZIONI_COMUNI::SPEDISCI_STRINGA();
  else FUNZIONI_COMUNI::sendAsIs();
}
